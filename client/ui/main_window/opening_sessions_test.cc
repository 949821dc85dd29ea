/*
 * Drives a shown MainWindow through its connect calls and checks whether a session lands in a tab
 * or in a window of its own, which desktop size it asks for, and what the quick connect dialog
 * stores. The fixture swaps rows in the SessionWindowFactory table for makers of counted test
 * windows, so requests take the normal path without building the real session windows. That table
 * belongs to the whole process, so the saved rows go back once the main window is gone. The
 * dialog's history and last session type travel through the settings, and one test relies on them
 * from one dialog to the next.
 */
#include "client/ui/main_window/main_window.h"

#include "client/router/router_controller.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/main_window/quick_connect_dialog.h"
#include "client/ui/main_window/session_window_factory.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/test_client_window.h"
#include "common/ui/ui_test_util.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Counts the windows the factory made that are still alive.
int g_alive_windows = 0;

// A stand-alone session window whose lifetime shows in g_alive_windows, so a test can tell that a
// cancelled sign-in leaves no window behind.
class CountedWindow : public TestClientWindow
{
public:
    explicit CountedWindow(proto::peer::SessionType type) : TestClientWindow(type)
    {
        ++g_alive_windows;
    }
    ~CountedWindow() override { --g_alive_windows; }
};

// Desktop and chat get test makers here, while terminal is left without a row on purpose. Tests
// call makeWindow() themselves, because the tab option has to be chosen before the window exists.
class OpeningSessionsTest : public ClientUiTest
{
protected:
    // SetUp() saves and clears exactly these rows. A type that gets a test maker must be listed
    // here too, or its maker would stay in the table after the test.
    static constexpr proto::peer::SessionType kReplacedTypes[] = {
        proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_CHAT,
        proto::peer::SESSION_TYPE_TERMINAL};
    // An empty maker in a pair means that the type had no row; passing it back to setMaker()
    // erases whatever the test put there.
    std::vector<std::pair<proto::peer::SessionType, SessionWindowFactory::Maker>> saved_makers_;

    void SetUp() override
    {
        ClientUiTest::SetUp();
        g_alive_windows = 0;
        // The real rows go back after the test.
        for (auto type : kReplacedTypes)
        {
            // Saved before the row is cleared. maker() returns a copy, so the erase that follows
            // does not touch it.
            saved_makers_.emplace_back(type, SessionWindowFactory::maker(type));
            SessionWindowFactory::setMaker(type, {});
        }
        // Terminal is left out, so create() returns null for it;
        // NothingOpensWithoutAWindowOrASignIn depends on that.
        for (auto type : {proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_CHAT})
        {
            // The maker captures the fixture, so it must not stay in the table longer than the
            // fixture lives; TearDown() replaces it.
            SessionWindowFactory::setMaker(type,
                                           [this, type](const proto::control::Config& config)
                                           {
                                               // Chat windows add their config as well, whatever
                                               // the list's name says.
                                               desktop_configs_.append(config);
                                               return new CountedWindow(type);
                                           });
        }
    }

    void TearDown() override
    {
        // The window goes while the fixture and the base class's set-up are still in place. Left
        // to the member's destructor, it would outlive ClientUiTest::TearDown().
        window_.reset();
        for (auto& [type, maker] : saved_makers_)
            SessionWindowFactory::setMaker(type, std::move(maker));
        ClientUiTest::TearDown();
    }

    // Stores the option first, then builds the window and waits until it is exposed. The pointer
    // returned stays owned by window_, and another call replaces that window.
    MainWindow* makeWindow(bool in_tabs)
    {
        UserSettings().setOpenSessionsInTabs(in_tabs);
        window_ = std::make_unique<MainWindow>();
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return window_.get();
    }

    // A host whose credentials are complete: no sign-in dialog. Nothing listens on port 1, so
    // the attempt fails at once and quietly.
    static HostConfig host(const QString& name = QStringLiteral("Office"))
    {
        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:1");
        config.name = name;
        config.username = QStringLiteral("admin");
        config.password = SecureString(QStringLiteral("secret"));
        return config;
    }

    // Found by object name: if the widget is renamed this returns null, and the helpers and tests
    // that use it crash.
    QTabWidget* tabs() const { return window_->findChild<QTabWidget*>(QStringLiteral("tabs")); }
    // Takes a new session to be the last page. The cast gives null if that page is not a
    // ClientTab, which the first ASSERT_NE in the tab-or-window test turns into a clear failure.
    ClientTab* lastTab() const
    {
        return qobject_cast<ClientTab*>(tabs()->widget(tabs()->count() - 1));
    }

    std::unique_ptr<MainWindow> window_;
    // One entry for each test window made, in order of creation, so index 0 is the first session
    // of the test.
    QList<proto::control::Config> desktop_configs_;
};

// Opens three sessions with the option on, then off: one asked for by the main window, one by a
// detached session and one by a session in a tab. Both passes are needed, because in each of them
// the option happens to agree with one of the two session senders.
TEST_F(OpeningSessionsTest, TheRequestsSenderDecidesTabOrWindow)
{
    for (bool in_tabs : {true, false})
    {
        SCOPED_TRACE(in_tabs);
        makeWindow(in_tabs);

        // From the management tab (or quick connect): the View option decides.
        window_->onConnect(host(), proto::peer::SESSION_TYPE_DESKTOP);
        ClientTab* first = lastTab();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->isDetached(), !in_tabs);
        // A detached session keeps its page in the tab widget and only its tab is hidden, so
        // indexOf() and tabText() work in both passes.
        EXPECT_EQ(window_->tabBar()->isTabVisible(tabs()->indexOf(first)), in_tabs);
        EXPECT_TRUE(window_->hasSessions());
        EXPECT_EQ(tabs()->tabText(tabs()->indexOf(first)), QStringLiteral("Office"));

        // From that session's own window: where that window is, whatever the option says.
        first->detachToWindow();
        // The test detaches the session directly, so it also sets the tab's visibility itself to
        // keep the two in step. The attach below does the same in reverse.
        window_->tabBar()->setTabVisible(tabs()->indexOf(first), false);
        Q_EMIT first->clientWindow()->sig_connectRequested(host(), proto::peer::SESSION_TYPE_CHAT);
        ClientTab* from_detached = lastTab();
        ASSERT_NE(from_detached, first);
        // With the option on this would be a tab if the option decided, so that pass proves that
        // the sender's place wins.
        EXPECT_TRUE(from_detached->isDetached());

        from_detached->attachToTab();
        window_->tabBar()->setTabVisible(tabs()->indexOf(from_detached), true);
        Q_EMIT from_detached->clientWindow()->sig_connectRequested(host(QString()),
                                                                   proto::peer::SESSION_TYPE_CHAT);
        ClientTab* from_tab = lastTab();
        ASSERT_NE(from_tab, from_detached);
        // The pass with the option off is the telling one here: the session still opens as a tab
        // because its sender is one.
        EXPECT_FALSE(from_tab->isDetached());
        // No display name: the address names the tab.
        EXPECT_EQ(tabs()->tabText(tabs()->indexOf(from_tab)), QStringLiteral("127.0.0.1:1"));
        EXPECT_EQ(from_tab->clientWindow()->windowTitle(), QStringLiteral("127.0.0.1:1 - Chat"));

        window_.reset();
        // Objects released with deleteLater() go only when their DeferredDelete event is
        // delivered. Sending it here clears the first pass's leftovers before the second window is
        // built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Covers two ways for a request to end with nothing opened: the factory has no maker for the type,
// or the user cancels the sign-in.
TEST_F(OpeningSessionsTest, NothingOpensWithoutAWindowOrASignIn)
{
    makeWindow(true);
    // Compared with a count taken beforehand, since the tab widget may hold pages that are not
    // sessions.
    const int count = tabs()->count();

    window_->onConnect(host(), proto::peer::SESSION_TYPE_TERMINAL);  // No window of that type.
    window_->onConnect(host(), static_cast<proto::peer::SessionType>(3));
    EXPECT_EQ(tabs()->count(), count);

    // Without a password the credentials are incomplete, so onConnect() stops in a modal sign-in
    // dialog. The second callable rejects it, which lets the call return.
    HostConfig no_password = host();
    no_password.password = SecureString();
    test::withModal(
        [&]()
        {
            window_->onConnect(no_password, proto::peer::SESSION_TYPE_CHAT);
            return 0;
        },
        [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(tabs()->count(), count);
    // A window handed to deleteLater() still counts as alive until this event is delivered, so the
    // flush must come before the count is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g_alive_windows, 0);
    EXPECT_FALSE(window_->hasSessions());
}

// Checks the size calculation on its own first, with page sizes and ratios given as numbers, then
// once through a main window with its measured page.
TEST_F(OpeningSessionsTest, DesktopAsksForTheAreaOfTheTabInDevicePixels)
{
    proto::control::Config profile;
    profile.mutable_preferred_size()->set_width(800);
    profile.mutable_preferred_size()->set_height(500);
    // Copied after the size is set, so it differs from the profile in the flag alone and an
    // 800x500 result shows that the profile's size was kept.
    proto::control::Config disabled = profile;
    disabled.set_disable_preferred_size(true);

    struct Case
    {
        const char* name;
        proto::control::Config config;
        bool detached;
        QSize page;
        qreal ratio;
        QSize expected;
    };
    // In the second row 1001 * 1.5 = 1501.5 and 601 * 1.5 = 901.5; the fraction is dropped, giving
    // 1501x901. The last three rows each give one reason to keep the profile's 800x500.
    const Case cases[] = {
        {"tab at 1.5", profile, false, QSize(1000, 600), 1.5, QSize(1500, 900)},
        {"truncated", profile, false, QSize(1001, 601), 1.5, QSize(1501, 901)},
        {"detached", profile, true, QSize(1000, 600), 1.5, QSize(800, 500)},
        {"turned off", disabled, false, QSize(1000, 600), 1.5, QSize(800, 500)},
        {"no page", profile, false, QSize(), 1.0, QSize(800, 500)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const proto::control::Config config =
            SessionWindowFactory::desktopConfig(c.config, c.detached, c.page, c.ratio);
        EXPECT_EQ(QSize(config.preferred_size().width(), config.preferred_size().height()),
                  c.expected);
    }

    // The main window measures its current page.
    makeWindow(true);
    window_->onConnect(host(), proto::peer::SESSION_TYPE_DESKTOP);
    // The list starts empty for each test, so a size of one means that a single window was made
    // and that index 0 is its config.
    ASSERT_EQ(desktop_configs_.size(), 1);
    const QSize page = tabs()->widget(0)->size() * window_->devicePixelRatioF();
    EXPECT_EQ(desktop_configs_[0].preferred_size().width(), page.width());
    EXPECT_EQ(desktop_configs_[0].preferred_size().height(), page.height());
}

// Both functions under test are static and depend only on their arguments, so no dialog or stored
// settings are involved.
TEST_F(OpeningSessionsTest, QuickConnectHistoryRules)
{
    // Filled to the limit with the newest entry first: host0 at the front, host14 at the back.
    // Adding one more must drop host14, which is why the expected list takes only the first
    // kMaxHistory - 1 entries.
    QStringList full;
    for (int i = 0; i < QuickConnectDialog::kMaxHistory; ++i)
        full.append(QStringLiteral("host%1").arg(i));

    struct Case
    {
        const char* name;
        QStringList history;
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"new in front",
         {QStringLiteral("a")},
         QStringLiteral("b"),
         {QStringLiteral("b"), QStringLiteral("a")}},
        {"other case moves to the front as typed",
         {QStringLiteral("a"), QStringLiteral("Office.lan")},
         QStringLiteral("office.LAN"),
         {QStringLiteral("office.LAN"), QStringLiteral("a")}},
        {"sixteenth drops the oldest", full, QStringLiteral("new"),
         QStringList{QStringLiteral("new")} + full.mid(0, QuickConnectDialog::kMaxHistory - 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickConnectDialog::addToHistory(c.history, c.text), c.expected);
    }

    struct Target
    {
        const char* text;
        bool valid;
    };
    // Port numbers run from 1 to 65535, so 0 and 70000 are refused although the host part is fine.
    const Target targets[] = {
        {"123456789", true},   {"000123", true},
        {"host.lan", true},    {"host.lan:8050", true},
        {"host.lan:0", false}, {"10.0.0.1:70000", false},
        {"", false},           {"bad host", false},
    };
    for (const Target& t : targets)
    {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(QuickConnectDialog::isValidTarget(QString::fromLatin1(t.text)), t.valid);
    }
}

// Goes through the dialog three times, each run building on the settings the one before left: a
// refused address, an accepted one, then a reopening that shows what was remembered.
TEST_F(OpeningSessionsTest, QuickConnectOpensWhereTheViewOptionSaysAndRemembers)
{
    makeWindow(false);
    InstanceSettings().setQuickConnectHistory({QStringLiteral("old.lan")});

    // onQuickConnect() blocks while its dialog is open, so the checks run from withModal()'s
    // second callable. Each inspect function has to close the dialog, or the call would not
    // return.
    auto run = [&](const std::function<void(QWidget*)>& inspect)
    {
        test::withModal(
            [&]()
            {
                window_->onQuickConnect();
                return 0;
            },
            [&](QWidget* modal)
            {
                QTest::qWait(10);  // The history and types arrive at the next turn.
                inspect(modal);
            });
    };
    auto buttons = [](QWidget* modal)
    {
        return modal->findChild<QDialogButtonBox*>();
    };
    // The place of Connect among the buttons is not assumed: it is looked for by its text at the
    // front, and otherwise the back one is taken.
    auto connect_button = [&](QWidget* modal)
    {
        return buttons(modal)->buttons().front()->text() == QStringLiteral("Connect")
                   ? buttons(modal)->buttons().front()
                   : buttons(modal)->buttons().back();
    };

    // An invalid address is refused and changes nothing.
    run(
        [&](QWidget* modal)
        {
            auto* address = modal->findChild<QComboBox*>(QStringLiteral("combo_address"));
            // The seeded history entry is in the list, but the field stays empty because
            // onLoadData() sets the index to -1.
            EXPECT_EQ(address->currentText(), QString());
            EXPECT_EQ(address->count(), 1);
            address->setEditText(QStringLiteral("host.lan:0"));
            QString warning;
            // The click itself blocks in the warning box, so a second withModal() inside the first
            // one answers it while the dialog stays open beneath.
            test::withModal(
                [&]()
                {
                    connect_button(modal)->click();
                    return 0;
                },
                [&](QWidget* box)
                {
                    warning = qobject_cast<QMessageBox*>(box)->text();
                    qobject_cast<QMessageBox*>(box)->accept();
                });
            EXPECT_EQ(warning, QStringLiteral("An invalid host address was entered."));
            // The refused text stays and is selected, so typing replaces it.
            EXPECT_EQ(address->lineEdit()->selectedText(), QStringLiteral("host.lan:0"));
            qobject_cast<QDialog*>(modal)->reject();
        });
    EXPECT_EQ(InstanceSettings().quickConnectHistory(), QStringList{QStringLiteral("old.lan")});
    EXPECT_FALSE(window_->hasSessions());

    // Accepted with "Open Sessions in Tabs" off: a window of its own, after the sign-in that a
    // typed address always needs.
    QTimer sign_in;
    // The sign-in follows the quick connect dialog within the same blocking call, where run() does
    // not look. A repeating timer, started before run(), polls for it instead.
    sign_in.setInterval(10);
    QObject::connect(&sign_in, &QTimer::timeout,
                     [&]()
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         // The quick connect dialog is the active modal widget for the first
                         // ticks, so the object name tells the two apart.
                         if (!modal || modal->objectName() != QStringLiteral("AuthorizationDialog"))
                             return;
                         // Stopped before the fields are filled, so a later tick cannot enter the
                         // credentials a second time.
                         sign_in.stop();
                         modal->findChild<QLineEdit*>(QStringLiteral("edit_username"))
                             ->setText(QStringLiteral("admin"));
                         modal->findChild<QLineEdit*>(QStringLiteral("edit_password"))
                             ->setText(QStringLiteral("secret"));
                         buttons(modal)->button(QDialogButtonBox::Ok)->click();
                     });
    sign_in.start();
    run(
        [&](QWidget* modal)
        {
            // The spaces are deliberate: the history checked below must hold the trimmed address.
            modal->findChild<QComboBox*>(QStringLiteral("combo_address"))
                ->setEditText(QStringLiteral(" 127.0.0.1:1 "));
            auto* types = modal->findChild<QComboBox*>(QStringLiteral("combo_session_type"));
            types->setCurrentIndex(types->findData(int(proto::peer::SESSION_TYPE_CHAT)));
            connect_button(modal)->click();
        });
    ASSERT_TRUE(window_->hasSessions());
    EXPECT_TRUE(lastTab()->isDetached());
    EXPECT_EQ(lastTab()->clientWindow()->sessionType(), proto::peer::SESSION_TYPE_CHAT);
    EXPECT_EQ(InstanceSettings().quickConnectHistory(),
              (QStringList{QStringLiteral("127.0.0.1:1"), QStringLiteral("old.lan")}));

    // Reopened: the last type is selected and the address is empty.
    run(
        [&](QWidget* modal)
        {
            auto* types = modal->findChild<QComboBox*>(QStringLiteral("combo_session_type"));
            // The earlier dialog stores its type in its destructor, so this also shows that it was
            // destroyed before the new one read the settings.
            EXPECT_EQ(types->currentData().toInt(), int(proto::peer::SESSION_TYPE_CHAT));
            EXPECT_TRUE(modal->findChild<QComboBox*>(QStringLiteral("combo_address"))
                            ->currentText()
                            .isEmpty());
            qobject_cast<QDialog*>(modal)->reject();
        });
}

// Reads host() from a dialog that is never shown and gets no event loop turn, so onLoadData() has
// not run and the field holds just the text set here.
TEST_F(OpeningSessionsTest, QuickConnectTargetBecomesTheHostRecord)
{
    struct Case
    {
        const char* text;
        QString address;
    };
    // The first text is taken as an ID and loses its leading zeros, "0000" comes back as typed,
    // and the last one is trimmed but keeps its port.
    const Case cases[] = {{"000123", QStringLiteral("123")},
                          {"0000", QStringLiteral("0000")},
                          {" host.lan:9000 ", QStringLiteral("host.lan:9000")}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        QuickConnectDialog dialog(nullptr);
        dialog.findChild<QComboBox*>(QStringLiteral("combo_address"))
            ->setEditText(QString::fromLatin1(c.text));
        const HostConfig host = dialog.host();
        EXPECT_EQ(host.address, c.address);
        EXPECT_EQ(host.id, 0);
        EXPECT_TRUE(host.name.isEmpty());
        EXPECT_TRUE(host.username.isEmpty());
    }
}

}  // namespace
