#include "client/ui/session/client_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/router/router_controller_fixture.h"
#include "client/session/session_state.h"
#include "client/settings/instance_settings.h"
#include "client/ui/session/status_overlay.h"
#include "common/text/router_error_text.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_relay.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

constexpr quint64 kOnlineHost = 100;   // Online in the router's directory.
constexpr quint64 kOfflineHost = 200;  // Known but offline.
constexpr quint64 kUnknownHost = 300;
const QString kOneTimePassword = QStringLiteral("k3Yp-9q");

class RouterTestWindow : public ClientWindow
{
public:
    RouterTestWindow() : ClientWindow(proto::peer::SESSION_TYPE_DESKTOP, nullptr) {}

    int attempts = 0;
    int started = 0;

protected:
    void onRegisterWorkers() override { ++attempts; }
    void onSessionStarted() override { ++started; }
    void onInternalReset() override {}
};

// A session window reaching hosts by ID: the fake router signs the "plain" account in and offers
// the fake relay, which splices the session to the fake host.
class ClientWindowRouterTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);

        FakeHost::Options host_options;
        host_options.accounts.push_back({QStringLiteral("#100"),
                                         kOneTimePassword,
                                         QStringLiteral("4096"),
                                         proto::peer::SESSION_TYPE_DESKTOP,
                                         {}});
        host_options.accounts.push_back({QStringLiteral("admin"),
                                         QStringLiteral("secret"),
                                         QStringLiteral("4096"),
                                         proto::peer::SESSION_TYPE_DESKTOP,
                                         {}});
        host_ = std::make_unique<FakeHost>(host_options);
        FakeRelay::Options relay_options;
        relay_options.host_port = host_->port();
        relay_ = std::make_unique<FakeRelay>(relay_options);
    }

    void TearDown() override
    {
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        relay_.reset();
        host_.reset();
        InstanceSettings::select(QString());
    }

    void signInToRouter()
    {
        FakeRouter::Options options = routerOptions();
        options.connection_offer = relay_->offer();
        startRouter(options);
        startWorkers();
        store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
        makeController();
        controller_->reload();
        signInPlain();
    }

    RouterTestWindow* makeWindow()
    {
        window_ = std::make_unique<RouterTestWindow>();
        window_->setReconnectTimings(100ms, 5s);
        return window_.get();
    }

    static HostConfig routerHost(quint64 host_id, bool with_credentials = true)
    {
        HostConfig host = HostConfig::forRouterHost(host_id, QStringLiteral("Lab"));
        if (with_credentials)
        {
            host.username = QStringLiteral("admin");
            host.password = SecureString(QStringLiteral("secret"));
        }
        return host;
    }

    QString overlayText() const { return window_->statusOverlay()->message(); }

    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<FakeRelay> relay_;
    std::unique_ptr<RouterTestWindow> window_;
};

TEST_F(ClientWindowRouterTest, OneTimePasswordSignsInAsTheIdThroughTheRelay)
{
    signInToRouter();
    RouterTestWindow* window = makeWindow();

    const int connected = test::withModal(
        [&]()
        {
            return window->connectToHost(routerHost(kOnlineHost, false), ProfileConfig(), QString())
                       ? 1
                       : 0;
        },
        [](QWidget* modal)
        {
            modal->findChild<QRadioButton*>(QStringLiteral("radio_one_time_password"))->click();
            modal->findChild<PasswordEdit*>(QStringLiteral("edit_one_time_password"))
                ->setText(kOneTimePassword);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    ASSERT_EQ(connected, 1);
    ASSERT_TRUE(pumpUntil([&]() { return window->started == 1; }));
    EXPECT_EQ(host_->lastUserName(), "#100");
    EXPECT_EQ(relay_->splicedCount(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lab - Desktop"));
}

TEST_F(ClientWindowRouterTest, RefusedOneTimePasswordAsksAgainWithoutTheIdAsName)
{
    signInToRouter();
    RouterTestWindow* window = makeWindow();

    auto answer = [](QWidget* modal, const QString& password)
    {
        modal->findChild<QRadioButton*>(QStringLiteral("radio_one_time_password"))->click();
        modal->findChild<PasswordEdit*>(QStringLiteral("edit_one_time_password"))
            ->setText(password);
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    ASSERT_EQ(test::withModal(
                  [&]()
                  {
                      return window->connectToHost(routerHost(kOnlineHost, false), ProfileConfig(),
                                                   QString())
                                 ? 1
                                 : 0;
                  },
                  [&](QWidget* modal) { answer(modal, QStringLiteral("wrong")); }),
              1);

    // Refused: the dialog comes back on its own, without "#100" as the user name.
    QString user_name = QStringLiteral("unset");
    bool one_time_mode = false;
    test::withModal(
        [&]()
        {
            pumpUntil([&]() { return window->started == 1; }, 10s);
            return 0;
        },
        [&](QWidget* modal)
        {
            user_name = modal->findChild<QLineEdit*>(QStringLiteral("edit_username"))->text();
            one_time_mode =
                modal->findChild<QRadioButton*>(QStringLiteral("radio_one_time_password"))
                    ->isChecked();
            answer(modal, kOneTimePassword);
        });
    EXPECT_TRUE(user_name.isEmpty());
    EXPECT_TRUE(one_time_mode);  // The user's last choice.
    EXPECT_EQ(window->started, 1);
    EXPECT_EQ(host_->lastUserName(), "#100");
}

TEST_F(ClientWindowRouterTest, OfflineHostIsAnErrorFirstAndWaitedForWhileReconnecting)
{
    signInToRouter();

    // First attempt: the router's answer is shown and nothing is retried.
    RouterTestWindow* window = makeWindow();
    ASSERT_TRUE(window->connectToHost(routerHost(kOfflineHost), ProfileConfig(), QString()));
    const QString offline = QStringLiteral("Error requesting connection via router. ") +
                            QStringLiteral("The host with the specified ID is not online.");
    ASSERT_TRUE(pumpUntil([&]() { return overlayText() == offline; }));
    window = makeWindow();
    ASSERT_TRUE(window->connectToHost(routerHost(kUnknownHost), ProfileConfig(), QString()));
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            return overlayText() == QStringLiteral("Error requesting connection via router. ") +
                                        routerErrorText("not_found");
        }));
    EXPECT_EQ(window->attempts, 0);

    // Reconnecting: the router is asked again every period, silently, until the host is back.
    window = makeWindow();
    ASSERT_TRUE(window->connectToHost(routerHost(kOnlineHost), ProfileConfig(), QString()));
    ASSERT_TRUE(pumpUntil([&]() { return window->started == 1; }));
    window->sessionState()->setAutoReconnect(true);
    router_->setHostOnline(kOnlineHost, false);
    const size_t asked = router_->received().size();
    host_->closeConnections();
    ASSERT_TRUE(pumpUntil([&]() { return router_->received().size() >= asked + 3; }));
    EXPECT_EQ(overlayText(), QStringLiteral("Host is unavailable yet. Waiting to reconnect..."));
    EXPECT_EQ(window->attempts, 1);

    router_->setHostOnline(kOnlineHost, true);
    ASSERT_TRUE(pumpUntil([&]() { return window->started == 2; }));
    EXPECT_EQ(window->attempts, 2);
}

TEST_F(ClientWindowRouterTest, UnreachableRelayShowsItsText)
{
    // The offer names a relay that has gone away.
    proto::router::ConnectionOffer offer = relay_->offer();
    relay_.reset();
    FakeRouter::Options options = routerOptions();
    options.connection_offer = offer;
    startRouter(options);
    startWorkers();
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    makeController();
    controller_->reload();
    signInPlain();

    RouterTestWindow* window = makeWindow();
    ASSERT_TRUE(window->connectToHost(routerHost(kOnlineHost), ProfileConfig(), QString()));
    const QString text = QStringLiteral("Failed to connect to the relay server. ") +
                         TcpChannel::errorToString(TcpChannel::ErrorCode::CONNECTION_REFUSED);
    EXPECT_TRUE(pumpUntil([&]() { return overlayText() == text; })) << overlayText().toStdString();
    EXPECT_EQ(window->started, 0);
}

TEST_F(ClientWindowRouterTest, WithoutARouterSessionEachStatusHasItsText)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        QString text;
    };
    const Case cases[] = {
        {"no router", [] {}, QStringLiteral("The specified router is unavailable.")},
        {"still signing in",
         [this]()
         {
             FakeRouter::Options options = routerOptions();
             options.silent = true;
             startRouter(options);
             startWorkers();
             store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
             makeController();
             controller_->reload();
         },
         QStringLiteral("The specified router is offline.")},
        {"damaged record",
         [this]()
         {
             ASSERT_TRUE(
                 exec(QStringLiteral("UPDATE settings SET value='!!' WHERE name='router'")));
             controller_->reload();
         },
         QStringLiteral("The data of the router is damaged. Edit the router and enter it again.")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange();
        RouterTestWindow* window = makeWindow();
        ASSERT_TRUE(window->connectToHost(routerHost(kOnlineHost), ProfileConfig(), QString()));
        EXPECT_EQ(overlayText(), c.text);
        EXPECT_EQ(window->attempts, 0);
    }
}

}  // namespace
