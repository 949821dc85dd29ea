#include "client/app/main_window_host.h"

#include "base/crypto/data_cryptor.h"
#include "base/gui/gui_application.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/main_window/unlock_dialog.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

namespace
{

const QString kPassword = QStringLiteral("Secret123");

// An open, unlocked address book in a private data folder, as the start-up leaves it.
class MainWindowHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("config")));

        id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Database::select(id_);
        ASSERT_TRUE(Database::instance().isValid());
        ASSERT_EQ(MasterPassword(Database::instance()).setNew(SecureString(kPassword)),
                  MasterPassword::Result::DONE);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    void TearDown() override
    {
        application()->setInstanceKey(QString());
        QApplication::setQuitOnLastWindowClosed(true);
        Database::select(QString());
        DataCryptor::instance().setKey(SecureByteArray());
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    static GuiApplication* application() { return GuiApplication::instance(); }

    // Runs the event loop as the program does; a test that never quits fails instead of hanging.
    static int runEventLoop()
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
        guard.start(15000);
        const int result = application()->exec();
        // Deleting the last window posts a quit of its own; left behind, it would end the
        // dialogs of the tests that follow.
        QCoreApplication::removePostedEvents(application(), QEvent::Quit);
        return result;
    }

    static void enterPasswordAndUnlock(UnlockDialog* dialog)
    {
        auto* edit = dialog->findChild<PasswordEdit*>(QStringLiteral("edit_password"));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible()) << "the lock asks for the password";
        edit->setText(kPassword);
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("button_box"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    QTemporaryDir dir_;
    QByteArray old_data_home_;
    QString id_;
};

}  // namespace

// While locked there is no main window and closing windows quits nothing; the password builds a
// new window and puts the quit flag back. An activation request meanwhile goes to the dialog.
TEST_F(MainWindowHostTest, LockWithThePasswordBuildsANewWindow)
{
    MainWindowHost host(application());
    host.makeMainWindow();
    QPointer<MainWindow> first = host.mainWindow();
    ASSERT_NE(first, nullptr);
    // A window the window system activated after the dialog, for the activation to take back.
    QWidget other;

    bool quit_flag_while_locked = true;
    bool window_while_locked = true;
    bool dialog_activated = false;
    test::withModal(
        [&]()
        {
            Q_EMIT first->sig_lockRequested();
            EXPECT_TRUE(test::waitFor([&]() { return host.mainWindow() && !first; },
                                      std::chrono::seconds(20)));
            return 0;
        },
        [&](QWidget* modal)
        {
            auto* dialog = qobject_cast<UnlockDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            quit_flag_while_locked = QApplication::quitOnLastWindowClosed();
            window_while_locked = host.mainWindow() != nullptr || first;

            other.show();
            other.activateWindow();
            test::waitFor([&]() { return QApplication::activeWindow() == &other; });
            Q_EMIT application()->sig_messageReceived(QByteArrayLiteral("activate_window, more"));
            dialog_activated =
                test::waitFor([&]() { return QApplication::activeWindow() == dialog; });

            enterPasswordAndUnlock(dialog);
        });

    EXPECT_FALSE(quit_flag_while_locked);
    EXPECT_FALSE(window_while_locked);
    EXPECT_TRUE(dialog_activated);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    ASSERT_NE(host.mainWindow(), nullptr);
    EXPECT_TRUE(host.mainWindow()->isVisible());
}

TEST_F(MainWindowHostTest, CancelAfterALockQuitsTheEventLoop)
{
    MainWindowHost host(application());
    host.makeMainWindow();
    QPointer<MainWindow> first = host.mainWindow();

    const int result = test::withModal(
        [&]()
        {
            QTimer::singleShot(0, first,
                               [&]()
                               {
                                   // The second request arrives while the dialog of the first
                                   // runs, finds no window and does nothing.
                                   Q_EMIT first->sig_lockRequested();
                                   Q_EMIT first->sig_lockRequested();
                               });
            return runEventLoop();
        },
        [&](QWidget* modal)
        {
            ASSERT_NE(qobject_cast<UnlockDialog*>(modal), nullptr);
            QTest::keyClick(modal, Qt::Key_Escape);
        });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(host.mainWindow(), nullptr);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

// The window goes, the database's single-instance lock is freed for the next process, and the
// program is started again to choose a database; a program that cannot start is logged and the
// process quits all the same.
TEST_F(MainWindowHostTest, DatabaseChangeHandsOverToANewProcess)
{
    const QString arguments_file = dir_.filePath(QStringLiteral("arguments"));
    const QString stand_in = dir_.filePath(QStringLiteral("stand-in"));
    {
        QFile script(stand_in);
        ASSERT_TRUE(script.open(QFile::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(arguments_file)
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    struct Case
    {
        QString program;
        bool started;
    };
    const Case cases[] = {
        {stand_in, true},
        {dir_.filePath(QStringLiteral("missing")), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.program.toStdString());
        application()->setInstanceKey(id_);
        ASSERT_FALSE(application()->isRunning());
        ASSERT_TRUE(application()->hasInstance(id_));

        MainWindowHost host(application());
        host.setProgramForTesting(c.program);
        host.makeMainWindow();
        QPointer<MainWindow> window = host.mainWindow();

        std::string log;
        int result = -1;
        log = test::errorOutput(
            [&]()
            {
                QTimer::singleShot(0, window,
                                   [&]() { Q_EMIT window->sig_changeDatabaseRequested(); });
                result = runEventLoop();
            });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(window, nullptr);
        EXPECT_FALSE(application()->hasInstance(id_));
        EXPECT_EQ(log.find("Unable to start the database selection") != std::string::npos,
                  !c.started)
            << log;
    }

    ASSERT_TRUE(test::waitFor([&]() { return QFile::exists(arguments_file); }));
    QFile arguments(arguments_file);
    ASSERT_TRUE(arguments.open(QFile::ReadOnly));
    EXPECT_EQ(arguments.readAll(), QByteArray("--select-database\n"));
}
