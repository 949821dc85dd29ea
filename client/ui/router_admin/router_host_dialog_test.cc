/*
 * Checks the host dialog from the outside, by typing, clicking and picking in a real dialog and
 * then looking at the requests the fake router received, the rows in the database and the message
 * boxes shown. Two plain table tests cover RouterHostRules without a dialog, router or database.
 * The dialog tests go through open(), which signs in, builds the dialog and waits for its data,
 * and they press OK through pressOk(). Those that loop over a table rebuild the whole fixture
 * after each case, so the counters, ids and rows they read belong to that case alone.
 */
#include "client/ui/router_admin/router_host_dialog.h"

#include "base/crypto/data_cryptor.h"
#include "client/storage/credential_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/ui/credentials/credential_combo_box.h"
#include "client/ui/management/group_combo_box.h"
#include "client/ui/management/profile_combo_box.h"
#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "common/ui/msg_box.h"
#include "common/ui/password_edit.h"
#include "common/ui/plain_text_edit.h"
#include "messages/router_constants.h"
#include "tests/support/test_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

constexpr quint64 kHostId = 100;
// Lies in the range of temporary ids, which the rights table below takes to run from 900000000 to
// 999999999.
constexpr quint64 kTempHostId = 900000042;
// Passed to open() in place of an account type: no router is started and the dialog finds no
// session.
constexpr int kNoSession = 0;

// The host dialog over a fake router with two spaces and their groups, a vault with two stored
// credentials, a second profile, and a sync worker that counts the record exchanges asked for.
class RouterHostDialogTest : public router_test::RouterControllerFixture
{
protected:
    // Also called by the tests themselves between table cases, so members that outlive a case are
    // reset here instead of relying on a fresh object.
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        // Points user-scope ini settings at the test's data directory, away from the real ones of
        // whoever runs the test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(u"config"_s));
        InstanceSettings::select(database_id_);
        authenticated_ = 0;
        // Goes back to 0 together with the fixture: exchanges() waits until the recorded markers
        // reach this count, and one left over from an earlier case could make it wait in vain.
        markers_ = 0;
        boxes_.clear();
        credential_ids_.clear();
        // The controller looks for the sync worker only beside a router worker.
        startWorkers();
        makeController();
        // The key must be in place before the credentials below are added, since records are
        // sealed under the current key. key_ keeps it so that a test can switch to another key and
        // back.
        key_ = randomKey();
        DataCryptor::instance().setKey(key_);
        // Records the text and answers at once, so no message box blocks the test waiting for a
        // click.
        MsgBox::setAnswerForTesting(
            [this](MsgBox* box)
            {
                boxes_.append(box->text());
                return QMessageBox::Ok;
            });

        for (const QString& name : {u"Office admin"_s, u"Backup admin"_s})
        {
            CredentialConfig credential;
            credential.name = name;
            credential.username = u"vault user"_s;
            credential.password = SecureString(u"vault pass"_s);
            ASSERT_TRUE(CredentialStore(db()).add(credential));
            // add() fills in the id, and the order of the names fixes the indexes: 0 is "Office
            // admin", 1 is "Backup admin".
            credential_ids_.append(credential.id);
        }
        ProfileConfig profile;
        profile.name = u"Slow link"_s;
        ASSERT_TRUE(ProfileStore(db()).add(profile));
        profile_id_ = profile.id;
    }

    // Takes things down in order: the dialog is destroyed while the controller it listens to still
    // exists, and only then the fixture. Deferred deletions are delivered explicitly before and
    // after, since no event loop runs here to do it.
    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        dialog_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The record exchanges asked of the sync worker so far. A marker call queued behind them
    // shows when every earlier request has reached the worker.
    int exchanges()
    {
        router_test::RecordingSyncWorker* worker = sync_worker_;
        worker->post([worker]() { worker->onSyncEnabledChanged(); });
        const size_t markers = ++markers_;
        // Each call of exchanges() adds one marker and the old ones stay in the list, so the
        // second call waits for two. Extra "sync_enabled" calls from elsewhere do not break the
        // comparison.
        EXPECT_TRUE(test::waitFor(
            [&]()
            {
                const std::vector<std::string> calls = syncCalls();
                return size_t(std::count(calls.begin(), calls.end(), "sync_enabled")) >= markers;
            }));
        const std::vector<std::string> calls = syncCalls();
        // The total since SetUp(), not since the last call; a test that presses OK twice expects 1
        // and then 2.
        return int(std::count(calls.begin(), calls.end(), "exchange"));
    }

    // Signs in at |level| (kNoSession: no router at all) and opens the dialog for |host|.
    void open(int level, const RouterHost& host, const std::function<void()>& before_load = {})
    {
        // The directory built here has space 5 "Main" with group 10 and space 6 "Aux" with group
        // 20.
        if (level != kNoSession)
        {
            FakeRouter::Options options = routerOptions();
            options.accounts.push_back({u"admin"_s, u"admin pass"_s, u"8192"_s, 1 | 2 | 16, {}});
            proto::router::Workspace workspace;
            workspace.set_entry_id(5);
            workspace.set_name("Main");
            options.directory.workspaces.push_back(workspace);
            workspace.set_entry_id(6);
            workspace.set_name("Aux");
            options.directory.workspaces.push_back(workspace);
            proto::router::Group group;
            group.set_entry_id(10);
            group.set_name("Servers");
            options.directory.groups[5] = {group};
            group.set_entry_id(20);
            group.set_name("Desks");
            options.directory.groups[6] = {group};
            options.directory.hosts[0].set_workspace_id(5);
            options.directory.hosts[0].set_group_id(10);
            // Must match the revision in host(). An edit that carries another one is refused,
            // which the refusal test brings about with revision 2.
            options.directory.hosts[0].set_revision(3);
            startRouter(std::move(options));
            RouterConfig config = account(u"admin"_s, u"admin pass"_s);
            config.session_type = static_cast<proto::router::SessionType>(level);
            store(config);
            controller_->reload();
            signInPlain();
        }
        dialog_ = std::make_unique<RouterHostDialog>(host, nullptr);
        // Runs between the constructor and the first turn of the event loop, after the router was
        // asked for the spaces but before onLoadData() reads the local record.
        if (before_load)
            before_load();
        dialog_->show();
        // The local record is read once the event loop runs; the spaces and groups come later.
        QTest::qWait(20);
        if (level != kNoSession)
        {
            // OK turns on only when the groups of the host's space have been filled in, so it
            // marks the end of the router's part. Without a session it never turns on, and waiting
            // would time out.
            ASSERT_TRUE(QTest::qWaitFor([&]() { return ok()->isEnabled(); }, 5000));
        }
    }

    static RouterHost host(quint64 id = kHostId)
    {
        RouterHost result;
        result.host_id = id;
        result.revision = 3;
        result.workspace_id = 5;
        result.group_id = 10;
        result.display_name = u"old name"_s;
        result.computer_name = u"pc-100"_s;
        return result;
    }

    template <class T>
    T* child(const QString& name) const
    {
        T* widget = dialog_->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QPushButton* ok() const
    {
        return child<QDialogButtonBox>(u"button_box"_s)->button(QDialogButtonBox::Ok);
    }
    QLineEdit* userName() const { return child<QLineEdit>(u"edit_username"_s); }
    PasswordEdit* password() const { return child<PasswordEdit>(u"edit_password"_s); }
    QCheckBox* savedCredentials() const
    {
        return child<QCheckBox>(u"checkbox_saved_credentials"_s);
    }
    CredentialComboBox* credentials() const
    {
        return child<CredentialComboBox>(u"combo_credential"_s);
    }
    ProfileComboBox* profiles() const { return child<ProfileComboBox>(u"combo_profile"_s); }
    QComboBox* spaces() const { return child<QComboBox>(u"combo_workspace"_s); }
    GroupComboBox* groups() const { return child<GroupComboBox>(u"combo_group"_s); }

    // What the user does: typed keys, a click, a pick from a list.
    static void type(QLineEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }
    // Goes through key events, so that the line edit emits textEdited as it does for a user;
    // clear() would not.
    static void erase(QLineEdit* edit)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    static void pick(QComboBox* combo, int index)
    {
        // setCurrentIndex() alone emits currentIndexChanged but not activated, and the dialog
        // counts a choice as the user's only on activated. Both are needed to stand in for a pick
        // by hand.
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    // Presses OK and waits until the dialog closed or is enabled again.
    void pressOk()
    {
        // While an edit is on its way the dialog is visible and disabled, so either change ends
        // the wait. An OK that only warns or stores locally has finished when click() returns, and
        // the wait ends at once.
        ok()->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&]() { return !dialog_->isVisible() || dialog_->isEnabled(); }, 5000));
    }

    std::vector<proto::router::HostRequest> edits() const
    {
        std::vector<proto::router::HostRequest> result;
        if (!router_)
            return result;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ManagerToRouter message;
            if (received.channel_id == proto::router::CHANNEL_ID_MANAGER &&
                message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                message.has_host_request())
                result.push_back(message.host_request());
        }
        return result;
    }

    // The stored row's sealed bytes and references; nullopt when there is no row.
    struct Row
    {
        QByteArray data;
        qint64 credential_id = 0;
        qint64 profile_id = 0;
    };
    // Reads the table directly instead of through RouterHostStore, because a row sealed under
    // another key must be compared byte for byte without opening it.
    std::optional<Row> row(quint64 host_id)
    {
        const QString where =
            u" FROM router_hosts WHERE host_id=%1 AND sync_state=0"_s.arg(host_id);
        // Rows with another sync_state are not counted, so a host that has only such rows gives
        // nullopt.
        if (queryInt(u"SELECT COUNT(*)"_s + where) != 1)
            return std::nullopt;
        Row result;
        result.data = QByteArray::fromHex(queryText(u"SELECT hex(data)"_s + where).toLatin1());
        // A NULL reference becomes 0, the value the dialog uses for none, and so does a negative
        // result.
        result.credential_id =
            std::max<qint64>(queryInt(u"SELECT IFNULL(credential_id, 0)"_s + where), 0);
        result.profile_id =
            std::max<qint64>(queryInt(u"SELECT IFNULL(profile_id, 0)"_s + where), 0);
        return result;
    }

    size_t markers_ = 0;
    SecureByteArray key_;
    QList<qint64> credential_ids_;
    qint64 profile_id_ = 0;
    QStringList boxes_;
    std::unique_ptr<RouterHostDialog> dialog_;
};

//--------------------------------------------------------------------------------------------------
// Who may change what.

TEST(RouterHostRulesTest, RightsByAccountAndHost)
{
    using R = RouterHostRules::Rights;
    // Each row states all six rights, in the order given below. The ids 899999999 and 999999999
    // pin the ends of the temporary range: the first keeps its credentials and profile, the second
    // does not, though both are opened by the same kind of account.
    struct Case
    {
        const char* name;
        bool has_session;
        int type;
        quint64 host_id;
        R expected;
    };
    // workspace, group, names, sends edit, credentials, profile
    const Case cases[] = {
        {"administrator",
         true,
         proto::router::SESSION_TYPE_ADMIN,
         kHostId,
         {true, true, true, true, true, true}},
        {"manager",
         true,
         proto::router::SESSION_TYPE_MANAGER,
         kHostId,
         {false, true, true, true, true, true}},
        {"operator",
         true,
         proto::router::SESSION_TYPE_OPERATOR,
         kHostId,
         {false, false, false, false, true, true}},
        {"temporary host",
         true,
         proto::router::SESSION_TYPE_ADMIN,
         kTempHostId,
         {true, true, true, true, false, false}},
        {"last temporary id",
         true,
         proto::router::SESSION_TYPE_ADMIN,
         999999999,
         {true, true, true, true, false, false}},
        {"just below the temporary ids",
         true,
         proto::router::SESSION_TYPE_ADMIN,
         899999999,
         {true, true, true, true, true, true}},
        // The type of a stored record means nothing without a session.
        {"no session",
         false,
         proto::router::SESSION_TYPE_ADMIN,
         kHostId,
         {false, true, true, false, true, true}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const R r = RouterHostRules::rights(test.has_session, test.type, test.host_id);
        EXPECT_EQ(r.workspace_enabled, test.expected.workspace_enabled);
        EXPECT_EQ(r.group_enabled, test.expected.group_enabled);
        EXPECT_EQ(r.names_editable, test.expected.names_editable);
        EXPECT_EQ(r.sends_edit, test.expected.sends_edit);
        EXPECT_EQ(r.credentials_enabled, test.expected.credentials_enabled);
        EXPECT_EQ(r.profile_enabled, test.expected.profile_enabled);
    }
}

TEST(RouterHostRulesTest, WhatOkDoesWithTheCredentials)
{
    using F = Database::FindResult;
    using S = RouterHostRules::CredentialsStep;
    // The rows follow the order in which the inputs count. A temporary host, unavailable storage
    // or an untouched record gives KEEP whatever the lookup says, and a failed lookup gives FAIL.
    // After that an empty user name with credential id 0 changes only a readable record. Anything
    // else is written: an empty user name with credential id 4 gives ADD when there is no record
    // and MODIFY when it is damaged.
    struct Case
    {
        const char* name;
        RouterHostRules::CredentialsInput input;
        S expected;
    };
    // temporary, storage available, changed, found, user name empty, credential id
    const Case cases[] = {
        {"temporary host", {true, true, true, F::FOUND, false, 0}, S::KEEP},
        {"lookup failed at opening", {false, false, true, F::FOUND, false, 0}, S::KEEP},
        {"untouched", {false, true, false, F::UNREADABLE, false, 0}, S::KEEP},
        {"lookup fails at OK", {false, true, true, F::FAILED, false, 0}, S::FAIL},
        {"nothing to keep, no record", {false, true, true, F::NOT_FOUND, true, 0}, S::KEEP},
        {"nothing to keep, damaged record", {false, true, true, F::UNREADABLE, true, 0}, S::KEEP},
        {"nothing to keep, readable record", {false, true, true, F::FOUND, true, 0}, S::MODIFY},
        {"user name, no record", {false, true, true, F::NOT_FOUND, false, 0}, S::ADD},
        {"stored credential, no record", {false, true, true, F::NOT_FOUND, true, 4}, S::ADD},
        {"user name, damaged record", {false, true, true, F::UNREADABLE, false, 0}, S::MODIFY},
        {"stored credential, damaged record",
         {false, true, true, F::UNREADABLE, true, 4},
         S::MODIFY},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(RouterHostRules::credentialsStep(test.input), test.expected);
    }
    EXPECT_TRUE(RouterHostRules::savesProfile(true, true));
    EXPECT_FALSE(RouterHostRules::savesProfile(true, false));
    EXPECT_FALSE(RouterHostRules::savesProfile(false, true));
}

// The rights as the dialog shows them, and what one OK of each account does: one record exchange
// offered to synchronisation per OK, the router's record edited only when the account may.
TEST_F(RouterHostDialogTest, EachAccountSeesItsRightsAndOkDoesWhatItMay)
{
    // Expected state after opening and after OK. credentials_enabled stands for the user name, the
    // checkbox and the profile alike; accepted says whether OK closes the dialog.
    struct Case
    {
        const char* name;
        int level;
        quint64 host_id;
        bool workspace_enabled;
        bool group_enabled;
        bool read_only;
        bool credentials_enabled;
        bool sends_edit;
        bool accepted;
    };
    const Case cases[] = {
        {"administrator", proto::router::SESSION_TYPE_ADMIN, kHostId, true, true, false, true, true,
         true},
        {"manager", proto::router::SESSION_TYPE_MANAGER, kHostId, false, true, false, true, true,
         true},
        {"operator", proto::router::SESSION_TYPE_OPERATOR, kHostId, false, false, true, true, false,
         true},
        // The router does not list it among its hosts: the edit goes out and is refused.
        {"temporary host", proto::router::SESSION_TYPE_ADMIN, kTempHostId, true, true, false, false,
         true, false},
        // Nothing to choose from, yet as the rights have it.
        {"no session", kNoSession, kHostId, false, true, false, true, false, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        open(test.level, host(test.host_id));
        EXPECT_EQ(dialog_->windowTitle(), u"Host Properties"_s);
        EXPECT_EQ(spaces()->isEnabled(), test.workspace_enabled);
        EXPECT_EQ(groups()->isEnabled(), test.group_enabled);
        EXPECT_EQ(child<QLineEdit>(u"edit_display_name"_s)->isReadOnly(), test.read_only);
        EXPECT_EQ(child<PlainTextEdit>(u"edit_comment"_s)->isReadOnly(), test.read_only);
        EXPECT_EQ(userName()->isEnabled(), test.credentials_enabled);
        EXPECT_EQ(savedCredentials()->isEnabled(), test.credentials_enabled);
        EXPECT_EQ(profiles()->isEnabled(), test.credentials_enabled);
        EXPECT_EQ(ok()->isEnabled(), test.level != kNoSession);
        if (test.level != kNoSession)
        {
            EXPECT_EQ(spaces()->currentText(), u"Main"_s);
            EXPECT_EQ(groups()->currentGroupId(), 10);
        }

        if (test.credentials_enabled)
        {
            type(userName(), u"local user"_s);
            type(password(), u"local pass"_s);
        }
        // setText() also works on a read-only field, so the operator's case has a changed name too
        // and still must send nothing.
        child<QLineEdit>(u"edit_display_name"_s)->setText(u"new name"_s);
        if (test.level == kNoSession)
        {
            // Only Cancel closes it.
            child<QDialogButtonBox>(u"button_box"_s)->button(QDialogButtonBox::Cancel)->click();
            EXPECT_EQ(dialog_->result(), QDialog::Rejected);
            EXPECT_FALSE(row(test.host_id).has_value());
        }
        else
        {
            pressOk();
            EXPECT_EQ(!dialog_->isVisible(), test.accepted);
            // One exchange also when the edit is refused or nothing was stored, because the
            // exchange is started after the local save and before the edit goes out.
            EXPECT_EQ(exchanges(), 1);
            const std::vector<proto::router::HostRequest> sent = edits();
            ASSERT_EQ(sent.size(), test.sends_edit ? 1u : 0u);
            if (test.sends_edit)
            {
                EXPECT_EQ(sent[0].command_name(), "modify");
                EXPECT_EQ(sent[0].host().host_id(), test.host_id);
                EXPECT_EQ(sent[0].host().display_name(), "new name");
                EXPECT_EQ(sent[0].host().workspace_id(), 5);
                EXPECT_EQ(sent[0].host().group_id(), 10);
                // The revision is not shown in the dialog; it comes through from the host that was
                // passed in.
                EXPECT_EQ(sent[0].host().revision(), 3);
            }
            RouterHostConfig stored;
            const Database::FindResult found = RouterHostStore(db()).find(test.host_id, &stored);
            if (test.credentials_enabled)
            {
                ASSERT_EQ(found, Database::FindResult::FOUND);
                EXPECT_EQ(stored.username, u"local user"_s);
                EXPECT_EQ(stored.password, SecureString(u"local pass"_s));
            }
            else
            {
                EXPECT_EQ(found, Database::FindResult::NOT_FOUND);
            }
        }

        // Gives the next case a new router, database and key. Ending on SetUp() leaves gtest's own
        // TearDown() something to take down.
        TearDown();
        SetUp();
    }
}

//--------------------------------------------------------------------------------------------------
// What is stored locally.

TEST_F(RouterHostDialogTest, WhatIsStoredLocally)
{
    enum class Before
    {
        NONE,
        READABLE,       // "kept user" / "kept pass" with the second profile.
        OTHER_KEY,      // A record sealed under another key: it cannot be opened.
        OTHER_KEY_BARE  // The same without a profile.
    };
    // The defaults describe a host without a row, so {} in the table means that nothing may be
    // stored.
    struct Expected
    {
        bool present = false;
        bool unchanged = false;  // The stored bytes are those of before.
        QString user_name;
        QString password;
        int credential = -1;   // Index into credential_ids_; -1 for none.
        bool profile = false;  // The second profile.
    };
    // act runs between opening and OK. boxes lists the messages expected from opening, before act
    // has done anything.
    struct Case
    {
        const char* name;
        Before before;
        std::function<void()> act;
        Expected expected;
        QStringList boxes;
    };
    const QString damaged = u"The credentials of the host are damaged. Enter them again."_s;
    const auto nothing = []() {
    };
    // The fields are erased first because a readable record fills them in; typing alone would give
    // "kept usernew user".
    const auto typeBoth = [this]()
    {
        erase(userName());
        erase(password());
        type(userName(), u"new user"_s);
        type(password(), u"new pass"_s);
    };
    const auto eraseBoth = [this]()
    {
        erase(userName());
        erase(password());
    };
    // The box is clicked, not set, so that the dialog sees the user's action. The entry is found
    // by id, which does not depend on how the list is ordered.
    const auto pickSecond = [this]()
    {
        savedCredentials()->click();
        pick(credentials(), credentials()->findData(credential_ids_[1]));
    };
    const auto pickProfile = [this]()
    {
        pick(profiles(), profiles()->findData(profile_id_));
    };

    // Each row combines a starting record with one action. An untouched row keeps its bytes
    // whether or not it can be opened; new credentials rewrite it under the present key and keep
    // its profile; a change of profile leaves the sealed bytes as they are and moves only the
    // reference. Erasing a readable record empties it instead of removing the row.
    const Case cases[] = {
        {"untouched, no record", Before::NONE, nothing, {}, {}},
        {"untouched, readable",
         Before::READABLE,
         nothing,
         {true, true, u"kept user"_s, u"kept pass"_s, -1, true},
         {}},
        {"untouched, other key",
         Before::OTHER_KEY,
         nothing,
         {true, true, {}, {}, -1, true},
         {damaged}},
        {"touched and left empty, no record",
         Before::NONE,
         [this]()
         {
             // Typing sets the changed flag although the field ends up empty, so this goes through
             // the lookup in saveCredentials() and must still add no row.
             type(userName(), u"x"_s);
             erase(userName());
         },
         {},
         {}},
        {"typed, no record",
         Before::NONE,
         typeBoth,
         {true, false, u"new user"_s, u"new pass"_s},
         {}},
        {"stored credential, no record",
         Before::NONE,
         pickSecond,
         {true, false, {}, {}, 1, false},
         {}},
        {"erased, readable: kept empty with its profile",
         Before::READABLE,
         eraseBoth,
         {true, false, {}, {}, -1, true},
         {}},
        {"typed, readable",
         Before::READABLE,
         typeBoth,
         {true, false, u"new user"_s, u"new pass"_s, -1, true},
         {}},
        {"touched and left empty, other key",
         Before::OTHER_KEY_BARE,
         [this]() { QTest::keyClick(userName(), Qt::Key_Backspace); },
         {true, true, {}, {}, -1, false},
         {damaged}},
        {"typed, other key: readable again",
         Before::OTHER_KEY,
         typeBoth,
         {true, false, u"new user"_s, u"new pass"_s, -1, true},
         {damaged}},
        {"stored credential, other key",
         Before::OTHER_KEY_BARE,
         pickSecond,
         {true, false, {}, {}, 1, false},
         {damaged}},
        {"profile picked, no record",
         Before::NONE,
         pickProfile,
         {true, false, {}, {}, -1, true},
         {}},
        {"profile picked back to default, readable",
         Before::READABLE,
         [this]() { pick(profiles(), 0); },
         {true, true, u"kept user"_s, u"kept pass"_s, -1, false},
         {}},
    };

    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        std::optional<Row> before;
        if (test.before != Before::NONE)
        {
            RouterHostConfig config;
            config.host_id = kHostId;
            config.username = u"kept user"_s;
            config.password = SecureString(u"kept pass"_s);
            // The record is sealed under a random key that is then thrown away, and key_ is
            // restored before the dialog opens, so the dialog meets a row it cannot open.
            if (test.before != Before::READABLE)
                DataCryptor::instance().setKey(randomKey());
            ASSERT_TRUE(RouterHostStore(db()).add(config));
            DataCryptor::instance().setKey(key_);
            if (test.before != Before::OTHER_KEY_BARE)
            {
                ASSERT_TRUE(RouterHostStore(db()).setProfileId(kHostId, profile_id_));
            }
            // Taken after the profile was set, so any difference found later was made by the
            // dialog.
            before = row(kHostId);
        }

        open(proto::router::SESSION_TYPE_ADMIN, host());
        EXPECT_EQ(boxes_, test.boxes);
        test.act();
        pressOk();
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(exchanges(), 1);

        const std::optional<Row> after = row(kHostId);
        ASSERT_EQ(after.has_value(), test.expected.present);
        if (after)
        {
            // Without a row before, the right side is false, which fits unchanged = false for new
            // rows.
            EXPECT_EQ(test.expected.unchanged, before && after->data == before->data);
            EXPECT_EQ(after->credential_id,
                      test.expected.credential < 0 ? 0 : credential_ids_[test.expected.credential]);
            EXPECT_EQ(after->profile_id, test.expected.profile ? profile_id_ : 0);
            RouterHostConfig stored;
            const Database::FindResult found = RouterHostStore(db()).find(kHostId, &stored);
            // A new or readable row must open, and so must an unreadable one that was rewritten,
            // since writing seals it under key_. Only an unreadable row left as it was must still
            // be unreadable.
            if (test.before == Before::NONE || test.before == Before::READABLE ||
                !test.expected.unchanged)
            {
                ASSERT_EQ(found, Database::FindResult::FOUND);
                EXPECT_EQ(stored.username, test.expected.user_name);
                EXPECT_EQ(stored.password, SecureString(test.expected.password));
            }
            else
            {
                EXPECT_EQ(found, Database::FindResult::UNREADABLE);
            }
        }

        TearDown();
        SetUp();
    }
}

TEST_F(RouterHostDialogTest, AFailedLookupLocksTheLocalPartAndTheEditStillGoesOut)
{
    // Gone once every thread has opened the book (opening makes missing tables).
    open(proto::router::SESSION_TYPE_ADMIN, host(),
         [this]()
         { ASSERT_TRUE(exec(u"ALTER TABLE router_hosts RENAME TO router_hosts_gone"_s)); });
    // The message proves that the lookup itself failed and did not merely find nothing: a missing
    // record opens without one.
    EXPECT_EQ(boxes_, QStringList{u"Failed to read the credentials of the host."_s});
    EXPECT_FALSE(userName()->isEnabled());
    EXPECT_FALSE(savedCredentials()->isEnabled());
    EXPECT_FALSE(profiles()->isEnabled());
    // storageAvailable_ is false, so both local saves report success without writing and the edit
    // to the router goes ahead.
    pressOk();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(edits().size(), 1u);
}

//--------------------------------------------------------------------------------------------------
// Editing.

TEST_F(RouterHostDialogTest, AnotherSpaceWaitsForItsGroupsAndTheHostsOwnComesBack)
{
    open(proto::router::SESSION_TYPE_ADMIN, host());
    QStringList names;
    // The empty string is the separator after "Not assigned". "Aux" is expected ahead of "Main"
    // although open() gives the router "Main" first.
    for (int i = 0; i < spaces()->count(); ++i) names.append(spaces()->itemText(i));
    EXPECT_EQ(names, QStringList({u"Not assigned"_s, QString(), u"Aux"_s, u"Main"_s}));

    pick(spaces(), spaces()->findText(u"Aux"_s));
    EXPECT_FALSE(ok()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return ok()->isEnabled(); }, 5000));
    // Group 10 belongs to space 5 only, so in space 6 the host counts as having no group.
    EXPECT_EQ(groups()->currentGroupId(), 0);
    EXPECT_EQ(groups()->currentText(), u"Not assigned"_s);

    pick(spaces(), spaces()->findText(u"Main"_s));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return ok()->isEnabled(); }, 5000));
    EXPECT_EQ(groups()->currentGroupId(), 10);

    // No space: no groups to wait for.
    pick(spaces(), 0);
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_FALSE(groups()->isEnabled());
    pressOk();
    const std::vector<proto::router::HostRequest> sent = edits();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].host().workspace_id(), 0);
    EXPECT_EQ(sent[0].host().group_id(), 0);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
}

TEST_F(RouterHostDialogTest, HalfCredentialsWarnAndAStoredCredentialGoneElsewhereIsLetGo)
{
    open(proto::router::SESSION_TYPE_ADMIN, host());
    type(userName(), u"only a name"_s);
    pressOk();
    EXPECT_EQ(boxes_, QStringList{u"Enter both the user name and the password, or leave both "
                                  "empty."_s});
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(edits().empty());
    EXPECT_EQ(exchanges(), 0);

    // Ticking the box with only a user name clears it; the rows swap.
    savedCredentials()->click();
    EXPECT_TRUE(userName()->text().isEmpty());
    EXPECT_FALSE(userName()->isVisible());
    EXPECT_TRUE(credentials()->isVisible());

    // The chosen credential is deleted by another window of this program.
    pick(credentials(), credentials()->findData(credential_ids_[1]));
    ASSERT_TRUE(CredentialStore(db()).remove(credential_ids_[1]));
    // The credential was removed directly from the store, so the combo has to be told. Its reload
    // no longer finds the chosen id and drops the selection, which leads the dialog back to the
    // host's own fields.
    credentials()->onCredentialsChanged();
    EXPECT_FALSE(savedCredentials()->isChecked());
    EXPECT_EQ(credentials()->currentIndex(), 0);
    EXPECT_TRUE(userName()->isVisible());
}

TEST_F(RouterHostDialogTest, ARefusalKeepsTheLocalChangesAndOkStoresThemAgain)
{
    // The router holds another revision than the one listed.
    RouterHost stale = host();
    // The fake router holds revision 3, so an edit based on 2 is refused.
    stale.revision = 2;
    open(proto::router::SESSION_TYPE_ADMIN, stale);
    type(userName(), u"user"_s);
    type(password(), u"pass"_s);
    pressOk();
    ASSERT_EQ(boxes_.size(), 1);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(dialog_->isEnabled());
    EXPECT_EQ(exchanges(), 1);
    RouterHostConfig stored;
    ASSERT_EQ(RouterHostStore(db()).find(kHostId, &stored), Database::FindResult::FOUND);
    EXPECT_EQ(stored.username, u"user"_s);

    // Removed meanwhile; the second OK stores it again and sends the edit again.
    ASSERT_TRUE(RouterHostStore(db()).remove(kHostId));
    // credentialsChanged_ is still set and saveCredentials() looks the record up afresh, so
    // NOT_FOUND leads to ADD; relying on an earlier lookup would try to modify a row that is gone.
    pressOk();
    EXPECT_EQ(edits().size(), 2u);
    EXPECT_EQ(exchanges(), 2);
    ASSERT_EQ(RouterHostStore(db()).find(kHostId, &stored), Database::FindResult::FOUND);
    EXPECT_EQ(stored.password, SecureString(u"pass"_s));

    // Losing the router rejects it.
    router_->closeConnections();
    // The lost connection moves the status away from ONLINE, and onStatusChanged() rejects the
    // dialog without any button pressed.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog_->isVisible(); }, 5000));
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

}  // namespace
