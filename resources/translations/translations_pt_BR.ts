<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Os desenvolvedores do Fyrel Client</translation>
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
        <translation>Faça uma doação!</translation>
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
        <translation>O Fyrel Client é um software livre distribuído sob a Licença Pública Geral GNU versão 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Você pode obter uma cópia da licença aqui:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Você também pode obter uma tradução da licença GNU GPL aqui:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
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
        <translation>Desenvolvedores</translation>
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
        <translation>Ícones por %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>os desenvolvedores do Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Caminho: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Diretório de logs: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Arquivo de log: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informações da compilação</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Branch do Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit do Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data da compilação: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Hora da compilação: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Problemas detectados</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Nenhum problema detectado</translation>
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
        <translation>Usuário</translation>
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
        <translation>Sistema operacional do cliente</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID do host</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Computador do host</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Endereço do host</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Foi informado um caminho de pasta incorreto.</translation>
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
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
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
        <translation>Câmera</translation>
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
        <translation>Unidade óptica</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Unidade removível</translation>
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
        <translation>Pasta Área de trabalho</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Diretório raiz</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Pasta Downloads</translation>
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
        <translation>Pasta Câmera</translation>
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
            <numerusform>A senha não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A senha informada não atende aos requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Deseja informar outra senha?</translation>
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
        <translation>Informe o nome de usuário e a senha</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Conexão com senha de uso único</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usar credenciais salvas</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciais:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Salvar dados de login</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A senha não pode ficar em branco.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>O nome de usuário não pode ficar em branco.</translation>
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
        <translation>Chat do Fyrel</translation>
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
        <translation>Salvar chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Limpar chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>O usuário %1 entrou no chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>O usuário %1 saiu do chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 está digitando...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>O usuário %1 não está conectado (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>O usuário %1 está conectado (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Não há usuários conectados (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>A mensagem é muito longa. O tamanho máximo da mensagem é de %n caractere.</numerusform>
            <numerusform>A mensagem é muito longa. O tamanho máximo da mensagem é de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Arquivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Não foi possível criar um backup no diretório &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Não foi possível criar um backup. Alguns registros do banco de dados estão danificados. Corrija-os ou exclua-os.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Não foi possível criar um backup.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Não foi possível converter o catálogo de endereços para o novo formato. O catálogo de endereços antigo não foi alterado e uma nova tentativa será feita na próxima inicialização. Os detalhes estão no log.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Mostrar a caixa de diálogo de seleção do banco de dados.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Não foi possível abrir a tela. O Fyrel Client precisa de uma sessão de área de trabalho gráfica.</translation>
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
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora da conexão</translation>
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
        <translation>Sistema operacional</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>O roteador especificado não está disponível.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Os dados do roteador estão danificados. Edite o roteador e informe-os novamente.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>O roteador especificado está offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Solicitando conexão com o host...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Oferta de conexão recebida.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Erro ao solicitar conexão via roteador.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessão iniciada.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Conectando ao host %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Conectando ao host %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>O host ainda não está disponível. Aguardando para reconectar...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>A versão do host é mais recente que a versão do cliente (%1 &gt; %2). Atualize o aplicativo.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Tempo esgotado aguardando a reconexão com o host.</translation>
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
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode ficar em branco.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caractere.</numerusform>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nome de usuário inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>O nome de usuário não pode ficar em branco e só pode conter letras, números e os caracteres &quot;_&quot;, &quot;-&quot; e &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A senha não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Informe o nome de usuário, por exemplo %1. Em um computador de um domínio, esta é uma conta do domínio.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Para uma conta de outro domínio, adicione o domínio, por exemplo %1 ou %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Para uma conta local em um computador de um domínio, adicione %1 antes do nome, por exemplo %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenciais do Fyrel</translation>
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
        <translation>Não foi possível adicionar as credenciais</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Não foi possível modificar as credenciais</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Falha ao ler as credenciais.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>As credenciais estão danificadas. Informe-as novamente.</translation>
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
        <translation>Selecione as credenciais a exportar e informe uma senha. O arquivo será criptografado e a mesma senha será exigida para importá-lo.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Falha ao ler as credenciais.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenciais do Fyrel (*.fyrel-credentials);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Exportação concluída com sucesso.
Credenciais exportadas: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Falha ao exportar as credenciais.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Lendo as credenciais...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Gravando o arquivo de credenciais...</translation>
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
        <translation>Selecione um arquivo, informe a senha com que ele foi exportado e abra-o. As credenciais marcadas serão importadas, e as que já existem serão substituídas.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>O arquivo não é um arquivo de credenciais válido.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versão de formato de arquivo não suportada.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Não foi possível descriptografar o arquivo com a senha especificada.</translation>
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
        <translation>Credenciais do Fyrel (*.fyrel-credentials);;Todos os arquivos (*)</translation>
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
        <translation>Não foi possível gravar as credenciais &quot;%1&quot;. A importação foi interrompida.
Credenciais adicionadas: %2
Credenciais substituídas: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importação concluída com sucesso.
Credenciais adicionadas: %1
Credenciais substituídas: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Lendo o arquivo de credenciais...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importando as credenciais...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importando as credenciais: %1 de %2</translation>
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
        <translation>Credenciais do Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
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
        <translation>Entrar</translation>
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
        <translation>Senha atual:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Informe a senha atual.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A senha não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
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
        <translation>Excluir credenciais</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir as credenciais &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Não foi possível excluir as credenciais.</translation>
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
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Alternar para o modo de tela cheia ou voltar</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Rolagem automática</translation>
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
        <translation>Salvar captura de tela...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controle de energia</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fazer logoff</translation>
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
        <translation>Reiniciar no modo de segurança</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Colar a área de transferência como pressionamentos de teclas</translation>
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
        <translation>Gerenciador de tarefas</translation>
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
        <translation>Alternar sessão</translation>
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
        <translation>Tem certeza de que deseja desligar o computador remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Tem certeza de que deseja reiniciar o computador remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Tem certeza de que deseja reiniciar o computador remoto no modo de segurança?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Tem certeza de que deseja encerrar a sessão do usuário no computador remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Tem certeza de que deseja bloquear a sessão do usuário no computador remoto?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Tem certeza de que deseja executar &quot;%1&quot; no computador remoto?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Aguardar o host</translation>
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
        <translation>A sessão foi pausada por um usuário remoto</translation>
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
        <translation>Aguardando o usuário remoto confirmar a captura de tela</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>A tela do dispositivo remoto está bloqueada</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Erro ao receber o fluxo de vídeo: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nome de usuário ou senha inválidos.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>A senha expirou.</translation>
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
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Imagem PNG (*.png);;Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Não foi possível executar o script no computador remoto.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Outro script está em execução no computador remoto. Aguarde o término e tente novamente.</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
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
        <translation>Concluído com sucesso</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Nenhum usuário conectado</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Solicitação inválida</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Nome de diretório ou arquivo inválido</translation>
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
        <translation>Não foi possível abrir o arquivo para leitura</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Não foi possível criar ou substituir o arquivo</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Não foi possível gravar no arquivo</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Unidade não está pronta</translation>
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
        <translation>As pastas escolhidas contêm mais de %L1 arquivos e pastas.</translation>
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
        <translation>O nome não pode conter os caracteres %1.</translation>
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
        <translation>Ir para a pasta pai (Backspace)</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Excluir os objetos selecionados (Delete)</translation>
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
        <translation>Falha ao obter a lista de arquivos: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Falha ao criar o diretório: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Falha ao renomear o item: %1</translation>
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
        <translation>E&amp;xcluir	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Criar pasta</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>O nome da pasta não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>O nome contém caracteres inválidos.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Tem certeza de que deseja excluir os itens selecionados?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Remoção de arquivos</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tarefa atual:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Criando a lista de arquivos a excluir...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Excluindo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Cancelar a remoção dos arquivos.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Excluindo itens.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Ocorreu um erro ao obter a lista de arquivos: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Falha ao excluir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar todos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tarefa atual:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Criando a lista de arquivos a copiar...</translation>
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
        <translation>Cancelar a transferência dos arquivos.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Copiando itens.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar todos</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir todos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Ocorreu um erro ao montar a fila de arquivos para cópia</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Falha ao criar o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Falha ao criar o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Falha ao abrir o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Falha ao gravar o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Espaço livre insuficiente no disco para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Falha ao ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Tipo de erro desconhecido ao copiar arquivos</translation>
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
        <translation>Os dados do roteador estão danificados. Edite o roteador e informe-os novamente.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>O host é acessado por meio de um roteador, mas nenhum roteador está definido. Adicione um roteador ou informe o endereço do host em vez do seu ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Falha ao ler o roteador.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>O roteador está desativado. Ative-o nas configurações do roteador para se conectar a este host.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>O host tem um endereço incorreto.</translation>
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
        <translation>ID do host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome de exibição</translation>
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
        <translation>Sistema operacional</translation>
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
        <translation>Última conexão</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>O host ainda não enviou telemetria.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Não foi possível ler a telemetria do host.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>A telemetria do host está em um formato mais recente. Atualize o cliente para visualizá-la.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode ficar em branco.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caractere.</numerusform>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Comentário muito longo. O tamanho máximo do comentário é de %n caractere.</numerusform>
            <numerusform>Comentário muito longo. O tamanho máximo do comentário é de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Foi informado um endereço de host inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>O nome de usuário não pode ficar em branco e só pode conter letras, números e os caracteres &quot;_&quot;, &quot;-&quot; e &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Informe o nome de usuário e a senha, ou deixe ambos em branco.</translation>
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
        <translation>Grupo pai:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome de exibição</translation>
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
        <translation>Já existe um grupo com este nome no grupo pai selecionado.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Não foi possível adicionar o grupo</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Não foi possível modificar o grupo</translation>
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
        <translation>Host</translation>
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
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Endereço / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nome do host, endereço IP ou ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usar credenciais salvas</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Adicionar host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Editar host</translation>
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
        <translation>Falha ao ler os dados do banco de dados local.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Já existe um host com este nome no grupo selecionado.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Não foi possível adicionar o host</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Não foi possível modificar o host</translation>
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
        <translation>Falha ao obter as informações do host do banco de dados local.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Os dados do host estão danificados. Informe-os novamente.</translation>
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
        <translation>Última conexão</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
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
        <translation>Conexão rápida...</translation>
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
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Conector MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Trocar banco de dados...</translation>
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
        <translation>Abrir sessões em abas</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ajuda online...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gerenciamento</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Tem certeza de que deseja fechar o aplicativo?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Feche todas as sessões para trocar o banco de dados.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Feche todas as caixas de diálogo para trocar o banco de dados.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Feche todas as sessões para bloquear o aplicativo.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Feche todas as caixas de diálogo para bloquear o aplicativo.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>As configurações têm alterações não salvas. Bloquear o aplicativo sem salvar?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>As configurações têm alterações não salvas. Trocar o banco de dados sem salvar?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>As configurações têm alterações não salvas. Fechar o aplicativo sem salvar?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>O conector MCP já está em uso por outra janela do aplicativo.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Não foi possível ativar o conector MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Aplicativo desconhecido</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Conector MCP. Conectado: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - IA conectada</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciais</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Não foi possível abrir um navegador. A ajuda online está em:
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
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Limpar eventos</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Adicionar host</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Excluir host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Editar host</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Copiar host</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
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
        <translation>Excluir espaço</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editar usuário</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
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
        <translation>Salvar...</translation>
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
        <translation>Criar backup...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurar do backup...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Atualizar status automaticamente</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Excluir hosts</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Backup do Fyrel (*.fyrel-backup);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Exportação concluída com sucesso.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Roteador exportado</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Hosts do roteador exportados: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Grupos locais exportados: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Hosts locais exportados: %L1</translation>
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
        <translation>Importação concluída com sucesso.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Roteador importado</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Hosts do roteador importados: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Grupos locais importados: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Hosts locais importados: %L1</translation>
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
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Alguns registros do banco de dados estão danificados. Corrija-os ou exclua-os e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Falha ao criar o backup.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>O arquivo não é um backup válido.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versão de formato de arquivo não suportada.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Não foi possível descriptografar o arquivo com a senha especificada.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>O backup não contém dados, portanto nada foi alterado.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Falha ao restaurar do backup.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Tudo o que está armazenado agora será excluído e substituído pelo conteúdo do backup. Os dados sincronizados no roteador e nos outros dispositivos da conta salva no backup também serão substituídos. Continuar?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Tudo o que está armazenado agora será excluído e substituído pelo conteúdo do backup. Continuar?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>O banco de dados não está disponível.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Criar backup</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar do backup</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>O backup foi feito em outra instalação. Informe a senha mestra usada nela.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Os dados do host estão danificados. Edite o host e informe-os novamente.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Falha ao obter as informações do host do banco de dados local.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(cópia)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Falha ao adicionar o host ao banco de dados local.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir %Ln host?</numerusform>
            <numerusform>Tem certeza de que deseja excluir %Ln hosts?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Não foi possível remover o host</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao excluir %n dos hosts selecionados.</numerusform>
            <numerusform>Falha ao excluir %n dos hosts selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o espaço &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Falha ao excluir o espaço.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Tem certeza de que deseja excluir o grupo &quot;%1&quot;? Os hosts atribuídos a este grupo ou aos seus subgrupos serão movidos para a raiz do espaço.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Falha ao excluir o grupo.</translation>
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
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Verificando o backup: %1 de %2 registros</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Lendo o catálogo de endereços...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Lendo o catálogo de endereços: %1 de %2 registros</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Lendo o arquivo...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Gravando o catálogo de endereços...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Gravando o arquivo...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Excluídos %1 de %2 hosts...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>A exclusão foi cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln dos hosts selecionados foi excluído.</numerusform>
            <numerusform>%Ln dos hosts selecionados foram excluídos.</numerusform>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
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
        <translation>Falha ao conectar ao servidor de retransmissão</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID do host</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Endereço do host</translation>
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
        <translation>Tempo ocioso</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Processo ocioso do sistema</translation>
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
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Recursos da área de trabalho</translation>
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
        <translation>Mostrar o formato do cursor remoto</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Mostrar a posição do cursor remoto</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Desativar efeitos da área de trabalho</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Desativar papel de parede da área de trabalho</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Bloquear o computador ao desconectar</translation>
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
        <translation>Tela da área de trabalho</translation>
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
        <translation>Ajustar a imagem ao tamanho da janela no lado do host</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Gravação da área de trabalho</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Iniciar automaticamente a gravação das sessões ao conectar</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Caminho de gravação:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Conexões UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Permitir conexões diretas</translation>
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
        <translation>Renomear perfil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode ficar em branco.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caractere.</numerusform>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caracteres.</numerusform>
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
        <translation>Não foi possível adicionar o perfil.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Falha ao ler o perfil.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Renomear perfil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Não foi possível renomear o perfil.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Não foi possível excluir o perfil.</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Não foi possível salvar o perfil.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>O perfil está danificado. Corrija-o ou exclua-o.</translation>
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
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Concluindo antes de o aplicativo ser fechado...</translation>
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
        <translation>Conexão rápida</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nome do host, endereço IP ou ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Foi informado um endereço de host inválido.</translation>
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
        <translation>Hora da conexão</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Tamanho do pool</translation>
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
        <translation>Sistema operacional</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>O roteador %1 não realizou a autenticação de dois fatores. Não é possível entrar.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Conectado como outro usuário. A sincronização de dados foi desativada.</translation>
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
        <translation>Usuário</translation>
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
        <translation>ID, nome do computador ou endereço do host</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Redefinir filtro</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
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
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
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
        <translation>Tem certeza de que deseja desconectar o cliente &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Tem certeza de que deseja desconectar %n cliente?</numerusform>
            <numerusform>Tem certeza de que deseja desconectar %n clientes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Falha ao desconectar %n dos clientes selecionados.</numerusform>
            <numerusform>Falha ao desconectar %n dos clientes selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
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
        <translation>A sincronização de dados será redefinida após a conexão com o roteador %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Conectando ao roteador %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Muitas tentativas malsucedidas. O roteador %1 voltará a aceitar códigos em cerca de %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>O código não foi aceito pelo roteador %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>O roteador %1 está aguardando um código de dois fatores.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Conexão com o roteador %1 estabelecida.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>A versão do roteador %1 é mais recente que a versão do cliente (%2 &gt; %3). Atualize o cliente.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Desconectado do roteador %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>A sincronização de dados está ativada.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>A chave de sincronização não pode ser aberta com a senha da conta. Entre com a senha atual em um dispositivo que já esteja sincronizado.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Erro de sincronização: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>O roteador retornou uma resposta inválida à sincronização.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>A sincronização foi interrompida devido a um erro neste dispositivo.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Não foi possível salvar o usuário do roteador %1. A sincronização de dados não funciona nesta conexão.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>O roteador rejeitou a solicitação.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Erro interno desconhecido.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>ID de registro inválido.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Foram enviados dados inválidos.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Já existe um registro com o nome especificado.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Registro não encontrado. A lista pode estar desatualizada.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Os dados foram alterados no roteador. Atualize a lista e tente novamente.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>A conexão com o roteador foi perdida.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>O host com o ID especificado não está online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Não há retransmissores disponíveis ou o pool de chaves está vazio.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Muitas solicitações de conexão. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>O limite do número de registros foi atingido.</translation>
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
        <translation>Grupo pai:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome de exibição</translation>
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
        <translation>O nome do grupo não pode ficar em branco.</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n hosts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Propriedades do host</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nome de exibição:</translation>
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
        <translation>Usar credenciais salvas</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Falha ao ler as credenciais do host.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>As credenciais do host estão danificadas. Informe-as novamente.</translation>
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
        <translation>Informe o nome de usuário e a senha, ou deixe ambos em branco.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Falha ao salvar as credenciais.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Falha ao salvar o perfil.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID do host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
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
        <translation>Redefinir filtro</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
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
        <translation>Fora de qualquer espaço</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n hosts</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja desconectar o host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Tem certeza de que deseja desconectar %n host?</numerusform>
            <numerusform>Tem certeza de que deseja desconectar %n hosts?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao desconectar %n dos hosts selecionados.</numerusform>
            <numerusform>Falha ao desconectar %n dos hosts selecionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n host será excluído.</numerusform>
            <numerusform>%n hosts serão excluídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Excluir um host fará com que toda a sua configuração de conexão com o roteador seja excluída, e o aplicativo será desinstalado do host. Esta operação é irreversível. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao remover %n dos hosts selecionados.</numerusform>
            <numerusform>Falha ao remover %n dos hosts selecionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao verificar atualizações em %n dos hosts selecionados.</numerusform>
            <numerusform>Falha ao verificar atualizações em %n dos hosts selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>O roteador enviou %1 linhas para uma página de %2; só as primeiras %2 são mostradas.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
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
        <translation>Tem certeza de que deseja desconectar o par &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja desconectar o retransmissor &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Tem certeza de que deseja desconectar %n retransmissor?</numerusform>
            <numerusform>Tem certeza de que deseja desconectar %n retransmissores?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Falha ao desconectar %n dos retransmissores selecionados.</numerusform>
            <numerusform>Falha ao desconectar %n dos retransmissores selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>O roteador aceitou a nova senha, mas o registro não foi atualizado.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>O roteador não confirmou a alteração. A senha armazenada não foi alterada; se o roteador a aplicou, entre com a nova senha.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>O roteador está aguardando um código de dois fatores.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Informar código</translation>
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
        <translation>A autenticação de dois fatores está bloqueada após muitas tentativas malsucedidas.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>A autenticação de dois fatores precisa ser configurada para este roteador.</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Aprovar um host dará a ele acesso permanente ao roteador. Tem certeza de que deseja aprovar o host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Aprovar hosts dará a eles acesso permanente ao roteador. Tem certeza de que deseja aprovar %n host?</numerusform>
            <numerusform>Aprovar hosts dará a eles acesso permanente ao roteador. Tem certeza de que deseja aprovar %n hosts?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Falha ao aprovar o host.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao aprovar %n dos hosts selecionados.</numerusform>
            <numerusform>Falha ao aprovar %n dos hosts selecionados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propriedades do usuário</translation>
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
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Senha (repetir):</translation>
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
        <translation>Desativar conta de usuário</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Redefinir autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Entrou em</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Sair de todas</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gerente</translation>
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
        <translation>Falha ao obter a lista de usuários.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>O usuário foi excluído em outro console.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Clique duas vezes para alterar</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>O roteador mantém o endereço de e-mail armazenado: um endereço pode ser alterado, mas não removido.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>O endereço de e-mail é inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>O nome de usuário não pode ficar em branco e só pode conter letras, números e os caracteres _, -, . e @. Ele não pode ser composto apenas de dígitos.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>As senhas informadas não coincidem.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A senha não pode ter mais de %n caractere.</numerusform>
            <numerusform>A senha não pode ter mais de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A senha não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A senha informada não atende aos requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Deseja informar outra senha?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Erro interno desconhecido ao criar ou modificar um usuário.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>O nome de usuário informado já existe.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Redefinir a autenticação de dois fatores encerrará todas as suas sessões e obrigará você a se cadastrar novamente no próximo login. Continuar?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Redefinir a autenticação de dois fatores encerrará todas as sessões deste usuário e o obrigará a se cadastrar novamente no próximo login. Continuar?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>O token da sua sessão atual.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Este é o token da sua sessão atual. Revogá-lo desconectará você. Continuar?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Tem certeza de que deseja desconectar este usuário desta sessão?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Tem certeza de que deseja desconectar este usuário de todas as sessões?</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Itens por página:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Falha ao obter a lista de usuários.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n usuário</numerusform>
            <numerusform>%n usuários</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Não é possível excluir um usuário interno.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o usuário &quot;%1&quot;?</translation>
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
        <translation>O espaço foi excluído em outro console.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Falha ao obter a lista de usuários.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>O nome do espaço não pode ficar em branco.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Já existe um espaço com o nome especificado.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>O espaço foi alterado em outro console. As listas estão sendo atualizadas - verifique as alterações e salve novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Tem certeza de que deseja remover o host do espaço?</translation>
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
        <translation>Usuários disponíveis</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Conceder acesso ao usuário selecionado</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Revogar o acesso do usuário selecionado</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Usuários com acesso</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Hosts não atribuídos</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Mover o host selecionado para o espaço</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Remover o host selecionado do espaço</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hosts no espaço</translation>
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
        <translation>O script foi concluído.</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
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
        <translation>Pesquisando…</translation>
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
        <translation>Área de trabalho inteira</translation>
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
        <translation>Pausado</translation>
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
        <translation>Parada pendente</translation>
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
        <translation>Início sob demanda</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Início na inicialização</translation>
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
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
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
        <translation>As configurações têm alterações não salvas. Instalar a atualização sem salvar?</translation>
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
        <translation>Nome exibido ao conectar:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Informe um nome ou deixe o campo em branco</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Pedir confirmação ao fechar o aplicativo</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Os dados do roteador estão danificados. Informe-os novamente.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nome do host ou endereço IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Redefinir sincronização...</translation>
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
        <translation>Backup</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Criar backups ao iniciar o aplicativo</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Diretório:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Manter backups por:</translation>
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
        <translation>Desbloquear automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Alterar senha mestra...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Conector MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Permitir o uso do MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Adicione este comando aos servidores MCP do aplicativo de IA:</translation>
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
        <translation>Permitir entrar com credenciais salvas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Verificar atualizações ao iniciar</translation>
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
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>As configurações têm alterações não salvas. Fechar a aba sem salvar?</translation>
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
        <translation>Gerente</translation>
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
        <translation>Falha ao salvar as configurações.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>O novo idioma será aplicado após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Falha ao ler o roteador.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Foi informado um endereço de roteador inválido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>O nome de usuário não pode ficar em branco e só pode conter letras, números e os caracteres _, - e .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A senha não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Falha ao salvar o roteador.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Os dados sincronizados deste dispositivo serão enviados para o armazenamento da conta &quot;%1&quot;. Continuar?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Os dados sincronizados no roteador e nos outros dispositivos da conta serão substituídos pelos dados deste dispositivo. Redefinir a sincronização?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Falha ao redefinir a sincronização.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Desbloquear automaticamente</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Informe a senha mestra para desbloquear o aplicativo automaticamente ao iniciar.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Senha mestra inválida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Não foi possível desbloquear o banco de dados.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Não foi possível ativar o desbloqueio automático.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Alterar senha mestra</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Informe sua senha atual e escolha uma nova.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Senha atual inválida.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Alguns registros do banco de dados estão danificados. Corrija-os ou exclua-os e tente novamente.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Não foi possível alterar a senha.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>As configurações serão aplicadas após reiniciar o aplicativo.</translation>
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
        <translation>Não foi possível ler as configurações de proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Foi informado um endereço de proxy inválido.</translation>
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
            <numerusform>A senha não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A senha não pode ter mais de %n caractere.</numerusform>
            <numerusform>A senha não pode ter mais de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A senha informada não atende aos requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Deseja informar outra senha?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o grupo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Não foi possível remover o grupo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Alterando a senha. Aguardando a sessão entrar novamente...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Falha ao mover o grupo.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Já existe um grupo com este nome no grupo pai selecionado.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Já existe um host com este nome no grupo selecionado.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Falha ao mover o host para o grupo selecionado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n dos hosts selecionados não foi movido porque já existem hosts com os mesmos nomes no grupo selecionado.</numerusform>
            <numerusform>%n dos hosts selecionados não foram movidos porque já existem hosts com os mesmos nomes no grupo selecionado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Falha ao mover %n dos hosts selecionados.</numerusform>
            <numerusform>Falha ao mover %n dos hosts selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Falha ao mover os hosts para o grupo selecionado.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>O roteador enviou %1 espaços; só os primeiros %2 são mostrados.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>O roteador enviou %1 grupos do espaço &quot;%2&quot;; só os primeiros %3 são mostrados.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Mover hosts</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Movidos %1 de %2 hosts...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>A movimentação foi cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln dos hosts selecionados foi movido.</numerusform>
            <numerusform>%Ln dos hosts selecionados foram movidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Os espaços do roteador contêm, no total, mais de %1 grupos; os grupos de %2 espaços não são mostrados por completo.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Log de acesso</translation>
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
        <translation>Hosts aprovados</translation>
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
        <translation>Hosts não aprovados</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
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
        <translation>Fornecedor do driver</translation>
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
        <translation>Nome de exibição</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicialização</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Arquivo executável</translation>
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
        <translation>Próxima</translation>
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
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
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
        <translation>Nome de usuário</translation>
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
        <translation>Nome de exibição</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicialização</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Arquivo executável</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Salvar (Ctrl+S)</translation>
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
        <translation>Arquivo HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Arquivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Falha ao salvar o arquivo: %1</translation>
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
        <translation>Adaptadores de vídeo</translation>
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
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Drivers</translation>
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
        <translation>Adaptadores de rede</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rotas</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Compartilhamentos de rede</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Arquivos abertos</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variáveis de ambiente</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Logs de eventos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupos de usuários</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>O host enviou uma lista com mais de %1 entradas; só as primeiras %1 são mostradas.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>O host enviou listas com mais de %1 entradas; só as primeiras %1 de cada uma são mostradas.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>O host enviou listas mais longas do que esta página guarda; só as primeiras entradas de cada uma são mostradas.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>O host enviou um texto com mais de %1; só o início é mostrado.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>O host enviou %1 textos com mais de %2; só o início de cada um é mostrado.</translation>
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
        <translation>Recursos de segurança</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Recursos de gerenciamento de energia</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Recursos de virtualização</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Outros recursos</translation>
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
        <translation>Totalmente associativo</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>Associativo de %1 vias</translation>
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
        <translation>Compartilhado por</translation>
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
        <translation>Placa-mãe</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Gabinete</translation>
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
        <translation>Slots do sistema</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Dispositivos integrados</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Strings OEM</translation>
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
        <translation>Dispositivos de resfriamento</translation>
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
        <translation>Inicialização do sistema</translation>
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
        <translation>Gabinete %1</translation>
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
        <translation>Slot %1</translation>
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
        <translation>Registro %1</translation>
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
        <translation>Etiqueta de patrimônio</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Localização no gabinete</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Placa hospedeira</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Requer placa filha</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Removível</translation>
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
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Trava presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Número SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Estado na inicialização</translation>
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
        <translation>Status de segurança</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designação do soquete</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soquete</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo de soquete</translation>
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
        <translation>Clock externo</translation>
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
        <translation>Número da peça</translation>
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
        <translation>Virtualização aprimorada</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Controle de energia/desempenho</translation>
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
        <translation>Modo operacional</translation>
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
        <translation>Em soquete</translation>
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
        <translation>Uso atual</translation>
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
        <translation>5 V fornecidos</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V fornecidos</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartilhado</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Sinal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Conexão a quente</translation>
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
        <translation>String %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opção %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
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
        <translation>Tamanho do cache</translation>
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
        <translation>Grupo da unidade de resfriamento</translation>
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
        <translation>Status da inicialização</translation>
    </message>
    <message>
        <source>String</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Handle referenciado</translation>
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
        <translation>Protegido contra gravação</translation>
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
        <translation>Versão do SMBIOS</translation>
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
        <translation>Pausado</translation>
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
        <translation>Parada pendente</translation>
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
        <translation>Início sob demanda</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Início na inicialização</translation>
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
        <translation>Tipo de mídia</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Estado sólido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotacional</translation>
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
        <translation>Tamanho do cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Removível</translation>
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
        <translation>Aplicativo</translation>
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
        <translation>Auditoria bem-sucedida</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Falha na auditoria</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>O host enviou mais eventos do que os %1 solicitados; só os primeiros %1 são mostrados.</translation>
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
        <translation>Chave do produto</translation>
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
        <translation>Senha expirada</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>A senha não expira</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Último logon</translation>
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
        <translation>Versão do EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data de fabricação</translation>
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
        <translation>Clock de pixel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Clock de pixel máximo</translation>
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
        <translation>Recursos suportados</translation>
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
        <translation>Nome do adaptador</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidade da conexão</translation>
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
        <translation>Servidor DHCP nº %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Endereço nº %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway nº %1</translation>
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
        <translation>Usos atuais</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Usos máximos</translation>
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
        <translation>Data de fabricação</translation>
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
        <translation>Capacidade projetada</translation>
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
        <translation>Capacidade com carga total</translation>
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
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descarregando</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Na tomada</translation>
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
        <translation>Fonte de energia</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Status da bateria</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Porcentagem da bateria</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Autonomia com carga total</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Autonomia restante</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Bateria nº %1</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartilhado</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nome do compartilhamento</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Número de trabalhos</translation>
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
        <translation>Processo ocioso do sistema</translation>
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
        <translation>Pausado</translation>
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
        <translation>Parada pendente</translation>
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
        <translation>Início sob demanda</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Início na inicialização</translation>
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
        <translation>Limite</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Valor bruto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>A capacidade reserva está abaixo do limite</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>A temperatura está fora da faixa de operação</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>A confiabilidade está degradada</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>A mídia está em modo somente leitura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>O dispositivo de backup da memória volátil falhou</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>A região de memória persistente não é confiável</translation>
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
        <translation>Limite de reserva disponível</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Porcentagem usada</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Dados lidos</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Dados gravados</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de leitura do host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de gravação do host</translation>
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
        <translation>Desligamentos inseguros</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Erros de mídia</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entradas do log de erros</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tempo em temperatura de aviso</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tempo em temperatura crítica</translation>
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
        <translation>Versão do host</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versão do cliente</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versão do roteador</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Informações do Fyrel</translation>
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
        <translation>Último usuário</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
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
        <translation>Placa-mãe</translation>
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
        <translation>String do adaptador</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>String do BIOS</translation>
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
        <translation>Memória usada</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Tamanho da memória compartilhada</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memória compartilhada usada</translation>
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
        <translation>Data do driver</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versão do driver</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fornecedor do driver</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modelo do driver</translation>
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
        <translation>Velocidade do ventilador</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocidade máxima do ventilador</translation>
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
        <translation>Gerenciador de tarefas</translation>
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
        <translation>Nome de usuário</translation>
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
        <translation>Finalizar tarefa</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Tipo de inicialização</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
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
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fazer logoff</translation>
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
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processos: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Uso da CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Memória física: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Deseja realmente finalizar o processo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Deseja realmente desconectar a sessão do usuário &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Deseja realmente encerrar a sessão do usuário &quot;%1&quot;?</translation>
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
        <translation>Nome de usuário ou senha incorretos.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Erro de criptografia (falha ao criptografar ou descriptografar a mensagem).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>O tipo de sessão especificado não é permitido para o usuário.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>A versão do aplicativo ao qual você está se conectando é anterior à versão mínima suportada.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Ocorreu um erro de rede (por exemplo, o cabo de rede foi desconectado acidentalmente).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>A conexão foi recusada pelo par (ou o tempo esgotou).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>O host remoto fechou a conexão.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>O endereço do host não foi encontrado.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>A operação de soquete excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>O endereço especificado já está em uso e foi definido como exclusivo.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>O endereço especificado não pertence ao host.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>O servidor proxy exige autenticação ou as credenciais estão incorretas.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>O servidor proxy recusou a conexão ou enviou uma resposta inválida.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>O servidor proxy não conseguiu se conectar ao host de destino.</translation>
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
        <translation>Inicializações do serviço em 7 dias</translation>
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
        <translation>Padrão</translation>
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
        <translation>Frequência de verificação de atualizações</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Última verificação de atualizações</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultado da última verificação de atualizações</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Última conexão de entrada</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Logins bem-sucedidos em 7 dias</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Logins bem-sucedidos desde o início do serviço</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Logins com falha em 7 dias</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Logins com falha desde o início do serviço</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Conexões em 7 dias</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Conexões desde o início do serviço</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Total de usuários</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Usuários ativados</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Proteção das configurações por senha</translation>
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
        <translation>Nenhuma atualização</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Pacote não suportado</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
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
        <translation>Instalação concluída com sucesso</translation>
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
        <translation>Sistema operacional</translation>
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
        <translation>Hora da conexão</translation>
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
        <translation>Informe seu nome de usuário e senha para se autenticar no computador remoto.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Falha na autenticação.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nome de usuário ou senha inválidos.</translation>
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
        <translation>Informe o código de 6 dígitos do seu aplicativo autenticador.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>O código anterior não foi aceito.</translation>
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
        <translation>Abra um aplicativo autenticador TOTP (Google Authenticator, Microsoft Authenticator ou qualquer alternativa compatível) e adicione uma nova conta lendo o código QR abaixo. Se não for possível ler o código QR, digite a chave de configuração no aplicativo.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Chave de configuração:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Informe o código de 6 dígitos exibido pelo aplicativo para confirmar:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>O código anterior não foi aceito.</translation>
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
        <translation>Criar banco de dados</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Renomear banco de dados</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Excluir banco de dados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Abrir banco de dados</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>O banco de dados já está aberto.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>A senha mestra deste banco de dados não está definida.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>O banco de dados está aberto em outra janela. Feche-o para renomear o banco de dados.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Informe o novo nome do banco de dados.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>O banco de dados está aberto em outra janela. Feche-o para excluir o banco de dados.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>O banco de dados &quot;%1&quot; será excluído com todos os seus registros e configurações.
Excluir o banco de dados?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Não foi possível mover o banco de dados para a lixeira. Excluí-lo permanentemente?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Não foi possível excluir o banco de dados.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Banco de dados nº 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Não foi possível abrir o banco de dados.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Senha mestra inválida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Não foi possível desbloquear o banco de dados.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Não foi possível criar o banco de dados.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Não foi possível renomear o banco de dados.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Informe a senha mestra para desbloquear o banco de dados.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>A senha mestra deste banco de dados está memorizada neste computador.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Informe o nome e a senha mestra do novo banco de dados.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Banco de dados sem nome</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (aberto)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode ficar em branco.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caractere.</numerusform>
            <numerusform>Nome muito longo. O tamanho máximo do nome é de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Já existe um banco de dados com este nome.</translation>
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
        <translation>Verificando atualizações</translation>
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
        <translation>Download da atualização em andamento...</translation>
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
        <translation>Recebendo informações...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Instale a atualização manualmente: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Uma atualização será baixada. Após a conclusão do download, o aplicativo será fechado automaticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Todas as sessões conectadas serão encerradas. Não será possível estabelecer conexões até que a atualização seja concluída.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Todos os dados não salvos serão perdidos.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nenhuma atualização disponível.</translation>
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
        <translation>Ocorreu um erro ao baixar a atualização: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>O arquivo baixado está danificado.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Ocorreu um erro ao instalar a atualização.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalando a atualização. Aguarde.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Baixando a atualização</translation>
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
        <translation>Se o servidor de atualização não for especificado, será usado o padrão. Se a chave pública não for especificada, será usada a interna.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Foi informado um endereço de servidor de atualização inválido.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Informe o endereço do servidor de atualização.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Foi informada uma chave pública inválida.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Falha ao salvar o servidor de atualização.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;nenhum usuário&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Consulta de conexão</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ociosa</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escutando</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinida</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Inativa</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicializando</translation>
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
        <translation>Gerente</translation>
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
        <translation>Não foi possível criar o diretório da gravação.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Não foi possível criar o arquivo da gravação.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Ocorreu um erro ao gravar a gravação.</translation>
    </message>
</context>
</TS>
