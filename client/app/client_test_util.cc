/*
 * Sets up and drives the real client program for tests, in a throwaway home folder. One half works
 * inside the test process: it points XDG_DATA_HOME at that folder, selects an address book there,
 * and afterwards puts the variable, the selection and the key back, since all three are
 * process-wide. The other half starts the program as a child and gathers its log in one growing
 * buffer, which the waiting methods search. An address book is made before the child that should
 * find it starts, and both sides must use the same home.
 */
#include "client/app/client_test_util.h"

#include "base/crypto/data_cryptor.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace test
{

QProcessEnvironment clientEnvironment(const QTemporaryDir& home)
{
    const QString runtime_dir = home.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime_dir);
    // Owner-only access is what the XDG rules demand of a runtime folder, and Qt complains about a
    // wider one.
    QFile::setPermissions(runtime_dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_STDOUT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_FILE"), QStringLiteral("0"));
    environment.insert(QStringLiteral("FYREL_LOG_LEVEL"), QStringLiteral("0"));
    return environment;
}

QString makeDatabase(const QTemporaryDir& home, bool remember, OSCrypt::HardwareIdSource machine,
                     const std::function<void(Database& database)>& fill)
{
    const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    OSCrypt::setHardwareIdSourceForTesting(machine);

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Database::select(id);
    // The checks here don't return early, so the restoring steps at the end run even after a
    // failure.
    EXPECT_TRUE(Database::instance().isValid());
    {
        MasterPassword master_password(Database::instance());
        EXPECT_EQ(master_password.setNew(SecureString(QStringLiteral("Secret123"))),
                  MasterPassword::Result::DONE);
        if (remember)
        {
            EXPECT_TRUE(master_password.setAutoUnlockEnabled(true));
        }
    }
    if (fill)
        fill(Database::instance());
    Database::select(QString());
    // Deselecting the book is not relied on to drop the key; otherwise it could carry over to the
    // next book opened in this process.
    DataCryptor::instance().setKey(SecureByteArray());

    OSCrypt::setHardwareIdSourceForTesting(nullptr);
    qputenv("XDG_DATA_HOME", old_data_home);
    return id;
}

void readDatabase(const QTemporaryDir& home, const QString& id,
                  const std::function<void(Database& database)>& read)
{
    const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    Database::select(id);
    EXPECT_TRUE(Database::instance().isValid());
    // On failure |read| is not called, but the cleanup below still runs.
    if (MasterPassword(Database::instance()).unlock(SecureString(QStringLiteral("Secret123"))) ==
        MasterPassword::Result::DONE)
        read(Database::instance());
    else
        ADD_FAILURE() << "The address book does not open with its master password";
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());
    qputenv("XDG_DATA_HOME", old_data_home);
}

ClientRun::ClientRun(const QProcessEnvironment& environment, const QStringList& arguments)
{
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral(FYREL_CLIENT_PATH), arguments);
}

ClientRun::~ClientRun()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000))
    {
        process_.kill();
        process_.waitForFinished();
    }
}

// Counts over the whole log since the start, not since the last call: to see a message a second
// time, pass 2 as |count|.
bool ClientRun::waitForLog(const QByteArray& text, qsizetype count, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    // Waiting in slices of 100 ms lets the loop notice a timeout or the program's end soon after
    // it happens.
    while (output_.count(text) < count && timer.elapsed() < timeout_ms &&
           process_.state() != QProcess::NotRunning)
    {
        if (process_.waitForReadyRead(100))
            output_ += process_.readAll();
    }
    // Picks up what was written just before the program ended, which the loop may leave unread.
    output_ += process_.readAll();
    return output_.count(text) >= count;
}

int ClientRun::waitForExit(int timeout_ms)
{
    const bool finished = process_.waitForFinished(timeout_ms);
    // Read before the result is judged, so output() is up to date for failure messages even when
    // -1 is returned.
    output_ += process_.readAll();
    if (!finished || process_.exitStatus() != QProcess::NormalExit)
        return -1;
    return process_.exitCode();
}

}  // namespace test
