<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Fyrel Client 開發者</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>服務資訊</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>贊助！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>版本: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client 是依據 GNU 通用公共授權條款第 3 版發布的自由軟體。</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>您可以在此取得授權條款副本:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>您也可以在此取得 GNU GPL 授權條款的翻譯:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>首頁:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub 頁面:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>開發者</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>譯者</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>第三方元件</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>圖形與圖片</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>圖示作者: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>Fyrel Client 開發者</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路徑: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>記錄檔目錄: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>記錄檔: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>建置資訊</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git 分支: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git 提交: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>編譯</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>編譯日期: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>編譯時間: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>偵測到的問題</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>未偵測到問題</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本資訊</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>工作階段類型</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>用戶端位址</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>用戶端電腦</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>用戶端版本</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>用戶端作業系統</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>主機 ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>主機電腦</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>主機位址</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>輸入的資料夾路徑不正確。</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>家目錄</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>內部儲存空間</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>光碟機</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>卸除式磁碟機</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>固定磁碟機</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>網路磁碟機</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM 磁碟機</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>桌面資料夾</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>根目錄</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>下載資料夾</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>圖片資料夾</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>文件資料夾</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>相機資料夾</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>未知的磁碟機</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼長度不得少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>您輸入的密碼不符合安全性要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼必須包含小寫字母、大寫字母和數字，且長度不應少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要輸入其他密碼？</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>請輸入使用者名稱和密碼</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>一次性密碼連線</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>使用已儲存的認證</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>認證:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>儲存登入資訊</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不得為空。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不得為空。</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel 聊天</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>傳送訊息</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>儲存聊天記錄...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>清除聊天記錄</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>使用者 %1 已加入聊天 (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>使用者 %1 已離開聊天 (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 正在輸入...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>使用者 %1 未登入 (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>使用者 %1 已登入 (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>沒有已連線的使用者 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>訊息過長。訊息長度上限為 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT 檔案 (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法開啟檔案以供寫入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>無法在目錄「%1」中建立備份。</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>無法建立備份。資料庫中的部分記錄已損毀。請修正或刪除這些記錄。</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>無法建立備份。</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>無法將通訊錄轉換為新格式。舊通訊錄不會變更，下次啟動時會再次嘗試。詳細資訊請參閱記錄檔。</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>顯示資料庫選擇對話方塊。</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>無法開啟顯示器。Fyrel Client 需要圖形桌面工作階段。</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>電腦名稱</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>連線時間</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>指定的路由器無法使用。</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>路由器資料已損毀。請編輯路由器並重新輸入。</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>指定的路由器已離線。</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>正在要求連線至主機...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>已收到連線邀請。</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>透過路由器要求連線時發生錯誤。</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>工作階段已開始。</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>正在連線至主機 %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>正在連線至主機 %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>主機暫時無法使用。正在等待重新連線...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>主機版本比用戶端版本新 (%1 &gt; %2)。請更新應用程式。</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>等待重新連線至主機逾時。</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不得為空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名稱過長。名稱長度上限為 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>使用者名稱無效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>使用者名稱不得為空，且只能包含字母、數字及「_」、「-」、「.」字元。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不得為空。</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>請輸入使用者名稱，例如 %1。在加入網域的電腦上，這是網域帳號。</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>若為其他網域的帳號，請加上網域，例如 %1 或 %2。</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>若為加入網域之電腦上的本機帳號，請在名稱前加上 %1，例如 %2。</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 認證</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>作業系統認證</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>新增認證</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>編輯認證</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>無法新增認證</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>無法修改認證</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>讀取認證失敗。</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>認證已損毀。請重新輸入。</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>匯出認證</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>請選取要匯出的認證並輸入密碼。檔案將會加密，匯入時需要輸入相同的密碼。</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>讀取認證失敗。</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 認證 (*.fyrel-credentials);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>匯出成功完成。
已匯出的認證: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>匯出認證失敗。</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>正在讀取認證...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>正在寫入認證檔...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>匯入認證</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>請選取檔案，輸入匯出時使用的密碼並開啟檔案。已勾選的認證將會匯入，已存在的認證將會被取代。</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>此檔案不是有效的認證檔。</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>不支援的檔案格式版本。</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>無法使用指定的密碼解密檔案。</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>匯入認證失敗。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 認證 (*.fyrel-credentials);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新項目</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>無法寫入認證「%1」。匯入已中斷。
已新增的認證: %2
已取代的認證: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>匯入成功完成。
已新增的認證: %1
已取代的認證: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>正在讀取認證檔...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>正在匯入認證...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>正在匯入認證: %1 / %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>匯入已取消。
已新增的認證: %1
已取代的認證: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>作業系統認證</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 認證</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>未選取</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>目前的密碼:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新密碼:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>請輸入目前的密碼。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不得為空。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密碼不相符。</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>匯出認證...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>匯入認證...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>新增認證</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>編輯認證</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>刪除認證</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>確定要刪除認證「%1」嗎？</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>無法刪除認證。</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>讀取資料失敗。清單可能不是最新的。</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>鎖定工具列</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>自動大小</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>自動調整視窗大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>切換至全螢幕模式或返回</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>自動捲動</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>傳送組合鍵</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>傳送 Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>進階選單</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>儲存螢幕擷取畫面...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>電源控制</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新開機</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>關閉工作階段</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化視窗</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計資料</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>重新開機 (安全模式)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>以安全模式重新開機</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>將剪貼簿內容以按鍵輸入方式貼上</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>工作管理員</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>傳送組合鍵</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>切換工作階段</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>解析度選擇</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>確定要將遠端電腦關機嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>確定要將遠端電腦重新開機嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>確定要以安全模式將遠端電腦重新開機嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>確定要結束遠端電腦上的使用者工作階段嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>確定要鎖定遠端電腦上的使用者工作階段嗎？</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>確定要在遠端電腦上執行「%1」嗎？</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>等待主機</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>工作階段 %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>工作階段 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>工作階段已被遠端使用者暫停</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>工作階段暫時無法使用</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>工作階段永久無法使用</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>正在等待遠端使用者確認螢幕擷取</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>遠端裝置的螢幕已鎖定</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>接收視訊串流時發生錯誤: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>使用者名稱或密碼無效。</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>密碼已過期。</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>帳號已遭鎖定。</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>帳號已停用。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG 圖片 (*.png);;BMP 圖片 (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>無法儲存圖片</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>無法在遠端電腦上執行指令碼。</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>遠端電腦上正在執行另一個指令碼。請等待其完成後再試一次。</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>成功完成</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>沒有已登入的使用者</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>無效的要求</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>目錄或檔案名稱無效</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>找不到路徑</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>路徑已存在</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>找不到磁碟機</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>拒絕存取</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>無法開啟檔案以供讀取</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>無法建立或取代檔案</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>磁碟機尚未就緒</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>未知的錯誤碼</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>所選資料夾中有路徑超過 %L1 個字元。</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>所選資料夾包含超過 %L1 個檔案和資料夾。</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>所選資料夾中的名稱合計超過 %L1 個字元。</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>名稱不得包含字元 %1。</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>上一層</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>移至上層資料夾 (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>重新整理 (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>刪除選取的物件 (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>傳送選取的物件 (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>取得磁碟機清單失敗: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>取得檔案清單失敗: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>建立目錄失敗: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>重新命名項目失敗: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>已選取 %1 個物件</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>傳送(&amp;S)	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>刪除(&amp;D)	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>建立資料夾(&amp;C)</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>資料夾名稱不得為空。</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>名稱包含無效字元。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>目前工作:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>正在建立要刪除的檔案清單...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>正在刪除:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>取消刪除檔案。</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>正在刪除項目。</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>取得檔案清單時發生錯誤: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>刪除「%1」失敗: %2。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部略過</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>目前工作:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>正在建立要複製的檔案清單...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>來源:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>目的地:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>總計:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>取消檔案傳輸。</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>正在複製項目。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部略過</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>建立複製檔案佇列時發生錯誤</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>建立目錄「%1」失敗: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>建立檔案「%1」失敗: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>開啟檔案「%1」失敗: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>寫入檔案「%1」失敗: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>磁碟上沒有足夠的可用空間來存放「%1」</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>讀取檔案「%1」失敗: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>複製檔案時發生未知類型的錯誤</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>本機電腦</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>遠端電腦</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>工作階段錯誤: %1</translation>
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
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>路由器資料已損毀。請編輯路由器並重新輸入。</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>此主機需透過路由器連線，但尚未設定路由器。請新增路由器，或輸入主機位址而非其 ID。</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>讀取路由器失敗。</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>路由器已關閉。請在路由器設定中將其開啟，以便連線至此主機。</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>主機位址不正確。</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>主機 ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>電腦名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空間</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>上次連線</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>上次修改</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>遙測</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>此主機尚未回報遙測資料。</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>無法讀取主機的遙測資料。</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>主機的遙測資料格式較新。請更新用戶端以檢視。</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不得為空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名稱過長。名稱長度上限為 %n 個字元。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>備註過長。備註長度上限為 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>輸入的主機位址無效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>使用者名稱不得為空，且只能包含字母、數字及「_」、「-」、「.」字元。</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>請同時輸入使用者名稱和密碼，或兩者皆留白。</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>上層群組:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>編輯群組</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>讀取群組失敗。</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>讀取群組清單失敗。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>所選上層群組中已有同名的群組。</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>無法新增群組</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>無法修改群組</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>讀取資料失敗。清單可能不是最新的。</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>位址 / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>主機名稱、IP 位址或 ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>使用已儲存的認證</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>認證:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>新增主機</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>編輯主機</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>讀取認證清單失敗。</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>讀取設定檔清單失敗。</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>從本機資料庫讀取資料失敗。</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>所選群組中已有同名的主機。</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>無法新增主機</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>無法修改主機</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>讀取群組清單失敗。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>從本機資料庫取得主機資訊失敗。</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>主機資料已損毀。請重新輸入。</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>位址 / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>上次連線</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已略過</translation>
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
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>工作階段類型</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>快速連線...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>認證...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>設定檔...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP 連接器</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>變更資料庫...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>保持在最上層</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>搜尋欄位</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>大圖示</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>在分頁中開啟工作階段</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>線上說明...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>確定要關閉應用程式嗎？</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>請關閉所有工作階段以變更資料庫。</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>請關閉所有對話方塊以變更資料庫。</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>請關閉所有工作階段以鎖定應用程式。</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>請關閉所有對話方塊以鎖定應用程式。</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>設定中有尚未儲存的變更。是否不儲存並鎖定應用程式？</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>設定中有尚未儲存的變更。是否不儲存並變更資料庫？</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>設定中有尚未儲存的變更。是否不儲存並關閉應用程式？</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP 連接器已被應用程式的另一個視窗使用。</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>無法開啟 MCP 連接器。</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>未知的應用程式</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP 連接器。已連線: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI 已連線</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>無法開啟網頁瀏覽器。線上說明位於:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>編輯群組</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>清除事件</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>新增主機</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>刪除主機</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>編輯主機</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>複製主機</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>新增空間</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>編輯空間</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>刪除空間</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>編輯使用者</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遙測</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>核准</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>建立備份...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>從備份還原...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>自動重新整理狀態</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>刪除主機</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel 備份 (*.fyrel-backup);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>匯出成功完成。</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>已匯出路由器</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>已匯出的路由器主機: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>已匯出的本機群組: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>已匯出的本機主機: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>已匯出的認證: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>已匯出的設定檔: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>匯入成功完成。</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>已匯入路由器</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>已匯入的路由器主機: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>已匯入的本機群組: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>已匯入的本機主機: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>已匯入的認證: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>已匯入的設定檔: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>資料庫中的部分記錄已損毀。請修正或刪除這些記錄後再試一次。</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>建立備份失敗。</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>此檔案不是有效的備份。</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>不支援的檔案格式版本。</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>無法使用指定的密碼解密檔案。</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>備份中沒有任何資料，因此未做任何變更。</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>從備份還原失敗。</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>目前儲存的所有內容都將被刪除，並以備份中的內容取代。路由器上以及備份中所儲存帳號之其他裝置上的同步資料也會被取代。是否繼續？</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>目前儲存的所有內容都將被刪除，並以備份中的內容取代。是否繼續？</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>資料庫無法使用。</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>建立備份</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>從備份還原</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>此備份是在其他安裝中建立的。請輸入該處使用的主密碼。</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>主機資料已損毀。請編輯主機並重新輸入。</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>從本機資料庫取得主機資訊失敗。</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(複本)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>將主機新增至本機資料庫失敗。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>確定要刪除主機「%1」嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>確定要刪除 %Ln 台主機嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>無法移除主機</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 台所選主機刪除失敗。</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>確定要刪除空間「%1」嗎？</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>刪除空間失敗。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>確定要刪除群組「%1」嗎？指派至此群組或其子群組的主機將移至空間的根目錄。</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>刪除群組失敗。</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>「%1」工作階段類型不適用於快速支援。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>正在檢查備份：%1 / %2 筆記錄</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>正在讀取通訊錄...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>正在讀取通訊錄：%1 / %2 筆記錄</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>正在讀取檔案...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>正在寫入通訊錄...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>正在寫入檔案...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>已刪除 %1 / %2 台主機...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>刪除已取消。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>已刪除 %Ln 台所選主機。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>連線至中繼伺服器失敗</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>主機 ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>主機位址</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>用戶端位址</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>已傳輸</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>系統閒置處理程序</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>未知的處理程序</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>桌面功能</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>啟用音訊</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>啟用剪貼簿</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>顯示遠端游標形狀</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>顯示遠端游標位置</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>停用桌面效果</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>停用桌面桌布</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>中斷連線時鎖定電腦</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>封鎖遠端輸入</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>傳送組合鍵</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>桌面螢幕</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>偏好的解析度:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>在主機端將影像縮放至視窗大小</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>桌面錄製</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>連線時自動開始錄製工作階段</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>儲存路徑:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP 連線</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>允許直接連線</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>允許 UDP 打洞</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>允許 PCP 通訊協定</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>允許 NAT-PMP 通訊協定</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>允許 UPnP 通訊協定</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>新增設定檔...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>重新命名設定檔...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>刪除設定檔</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不得為空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名稱過長。名稱長度上限為 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>已有同名的設定檔。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>新增設定檔</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>無法新增設定檔。</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>讀取設定檔失敗。</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>重新命名設定檔</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>無法重新命名設定檔。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>確定要刪除設定檔「%1」嗎？</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>無法刪除設定檔。</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>選擇路徑</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>讀取設定檔清單失敗。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>無法儲存設定檔。</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>設定檔已損毀。請修正或刪除。</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>正在完成作業，然後結束應用程式...</translation>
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
        <translation>快速連線</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>主機名稱、IP 位址或 ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>輸入的主機位址無效。</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>連線時間</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>集區大小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>電腦名稱</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>路由器 %1 未執行雙重要素驗證。無法登入。</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>已以其他使用者身分登入。資料同步已關閉。</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>用戶端的位址或電腦名稱</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>用戶端</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>主機的 ID、電腦名稱或位址</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>重設篩選條件</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每頁項目數:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>所有工作階段類型</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n 筆項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法開啟檔案以供寫入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每頁項目數:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n 個用戶端</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>確定要中斷用戶端「%1」的連線嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>確定要中斷 %n 個用戶端的連線嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>有 %n 個所選用戶端中斷連線失敗。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法開啟檔案以供寫入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>事件歷程記錄已清除。</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>連線至路由器 %1 後將重設資料同步。</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>正在連線至路由器 %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>失敗次數過多。路由器 %1 將在約 %2 分鐘後再次接受驗證碼。</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>路由器 %1 未接受此驗證碼。</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>路由器 %1 正在等待雙重要素驗證碼。</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>已建立與路由器 %1 的連線。</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>路由器 %1 的版本比用戶端版本新 (%2 &gt; %3)。請更新用戶端。</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>網路錯誤: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>已中斷與路由器 %1 的連線。</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>資料同步已開啟。</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>無法使用帳號密碼開啟同步金鑰。請在已同步的裝置上使用目前的密碼登入。</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>同步錯誤: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>路由器對同步傳回了無效的回應。</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>由於此裝置發生錯誤，同步已停止。</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>無法儲存路由器 %1 的使用者。此連線中的資料同步無法運作。</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>路由器拒絕了此要求。</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>未知的內部錯誤。</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>項目 ID 無效。</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>傳遞的資料無效。</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>已有指定名稱的記錄。</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>找不到記錄。清單可能不是最新的。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒絕存取。</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>路由器上的資料已變更。請重新整理清單後再試一次。</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>與路由器的連線已中斷。</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>具有指定 ID 的主機不在線上。</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>沒有可用的中繼，或金鑰集區為空。</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>連線要求過多。請稍後再試。</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>已達記錄數量上限。</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>未知的錯誤類型。</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>上層群組:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>編輯群組</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>取得群組清單失敗。</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>群組名稱不得為空。</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>未知的內部錯誤。</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每頁項目數:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n 台主機</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>主機內容</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>顯示名稱:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>空間:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>使用已儲存的認證</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>認證:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>讀取設定檔清單失敗。</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>讀取認證清單失敗。</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>讀取主機認證失敗。</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>主機認證已損毀。請重新輸入。</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>取得空間清單失敗。</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>未指派</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>取得群組清單失敗。</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>請同時輸入使用者名稱和密碼，或兩者皆留白。</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>儲存認證失敗。</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>儲存設定檔失敗。</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>主機 ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>重設篩選條件</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每頁項目數:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>所有空間</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>不屬於任何空間</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n 台主機</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>確定要中斷主機「%1」的連線嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>確定要中斷 %n 台主機的連線嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 台所選主機中斷連線失敗。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>將刪除 %n 台主機。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>刪除主機將會刪除其連線至路由器的所有設定，並從主機上解除安裝應用程式。此操作無法復原。確定要執行此操作嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 台所選主機移除失敗。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 台所選主機檢查更新失敗。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法開啟檔案以供寫入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>路由器為一頁 %2 列傳送了 %1 列；僅顯示前 %2 列。</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>確定要中斷對等端「%1」的連線嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>確定要中斷中繼「%1」的連線嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>確定要中斷 %n 個中繼的連線嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>有 %n 個所選中繼中斷連線失敗。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法開啟檔案以供寫入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>路由器已接受新密碼，但記錄未更新。</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>路由器未確認此變更。儲存的密碼未變更；若路由器已套用變更，請使用新密碼登入。</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>路由器正在等待雙重要素驗證碼。</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>輸入驗證碼</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和時間</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>由於失敗次數過多，雙重要素驗證已遭封鎖。</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>必須為此路由器設定雙重要素驗證。</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每頁項目數:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>核准主機將授予其對路由器的永久存取權。確定要核准主機「%1」嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>核准主機將授予這些主機對路由器的永久存取權。確定要核准 %n 台主機嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>核准主機失敗。</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 台所選主機核准失敗。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>使用者內容</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>密碼 (再次輸入):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>存取層級:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>停用使用者帳號</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>重設雙重要素驗證</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>登入時間</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>上次活動</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>全部登出</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>系統管理員</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>經理</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>取得使用者清單失敗。</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>此使用者已在另一個主控台中被刪除。</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>按兩下以變更</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>路由器會保留已儲存的電子郵件地址: 地址可以變更，但無法移除。</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>使用者名稱不得為空，只能包含字母、數字及 _、-、.、@ 字元，且不能只由數字組成。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>您輸入的密碼不相符。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>密碼長度不得超過 %n 個字元。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼長度不得少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>您輸入的密碼不符合安全性要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼必須包含小寫字母、大寫字母和數字，且長度不應少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要輸入其他密碼？</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>建立或修改使用者時發生未知的內部錯誤。</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>您輸入的使用者名稱已存在。</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>重設雙重要素驗證會將您從所有工作階段登出，並在下次登入時要求重新註冊。是否繼續？</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>重設雙重要素驗證會將此使用者從所有工作階段登出，並在下次登入時要求其重新註冊。是否繼續？</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>您目前工作階段的權杖。</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>這是您目前工作階段的權杖。撤銷後您的連線將會中斷。是否繼續？</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>確定要將此使用者從此工作階段登出嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>確定要將此使用者從所有工作階段登出嗎？</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每頁項目數:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>取得使用者清單失敗。</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n 位使用者</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>無法刪除內建使用者。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>確定要刪除使用者「%1」嗎？</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>取得空間清單失敗。</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>此空間已在另一個主控台中被刪除。</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>取得使用者清單失敗。</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>空間名稱不得為空。</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>已有指定名稱的空間。</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>此空間已在另一個主控台中被變更。正在重新整理清單 - 請檢查變更後再次儲存。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>確定要將主機從空間中移除嗎？</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>空間內容</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>存取權</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>可用的使用者</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>授予所選使用者存取權</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>撤銷所選使用者的存取權</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>具有存取權的使用者</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>未指派的主機</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>將所選主機移入空間</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>將所選主機從空間中移除</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>空間中的主機</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>指令碼正在執行...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>指令碼已完成。</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>位址 / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>備註</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln 個結果</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜尋…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>超過 %L1 個結果</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>顯示器 %1 (主要)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>顯示器 %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>整個桌面</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>正在繼續</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>正在暫停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>正在啟動</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>開機啟動</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系統啟動</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>設定中有尚未儲存的變更。是否不儲存並安裝更新？</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>主題:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>連線時顯示的名稱:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>輸入名稱或將此欄位留白</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>關閉應用程式時要求確認</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>路由器資料已損毀。請重新輸入。</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>主機名稱或 IP 位址</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>存取層級:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>同步資料</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>重設同步...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>應用程式啟動時建立備份</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目錄:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>備份保留時間:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>閒置後鎖定:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>啟動時自動解除鎖定</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>變更主密碼...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP 連接器</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>允許使用 MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>將此命令新增至 AI 應用程式的 MCP 伺服器:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>允許的工作階段類型</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>自動確認動作</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>允許使用已儲存的認證登入</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>啟動時檢查更新</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>更新通道:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新伺服器:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公開金鑰:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>變更更新伺服器...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>設定中有尚未儲存的變更。是否不儲存並關閉分頁？</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 週</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 週</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 個月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 個月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>系統管理員</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>經理</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>不鎖定</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分鐘</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>選擇路徑</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>儲存設定失敗。</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>新語言將在應用程式重新啟動後生效。</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>讀取路由器失敗。</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>輸入的路由器位址無效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>使用者名稱不得為空，且只能包含字母、數字及 _、-、. 字元。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不得為空。</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>儲存路由器失敗。</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>此裝置的同步資料將傳送至帳號「%1」的儲存空間。是否繼續？</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>路由器上以及此帳號其他裝置上的同步資料將被此裝置的資料取代。是否重設同步？</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>重設同步失敗。</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>自動解除鎖定</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>請輸入主密碼，以便在啟動時自動解除應用程式鎖定。</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>主密碼無效。</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>無法解除資料庫鎖定。</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>無法開啟自動解除鎖定。</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>變更主密碼</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>請輸入目前的密碼並設定新密碼。</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>目前的密碼無效。</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>資料庫中的部分記錄已損毀。請修正或刪除這些記錄後再試一次。</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>無法變更密碼。</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>設定將在應用程式重新啟動後生效。</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta 版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha 版</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>無法讀取 Proxy 設定。</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>輸入的 Proxy 位址無效。</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>讀取資料失敗。清單可能不是最新的。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼長度不得少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>密碼長度不得超過 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>您輸入的密碼不符合安全性要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼必須包含小寫字母、大寫字母和數字，且長度不應少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要輸入其他密碼？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>確定要刪除群組「%1」嗎？</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>無法移除群組</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>正在變更密碼。正在等待工作階段重新登入...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>移動群組失敗。</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>所選上層群組中已有同名的群組。</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>所選群組中已有同名的主機。</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>將主機移至所選群組失敗。</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>有 %n 台所選主機未移動，因為所選群組中已有同名的主機。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 台所選主機移動失敗。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>將主機移至所選群組失敗。</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>路由器傳送了 %1 個空間；僅顯示前 %2 個。</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>路由器為空間「%2」傳送了 %1 個群組；僅顯示前 %3 個。</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>移動主機</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>已移動 %1 / %2 台主機...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>移動已取消。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>已移動 %Ln 台所選主機。</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>路由器的空間總共包含超過 %1 個群組；%2 個空間的群組未完整顯示。</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>存取記錄</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>用戶端</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>已核准的主機</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>快速支援</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>中繼</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>未核准的主機</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>統計資料</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>發行者</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜尋</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>處理程序名稱</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>本機位址</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本機連接埠</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>遠端位址</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>遠端連接埠</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>驅動程式廠商</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>裝置 ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜尋</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>啟動類型</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>執行檔</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>最早</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>事件類型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>層級</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>事件 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>檔案路徑</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>鎖定計數</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>啟動類型</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>執行檔</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>儲存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>列印 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>重新整理 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 檔案</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 檔案 (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>儲存檔案失敗: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>顯示卡</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>電源選項</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>驅動程式</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>網路介面卡</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>網路共用</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>已開啟的檔案</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>環境變數</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>使用者群組</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>主機傳送的清單超過 %1 項；僅顯示前 %1 項。</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>主機傳送的多個清單超過 %1 項；每個清單僅顯示前 %1 項。</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>主機傳送的清單超過此頁面保留的長度；每個清單僅顯示前面的項目。</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>主機傳送的文字超過 %1；僅顯示開頭部分。</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>主機傳送了 %1 個超過 %2 的文字；每個僅顯示開頭部分。</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>處理器內容</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>指令集</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>安全性功能</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>電源管理功能</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>虛擬化功能</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封裝</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>實體核心</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>邏輯核心</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 資料快取</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 指令快取</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 快取</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>關聯度</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>完全關聯</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 路</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>行大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>組數</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>共用者</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 個執行緒</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI 內容</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主機板</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>機殼</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>連接埠接頭</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>系統插槽</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>內建裝置</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 字串</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>組態選項</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>記憶體陣列</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>記憶體裝置</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>記憶體錯誤</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>記憶體陣列位址</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>記憶體裝置位址</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>電壓探針</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>散熱裝置</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>溫度探針</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>電流探針</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>系統開機</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>其他資訊</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM 裝置</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>處理器其他資訊</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>韌體清單</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>主機板 %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>機殼 %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>處理器 %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 快取</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>連接埠 %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>插槽 %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>裝置 %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>陣列 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>記錄 %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>範圍 %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探針 %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>韌體 %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>廠商</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>發行日期</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM 大小</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>修訂版</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>韌體修訂版</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>資產標籤</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>在機殼中的位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>承載主機板</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>需要子板</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可移除</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>可更換</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>可熱插拔</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>具有鎖</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 編號</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>開機時狀態</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>電源供應器狀態</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>散熱狀態</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>安全性狀態</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>電源線數</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>插座名稱</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>插座</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>插座類型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>外部時脈</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>目前速度</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>核心數</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>已啟用的核心數</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>執行緒數</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>已啟用的執行緒數</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>零件編號</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>支援 64 位元</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>多核心</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>硬體執行緒</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>執行保護</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>增強虛擬化</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>電源/效能控制</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>層級</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>已安裝大小</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>最大大小</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>運作模式</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM 類型</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>支援的 SRAM 類型</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>錯誤更正類型</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>關聯度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>插座式</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>連接埠類型</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>內部名稱</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>內部接頭類型</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>外部名稱</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>外部接頭類型</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>資料匯流排寬度</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>目前使用狀況</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>匯流排位址</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>提供 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>提供 3.3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 訊號</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>熱插拔</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 訊號</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>分流</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>類型執行個體</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>字串 %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>選項 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>錯誤更正</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>裝置數量</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>記憶體庫</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>類型詳細資料</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>外型規格</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>設定速度</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>總寬度</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 位元</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>資料寬度</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>最低電壓</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>最高電壓</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>設定電壓</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>非揮發性大小</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>揮發性大小</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>快取大小</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>邏輯大小</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>細微度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>廠商徵候</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>記憶體陣列位址</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>裝置位址</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>起始位址</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>結束位址</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>分割區寬度</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>分割區列位置</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>交錯位置</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>交錯資料深度</translation>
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
        <translation>標稱值</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容許誤差</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精確度</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>散熱單元群組</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>標稱速度</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>開機狀態</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字串</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>參照的控制代碼</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>參照的位移</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>廠商 ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>規格版本</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>可由韌體設定</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>可由軟體設定</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>可由 OEM 設定</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>版本格式</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>支援的最低版本</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 格式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>映像大小</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>可更新</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>防寫保護</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>元件 %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>關聯元件</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS 版本</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>結構數</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>結構大小</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>正在繼續</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>正在暫停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>正在啟動</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>開機啟動</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系統啟動</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>韌體修訂版</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>匯流排類型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>媒體類型</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>固態</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>旋轉式</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>轉速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>快取大小</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可移除</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>稽核成功</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>稽核失敗</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>主機傳送的事件多於要求的 %1 個；僅顯示前 %1 個。</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>擁有者</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>產品金鑰</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>授權版本</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>授權類型</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>未知欄位</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>全名</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>主目錄</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>密碼已過期</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>密碼永久有效</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>上次登入</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>顯示器名稱</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>製造商名稱</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>顯示器 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID 版本</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>製造日期</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>第 %1 週 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>映像大小</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>對角線尺寸</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>水平頻率</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>垂直頻率</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>像素時脈</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>最大像素時脈</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>輸入訊號類型</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>支援的功能</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>支援的視訊模式</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>類比</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>數位</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>介面卡名稱</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>介面類型</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>連線速度</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>已啟用 DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP 伺服器</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP 伺服器 #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>位址 #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>閘道 #%1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>本機路徑</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>目前使用數</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>最大使用數</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>無限制</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>製造日期</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>唯一 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>設計容量</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>完全充電容量</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>損耗</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>目前容量</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>已接上電源</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>電池狀態</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>電池剩餘電量百分比</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>電池充滿可用時間</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>電池剩餘可用時間</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>電池 #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>直流電池</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>交流電源</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>無電池</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驅動程式</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共用名稱</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>工作數</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>未知的處理程序</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>系統閒置處理程序</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>正在繼續</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>正在暫停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>正在啟動</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>開機啟動</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系統啟動</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>健康狀態資料</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>未知屬性</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>正常。一律通過</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>正常。值正常</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>警告。值顯示即將故障</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>警告。值不正常</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>備用容量低於臨界值</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>溫度超出運作範圍</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>可靠性已降低</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>媒體處於唯讀模式</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>揮發性記憶體備份裝置故障</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>持續性記憶體區域不可靠</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>嚴重警告</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>溫度感應器 %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>可用備用空間</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>可用備用空間臨界值</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>已使用百分比</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>已讀取資料</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>已寫入資料</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>主機讀取命令數</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>主機寫入命令數</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>控制器忙碌時間</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>電源開關次數</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>通電時間</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>不安全關機次數</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>媒體錯誤</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>錯誤記錄項目數</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>警告溫度時間</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>嚴重溫度時間</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>工作群組</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>主機版本</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>用戶端版本</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>路由器版本</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel 資訊</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>授權金鑰</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>安裝日期</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>上次登入的使用者</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主機板</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>廠商</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封裝</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (可用 %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>邏輯磁碟機</translation>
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
        <translation>描述</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>介面卡字串</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 字串</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>晶片類型</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC 類型</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>匯流排 %1，裝置 %2，功能 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>記憶體大小</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>已使用記憶體</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>共用記憶體大小</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>已使用共用記憶體</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>記憶體頻率</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>驅動程式日期</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>驅動程式版本</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>驅動程式提供者</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>驅動程式模型</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>最高溫度</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>風扇轉速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最高風扇轉速</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>耗電量</translation>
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
        <translation>系統資訊</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>工作管理員</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>處理程序 ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>記憶體 (私人工作集)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>記憶體 (工作集)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>記憶體 (尖峰工作集)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>記憶體 (工作集變化)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>映像路徑</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>結束工作</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>啟動類型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>用戶端名稱</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>處理程序: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU 使用率: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>實體記憶體: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>確定要結束處理程序「%1」嗎？</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>確定要中斷使用者「%1」的工作階段連線嗎？</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>確定要結束使用者「%1」的工作階段嗎？</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>更新速度</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>違反通訊協定。</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>使用者名稱或密碼錯誤。</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>加密錯誤 (訊息加密或解密失敗)。</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>不允許此使用者使用指定的工作階段類型。</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>您要連線的應用程式版本低於支援的最低版本。</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>發生網路錯誤 (例如網路線意外拔除)。</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>連線遭對等端拒絕 (或逾時)。</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>遠端主機已關閉連線。</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>找不到主機位址。</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>通訊端作業逾時。</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>指定的位址已在使用中，且已設為獨佔。</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>指定的位址不屬於此主機。</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Proxy 伺服器需要驗證，或認證錯誤。</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Proxy 伺服器拒絕連線或傳送了無效的回應。</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Proxy 伺服器無法連線至目標主機。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>服務啟動時間</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>7 天內的服務啟動次數</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>更新伺服器</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>檢查更新頻率</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>上次檢查更新</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>上次檢查更新結果</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>上次傳入連線</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>7 天內成功登入次數</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>服務啟動以來成功登入次數</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>7 天內登入失敗次數</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>服務啟動以來登入失敗次數</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>7 天內連線次數</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>服務啟動以來連線次數</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>使用者總數</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>已啟用的使用者</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>設定密碼保護</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 或更多</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>每天一次</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>每 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta 版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha 版</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>無更新</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>檢查失敗</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>不支援的套件</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>套件已損毀</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>安裝失敗</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>已開始安裝</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>安裝成功</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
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
        <translation>電腦名稱</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>連線時間</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>請輸入使用者名稱和密碼，以在遠端電腦上進行驗證。</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>驗證失敗。</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>使用者名稱或密碼無效。</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>雙重要素驗證</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>請輸入驗證器應用程式中的 6 位數驗證碼。</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>上一個驗證碼未被接受。</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>啟用雙重要素驗證</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>請開啟 TOTP 驗證器應用程式 (Google Authenticator、Microsoft Authenticator 或任何相容的替代程式)，並掃描下方的 QR 碼以新增帳號。若無法掃描 QR 碼，請改為在應用程式中輸入設定金鑰。</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>設定金鑰:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>請輸入應用程式顯示的 6 位數驗證碼以確認:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>上一個驗證碼未被接受。</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>解除鎖定</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>建立資料庫</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>重新命名資料庫</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>刪除資料庫</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>開啟資料庫</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>資料庫已開啟。</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>此資料庫未設定主密碼。</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>資料庫已在另一個視窗中開啟。請關閉該視窗後再重新命名資料庫。</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>請輸入資料庫的新名稱。</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>資料庫已在另一個視窗中開啟。請關閉該視窗後再刪除資料庫。</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>資料庫「%1」及其所有記錄和設定都將被刪除。
是否刪除此資料庫？</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>無法將資料庫移至資源回收筒。是否永久刪除？</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>無法刪除資料庫。</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>資料庫 #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>無法開啟資料庫。</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>主密碼無效。</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>無法解除資料庫鎖定。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密碼不相符。</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>無法建立資料庫。</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>無法重新命名資料庫。</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>請輸入主密碼以解除資料庫鎖定。</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>此電腦已記住此資料庫的主密碼。</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>請輸入新資料庫的名稱和主密碼。</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>未命名的資料庫</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (已開啟)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不得為空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名稱過長。名稱長度上限為 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>已有同名的資料庫。</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>目前版本:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>可用版本:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>更新說明:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>立即更新！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>正在取得資訊...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>請自行安裝更新: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>將會下載更新。下載完成後，應用程式將自動關閉。</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>所有已連線的工作階段都將終止。更新完成前您無法建立連線。</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>所有未儲存的資料都將遺失。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>取得更新資訊時發生錯誤。</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>下載更新時發生錯誤: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下載的檔案已損毀。</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>安裝更新時發生錯誤。</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>正在安裝更新。請稍候。</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>更新伺服器</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新伺服器:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公開金鑰:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>若未指定更新伺服器，將使用預設伺服器。若未指定公開金鑰，將使用內建金鑰。</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>輸入的更新伺服器位址無效。</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>請輸入更新伺服器位址。</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>輸入的公開金鑰無效。</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>儲存更新伺服器失敗。</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;無使用者&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>作用中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>連線查詢</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>接聽中</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>已重設</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>系統管理員</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>經理</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>工作階段類型</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>無法為錄製建立目錄。</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>無法為錄製建立檔案。</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>寫入錄製內容時發生錯誤。</translation>
    </message>
</context>
</TS>
