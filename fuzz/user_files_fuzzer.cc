// Files a user opens, read from a scratch folder. The first byte picks the reader, the rest is the
// file (or what it is built from); the files of readers 0 to 2 and 5 are built of pieces (see
// FileBuilder), up to one byte past what their reader takes:
//   0  an exported credentials file, whole, through CredentialFile::importFromFile;
//   1  the sealed content of a credentials file whose envelope is right for the password;
//   2  a backup file, whole, through the shared sealed-file framing into Backup::importFromFile
//      (opened with the master key, or with a file password when the second byte is odd);
//   3  a chat history through ChatHistory::fromJson;
//   4  a chat history as the file of a peer's history, which a chat widget (offscreen) loads and
//      shows;
//   5  as 1, read with an entry limit of the next byte in place of the reader's own, which no
//      input could reach: an input holds far fewer entries.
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
#include "fuzz/record_reader.h"
#include "fuzz/scratch_files.h"
#include "messages/storage.pb.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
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

// Far more than any seed needs: the large files are built.
constexpr size_t kMaxInputSize = 64 * 1024;

// Builds a file, or a credentials file's content, out of pieces: each a 32-bit big-endian length
// and that many bytes, or, with the length's top bit set, a run: a 16-bit length and a pattern,
// repeated as often as the low 31 bits say (zeros when the pattern is empty). What comes past
// |limit| bytes is left out, so that one input can stand for a file at a reader's limit, or one
// byte past it, without holding it: a file goes to disk a piece at a time.
class FileBuilder
{
public:
    FileBuilder(RecordReader& reader, qint64 limit) : reader_(reader), room_(limit) {}

    void writeTo(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        build([&file](const char* data, qint64 size)
              {
                  if (file.write(data, size) != size)
                      abort();
              });
    }

    QByteArray bytes()
    {
        QByteArray out;
        build([&out](const char* data, qint64 size) { out.append(data, size); });
        return out;
    }

private:
    template <class Take>
    void build(Take take)
    {
        while (!reader_.empty() && room_ > 0)
        {
            const size_t length = reader_.length32();
            if (!(length & 0x80000000u))
            {
                const QByteArray piece = reader_.bytes(length);
                const qint64 size = std::min<qint64>(piece.size(), room_);
                take(piece.constData(), size);
                room_ -= size;
                continue;
            }
            QByteArray pattern = reader_.bytes(reader_.length16());
            if (pattern.isEmpty())
                pattern = QByteArray(1, '\0');
            qint64 left = std::min<qint64>(static_cast<qint64>(length & 0x7fffffffu) * pattern.size(),
                                           room_);
            room_ -= left;
            // A megabyte of whole patterns at a time.
            const QByteArray block =
                pattern.repeated(std::max<qsizetype>(1, (1 << 20) / pattern.size()));
            while (left > 0)
            {
                const qint64 size = std::min<qint64>(left, block.size());
                take(block.constData(), size);
                left -= size;
            }
        }
    }

    RecordReader& reader_;
    qint64 room_;
};

// What tells a file apart from a rewritten one: a read must leave it as it found it. The file's
// times are set back first, so that a write shows even within the tick of the clock in which the
// harness wrote it.
struct FileStamp
{
    static FileStamp backdated(const QString& path)
    {
        const timespec times[2] = {{1, 0}, {1, 0}};
        if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
            abort();
        return FileStamp(path);
    }

    explicit FileStamp(const QString& path)
    {
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            abort();
        inode = status.st_ino;
        size = status.st_size;
        modified = status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
        changed = status.st_ctim.tv_sec * 1000000000LL + status.st_ctim.tv_nsec;
    }

    bool operator==(const FileStamp&) const = default;

    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;
    long long changed = 0;
};

// The scratch address book that backups are restored into, the file that each input is written
// to, and the credentials envelope that reader 1 puts its content in.
struct Scratch
{
    Scratch()
    {
        qputenv("XDG_DATA_HOME", dir->filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir->filePath(QStringLiteral("config")));
        DataCryptor::instance().setKey(SecureByteArray(kDataKey));
        Database::select(QStringLiteral("0f6c8e2a-4b1d-4e7f-9a3c-5d2b8e1f7a60"));
        DataCryptor cryptor{SecureByteArray(kDataKey)};
        if (!Database::instance().isValid() ||
            !UnlockStore(Database::instance())
                 .setMasterPassword(QByteArray(32, 's'), *cryptor.encrypt(QByteArray(32, 'v')), 1))
        {
            abort();
        }
        file = dir->filePath(QStringLiteral("input"));

        credentials_key = PasswordHash::hash(PasswordHash::ARGON2ID,
                                             SecureString(QString::fromLatin1(kPassword)), kSalt);
        credentials_verifier =
            DataCryptor(credentials_key).encrypt(QByteArray(32, 'v')).value_or(QByteArray());
    }

    std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("user_files_fuzzer");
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

// |max_records|: the entry limit, or none for the reader's own.
void importCredentials(const QString& path, std::optional<qsizetype> max_records = std::nullopt)
{
    const FileStamp before = FileStamp::backdated(path);
    QList<CredentialConfig> list = sentinelList();
    const SecureString password(QString::fromLatin1(kPassword));
    const CredentialFile::Result result =
        max_records ? CredentialFile::importFromFile(path, password, &list, *max_records)
                    : CredentialFile::importFromFile(path, password, &list);
    if (FileStamp(path) != before)
        abort();
    if (result == CredentialFile::Result::OK && max_records && list.size() > *max_records)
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

void credentialsContent(Scratch& s, QByteArrayView content,
                        std::optional<qsizetype> max_records = std::nullopt)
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
    importCredentials(s.file, max_records);
}

void restoreBackup(Scratch& s, bool with_password, RecordReader& pieces)
{
    FileBuilder(pieces, Backup::kMaxFileSize + 1).writeTo(s.file);
    const FileStamp before = FileStamp::backdated(s.file);
    Database& database = Database::instance();
    const std::optional<SqlDatabase::ChangeMark> mark = database.db().changeMark();
    Backup::Report report;
    const Backup::Result result = Backup::importFromFile(
        database, s.file,
        with_password ? SecureString(QString::fromLatin1(kPassword)) : SecureString(), &report);
    if (FileStamp(s.file) != before)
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
    if (size == 0 || size > kMaxInputSize)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1,
                              static_cast<qsizetype>(size - 1));
    RecordReader pieces(data + 1, size - 1);

    switch (data[0] % 6)
    {
        case 0:
            FileBuilder(pieces, CredentialFile::kMaxFileSize + 1).writeTo(s.file);
            importCredentials(s.file);
            break;
        case 1:
            credentialsContent(s, FileBuilder(pieces, CredentialFile::kMaxFileSize + 1).bytes());
            break;
        case 2:
            if (!rest.isEmpty())
            {
                const bool with_password = pieces.byte() & 1;
                restoreBackup(s, with_password, pieces);
            }
            break;
        case 3:
            chatHistory(rest);
            break;
        case 4:
            chatWidgetHistory(rest);
            break;
        case 5:
            if (!rest.isEmpty())
            {
                const qsizetype max_records = pieces.byte();
                credentialsContent(s, FileBuilder(pieces, CredentialFile::kMaxFileSize + 1).bytes(),
                                   max_records);
            }
            break;
    }
    return 0;
}
