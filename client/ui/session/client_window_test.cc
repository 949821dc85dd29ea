#include "client/ui/session/client_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/version_constants.h"
#include "base/peer/host_id.h"
#include "client/config/credential_config.h"
#include "client/config/local_host_config.h"
#include "client/config/router_host_config.h"
#include "client/router/router_controller.h"
#include "client/session/session_state.h"
#include "client/settings/instance_settings.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_host_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/session/status_overlay.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/web_server_peer.h"
#include "tests/support/captured_log.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");
constexpr quint8 kUserChannel = 2;

FakeHost::Options hostOptions()
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
    options.version_patch = 1;
    return options;
}

// A session window that notes what the base asks of it, and takes channel 2 of every attempt.
class SessionTestWindow : public ClientWindow
{
public:
    SessionTestWindow() : ClientWindow(proto::peer::SESSION_TYPE_DESKTOP, nullptr)
    {
        resize(400, 300);
    }

    using ClientWindow::networkWorker;
    using ClientWindow::sendMessage;

    int attempts = 0;
    int started = 0;
    int resets = 0;
    bool overlay_hidden_at_start = false;
    QList<QByteArray> received;

protected:
    void onRegisterWorkers() override
    {
        ++attempts;
        connect(networkWorker(), &NetworkWorker::sig_channel_2, this,
                [this](const QByteArray& buffer) { received.append(buffer); });
    }
    void onSessionStarted() override
    {
        ++started;
        overlay_hidden_at_start = statusOverlay()->isHidden();
    }
    void onInternalReset() override { ++resets; }
};

class ClientWindowTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
    }

    void TearDown() override
    {
        window_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    static HostConfig directHost(const FakeHost& host, const QString& password = kPassword)
    {
        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
        config.username = kUser;
        config.password = SecureString(password);
        return config;
    }

    qint64 addLocalHost(const FakeHost& host, const QString& user, const QString& password)
    {
        LocalHostConfig row;
        row.name = QStringLiteral("Office PC");
        row.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
        row.username = user;
        row.password = SecureString(password);
        EXPECT_TRUE(LocalHostStore(db()).add(row));
        return row.id;
    }

    LocalHostConfig localHost(qint64 id)
    {
        LocalHostConfig row;
        EXPECT_EQ(LocalHostStore(db()).find(id, &row), Database::FindResult::FOUND);
        return row;
    }

    static bool canKeep(const HostConfig& host) { return host.id > 0 || isHostId(host.address); }

    SessionTestWindow* makeWindow()
    {
        window_ = std::make_unique<SessionTestWindow>();
        window_->setReconnectTimings(100ms, 1500ms);
        return window_.get();
    }

    QString overlayText() const { return window_->statusOverlay()->message(); }

    // Fills the sign-in dialog's user name and password, ticks "Save sign-in data" as asked,
    // and presses OK.
    static void signIn(QWidget* modal, const QString& password, bool save)
    {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edit_username"))->setText(kUser);
        dialog->findChild<PasswordEdit*>(QStringLiteral("edit_password"))->setText(password);
        dialog->findChild<QCheckBox*>(QStringLiteral("checkbox_save_credentials"))
            ->setChecked(save);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<SessionTestWindow> window_;
};

TEST_F(ClientWindowTest, DirectSessionRunsThroughItsStatusesAndCarriesUserData)
{
    FakeHost host(hostOptions());
    SessionTestWindow* window = makeWindow();

    const QString log = test::capturedLog(
        [&]()
        {
            ASSERT_TRUE(window->connectToHost(directHost(host), ProfileConfig(),
                                              QStringLiteral("Operator")));
            ASSERT_TRUE(pumpUntil([&]() { return window->started == 1; }));
        });

    const QStringList statuses = {QStringLiteral("Client status changed: STARTED"),
                                  QStringLiteral("Client status changed: HOST_CONNECTING"),
                                  QStringLiteral("Client status changed: HOST_CONNECTED")};
    qsizetype at = 0;
    for (const QString& status : statuses)
    {
        at = log.indexOf(status, at);
        EXPECT_NE(at, -1) << status.toStdString();
    }
    EXPECT_TRUE(window->overlay_hidden_at_start);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("127.0.0.1:%1 - Desktop").arg(host.port()));
    EXPECT_EQ(host.lastUserName(), kUser.toStdString());

    window->sendMessage(kUserChannel, QByteArrayLiteral("hello"));
    ASSERT_TRUE(pumpUntil([&]() { return !window->received.isEmpty(); }));
    EXPECT_EQ(window->received.front(), QByteArrayLiteral("hello"));
}

// Only a connected session has a channel: what the window sends before that, or after the
// session has ended, is dropped without reaching the worker, whose every refusal is an error line.
TEST_F(ClientWindowTest, OnlyAConnectedSessionSends)
{
    FakeHost host(hostOptions());
    SessionTestWindow* window = makeWindow();
    QSignalSpy sent(window, &ClientWindow::sig_sendMessage);

    const QString log = test::capturedLog(
        [&]()
        {
            ASSERT_TRUE(window->connectToHost(directHost(host), ProfileConfig(), QString()));
            window->sendMessage(kUserChannel, QByteArrayLiteral("early"));
            ASSERT_TRUE(pumpUntil([&]() { return window->started == 1; }));
            window->sendMessage(kUserChannel, QByteArrayLiteral("hello"));
            ASSERT_TRUE(pumpUntil([&]() { return !window->received.isEmpty(); }));

            host.stop();
            ASSERT_TRUE(pumpUntil([&]() { return !window->statusOverlay()->isHidden(); }));
            for (int i = 0; i < 20; ++i)
                window->sendMessage(kUserChannel, QByteArrayLiteral("late"));
            pumpFor(300ms);
        });

    EXPECT_EQ(overlayText(), QStringLiteral("Remote host closed the connection."));
    EXPECT_EQ(window->received, QList<QByteArray>{QByteArrayLiteral("hello")});
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(1).toByteArray(), QByteArrayLiteral("hello"));
    EXPECT_FALSE(log.contains(QStringLiteral("Tcp channel not initialized"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Sending message before authentication")))
        << log.toStdString();
}

// Another service on the host's port (a web server) answers the handshake with bytes that
// cannot be a frame: the attempt ends at once as a protocol violation, not after the handshake's
// time-out, and it is no error of the program's own.
TEST_F(ClientWindowTest, AWebServerOnTheHostsPortIsAProtocolViolationAtOnce)
{
    const std::unique_ptr<WebServerPeer> web = WebServerPeer::start();
    ASSERT_TRUE(web) << ServerProcess::lastError().toStdString();
    SessionTestWindow* window = makeWindow();
    HostConfig config;
    config.address = QStringLiteral("127.0.0.1:%1").arg(web->port());
    config.username = kUser;
    config.password = SecureString(kPassword);

    const QString log = test::capturedLog(
        [&]()
        {
            ASSERT_TRUE(window->connectToHost(config, ProfileConfig(), QString()));
            // Far below the handshake's own time-out of a minute.
            ASSERT_TRUE(pumpUntil(
                [&]() {
                    return overlayText() ==
                           QStringLiteral("Violation of the communication protocol.");
                },
                20s))
                << overlayText().toStdString();
        });
    EXPECT_EQ(window->started, 0);
    EXPECT_FALSE(log.contains(QStringLiteral("\"ERROR\""))) << log.toStdString();
}

TEST_F(ClientWindowTest, OverlayTellsWhereTheSessionStands)
{
    struct Case
    {
        const char* name;
        std::function<void(FakeHost::Options*)> edit;
        std::function<QString(const FakeHost&)> text;
    };
    const Case cases[] = {
        {"still connecting", [](FakeHost::Options* o) { o->silent = true; },
         [](const FakeHost& host)
         {
             return QStringLiteral("Connecting to host 127.0.0.1:%1...").arg(host.port());
         }},
        {"newer host",
         [](FakeHost::Options* o)
         {
             o->version_major = 4;
             o->version_minor = 0;
             o->version_patch = 0;
         },
         [](const FakeHost&)
         {
             return QStringLiteral(
                        "The Host version is newer than the Client version "
                        "(4.0.0 > %1). Please update the application.")
                 .arg(kCurrentVersion.toString());
         }},
        {"wrong password",
         [](FakeHost::Options* o) { o->accounts[0].password = QStringLiteral("other"); },
         [](const FakeHost&)
         {
             return QStringLiteral("Wrong user name or password.");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeHost::Options options = hostOptions();
        c.edit(&options);
        FakeHost host(options);
        SessionTestWindow* window = makeWindow();
        ASSERT_TRUE(window->connectToHost(directHost(host), ProfileConfig(), QString()));
        EXPECT_TRUE(pumpUntil([&]() { return overlayText() == c.text(host); }))
            << overlayText().toStdString();
        EXPECT_EQ(window->started, 0);
    }
}

TEST_F(ClientWindowTest, ReconnectsToAHostThatComesBack)
{
    FakeHost host(hostOptions());
    SessionTestWindow* window = makeWindow();
    // A give-up period long enough for four attempts however slowly a busy machine runs them.
    window->setReconnectTimings(100ms, 8s);
    ASSERT_TRUE(window->connectToHost(directHost(host), ProfileConfig(), QString()));
    ASSERT_TRUE(pumpUntil([&]() { return window->started == 1; }));
    window->sessionState()->setAutoReconnect(true);

    host.stop();
    ASSERT_TRUE(pumpUntil(
        [&]() {
            return overlayText() ==
                   QStringLiteral("Host is unavailable yet. Waiting to reconnect...");
        }));
    // An attempt every period while the host is away.
    ASSERT_TRUE(pumpUntil([&]() { return window->attempts >= 4; }));
    EXPECT_FALSE(window->statusOverlay()->isBusy() && window->started > 1);

    host.start();
    ASSERT_TRUE(pumpUntil([&]() { return window->started == 2; }));
    EXPECT_TRUE(window->statusOverlay()->isHidden());
    const int attempts = window->attempts;

    // The give-up period ended with the connection: nothing fires when it would have run out.
    pumpFor(8300ms);
    EXPECT_EQ(window->attempts, attempts);
    EXPECT_TRUE(window->statusOverlay()->isHidden());
    EXPECT_TRUE(window->sessionState()->isAutoReconnect());
}

TEST_F(ClientWindowTest, GivesUpOnAHostThatStaysAway)
{
    FakeHost host(hostOptions());
    SessionTestWindow* window = makeWindow();
    ASSERT_TRUE(window->connectToHost(directHost(host), ProfileConfig(), QString()));
    ASSERT_TRUE(pumpUntil([&]() { return window->started == 1; }));
    window->sessionState()->setAutoReconnect(true);

    // Every failed attempt is a new failure, one every 100 ms: were each to start the 1.5 s
    // give-up period again, it would never run out. Only counting from the first one ends the
    // series, however slowly a busy machine gets there.
    QElapsedTimer elapsed;
    host.stop();
    elapsed.start();
    ASSERT_TRUE(pumpUntil(
        [&]()
        { return overlayText() == QStringLiteral("Timeout waiting for reconnection to host."); },
        30s))
        << window->attempts << " attempts in " << elapsed.elapsed() << " ms";
    EXPECT_GE(window->attempts, 2);
    EXPECT_FALSE(window->sessionState()->isAutoReconnect());

    // A retry already scheduled may still run once; after that nothing more.
    pumpFor(300ms);
    const int attempts = window->attempts;
    pumpFor(500ms);
    EXPECT_EQ(window->attempts, attempts);
}

TEST_F(ClientWindowTest, AccessDeniedNeverReconnectsAndKeepsCredentialsStoredEarlier)
{
    FakeHost host(hostOptions());
    const qint64 id = addLocalHost(host, kUser, QStringLiteral("stale password"));
    SessionTestWindow* window = makeWindow();

    HostConfig target = directHost(host);
    target.id = id;
    ASSERT_TRUE(window->connectToHost(target, ProfileConfig(), QString()));
    window->sessionState()->setAutoReconnect(true);
    ASSERT_TRUE(pumpUntil(
        [&]() { return overlayText() == QStringLiteral("Wrong user name or password."); }));

    // No dialog (a user name is still stored), no further attempt, nothing removed.
    pumpFor(400ms);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->attempts, 1);
    EXPECT_EQ(localHost(id).password.toString(), QStringLiteral("stale password"));
}

TEST_F(ClientWindowTest, SignInSavesOnRequestAndForgetsWhatTheHostRefused)
{
    FakeHost host(hostOptions());
    const qint64 id = addLocalHost(host, QString(), QString());
    SessionTestWindow* window = makeWindow();
    HostConfig target = directHost(host);
    target.id = id;

    // The stored record has no password: the dialog asks, and the wrong one is saved.
    const int asked = test::withModal(
        [&]() { return window->connectToHost(target, ProfileConfig(), QString()) ? 1 : 0; },
        [&](QWidget* modal) { signIn(modal, QStringLiteral("wrong"), true); });
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(localHost(id).password.toString(), QStringLiteral("wrong"));

    // Refused: what this sign-in saved goes, and the dialog comes back with an empty password.
    QString offered_password = QStringLiteral("unset");
    test::withModal(
        [&]()
        {
            pumpUntil([&]() { return window->started == 1; }, 5s);
            return 0;
        },
        [&](QWidget* modal)
        {
            offered_password =
                modal->findChild<PasswordEdit*>(QStringLiteral("edit_password"))->text();
            EXPECT_TRUE(localHost(id).password.isEmpty());
            EXPECT_TRUE(localHost(id).username.isEmpty());
            signIn(modal, kPassword, false);
        });
    EXPECT_TRUE(offered_password.isEmpty());
    EXPECT_EQ(window->started, 1);
    // Not saved this time.
    EXPECT_TRUE(localHost(id).password.isEmpty());
}

// A sign-in dialog cancelled, or whose window is deleted while it runs: no session either way.
// What a saved sign-in writes, by target; and where the OS credential of the host lives.
TEST_F(ClientWindowTest, SavedSignInAndOsCredentialGoWhereTheHostKeepsThem)
{
    FakeHost host(hostOptions());
    CredentialConfig vault;
    vault.name = QStringLiteral("Office");
    vault.username = QStringLiteral("vault user");
    vault.password = SecureString(QStringLiteral("vault password"));
    ASSERT_TRUE(CredentialStore(db()).add(vault));
    CredentialConfig gone = vault;
    gone.name = QStringLiteral("Gone");
    gone.guid.clear();
    ASSERT_TRUE(CredentialStore(db()).add(gone));

    // A local host still pointing at a vault entry that was removed since.
    LocalHostConfig local;
    local.name = QStringLiteral("Office PC");
    local.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
    local.credential_id = gone.id;
    ASSERT_TRUE(LocalHostStore(db()).add(local));
    ASSERT_TRUE(CredentialStore(db()).remove(gone.id));

    auto routerRow = [this](quint64 host_id)
    {
        RouterHostConfig row;
        EXPECT_EQ(RouterHostStore(db()).find(host_id, &row), Database::FindResult::FOUND);
        return row;
    };

    struct Case
    {
        const char* name;
        HostConfig target;
        bool use_vault;
        std::function<void()> check;
    };
    HostConfig quick;
    quick.address = QStringLiteral("192.0.2.10");
    HostConfig by_local;
    by_local.id = local.id;
    by_local.address = local.address;
    const Case cases[] = {
        {"router host without a record", HostConfig::forRouterHost(500, QString()), false,
         [&]()
         {
             const RouterHostConfig row = routerRow(500);
             EXPECT_EQ(row.username, kUser);
             EXPECT_EQ(row.password.toString(), kPassword);
             EXPECT_EQ(row.credential_id, 0);
             EXPECT_EQ(row.os_credential_id, 0);
             EXPECT_EQ(row.profile_id, 0);
         }},
        {"router host with a vault entry", HostConfig::forRouterHost(600, QString()), true,
         [&]()
         {
             const RouterHostConfig row = routerRow(600);
             EXPECT_TRUE(row.username.isEmpty());
             EXPECT_TRUE(row.password.isEmpty());
             EXPECT_EQ(row.credential_id, vault.id);
         }},
        {"local host typed over a stale reference", by_local, false,
         [&]()
         {
             const LocalHostConfig row = localHost(local.id);
             EXPECT_EQ(row.username, kUser);
             EXPECT_EQ(row.credential_id, 0);
         }},
        {"typed address", quick, false,
         []() {
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SessionTestWindow* window = makeWindow();
        bool save_offered = false;
        const int accepted = test::withModal(
            [&]() { return window->connectToHost(c.target, ProfileConfig(), QString()) ? 1 : 0; },
            [&](QWidget* modal)
            {
                save_offered =
                    !modal->findChild<QCheckBox*>(QStringLiteral("checkbox_save_credentials"))
                         ->isHidden();
                if (c.use_vault)
                {
                    modal->findChild<QRadioButton*>(QStringLiteral("radio_saved_credentials"))
                        ->click();
                    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                    return;
                }
                signIn(modal, kPassword, true);
            });
        ASSERT_EQ(accepted, 1);
        EXPECT_EQ(save_offered, canKeep(c.target));
        c.check();

        EXPECT_EQ(window->osCredentialId(), 0);
        window->setOsCredentialId(vault.id);
        EXPECT_EQ(window->osCredentialId(), canKeep(c.target) ? vault.id : 0);
    }
    // The typed address left nothing behind.
    RouterHostConfig none;
    EXPECT_EQ(RouterHostStore(db()).find(192, &none), Database::FindResult::NOT_FOUND);
}

TEST_F(ClientWindowTest, SignInThatEndsWithoutAnAnswerLeavesNoSession)
{
    FakeHost host(hostOptions());
    for (bool delete_window : {false, true})
    {
        SCOPED_TRACE(delete_window);
        SessionTestWindow* window = makeWindow();
        QPointer<SessionTestWindow> guard(window);
        const int result = test::withModal(
            [&]() {
                return window->connectToHost(directHost(host, QString()), ProfileConfig(),
                                             QString())
                           ? 1
                           : 0;
            },
            [&](QWidget* modal)
            {
                if (delete_window)
                    window_.reset();
                else
                    qobject_cast<QDialog*>(modal)->reject();
            });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(guard.isNull(), delete_window);
        if (guard)
        {
            EXPECT_EQ(guard->sessionState(), nullptr);
            EXPECT_EQ(guard->networkWorker(), nullptr);
        }
    }
    pumpFor(100ms);
    EXPECT_EQ(host.connectionCount(), 0);
}

TEST_F(ClientWindowTest, ClosedWindowRunsNothingMore)
{
    FakeHost host(hostOptions());
    SessionTestWindow* window = makeWindow();
    ASSERT_TRUE(window->connectToHost(directHost(host), ProfileConfig(), QString()));
    // Closed at once: the attempt's statuses are still on their way.
    window->close();
    EXPECT_EQ(window->networkWorker(), nullptr);
    pumpFor(500ms);
    EXPECT_EQ(window->started, 0);
    EXPECT_EQ(window->attempts, 1);

    // Also a reconnecting window: its scheduled retry never runs after the close.
    SessionTestWindow* second = makeWindow();
    ASSERT_TRUE(second->connectToHost(directHost(host), ProfileConfig(), QString()));
    ASSERT_TRUE(pumpUntil([&]() { return second->started == 1; }));
    second->sessionState()->setAutoReconnect(true);
    host.stop();
    ASSERT_TRUE(pumpUntil([&]() { return second->attempts >= 2; }));
    second->close();
    const int attempts = second->attempts;
    pumpFor(400ms);
    EXPECT_EQ(second->attempts, attempts);
    EXPECT_EQ(second->networkWorker(), nullptr);
}

}  // namespace
