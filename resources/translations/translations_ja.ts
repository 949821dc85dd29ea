<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Fyrel Client 開発者</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>サービス情報</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>寄付する!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>バージョン: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client は GNU General Public License 3 の下で公開されているフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>ライセンスのコピーはこちらから入手できます:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL ライセンスの翻訳はこちらから入手できます:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub ページ:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>翻訳者</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>サードパーティ コンポーネント</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>グラフィックと画像</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>アイコン: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>Fyrel Client 開発者</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>パス: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>ログ ディレクトリ: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>ログ ファイル: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>ビルド情報</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git ブランチ: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git コミット: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>コンパイル</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>コンパイル日: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>コンパイル時刻: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>検出された問題</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>問題は検出されませんでした</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>セッションの種類</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>クライアントのアドレス</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>クライアントのコンピューター</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>クライアントのバージョン</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>クライアントの OS</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ホスト ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>ホストのコンピューター</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>ホストのアドレス</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>フォルダーのパスが正しくありません。</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>ホーム フォルダー</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>内部ストレージ</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD カード</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>光学ドライブ</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>リムーバブル ドライブ</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>固定ドライブ</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>ネットワーク ドライブ</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM ドライブ</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>デスクトップ フォルダー</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>ルート ディレクトリ</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>ダウンロード フォルダー</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>ピクチャ フォルダー</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>ドキュメント フォルダー</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>カメラ フォルダー</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>不明なドライブ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以上にする必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>入力したパスワードはセキュリティ要件を満たしていません!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードには英小文字、英大文字、数字を含め、%n 文字以上にする必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>別のパスワードを入力しますか?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>ユーザー名とパスワードを入力してください</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>ワンタイム パスワードで接続</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>保存された資格情報を使用する</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>資格情報:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>サインイン情報を保存する</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ユーザー名を空にすることはできません。</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel チャット</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>メッセージを送信</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>チャットを保存...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>チャットをクリア</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>ユーザー %1 がチャットに参加しました (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>ユーザー %1 がチャットから退出しました (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 が入力しています...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>ユーザー %1 はログインしていません (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>ユーザー %1 はログインしています (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>接続しているユーザーはいません (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>メッセージが長すぎます。メッセージの最大長は %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT ファイル (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>ディレクトリ「%1」にバックアップを作成できません。</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>バックアップを作成できません。データベースの一部のレコードが破損しています。修正するか削除してください。</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>バックアップを作成できません。</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>アドレス帳を新しい形式に移行できません。古いアドレス帳は変更されておらず、次回の起動時に再試行されます。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>データベースの選択ダイアログを表示します。</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>ディスプレイを開けません。Fyrel Client にはグラフィカルなデスクトップ セッションが必要です。</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>接続時刻</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>指定されたルーターは利用できません。</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>ルーターのデータが破損しています。ルーターを編集して再入力してください。</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>指定されたルーターはオフラインです。</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>ホストへの接続を要求しています...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>接続のオファーを受信しました。</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>ルーター経由の接続要求でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>セッションが開始されました。</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>ホスト %1 に接続しています...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>ホスト %1:%2 に接続しています...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>ホストはまだ利用できません。再接続を待機しています...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>ホストのバージョンがクライアントのバージョンより新しくなっています (%1 &gt; %2)。アプリケーションをアップデートしてください。</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>ホストへの再接続の待機がタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>資格情報</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名前が長すぎます。名前の最大長は %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>ユーザー名が無効です。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>ユーザー名は空にできず、英字、数字、および &quot;_&quot;、&quot;-&quot;、&quot;.&quot; の文字のみを使用できます。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>ユーザー名を入力してください (例: %1)。ドメインに参加しているコンピューターでは、これはドメイン アカウントです。</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>別のドメインのアカウントの場合は、ドメインを追加してください (例: %1 または %2)。</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>ドメインに参加しているコンピューターのローカル アカウントの場合は、名前の前に %1 を付けてください (例: %2)。</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 資格情報</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>OS 資格情報</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>資格情報の追加</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>資格情報の編集</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>資格情報を追加できません</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>資格情報を変更できません</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>資格情報の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>資格情報が破損しています。再入力してください。</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>資格情報のエクスポート</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>エクスポートする資格情報を選択し、パスワードを入力してください。ファイルは暗号化され、インポートの際には同じパスワードが必要になります。</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>資格情報の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 資格情報 (*.fyrel-credentials);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>エクスポートが正常に完了しました。
エクスポートした資格情報: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>資格情報のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>資格情報を読み取っています...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>資格情報ファイルを書き込んでいます...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>資格情報のインポート</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>ファイルを選択し、エクスポート時のパスワードを入力して開いてください。チェックした資格情報がインポートされ、既存のものは置き換えられます。</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>このファイルは有効な資格情報ファイルではありません。</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>サポートされていないファイル形式のバージョンです。</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>指定されたパスワードではファイルを復号できません。</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>資格情報のインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 資格情報 (*.fyrel-credentials);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>資格情報「%1」を書き込めません。インポートは中断されました。
追加した資格情報: %2
置き換えた資格情報: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>インポートが正常に完了しました。
追加した資格情報: %1
置き換えた資格情報: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>資格情報ファイルを読み取っています...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>資格情報をインポートしています...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>資格情報をインポートしています: %1 / %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>インポートはキャンセルされました。
追加した資格情報: %1
置き換えた資格情報: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>OS 資格情報</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 資格情報</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>現在のパスワード:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>現在のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>資格情報のエクスポート...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>資格情報のインポート...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>資格情報の追加</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>資格情報の編集</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>資格情報の削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>資格情報「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>資格情報を削除できません。</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>データの読み取りに失敗しました。一覧が最新でない可能性があります。</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>ツールバーを固定</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>自動サイズ</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>ウィンドウ サイズを自動調整</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>全画面表示モードとの切り替え</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>自動スクロール</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>キーの組み合わせを送信</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete を送信</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>詳細メニュー</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>スクリーンショットを保存...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>電源管理</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>セッションを閉じる</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>再起動 (セーフ モード)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>セーフ モードで再起動</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>クリップボードをキー入力として貼り付け</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>タスク マネージャー</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>キーの組み合わせを送信</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>セッションの切り替え</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>解像度の選択</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>リモート コンピューターをシャットダウンしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>リモート コンピューターを再起動してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>リモート コンピューターをセーフ モードで再起動してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>リモート コンピューターのユーザー セッションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>リモート コンピューターのユーザー セッションをロックしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>リモート コンピューターで「%1」を実行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>ホストを待機</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>セッション %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>セッション %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>セッションはリモート ユーザーによって一時停止されました</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>セッションは一時的に利用できません</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>セッションは恒久的に利用できません</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>リモート ユーザーによる画面キャプチャの確認を待機しています</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>リモート デバイスの画面はロックされています</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>ビデオ ストリームの受信中にエラーが発生しました: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>ユーザー名またはパスワードが無効です。</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>パスワードの有効期限が切れています。</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>アカウントはロックアウトされています。</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>アカウントは無効になっています。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG 画像 (*.png);;BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>リモート コンピューターでスクリプトを実行できません。</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>リモート コンピューターで別のスクリプトが実行中です。終了するまで待ってから再試行してください。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>正常に完了しました</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>ログインしているユーザーがいません</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>無効な要求</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>ディレクトリ名またはファイル名が無効です</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>パスは既に存在します</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>ドライブが見つかりません</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>読み取り用にファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>ファイルを作成または置換できませんでした</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>ドライブの準備ができていません</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラー コード</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>選択したフォルダー内のパスが %L1 文字を超えています。</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>選択したフォルダーには %L1 を超えるファイルとフォルダーがあります。</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>選択したフォルダー内の名前の合計が %L1 文字を超えています。</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>名前に文字 %1 を含めることはできません。</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>親フォルダーへ移動 (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>更新 (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>新しいフォルダーを作成</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>選択したオブジェクトを削除 (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>選択したオブジェクトを送信 (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>ドライブの一覧を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>ファイルの一覧を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>ディレクトリを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>項目の名前を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 個のオブジェクトを選択</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>送信(&amp;S)	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>削除(&amp;D)	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>フォルダーの作成(&amp;C)</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>フォルダー名を空にすることはできません。</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>名前に無効な文字が含まれています。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>現在のタスク:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>削除するファイルの一覧を作成しています...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>削除中:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>ファイルの削除をキャンセルします。</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>項目を削除しています。</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>ファイルの一覧の取得中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>「%1」を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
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
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>現在のタスク:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>コピーするファイルの一覧を作成しています...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>コピー元:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>コピー先:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>ファイルの転送をキャンセルします。</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>項目をコピーしています。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>コピーするファイルのキューの作成中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ「%1」を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>ディスクに「%1」を保存するための十分な空き容量がありません</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>ファイルのコピー中に不明な種類のエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>ローカル コンピューター</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>リモート コンピューター</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>セッション エラー: %1</translation>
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
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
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
        <translation>ルーターのデータが破損しています。ルーターを編集して再入力してください。</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>このホストにはルーター経由で接続しますが、ルーターが設定されていません。ルーターを追加するか、ホストの ID の代わりにアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>ルーターの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>ルーターがオフになっています。このホストに接続するには、ルーターの設定でオンにしてください。</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>ホストのアドレスが正しくありません。</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ホスト ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>最終接続</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>最終更新</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>テレメトリ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>このホストはまだテレメトリを報告していません。</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>ホストのテレメトリを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>ホストのテレメトリは新しい形式です。表示するにはクライアントをアップデートしてください。</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名前が長すぎます。名前の最大長は %n 文字です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>コメントが長すぎます。コメントの最大長は %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>無効なホスト アドレスが入力されました。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>ユーザー名は空にできず、英字、数字、および &quot;_&quot;、&quot;-&quot;、&quot;.&quot; の文字のみを使用できます。</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>ユーザー名とパスワードの両方を入力するか、両方とも空のままにしてください。</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>親グループ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループの追加</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>グループの編集</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>グループの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>グループの一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>選択した親グループには同じ名前のグループが既に存在します。</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>グループを追加できません</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>グループを変更できません</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>データの読み取りに失敗しました。一覧が最新でない可能性があります。</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>アドレス / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>ホスト名、IP アドレス、または ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>保存された資格情報を使用する</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>資格情報:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>ホストの追加</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>ホストの編集</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>資格情報の一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>プロファイルの一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>ローカル データベースからのデータの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>選択したグループには同じ名前のホストが既に存在します。</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>ホストを追加できません</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>ホストを変更できません</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>グループの一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>ローカル データベースからホスト情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>ホストのデータが破損しています。再入力してください。</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>アドレス / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>最終接続</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>セッションの種類</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>ツール バー</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>クイック接続...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>資格情報...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>プロファイル...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP コネクタ</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>データベースの変更...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>検索フィールド</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>大きいアイコン</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>セッションをタブで開く</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>オンライン ヘルプ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>アプリケーションを閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>データベースを変更するには、すべてのセッションを閉じてください。</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>データベースを変更するには、すべてのダイアログを閉じてください。</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>アプリケーションをロックするには、すべてのセッションを閉じてください。</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>アプリケーションをロックするには、すべてのダイアログを閉じてください。</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>設定に未保存の変更があります。保存せずにアプリケーションをロックしますか?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>設定に未保存の変更があります。保存せずにデータベースを変更しますか?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>設定に未保存の変更があります。保存せずにアプリケーションを閉じますか?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP コネクタはアプリケーションの別のウィンドウで既に使用されています。</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>MCP コネクタをオンにできません。</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>不明なアプリケーション</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP コネクタ。接続中: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI が接続中</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>資格情報</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Web ブラウザーを開けません。オンライン ヘルプは次の場所にあります:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>グループの追加</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループの削除</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>グループの編集</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>イベントのクリア</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>ホストの追加</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>ホストの削除</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>ホストの編集</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>ホストのコピー</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>スペースの追加</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>スペースの編集</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>スペースの削除</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>ユーザーの追加</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>ユーザーの編集</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ユーザーの削除</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>テレメトリ</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>承認</translation>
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
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>バックアップの作成...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>バックアップから復元...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>状態を自動更新</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>ホストの削除</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel バックアップ (*.fyrel-backup);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>エクスポートが正常に完了しました。</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>ルーターをエクスポートしました</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>エクスポートしたルーターのホスト: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>エクスポートしたローカル グループ: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>エクスポートしたローカル ホスト: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>エクスポートした資格情報: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>エクスポートしたプロファイル: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>インポートが正常に完了しました。</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>ルーターをインポートしました</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>インポートしたルーターのホスト: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>インポートしたローカル グループ: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>インポートしたローカル ホスト: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>インポートした資格情報: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>インポートしたプロファイル: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>データベースの一部のレコードが破損しています。修正するか削除してから再試行してください。</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>バックアップの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>このファイルは有効なバックアップではありません。</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>サポートされていないファイル形式のバージョンです。</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>指定されたパスワードではファイルを復号できません。</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>バックアップにデータが含まれていないため、何も変更されませんでした。</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>バックアップからの復元に失敗しました。</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>現在保存されているものはすべて削除され、バックアップの内容に置き換えられます。バックアップに保存されているアカウントのルーター上および他のデバイス上の同期データも置き換えられます。続行しますか?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>現在保存されているものはすべて削除され、バックアップの内容に置き換えられます。続行しますか?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>データベースを利用できません。</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>バックアップの作成</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>このバックアップは別のインストールで作成されました。そこで使用していたマスター パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>ホストのデータが破損しています。ホストを編集して再入力してください。</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>ローカル データベースからホスト情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(コピー)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>ローカル データベースにホストを追加できませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>ホスト「%1」を削除してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>%Ln 台のホストを削除してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>ホストを削除できません</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>選択したホストのうち %n 台を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>スペース「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>スペースの削除に失敗しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>グループ「%1」を削除してもよろしいですか? このグループまたはそのサブグループに割り当てられているホストは、スペースのルートに移動されます。</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>グループの削除に失敗しました。</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>セッションの種類「%1」はクイック サポートでは利用できません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>バックアップを確認しています: %1 / %2 件のレコード</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>アドレス帳を読み取っています...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>アドレス帳を読み取っています: %1 / %2 件のレコード</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>ファイルを読み取っています...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>アドレス帳を書き込んでいます...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>ファイルを書き込んでいます...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%2 台中 %1 台のホストを削除しました...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>削除はキャンセルされました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>選択したホストのうち %Ln 台を削除しました。</numerusform>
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
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>リレー サーバーに接続できませんでした</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ホスト ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>ホストのアドレス</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>クライアントのアドレス</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>転送量</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>継続時間</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>アイドル時間</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>システム アイドル プロセス</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>不明なプロセス</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>デスクトップの機能</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>オーディオを有効にする</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>クリップボードを有効にする</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>リモート カーソルの形状を表示する</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>リモート カーソルの位置を表示する</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>デスクトップ効果を無効にする</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>デスクトップの壁紙を無効にする</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>切断時にコンピューターをロックする</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>リモート入力をブロックする</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>キーの組み合わせを送信する</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>デスクトップ画面</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>優先する解像度:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画質:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>ホスト側で画像をウィンドウ サイズに合わせて拡大縮小する</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>デスクトップの録画</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>接続時にセッションの録画を自動的に開始する</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>保存先のパス:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP 接続</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>直接接続を許可する</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>UDP ホール パンチングを許可する</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>PCP プロトコルを許可する</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>NAT-PMP プロトコルを許可する</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>UPnP プロトコルを許可する</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>プロファイルの追加...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>プロファイル名の変更...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>プロファイルの削除</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名前が長すぎます。名前の最大長は %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>同じ名前のプロファイルが既に存在します。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>プロファイルの追加</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>プロファイルを追加できません。</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>プロファイルの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>プロファイル名の変更</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>プロファイルの名前を変更できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>プロファイル「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>プロファイルを削除できません。</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>パスの選択</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>プロファイルの一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>プロファイルを保存できません。</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>プロファイルが破損しています。修正するか削除してください。</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>アプリケーションの終了前に処理を完了しています...</translation>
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
        <translation>クイック接続</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>ホスト名、IP アドレス、または ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>無効なホスト アドレスが入力されました。</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>接続時刻</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>プール サイズ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>ルーター %1 は 2 要素認証を実行しませんでした。サインインできません。</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>別のユーザーとしてサインインしています。データの同期はオフになりました。</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>クライアントのアドレスまたはコンピューター名</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ホストの ID、コンピューター名、またはアドレス</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>フィルターのリセット</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>ページあたりの項目数:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>すべてのセッションの種類</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n 件のエントリ</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>ページあたりの項目数:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n 台のクライアント</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>クライアント「%1」を切断してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>%n 台のクライアントを切断してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>選択したクライアントのうち %n 台を切断できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>イベント履歴をクリアしました。</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>ルーター %1 への接続後にデータの同期がリセットされます。</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>ルーター %1 に接続しています...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>失敗した試行が多すぎます。ルーター %1 は約 %2 分後に再びコードを受け付けます。</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>コードはルーター %1 に受け付けられませんでした。</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>ルーター %1 は 2 要素認証コードを待っています。</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>ルーター %1 への接続が確立されました。</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>ルーター %1 のバージョンがクライアントのバージョンより新しくなっています (%2 &gt; %3)。クライアントをアップデートしてください。</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ネットワーク エラー: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>ルーター %1 から切断されました。</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>データの同期はオンです。</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>アカウントのパスワードで同期キーを開くことができません。既に同期済みのデバイスで現在のパスワードを使用してサインインしてください。</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>同期エラー: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>ルーターが同期に対して無効な応答を返しました。</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>このデバイスでエラーが発生したため、同期が停止しました。</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>ルーター %1 のユーザーを保存できません。この接続ではデータの同期は機能しません。</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>ルーターが要求を拒否しました。</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>不明な内部エラーです。</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>無効なエントリ ID です。</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>無効なデータが渡されました。</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>指定された名前のレコードは既に存在します。</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>レコードが見つかりません。一覧が最新でない可能性があります。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>ルーター上のデータが変更されました。一覧を更新して再試行してください。</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>ルーターへの接続が失われました。</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>指定された ID のホストはオンラインではありません。</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>利用可能なリレーがないか、キー プールが空です。</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>接続要求が多すぎます。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>レコード数の上限に達しました。</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>不明な種類のエラーです。</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>親グループ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループの追加</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>グループの編集</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>グループの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>グループ名を空にすることはできません。</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>不明な内部エラーです。</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>ページあたりの項目数:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n 台のホスト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>ホストのプロパティ</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>表示名:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>スペース:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>保存された資格情報を使用する</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>資格情報:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>プロファイルの一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>資格情報の一覧の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>ホストの資格情報の読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>ホストの資格情報が破損しています。再入力してください。</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>スペースの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>グループの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>ユーザー名とパスワードの両方を入力するか、両方とも空のままにしてください。</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>資格情報の保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>プロファイルの保存に失敗しました。</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ホスト ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>フィルターのリセット</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>ページあたりの項目数:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>すべてのスペース</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>どのスペースにも属していない</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n 台のホスト</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>ホスト「%1」を切断してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>%n 台のホストを切断してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>選択したホストのうち %n 台を切断できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n 台のホストが削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>ホストを削除すると、ルーターに接続するためのそのホストの構成がすべて削除され、ホストからアプリケーションがアンインストールされます。この操作は元に戻せません。実行してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>選択したホストのうち %n 台を除去できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>選択したホストのうち %n 台でアップデートを確認できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>ルーターは %2 行のページに対して %1 行を送信しました。最初の %2 行のみ表示します。</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>ピア「%1」を切断してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>リレー「%1」を切断してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>%n 台のリレーを切断してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>選択したリレーのうち %n 台を切断できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>ルーターは新しいパスワードを受け入れましたが、レコードは更新されませんでした。</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>ルーターが変更を確認しませんでした。保存されているパスワードは変更されていません。ルーターが変更を適用した場合は、新しいパスワードでサインインしてください。</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>ルーターは 2 要素認証コードを待っています。</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>コードの入力</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>失敗した試行が多すぎるため、2 要素認証はブロックされています。</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>このルーターでは 2 要素認証を設定する必要があります。</translation>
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
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>ページあたりの項目数:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>ホストを承認すると、そのホストにルーターへの恒久的なアクセス権が与えられます。ホスト「%1」を承認してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>ホストを承認すると、それらのホストにルーターへの恒久的なアクセス権が与えられます。%n 台のホストを承認してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>ホストの承認に失敗しました。</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>選択したホストのうち %n 台を承認できませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>ユーザーのプロパティ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>パスワード (再入力):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>アクセス レベル:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>ユーザー アカウントを無効にする</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>2 要素認証をリセット</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインイン日時</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>最終アクティビティ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>すべてサインアウト</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>ユーザーの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>このユーザーは別のコンソールから削除されました。</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>ダブルクリックして変更</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>ルーターは保存されたメール アドレスを保持します。アドレスは変更できますが、削除はできません。</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>メール アドレスが無効です。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>ユーザー名は空にできず、英字、数字、および _、-、.、@ の文字のみを使用できます。数字だけで構成することはできません。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>入力したパスワードが一致しません。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以下にする必要があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以上にする必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>入力したパスワードはセキュリティ要件を満たしていません!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードには英小文字、英大文字、数字を含め、%n 文字以上にする必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>別のパスワードを入力しますか?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>ユーザーの作成または変更中に不明な内部エラーが発生しました。</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>入力したユーザー名は既に存在します。</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>2 要素認証をリセットすると、すべてのセッションからサインアウトされ、次回のログイン時に再登録が必要になります。続行しますか?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>2 要素認証をリセットすると、このユーザーはすべてのセッションからサインアウトされ、次回のログイン時に再登録が必要になります。続行しますか?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>現在のセッションのトークンです。</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>これは現在のセッションのトークンです。取り消すと接続が切断されます。続行しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>このユーザーをこのセッションからサインアウトさせてもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>このユーザーをすべてのセッションからサインアウトさせてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>ページあたりの項目数:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>ユーザーの一覧を取得できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n 人のユーザー</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>組み込みユーザーは削除できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>ユーザー「%1」を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>スペースの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>このスペースは別のコンソールから削除されました。</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>ユーザーの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>スペース名を空にすることはできません。</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>指定された名前のスペースは既に存在します。</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>このスペースは別のコンソールから変更されました。一覧を更新しています - 変更内容を確認して、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>ホストをスペースから除去してもよろしいですか?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>スペースのプロパティ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>利用可能なユーザー</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>選択したユーザーにアクセス権を付与</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>選択したユーザーのアクセス権を取り消し</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>アクセス権を持つユーザー</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>未割り当てのホスト</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>選択したホストをスペースに移動</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>選択したホストをスペースから除去</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>スペース内のホスト</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>スクリプトを実行しています...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>スクリプトが終了しました。</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>アドレス / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>ルーター</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln 件の結果</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>%L1 件を超える結果</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>モニター %1 (プライマリ)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>モニター %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>デスクトップ全体</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>再開待ち</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>一時停止待ち</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>停止待ち</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>ブート</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>設定に未保存の変更があります。保存せずにアップデートをインストールしますか?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>テーマ:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>接続時の表示名:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>名前を入力するか、空欄のままにしてください</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>アプリケーションを閉じるときに確認する</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>ルーター</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>ルーターのデータが破損しています。再入力してください。</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>ホスト名または IP アドレス</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>アクセス レベル:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>データを同期する</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>同期のリセット...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>アプリケーションの起動時にバックアップを作成する</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ディレクトリ:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>バックアップの保持期間:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>無操作時にロックするまでの時間:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>起動時に自動的にロックを解除する</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>マスター パスワードの変更...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP コネクタ</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>MCP の使用を許可する</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>このコマンドを AI アプリケーションの MCP サーバーに追加してください:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>許可するセッションの種類</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>操作を自動的に確認する</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>保存された資格情報でのサインインを許可する</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>起動時にアップデートを確認する</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>アップデート チャネル:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>アップデート サーバー:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公開鍵:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>アップデート サーバーの変更...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>設定に未保存の変更があります。保存せずにタブを閉じますか?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 週間</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 週間</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>ロックしない</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>パスの選択</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>設定の保存に失敗しました。</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>新しい言語はアプリケーションの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>ルーターの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>無効なルーター アドレスが入力されました。</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>ユーザー名は空にできず、英字、数字、および _、-、. の文字のみを使用できます。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>ルーターの保存に失敗しました。</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>このデバイスの同期データがアカウント「%1」のストレージに送信されます。続行しますか?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>ルーター上およびアカウントの他のデバイス上の同期データが、このデバイスのデータに置き換えられます。同期をリセットしますか?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>同期のリセットに失敗しました。</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>自動ロック解除</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>起動時にアプリケーションのロックを自動的に解除するには、マスター パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>マスター パスワードが無効です。</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>データベースのロックを解除できません。</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>自動ロック解除をオンにできません。</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>マスター パスワードの変更</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>現在のパスワードを入力し、新しいパスワードを選択してください。</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>現在のパスワードが無効です。</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>データベースの一部のレコードが破損しています。修正するか削除してから再試行してください。</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>パスワードを変更できません。</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>設定はアプリケーションの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ版</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>プロキシ設定を読み取れません。</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>無効なプロキシ アドレスが入力されました。</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>データの読み取りに失敗しました。一覧が最新でない可能性があります。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以上にする必要があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以下にする必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>入力したパスワードはセキュリティ要件を満たしていません!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードには英小文字、英大文字、数字を含め、%n 文字以上にする必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>別のパスワードを入力しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>グループ「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>グループを削除できません</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>パスワードを変更しています。セッションの再サインインを待機しています...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>グループの移動に失敗しました。</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>選択した親グループには同じ名前のグループが既に存在します。</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>選択したグループには同じ名前のホストが既に存在します。</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>ホストを選択したグループに移動できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>選択したグループに同じ名前のホストが既に存在するため、選択したホストのうち %n 台は移動されませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>選択したホストのうち %n 台を移動できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>ホストを選択したグループに移動できませんでした。</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>ルーターは %1 個のスペースを送信しました。最初の %2 個のみ表示します。</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>ルーターはスペース「%2」のグループを %1 個送信しました。最初の %3 個のみ表示します。</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>ホストの移動</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%2 台中 %1 台のホストを移動しました...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>移動はキャンセルされました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>選択したホストのうち %Ln 台を移動しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>ルーターのスペースには合計 %1 個を超えるグループがあります。%2 個のスペースのグループは一部しか表示されません。</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>ルーター</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>アクセス ログ</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>クライアント</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>承認済みホスト</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>クイック サポート</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>リレー</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>未承認ホスト</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google で検索</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>プロセス名</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>ローカル アドレス</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>ローカル ポート</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>リモート アドレス</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>リモート ポート</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>ドライバーの提供元</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google で検索</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>スタートアップの種類</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>実行ファイル</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>イベント ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>ファイル パス</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>ロック数</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メトリック</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>スタートアップの種類</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>実行ファイル</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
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
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>印刷 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>更新 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML ファイル</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML ファイル (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>ビデオ アダプター</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>電源オプション</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>ネットワーク アダプター</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>ネットワーク共有</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開いているファイル</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>環境変数</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>イベント ログ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>ユーザー グループ</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>ホストは %1 件を超える項目のリストを送信しました。最初の %1 件のみ表示します。</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>ホストは %1 件を超える項目のリストを複数送信しました。各リストの最初の %1 件のみ表示します。</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>ホストはこのページが保持できる長さを超えるリストを送信しました。各リストの最初の項目のみ表示します。</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>ホストは %1 を超えるテキストを送信しました。先頭部分のみ表示します。</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>ホストは %2 を超えるテキストを %1 件送信しました。それぞれの先頭部分のみ表示します。</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>プロセッサのプロパティ</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>命令セット</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>セキュリティ機能</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>電源管理機能</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>仮想化機能</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>その他の機能</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>物理コア</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>論理コア</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 データ キャッシュ</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 命令キャッシュ</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 キャッシュ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>連想度</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>フル アソシエイティブ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 ウェイ</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>ライン サイズ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>セット数</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>共有スレッド数</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 スレッド</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI のプロパティ</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>マザーボード</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>シャーシ</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>ポート コネクタ</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>システム スロット</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>オンボード デバイス</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 文字列</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>構成オプション</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>メモリ アレイ</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>メモリ デバイス</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>メモリ エラー</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>メモリ アレイ アドレス</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>メモリ デバイス アドレス</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>電圧プローブ</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>冷却デバイス</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>温度プローブ</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>電流プローブ</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>システム ブート</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM デバイス</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>プロセッサの追加情報</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>ファームウェア インベントリ</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>ボード %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>シャーシ %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>プロセッサ %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 キャッシュ</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>ポート %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>スロット %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>デバイス %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>アレイ %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>レコード %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>範囲 %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>プローブ %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>エントリ %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>リリース日</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM サイズ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>ファームウェア リビジョン</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>資産タグ</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>シャーシ内の位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>ホスティング ボード</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>ドーター ボードが必要</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>リムーバブル</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>交換可能</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>ホット スワップ対応</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>ロックあり</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 番号</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>起動時の状態</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>電源装置の状態</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>温度状態</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>セキュリティ状態</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>電源コード数</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>搭載済み</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>ファミリ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>ソケットの名称</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>ソケットの種類</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>外部クロック</translation>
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
        <translation>現在の速度</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>コア数</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>有効なコア数</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>スレッド数</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>有効なスレッド数</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>部品番号</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64 ビット対応</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>マルチコア</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>ハードウェア スレッド</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>実行保護</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>拡張仮想化</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>電力/パフォーマンス制御</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>搭載サイズ</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM の種類</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>サポートされる SRAM の種類</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>エラー訂正の種類</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>連想度</translation>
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
        <translation>有効</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>ソケット装着</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>ポートの種類</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>内部指定子</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>内部コネクタの種類</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>外部指定子</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>外部コネクタの種類</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>データ バス幅</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>現在の使用状況</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>バス アドレス</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V 供給</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3.3 V 供給</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 信号</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>ホット プラグ</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 信号</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>分岐 (バイファーケーション)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>タイプ インスタンス</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>文字列 %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>オプション %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>エラー訂正</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>デバイス数</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>バンク</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>種類の詳細</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>フォーム ファクター</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>テクノロジ</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>構成済みの速度</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>総幅</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>データ幅</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>ランク</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>最小電圧</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>最大電圧</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>構成済みの電圧</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>不揮発性サイズ</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>揮発性サイズ</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>キャッシュ サイズ</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>論理サイズ</translation>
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
        <translation>ベンダー シンドローム</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>メモリ アレイ アドレス</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>デバイス アドレス</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>アレイ</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>開始アドレス</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>終了アドレス</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>パーティション幅</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>パーティション行位置</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>インターリーブ位置</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>インターリーブ データ深度</translation>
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
        <translation>公称値</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容誤差</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>冷却ユニット グループ</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>公称速度</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>ブート状態</translation>
    </message>
    <message>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>参照ハンドル</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>参照オフセット</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ベンダー ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>仕様バージョン</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>ファームウェアで構成可能</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>ソフトウェアで構成可能</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM で構成可能</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>バージョン形式</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>サポートされる最小バージョン</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 形式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>イメージ サイズ</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>更新可能</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>書き込み保護</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>コンポーネント %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>関連コンポーネント</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS バージョン</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>構造体</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>構造体のサイズ</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>再開待ち</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>一時停止待ち</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>停止待ち</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>ブート</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>ファームウェア リビジョン</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>バスの種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>メディアの種類</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>ソリッド ステート</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>回転式</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>回転速度</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>キャッシュ サイズ</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>リムーバブル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>成功の監査</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>失敗の監査</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>ホストは要求した %1 件より多いイベントを送信しました。最初の %1 件のみ表示します。</translation>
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
        <translation>組織</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>プロダクト キー</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>プロダクト ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>ライセンスのバージョン</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>ライセンスの種類</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>不明なフィールド</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>フル ネーム</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>ホーム ディレクトリ</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>パスワードの有効期限切れ</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>パスワードを無期限にする</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>最終ログオン</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>モニター名</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>製造元名</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>モニター ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID バージョン</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2 年 第 %1 週</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>対角サイズ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>水平周波数</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>垂直周波数</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>ピクセル クロック</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>最大ピクセル クロック</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>入力信号の種類</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>サポートされる機能</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>サポートされるビデオ モード</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>アナログ</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>デジタル</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>アダプター名</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>接続速度</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP 有効</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP サーバー</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP サーバー #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>アドレス #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>ゲートウェイ #%1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>ローカル パス</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>現在の使用数</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>最大使用数</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>無制限</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>一意の ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <translation>種類</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>フル充電容量</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>劣化度</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>現在の容量</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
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
        <translation>危険</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>AC 電源接続</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>バッテリの状態</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>バッテリ残量 (%)</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>フル充電時の駆動時間</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>バッテリ残り時間</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>バッテリ #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC バッテリ</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>バッテリなし</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共有名</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>ジョブ数</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>不明なプロセス</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>システム アイドル プロセス</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>再開待ち</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>一時停止待ち</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>停止待ち</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>ブート</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>システム</translation>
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
        <translation>値</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最悪値</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>生の値</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>正常性データ</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>不明な属性</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK。常に合格</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK。値は正常</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>警告。値は障害前の状態</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>警告。値は正常ではありません</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>予備容量がしきい値を下回っています</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>温度が動作範囲外です</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>信頼性が低下しています</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>メディアは読み取り専用モードです</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>揮発性メモリのバックアップ デバイスに障害が発生しました</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>永続メモリ領域は信頼できません</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>重大な警告</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>温度センサー %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>使用可能な予備領域</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>使用可能な予備領域のしきい値</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>読み取りデータ量</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>書き込みデータ量</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>ホスト読み取りコマンド数</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>ホスト書き込みコマンド数</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>コントローラー ビジー時間</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>電源投入回数</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>電源投入時間</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>安全でないシャットダウン回数</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>メディア エラー数</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>エラー ログ エントリ数</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>警告温度時間</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>危険温度時間</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>ワークグループ</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>ホストのバージョン</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>クライアントのバージョン</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>ルーターのバージョン</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel 情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>ライセンス キー</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>インストール日</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>最終ユーザー</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>マザーボード</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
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
        <translation>搭載済み</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (空き %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>論理ドライブ</translation>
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
        <translation>説明</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>アダプター文字列</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 文字列</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>チップの種類</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC の種類</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>バス %1、デバイス %2、機能 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>メモリ サイズ</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>使用メモリ</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>共有メモリ サイズ</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>使用共有メモリ</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>メモリ周波数</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>ドライバーの日付</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>ドライバーのバージョン</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>ドライバーの提供元</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>ドライバー モデル</translation>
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
        <translation>ファン速度</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最大ファン速度</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>消費電力</translation>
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
        <translation>システム情報</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>タスク マネージャー</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>プロセス ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>メモリ (プライベート ワーキング セット)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>メモリ (ワーキング セット)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>メモリ (ピーク ワーキング セット)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>メモリ (ワーキング セットの差分)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>イメージ パス</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>タスクの終了</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>スタートアップの種類</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>クライアント名</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>更新</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>プロセス: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU 使用率: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>物理メモリ: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>プロセス「%1」を終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>ユーザー「%1」のセッションを切断してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>ユーザー「%1」のセッションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>更新の速度</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>通信プロトコル違反です。</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>ユーザー名またはパスワードが間違っています。</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>暗号化エラー (メッセージの暗号化または復号に失敗しました)。</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>指定されたセッションの種類はこのユーザーに許可されていません。</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>接続先のアプリケーションのバージョンが、サポートされる最小バージョンより古くなっています。</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>ネットワークでエラーが発生しました (例: ネットワーク ケーブルが誤って抜かれた)。</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>接続がピアによって拒否されました (またはタイムアウトしました)。</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>リモート ホストが接続を閉じました。</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>ホスト アドレスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>ソケット操作がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>指定されたアドレスは既に使用中で、排他的に設定されています。</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>指定されたアドレスはこのホストに属していません。</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>プロキシ サーバーで認証が必要か、資格情報が間違っています。</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>プロキシ サーバーが接続を拒否したか、無効な応答を送信しました。</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>プロキシ サーバーが接続先ホストに接続できませんでした。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>サービスの開始時刻</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>7 日間のサービス開始回数</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>アップデート チャネル</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>アップデート サーバー</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自動アップデート</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>アップデートの確認頻度</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>最後のアップデート確認</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>最後のアップデート確認の結果</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>最後の着信接続</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>7 日間のログイン成功数</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>サービス開始以降のログイン成功数</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>7 日間のログイン失敗数</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>サービス開始以降のログイン失敗数</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>ルーター</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>7 日間の接続数</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>サービス開始以降の接続数</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>ユーザーの総数</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>有効なユーザー数</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>設定のパスワード保護</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>1 日 1 回</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>1 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>1 か月に 1 回</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>%n 日ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ版</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>アップデートなし</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>確認に失敗</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>サポートされていないパッケージ</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>破損したパッケージ</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>インストールに失敗</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>インストールを開始</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>インストールに成功</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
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
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>接続時刻</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>リモート コンピューターで認証するには、ユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>ユーザー名またはパスワードが無効です。</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>2 要素認証</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>認証アプリに表示される 6 桁のコードを入力してください。</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>前回のコードは受け付けられませんでした。</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>2 要素認証を有効にする</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>TOTP 認証アプリ (Google Authenticator、Microsoft Authenticator、または互換性のある任意の代替アプリ) を開き、下の QR コードをスキャンして新しいアカウントを追加してください。QR コードをスキャンできない場合は、代わりにセットアップ キーをアプリに入力してください。</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>セットアップ キー:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>確認のため、アプリに表示される 6 桁のコードを入力してください:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>前回のコードは受け付けられませんでした。</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>データベースの作成</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>データベース名の変更</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>データベースの削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>データベースを開く</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>データベースは既に開いています。</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>このデータベースのマスター パスワードは設定されていません。</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>データベースは別のウィンドウで開かれています。データベースの名前を変更するには、そのウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>データベースの新しい名前を入力してください。</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>データベースは別のウィンドウで開かれています。データベースを削除するには、そのウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>データベース「%1」は、すべてのレコードと設定とともに削除されます。
データベースを削除しますか?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>データベースをごみ箱に移動できません。完全に削除しますか?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>データベースを削除できません。</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>データベース #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>データベースを開けません。</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>マスター パスワードが無効です。</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>データベースのロックを解除できません。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>データベースを作成できません。</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>データベースの名前を変更できません。</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>データベースのロックを解除するには、マスター パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>このデータベースのマスター パスワードはこのコンピューターに記憶されています。</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>新しいデータベースの名前とマスター パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>名前のないデータベース</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (開いています)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>名前が長すぎます。名前の最大長は %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>同じ名前のデータベースが既に存在します。</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>アップデートを確認しています</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>利用可能なバージョン:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>アップデートの説明:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>アップデートをダウンロードしています...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>今すぐアップデート!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>情報を受信しています...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>アップデートを手動でインストールしてください: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>アップデートがダウンロードされます。ダウンロードが完了すると、アプリケーションは自動的に終了します。</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>接続中のすべてのセッションが終了します。アップデートが完了するまで接続を確立できません。</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>保存されていないデータはすべて失われます。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>利用可能なアップデートはありません。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>アップデート情報の取得中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>アップデートのダウンロード中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>ダウンロードしたファイルが破損しています。</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>アップデートのインストール中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>アップデートをインストールしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>アップデートのダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>アップデート サーバー</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>アップデート サーバー:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公開鍵:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>アップデート サーバーを指定しない場合は既定のサーバーが使用されます。公開鍵を指定しない場合は組み込みの公開鍵が使用されます。</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>無効なアップデート サーバー アドレスが入力されました。</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>アップデート サーバーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>無効な公開鍵が入力されました。</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>アップデート サーバーの保存に失敗しました。</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;ユーザーなし&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>接続照会</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>リッスン</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>セッションの種類</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>録画用のディレクトリを作成できません。</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>録画用のファイルを作成できません。</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>録画の書き込み中にエラーが発生しました。</translation>
    </message>
</context>
</TS>
