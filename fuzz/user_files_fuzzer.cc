// Files a user opens, read from a scratch folder. The first byte picks the reader, the rest is the
// file (or what it is built from):
//   0  an exported credentials file, whole, through CredentialFile::importFromFile;
//   1  the sealed content of a credentials file whose envelope is right for the password;
//   2  a backup file, whole, through the shared sealed-file framing into Backup::importFromFile
//      (opened with the master key, or with a file password when the second byte is odd);
//   3  a chat history through ChatHistory::fromJson;
//   4  a chat history as the file of a peer's history, which a chat widget (offscreen) loads and
//      shows.
// A failed read must change nothing: the credentials list stays as it was, the address book keeps
// its change mark and the file its bytes.
//
// The file keys are Argon2id of a password; at the program's cost (128 MiB, four passes) one
// derivation takes about a second, which would leave a ten-minute run a few hundred inputs.
// cheap_argon2.cc therefore interposes argon2_ctx at the smallest cost; the seeds are sealed
// under keys derived the same way (seeds_user_files.py).

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/sql/sql_database.h"
#include "client/config/credential_config.h"
#include "client/storage/backup.h"
#include "client/storage/credential_file.h"
#include "client/storage/database.h"
#include "client/storage/unlock_store.h"
#include "common/chat/chat_history.h"
#include "common/ui/chat_widget.h"
#include "fuzz/scratch_files.h"
#include "messages/storage.pb.h"

#include <QApplication>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace
{

// The password the harness opens credentials files and password-sealed backups with.
const char kPassword[] = "fuzz password";
// The salt of the credentials envelope that reader 1 writes around its content.
const QByteArray kSalt(32, '\x5a');
// The master key of the scratch address book.
const QByteArray kDataKey(32, 'k');

// Far more than any seed needs.
constexpr size_t kMaxFileSize = 64 * 1024;

// The scratch address book that backups are restored into, the file that each input is written
// to, and the credentials envelope that reader 1 puts its content in.
struct Scratch
{
    Scratch() : dir(scratchFolderTemplate("user_files_fuzzer"))
    {
        if (!dir.isValid())
            abort();
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir.filePath(QStringLiteral("config")));
        DataCryptor::instance().setKey(SecureByteArray(kDataKey));
        Database::select(QStringLiteral("0f6c8e2a-4b1d-4e7f-9a3c-5d2b8e1f7a60"));
        DataCryptor cryptor{SecureByteArray(kDataKey)};
        if (!Database::instance().isValid() ||
            !UnlockStore(Database::instance())
                 .setMasterPassword(QByteArray(32, 's'), *cryptor.encrypt(QByteArray(32, 'v')), 1))
        {
            abort();
        }
        file = dir.filePath(QStringLiteral("input"));

        credentials_key = PasswordHash::hash(PasswordHash::ARGON2ID,
                                             SecureString(QString::fromLatin1(kPassword)), kSalt);
        credentials_verifier =
            DataCryptor(credentials_key).encrypt(QByteArray(32, 'v')).value_or(QByteArray());
    }

    QTemporaryDir dir;
    QString file;
    SecureByteArray credentials_key;
    QByteArray credentials_verifier;
};

Scratch& scratch()
{
    static int argc = 1;
    static char name[] = "user_files_fuzzer";
    static char* argv[] = {name, nullptr};
    // For the chat widget. Never destroyed: at exit Qt's own per-thread storage is gone before a
    // static application.
    static QApplication* const app = []()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    static Scratch instance;
    return instance;
}

// What the credentials list held before a read; a read that fails must not touch it.
QList<CredentialConfig> sentinelList()
{
    CredentialConfig credential;
    credential.id = 7;
    credential.guid = QStringLiteral("0b7d3c1e-5a4f-4e2b-9c8d-7f6e5d4c3b2a");
    credential.name = QStringLiteral("before");
    credential.username = QStringLiteral("user");
    credential.password = SecureString(QStringLiteral("secret"));
    return {credential};
}

void importCredentials(const QString& path)
{
    const QByteArray before = readScratchFile(path);
    QList<CredentialConfig> list = sentinelList();
    const CredentialFile::Result result =
        CredentialFile::importFromFile(path, SecureString(QString::fromLatin1(kPassword)), &list);
    if (readScratchFile(path) != before)
        abort();
    if (result != CredentialFile::Result::OK)
    {
        const QList<CredentialConfig> sentinel = sentinelList();
        if (list.size() != 1 || list[0].id != sentinel[0].id || list[0].guid != sentinel[0].guid)
            abort();
        return;
    }
    QSet<QString> guids;
    for (const CredentialConfig& credential : list)
    {
        if (!credential.isValid() || credential.id != -1 || guids.contains(credential.guid))
            abort();
        guids.insert(credential.guid);
    }
}

void credentialsContent(Scratch& s, QByteArrayView content)
{
    const std::optional<QByteArray> sealed = DataCryptor(s.credentials_key).encrypt(content);
    if (!sealed)
        return;
    proto::storage::CredentialFile file;
    file.set_salt(kSalt.toStdString());
    file.set_verifier(s.credentials_verifier.toStdString());
    file.set_data(sealed->toStdString());
    file.set_version(CredentialFile::kVersion);
    writeScratchFile(s.file, QByteArray::fromStdString(file.SerializeAsString()));
    importCredentials(s.file);
}

void restoreBackup(Scratch& s, bool with_password, QByteArrayView bytes)
{
    writeScratchFile(s.file, bytes);
    Database& database = Database::instance();
    const std::optional<SqlDatabase::ChangeMark> mark = database.db().changeMark();
    Backup::Report report;
    const Backup::Result result = Backup::importFromFile(
        database, s.file,
        with_password ? SecureString(QString::fromLatin1(kPassword)) : SecureString(), &report);
    if (readScratchFile(s.file) != bytes.toByteArray())
        abort();
    if (result != Backup::Result::OK && database.db().changeMark() != mark)
        abort();
}

void chatHistory(QByteArrayView bytes)
{
    const std::optional<ChatHistory::Entries> entries = ChatHistory::fromJson(bytes.toByteArray());
    if (!entries)
        return;
    if (entries->size() > ChatHistory::kMaxEntries)
        abort();
    for (const ChatHistory::Entry& entry : *entries)
    {
        if (entry.text.isEmpty())
            abort();
    }
    // What is saved reads back as the same entries, and the second save is the first one.
    const QByteArray saved = ChatHistory::toJson(*entries);
    const std::optional<ChatHistory::Entries> again = ChatHistory::fromJson(saved);
    if (!again || again->size() != entries->size() || ChatHistory::toJson(*again) != saved)
        abort();
}

// The peer whose history file reader 4 writes.
const char kHistoryId[] = "00112233445566778899aabbccddeeff";

void chatWidgetHistory(QByteArrayView bytes)
{
    const std::optional<QString> path = ChatHistory::filePath(QString::fromLatin1(kHistoryId));
    if (!path)
        abort();
    writeScratchFile(*path, bytes);
    {
        ChatWidget widget;
        widget.resize(400, 500);
        widget.setHistoryId(QString::fromLatin1(kHistoryId));
        // The items are fitted to the list once the loop runs.
        QCoreApplication::processEvents();
        if (widget.messages().size() > ChatHistory::kMaxEntries)
            abort();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Loading a history writes nothing back.
    if (readScratchFile(*path) != bytes.toByteArray())
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Scratch& s = scratch();
    if (size == 0 || size > kMaxFileSize)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1,
                              static_cast<qsizetype>(size - 1));

    switch (data[0] % 5)
    {
        case 0:
            writeScratchFile(s.file, rest);
            importCredentials(s.file);
            break;
        case 1:
            credentialsContent(s, rest);
            break;
        case 2:
            if (!rest.isEmpty())
                restoreBackup(s, rest[0] & 1, rest.sliced(1));
            break;
        case 3:
            chatHistory(rest);
            break;
        case 4:
            chatWidgetHistory(rest);
            break;
    }
    return 0;
}
