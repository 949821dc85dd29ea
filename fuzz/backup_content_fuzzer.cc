// Any bytes as the sealed content of a backup file, restored into a scratch address book: the
// parser, the whole validation (guids, references, cycles of groups) and, for content that
// passes, the replacement of the address book must never crash or leave a half-written file.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/storage/backup.h"
#include "client/storage/database.h"
#include "client/storage/unlock_store.h"
#include "messages/storage.pb.h"
#include "fuzz/scratch_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdint>
#include <cstdlib>

namespace {

struct Scratch
{
    Scratch()
    {
        qputenv("XDG_DATA_HOME", dir->path().toLocal8Bit());
        key = SecureByteArray(QByteArray(32, 'k'));
        DataCryptor::instance().setKey(key);
        Database::select(QUuid::createUuid().toString(QUuid::WithoutBraces));
        DataCryptor cryptor(key);
        UnlockStore(Database::instance())
            .setMasterPassword(QByteArray(32, 's'), *cryptor.encrypt(QByteArray(32, 'v')), 1);
        path = dir->filePath(QStringLiteral("fuzz.fyrel-backup"));
    }

    std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("backup_content_fuzzer");
    SecureByteArray key;
    QString path;
};

Scratch& scratch()
{
    static int argc = 1;
    static char name[] = "backup_content_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Scratch instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Scratch& s = scratch();
    if (size == 0)
        return 0;

    DataCryptor cryptor(s.key);
    proto::storage::BackupFile file;
    file.set_version(2);
    file.set_salt(std::string(32, 's'));
    file.set_verifier(cryptor.encrypt(QByteArray(32, 'v'))->toStdString());
    file.set_data(cryptor.encrypt(QByteArrayView(reinterpret_cast<const char*>(data),
                                                 static_cast<qsizetype>(size)))
                      ->toStdString());

    QFile out(s.path);
    if (!out.open(QIODevice::WriteOnly))
        abort();
    out.write(QByteArray::fromStdString(file.SerializeAsString()));
    out.close();

    Backup::Report report;
    Backup::importFromFile(Database::instance(), s.path, SecureString(), &report);
    return 0;
}
