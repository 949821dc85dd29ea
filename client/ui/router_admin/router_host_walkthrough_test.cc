// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/config/profile_config.h"
#include "client/storage/credential_store.h"
#include "client/storage/router_host_store.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/router_hosts_widget.h"
#include "client/ui/session/client_window.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_relay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{

class WalkthroughWindow : public ClientWindow
{
public:
    WalkthroughWindow() : ClientWindow(proto::peer::SESSION_TYPE_DESKTOP, nullptr) {}

    int started = 0;

protected:
    void onRegisterWorkers() override {}
    void onSessionStarted() override { ++started; }
    void onInternalReset() override {}
};

// A new administrator's first round with a router host: the management tab over an empty
// address book, a fake router that offers the fake relay, and behind it a host that knows only
// the credentials kept in this client's vault.
class RouterHostWalkthroughTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(u"config"_s));
        InstanceSettings::select(database_id_);
        UserSettings().setOnlineCheckEnabled(false);

        FakeHost::Options host_options;
        host_options.accounts.push_back(
            {u"admin"_s, u"vault secret"_s, u"4096"_s, proto::peer::SESSION_TYPE_DESKTOP, {}});
        host_ = std::make_unique<FakeHost>(host_options);
        FakeRelay::Options relay_options;
        relay_options.host_port = host_->port();
        relay_ = std::make_unique<FakeRelay>(relay_options);
    }

    void TearDown() override
    {
        window_.reset();
        tab_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        relay_.reset();
        host_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<FakeRelay> relay_;
    std::unique_ptr<ManagementTab> tab_;
    std::unique_ptr<WalkthroughWindow> window_;
};

TEST_F(RouterHostWalkthroughTest, AnAdministratorNamesAHostGivesItCredentialsAndConnects)
{
    // The vault already holds the credentials the host knows.
    CredentialConfig credential;
    credential.name = u"Lab administrator"_s;
    credential.username = u"admin"_s;
    credential.password = SecureString(u"vault secret"_s);
    ASSERT_TRUE(CredentialStore(db()).add(credential));

    FakeRouter::Options options = adminRouterOptions();
    options.connection_offer = relay_->offer();
    proto::router::Workspace workspace;
    workspace.set_entry_id(5);
    workspace.set_name("Lab");
    options.directory.workspaces.push_back(workspace);
    options.directory.hosts[0].set_workspace_id(5);
    options.directory.hosts[0].set_computer_name("lab-pc-7");
    startAdminForInstance(std::move(options));
    tab_ = std::make_unique<ManagementTab>(nullptr);
    tab_->resize(1000, 600);
    tab_->show();
    QSignalSpy connects(tab_.get(), &Tab::sig_connectRequested);
    ASSERT_NO_FATAL_FAILURE(signInThroughInstance());

    // The approved hosts: two, one of them online.
    QTreeWidget* sidebar = tab_->sidebar()->treeWidget();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return !sidebar->findItems(u"Approved Hosts"_s, Qt::MatchRecursive).isEmpty(); },
        5000));
    sidebar->setCurrentItem(sidebar->findItems(u"Approved Hosts"_s, Qt::MatchRecursive).first());
    RouterHostsWidget* page = tab_->routerHostsWidget();
    ASSERT_EQ(tab_->currentPage(), page);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page->model()->rowCount() == 2; }, 5000));
    QTreeView* tree = page->treeView();
    const QModelIndex row = page->model()->index(page->model()->rowOf(100), 0);
    tree->setCurrentIndex(row);

    // F2: a name, and the vault's credentials in place of a user name and password of its own.
    const int result = test::withModal(
        [&]()
        {
            QTest::keyClick(tree, Qt::Key_F2);
            return 1;
        },
        [&](QWidget* modal)
        {
            auto* buttons = modal->findChild<QDialogButtonBox*>(u"button_box"_s);
            ASSERT_NE(buttons, nullptr);
            QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
            ASSERT_TRUE(QTest::qWaitFor([&]() { return ok->isEnabled(); }, 5000));
            auto* name = modal->findChild<QLineEdit*>(u"edit_display_name"_s);
            name->selectAll();
            QTest::keyClicks(name, u"Lab PC"_s);
            modal->findChild<QCheckBox*>(u"checkbox_saved_credentials"_s)->click();
            auto* credentials = modal->findChild<QComboBox*>(u"combo_credential"_s);
            ASSERT_TRUE(credentials->isVisible());
            const int index = credentials->findText(u"Lab administrator"_s);
            ASSERT_GE(index, 0);
            credentials->setCurrentIndex(index);
            Q_EMIT credentials->activated(index);
            ok->click();
        });
    ASSERT_EQ(result, 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return router_->directory().hosts[0].display_name() == "Lab PC"; }, 5000));
    RouterHostConfig kept;
    ASSERT_EQ(RouterHostStore(db()).find(100, &kept), Database::FindResult::FOUND);
    EXPECT_EQ(kept.credential_id, credential.id);
    EXPECT_TRUE(kept.username.isEmpty());

    // The page shows the new name; a double click asks for a session to the host's ID.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]()
        {
            const int r = page->model()->rowOf(100);
            return r >= 0 && page->model()->hosts()[r].display_name == u"Lab PC"_s;
        },
        5000));
    tree->setCurrentIndex(page->model()->index(page->model()->rowOf(100), 0));
    Q_EMIT tree->activated(tree->currentIndex());
    ASSERT_EQ(connects.count(), 1);
    const HostConfig target = connects.at(0).at(0).value<HostConfig>();
    EXPECT_EQ(target.address, u"100"_s);
    EXPECT_TRUE(target.username.isEmpty());

    // The session window fills in the kept credentials and signs in through the relay without
    // asking anything.
    window_ = std::make_unique<WalkthroughWindow>();
    ASSERT_TRUE(window_->connectToHost(target, ProfileConfig(), target.name));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window_->started == 1; }, 30000));
    EXPECT_EQ(host_->lastUserName(), "admin");
    EXPECT_EQ(relay_->splicedCount(), 1);
}

}  // namespace
