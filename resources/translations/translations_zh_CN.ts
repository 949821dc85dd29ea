<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Fyrel Client 开发者</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>服务信息</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>捐赠！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>版本: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client 是依据 GNU 通用公共许可证第 3 版发布的自由软件。</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>您可以在此处获取许可证副本:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>您还可以在此处获取 GNU GPL 许可证的译文:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>主页:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub 页面:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>译者</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>第三方组件</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>图形和图像</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>图标作者: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>Fyrel Client 开发者</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路径: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>日志目录: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>日志文件: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>构建信息</translation>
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
        <translation>编译</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>编译日期: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>编译时间: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>检测到的问题</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>未检测到问题</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>会话类型</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>客户端地址</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>客户端计算机</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>客户端版本</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>客户端操作系统</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>主机 ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>主机计算机</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>主机地址</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>输入的文件夹路径不正确。</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>内部存储</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>光驱</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>可移动驱动器</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>固定驱动器</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>网络驱动器</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM 驱动器</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>桌面文件夹</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>根目录</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>文档文件夹</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>相机文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>未知驱动器</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码长度不能少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>您输入的密码不符合安全要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码必须包含小写字母、大写字母和数字，且长度不应少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要输入其他密码？</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>请输入用户名和密码</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>一次性密码连接</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>使用已保存的凭据</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>凭据:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>保存登录信息</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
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
        <translation>发送消息</translation>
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
        <translation>保存聊天记录...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>清除聊天记录</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>用户 %1 加入了聊天 (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>用户 %1 离开了聊天 (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 正在输入...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>用户 %1 未登录 (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>用户 %1 已登录 (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>没有已连接的用户 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>消息过长。消息的最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT 文件 (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>无法在目录“%1”中创建备份。</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>无法创建备份。数据库中的某些记录已损坏。请修复或删除它们。</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>无法创建备份。</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>无法将地址簿转换为新格式。旧地址簿未作更改，下次启动时将再次尝试。详细信息见日志。</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>显示数据库选择对话框。</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>无法打开显示器。Fyrel Client 需要图形桌面会话。</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>计算机名</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>连接时间</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>指定的路由器不可用。</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>路由器数据已损坏。请编辑路由器并重新输入。</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>指定的路由器处于离线状态。</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>正在请求连接到主机...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>已收到连接邀请。</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>通过路由器请求连接时出错。</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>会话已开始。</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>正在连接到主机 %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>正在连接到主机 %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>主机暂不可用。正在等待重新连接...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>主机版本高于客户端版本 (%1 &gt; %2)。请更新应用程序。</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>等待重新连接到主机超时。</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>凭据</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名称过长。名称的最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>用户名无效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>用户名不能为空，且只能包含字母、数字以及“_”、“-”、“.”字符。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>请输入用户名，例如 %1。在加入域的计算机上，这是一个域帐户。</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>对于其他域的帐户，请添加域，例如 %1 或 %2。</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>对于加入域的计算机上的本地帐户，请在名称前添加 %1，例如 %2。</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 凭据</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>操作系统凭据</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>添加凭据</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>编辑凭据</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>无法添加凭据</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>无法修改凭据</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>读取凭据失败。</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>凭据已损坏。请重新输入。</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>导出凭据</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>请选择要导出的凭据并输入密码。文件将被加密，导入时需要输入相同的密码。</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>读取凭据失败。</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 凭据 (*.fyrel-credentials);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>导出成功完成。
已导出的凭据: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>导出凭据失败。</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>正在读取凭据...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>正在写入凭据文件...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>导入凭据</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>请选择文件，输入导出时使用的密码并打开文件。选中的凭据将被导入，已存在的凭据将被替换。</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>该文件不是有效的凭据文件。</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>不支持的文件格式版本。</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>无法使用指定的密码解密文件。</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>导入凭据失败。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 凭据 (*.fyrel-credentials);;所有文件 (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>无法写入凭据“%1”。导入已中断。
已添加的凭据: %2
已替换的凭据: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>导入成功完成。
已添加的凭据: %1
已替换的凭据: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>正在读取凭据文件...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>正在导入凭据...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>正在导入凭据: %1 / %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>导入已取消。
已添加的凭据: %1
已替换的凭据: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>操作系统凭据</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 凭据</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>当前密码:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新密码:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>请输入当前密码。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密码不匹配。</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>导出凭据...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>导入凭据...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>添加凭据</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>编辑凭据</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>删除凭据</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>确定要删除凭据“%1”吗？</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>无法删除凭据。</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>读取数据失败。列表可能已过时。</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>锁定工具栏</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>自动大小</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>自动调整窗口大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>切换到全屏模式或退出全屏</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>自动滚动</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>发送组合键</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>发送 Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>高级菜单</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>保存屏幕截图...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>电源控制</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>关闭会话</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>重新启动 (安全模式)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>以安全模式重新启动</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>将剪贴板内容作为按键输入粘贴</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>任务管理器</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>发送组合键</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>切换会话</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>分辨率选择</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>确定要关闭远程计算机吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>确定要重新启动远程计算机吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>确定要以安全模式重新启动远程计算机吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>确定要结束远程计算机上的用户会话吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>确定要锁定远程计算机上的用户会话吗？</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>确定要在远程计算机上运行“%1”吗？</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>等待主机</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>会话 %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>会话 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>会话已被远程用户暂停</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>会话暂时不可用</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>会话永久不可用</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>正在等待远程用户确认屏幕捕获</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>远程设备的屏幕已锁定</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>接收视频流时出错: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>用户名或密码无效。</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>密码已过期。</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>帐户已被锁定。</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>帐户已被禁用。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG 图像 (*.png);;BMP 图像 (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>无法保存图像</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>无法在远程计算机上运行脚本。</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>远程计算机上正在运行另一个脚本。请等待其完成后重试。</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>没有已登录的用户</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>无效的请求</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>目录或文件名无效</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>未找到路径</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>路径已存在</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>未找到驱动器</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>拒绝访问</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>无法打开文件进行读取</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>无法创建或替换文件</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>驱动器未就绪</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>未知错误代码</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>所选文件夹中有路径超过 %L1 个字符。</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>所选文件夹包含超过 %L1 个文件和文件夹。</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>所选文件夹中的名称合计超过 %L1 个字符。</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>名称不能包含字符 %1。</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>转到上级文件夹 (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>刷新 (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>创建新文件夹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>删除所选对象 (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>发送所选对象 (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>获取驱动器列表失败: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>获取文件列表失败: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>创建目录失败: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>重命名项目失败: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>已选择 %1 个对象</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>发送(&amp;S)	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>删除(&amp;D)	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>创建文件夹(&amp;C)</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>文件夹名称不能为空。</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>名称包含无效字符。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>确定要删除所选项目吗？</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>当前任务:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>正在创建要删除的文件列表...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>正在删除:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>取消删除文件。</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>正在删除项目。</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>获取文件列表时出错: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>删除“%1”失败: %2。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部跳过</translation>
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
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>当前任务:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>正在创建要复制的文件列表...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>项目:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>取消文件传输。</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>正在复制项目。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部跳过</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>构建复制文件队列时出错</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>创建目录“%1”失败: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>创建文件“%1”失败: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>打开文件“%1”失败: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>写入文件“%1”失败: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>磁盘上没有足够的可用空间来存放“%1”</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>读取文件“%1”失败: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>复制文件时出现未知类型的错误</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>本地计算机</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>远程计算机</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>会话错误: %1</translation>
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
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>浅色</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>路由器数据已损坏。请编辑路由器并重新输入。</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>该主机需通过路由器访问，但未设置路由器。请添加路由器，或输入主机地址而非其 ID。</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>读取路由器失败。</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>路由器已关闭。请在路由器设置中将其开启，以连接到此主机。</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>主机地址不正确。</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>主机 ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>计算机名</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空间</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>上次连接</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>上次修改</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>该主机尚未报告遥测数据。</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>无法读取主机的遥测数据。</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>主机的遥测数据格式较新。请更新客户端以查看。</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名称过长。名称的最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>备注过长。备注的最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>输入的主机地址无效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>用户名不能为空，且只能包含字母、数字以及“_”、“-”、“.”字符。</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>请同时输入用户名和密码，或将两者都留空。</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>父组:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑组</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>读取组失败。</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>读取组列表失败。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>所选父组中已存在同名的组。</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>无法添加组</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>无法修改组</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>读取数据失败。列表可能已过时。</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>地址 / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>主机名、IP 地址或 ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置文件:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>使用已保存的凭据</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>凭据:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>添加主机</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>编辑主机</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>读取凭据列表失败。</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>读取配置文件列表失败。</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>从本地数据库读取数据失败。</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>所选组中已存在同名的主机。</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>无法添加主机</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>无法修改主机</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>读取组列表失败。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>从本地数据库获取主机信息失败。</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>主机数据已损坏。请重新输入。</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>地址 / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>上次连接</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>会话类型</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>快速连接...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>凭据...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>配置文件...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP 连接器</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>更换数据库...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>始终置顶</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>搜索框</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>大图标</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>在标签页中打开会话</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>在线帮助...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>确定要关闭应用程序吗？</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>请关闭所有会话以更换数据库。</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>请关闭所有对话框以更换数据库。</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>请关闭所有会话以锁定应用程序。</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>请关闭所有对话框以锁定应用程序。</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>设置中有未保存的更改。是否不保存并锁定应用程序？</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>设置中有未保存的更改。是否不保存并更换数据库？</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>设置中有未保存的更改。是否不保存并关闭应用程序？</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP 连接器已被应用程序的另一个窗口使用。</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>无法开启 MCP 连接器。</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>未知应用程序</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP 连接器。已连接: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI 已连接</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>凭据</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>无法打开网页浏览器。在线帮助位于:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑组</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>清除事件</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>添加主机</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>删除主机</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>编辑主机</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>复制主机</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>添加空间</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>编辑空间</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>删除空间</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>创建备份...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>从备份恢复...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>自动刷新状态</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>删除主机</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel 备份 (*.fyrel-backup);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>导出成功完成。</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>已导出路由器</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>已导出的路由器主机: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>已导出的本地组: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>已导出的本地主机: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>已导出的凭据: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>已导出的配置文件: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>导入成功完成。</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>已导入路由器</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>已导入的路由器主机: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>已导入的本地组: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>已导入的本地主机: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>已导入的凭据: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>已导入的配置文件: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>数据库中的某些记录已损坏。请修复或删除它们后重试。</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>创建备份失败。</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>该文件不是有效的备份。</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>不支持的文件格式版本。</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>无法使用指定的密码解密文件。</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>备份中没有数据，因此未作任何更改。</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>从备份恢复失败。</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>当前存储的所有内容都将被删除，并替换为备份中的内容。路由器上以及备份中所保存帐户的其他设备上的同步数据也将被替换。是否继续？</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>当前存储的所有内容都将被删除，并替换为备份中的内容。是否继续？</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>数据库不可用。</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>创建备份</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>该备份是在其他安装中创建的。请输入在该处使用的主密码。</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>主机数据已损坏。请编辑主机并重新输入。</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>从本地数据库获取主机信息失败。</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(副本)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>将主机添加到本地数据库失败。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>确定要删除主机“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>确定要删除 %Ln 个主机吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>无法移除主机</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 个所选主机删除失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>确定要删除空间“%1”吗？</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>删除空间失败。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>确定要删除组“%1”吗？分配给该组或其子组的主机将被移动到空间的根目录。</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>删除组失败。</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>“%1”会话类型不适用于快速支持。</translation>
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
        <translation>正在检查备份：%1 / %2 条记录</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>正在读取地址簿...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>正在读取地址簿：%1 / %2 条记录</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>正在读取文件...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>正在写入地址簿...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>正在写入文件...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>已删除 %1 / %2 个主机...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>删除已取消。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>已删除 %Ln 个所选主机。</numerusform>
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
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>连接中继服务器失败</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>主机 ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>主机地址</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>客户端地址</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>已传输</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>系统空闲进程</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>未知进程</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>启用音频</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>启用剪贴板</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>显示远程光标形状</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>显示远程光标位置</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>禁用桌面效果</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>禁用桌面壁纸</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>断开连接时锁定计算机</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>阻止远程输入</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>发送组合键</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>桌面屏幕</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>首选分辨率:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>在主机端将图像缩放到窗口大小</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>桌面录制</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>连接时自动开始录制会话</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>保存路径:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP 连接</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>允许直接连接</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>允许 UDP 打洞</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>允许 PCP 协议</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>允许 NAT-PMP 协议</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>允许 UPnP 协议</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>添加配置文件...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>重命名配置文件...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>删除配置文件</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名称过长。名称的最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>已存在同名的配置文件。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>添加配置文件</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>无法添加配置文件。</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>读取配置文件失败。</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>重命名配置文件</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>无法重命名配置文件。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>确定要删除配置文件“%1”吗？</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>无法删除配置文件。</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>读取配置文件列表失败。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>无法保存配置文件。</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>配置文件已损坏。请修复或删除它。</translation>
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
        <translation>正在完成操作，然后退出应用程序...</translation>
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
        <translation>快速连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>主机名、IP 地址或 ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>输入的主机地址无效。</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>连接时间</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>池大小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>计算机名</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>路由器 %1 未执行双因素身份验证。无法登录。</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>已以其他用户身份登录。数据同步已关闭。</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>客户端的地址或计算机名</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>主机的 ID、计算机名或地址</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>重置筛选器</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每页项目数:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>所有会话类型</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每页项目数:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n 个客户端</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>确定要断开客户端“%1”的连接吗？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>确定要断开 %n 个客户端的连接吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>有 %n 个所选客户端断开连接失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>事件历史记录已清除。</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>连接到路由器 %1 后将重置数据同步。</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>正在连接到路由器 %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>失败次数过多。路由器 %1 将在约 %2 分钟后重新接受验证码。</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>路由器 %1 未接受该验证码。</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>路由器 %1 正在等待双因素验证码。</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>已建立与路由器 %1 的连接。</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>路由器 %1 的版本高于客户端版本 (%2 &gt; %3)。请更新客户端。</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>网络错误: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>已与路由器 %1 断开连接。</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>数据同步已开启。</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>无法使用帐户密码打开同步密钥。请在已同步的设备上使用当前密码登录。</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>同步错误: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>路由器对同步返回了无效的应答。</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>由于此设备上的错误，同步已停止。</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>无法保存路由器 %1 的用户。此连接中数据同步无法工作。</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>路由器拒绝了该请求。</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>未知内部错误。</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>条目 ID 无效。</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>传递的数据无效。</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>已存在指定名称的记录。</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>未找到记录。列表可能已过时。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒绝访问。</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>路由器上的数据已更改。请刷新列表后重试。</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>与路由器的连接已断开。</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>具有指定 ID 的主机不在线。</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>没有可用的中继，或密钥池为空。</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>连接请求过多。请稍后重试。</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>已达到记录数量上限。</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>未知错误类型。</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>父组:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑组</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>获取组列表失败。</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>组名称不能为空。</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>未知内部错误。</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每页项目数:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n 个主机</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>主机属性</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>空间:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置文件:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>使用已保存的凭据</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>凭据:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>读取配置文件列表失败。</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>读取凭据列表失败。</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>读取主机凭据失败。</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>主机凭据已损坏。请重新输入。</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>获取空间列表失败。</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>获取组列表失败。</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>请同时输入用户名和密码，或将两者都留空。</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>保存凭据失败。</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>保存配置文件失败。</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>主机 ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>重置筛选器</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每页项目数:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>所有空间</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>不属于任何空间</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n 个主机</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>确定要断开主机“%1”的连接吗？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>确定要断开 %n 个主机的连接吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 个所选主机断开连接失败。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>将删除 %n 个主机。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>删除主机将删除其连接到路由器的所有配置，并在主机上卸载应用程序。此操作不可撤销。确定要执行此操作吗？</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 个所选主机移除失败。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 个所选主机检查更新失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>路由器为一页 %2 行发送了 %1 行；仅显示前 %2 行。</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>确定要断开对等方“%1”的连接吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>确定要断开中继“%1”的连接吗？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>确定要断开 %n 个中继的连接吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>有 %n 个所选中继断开连接失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>路由器已接受新密码，但记录未更新。</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>路由器未确认此更改。存储的密码未更改；如果路由器已应用更改，请使用新密码登录。</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>路由器正在等待双因素验证码。</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>输入验证码</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>由于失败次数过多，双因素身份验证已被阻止。</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>必须为此路由器设置双因素身份验证。</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每页项目数:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>批准主机将授予其对路由器的永久访问权限。确定要批准主机“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>批准主机将授予它们对路由器的永久访问权限。确定要批准 %n 个主机吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>批准主机失败。</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 个所选主机批准失败。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>用户属性</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>密码 (重复):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>访问级别:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>电子邮件:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>禁用用户帐户</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>重置双因素身份验证</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>登录时间</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>上次活动</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>全部注销</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>经理</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>获取用户列表失败。</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>该用户已在另一个控制台中被删除。</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>双击以更改</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>路由器会保留已存储的电子邮件地址: 地址可以更改，但不能删除。</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>用户名不能为空，只能包含字母、数字以及 _、-、.、@ 字符，且不能全部由数字组成。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>您输入的密码不匹配。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>密码长度不能超过 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码长度不能少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>您输入的密码不符合安全要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码必须包含小写字母、大写字母和数字，且长度不应少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要输入其他密码？</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>创建或修改用户时发生未知内部错误。</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>您输入的用户名已存在。</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>重置双因素身份验证将使您退出所有会话，并在下次登录时强制重新注册。是否继续？</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>重置双因素身份验证将使该用户退出所有会话，并在下次登录时强制其重新注册。是否继续？</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>您当前会话的令牌。</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>这是您当前会话的令牌。吊销它将断开您的连接。是否继续？</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>确定要将该用户从此会话中注销吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>确定要将该用户从所有会话中注销吗？</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>每页项目数:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>获取用户列表失败。</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n 个用户</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>无法删除内置用户。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>确定要删除用户“%1”吗？</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>获取空间列表失败。</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>该空间已在另一个控制台中被删除。</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>获取用户列表失败。</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>空间名称不能为空。</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>已存在指定名称的空间。</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>该空间已在另一个控制台中被更改。正在刷新列表 - 请检查更改并再次保存。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>确定要将该主机从空间中移除吗？</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>空间属性</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>可用用户</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>授予所选用户访问权限</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>撤销所选用户的访问权限</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>拥有访问权限的用户</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>未分配的主机</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>将所选主机移入空间</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>将所选主机从空间中移除</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>空间中的主机</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>脚本正在运行...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>脚本已完成。</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>地址 / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln 个结果</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>超过 %L1 个结果</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>显示器 %1 (主显示器)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>整个桌面</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>正在继续</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>正在暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>正在启动</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>引导启动</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系统启动</translation>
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
        <translation>文件传输</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>设置中有未保存的更改。是否不保存并安装更新？</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>主题:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>连接时显示的名称:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>输入名称或将此字段留空</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>关闭应用程序时要求确认</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>路由器数据已损坏。请重新输入。</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>主机名或 IP 地址</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>访问级别:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>同步数据</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>重置同步...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>应用程序启动时创建备份</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>备份保留时间:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>闲置后锁定:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>启动时自动解锁</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>更改主密码...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP 连接器</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>允许使用 MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>将此命令添加到 AI 应用程序的 MCP 服务器中:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>允许的会话类型</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>自动确认操作</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>允许使用已保存的凭据登录</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>更新通道:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新服务器:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公钥:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>更改更新服务器...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>设置中有未保存的更改。是否不保存并关闭标签页？</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 周</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>经理</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>不锁定</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>保存设置失败。</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>新语言将在应用程序重新启动后生效。</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>读取路由器失败。</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>输入的路由器地址无效。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>用户名不能为空，且只能包含字母、数字以及 _、-、. 字符。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>保存路由器失败。</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>此设备的同步数据将发送到帐户“%1”的存储中。是否继续？</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>路由器上以及该帐户其他设备上的同步数据将被替换为此设备的数据。是否重置同步？</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>重置同步失败。</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>自动解锁</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>请输入主密码，以便在启动时自动解锁应用程序。</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>主密码无效。</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>无法解锁数据库。</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>无法开启自动解锁。</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>更改主密码</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>请输入当前密码并设置新密码。</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>当前密码无效。</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>数据库中的某些记录已损坏。请修复或删除它们后重试。</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>无法更改密码。</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>设置将在应用程序重新启动后生效。</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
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
        <translation>无法读取代理设置。</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>输入的代理地址无效。</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>读取数据失败。列表可能已过时。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码长度不能少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>密码长度不能超过 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>您输入的密码不符合安全要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码必须包含小写字母、大写字母和数字，且长度不应少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要输入其他密码？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>确定要删除组“%1”吗？</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>无法移除组</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>正在更改密码。正在等待会话重新登录...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>移动组失败。</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>所选父组中已存在同名的组。</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>所选组中已存在同名的主机。</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>将主机移动到所选组失败。</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>有 %n 个所选主机未被移动，因为所选组中已存在同名的主机。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>有 %n 个所选主机移动失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>将主机移动到所选组失败。</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>路由器发送了 %1 个空间；仅显示前 %2 个。</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>路由器为空间“%2”发送了 %1 个组；仅显示前 %3 个。</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>移动主机</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>已移动 %1 / %2 个主机...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>移动已取消。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>已移动 %Ln 个所选主机。</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>路由器的空间共包含超过 %1 个组；%2 个空间的组未完整显示。</translation>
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
        <translation>访问日志</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>客户端</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>已批准的主机</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>快速支持</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>中继</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>未批准的主机</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>发布者</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜索</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>进程名称</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>本地地址</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本地端口</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>远程地址</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>远程端口</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>驱动程序供应商</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜索</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>启动类型</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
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
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>事件 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>锁定计数</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>跃点数</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>启动类型</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帐户</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>可执行文件</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>打印 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>刷新 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 文件</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 文件 (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>保存文件失败: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>显示适配器</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>电源选项</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>网络适配器</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>网络共享</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>打开的文件</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>环境变量</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>用户组</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>主机发送的列表超过 %1 项；仅显示前 %1 项。</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>主机发送的多个列表超过 %1 项；每个列表仅显示前 %1 项。</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>主机发送的列表超过了此页面保留的长度；每个列表仅显示前面的条目。</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>主机发送的文本超过 %1；仅显示其开头部分。</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>主机发送了 %1 个超过 %2 的文本；每个仅显示开头部分。</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>处理器属性</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>指令集</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>安全功能</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>电源管理功能</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>虚拟化功能</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封装</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>物理核心</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>逻辑核心</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 数据缓存</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 指令缓存</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 缓存</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>相联度</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>全相联</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>组数</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>共享者</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 个线程</translation>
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
        <translation>DMI 属性</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>机箱</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>端口连接器</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>系统插槽</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>板载设备</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 字符串</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>配置选项</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>内存阵列</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>内存设备</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>内存错误</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>内存阵列地址</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>内存设备地址</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>电压探头</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>散热设备</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>温度探头</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>电流探头</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>系统启动</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM 设备</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>处理器附加信息</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>固件清单</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>主板 %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>机箱 %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>处理器 %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 缓存</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>插槽 %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>阵列 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>记录 %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>范围 %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探头 %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>条目 %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>固件 %1</translation>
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
        <translation>供应商</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>发布日期</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM 大小</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>修订版本</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>固件修订版本</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>资产标签</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>在机箱中的位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>宿主板</translation>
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
        <translation>可更换</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>可热插拔</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>有锁</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 编号</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>启动时状态</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>电源状态</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>散热状态</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>安全状态</translation>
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
        <translation>电源线数</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>插座标识</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>插座</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>插座类型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>外部时钟</translation>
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
        <translation>当前速度</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>核心数</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>已启用核心数</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>线程数</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>已启用线程数</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>部件号</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>支持 64 位</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>多核</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>硬件线程</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>执行保护</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>增强虚拟化</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>功耗/性能控制</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>已安装大小</translation>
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
        <translation>运行模式</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM 类型</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>支持的 SRAM 类型</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>纠错类型</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>相联度</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>插座式</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>端口类型</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>内部标识</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>内部连接器类型</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>外部标识</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>外部连接器类型</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>数据总线宽度</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>当前使用情况</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>总线地址</translation>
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
        <translation>共享</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 信号</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>热插拔</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 信号</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>类型实例</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>字符串 %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>选项 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>纠错</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>设备数量</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>内存库</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>类型详细信息</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>外形规格</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>配置速度</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>总宽度</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>数据宽度</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>最低电压</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>最高电压</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>配置电压</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>非易失性大小</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>易失性大小</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>缓存大小</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>逻辑大小</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>粒度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>供应商校验子</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>内存阵列地址</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>结束地址</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>分区宽度</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>分区行位置</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>交错位置</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>交错数据深度</translation>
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
        <translation>标称值</translation>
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
        <translation>容差</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>散热单元组</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>标称速度</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>启动状态</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>引用的句柄</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>引用的偏移量</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>供应商 ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>规范版本</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>可由固件配置</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>可由软件配置</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>可由 OEM 配置</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>版本格式</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>支持的最低版本</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 格式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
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
        <translation>写保护</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>组件 %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>关联组件</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS 版本</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>结构数</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>结构大小</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>正在继续</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>正在暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>正在启动</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>引导启动</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系统启动</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>固件修订版本</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>总线类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>介质类型</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>固态</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>缓存大小</translation>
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
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>审核成功</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>审核失败</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>主机发送的事件多于请求的 %1 个；仅显示前 %1 个。</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>产品密钥</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>许可证版本</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>许可证类型</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>未知字段</translation>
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
        <translation>主目录</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>密码已过期</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>密码永不过期</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>上次登录</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>显示器名称</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>制造商名称</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>显示器 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID 版本</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>第 %1 周 / %2</translation>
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
        <translation>对角线尺寸</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>水平频率</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>垂直频率</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>像素时钟</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>最大像素时钟</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>输入信号类型</translation>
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
        <translation>支持的功能</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>支持的视频模式</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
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
        <translation>适配器名称</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>连接速度</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>已启用 DHCP</translation>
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
        <translation>DHCP 服务器</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP 服务器 #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>地址 #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>网关 #%1</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>本地路径</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>当前使用数</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>最大使用数</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>无限制</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>唯一 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>设计容量</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>充满电容量</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>损耗</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>当前容量</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>电池剩余电量百分比</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>电池充满可用时间</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>电池剩余可用时间</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>电池 #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>直流电池</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>交流电源</translation>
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
        <translation>无电池</translation>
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
        <translation>默认</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共享名</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>作业数</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>未知进程</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>系统空闲进程</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>正在继续</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>正在暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>正在启动</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>引导启动</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系统启动</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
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
        <translation>阈值</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>健康数据</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>未知属性</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>正常。始终通过</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>正常。值正常</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>警告。值预示即将发生故障</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>警告。值不正常</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>备用容量低于阈值</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>温度超出工作范围</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>可靠性已降低</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>介质处于只读模式</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>易失性存储器备份设备故障</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>持久性存储区域不可靠</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>严重警告</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>温度传感器 %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>可用备用空间</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>可用备用空间阈值</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>已用百分比</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>已读取数据</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>已写入数据</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>主机读取命令数</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>主机写入命令数</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>控制器忙碌时间</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>通电次数</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>通电时间</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>不安全关机次数</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>介质错误</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>错误日志条目数</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>警告温度时间</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>严重温度时间</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>工作组</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>主机版本</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>客户端版本</translation>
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
        <translation>Fyrel 信息</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>许可证密钥</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>上次登录的用户</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封装</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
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
        <translation>类型</translation>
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
        <translation>已安装</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (可用 %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>逻辑驱动器</translation>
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
        <translation>适配器字符串</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 字符串</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>芯片类型</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC 类型</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>总线 %1，设备 %2，功能 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>显存大小</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>已用显存</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>共享内存大小</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>已用共享内存</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>显存频率</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>驱动程序日期</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>驱动程序版本</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>驱动程序提供商</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>驱动程序模型</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最高风扇转速</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>功耗</translation>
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
        <translation>系统信息</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>任务管理器</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>进程 ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>内存 (专用工作集)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>内存 (工作集)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>内存 (峰值工作集)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>内存 (工作集增量)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>映像路径</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>结束任务</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>启动类型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>客户端名称</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>进程: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU 使用率: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>物理内存: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>确实要结束进程“%1”吗？</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>确实要断开用户“%1”的会话吗？</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>确实要结束用户“%1”的会话吗？</translation>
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
        <translation>违反通信协议。</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>加密错误 (消息加密或解密失败)。</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>不允许该用户使用指定的会话类型。</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>您要连接的应用程序版本低于支持的最低版本。</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>发生网络错误 (例如，网线意外断开)。</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>连接被对等方拒绝 (或超时)。</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>远程主机关闭了连接。</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>未找到主机地址。</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>套接字操作超时。</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>指定的地址已在使用中，且被设置为独占。</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>指定的地址不属于该主机。</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>代理服务器需要身份验证，或凭据错误。</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>代理服务器拒绝了连接或发送了无效的响应。</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>代理服务器无法连接到目标主机。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>服务启动时间</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>7 天内的服务启动次数</translation>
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
        <translation>更新服务器</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>检查更新频率</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>上次检查更新</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>上次检查更新结果</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>上次传入连接</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>7 天内成功登录次数</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>服务启动以来成功登录次数</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>7 天内登录失败次数</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>服务启动以来登录失败次数</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>7 天内连接次数</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>服务启动以来连接次数</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>用户总数</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>已启用的用户</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>设置密码保护</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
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
        <translation>每周一次</translation>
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
        <translation>稳定版</translation>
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
        <translation>无更新</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>检查失败</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>不支持的软件包</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>软件包已损坏</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>安装已开始</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>安装成功</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <translation>计算机名</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>连接时间</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>请输入用户名和密码以在远程计算机上进行身份验证。</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>身份验证失败。</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>用户名或密码无效。</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>双因素身份验证</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>请输入身份验证器应用中的 6 位验证码。</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>上一个验证码未被接受。</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>启用双因素身份验证</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>请打开 TOTP 身份验证器应用 (Google Authenticator、Microsoft Authenticator 或任何兼容的替代应用)，扫描下方的二维码以添加新帐户。如果无法扫描二维码，请改为在应用中输入设置密钥。</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>设置密钥:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>请输入应用显示的 6 位验证码进行确认:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>上一个验证码未被接受。</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>创建数据库</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>重命名数据库</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>删除数据库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>打开数据库</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>数据库已打开。</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>此数据库未设置主密码。</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>数据库已在另一个窗口中打开。请关闭该窗口后再重命名数据库。</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>请输入数据库的新名称。</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>数据库已在另一个窗口中打开。请关闭该窗口后再删除数据库。</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>数据库“%1”及其所有记录和设置都将被删除。
是否删除该数据库？</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>无法将数据库移到回收站。是否永久删除？</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>无法删除数据库。</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>数据库 #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>无法打开数据库。</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>主密码无效。</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>无法解锁数据库。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密码不匹配。</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>无法创建数据库。</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>无法重命名数据库。</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>请输入主密码以解锁数据库。</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>此计算机已记住该数据库的主密码。</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>请输入新数据库的名称和主密码。</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>未命名数据库</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (已打开)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名称过长。名称的最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>已存在同名的数据库。</translation>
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
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>当前版本:</translation>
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
        <translation>更新说明:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>立即更新！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>正在获取信息...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>请自行安装更新: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>将下载更新。下载完成后，应用程序将自动关闭。</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>所有已连接的会话都将被终止。在更新完成之前，您无法建立连接。</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>所有未保存的数据都将丢失。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>获取更新信息时出错。</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>下载更新时出错: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下载的文件已损坏。</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>安装更新时出错。</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>正在安装更新。请稍候。</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下载更新</translation>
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
        <translation>更新服务器</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新服务器:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公钥:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>如果未指定更新服务器，则使用默认服务器。如果未指定公钥，则使用内置公钥。</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>输入的更新服务器地址无效。</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>请输入更新服务器地址。</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>输入的公钥无效。</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>保存更新服务器失败。</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;无用户&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>连接查询</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影子</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>侦听</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>已重置</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>已关闭</translation>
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
        <translation>管理员</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>经理</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>会话类型</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>无法为录制创建目录。</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>无法为录制创建文件。</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>写入录制内容时出错。</translation>
    </message>
</context>
</TS>
