// "Import Credentials..." of a large credentials file, beside a restore of the same entries.
//
// BM_ImportCredentials/N: a file of N new entries opened in the import dialog and imported into
// an empty vault, with the message boxes answered as they come. The address book lives on disk
// (TMPDIR is pointed at /var/tmp unless set; "fs" names the file system of the book's folder): a
// vault in memory would hide what each commit costs. Printed: import_s, from the click on Import
// to its report; entries_per_s; restore_s, the reference measured in the same run: the backup
// service restoring a backup that holds the same N credentials (one transaction) into an empty
// book of its own; and ratio, import_s / restore_s (target: at most 2).

#include "base/crypto/data_cryptor.h"
#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "bench/scratch_address_book.h"
#include "client/config/credential_config.h"
#include "client/config/record_limits.h"
#include "client/storage/backup.h"
#include "client/storage/credential_file.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/storage/unlock_store.h"
#include "client/ui/credentials/credential_import_dialog.h"
#include "common/ui/password_edit.h"
#include "messages/storage.pb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

const char kPassword[] = "Right123";

QTemporaryDir& filesDir()
{
    static QTemporaryDir dir;
    return dir;
}

QList<CredentialConfig> entries(int count)
{
    QList<CredentialConfig> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        CredentialConfig credential;
        credential.guid = makeGuid();
        credential.type = i % 3 ? CredentialConfig::Type::ACCESS : CredentialConfig::Type::OS;
        credential.name = QStringLiteral("Server %1").arg(i);
        credential.username = QStringLiteral("admin%1").arg(i % 97);
        credential.password = SecureString(QStringLiteral("password-%1").arg(i));
        list.append(credential);
    }
    return list;
}

// A master password's rows for the key in use, without the cost of deriving one.
void setMasterPassword()
{
    DataCryptor cryptor(DataCryptor::instance().key());
    UnlockStore(Database::instance())
        .setMasterPassword(QByteArray(32, 's'), *cryptor.encrypt(QByteArray(32, 'v')), 1);
}

// |credentials| in a backup sealed under the key in use, at |path|.
void writeBackup(const QList<CredentialConfig>& credentials, const QString& path)
{
    proto::storage::BackupFile_Content content;
    for (const CredentialConfig& credential : credentials)
    {
        proto::storage::BackupFile_Credential* entry = content.add_credentials();
        entry->set_guid(credential.guid.toStdString());
        entry->set_type(static_cast<uint32_t>(credential.type));
        entry->set_display_name(credential.name.toStdString());
        entry->set_username(credential.username.toStdString());
        entry->set_password(secureToStdString(credential.password));
    }
    DataCryptor cryptor(DataCryptor::instance().key());
    proto::storage::BackupFile file;
    file.set_version(Backup::kVersion);
    file.set_salt(std::string(32, 's'));
    file.set_verifier(cryptor.encrypt(QByteArray(32, 'v'))->toStdString());
    file.set_data(
        cryptor.encrypt(QByteArray::fromStdString(content.SerializeAsString()))->toStdString());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::fromStdString(file.SerializeAsString()));
}

// Answers every message box with OK and counts them.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (!box || !box->isVisible() || box->property("answered").toBool())
                                 return;
                             box->setProperty("answered", true);
                             texts_.append(box->text());
                             box->button(QMessageBox::Ok)->click();
                         });
        timer_.start();
    }

    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

qint64 vaultSize()
{
    QList<CredentialConfig> all;
    CredentialStore(Database::instance()).list(&all);
    return all.size();
}

void BM_ImportCredentials(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QList<CredentialConfig> list = entries(count);
    const QString file_path = filesDir().filePath(QStringLiteral("vault.fyrel-credentials"));
    if (CredentialFile::exportToFile(list, file_path, SecureString(QLatin1String(kPassword))) !=
        CredentialFile::Result::OK)
    {
        state.SkipWithError("no credentials file");
        return;
    }

    double import_s = 0;
    double restore_s = 0;
    QString fs;
    for (auto _ : state)
    {
        {
            ScratchAddressBook book;
            setMasterPassword();
            fs = QString::fromLatin1(QStorageInfo(Database::directoryPath()).fileSystemType());
            CredentialImportDialog dialog(nullptr);
            dialog.show();
            dialog.findChild<QLineEdit*>(QStringLiteral("edit_file"))->setText(file_path);
            auto* password = dialog.findChild<PasswordEdit*>(QStringLiteral("edit_password"));
            password->setPassword(SecureString(QLatin1String(kPassword)));
            BoxAnswerer answerer;
            QMetaObject::invokeMethod(&dialog, "onOpenButtonPressed");
            QPushButton* import = nullptr;
            for (QAbstractButton* button :
                 dialog.findChild<QDialogButtonBox*>(QStringLiteral("button_box"))->buttons())
            {
                if (button->text() == QStringLiteral("Import"))
                    import = static_cast<QPushButton*>(button);
            }
            if (!import || !import->isEnabled() || !answerer.texts().isEmpty())
            {
                state.SkipWithError("the file did not open");
                return;
            }
            QElapsedTimer timer;
            timer.start();
            import->click();
            import_s = timer.nsecsElapsed() / 1e9;
            if (vaultSize() != count || answerer.texts().size() != 1)
            {
                state.SkipWithError("the import did not write every entry");
                return;
            }
        }
        {
            ScratchAddressBook book;
            setMasterPassword();
            const QString backup_path = filesDir().filePath(QStringLiteral("same.fyrel-backup"));
            writeBackup(list, backup_path);
            Backup::Report report;
            QElapsedTimer timer;
            timer.start();
            const Backup::Result result =
                Backup::importFromFile(Database::instance(), backup_path, SecureString(), &report);
            restore_s = timer.nsecsElapsed() / 1e9;
            QFile::remove(backup_path);
            if (result != Backup::Result::OK || report.credentials != count)
            {
                state.SkipWithError("the reference restore failed");
                return;
            }
        }
    }
    state.counters["import_s"] = import_s;
    state.counters["entries_per_s"] = import_s > 0 ? count / import_s : 0;
    state.counters["restore_s"] = restore_s;
    state.counters["ratio"] = restore_s > 0 ? import_s / restore_s : 0;
    state.SetLabel("fs=" + fs.toStdString());
}

}  // namespace

BENCHMARK(BM_ImportCredentials)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The book on disk: the figure is the disk's, as the user's is.
    if (qEnvironmentVariableIsEmpty("TMPDIR"))
        qputenv("TMPDIR", "/var/tmp");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, filesDir().path());
    bench::GuiProcess process(argc, argv, bench::kScratchNone);
    {
        // In the program a window is on screen before any command: the first widget's costs
        // (fonts, style) are paid before the figures.
        QProgressDialog warm_up;
        warm_up.show();
        QCoreApplication::processEvents();
    }
    bench::runBenchmarks(argc, argv);
    return 0;
}
