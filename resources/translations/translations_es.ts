<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Información del servicio</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>¡Haga una donación!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versión: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client es software libre publicado bajo la Licencia Pública General de GNU 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Puede obtener una copia de la licencia aquí:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>También puede obtener una traducción de la licencia GNU GPL aquí:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Página principal:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Página de GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Desarrolladores</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traductores</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componentes de terceros</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Gráficos e imágenes</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Iconos de %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>los desarrolladores de Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Directorio de registro: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Archivo de registro: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Información de compilación</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Rama de Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit de Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Fecha de compilación: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Hora de compilación: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Problemas detectados</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>No se detectaron problemas</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Información de versión</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Tipo de sesión</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Equipo del cliente</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>SO del cliente</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID del host</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Equipo del host</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Dirección del host</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Se ha introducido una ruta de carpeta incorrecta.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Almacenamiento interno</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Unidad óptica</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Unidad extraíble</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Unidad fija</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Unidad de red</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Unidad RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Carpeta Escritorio</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Directorio raíz</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Carpeta Descargas</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Carpeta Imágenes</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Carpeta Documentos</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Carpeta Cámara</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Unidad desconocida</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
            <numerusform>La contraseña no puede tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>¡La contraseña introducida no cumple los requisitos de seguridad!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y no debe tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y no debe tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>¿Desea introducir otra contraseña?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Introduzca el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Conexión con contraseña de un solo uso</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usar credenciales guardadas</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciales:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Guardar los datos de inicio de sesión</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>El nombre de usuario no puede estar vacío.</translation>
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
        <translation>Chat de Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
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
        <translation>Borrar chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>El usuario %1 se ha unido al chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>El usuario %1 ha salido del chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 está escribiendo...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>El usuario %1 no ha iniciado sesión (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>El usuario %1 ha iniciado sesión (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>No hay usuarios conectados (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>El mensaje es demasiado largo. La longitud máxima del mensaje es de %n carácter.</numerusform>
            <numerusform>El mensaje es demasiado largo. La longitud máxima del mensaje es de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escritura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>No se puede crear una copia de seguridad en el directorio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>No se puede crear una copia de seguridad. Algunos registros de la base de datos están dañados. Corríjalos o elimínelos.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>No se puede crear una copia de seguridad.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>No se puede convertir la libreta de direcciones al nuevo formato. La libreta de direcciones anterior no se modifica y se volverá a intentar en el próximo inicio. Los detalles están en el registro.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Mostrar el diálogo de selección de base de datos.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>No se puede abrir la pantalla. Fyrel Client necesita una sesión de escritorio gráfica.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora de conexión</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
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
        <translation>El router especificado no está disponible.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Los datos del router están dañados. Edite el router e introdúzcalos de nuevo.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>El router especificado está sin conexión.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Solicitando conexión con el host...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Oferta de conexión recibida.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Error al solicitar la conexión a través del router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesión iniciada.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Conectando con el host %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Conectando con el host %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>El host aún no está disponible. Esperando para volver a conectar...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>La versión del host es más reciente que la versión del cliente (%1 &gt; %2). Actualice la aplicación.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Se agotó el tiempo de espera para volver a conectar con el host.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n carácter.</numerusform>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nombre de usuario no válido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>El nombre de usuario no puede estar vacío y solo puede contener letras, números y los caracteres &quot;_&quot;, &quot;-&quot; y &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Introduzca el nombre de usuario, por ejemplo %1. En un equipo de un dominio, se trata de una cuenta del dominio.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Para una cuenta de otro dominio, añada el dominio, por ejemplo %1 o %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Para una cuenta local en un equipo de un dominio, añada %1 delante del nombre, por ejemplo %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenciales de Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Credenciales del SO</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Añadir credenciales</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Editar credenciales</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>No se pueden añadir las credenciales</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>No se pueden modificar las credenciales</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>No se pudieron leer las credenciales.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Las credenciales están dañadas. Introdúzcalas de nuevo.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Exportar credenciales</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Seleccione las credenciales que desea exportar e introduzca una contraseña. El archivo se cifrará y se necesitará la misma contraseña para importarlo.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>No se pudieron leer las credenciales.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenciales de Fyrel (*.fyrel-credentials);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Exportación completada correctamente.
Credenciales exportadas: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>No se pudieron exportar las credenciales.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Leyendo las credenciales...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Escribiendo el archivo de credenciales...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importar credenciales</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Seleccione un archivo, introduzca la contraseña con la que se exportó y ábralo. Se importarán las credenciales marcadas y se reemplazarán las que ya existan.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>El archivo no es un archivo de credenciales válido.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versión de formato de archivo no compatible.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>No se puede descifrar el archivo con la contraseña especificada.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>No se pudieron importar las credenciales.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenciales de Fyrel (*.fyrel-credentials);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>No se pueden escribir las credenciales &quot;%1&quot;. La importación se ha interrumpido.
Credenciales añadidas: %2
Credenciales reemplazadas: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importación completada correctamente.
Credenciales añadidas: %1
Credenciales reemplazadas: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Leyendo el archivo de credenciales...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importando las credenciales...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importando las credenciales: %1 de %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>La importación se ha cancelado.
Credenciales añadidas: %1
Credenciales reemplazadas: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Credenciales del SO</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenciales de Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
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
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Introduzca la contraseña actual.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Exportar credenciales...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importar credenciales...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Añadir credenciales</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Editar credenciales</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Eliminar credenciales</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar las credenciales &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>No se pueden eliminar las credenciales.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>No se pudieron leer los datos. Es posible que la lista no esté actualizada.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Bloquear barra de herramientas</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Tamaño de ventana automático</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Cambiar al modo de pantalla completa o volver</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Desplazamiento automático</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Enviar combinaciones de teclas</translation>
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
        <translation>Menú avanzado</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Guardar captura de pantalla...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Control de energía</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cerrar sesión del usuario</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Cerrar la sesión</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajustar ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Reiniciar (modo seguro)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Reiniciar en modo seguro</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Pegar el portapapeles como pulsaciones de teclas</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Administrador de tareas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Combinaciones de teclas</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Enviar combinación de teclas</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Cambiar de sesión</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Selección de resolución</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>¿Está seguro de que desea apagar el equipo remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>¿Está seguro de que desea reiniciar el equipo remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>¿Está seguro de que desea reiniciar el equipo remoto en modo seguro?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>¿Está seguro de que desea cerrar la sesión del usuario en el equipo remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>¿Está seguro de que desea bloquear la sesión del usuario en el equipo remoto?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>¿Está seguro de que desea ejecutar &quot;%1&quot; en el equipo remoto?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Esperar al host</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sesión %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Sesión %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Un usuario remoto ha pausado la sesión</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>La sesión no está disponible temporalmente</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>La sesión no está disponible de forma permanente</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Esperando a que el usuario remoto confirme la captura de pantalla</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>La pantalla del dispositivo remoto está bloqueada</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Error al recibir la secuencia de vídeo: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nombre de usuario o contraseña no válidos.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>La contraseña ha caducado.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>La cuenta está bloqueada.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>La cuenta está deshabilitada.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Imagen PNG (*.png);;Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>No se puede ejecutar el script en el equipo remoto.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Hay otro script en ejecución en el equipo remoto. Espere a que termine y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Completado correctamente</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>No hay ningún usuario con la sesión iniciada</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Solicitud no válida</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Nombre de directorio o de archivo no válido</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>La ruta ya existe</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>No se encontraron unidades</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>No se pudo abrir el archivo para lectura</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>No se pudo crear o reemplazar el archivo</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>No se pudo escribir en el archivo</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>La unidad no está lista</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Una ruta de las carpetas elegidas tiene más de %L1 caracteres.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Las carpetas elegidas contienen más de %L1 archivos y carpetas.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Los nombres de las carpetas elegidas suman más de %L1 caracteres.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>El nombre no puede contener los caracteres %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Ir a la carpeta superior (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Actualizar (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Eliminar los objetos seleccionados (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Enviar los objetos seleccionados (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>No se pudo obtener la lista de unidades: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>No se pudo obtener la lista de archivos: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>No se pudo crear el directorio: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>No se pudo cambiar el nombre del elemento: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 objeto(s) seleccionado(s)</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Enviar	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Eliminar	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Crear carpeta</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>El nombre de la carpeta no puede estar vacío.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>El nombre contiene caracteres no válidos.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Eliminación de archivos</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tarea actual:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Creando la lista de archivos que se van a eliminar...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Eliminando:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Cancelar la eliminación de archivos.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Eliminando elementos.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Se produjo un error al obtener la lista de archivos: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>No se pudo eliminar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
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
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tarea actual:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Creando la lista de archivos que se van a copiar...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Cancelar la transferencia de archivos.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Copiando elementos.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Se produjo un error al crear la cola de archivos para copiar</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>No se pudo crear el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>No se pudo crear el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>No hay suficiente espacio libre en el disco para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>No se pudo leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Tipo de error desconocido al copiar archivos</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Equipo remoto</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Error de sesión: %1</translation>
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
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
        <translation>Oscuro</translation>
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
        <translation>Los datos del router están dañados. Edite el router e introdúzcalos de nuevo.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Se accede al host a través de un router, pero no hay ningún router configurado. Añada un router o introduzca la dirección del host en lugar de su ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>No se pudo leer el router.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>El router está desactivado. Actívelo en la configuración del router para conectarse a este host.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>El host tiene una dirección incorrecta.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID del host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Última conexión</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Última modificación</translation>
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
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>El host aún no ha enviado telemetría.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>No se pudo leer la telemetría del host.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>La telemetría del host está en un formato más reciente. Actualice el cliente para verla.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n carácter.</numerusform>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>El comentario es demasiado largo. La longitud máxima del comentario es de %n carácter.</numerusform>
            <numerusform>El comentario es demasiado largo. La longitud máxima del comentario es de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Se ha introducido una dirección de host no válida.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>El nombre de usuario no puede estar vacío y solo puede contener letras, números y los caracteres &quot;_&quot;, &quot;-&quot; y &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Introduzca tanto el nombre de usuario como la contraseña, o deje ambos vacíos.</translation>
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
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>No se pudo leer el grupo.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>No se pudo leer la lista de grupos.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Ya existe un grupo con este nombre en el grupo principal seleccionado.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>No se puede añadir el grupo</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>No se puede modificar el grupo</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>No se pudieron leer los datos. Es posible que la lista no esté actualizada.</translation>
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
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Dirección / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nombre de host, dirección IP o ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usar credenciales guardadas</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciales:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Añadir host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Editar host</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>No se pudo leer la lista de credenciales.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>No se pudo leer la lista de perfiles.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>No se pudieron leer los datos de la base de datos local.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Ya existe un host con este nombre en el grupo seleccionado.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>No se puede añadir el host</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>No se puede modificar el host</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>No se pudo leer la lista de grupos.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>No se pudo obtener la información del host de la base de datos local.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Los datos del host están dañados. Introdúzcalos de nuevo.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Dirección / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Última conexión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Tipo de sesión</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Conexión rápida...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Credenciales...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Perfiles...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Conector MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Cambiar base de datos...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Campo de búsqueda</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Abrir sesiones en pestañas</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ayuda en línea...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>¿Está seguro de que desea cerrar la aplicación?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Cierre todas las sesiones para cambiar de base de datos.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Cierre todos los diálogos para cambiar de base de datos.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Cierre todas las sesiones para bloquear la aplicación.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Cierre todos los diálogos para bloquear la aplicación.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>La configuración tiene cambios sin guardar. ¿Bloquear la aplicación sin guardar?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>La configuración tiene cambios sin guardar. ¿Cambiar de base de datos sin guardar?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>La configuración tiene cambios sin guardar. ¿Cerrar la aplicación sin guardar?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Otra ventana de la aplicación ya está usando el conector MCP.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>No se puede activar el conector MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Aplicación desconocida</translation>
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
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>No se puede abrir un navegador web. La ayuda en línea está en:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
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
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Borrar eventos</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Añadir host</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Eliminar host</translation>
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
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Añadir espacio</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Editar espacio</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Eliminar espacio</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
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
        <translation>Recargar</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Crear copia de seguridad...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurar desde copia de seguridad...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Actualizar estado automáticamente</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Eliminar hosts</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Copia de seguridad de Fyrel (*.fyrel-backup);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Exportación completada correctamente.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router exportado</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Hosts del router exportados: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Grupos locales exportados: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Hosts locales exportados: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Credenciales exportadas: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Perfiles exportados: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importación completada correctamente.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router importado</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Hosts del router importados: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Grupos locales importados: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Hosts locales importados: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Credenciales importadas: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Perfiles importados: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Algunos registros de la base de datos están dañados. Corríjalos o elimínelos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>No se pudo crear la copia de seguridad.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>El archivo no es una copia de seguridad válida.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versión de formato de archivo no compatible.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>No se puede descifrar el archivo con la contraseña especificada.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>La copia de seguridad no contiene datos, por lo que no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>No se pudo restaurar desde la copia de seguridad.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Todo lo almacenado actualmente se eliminará y se reemplazará por el contenido de la copia de seguridad. También se reemplazarán los datos sincronizados en el router y en los demás dispositivos de la cuenta guardada en la copia de seguridad. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Todo lo almacenado actualmente se eliminará y se reemplazará por el contenido de la copia de seguridad. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>La base de datos no está disponible.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crear copia de seguridad</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>La copia de seguridad se creó en otra instalación. Introduzca la contraseña maestra que se usaba allí.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Los datos del host están dañados. Edite el host e introdúzcalos de nuevo.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>No se pudo obtener la información del host de la base de datos local.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(copia)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>No se pudo añadir el host a la base de datos local.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>¿Está seguro de que desea eliminar %Ln host?</numerusform>
            <numerusform>¿Está seguro de que desea eliminar %Ln hosts?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>No se puede quitar el host</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>No se pudo eliminar %n de los hosts seleccionados.</numerusform>
            <numerusform>No se pudieron eliminar %n de los hosts seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el espacio &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>No se pudo eliminar el espacio.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>¿Está seguro de que desea eliminar el grupo &quot;%1&quot;? Los hosts asignados a este grupo o a sus subgrupos se moverán a la raíz del espacio.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>No se pudo eliminar el grupo.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>El tipo de sesión &quot;%1&quot; no está disponible para Soporte rápido.</translation>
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
        <translation>Comprobando la copia de seguridad: %1 de %2 registros</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Leyendo la libreta de direcciones...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Leyendo la libreta de direcciones: %1 de %2 registros</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Leyendo el archivo...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Escribiendo la libreta de direcciones...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Escribiendo el archivo...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Eliminados %1 de %2 hosts...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>La eliminación se ha cancelado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>Se eliminó %Ln de los hosts seleccionados.</numerusform>
            <numerusform>Se eliminaron %Ln de los hosts seleccionados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>No se pudo conectar con el servidor de retransmisión</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID del host</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Dirección del host</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Proceso inactivo del sistema</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Proceso desconocido</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Funciones del escritorio</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Habilitar audio</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Habilitar portapapeles</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Mostrar la forma del cursor remoto</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Mostrar la posición del cursor remoto</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Deshabilitar efectos del escritorio</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Deshabilitar fondo de escritorio</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Bloquear el equipo al desconectar</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Bloquear la entrada remota</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Enviar combinaciones de teclas</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Pantalla del escritorio</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Resolución preferida:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Escalar la imagen al tamaño de la ventana en el host</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Grabación del escritorio</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Iniciar automáticamente la grabación de sesiones al conectar</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Ruta de escritura:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Conexiones UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Permitir conexiones directas</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Permitir UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Permitir el protocolo PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Permitir el protocolo NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Permitir el protocolo UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Añadir perfil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Cambiar nombre del perfil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n carácter.</numerusform>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ya existe un perfil con este nombre.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Añadir perfil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>No se puede añadir el perfil.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>No se pudo leer el perfil.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Cambiar nombre del perfil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>No se puede cambiar el nombre del perfil.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>No se puede eliminar el perfil.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Elegir ruta</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>No se pudo leer la lista de perfiles.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>No se puede guardar el perfil.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>El perfil está dañado. Corríjalo o elimínelo.</translation>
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
        <translation>Finalizando antes de que se cierre la aplicación...</translation>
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
        <translation>Conexión rápida</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nombre de host, dirección IP o ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Se ha introducido una dirección de host no válida.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora de conexión</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Tamaño del pool</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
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
        <translation>El router %1 no realizó la autenticación de dos factores. No es posible iniciar sesión.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Se ha iniciado sesión como otro usuario. La sincronización de datos se ha desactivado.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Dirección o nombre de equipo del cliente</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, nombre de equipo o dirección del host</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Restablecer filtro</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementos por página:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Todos los tipos de sesión</translation>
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
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escritura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>No se puede escribir el archivo.</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementos por página:</translation>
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
        <translation>¿Está seguro de que desea desconectar el cliente &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>¿Está seguro de que desea desconectar %n cliente?</numerusform>
            <numerusform>¿Está seguro de que desea desconectar %n clientes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>No se pudo desconectar %n de los clientes seleccionados.</numerusform>
            <numerusform>No se pudieron desconectar %n de los clientes seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escritura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Historial de eventos borrado.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>La sincronización de datos se restablecerá después de conectar con el router %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Conectando con el router %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Demasiados intentos fallidos. El router %1 volverá a aceptar códigos dentro de unos %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>El router %1 no aceptó el código.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>El router %1 está esperando un código de dos factores.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Conexión con el router %1 establecida.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>La versión del router %1 es más reciente que la versión del cliente (%2 &gt; %3). Actualice el cliente.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Desconectado del router %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>La sincronización de datos está activada.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>La clave de sincronización no se puede abrir con la contraseña de la cuenta. Inicie sesión con la contraseña actual en un dispositivo que ya esté sincronizado.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Error de sincronización: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>El router devolvió una respuesta no válida a la sincronización.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>La sincronización se detuvo debido a un error en este dispositivo.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>No se puede guardar el usuario del router %1. La sincronización de datos no funciona en esta conexión.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>El router rechazó la solicitud.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Error interno desconocido.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>ID de entrada no válido.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Se pasaron datos no válidos.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Ya existe un registro con el nombre especificado.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>No se encontró el registro. Es posible que la lista no esté actualizada.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Los datos han cambiado en el router. Actualice la lista y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Se perdió la conexión con el router.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>El host con el ID especificado no está en línea.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>No hay retransmisores disponibles o el pool de claves está vacío.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Demasiadas solicitudes de conexión. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Se ha alcanzado el límite del número de registros.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Tipo de error desconocido.</translation>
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
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>No se pudo obtener la lista de grupos.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>El nombre del grupo no puede estar vacío.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Error interno desconocido.</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementos por página:</translation>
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
        <translation>Propiedades del host</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nombre para mostrar:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Espacio:</translation>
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
        <translation>Usar credenciales guardadas</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenciales:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>No se pudo leer la lista de perfiles.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>No se pudo leer la lista de credenciales.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>No se pudieron leer las credenciales del host.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Las credenciales del host están dañadas. Introdúzcalas de nuevo.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>No se pudo obtener la lista de espacios.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>No se pudo obtener la lista de grupos.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Introduzca tanto el nombre de usuario como la contraseña, o deje ambos vacíos.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>No se pudieron guardar las credenciales.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID del host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Restablecer filtro</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementos por página:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Todos los espacios</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>En ningún espacio</translation>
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
        <translation>¿Está seguro de que desea desconectar el host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>¿Está seguro de que desea desconectar %n host?</numerusform>
            <numerusform>¿Está seguro de que desea desconectar %n hosts?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>No se pudo desconectar %n de los hosts seleccionados.</numerusform>
            <numerusform>No se pudieron desconectar %n de los hosts seleccionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Se eliminará %n host.</numerusform>
            <numerusform>Se eliminarán %n hosts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Al eliminar un host se eliminará toda su configuración de conexión con el router y se desinstalará la aplicación en el host. Esta operación es irreversible. ¿Está seguro de que desea hacerlo?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>No se pudo quitar %n de los hosts seleccionados.</numerusform>
            <numerusform>No se pudieron quitar %n de los hosts seleccionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>No se pudieron buscar actualizaciones en %n de los hosts seleccionados.</numerusform>
            <numerusform>No se pudieron buscar actualizaciones en %n de los hosts seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escritura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>El router envió %1 filas para una página de %2; solo se muestran las primeras %2.</translation>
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
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea desconectar el par &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea desconectar el retransmisor &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>¿Está seguro de que desea desconectar %n retransmisor?</numerusform>
            <numerusform>¿Está seguro de que desea desconectar %n retransmisores?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>No se pudo desconectar %n de los retransmisores seleccionados.</numerusform>
            <numerusform>No se pudieron desconectar %n de los retransmisores seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escritura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>El router aceptó la nueva contraseña, pero el registro no se actualizó.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>El router no confirmó el cambio. La contraseña almacenada no ha cambiado; si el router lo aplicó, inicie sesión con la nueva.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>El router está esperando un código de dos factores.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Introducir código</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>La autenticación de dos factores está bloqueada tras demasiados intentos fallidos.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Es necesario configurar la autenticación de dos factores para este router.</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementos por página:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Aprobar un host le dará acceso permanente al router. ¿Está seguro de que desea aprobar el host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Aprobar hosts les dará acceso permanente al router. ¿Está seguro de que desea aprobar %n host?</numerusform>
            <numerusform>Aprobar hosts les dará acceso permanente al router. ¿Está seguro de que desea aprobar %n hosts?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>No se pudo aprobar el host.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>No se pudo aprobar %n de los hosts seleccionados.</numerusform>
            <numerusform>No se pudieron aprobar %n de los hosts seleccionados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propiedades del usuario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Contraseña (repetir):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Nivel de acceso:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Deshabilitar cuenta de usuario</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Restablecer la autenticación de dos factores</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Cerrar todas las sesiones</translation>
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
        <translation>No se pudo obtener la lista de usuarios.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>El usuario se eliminó desde otra consola.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Doble clic para cambiar</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>El router conserva la dirección de correo electrónico almacenada: la dirección se puede cambiar, pero no eliminar.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>La dirección de correo electrónico no es válida.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>El nombre de usuario no puede estar vacío y solo puede contener letras, números y los caracteres _, -, . y @. No puede estar formado solo por dígitos.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Las contraseñas introducidas no coinciden.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>La contraseña no puede tener más de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña no puede tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>¡La contraseña introducida no cumple los requisitos de seguridad!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y no debe tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y no debe tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>¿Desea introducir otra contraseña?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Error interno desconocido al crear o modificar un usuario.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>El nombre de usuario introducido ya existe.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Al restablecer la autenticación de dos factores se cerrarán todas sus sesiones y tendrá que volver a registrarse en el próximo inicio de sesión. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Al restablecer la autenticación de dos factores se cerrarán todas las sesiones de este usuario y tendrá que volver a registrarse en el próximo inicio de sesión. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>El token de su sesión actual.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Este es el token de su sesión actual. Si lo revoca, se le desconectará. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>¿Está seguro de que desea cerrar esta sesión del usuario?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>¿Está seguro de que desea cerrar todas las sesiones del usuario?</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementos por página:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>No se pudo obtener la lista de usuarios.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n usuario</numerusform>
            <numerusform>%n usuarios</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>No se puede eliminar un usuario integrado.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el usuario &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>No se pudo obtener la lista de espacios.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>El espacio se eliminó desde otra consola.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>No se pudo obtener la lista de usuarios.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>El nombre del espacio no puede estar vacío.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Ya existe un espacio con el nombre especificado.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>El espacio se modificó desde otra consola. Las listas se están actualizando: revise los cambios y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>¿Está seguro de que desea quitar el host del espacio?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Propiedades del espacio</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Usuarios disponibles</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Conceder acceso al usuario seleccionado</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Revocar el acceso del usuario seleccionado</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Usuarios con acceso</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Hosts sin asignar</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Mover el host seleccionado al espacio</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Quitar el host seleccionado del espacio</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hosts en el espacio</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>El script se está ejecutando...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>El script ha terminado.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Dirección / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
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
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>más de %L1 resultados</translation>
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
        <translation>Escritorio completo</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuación pendiente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendiente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Inicio pendiente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Detención pendiente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Inicio a petición</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Inicio en el arranque</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Inicio del sistema</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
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
        <translation>La configuración tiene cambios sin guardar. ¿Instalar la actualización sin guardar?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <translation>Nombre que se muestra al conectar:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Introduzca un nombre o deje el campo vacío</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Pedir confirmación al cerrar la aplicación</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Los datos del router están dañados. Introdúzcalos de nuevo.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nombre de host o dirección IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Nivel de acceso:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Sincronizar datos</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Restablecer la sincronización...</translation>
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
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Crear copias de seguridad al iniciar la aplicación</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Conservar las copias de seguridad durante:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Bloquear tras un periodo de inactividad:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Desbloquear automáticamente al iniciar</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Cambiar la contraseña maestra...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Conector MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Permitir el uso de MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Añada este comando a los servidores MCP de la aplicación de IA:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Tipos de sesión permitidos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Confirmar acciones automáticamente</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Permitir el inicio de sesión con credenciales guardadas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canal de actualización:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Servidor de actualizaciones:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Cambiar el servidor de actualizaciones...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>La configuración tiene cambios sin guardar. ¿Cerrar la pestaña sin guardar?</translation>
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
        <translation>1 mes</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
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
        <translation>No bloquear</translation>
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
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Elegir ruta</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>El nuevo idioma se aplicará después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>No se pudo leer el router.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Se ha introducido una dirección de router no válida.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>El nombre de usuario no puede estar vacío y solo puede contener letras, números y los caracteres _, - y . (punto).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>No se pudo guardar el router.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Los datos sincronizados de este dispositivo se enviarán al almacenamiento de la cuenta &quot;%1&quot;. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Los datos sincronizados en el router y en los demás dispositivos de la cuenta se reemplazarán por los datos de este dispositivo. ¿Restablecer la sincronización?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>No se pudo restablecer la sincronización.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Desbloquear automáticamente</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Introduzca la contraseña maestra para desbloquear la aplicación automáticamente al iniciar.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Contraseña maestra no válida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>No se puede desbloquear la base de datos.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>No se puede activar el desbloqueo automático.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Cambiar la contraseña maestra</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Introduzca la contraseña actual y elija una nueva.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>La contraseña actual no es válida.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Algunos registros de la base de datos están dañados. Corríjalos o elimínelos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>No se puede cambiar la contraseña.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>La configuración se aplicará después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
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
        <translation>No se puede leer la configuración del proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Se ha introducido una dirección de proxy no válida.</translation>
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
        <translation>No se pudieron leer los datos. Es posible que la lista no esté actualizada.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña no puede tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>La contraseña no puede tener más de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>¡La contraseña introducida no cumple los requisitos de seguridad!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y no debe tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y no debe tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>¿Desea introducir otra contraseña?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el grupo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>No se puede quitar el grupo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Cambiando la contraseña. Esperando a que la sesión vuelva a iniciarse...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>No se pudo mover el grupo.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Ya existe un grupo con este nombre en el grupo principal seleccionado.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Ya existe un host con este nombre en el grupo seleccionado.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>No se pudo mover el host al grupo seleccionado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n de los hosts seleccionados no se movió porque ya existen hosts con el mismo nombre en el grupo seleccionado.</numerusform>
            <numerusform>%n de los hosts seleccionados no se movieron porque ya existen hosts con los mismos nombres en el grupo seleccionado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>No se pudo mover %n de los hosts seleccionados.</numerusform>
            <numerusform>No se pudieron mover %n de los hosts seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>No se pudieron mover los hosts al grupo seleccionado.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>El router envió %1 espacios; solo se muestran los primeros %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>El router envió %1 grupos del espacio &quot;%2&quot;; solo se muestran los primeros %3.</translation>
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
        <translation>El movimiento se ha cancelado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>Se movió %Ln de los hosts seleccionados.</numerusform>
            <numerusform>Se movieron %Ln de los hosts seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Los espacios del router contienen en total más de %1 grupos; los grupos de %2 espacios no se muestran completos.</translation>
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
        <translation>Registro de acceso</translation>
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
        <translation>Hosts aprobados</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Soporte rápido</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Retransmisores</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Hosts no aprobados</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Buscar en Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Dirección local</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Puerto local</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Dirección remota</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Puerto remoto</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Proveedor del controlador</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Buscar en Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicio</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Archivo ejecutable</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Primero</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID del evento</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Número de bloqueos</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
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
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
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
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Archivo ejecutable</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Actualizar (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Archivo HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Archivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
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
        <translation>Procesador</translation>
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
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opciones de energía</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Adaptadores de red</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Recursos compartidos de red</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Archivos abiertos</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variables de entorno</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Registros de eventos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupos de usuarios</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>El host envió una lista de más de %1 entradas; solo se muestran las primeras %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>El host envió listas de más de %1 entradas; solo se muestran las primeras %1 de cada una.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>El host envió listas más largas de lo que esta página conserva; solo se muestran las primeras entradas de cada una.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>El host envió un texto de más de %1; solo se muestra su comienzo.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>El host envió %1 textos de más de %2; solo se muestra el comienzo de cada uno.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Propiedades del procesador</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Conjunto de instrucciones</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funciones de seguridad</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funciones de administración de energía</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funciones de virtualización</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Otras funciones</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paquetes</translation>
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
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Caché de datos L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Caché de instrucciones L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Caché L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociatividad</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Totalmente asociativa</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 vías</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Tamaño de línea</translation>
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
        <translation>Compartida por</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 hilos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Propiedades DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Placa base</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chasis</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Procesadores</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Conectores de puerto</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Ranuras del sistema</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Dispositivos integrados</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Cadenas OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opciones de configuración</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Matrices de memoria</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Dispositivos de memoria</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Errores de memoria</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Direcciones de matrices de memoria</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Direcciones de dispositivos de memoria</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondas de voltaje</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositivos de refrigeración</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sondas de temperatura</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sondas de corriente</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Arranque del sistema</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Dispositivo TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Información adicional del procesador</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventario de firmware</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Placa %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Chasis %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Procesador %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Caché L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Puerto %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ranura %1</translation>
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
        <translation>Rango %1</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Tamaño de la ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisión del firmware</translation>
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
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Etiqueta de activo</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Ubicación en el chasis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Placa anfitriona</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Requiere placa secundaria</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Reemplazable</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Intercambiable en caliente</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Cerradura presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Número de SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Estado al arrancar</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Estado de la fuente de alimentación</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Estado térmico</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Estado de seguridad</translation>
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
        <translation>Cables de alimentación</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designación del zócalo</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Zócalo</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo de zócalo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Reloj externo</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Número de núcleos</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Núcleos habilitados</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Número de hilos</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Hilos habilitados</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Número de pieza</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Compatible con 64 bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multinúcleo</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hilo de hardware</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Protección de ejecución</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualización mejorada</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Control de energía/rendimiento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Tamaño instalado</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Tamaño máximo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Tipo de SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tipos de SRAM compatibles</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Tipo de corrección de errores</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociatividad</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con zócalo</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo de puerto</translation>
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
        <translation>Designación</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ancho del bus de datos</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Uso actual</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Dirección del bus</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V suministrados</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V suministrados</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Señal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Conexión en caliente</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Señal SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcación</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instancia del tipo</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Cadena %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacidad máxima</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Detalle del tipo</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnología</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Velocidad configurada</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Ancho total</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ancho de datos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Voltaje mínimo</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Voltaje máximo</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Voltaje configurado</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Tamaño no volátil</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Tamaño volátil</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamaño de la caché</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Tamaño lógico</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularidad</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Síndrome del fabricante</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Dirección de la matriz de memoria</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Dirección del dispositivo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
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
        <translation>Dirección inicial</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Dirección final</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ancho de partición</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Posición de fila de la partición</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Posición de entrelazado</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profundidad de datos entrelazados</translation>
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
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Grupo de la unidad de refrigeración</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Velocidad nominal</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Estado de arranque</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cadena</translation>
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
        <translation>Desplazamiento referenciado</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID del fabricante</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Versión de la especificación</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurable por firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurable por software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurable por el OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formato de versión</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Versión mínima compatible</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formato del ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Actualizable</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protegido contra escritura</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Componente %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Componentes asociados</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Versión de SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Estructuras</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Tamaño de las estructuras</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuación pendiente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendiente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Inicio pendiente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Detención pendiente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Inicio a petición</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Inicio en el arranque</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Inicio del sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisión del firmware</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo de bus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de medio</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Estado sólido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Giratorio</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Velocidad de rotación</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamaño de la caché</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Auditoría correcta</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Auditoría con errores</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>El host envió más eventos que los %1 solicitados; solo se muestran los primeros %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Clave de producto</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Versión de la licencia</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Campo desconocido</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Directorio personal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Contraseña caducada</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>La contraseña no caduca</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Último inicio de sesión</translation>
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
        <translation>Nombre del monitor</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nombre del fabricante</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID del monitor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Versión de EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Semana %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Tamaño diagonal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Frecuencia horizontal</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Frecuencia vertical</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Reloj de píxeles</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Reloj de píxeles máximo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tipo de señal de entrada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funciones compatibles</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modos de vídeo compatibles</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógica</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nombre del adaptador</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidad de conexión</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP habilitado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Dirección n.º %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Puerta de enlace n.º %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Usos actuales</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Usos máximos</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Sin límite</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacidad de diseño</translation>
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
        <translation>Capacidad con carga completa</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Desgaste</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacidad actual</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Alimentación conectada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Porcentaje de batería restante</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Duración total de la batería</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Duración restante de la batería</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batería n.º %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Batería de CC</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Red eléctrica de CA</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Sin batería</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nombre del recurso compartido</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Número de trabajos</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Proceso desconocido</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Proceso inactivo del sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuación pendiente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendiente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Inicio pendiente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Detención pendiente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Inicio a petición</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Inicio en el arranque</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Inicio del sistema</translation>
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
        <translation>Peor</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Datos de estado</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>Correcto. Siempre superado</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>Correcto. El valor es normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Advertencia. El valor indica un fallo inminente</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Advertencia. El valor no es normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>La capacidad de reserva está por debajo del umbral</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>La temperatura está fuera del rango de funcionamiento</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>La fiabilidad se ha degradado</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>El medio está en modo de solo lectura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Falló el dispositivo de respaldo de la memoria volátil</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>La región de memoria persistente no es fiable</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Advertencia crítica</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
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
        <translation>Reserva disponible</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Umbral de reserva disponible</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Porcentaje utilizado</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Datos leídos</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Datos escritos</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de lectura del host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de escritura del host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tiempo de actividad del controlador</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Ciclos de encendido</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tiempo encendido</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Apagados inseguros</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Errores del medio</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entradas del registro de errores</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tiempo con temperatura de advertencia</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tiempo con temperatura crítica</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Grupo de trabajo</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tiempo de actividad</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Versión del host</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versión del router</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Información de Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Clave de licencia</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Fecha de instalación</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Último usuario</translation>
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
        <translation>Placa base</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libres)</translation>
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
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Cadena del adaptador</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Cadena de la BIOS</translation>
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
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, dispositivo %2, función %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Tamaño de memoria</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Memoria usada</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Tamaño de la memoria compartida</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memoria compartida usada</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frecuencia de la memoria</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Fecha del controlador</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Proveedor del controlador</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modelo del controlador</translation>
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
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocidad máxima del ventilador</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consumo de energía</translation>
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
        <translation>Información del sistema</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Administrador de tareas</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID del proceso</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Memoria (espacio de trabajo privado)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Memoria (espacio de trabajo)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Memoria (espacio de trabajo máximo)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Memoria (variación del espacio de trabajo)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Ruta de la imagen</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Finalizar tarea</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Tipo de inicio</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Nombre de la sesión</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cerrar sesión del usuario</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Procesos: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Uso de CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Memoria física: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>¿Realmente desea finalizar el proceso &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>¿Realmente desea desconectar la sesión del usuario &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>¿Realmente desea finalizar la sesión del usuario &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Velocidad de actualización</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Infracción del protocolo de comunicación.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Error criptográfico (falló el cifrado o descifrado del mensaje).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>El tipo de sesión especificado no está permitido para el usuario.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>La versión de la aplicación a la que se está conectando es anterior a la versión mínima compatible.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Se produjo un error de red (por ejemplo, se desconectó accidentalmente el cable de red).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>El par rechazó la conexión (o se agotó el tiempo de espera).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>El host remoto cerró la conexión.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>No se encontró la dirección del host.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Se agotó el tiempo de espera de la operación del socket.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>La dirección especificada ya está en uso y se configuró como exclusiva.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>La dirección especificada no pertenece al host.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>El servidor proxy requiere autenticación o las credenciales son incorrectas.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>El servidor proxy rechazó la conexión o envió una respuesta no válida.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>El servidor proxy no pudo conectarse con el host de destino.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Hora de inicio del servicio</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Inicios del servicio en 7 días</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de actualización</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frecuencia de búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Última búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultado de la última búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Última conexión entrante</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Inicios de sesión correctos en 7 días</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Inicios de sesión correctos desde el inicio del servicio</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Inicios de sesión fallidos en 7 días</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Inicios de sesión fallidos desde el inicio del servicio</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Conexiones en 7 días</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Conexiones desde el inicio del servicio</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Usuarios totales</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Usuarios habilitados</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Protección de la configuración con contraseña</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Deshabilitada</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Una vez al día</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Cada %n día</numerusform>
            <numerusform>Cada %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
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
        <translation>Sin actualizaciones</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Error en la búsqueda</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Paquete no compatible</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Paquete dañado</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Error en la instalación</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Instalación iniciada</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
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
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Hora de conexión</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Introduzca su nombre de usuario y contraseña para autenticarse en el equipo remoto.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nombre de usuario o contraseña no válidos.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticación de dos factores</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Introduzca el código de 6 dígitos de su aplicación de autenticación.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>No se aceptó el código anterior.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Habilitar la autenticación de dos factores</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Abra una aplicación de autenticación TOTP (Google Authenticator, Microsoft Authenticator o cualquier alternativa compatible) y añada una cuenta nueva escaneando el código QR de abajo. Si no es posible escanear el código QR, escriba la clave de configuración en la aplicación.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Clave de configuración:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Introduzca el código de 6 dígitos que muestra la aplicación para confirmar:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>No se aceptó el código anterior.</translation>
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
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Cambiar nombre de la base de datos</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Eliminar base de datos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Abrir base de datos</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>La base de datos ya está abierta.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>La contraseña maestra de esta base de datos no está establecida.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>La base de datos está abierta en otra ventana. Ciérrela para cambiar el nombre de la base de datos.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Introduzca el nuevo nombre de la base de datos.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>La base de datos está abierta en otra ventana. Ciérrela para eliminar la base de datos.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Se eliminará la base de datos &quot;%1&quot; con todos sus registros y su configuración.
¿Eliminar la base de datos?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>No se puede mover la base de datos a la papelera. ¿Eliminarla de forma permanente?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>No se puede eliminar la base de datos.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Base de datos n.º 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>No se puede abrir la base de datos.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Contraseña maestra no válida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>No se puede desbloquear la base de datos.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>No se puede crear la base de datos.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>No se puede cambiar el nombre de la base de datos.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Introduzca la contraseña maestra para desbloquear la base de datos.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>La contraseña maestra de esta base de datos se recuerda en este equipo.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Introduzca el nombre y la contraseña maestra de la nueva base de datos.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Base de datos sin nombre</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (abierta)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n carácter.</numerusform>
            <numerusform>El nombre es demasiado largo. La longitud máxima del nombre es de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Ya existe una base de datos con este nombre.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versión disponible:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Descripción de la actualización:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>¡Actualizar ahora!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Obteniendo información...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Instale la actualización usted mismo: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Se descargará una actualización. Una vez finalizada la descarga, la aplicación se cerrará automáticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Se finalizarán todas las sesiones conectadas. No podrá establecer una conexión hasta que se complete la actualización.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Se perderán todos los datos no guardados.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Error al obtener la información de la actualización.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Se produjo un error al descargar la actualización: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>El archivo descargado está dañado.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Se produjo un error al instalar la actualización.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalando la actualización. Espere, por favor.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Descargando la actualización</translation>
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
        <translation>Servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Servidor de actualizaciones:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Si no se especifica el servidor de actualizaciones, se usa el predeterminado. Si no se especifica la clave pública, se usa la integrada.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Se ha introducido una dirección de servidor de actualizaciones no válida.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Introduzca la dirección del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Se ha introducido una clave pública no válida.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>No se pudo guardar el servidor de actualizaciones.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;sin usuario&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Consulta de conexión</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Remedo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecida</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Caída</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Tipos de sesión</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>No se puede crear el directorio para la grabación.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>No se puede crear el archivo para la grabación.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Se produjo un error al escribir la grabación.</translation>
    </message>
</context>
</TS>
