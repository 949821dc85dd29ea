<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Fyrel Client 개발자</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>서비스 정보</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>후원하기!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>버전: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client는 GNU General Public License 3에 따라 배포되는 자유 소프트웨어입니다.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>라이선스 사본은 여기에서 받을 수 있습니다:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL 라이선스 번역본은 여기에서 받을 수 있습니다:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>홈페이지:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub 페이지:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>번역자</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>타사 구성 요소</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>그래픽 및 이미지</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>아이콘 제작: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>Fyrel Client 개발자</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>경로: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>로그 디렉터리: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>로그 파일: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>빌드 정보</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git 브랜치: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git 커밋: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>컴파일</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>컴파일 날짜: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>컴파일 시간: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>발견된 문제</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>발견된 문제 없음</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>버전 정보</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>세션 유형</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>클라이언트 주소</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>클라이언트 컴퓨터</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>클라이언트 버전</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>클라이언트 OS</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>호스트 ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>호스트 컴퓨터</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>호스트 주소</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>잘못된 폴더 경로를 입력했습니다.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>홈 폴더</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>내부 저장소</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD 카드</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>광학 드라이브</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>이동식 드라이브</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>고정 드라이브</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>네트워크 드라이브</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM 드라이브</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>데스크톱 폴더</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>루트 디렉터리</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>문서 폴더</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>카메라 폴더</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>알 수 없는 드라이브</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>비밀번호는 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>입력한 비밀번호가 보안 요구 사항을 충족하지 않습니다!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>비밀번호에는 영문 소문자와 대문자, 숫자가 포함되어야 하며 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>다른 비밀번호를 입력하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>사용자 이름과 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>일회용 비밀번호로 연결</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>저장된 자격 증명 사용</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>자격 증명:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름은 비워 둘 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel 채팅</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>메시지 보내기</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>채팅 저장...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>채팅 지우기</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>사용자 %1님이 채팅에 참가했습니다 (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>사용자 %1님이 채팅에서 나갔습니다 (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1님이 입력 중입니다...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>사용자 %1님이 로그인하지 않았습니다 (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>사용자 %1님이 로그인했습니다 (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>연결된 사용자가 없습니다 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>메시지가 너무 깁니다. 메시지의 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 디렉터리에 백업을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>백업을 만들 수 없습니다. 데이터베이스의 일부 레코드가 손상되었습니다. 해당 레코드를 수정하거나 삭제하십시오.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>백업을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>주소록을 새 형식으로 옮길 수 없습니다. 이전 주소록은 변경되지 않았으며 다음 시작 시 다시 시도합니다. 자세한 내용은 로그를 참조하십시오.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>데이터베이스 선택 대화 상자를 표시합니다.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>디스플레이를 열 수 없습니다. Fyrel Client를 실행하려면 그래픽 데스크톱 세션이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>컴퓨터 이름</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>연결 시간</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>지정한 라우터를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>라우터 데이터가 손상되었습니다. 라우터를 편집하여 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>지정한 라우터가 오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>호스트에 연결을 요청하는 중...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>연결 제안을 받았습니다.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>라우터를 통한 연결 요청 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>세션이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>호스트 %1에 연결하는 중...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>호스트 %1:%2에 연결하는 중...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>호스트를 아직 사용할 수 없습니다. 다시 연결을 기다리는 중...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>호스트 버전이 클라이언트 버전보다 최신입니다 (%1 &gt; %2). 애플리케이션을 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>호스트 재연결 대기 시간이 초과되었습니다.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>자격 증명</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>이름이 너무 깁니다. 이름의 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>사용자 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>사용자 이름은 비워 둘 수 없으며 영문자, 숫자 및 &quot;_&quot;, &quot;-&quot;, &quot;.&quot; 문자만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>사용자 이름을 입력하십시오(예: %1). 도메인에 속한 컴퓨터에서는 도메인 계정입니다.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>다른 도메인의 계정이면 도메인을 추가하십시오(예: %1 또는 %2).</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>도메인에 속한 컴퓨터의 로컬 계정이면 이름 앞에 %1을(를) 추가하십시오(예: %2).</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 자격 증명</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>OS 자격 증명</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>자격 증명 추가</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>자격 증명 편집</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>자격 증명을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>자격 증명을 수정할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>자격 증명을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>자격 증명이 손상되었습니다. 다시 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>자격 증명 내보내기</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>내보낼 자격 증명을 선택하고 비밀번호를 입력하십시오. 파일은 암호화되며, 가져올 때 같은 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>자격 증명을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 자격 증명 (*.fyrel-credentials);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>내보내기를 완료했습니다.
내보낸 자격 증명: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>자격 증명을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>자격 증명을 읽는 중...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>자격 증명 파일을 쓰는 중...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>자격 증명 가져오기</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>파일을 선택하고 내보낼 때 사용한 비밀번호를 입력한 다음 파일을 여십시오. 선택한 자격 증명을 가져오며, 이미 있는 자격 증명은 대체됩니다.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>올바른 자격 증명 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>지원되지 않는 파일 형식 버전입니다.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>지정한 비밀번호로 파일을 복호화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>자격 증명을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel 자격 증명 (*.fyrel-credentials);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>있음</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>자격 증명 &quot;%1&quot;을(를) 쓸 수 없습니다. 가져오기가 중단되었습니다.
추가된 자격 증명: %2
대체된 자격 증명: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>가져오기를 완료했습니다.
추가된 자격 증명: %1
대체된 자격 증명: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>자격 증명 파일을 읽는 중...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>자격 증명을 가져오는 중...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>자격 증명을 가져오는 중: %1/%2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>가져오기가 취소되었습니다.
추가된 자격 증명: %1
대체된 자격 증명: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>OS 자격 증명</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel 자격 증명</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>현재 비밀번호:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>새 비밀번호:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>현재 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>자격 증명 내보내기...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>자격 증명 가져오기...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>자격 증명 추가</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>자격 증명 편집</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>자격 증명 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>자격 증명 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>자격 증명을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>데이터를 읽지 못했습니다. 목록이 최신 상태가 아닐 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>도구 모음 잠금</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>자동 크기</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>자동 창 크기</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>전체 화면 모드로 전환하거나 되돌리기</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>자동 스크롤</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>키 조합 보내기</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete 보내기</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>고급 메뉴</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>스크린샷 저장...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>전원 제어</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>세션 닫기</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>창 최소화</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>다시 시작(안전 모드)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>안전 모드로 다시 시작</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>클립보드를 키 입력으로 붙여넣기</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>작업 관리자</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>키 조합 보내기</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>세션 전환</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>해상도 선택</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>원격 컴퓨터를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>원격 컴퓨터를 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>원격 컴퓨터를 안전 모드로 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>원격 컴퓨터의 사용자 세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>원격 컴퓨터의 사용자 세션을 잠그시겠습니까?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>원격 컴퓨터에서 &quot;%1&quot;을(를) 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>호스트 대기</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>세션 %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>세션 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>원격 사용자가 세션을 일시 중지했습니다</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>세션을 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>세션을 영구적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>원격 사용자가 화면 캡처를 확인하기를 기다리는 중</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>원격 장치의 화면이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>비디오 스트림을 받는 중 오류 발생: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>사용자 이름 또는 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>비밀번호가 만료되었습니다.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>계정이 잠겼습니다.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>계정이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG 이미지 (*.png);;BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>이미지를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>원격 컴퓨터에서 스크립트를 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>원격 컴퓨터에서 다른 스크립트가 실행 중입니다. 완료될 때까지 기다린 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>모두 아니요</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>성공적으로 완료됨</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>로그인한 사용자 없음</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>잘못된 요청</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>잘못된 디렉터리 또는 파일 이름</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>경로를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>경로가 이미 있음</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>드라이브를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>액세스 거부됨</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>읽기용으로 파일을 열 수 없음</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>파일을 만들거나 대체할 수 없음</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>파일에 쓸 수 없음</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>드라이브가 준비되지 않음</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>알 수 없는 오류 코드</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>선택한 폴더의 경로가 %L1자보다 깁니다.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>선택한 폴더에 파일과 폴더가 %L1개보다 많습니다.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>선택한 폴더의 이름을 모두 합하면 %L1자를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>이름에 %1 문자를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>상위 폴더로 이동 (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>새로 고침 (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>선택한 개체 삭제 (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>선택한 개체 보내기 (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>드라이브 목록을 가져오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>파일 목록을 가져오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>디렉터리를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>항목 이름을 바꾸지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>개체 %1개 선택됨</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>보내기(&amp;S)	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>삭제(&amp;D)	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>폴더 만들기(&amp;C)</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>폴더 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>이름에 잘못된 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>현재 작업:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>삭제할 파일 목록을 만드는 중...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>삭제 중:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>파일 삭제를 취소합니다.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>항목을 삭제하는 중입니다.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>파일 목록을 가져오는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;을(를) 삭제하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>현재 작업:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>복사할 파일 목록을 만드는 중...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>전체:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>파일 전송을 취소합니다.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>항목을 복사하는 중입니다.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>복사할 파일 대기열을 만드는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 만들지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 열지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>디스크에 &quot;%1&quot;을(를) 저장할 여유 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>파일을 복사하는 중 알 수 없는 유형의 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>로컬 컴퓨터</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>원격 컴퓨터</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>세션 오류: %1</translation>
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
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>라우터 데이터가 손상되었습니다. 라우터를 편집하여 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>이 호스트는 라우터를 통해 연결되지만 설정된 라우터가 없습니다. 라우터를 추가하거나 호스트 ID 대신 호스트 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>라우터를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>라우터가 꺼져 있습니다. 이 호스트에 연결하려면 라우터 설정에서 라우터를 켜십시오.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>호스트 주소가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>호스트 ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>컴퓨터 이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공간</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>마지막 연결</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>마지막 수정</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>원격 분석</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>호스트가 아직 원격 분석 데이터를 보고하지 않았습니다.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>호스트의 원격 분석 데이터를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>호스트의 원격 분석 데이터가 더 새로운 형식입니다. 보려면 클라이언트를 업데이트하십시오.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>이름이 너무 깁니다. 이름의 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>메모가 너무 깁니다. 메모의 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>잘못된 호스트 주소를 입력했습니다.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>사용자 이름은 비워 둘 수 없으며 영문자, 숫자 및 &quot;_&quot;, &quot;-&quot;, &quot;.&quot; 문자만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>사용자 이름과 비밀번호를 모두 입력하거나 둘 다 비워 두십시오.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>상위 그룹:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>그룹을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>그룹 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>선택한 상위 그룹에 같은 이름의 그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>그룹을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>그룹을 수정할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>데이터를 읽지 못했습니다. 목록이 최신 상태가 아닐 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>주소 / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>호스트 이름, IP 주소 또는 ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>저장된 자격 증명 사용</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>자격 증명:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>호스트 추가</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>호스트 편집</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>자격 증명 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>프로필 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>로컬 데이터베이스에서 데이터를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>선택한 그룹에 같은 이름의 호스트가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>호스트를 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>호스트를 수정할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>그룹 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>로컬 데이터베이스에서 호스트 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>호스트 데이터가 손상되었습니다. 다시 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>주소 / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>마지막 연결</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>세션 유형</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>빠른 연결...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>자격 증명...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>프로필...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP 커넥터</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>데이터베이스 변경...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>검색 필드</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>큰 아이콘</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>탭으로 세션 열기</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>온라인 도움말...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>애플리케이션을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>데이터베이스를 변경하려면 모든 세션을 닫으십시오.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>데이터베이스를 변경하려면 모든 대화 상자를 닫으십시오.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>애플리케이션을 잠그려면 모든 세션을 닫으십시오.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>애플리케이션을 잠그려면 모든 대화 상자를 닫으십시오.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>설정에 저장되지 않은 변경 내용이 있습니다. 저장하지 않고 애플리케이션을 잠그시겠습니까?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>설정에 저장되지 않은 변경 내용이 있습니다. 저장하지 않고 데이터베이스를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>설정에 저장되지 않은 변경 내용이 있습니다. 저장하지 않고 애플리케이션을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP 커넥터를 애플리케이션의 다른 창에서 이미 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>MCP 커넥터를 켤 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>알 수 없는 애플리케이션</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP 커넥터. 연결됨: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI 연결됨</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>자격 증명</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>웹 브라우저를 열 수 없습니다. 온라인 도움말 주소:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>이벤트 지우기</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>호스트 추가</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>호스트 삭제</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>호스트 편집</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>호스트 복사</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>공간 추가</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>공간 편집</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>공간 삭제</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>사용자 편집</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>원격 분석</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>승인</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 로드</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>백업 만들기...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>백업에서 복원...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>상태 자동 새로 고침</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>호스트 삭제</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel 백업 (*.fyrel-backup);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>내보내기를 완료했습니다.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>라우터를 내보냈습니다</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>내보낸 라우터 호스트: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>내보낸 로컬 그룹: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>내보낸 로컬 호스트: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>내보낸 자격 증명: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>내보낸 프로필: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>가져오기를 완료했습니다.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>라우터를 가져왔습니다</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>가져온 라우터 호스트: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>가져온 로컬 그룹: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>가져온 로컬 호스트: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>가져온 자격 증명: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>가져온 프로필: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>데이터베이스의 일부 레코드가 손상되었습니다. 해당 레코드를 수정하거나 삭제한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>백업을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>올바른 백업 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>지원되지 않는 파일 형식 버전입니다.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>지정한 비밀번호로 파일을 복호화할 수 없습니다.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>백업에 데이터가 없으므로 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>백업에서 복원하지 못했습니다.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>현재 저장된 모든 항목이 삭제되고 백업의 내용으로 대체됩니다. 백업에 저장된 계정의 라우터 및 다른 장치에 있는 동기화된 데이터도 대체됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>현재 저장된 모든 항목이 삭제되고 백업의 내용으로 대체됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>데이터베이스를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>백업에서 복원</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>이 백업은 다른 설치에서 만들어졌습니다. 그곳에서 사용한 마스터 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>호스트 데이터가 손상되었습니다. 호스트를 편집하여 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>로컬 데이터베이스에서 호스트 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(사본)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>로컬 데이터베이스에 호스트를 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>호스트 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>호스트 %Ln개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>호스트를 제거할 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>선택한 호스트 중 %n개를 삭제하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>공간 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>공간을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>그룹 &quot;%1&quot;을(를) 삭제하시겠습니까? 이 그룹 또는 하위 그룹에 할당된 호스트는 공간의 루트로 이동됩니다.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>그룹을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>&quot;%1&quot; 세션 유형은 빠른 지원에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>백업을 확인하는 중: 레코드 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>주소록을 읽는 중...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>주소록을 읽는 중: 레코드 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>파일을 읽는 중...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>주소록을 쓰는 중...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>파일을 쓰는 중...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>호스트 %2개 중 %1개 삭제됨...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>삭제가 취소되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>선택한 호스트 중 %Ln개를 삭제했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>모두 아니요</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>릴레이 서버에 연결하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>호스트 ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>호스트 주소</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>클라이언트 주소</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>전송량</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>유휴 시간</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>시스템 유휴 프로세스</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>알 수 없는 프로세스</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>데스크톱 기능</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>오디오 사용</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>클립보드 사용</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>원격 커서 모양 표시</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>원격 커서 위치 표시</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>데스크톱 효과 사용 안 함</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>데스크톱 배경 화면 사용 안 함</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>연결 끊을 때 컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>원격 입력 차단</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>키 조합 보내기</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>데스크톱 화면</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>기본 해상도:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>호스트 쪽에서 이미지를 창 크기에 맞게 조정</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>데스크톱 녹화</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>연결 시 세션 녹화 자동 시작</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP 연결</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>직접 연결 허용</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>UDP 홀 펀칭 허용</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>PCP 프로토콜 허용</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>NAT-PMP 프로토콜 허용</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>UPnP 프로토콜 허용</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>프로필 추가...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>프로필 이름 바꾸기...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>프로필 삭제</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>이름이 너무 깁니다. 이름의 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>같은 이름의 프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>프로필 추가</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>프로필을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>프로필을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>프로필 이름 바꾸기</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>프로필 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>프로필 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>프로필을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>프로필 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>프로필을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>프로필이 손상되었습니다. 수정하거나 삭제하십시오.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>응용 프로그램을 종료하기 전에 마무리하는 중...</translation>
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
        <translation>빠른 연결</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>호스트 이름, IP 주소 또는 ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>잘못된 호스트 주소를 입력했습니다.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>연결 시간</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>풀 크기</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>컴퓨터 이름</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>라우터 %1이(가) 2단계 인증을 수행하지 않았습니다. 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>다른 사용자로 로그인했습니다. 데이터 동기화가 꺼졌습니다.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>클라이언트의 주소 또는 컴퓨터 이름</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>호스트의 ID, 컴퓨터 이름 또는 주소</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>필터 초기화</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>페이지당 항목 수:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>모든 세션 유형</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>페이지당 항목 수:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>클라이언트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>클라이언트 &quot;%1&quot;의 연결을 끊으시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>클라이언트 %n개의 연결을 끊으시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>선택한 클라이언트 중 %n개의 연결을 끊지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>이벤트 기록을 지웠습니다.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>라우터 %1에 연결한 후 데이터 동기화가 재설정됩니다.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>라우터 %1에 연결하는 중...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>실패한 시도가 너무 많습니다. 라우터 %1은(는) 약 %2분 후에 코드를 다시 받습니다.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>라우터 %1이(가) 코드를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>라우터 %1이(가) 2단계 인증 코드를 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>라우터 %1에 연결되었습니다.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>라우터 %1의 버전이 클라이언트 버전보다 최신입니다 (%2 &gt; %3). 클라이언트를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>라우터 %1과(와)의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>데이터 동기화가 켜져 있습니다.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>계정 비밀번호로 동기화 키를 열 수 없습니다. 이미 동기화된 장치에서 현재 비밀번호로 로그인하십시오.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>동기화 오류: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>라우터가 동기화에 대해 잘못된 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>이 장치의 오류로 인해 동기화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>라우터 %1의 사용자를 저장할 수 없습니다. 이 연결에서는 데이터 동기화가 작동하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>라우터가 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>알 수 없는 내부 오류입니다.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>잘못된 항목 ID입니다.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>잘못된 데이터가 전달되었습니다.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>지정한 이름의 레코드가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>레코드를 찾을 수 없습니다. 목록이 최신 상태가 아닐 수 있습니다.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>라우터의 데이터가 변경되었습니다. 목록을 새로 고친 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>라우터와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>지정한 ID의 호스트가 온라인 상태가 아닙니다.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>사용 가능한 릴레이가 없거나 키 풀이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>연결 요청이 너무 많습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>레코드 수 제한에 도달했습니다.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>알 수 없는 오류 유형입니다.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>상위 그룹:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>그룹 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>그룹 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>알 수 없는 내부 오류입니다.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>페이지당 항목 수:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>호스트 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>호스트 속성</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>표시 이름:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>공간:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>저장된 자격 증명 사용</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>자격 증명:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>프로필 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>자격 증명 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>호스트의 자격 증명을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>호스트의 자격 증명이 손상되었습니다. 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>공간 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>할당되지 않음</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>그룹 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>사용자 이름과 비밀번호를 모두 입력하거나 둘 다 비워 두십시오.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>자격 증명을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>프로필을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>호스트 ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>필터 초기화</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>페이지당 항목 수:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>모든 공간</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>공간에 속하지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>호스트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>호스트 &quot;%1&quot;의 연결을 끊으시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>호스트 %n개의 연결을 끊으시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>선택한 호스트 중 %n개의 연결을 끊지 못했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>호스트 %n개가 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>호스트를 삭제하면 라우터 연결을 위한 해당 호스트의 모든 구성이 삭제되고 호스트에서 애플리케이션이 제거됩니다. 이 작업은 되돌릴 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>선택한 호스트 중 %n개를 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>선택한 호스트 중 %n개에서 업데이트를 확인하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>라우터가 %2개 페이지에 %1개의 행을 보냈습니다. 처음 %2개만 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>피어 &quot;%1&quot;의 연결을 끊으시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>릴레이 &quot;%1&quot;의 연결을 끊으시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>릴레이 %n개의 연결을 끊으시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>선택한 릴레이 중 %n개의 연결을 끊지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>라우터가 새 비밀번호를 받아들였지만 레코드가 업데이트되지 않았습니다.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>라우터가 변경을 확인하지 않았습니다. 저장된 비밀번호는 변경되지 않았습니다. 라우터가 변경을 적용했다면 새 비밀번호로 로그인하십시오.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>라우터가 2단계 인증 코드를 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>코드 입력</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>실패한 시도가 너무 많아 2단계 인증이 차단되었습니다.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>이 라우터에 대해 2단계 인증을 설정해야 합니다.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>페이지당 항목 수:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>호스트를 승인하면 해당 호스트에 라우터에 대한 영구 액세스 권한이 부여됩니다. 호스트 &quot;%1&quot;을(를) 승인하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>호스트를 승인하면 해당 호스트에 라우터에 대한 영구 액세스 권한이 부여됩니다. 호스트 %n개를 승인하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>호스트를 승인하지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>선택한 호스트 중 %n개를 승인하지 못했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>사용자 속성</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>비밀번호(확인):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>액세스 수준:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>사용자 계정 비활성화</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>2단계 인증 재설정</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인 시간</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>마지막 활동</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>모두 로그아웃</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>매니저</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>사용자 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>다른 콘솔에서 사용자가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>변경하려면 두 번 클릭</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>라우터는 저장된 이메일 주소를 유지합니다. 주소는 변경할 수 있지만 제거할 수는 없습니다.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>이메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>사용자 이름은 비워 둘 수 없으며 영문자, 숫자 및 _, -, ., @ 문자만 사용할 수 있습니다. 숫자로만 구성할 수는 없습니다.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>비밀번호는 %n자보다 길 수 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>비밀번호는 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>입력한 비밀번호가 보안 요구 사항을 충족하지 않습니다!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>비밀번호에는 영문 소문자와 대문자, 숫자가 포함되어야 하며 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>다른 비밀번호를 입력하시겠습니까?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>사용자를 만들거나 수정하는 중 알 수 없는 내부 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>입력한 사용자 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>2단계 인증을 재설정하면 모든 세션에서 로그아웃되며 다음 로그인 시 다시 등록해야 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>2단계 인증을 재설정하면 이 사용자는 모든 세션에서 로그아웃되며 다음 로그인 시 다시 등록해야 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>현재 세션의 토큰입니다.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>현재 세션의 토큰입니다. 이 토큰을 해지하면 연결이 끊어집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>이 사용자를 이 세션에서 로그아웃시키시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>이 사용자를 모든 세션에서 로그아웃시키시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>페이지당 항목 수:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>사용자 목록을 가져오지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>사용자 %n명</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>기본 제공 사용자는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>사용자 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>공간 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>다른 콘솔에서 공간이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>사용자 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>공간 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>지정한 이름의 공간이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>다른 콘솔에서 공간이 변경되었습니다. 목록을 새로 고치는 중입니다 - 변경 내용을 확인하고 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>공간에서 호스트를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>공간 속성</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>액세스</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>사용 가능한 사용자</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>선택한 사용자에게 액세스 권한 부여</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>선택한 사용자의 액세스 권한 해지</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>액세스 권한이 있는 사용자</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>할당되지 않은 호스트</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>선택한 호스트를 공간으로 이동</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>선택한 호스트를 공간에서 제거</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>공간의 호스트</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>스크립트 실행 중...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>스크립트가 완료되었습니다.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>주소 / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>메모</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>라우터</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>결과 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>%L1개가 넘는 결과</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>모니터 %1(기본)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>모니터 %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>전체 데스크톱</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>계속 보류 중</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>일시 중지 보류 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>시작 보류 중</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>중지 보류 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>부팅</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>설정에 저장되지 않은 변경 내용이 있습니다. 저장하지 않고 업데이트를 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>테마:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>연결 시 표시 이름:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>이름을 입력하거나 비워 두십시오</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>애플리케이션을 닫을 때 확인 요청</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>라우터</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>라우터 데이터가 손상되었습니다. 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>호스트 이름 또는 IP 주소</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>액세스 수준:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>데이터 동기화</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>동기화 재설정...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>애플리케이션 시작 시 백업 만들기</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>디렉터리:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>백업 보관 기간:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>비활성 상태 후 잠금:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>시작 시 자동으로 잠금 해제</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>마스터 비밀번호 변경...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP 커넥터</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>MCP 사용 허용</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>AI 애플리케이션의 MCP 서버에 다음 명령을 추가하십시오:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>허용된 세션 유형</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>작업 자동 확인</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>저장된 자격 증명으로 로그인 허용</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>시작 시 업데이트 확인</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>업데이트 채널:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>업데이트 서버:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>공개 키:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>업데이트 서버 변경...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>설정에 저장되지 않은 변경 내용이 있습니다. 저장하지 않고 탭을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2주</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6개월</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>매니저</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>잠그지 않음</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>설정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>새 언어는 애플리케이션을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>라우터를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>잘못된 라우터 주소를 입력했습니다.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>사용자 이름은 비워 둘 수 없으며 영문자, 숫자 및 _, -, . 문자만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>라우터를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>이 장치의 동기화된 데이터가 계정 &quot;%1&quot;의 저장소로 전송됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>라우터와 계정의 다른 장치에 있는 동기화된 데이터가 이 장치의 데이터로 대체됩니다. 동기화를 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>동기화를 재설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>자동 잠금 해제</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>시작 시 애플리케이션 잠금을 자동으로 해제하려면 마스터 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>마스터 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>데이터베이스 잠금을 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>자동 잠금 해제를 켤 수 없습니다.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>마스터 비밀번호 변경</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>현재 비밀번호를 입력하고 새 비밀번호를 선택하십시오.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>현재 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>데이터베이스의 일부 레코드가 손상되었습니다. 해당 레코드를 수정하거나 삭제한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>비밀번호를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>설정은 애플리케이션을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>프록시 설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>잘못된 프록시 주소를 입력했습니다.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>데이터를 읽지 못했습니다. 목록이 최신 상태가 아닐 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>비밀번호는 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>비밀번호는 %n자보다 길 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>입력한 비밀번호가 보안 요구 사항을 충족하지 않습니다!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>비밀번호에는 영문 소문자와 대문자, 숫자가 포함되어야 하며 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>다른 비밀번호를 입력하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>그룹 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>그룹을 제거할 수 없습니다</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>비밀번호를 변경하는 중입니다. 세션이 다시 로그인하기를 기다리는 중...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>그룹을 이동하지 못했습니다.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>선택한 상위 그룹에 같은 이름의 그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>선택한 그룹에 같은 이름의 호스트가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>호스트를 선택한 그룹으로 이동하지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>선택한 그룹에 같은 이름의 호스트가 이미 있으므로 선택한 호스트 중 %n개를 이동하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>선택한 호스트 중 %n개를 이동하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>호스트를 선택한 그룹으로 이동하지 못했습니다.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>라우터가 %1개의 공간을 보냈습니다. 처음 %2개만 표시됩니다.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>라우터가 공간 &quot;%2&quot;의 그룹 %1개를 보냈습니다. 처음 %3개만 표시됩니다.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>호스트 이동</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>호스트 %2개 중 %1개 이동됨...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>이동이 취소되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>선택한 호스트 중 %Ln개를 이동했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>라우터의 공간에 모두 합쳐 %1개가 넘는 그룹이 있습니다. 공간 %2개의 그룹은 전부 표시되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>라우터</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>액세스 로그</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>클라이언트</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>승인된 호스트</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>빠른 지원</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>릴레이</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>승인되지 않은 호스트</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>게시자</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google에서 검색</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>프로세스 이름</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>로컬 주소</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>로컬 포트</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>원격 주소</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>원격 포트</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>드라이버 공급업체</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google에서 검색</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>시작 유형</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>실행 파일</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>이벤트 유형</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>이벤트 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>잠금 수</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>메트릭</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>시작 유형</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>실행 파일</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>저장 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>인쇄 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>새로 고침 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 파일</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 파일 (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>파일을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>비디오 어댑터</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>전원 옵션</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>드라이버</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>네트워크 어댑터</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>라우트</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>네트워크 공유</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>열린 파일</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>환경 변수</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>사용자 그룹</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>호스트가 %1개가 넘는 항목의 목록을 보냈습니다. 처음 %1개만 표시됩니다.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>호스트가 %1개가 넘는 항목의 목록을 여러 개 보냈습니다. 각 목록의 처음 %1개만 표시됩니다.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>호스트가 이 페이지에서 보관하는 것보다 긴 목록을 보냈습니다. 각 목록의 처음 항목만 표시됩니다.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>호스트가 %1보다 긴 텍스트를 보냈습니다. 앞부분만 표시됩니다.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>호스트가 %2보다 긴 텍스트를 %1개 보냈습니다. 각 텍스트의 앞부분만 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>프로세서 속성</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>명령어 집합</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>보안 기능</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>전원 관리 기능</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>가상화 기능</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>기타 기능</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>물리 코어</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>논리 코어</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 데이터 캐시</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 명령어 캐시</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 캐시</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>연관도</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>완전 연관</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1방향</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>라인 크기</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>세트</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>공유 스레드 수</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>스레드 %1개</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI 속성</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>메인보드</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>섀시</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>포트 커넥터</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>시스템 슬롯</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>온보드 장치</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 문자열</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>구성 옵션</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>메모리 배열</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>메모리 장치</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>메모리 오류</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>메모리 배열 주소</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>메모리 장치 주소</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>전압 프로브</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>냉각 장치</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>온도 프로브</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>전류 프로브</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>시스템 부팅</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM 장치</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>프로세서 추가 정보</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>펌웨어 인벤토리</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>보드 %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>섀시 %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>프로세서 %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 캐시</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>포트 %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>슬롯 %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>장치 %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>배열 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>레코드 %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>범위 %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>프로브 %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>항목 %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>펌웨어 %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>출시 날짜</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM 크기</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>리비전</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>펌웨어 리비전</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>자산 태그</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>섀시 내 위치</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>호스팅 보드</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>도터보드 필요</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>이동식</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>교체 가능</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>핫 스왑 가능</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>잠금 장치 있음</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 번호</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>부팅 시 상태</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>전원 공급 장치 상태</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>열 상태</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>보안 상태</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>전원 코드 수</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>제품군</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>소켓 이름</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>소켓 유형</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>외부 클럭</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>최대 속도</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>현재 속도</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>코어 수</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>사용 가능한 코어</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>스레드 수</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>사용 가능한 스레드</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>부품 번호</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64비트 지원</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>멀티 코어</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>하드웨어 스레드</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>실행 방지</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>향상된 가상화</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>전력/성능 제어</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>설치된 크기</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>작동 모드</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM 유형</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>지원되는 SRAM 유형</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>오류 수정 유형</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>연관도</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>소켓 장착</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>포트 유형</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>내부 지정자</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>내부 커넥터 유형</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>외부 지정자</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>외부 커넥터 유형</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>지정 이름</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>데이터 버스 폭</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>현재 사용</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>버스 주소</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V 공급</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3.3 V 공급</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 신호</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>핫 플러그</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 신호</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>분기(Bifurcation)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>유형 인스턴스</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>문자열 %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>옵션 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>오류 수정</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>최대 용량</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>장치 수</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>뱅크</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>유형 세부 정보</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>기술</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>구성된 속도</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>전체 폭</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1비트</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>데이터 폭</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>랭크</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>최소 전압</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>최대 전압</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>구성된 전압</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>비휘발성 크기</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>휘발성 크기</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>캐시 크기</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>논리 크기</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>세분성</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>공급업체 신드롬</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>메모리 배열 주소</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>장치 주소</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>배열</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>시작 주소</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>끝 주소</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>파티션 폭</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>파티션 행 위치</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>인터리브 위치</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>인터리브 데이터 깊이</translation>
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
        <translation>공칭 값</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>냉각 장치 그룹</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>공칭 속도</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>부팅 상태</translation>
    </message>
    <message>
        <source>String</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>참조 핸들</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>참조 오프셋</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>공급업체 ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>사양 버전</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>펌웨어로 구성 가능</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>소프트웨어로 구성 가능</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM이 구성 가능</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>버전 형식</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>지원되는 최소 버전</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 형식</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>쓰기 금지</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>구성 요소 %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>관련 구성 요소</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS 버전</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>구조체</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>구조체 크기</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>계속 보류 중</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>일시 중지 보류 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>시작 보류 중</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>중지 보류 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>부팅</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>펌웨어 리비전</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>버스 유형</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>미디어 유형</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>회전식</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>회전 속도</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>캐시 크기</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>이동식</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>감사 성공</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>감사 실패</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>호스트가 요청한 %1개보다 많은 이벤트를 보냈습니다. 처음 %1개만 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>제품 키</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>라이선스 버전</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>라이선스 유형</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>알 수 없는 필드</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>전체 이름</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>홈 디렉터리</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>비밀번호 만료됨</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>비밀번호 사용 기간 제한 없음</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>마지막 로그온</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>모니터 이름</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>제조업체 이름</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>모니터 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID 버전</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>제조 날짜</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2년 %1주차</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>대각선 크기</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>수평 주파수</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>수직 주파수</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>픽셀 클럭</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>최대 픽셀 클럭</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>입력 신호 유형</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>지원되는 기능</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>지원되는 비디오 모드</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>아날로그</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>디지털</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>어댑터 이름</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>연결 속도</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP 사용</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP 서버</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP 서버 #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>주소 #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>게이트웨이 #%1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>로컬 경로</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>현재 사용 수</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>최대 사용 수</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>제한 없음</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>제조 날짜</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>고유 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>설계 용량</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>완전 충전 용량</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>마모도</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>현재 용량</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>방전 중</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>AC 전원 연결됨</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>배터리 상태</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>배터리 잔량(%)</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>완전 충전 시 사용 시간</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>남은 배터리 사용 시간</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>배터리 #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC 배터리</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC 전원</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>배터리 없음</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>드라이버</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>공유 이름</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>작업 수</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>알 수 없는 프로세스</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>시스템 유휴 프로세스</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>계속 보류 중</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>일시 중지 보류 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>시작 보류 중</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>중지 보류 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>부팅</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최저값</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시 값</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>상태 데이터</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>알 수 없는 특성</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>정상. 항상 통과</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>정상. 값이 정상임</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>경고. 값이 사전 오류 상태임</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>경고. 값이 정상이 아님</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>예비 용량이 임계값보다 낮습니다</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>온도가 작동 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>안정성이 저하되었습니다</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>미디어가 읽기 전용 모드입니다</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>휘발성 메모리 백업 장치에 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>영구 메모리 영역을 신뢰할 수 없습니다</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>심각한 경고</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>온도 센서 %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>사용 가능한 예비 공간</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>사용 가능한 예비 공간 임계값</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>사용률</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>읽은 데이터</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>쓴 데이터</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>호스트 읽기 명령 수</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>호스트 쓰기 명령 수</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>컨트롤러 사용 중 시간</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>전원 주기 수</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>비정상 종료 수</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>미디어 오류 수</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>오류 로그 항목 수</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>경고 온도 시간</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>위험 온도 시간</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>작업 그룹</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>호스트 버전</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>클라이언트 버전</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>라우터 버전</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel 정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>라이선스 키</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>설치 날짜</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>마지막 사용자</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>메인보드</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>스레드</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 사용 가능)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>논리 드라이브</translation>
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
        <translation>설명</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>어댑터 문자열</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 문자열</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>칩 유형</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC 유형</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>버스 %1, 장치 %2, 기능 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>메모리 크기</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>사용된 메모리</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>공유 메모리 크기</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>사용된 공유 메모리</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>메모리 주파수</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>드라이버 날짜</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>드라이버 버전</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>드라이버 공급자</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>드라이버 모델</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>최고 온도</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>최대 팬 속도</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>전력 사용량</translation>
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
        <translation>시스템 정보</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>작업 관리자</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>프로세스 ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>메모리(개인 작업 집합)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>메모리(작업 집합)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>메모리(최대 작업 집합)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>메모리(작업 집합 변화량)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>스레드</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>이미지 경로</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>작업 끝내기</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>시작 유형</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>클라이언트 이름</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>프로세스: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU 사용률: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>실제 메모리: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>&quot;%1&quot; 프로세스를 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>사용자 &quot;%1&quot;의 세션 연결을 끊으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>사용자 &quot;%1&quot;의 세션을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>업데이트 속도</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>통신 프로토콜 위반입니다.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>암호화 오류(메시지 암호화 또는 복호화에 실패했습니다).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>지정한 세션 유형은 이 사용자에게 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>연결하려는 애플리케이션의 버전이 지원되는 최소 버전보다 낮습니다.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>네트워크 오류가 발생했습니다(예: 네트워크 케이블이 실수로 분리됨).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>피어가 연결을 거부했습니다(또는 시간이 초과되었습니다).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>원격 호스트가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>호스트 주소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>소켓 작업 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>지정한 주소가 이미 사용 중이며 배타적으로 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>지정한 주소가 이 호스트에 속하지 않습니다.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>프록시 서버에 인증이 필요하거나 자격 증명이 틀렸습니다.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>프록시 서버가 연결을 거부했거나 잘못된 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>프록시 서버가 대상 호스트에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>서비스 시작 시간</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>7일간 서비스 시작 횟수</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>업데이트 채널</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>업데이트 서버</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>업데이트 확인 빈도</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>마지막 업데이트 확인</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>마지막 업데이트 확인 결과</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>마지막 수신 연결</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>7일간 로그인 성공 횟수</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>서비스 시작 이후 로그인 성공 횟수</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>7일간 로그인 실패 횟수</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>서비스 시작 이후 로그인 실패 횟수</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>라우터</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>7일간 연결 수</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>서비스 시작 이후 연결 수</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>전체 사용자 수</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>사용 중인 사용자 수</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>설정 비밀번호 보호</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 이상</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>하루에 한 번</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>일주일에 한 번</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>한 달에 한 번</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>%n일마다</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>확인 실패</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>지원되지 않는 패키지</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>손상된 패키지</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>설치 시작됨</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>설치 성공</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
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
        <translation>컴퓨터 이름</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>연결 시간</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>원격 컴퓨터에서 인증하려면 사용자 이름과 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>인증에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>사용자 이름 또는 비밀번호가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>2단계 인증</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>인증 앱에 표시된 6자리 코드를 입력하십시오.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>이전 코드가 받아들여지지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>2단계 인증 사용</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>TOTP 인증 앱(Google Authenticator, Microsoft Authenticator 또는 호환되는 다른 앱)을 열고 아래 QR 코드를 스캔하여 새 계정을 추가하십시오. QR 코드를 스캔할 수 없으면 대신 설정 키를 앱에 입력하십시오.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>설정 키:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>확인을 위해 앱에 표시된 6자리 코드를 입력하십시오:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>이전 코드가 받아들여지지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>데이터베이스 만들기</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>데이터베이스 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>데이터베이스 삭제</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>데이터베이스 열기</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>데이터베이스가 이미 열려 있습니다.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>이 데이터베이스의 마스터 비밀번호가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>데이터베이스가 다른 창에서 열려 있습니다. 데이터베이스 이름을 바꾸려면 해당 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>데이터베이스의 새 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>데이터베이스가 다른 창에서 열려 있습니다. 데이터베이스를 삭제하려면 해당 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>데이터베이스 &quot;%1&quot;이(가) 모든 레코드 및 설정과 함께 삭제됩니다.
데이터베이스를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>데이터베이스를 휴지통으로 이동할 수 없습니다. 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>데이터베이스를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>데이터베이스 #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>데이터베이스를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>마스터 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>데이터베이스 잠금을 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>데이터베이스를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>데이터베이스 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>데이터베이스 잠금을 해제하려면 마스터 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>이 데이터베이스의 마스터 비밀번호가 이 컴퓨터에 기억되어 있습니다.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>새 데이터베이스의 이름과 마스터 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>이름 없는 데이터베이스</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1(열림)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>이름이 너무 깁니다. 이름의 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>같은 이름의 데이터베이스가 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>업데이트 확인 중</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>사용 가능한 버전:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>업데이트 설명:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>업데이트를 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>지금 업데이트!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>정보를 받는 중...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>업데이트를 직접 설치하십시오: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>업데이트가 다운로드됩니다. 다운로드가 완료되면 애플리케이션이 자동으로 닫힙니다.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>연결된 모든 세션이 종료됩니다. 업데이트가 완료될 때까지 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>저장되지 않은 모든 데이터가 손실됩니다.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>업데이트 정보를 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>업데이트를 다운로드하는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>다운로드한 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>업데이트를 설치하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>업데이트를 설치하는 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>업데이트 서버</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>업데이트 서버:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>공개 키:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>업데이트 서버를 지정하지 않으면 기본 서버가 사용됩니다. 공개 키를 지정하지 않으면 기본 제공 키가 사용됩니다.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>잘못된 업데이트 서버 주소를 입력했습니다.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>업데이트 서버 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>잘못된 공개 키를 입력했습니다.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>업데이트 서버를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;사용자 없음&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>연결 쿼리</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>수신 대기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>매니저</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>세션 유형</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>녹화용 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>녹화용 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>녹화를 쓰는 중 오류가 발생했습니다.</translation>
    </message>
</context>
</TS>
