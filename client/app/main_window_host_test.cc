#include "client/app/main_window_host.h"

#include "base/crypto/data_cryptor.h"
#include "base/gui/gui_application.h"
#include "client/config/local_host_config.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/master_password.h"
#include "client/ui/chat/chat_window.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/main_window/unlock_dialog.h"
#include "common/chat/chat_history.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_chat.h"
#include "tests/support/test_util.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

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

// Texts in test failures as text.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{

const char kChatOnScreenVariable[] = "FYREL_CHAT_AT_THE_END_ON_SCREEN";

// The ways the program ends, or its main window goes, with a chat session open.
enum class WayOut
{
    MENU_QUIT,     // Exit in the menu.
    CLOSE_BUTTON,  // The main window's close button.
    SYSTEM_QUIT,   // The system asks the program to quit (its session ends, a signal).
    LOCK,          // The application locks, and the unlock dialog is cancelled.
    SESSION_END,   // The user ends the session, and the program quits at once.
    DATABASE_CHANGE,
};

struct WayOutCase
{
    const char* name;
    WayOut way;
    bool detached;
};

constexpr WayOutCase kWayOutCases[] = {
    {"menu quit, detached", WayOut::MENU_QUIT, true},
    {"menu quit, tabbed", WayOut::MENU_QUIT, false},
    {"close button, detached", WayOut::CLOSE_BUTTON, true},
    {"close button, tabbed", WayOut::CLOSE_BUTTON, false},
    {"system quit, detached", WayOut::SYSTEM_QUIT, true},
    {"system quit, tabbed", WayOut::SYSTEM_QUIT, false},
    {"lock, detached", WayOut::LOCK, true},
    {"lock, tabbed", WayOut::LOCK, false},
    {"session end, detached", WayOut::SESSION_END, true},
    {"session end, tabbed", WayOut::SESSION_END, false},
    {"database change, detached", WayOut::DATABASE_CHANGE, true},
    {"database change, tabbed", WayOut::DATABASE_CHANGE, false},
};

// A chat session in the program's main window with a host on loopback that has just said its
// last words, then one way out of the program run as the program runs it: the event loop ends,
// and the main window goes after it.
class ChatAtTheEndTest : public MainWindowHostTest
{
protected:
    struct ChatHost
    {
        ChatHost() : host(options()) { chat_host.attach(&host); }

        FakeHost::Options options()
        {
            FakeHost::Options result;
            result.accounts.push_back(FakeHost::operatorAccount(proto::peer::SESSION_TYPE_CHAT));
            result.echo_user_data = false;
            result.responder = [this](uint8_t channel, const QByteArray& payload)
            {
                return chat_host.answer(channel, payload);
            };
            return result;
        }

        FakeChatHost chat_host;
        FakeHost host;
    };

    static ChatWindow* findChatWindow(MainWindow* main_window)
    {
        if (ChatWindow* window = main_window->findChild<ChatWindow*>())
            return window;
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (auto* window = qobject_cast<ChatWindow*>(widget))
                return window;
        }
        return nullptr;
    }

    static QStringList storedTexts(const QString& history_id)
    {
        const std::optional<QString> path = ChatHistory::filePath(history_id);
        if (!path)
            return {QStringLiteral("<no path>")};
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const std::optional<ChatHistory::Entries> entries = ChatHistory::fromJson(file.readAll());
        if (!entries)
            return {QStringLiteral("<unreadable>")};
        QStringList texts;
        for (const ChatHistory::Entry& entry : *entries) texts.append(entry.text);
        return texts;
    }

    // Runs |c| to its end; what the history file holds at the end, and, for the lock, also while
    // the unlock dialog shows (in |while_locked|).
    void runWayOut(const WayOutCase& c, QStringList* at_the_end, QStringList* while_locked)
    {
        const QString last_words = QStringLiteral("last words: %1").arg(QLatin1String(c.name));
        UserSettings().setConfirmCloseEnabled(false);
        ChatHost remote;

        LocalHostConfig row;
        row.name = QStringLiteral("Office");
        row.address = QStringLiteral("127.0.0.1:%1").arg(remote.host.port());
        row.username = QStringLiteral("operator");
        row.password = SecureString(QStringLiteral("pw"));
        ASSERT_TRUE(LocalHostStore(Database::instance()).add(row));
        HostConfig config;
        config.id = row.id;
        config.address = row.address;
        config.username = row.username;
        config.password = row.password;
        const QString history_id = ChatWindow::historyId(config);
        ASSERT_FALSE(history_id.isEmpty());

        application()->setInstanceKey(id_);
        // Goes after the event loop, as in the program.
        auto host = std::make_unique<MainWindowHost>(application());
        host->setProgramForTesting(QStringLiteral("/bin/true"));
        host->makeMainWindow();
        QPointer<MainWindow> main_window = host->mainWindow();
        auto* in_tabs = main_window->findChild<QAction*>(QStringLiteral("action_sessions_in_tabs"));
        ASSERT_NE(in_tabs, nullptr);
        in_tabs->setChecked(!c.detached);
        main_window->onConnect(config, proto::peer::SESSION_TYPE_CHAT);

        QPointer<ChatWindow> chat;
        ASSERT_TRUE(test::waitFor(
            [&]()
            {
                chat = findChatWindow(main_window);
                return chat && chat->isVisible() && chat->isWindow() == c.detached &&
                       remote.host.authenticatedCount() > 0;
            },
            std::chrono::seconds(30)));
        remote.chat_host.sendMessage("Host user", last_words.toStdString(), 1700000000);
        ASSERT_TRUE(test::waitFor(
            [&]()
            {
                const QList<ChatListEntry> messages = chat->mcpMessages();
                return !messages.isEmpty() && messages.back().text == last_words;
            },
            std::chrono::seconds(30)));

        // At once: no further pass of the event loop before the way out starts.
        int result = -1;
        switch (c.way)
        {
            case WayOut::MENU_QUIT:
                QTimer::singleShot(
                    0, main_window,
                    [&]() {
                        main_window->findChild<QAction*>(QStringLiteral("action_exit"))->trigger();
                    });
                result = runEventLoop();
                break;
            case WayOut::CLOSE_BUTTON:
                QTimer::singleShot(0, main_window, [&]() { main_window->close(); });
                result = runEventLoop();
                break;
            case WayOut::SYSTEM_QUIT:
                QTimer::singleShot(0, main_window, []() { QCoreApplication::quit(); });
                result = runEventLoop();
                break;
            case WayOut::LOCK:
                result = test::withModal(
                    [&]()
                    {
                        QTimer::singleShot(0, main_window,
                                           [&]() { Q_EMIT main_window->sig_lockRequested(); });
                        return runEventLoop();
                    },
                    [&](QWidget* modal)
                    {
                        *while_locked = storedTexts(history_id);
                        QTest::keyClick(modal, Qt::Key_Escape);
                    });
                break;
            case WayOut::SESSION_END:
                QTimer::singleShot(0, chat,
                                   [&]()
                                   {
                                       chat->close();
                                       QCoreApplication::quit();
                                   });
                result = runEventLoop();
                break;
            case WayOut::DATABASE_CHANGE:
                QTimer::singleShot(0, main_window,
                                   [&]() { Q_EMIT main_window->sig_changeDatabaseRequested(); });
                result = runEventLoop();
                break;
        }
        EXPECT_EQ(result, 0);
        host.reset();
        *at_the_end = storedTexts(history_id);
    }

    // Every case of |detached|: the host's last message is in the history file at the end, and
    // already while the unlock dialog asks.
    void expectLastWordsKept(bool detached)
    {
        for (const WayOutCase& c : kWayOutCases)
        {
            if (c.detached != detached)
                continue;
            SCOPED_TRACE(c.name);
            const QString last_words = QStringLiteral("last words: %1").arg(QLatin1String(c.name));
            QStringList at_the_end;
            QStringList while_locked;
            runWayOut(c, &at_the_end, &while_locked);
            EXPECT_EQ(at_the_end, QStringList{last_words});
            if (c.way == WayOut::LOCK)
            {
                EXPECT_EQ(while_locked, QStringList{last_words});
            }
            application()->setInstanceKey(QString());
            QApplication::setQuitOnLastWindowClosed(true);
        }
    }
};

// Run by ChatAtTheEndX11Test on the X server.
class ChatAtTheEndOnScreenChild : public ChatAtTheEndTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kChatOnScreenVariable))
            GTEST_SKIP() << "run by ChatAtTheEndX11Test on an X server";
        ChatAtTheEndTest::SetUp();
    }
    void TearDown() override
    {
        if (!qEnvironmentVariableIsEmpty(kChatOnScreenVariable))
            ChatAtTheEndTest::TearDown();
    }
};

}  // namespace

TEST_F(ChatAtTheEndTest, TheLastMessageOfATabbedChatIsKeptOnEveryWayOut)
{
    expectLastWordsKept(false);
}

TEST_F(ChatAtTheEndTest, TheLastMessageOfADetachedChatIsKeptOnEveryWayOut)
{
    expectLastWordsKept(true);
}

TEST_F(ChatAtTheEndOnScreenChild, TheLastMessageOfADetachedChatIsKeptOnEveryWayOut)
{
    expectLastWordsKept(true);
}

// A chat in a window of its own on a real X server, its host's message just shown, and the
// program quits at once by every way out: the history holds the message.
TEST(ChatAtTheEndX11Test, ADetachedChatKeepsTheLastMessageOnAnXServer)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QString::fromLatin1(kChatOnScreenVariable), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ChatAtTheEndOnScreenChild.*")});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
