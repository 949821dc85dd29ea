/*
 * Checks the wording for single backup results, then makes a real backup attempt that has to fail
 * and reads the box it raises. The second test works on a fresh database in a temporary folder and
 * deals with modal boxes from inside their own event loop, because StartupBackup::run() does not
 * return while one is open.
 */
#include "client/app/startup_backup.h"

#include "client/storage/database.h"
#include "client/storage/settings_store.h"
#include "common/ui/ui_test_util.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

TEST(StartupBackupTest, WarningTextFollowsTheResult)
{
    const QString directory = QStringLiteral("/backups/of the book");
    struct Case
    {
        Backup::Result result;
        QString text;
    };
    const Case cases[] = {
        {Backup::Result::OK, QString()},
        {Backup::Result::FILE_ERROR,
         QStringLiteral("Unable to create a backup in the directory \"/backups/of the book\".")},
        {Backup::Result::DAMAGED_RECORDS,
         QStringLiteral("Unable to create a backup. Some records of the database are damaged. "
                        "Fix or delete them.")},
        {Backup::Result::LOCKED, QStringLiteral("Unable to create a backup.")},
        {Backup::Result::DATABASE_ERROR, QStringLiteral("Unable to create a backup.")},
        {Backup::Result::NO_DATA, QStringLiteral("Unable to create a backup.")},
    };
    // The number printed on a mismatch is the enum value of the result, which tells the three
    // cases with the same general text apart.
    for (const Case& c : cases)
        EXPECT_EQ(StartupBackup::warningText(c.result, directory), c.text)
            << static_cast<int>(c.result);
}

// A backup directory that cannot be made (a file stands where it belongs) is named in the
// warning; a backup that is not asked for touches nothing.
TEST(StartupBackupTest, RunsOnlyWhenAskedAndShowsItsFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
    // Set before a database is selected, so that data paths taken from the variable lead into the
    // temporary folder.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    Database::select(QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(Database::instance().isValid());

    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
    }
    SettingsStore settings(Database::instance());
    // The path runs through a regular file, so creating the directory fails even for root, whom
    // file permissions would not stop.
    ASSERT_TRUE(settings.setBackupPath(blocked + QStringLiteral("/backups")));

    // Not asked for: no box, nothing written.
    bool boxed = false;
    // An unexpected box would block run(). The timer still fires in the box's event loop, notes
    // the box and closes it, so the test fails instead of hanging.
    QTimer poll;
    QObject::connect(
        &poll, &QTimer::timeout,
        [&]()
        {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            {
                boxed = true;
                box->reject();
            }
        });
    poll.start(10);
    ASSERT_TRUE(settings.setBackupOnStartupEnabled(false));
    StartupBackup::run(Database::instance());
    // Gives the timer some turns after run() has returned, for a box that did not block the call.
    QTest::qWait(100);
    poll.stop();
    EXPECT_FALSE(boxed);

    ASSERT_TRUE(settings.setBackupOnStartupEnabled(true));
    QString text;
    test::withModal(
        [&]()
        {
            StartupBackup::run(Database::instance());
            return 0;
        },
        [&](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // run() is still waiting inside the box here, so the text is copied before accept()
            // lets it go on.
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->accept();
        });
    EXPECT_EQ(text, QStringLiteral("Unable to create a backup in the directory \"%1\".")
                        .arg(blocked + QStringLiteral("/backups")));

    // The database is let go while the variable still points to the folder it was opened in.
    Database::select(QString());
    qputenv("XDG_DATA_HOME", old_data_home);
}
