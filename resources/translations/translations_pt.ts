<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Os programadores do Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informações do serviço</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Faça um donativo!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versão: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>O Fyrel Client é software livre publicado sob a GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Pode obter uma cópia da licença aqui:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Também pode obter uma tradução da licença GNU GPL aqui:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Página inicial:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Página no GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Programadores</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tradutores</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componentes de terceiros</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Gráficos e imagens</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ícones de %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>os programadores do Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Caminho: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Diretório de registos: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Ficheiro de registo: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informações da compilação</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Ramo Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data de compilação: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Hora de compilação: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Problemas detetados</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Não foram detetados problemas</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informações da versão</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Tipo de sessão</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Endereço do cliente</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Computador do cliente</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versão do cliente</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>SO do cliente</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID do anfitrião</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Computador do anfitrião</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Endereço do anfitrião</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Foi introduzido um caminho de pasta incorreto.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Armazenamento interno</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Cartão SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Unidade ótica</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Unidade amovível</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Unidade fixa</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Unidade de rede</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Unidade de RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Pasta Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Diretório raiz</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Pasta Transferências</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Pasta Imagens</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Pasta Documentos</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Pasta Câmara</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Unidade desconhecida</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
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
            <numerusform>A palavra-passe não pode ter menos de %n caráter.</numerusform>
            <numerusform>A palavra-passe não pode ter menos de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A palavra-passe introduzida não cumpre os requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe tem de conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caráter.</numerusform>
            <numerusform>A palavra-passe tem de conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Pretende introduzir outra palavra-passe?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Introduza o nome de utilizador e a palavra-passe</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Ligação com palavra-passe de utilização única</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Utilizar credenciais guardadas</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciais:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Guardar dados de início de sessão</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A palavra-passe não pode estar vazia.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>O nome de utilizador não pode estar vazio.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Guardar chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Limpar chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>O utilizador %1 entrou no chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>O utilizador %1 saiu do chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 está a escrever...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>O utilizador %1 não tem sessão iniciada (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>O utilizador %1 tem sessão iniciada (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Não há utilizadores ligados (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>A mensagem é demasiado longa. O comprimento máximo da mensagem é de %n caráter.</numerusform>
            <numerusform>A mensagem é demasiado longa. O comprimento máximo da mensagem é de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Ficheiros TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Não é possível criar uma cópia de segurança no diretório &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Não é possível criar uma cópia de segurança. Alguns registos da base de dados estão danificados. Corrija-os ou elimine-os.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Não é possível criar uma cópia de segurança.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Não é possível converter o livro de endereços para o novo formato. O livro de endereços antigo não foi alterado e será feita uma nova tentativa no próximo arranque. Os detalhes estão no registo.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Mostrar a caixa de diálogo de seleção da base de dados.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Não é possível abrir o ecrã. O Fyrel Client precisa de uma sessão de ambiente de trabalho gráfica.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora da ligação</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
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
        <translation>O router especificado não está disponível.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Os dados do router estão danificados. Edite o router e introduza-os novamente.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>O router especificado está offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>A pedir ligação ao anfitrião...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Oferta de ligação recebida.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Erro ao pedir ligação através do router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessão iniciada.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>A ligar ao anfitrião %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>A ligar ao anfitrião %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>O anfitrião ainda não está disponível. A aguardar para voltar a ligar...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>A versão do anfitrião é mais recente do que a versão do cliente (%1 &gt; %2). Atualize a aplicação.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Tempo limite excedido ao aguardar nova ligação ao anfitrião.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Credenciais</translation>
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
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n caráter.</numerusform>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nome de utilizador inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>O nome de utilizador não pode estar vazio e só pode conter letras, números e os carateres &quot;_&quot;, &quot;-&quot; e &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A palavra-passe não pode estar vazia.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Introduza o nome de utilizador, por exemplo %1. Num computador de um domínio, trata-se de uma conta do domínio.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Para uma conta de outro domínio, adicione o domínio, por exemplo %1 ou %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Para uma conta local num computador de um domínio, adicione %1 antes do nome, por exemplo %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenciais Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Credenciais do SO</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Adicionar credenciais</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Editar credenciais</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Não é possível adicionar as credenciais</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Não é possível modificar as credenciais</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Falha ao ler as credenciais.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>As credenciais estão danificadas. Introduza-as novamente.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Exportar credenciais</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Selecione as credenciais a exportar e introduza uma palavra-passe. O ficheiro será encriptado e a mesma palavra-passe será necessária para o importar.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Falha ao ler as credenciais.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenciais Fyrel (*.fyrel-credentials);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Exportação concluída com êxito.
Credenciais exportadas: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Falha ao exportar as credenciais.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>A ler as credenciais...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>A escrever o ficheiro de credenciais...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importar credenciais</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Selecione um ficheiro, introduza a palavra-passe com que foi exportado e abra-o. As credenciais assinaladas serão importadas e as que já existem serão substituídas.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Ficheiro:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>O ficheiro não é um ficheiro de credenciais válido.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versão do formato de ficheiro não suportada.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Não é possível desencriptar o ficheiro com a palavra-passe especificada.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Falha ao importar as credenciais.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenciais Fyrel (*.fyrel-credentials);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existente</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Não é possível escrever as credenciais &quot;%1&quot;. A importação foi interrompida.
Credenciais adicionadas: %2
Credenciais substituídas: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importação concluída com êxito.
Credenciais adicionadas: %1
Credenciais substituídas: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>A ler o ficheiro de credenciais...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>A importar as credenciais...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>A importar as credenciais: %1 de %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>A importação foi cancelada.
Credenciais adicionadas: %1
Credenciais substituídas: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Credenciais do SO</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenciais Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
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
        <translation>Não selecionado</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Palavra-passe atual:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar palavra-passe:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nova palavra-passe:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Introduza a palavra-passe atual.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A palavra-passe não pode estar vazia.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As palavras-passe não coincidem.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Exportar credenciais...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importar credenciais...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Adicionar credenciais</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Editar credenciais</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Eliminar credenciais</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende eliminar as credenciais &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Não é possível eliminar as credenciais.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Falha ao ler os dados. A lista pode estar desatualizada.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Bloquear barra de ferramentas</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Tamanho automático</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Tamanho automático da janela</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Mudar para o modo de ecrã inteiro ou voltar</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Deslocamento automático</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Enviar combinações de teclas</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Enviar Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Menu avançado</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Guardar captura de ecrã...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controlo de energia</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Fechar sessão</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Reiniciar (modo de segurança)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Reiniciar em modo de segurança</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Colar a área de transferência como batimentos de teclas</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Gestor de tarefas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Combinações de teclas</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Enviar combinação de teclas</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Mudar de sessão</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Seleção de resolução</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Tem a certeza de que pretende encerrar o computador remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Tem a certeza de que pretende reiniciar o computador remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Tem a certeza de que pretende reiniciar o computador remoto em modo de segurança?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Tem a certeza de que pretende terminar a sessão do utilizador no computador remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Tem a certeza de que pretende bloquear a sessão do utilizador no computador remoto?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Tem a certeza de que pretende executar &quot;%1&quot; no computador remoto?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Aguardar pelo anfitrião</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sessão %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Sessão %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>A sessão foi colocada em pausa por um utilizador remoto</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>A sessão está temporariamente indisponível</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>A sessão está permanentemente indisponível</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>A aguardar que o utilizador remoto confirme a captura de ecrã</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>O ecrã do dispositivo remoto está bloqueado</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Erro ao receber a transmissão de vídeo: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>A palavra-passe expirou.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>A conta está bloqueada.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>A conta está desativada.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Imagem PNG (*.png);;Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Não foi possível guardar a imagem</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Não é possível executar o script no computador remoto.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Está outro script em execução no computador remoto. Aguarde que termine e tente novamente.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar predefinições</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para tudo</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Não para tudo</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Concluído com êxito</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Nenhum utilizador com sessão iniciada</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Pedido inválido</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Nome de diretório ou ficheiro inválido</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>O caminho já existe</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Nenhuma unidade encontrada</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Não foi possível abrir o ficheiro para leitura</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Não foi possível criar ou substituir o ficheiro</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Não foi possível escrever no ficheiro</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Não foi possível ler o ficheiro</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>A unidade não está pronta</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Um caminho nas pastas escolhidas tem mais de %L1 caracteres.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>As pastas escolhidas contêm mais de %L1 ficheiros e pastas.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Os nomes nas pastas escolhidas somam mais de %L1 caracteres.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>O nome não pode conter os carateres %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Ir para a pasta principal (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Atualizar (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Criar uma nova pasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Eliminar os objetos selecionados (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Enviar os objetos selecionados (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Falha ao obter a lista de unidades: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Falha ao obter a lista de ficheiros: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Falha ao criar o diretório: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Falha ao mudar o nome do item: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 objeto(s) selecionado(s)</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Enviar	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>E&amp;liminar	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Criar pasta</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>O nome da pasta não pode estar vazio.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>O nome contém carateres inválidos.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Tem a certeza de que pretende eliminar os itens selecionados?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Remoção de ficheiros</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tarefa atual:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>A criar a lista de ficheiros a eliminar...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>A eliminar:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Cancelar a remoção de ficheiros.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>A eliminar itens.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Ocorreu um erro ao obter a lista de ficheiros: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Falha ao eliminar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tarefa atual:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>A criar a lista de ficheiros a copiar...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Cancelar a transferência de ficheiros.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>A copiar itens.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar tudo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Ocorreu um erro ao criar a fila de ficheiros a copiar</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Falha ao criar o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Falha ao criar o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Falha ao abrir o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Falha ao escrever o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Espaço livre insuficiente no disco para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Falha ao ler o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Tipo de erro desconhecido ao copiar ficheiros</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Computador local</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Computador remoto</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Erro de sessão: %1</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Os dados do router estão danificados. Edite o router e introduza-os novamente.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>O anfitrião é alcançado através de um router, mas não está definido nenhum router. Adicione um router ou introduza o endereço do anfitrião em vez do respetivo ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Falha ao ler o router.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>O router está desligado. Ative-o nas definições do router para se ligar a este anfitrião.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>O anfitrião tem um endereço incorreto.</translation>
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
        <translation>ID do anfitrião</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Última ligação</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>O anfitrião ainda não comunicou telemetria.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Não foi possível ler a telemetria do anfitrião.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>A telemetria do anfitrião está num formato mais recente. Atualize o cliente para a ver.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n caráter.</numerusform>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n carateres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Comentário demasiado longo. O comprimento máximo do comentário é de %n caráter.</numerusform>
            <numerusform>Comentário demasiado longo. O comprimento máximo do comentário é de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Foi introduzido um endereço de anfitrião inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>O nome de utilizador não pode estar vazio e só pode conter letras, números e os carateres &quot;_&quot;, &quot;-&quot; e &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Introduza o nome de utilizador e a palavra-passe, ou deixe ambos vazios.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Grupo principal:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Falha ao ler o grupo.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Falha ao ler a lista de grupos.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Já existe um grupo com este nome no grupo principal selecionado.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Não é possível adicionar o grupo</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Não é possível modificar o grupo</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Falha ao ler os dados. A lista pode estar desatualizada.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Endereço / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nome do anfitrião, endereço IP ou ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Utilizar credenciais guardadas</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciais:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Adicionar anfitrião</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Editar anfitrião</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Falha ao ler a lista de credenciais.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Falha ao ler a lista de perfis.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Falha ao ler os dados da base de dados local.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Já existe um anfitrião com este nome no grupo selecionado.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Não é possível adicionar o anfitrião</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Não é possível modificar o anfitrião</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Falha ao ler a lista de grupos.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Falha ao obter as informações do anfitrião da base de dados local.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Os dados do anfitrião estão danificados. Introduza-os novamente.</translation>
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
        <translation>Endereço / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Última ligação</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Ignorado</translation>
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
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Tipo de sessão</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Ligação rápida...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Credenciais...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Perfis...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Conector MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Mudar de base de dados...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Campo de pesquisa</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Ícones grandes</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Abrir sessões em separadores</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ajuda online...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestão</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Tem a certeza de que pretende fechar a aplicação?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Feche todas as sessões para mudar de base de dados.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Feche todas as caixas de diálogo para mudar de base de dados.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Feche todas as sessões para bloquear a aplicação.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Feche todas as caixas de diálogo para bloquear a aplicação.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>As definições têm alterações não guardadas. Bloquear a aplicação sem guardar?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>As definições têm alterações não guardadas. Mudar de base de dados sem guardar?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>As definições têm alterações não guardadas. Fechar a aplicação sem guardar?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>O conector MCP já está a ser utilizado por outra janela da aplicação.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Não é possível ativar o conector MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Aplicação desconhecida</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Conector MCP. Ligado: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - IA ligada</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciais</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Não é possível abrir um navegador web. A ajuda online está em:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Limpar eventos</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Adicionar anfitrião</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Eliminar anfitrião</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Editar anfitrião</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Copiar anfitrião</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Adicionar espaço</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Editar espaço</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Eliminar espaço</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Adicionar utilizador</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editar utilizador</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Criar cópia de segurança...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurar a partir de cópia de segurança...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Atualizar estado automaticamente</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Eliminar anfitriões</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Cópia de segurança Fyrel (*.fyrel-backup);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Exportação concluída com êxito.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router exportado</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Anfitriões do router exportados: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Grupos locais exportados: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Anfitriões locais exportados: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Credenciais exportadas: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Perfis exportados: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importação concluída com êxito.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router importado</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Anfitriões do router importados: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Grupos locais importados: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Anfitriões locais importados: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Credenciais importadas: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Perfis importados: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Alguns registos da base de dados estão danificados. Corrija-os ou elimine-os e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Falha ao criar a cópia de segurança.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>O ficheiro não é uma cópia de segurança válida.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versão do formato de ficheiro não suportada.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Não é possível desencriptar o ficheiro com a palavra-passe especificada.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>A cópia de segurança não contém dados, pelo que nada foi alterado.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Falha ao restaurar a partir da cópia de segurança.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Tudo o que está guardado atualmente será eliminado e substituído pelo conteúdo da cópia de segurança. Os dados sincronizados no router e nos outros dispositivos da conta guardada na cópia de segurança também serão substituídos. Continuar?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Tudo o que está guardado atualmente será eliminado e substituído pelo conteúdo da cópia de segurança. Continuar?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>A base de dados não está disponível.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Criar cópia de segurança</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar a partir de cópia de segurança</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>A cópia de segurança foi feita noutra instalação. Introduza a palavra-passe mestra utilizada nessa instalação.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Os dados do anfitrião estão danificados. Edite o anfitrião e introduza-os novamente.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Falha ao obter as informações do anfitrião da base de dados local.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(cópia)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Falha ao adicionar o anfitrião à base de dados local.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende eliminar o anfitrião &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Tem a certeza de que pretende eliminar %Ln anfitrião?</numerusform>
            <numerusform>Tem a certeza de que pretende eliminar %Ln anfitriões?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Não é possível remover o anfitrião</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao eliminar %n dos anfitriões selecionados.</numerusform>
            <numerusform>Falha ao eliminar %n dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende eliminar o espaço &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Falha ao eliminar o espaço.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Tem a certeza de que pretende eliminar o grupo &quot;%1&quot;? Os anfitriões atribuídos a este grupo ou aos respetivos subgrupos serão movidos para a raiz do espaço.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Falha ao eliminar o grupo.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>O tipo de sessão &quot;%1&quot; não está disponível para o Suporte Rápido.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>A verificar a cópia de segurança: %1 de %2 registos</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>A ler o livro de endereços...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>A ler o livro de endereços: %1 de %2 registos</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>A ler o ficheiro...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>A escrever o livro de endereços...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>A escrever o ficheiro...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Eliminados %1 de %2 anfitriões...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>A eliminação foi cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>Foi eliminado %Ln dos anfitriões selecionados.</numerusform>
            <numerusform>Foram eliminados %Ln dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar predefinições</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para tudo</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Não para tudo</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Falha ao ligar ao servidor de retransmissão</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID do anfitrião</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Endereço do anfitrião</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Endereço do cliente</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Tempo inativo</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Processo inativo do sistema</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Processo desconhecido</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Funcionalidades do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Ativar áudio</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Ativar área de transferência</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Mostrar a forma do cursor remoto</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Mostrar a posição do cursor remoto</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Desativar efeitos do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Desativar imagem de fundo do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Bloquear o computador ao desligar</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Bloquear a entrada remota</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Enviar combinações de teclas</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Ecrã do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Resolução preferida:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Ajustar a imagem ao tamanho da janela no lado do anfitrião</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Gravação do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Iniciar automaticamente a gravação das sessões ao ligar</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Caminho de gravação:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Ligações UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Permitir ligações diretas</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Permitir UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Permitir o protocolo PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Permitir o protocolo NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Permitir o protocolo UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Adicionar perfil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Mudar o nome do perfil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n caráter.</numerusform>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Já existe um perfil com este nome.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Adicionar perfil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Não é possível adicionar o perfil.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Falha ao ler o perfil.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Mudar o nome do perfil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Não é possível mudar o nome do perfil.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende eliminar o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Não é possível eliminar o perfil.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Escolher caminho</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Falha ao ler a lista de perfis.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Não é possível guardar o perfil.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>O perfil está danificado. Corrija-o ou elimine-o.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>A concluir antes de a aplicação terminar...</translation>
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
        <translation>Ligação rápida</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nome do anfitrião, endereço IP ou ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Foi introduzido um endereço de anfitrião inválido.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora da ligação</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Tamanho do conjunto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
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
        <translation>O router %1 não efetuou a autenticação de dois fatores. Não é possível iniciar sessão.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Sessão iniciada como outro utilizador. A sincronização de dados foi desativada.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Endereço ou nome do computador do cliente</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, nome do computador ou endereço do anfitrião</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Repor filtro</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Todos os tipos de sessão</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Ficheiros JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n cliente</numerusform>
            <numerusform>%n clientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende desligar o cliente &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Tem a certeza de que pretende desligar %n cliente?</numerusform>
            <numerusform>Tem a certeza de que pretende desligar %n clientes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Falha ao desligar %n dos clientes selecionados.</numerusform>
            <numerusform>Falha ao desligar %n dos clientes selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Ficheiros JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Histórico de eventos limpo.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>A sincronização de dados será reposta após a ligação ao router %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>A ligar ao router %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Demasiadas tentativas falhadas. O router %1 voltará a aceitar códigos dentro de cerca de %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>O código não foi aceite pelo router %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>O router %1 está a aguardar um código de dois fatores.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Ligação ao router %1 estabelecida.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>A versão do router %1 é mais recente do que a versão do cliente (%2 &gt; %3). Atualize o cliente.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Desligado do router %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>A sincronização de dados está ativada.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Não é possível abrir a chave de sincronização com a palavra-passe da conta. Inicie sessão com a palavra-passe atual num dispositivo que já esteja sincronizado.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Erro de sincronização: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>O router devolveu uma resposta inválida à sincronização.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>A sincronização parou devido a um erro neste dispositivo.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Não é possível guardar o utilizador do router %1. A sincronização de dados não funciona nesta ligação.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>O router rejeitou o pedido.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Erro interno desconhecido.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>ID de entrada inválido.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Foram transmitidos dados inválidos.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Já existe um registo com o nome especificado.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Registo não encontrado. A lista pode estar desatualizada.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Os dados foram alterados no router. Atualize a lista e tente novamente.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>A ligação ao router foi perdida.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>O anfitrião com o ID especificado não está online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Não há retransmissores disponíveis ou o conjunto de chaves está vazio.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Demasiados pedidos de ligação. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Foi atingido o limite do número de registos.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Tipo de erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Grupo principal:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Falha ao obter a lista de grupos.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>O nome do grupo não pode estar vazio.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Erro interno desconhecido.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n anfitrião</numerusform>
            <numerusform>%n anfitriões</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Propriedades do anfitrião</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nome a apresentar:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Espaço:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Utilizar credenciais guardadas</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciais:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Falha ao ler a lista de perfis.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Falha ao ler a lista de credenciais.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Falha ao ler as credenciais do anfitrião.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>As credenciais do anfitrião estão danificadas. Introduza-as novamente.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Falha ao obter a lista de espaços.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Falha ao obter a lista de grupos.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Introduza o nome de utilizador e a palavra-passe, ou deixe ambos vazios.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Falha ao guardar as credenciais.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Falha ao guardar o perfil.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID do anfitrião</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Repor filtro</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Todos os espaços</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Sem espaço</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n anfitrião</numerusform>
            <numerusform>%n anfitriões</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende desligar o anfitrião &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Tem a certeza de que pretende desligar %n anfitrião?</numerusform>
            <numerusform>Tem a certeza de que pretende desligar %n anfitriões?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao desligar %n dos anfitriões selecionados.</numerusform>
            <numerusform>Falha ao desligar %n dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n anfitrião será eliminado.</numerusform>
            <numerusform>%n anfitriões serão eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Eliminar um anfitrião elimina toda a respetiva configuração de ligação ao router, e a aplicação será desinstalada do anfitrião. Esta operação é irreversível. Tem a certeza de que pretende continuar?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao remover %n dos anfitriões selecionados.</numerusform>
            <numerusform>Falha ao remover %n dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao procurar atualizações em %n dos anfitriões selecionados.</numerusform>
            <numerusform>Falha ao procurar atualizações em %n dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Ficheiros JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>O router enviou %1 linhas para uma página de %2; só são mostradas as primeiras %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende desligar o par &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende desligar o retransmissor &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Tem a certeza de que pretende desligar %n retransmissor?</numerusform>
            <numerusform>Tem a certeza de que pretende desligar %n retransmissores?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Falha ao desligar %n dos retransmissores selecionados.</numerusform>
            <numerusform>Falha ao desligar %n dos retransmissores selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Ficheiros JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não é possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>O router aceitou a nova palavra-passe, mas o registo não foi atualizado.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>O router não confirmou a alteração. A palavra-passe guardada não foi alterada; se o router a aplicou, inicie sessão com a nova palavra-passe.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>O router está a aguardar um código de dois fatores.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Introduzir código</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>A autenticação de dois fatores está bloqueada após demasiadas tentativas falhadas.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>É necessário configurar a autenticação de dois fatores para este router.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Aprovar um anfitrião dá-lhe acesso permanente ao router. Tem a certeza de que pretende aprovar o anfitrião &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Aprovar anfitriões dá-lhes acesso permanente ao router. Tem a certeza de que pretende aprovar %n anfitrião?</numerusform>
            <numerusform>Aprovar anfitriões dá-lhes acesso permanente ao router. Tem a certeza de que pretende aprovar %n anfitriões?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Falha ao aprovar o anfitrião.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao aprovar %n dos anfitriões selecionados.</numerusform>
            <numerusform>Falha ao aprovar %n dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propriedades do utilizador</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Palavra-passe (repetir):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Desativar conta de utilizador</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Repor autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sessão iniciada em</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Terminar todas</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Falha ao obter a lista de utilizadores.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>O utilizador foi eliminado noutra consola.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Faça duplo clique para alterar</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>O router mantém o endereço de e-mail guardado: um endereço pode ser alterado, mas não removido.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>O endereço de e-mail é inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>O nome de utilizador não pode estar vazio e só pode conter letras, números e os carateres _, -, . e @. Não pode ser composto apenas por algarismos.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>As palavras-passe introduzidas não coincidem.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe não pode ter mais de %n caráter.</numerusform>
            <numerusform>A palavra-passe não pode ter mais de %n carateres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe não pode ter menos de %n caráter.</numerusform>
            <numerusform>A palavra-passe não pode ter menos de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A palavra-passe introduzida não cumpre os requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe tem de conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caráter.</numerusform>
            <numerusform>A palavra-passe tem de conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Pretende introduzir outra palavra-passe?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Erro interno desconhecido ao criar ou modificar um utilizador.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>O nome de utilizador introduzido já existe.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Repor a autenticação de dois fatores terminará todas as suas sessões e obrigá-lo-á a registar-se novamente no próximo início de sessão. Continuar?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Repor a autenticação de dois fatores terminará todas as sessões deste utilizador e obrigá-lo-á a registar-se novamente no próximo início de sessão. Continuar?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>O token da sua sessão atual.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Este é o token da sua sessão atual. Revogá-lo irá desligá-lo. Continuar?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Tem a certeza de que pretende terminar esta sessão deste utilizador?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Tem a certeza de que pretende terminar todas as sessões deste utilizador?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Falha ao obter a lista de utilizadores.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n utilizador</numerusform>
            <numerusform>%n utilizadores</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Não é possível eliminar um utilizador incorporado.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende eliminar o utilizador &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Falha ao obter a lista de espaços.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>O espaço foi eliminado noutra consola.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Falha ao obter a lista de utilizadores.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>O nome do espaço não pode estar vazio.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Já existe um espaço com o nome especificado.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>O espaço foi alterado noutra consola. As listas estão a ser atualizadas - verifique as alterações e guarde novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Tem a certeza de que pretende remover o anfitrião do espaço?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Propriedades do espaço</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Utilizadores disponíveis</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Conceder acesso ao utilizador selecionado</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Revogar o acesso do utilizador selecionado</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Utilizadores com acesso</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Anfitriões</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Anfitriões não atribuídos</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Mover o anfitrião selecionado para o espaço</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Remover o anfitrião selecionado do espaço</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Anfitriões no espaço</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>O script está em execução...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>O script terminou.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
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
        <translation>Endereço / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln resultado</numerusform>
            <numerusform>%Ln resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>A pesquisar…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>mais de %L1 resultados</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Monitor %1 (principal)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Ambiente de trabalho completo</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuação pendente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Início pendente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Paragem pendente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Início a pedido</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Início no arranque</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Início pelo sistema</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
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
        <translation>As definições têm alterações não guardadas. Instalar a atualização sem guardar?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Nome apresentado ao ligar:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Introduza um nome ou deixe o campo vazio</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Pedir confirmação ao fechar a aplicação</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Os dados do router estão danificados. Introduza-os novamente.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nome do anfitrião ou endereço IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Sincronizar dados</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Repor sincronização...</translation>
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
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Criar cópias de segurança no arranque da aplicação</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Diretório:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Manter cópias de segurança durante:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Bloquear após inatividade:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Desbloquear automaticamente no arranque</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Alterar palavra-passe mestra...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar definições</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Conector MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Permitir a utilização de MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Adicione este comando aos servidores MCP da aplicação de IA:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Tipos de sessão permitidos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Confirmar ações automaticamente</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Permitir iniciar sessão com credenciais guardadas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Procurar atualizações no arranque</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canal de atualização:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Servidor de atualização:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chave pública:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Alterar servidor de atualização...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>As definições têm alterações não guardadas. Fechar o separador sem guardar?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Não bloquear</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Escolher caminho</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Falha ao guardar as definições.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>O novo idioma será aplicado depois de reiniciar a aplicação.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Falha ao ler o router.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Foi introduzido um endereço de router inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>O nome de utilizador não pode estar vazio e só pode conter letras, números e os carateres _, - e .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A palavra-passe não pode estar vazia.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Falha ao guardar o router.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Os dados sincronizados deste dispositivo serão enviados para o armazenamento da conta &quot;%1&quot;. Continuar?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Os dados sincronizados no router e nos outros dispositivos da conta serão substituídos pelos dados deste dispositivo. Repor a sincronização?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Falha ao repor a sincronização.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Desbloquear automaticamente</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Introduza a palavra-passe mestra para desbloquear a aplicação automaticamente no arranque.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Palavra-passe mestra inválida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Não é possível desbloquear a base de dados.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Não é possível ativar o desbloqueio automático.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Alterar palavra-passe mestra</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Introduza a palavra-passe atual e escolha uma nova.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Palavra-passe atual inválida.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Alguns registos da base de dados estão danificados. Corrija-os ou elimine-os e tente novamente.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Não é possível alterar a palavra-passe.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>As definições serão aplicadas depois de reiniciar a aplicação.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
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
        <translation>Não é possível ler as definições de proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Foi introduzido um endereço de proxy inválido.</translation>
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
        <translation>Falha ao ler os dados. A lista pode estar desatualizada.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe não pode ter menos de %n caráter.</numerusform>
            <numerusform>A palavra-passe não pode ter menos de %n carateres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe não pode ter mais de %n caráter.</numerusform>
            <numerusform>A palavra-passe não pode ter mais de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A palavra-passe introduzida não cumpre os requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A palavra-passe tem de conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caráter.</numerusform>
            <numerusform>A palavra-passe tem de conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Pretende introduzir outra palavra-passe?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende eliminar o grupo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Não é possível remover o grupo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>A alterar a palavra-passe. A aguardar que a sessão volte a iniciar sessão...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Falha ao mover o grupo.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Já existe um grupo com este nome no grupo principal selecionado.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Já existe um anfitrião com este nome no grupo selecionado.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Falha ao mover o anfitrião para o grupo selecionado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n dos anfitriões selecionados não foi movido porque já existem anfitriões com os mesmos nomes no grupo selecionado.</numerusform>
            <numerusform>%n dos anfitriões selecionados não foram movidos porque já existem anfitriões com os mesmos nomes no grupo selecionado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao mover %n dos anfitriões selecionados.</numerusform>
            <numerusform>Falha ao mover %n dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Falha ao mover os anfitriões para o grupo selecionado.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>O router enviou %1 espaços; só são mostrados os primeiros %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>O router enviou %1 grupos do espaço &quot;%2&quot;; só são mostrados os primeiros %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Mover anfitriões</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Movidos %1 de %2 anfitriões...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>A movimentação foi cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>Foi movido %Ln dos anfitriões selecionados.</numerusform>
            <numerusform>Foram movidos %Ln dos anfitriões selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Os espaços do router contêm, no total, mais de %1 grupos; os grupos de %2 espaços não são mostrados na íntegra.</translation>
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
        <translation>Registo de acessos</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Anfitriões aprovados</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Suporte Rápido</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Retransmissores</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Anfitriões não aprovados</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Pesquisar no Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Endereço local</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Porta local</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Endereço remoto</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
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
        <translation>Fornecedor do controlador</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Pesquisar no Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de arranque</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Ficheiro executável</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Primeira</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Tipo de eventos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID do evento</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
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
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Caminho do ficheiro</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Número de bloqueios</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de arranque</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Ficheiro executável</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Guardar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Imprimir (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Atualizar (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Ficheiro HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Ficheiro HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Falha ao guardar o ficheiro: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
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
        <translation>Processador</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Placas gráficas</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impressoras</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opções de energia</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicações</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processos</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Placas de rede</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rotas</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Partilhas de rede</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ficheiros abertos</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variáveis de ambiente</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Registos de eventos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupos de utilizadores</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>O anfitrião enviou uma lista com mais de %1 entradas; só são mostradas as primeiras %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>O anfitrião enviou listas com mais de %1 entradas; só são mostradas as primeiras %1 de cada uma.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>O anfitrião enviou listas mais longas do que esta página guarda; só são mostradas as primeiras entradas de cada uma.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>O anfitrião enviou um texto com mais de %1; só é mostrado o início.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>O anfitrião enviou %1 textos com mais de %2; só é mostrado o início de cada um.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Propriedades do processador</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Conjunto de instruções</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funcionalidades de segurança</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funcionalidades de gestão de energia</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funcionalidades de virtualização</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Outras funcionalidades</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Núcleos físicos</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Núcleos lógicos</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Cache de dados L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Cache de instruções L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatividade</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Totalmente associativa</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>Associativa de %1 vias</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Tamanho da linha</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Partilhada por</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Propriedades DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Placa principal</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processadores</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Conectores de porta</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Ranhuras do sistema</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Dispositivos integrados</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Cadeias OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opções de configuração</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Matrizes de memória</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Dispositivos de memória</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Erros de memória</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Endereços de matrizes de memória</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Endereços de dispositivos de memória</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondas de tensão</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositivos de arrefecimento</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sondas de temperatura</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sondas de corrente</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Arranque do sistema</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informações adicionais</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Dispositivo TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Informações adicionais do processador</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventário de firmware</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Placa %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Chassis %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processador %1</translation>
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
        <translation>Ranhura %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matriz %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registo %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Intervalo %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Tamanho da ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisão do firmware</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Etiqueta de inventário</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Localização no chassis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Placa anfitriã</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Requer placa secundária</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovível</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Substituível</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Substituível a quente</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcionalidades</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Fecho presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Número SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Estado no arranque</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Estado da fonte de alimentação</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Estado térmico</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Estado de segurança</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Cabos de alimentação</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designação do socket</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo de socket</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Relógio externo</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidade atual</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Número de núcleos</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Núcleos ativados</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Número de threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Threads ativados</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Número de peça</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Compatível com 64 bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Vários núcleos</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Thread de hardware</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Proteção de execução</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualização melhorada</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Controlo de energia/desempenho</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Tamanho instalado</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Tamanho máximo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Modo de funcionamento</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Tipo de SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tipos de SRAM suportados</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Tipo de correção de erros</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatividade</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Em socket</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo de porta</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Designador interno</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Tipo de conector interno</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Designador externo</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Tipo de conector externo</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designação</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Largura do barramento de dados</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Utilização atual</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Endereço de barramento</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Fornece 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Fornece 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partilhado</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Sinal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Ligação a quente</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Sinal SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcação</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instância do tipo</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Cadeia %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opção %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilização</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correção de erros</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacidade máxima</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Número de dispositivos</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Detalhe do tipo</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Fator de forma</translation>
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
        <translation>Velocidade configurada</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Largura total</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Largura de dados</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Tensão mínima</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Tensão máxima</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Tensão configurada</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Tamanho não volátil</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Tamanho volátil</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamanho da cache</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Tamanho lógico</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularidade</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Síndrome do fornecedor</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Endereço da matriz de memória</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Endereço do dispositivo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Endereço inicial</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Endereço final</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Largura da partição</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Posição da linha na partição</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Posição de intercalação</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profundidade dos dados intercalados</translation>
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
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Grupo de unidades de arrefecimento</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Velocidade nominal</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Estado do arranque</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cadeia</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Identificador referenciado</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Deslocamento referenciado</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID do fornecedor</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Versão da especificação</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurável pelo firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurável pelo software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurável pelo OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formato da versão</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Versão mínima suportada</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formato do ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Atualizável</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protegido contra escrita</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Componente %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Componentes associados</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Versão SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Estruturas</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Tamanho das estruturas</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuação pendente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Início pendente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Paragem pendente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Início a pedido</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Início no arranque</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Início pelo sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisão do firmware</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo de barramento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de suporte</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Estado sólido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotativo</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Velocidade de rotação</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamanho da cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovível</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Auditoria com êxito</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Auditoria falhada</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>O anfitrião enviou mais eventos do que os %1 pedidos; só são mostrados os primeiros %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Chave de produto</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Versão da licença</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Tipo de licença</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Campo desconhecido</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Diretório pessoal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Palavra-passe expirada</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>A palavra-passe não expira</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Último início de sessão</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Nome do monitor</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nome do fabricante</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID do monitor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Versão EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data de fabrico</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Semana %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Tamanho da diagonal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Frequência horizontal</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Frequência vertical</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Relógio de píxeis</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Relógio de píxeis máximo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tipo de sinal de entrada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funcionalidades suportadas</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modos de vídeo suportados</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nome da placa</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidade da ligação</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP ativado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Servidor DHCP n.º %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Endereço n.º %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway n.º %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Caminho local</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Utilizações atuais</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Utilizações máximas</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Sem limite</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data de fabrico</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID exclusivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacidade de conceção</translation>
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
        <translation>Capacidade com carga completa</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Desgaste</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacidade atual</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>A descarregar</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Ligado à corrente</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Fonte de alimentação</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Percentagem da bateria</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Autonomia com carga completa</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Autonomia restante</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Bateria n.º %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Bateria (CC)</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Rede elétrica (CA)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Sem bateria</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partilhado</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nome da partilha</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Número de tarefas</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Processo desconhecido</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Processo inativo do sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuação pendente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Início pendente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Paragem pendente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Início a pedido</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Início no arranque</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Início pelo sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Valor bruto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Dados de integridade</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Atributo desconhecido</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Sempre aprovado</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Valor normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Aviso. Valor de pré-falha</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Aviso. Valor anormal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>A capacidade de reserva está abaixo do limiar</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>A temperatura está fora do intervalo de funcionamento</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>A fiabilidade está degradada</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>O suporte está em modo só de leitura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>O dispositivo de cópia de segurança da memória volátil falhou</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>A região de memória persistente não é fiável</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Aviso crítico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sensor de temperatura %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Reserva disponível</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Limiar de reserva disponível</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentagem utilizada</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Dados lidos</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Dados escritos</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de leitura do anfitrião</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de escrita do anfitrião</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tempo de ocupação do controlador</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Ciclos de energia</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tempo ligado</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Encerramentos não seguros</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Erros de suporte</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entradas do registo de erros</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tempo a temperatura de aviso</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tempo a temperatura crítica</translation>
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
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Grupo de trabalho</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo de atividade</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Versão do anfitrião</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versão do cliente</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versão do router</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Informações Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Chave de licença</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Data de instalação</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Último utilizador</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Placa principal</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 livre)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Unidades lógicas</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Cadeia da placa</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Cadeia do BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Tipo de chip</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Tipo de DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Barramento %1, dispositivo %2, função %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Tamanho da memória</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Memória utilizada</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Tamanho da memória partilhada</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memória partilhada utilizada</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frequência da memória</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Data do controlador</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versão do controlador</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fornecedor do controlador</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modelo do controlador</translation>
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
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocidade da ventoinha</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocidade máxima da ventoinha</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consumo de energia</translation>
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
        <translation>Informações do sistema</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Gestor de tarefas</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID do processo</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Memória (conjunto de trabalho privado)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Memória (conjunto de trabalho)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Memória (pico do conjunto de trabalho)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Memória (delta do conjunto de trabalho)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Caminho da imagem</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Terminar tarefa</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Tipo de arranque</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processos: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Utilização da CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Memória física: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Pretende mesmo terminar o processo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Pretende mesmo desligar a sessão do utilizador &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Pretende mesmo terminar a sessão do utilizador &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Velocidade de atualização</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Violação do protocolo de comunicação.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nome de utilizador ou palavra-passe incorretos.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Erro de criptografia (falha ao encriptar ou desencriptar a mensagem).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>O tipo de sessão especificado não é permitido para o utilizador.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>A versão da aplicação a que se está a ligar é anterior à versão mínima suportada.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Ocorreu um erro de rede (por exemplo, o cabo de rede foi desligado acidentalmente).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>A ligação foi recusada pelo par (ou o tempo limite foi excedido).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>O anfitrião remoto fechou a ligação.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>O endereço do anfitrião não foi encontrado.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>A operação de socket excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>O endereço especificado já está a ser utilizado e foi definido como exclusivo.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>O endereço especificado não pertence ao anfitrião.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>O servidor proxy requer autenticação ou as credenciais estão incorretas.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>O servidor proxy recusou a ligação ou enviou uma resposta inválida.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>O servidor proxy não conseguiu ligar-se ao anfitrião de destino.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Hora de início do serviço</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Inícios do serviço em 7 dias</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de atualização</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Servidor de atualização</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Atualizações automáticas</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativadas</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativadas</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frequência de procura de atualizações</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Última procura de atualizações</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultado da última procura de atualizações</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Última ligação de entrada</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Inícios de sessão com êxito em 7 dias</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Inícios de sessão com êxito desde o início do serviço</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Inícios de sessão falhados em 7 dias</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Inícios de sessão falhados desde o início do serviço</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Ligações em 7 dias</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Ligações desde o início do serviço</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Total de utilizadores</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Utilizadores ativados</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Proteção das definições por palavra-passe</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou mais</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Uma vez por dia</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>A cada %n dia</numerusform>
            <numerusform>A cada %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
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
        <translation>Sem atualizações</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Falha na procura</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Pacote não suportado</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Pacote danificado</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Instalação iniciada</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalação concluída com êxito</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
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
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora da ligação</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Introduza o seu nome de utilizador e palavra-passe para se autenticar no computador remoto.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>A autenticação falhou.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Introduza o código de 6 dígitos da sua aplicação de autenticação.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>O código anterior não foi aceite.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Ativar a autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Abra uma aplicação de autenticação TOTP (Google Authenticator, Microsoft Authenticator ou qualquer alternativa compatível) e adicione uma nova conta lendo o código QR abaixo. Se não for possível ler o código QR, escreva a chave de configuração na aplicação.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Chave de configuração:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Introduza o código de 6 dígitos apresentado pela aplicação para confirmar:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>O código anterior não foi aceite.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Criar base de dados</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Mudar o nome da base de dados</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Eliminar base de dados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Abrir base de dados</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>A base de dados já está aberta.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>A palavra-passe mestra desta base de dados não está definida.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>A base de dados está aberta noutra janela. Feche-a para mudar o nome da base de dados.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Introduza o novo nome da base de dados.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>A base de dados está aberta noutra janela. Feche-a para eliminar a base de dados.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>A base de dados &quot;%1&quot; será eliminada com todos os seus registos e definições.
Eliminar a base de dados?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Não é possível mover a base de dados para a reciclagem. Eliminá-la permanentemente?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Não é possível eliminar a base de dados.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Base de dados n.º 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Não é possível abrir a base de dados.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Palavra-passe mestra inválida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Não é possível desbloquear a base de dados.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As palavras-passe não coincidem.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Não é possível criar a base de dados.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Não é possível mudar o nome da base de dados.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Introduza a palavra-passe mestra para desbloquear a base de dados.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>A palavra-passe mestra desta base de dados está memorizada neste computador.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Introduza o nome e a palavra-passe mestra da nova base de dados.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Base de dados sem nome</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (aberta)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n caráter.</numerusform>
            <numerusform>Nome demasiado longo. O comprimento máximo do nome é de %n carateres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Já existe uma base de dados com este nome.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versão disponível:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Descrição da atualização:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Transferência da atualização em curso...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Atualizar agora!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>A receber informações...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Instale a atualização manualmente: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Será transferida uma atualização. Após a conclusão da transferência, a aplicação será fechada automaticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Todas as sessões ligadas serão terminadas. Não poderá estabelecer ligações até a atualização estar concluída.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Todos os dados não guardados serão perdidos.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Não há atualizações disponíveis.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Erro ao obter as informações da atualização.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Ocorreu um erro ao transferir a atualização: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>O ficheiro transferido está danificado.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Ocorreu um erro ao instalar a atualização.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>A instalar a atualização. Aguarde.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>A transferir a atualização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Servidor de atualização</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Servidor de atualização:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chave pública:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Se o servidor de atualização não for especificado, é utilizado o predefinido. Se a chave pública não for especificada, é utilizada a incorporada.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Foi introduzido um endereço de servidor de atualização inválido.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Introduza o endereço do servidor de atualização.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Foi introduzida uma chave pública inválida.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Falha ao guardar o servidor de atualização.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;nenhum utilizador&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligada</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Consulta de ligação</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inativa</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>À escuta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reposta</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Em baixo</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>A inicializar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Tipos de sessão</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Não é possível criar o diretório da gravação.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Não é possível criar o ficheiro da gravação.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Ocorreu um erro ao escrever a gravação.</translation>
    </message>
</context>
</TS>
