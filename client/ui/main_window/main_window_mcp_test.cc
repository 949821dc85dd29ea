/*
 * Tests the main window's side of the MCP connector against a real MainWindow. Some tests call the
 * window's mcp methods directly and compare the records, states and interfaces they return with
 * the tabs, overlays and dialogs the test has set up. Others start an McpWorker on a temporary
 * directory, switch it on with the window's action and talk to it over a local socket in lines of
 * JSON, as an agent does. Those need the worker registered before the window is made, and the
 * window is destroyed before the worker. The window shares the test's thread, so waits must keep
 * its event loop running.
 */
#include "client/ui/main_window/main_window.h"

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_test_agent.h"
#include "client/mcp/mcp_worker.h"
#include "client/storage/local_host_store.h"
#include "client/ui/chat/chat_window.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/file_transfer/file_transfer_window.h"
#include "client/ui/session/authorization_dialog.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/session/test_client_window.h"
#include "client/ui/terminal/terminal_window.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include "tests/support/run_on_thread.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using ClientState = McpController::ClientState;

// Builds nothing by itself: a test calls makeWindow(), and startWorker() before it when the
// connector is needed. Without startWorker() the window runs as if the user had not allowed MCP.
class MainWindowMcpTest : public ClientUiTest
{
protected:
    void TearDown() override
    {
        // The window goes first, while the workers it may still talk to are alive. The
        // application-wide pointer is then withdrawn before the manager it points to is destroyed,
        // so it is never left dangling.
        window_.reset();
        WorkerManager::setApplicationWide(nullptr);
        manager_.reset();
        ClientUiTest::TearDown();
    }

    // The MCP worker among the application-wide workers, as when the user allowed MCP.
    void startWorker()
    {
        // ASSERT macros return from this helper only. The calling test carries on after a failure
        // here, though it is already marked as failed.
        ASSERT_TRUE(dir_.isValid());
        // Owner-only access, set before the worker is given the directory. The execute bit is what
        // lets the owner reach the files inside it.
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        manager_ = std::make_unique<WorkerManager>();
        // Only the first root exists; the other two name the same path, which no test creates. The
        // tests therefore look for the socket and the lock under dir_.path().
        auto worker = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(QStringLiteral("none")),
                              dir_.filePath(QStringLiteral("none"))});
        // Taken before the move below, which hands ownership to the manager. The pointer is valid
        // only until manager_ is reset.
        worker_ = worker.get();
        manager_->add(std::move(worker));
        WorkerManager::setApplicationWide(manager_.get());
        manager_->start();
    }

    void makeWindow()
    {
        // The assignment builds the new window before it destroys an old one. A test that wants
        // the old window gone first has to reset window_ itself.
        window_ = std::make_unique<MainWindow>();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    QAction* action() const
    {
        // Looked up by object name on each call, so it follows a replaced window. A renamed action
        // gives null, which the tests do not check for.
        return window_->findChild<QAction*>(QStringLiteral("action_mcp_connector"));
    }
    QTabWidget* tabs() const { return window_->findChild<QTabWidget*>(QStringLiteral("tabs")); }

    // Waits until the worker has handled everything queued to it so far.
    void syncWorker()
    {
        // The empty function runs on the worker's thread after the work queued earlier, so its
        // return means that work is done. It needs startWorker() to have set worker_.
        test::runOn(worker_, []() {});
    }

    // A session tab whose window has a session to |name|.
    TestClientWindow* addSession(const QString& name, qint64 local_host_id = 0)
    {
        // The tab takes the client window, so the returned pointer is for looking only. A test
        // that closes the session and touches the window afterwards has to watch it with a
        // QPointer.
        auto* client = new TestClientWindow(proto::peer::SESSION_TYPE_DESKTOP);
        HostConfig host;
        // Zero stands for a host without a stored record. It shows in an agent's list: a session
        // with id 7 is listed with "id":7, one with 0 is listed with its address instead.
        host.id = local_host_id;
        host.name = name;
        host.address = QStringLiteral("10.0.0.1:8050");
        client->startFakeSession(host);
        window_->addTab(new ClientTab(client, nullptr), name, QIcon());
        return client;
    }

    // Declared first and so destroyed last: the directory outlives the worker that keeps its
    // socket there.
    QTemporaryDir dir_;
    std::unique_ptr<WorkerManager> manager_;
    // Owned by manager_; null in tests that do not start the worker.
    McpWorker* worker_ = nullptr;
    std::unique_ptr<MainWindow> window_;
};

// No application-wide manager is registered here. The window's mcp methods must still answer, with
// an empty list and false.
TEST_F(MainWindowMcpTest, WithoutTheWorkerTheActionIsHidden)
{
    makeWindow();
    EXPECT_FALSE(action()->isVisible());
    EXPECT_TRUE(window_->mcpClients().isEmpty());
    EXPECT_FALSE(window_->mcpAsksCredentials());
}

TEST_F(MainWindowMcpTest, ActionTurnsTheConnectorOnAndShowsWhoIsConnected)
{
    startWorker();
    makeWindow();
    const QString title = window_->windowTitle();
    ASSERT_TRUE(action()->isVisible());
    EXPECT_TRUE(action()->isCheckable());
    EXPECT_FALSE(action()->isChecked());

    action()->setChecked(true);
    // The worker creates the socket on its own thread, so the file appears some time after the
    // action is checked.
    QTRY_VERIFY(QFile::exists(McpChannel::socketPath(dir_.path())));
    syncWorker();

    // A name that would render as markup, and one of an application that never said its name.
    test::McpAgent named;
    // This agent connects but sends no initialize request, so it stays without a name.
    test::McpAgent unnamed;
    ASSERT_TRUE(named.connectTo(McpChannel::socketPath(dir_.path())));
    named.send(R"({"id":1,"method":"initialize","params":{"clientInfo":{"title":"<b>Editor</b>"}}})"
               "\n");
    ASSERT_FALSE(named.readLine().isEmpty());
    ASSERT_TRUE(unnamed.connectTo(McpChannel::socketPath(dir_.path())));
    // The title is taken as the name and its markup is escaped, since Qt would render a tool tip
    // that looks like rich text. The names stand in the order of connection.
    QTRY_COMPARE(action()->toolTip(),
                 QStringLiteral("MCP Connector. Connected: &lt;b&gt;Editor&lt;/b&gt;, Unknown "
                                "application"));
    EXPECT_EQ(window_->windowTitle(), title + QStringLiteral(" - AI is connected"));

    // A long name is cut before it is escaped.
    const QString long_name = QString(150, QLatin1Char('n'));
    // A second initialize on the same connection replaces the name. This one comes in "name"
    // instead of "title", and its 150 letters are cut to 100.
    named.send(R"({"id":2,"method":"initialize","params":{"clientInfo":{"name":")" +
               long_name.toLatin1() + "\"}}}\n");
    QTRY_COMPARE(action()->toolTip(), QStringLiteral("MCP Connector. Connected: ") +
                                          QString(100, QLatin1Char('n')) +
                                          QStringLiteral(", Unknown application"));

    named.socket().disconnectFromServer();
    unnamed.socket().disconnectFromServer();
    // With the last agent gone, both the tool tip and the window title return to what they were,
    // while the connector itself stays on.
    QTRY_COMPARE(action()->toolTip(), QStringLiteral("MCP Connector"));
    EXPECT_EQ(window_->windowTitle(), title);

    // Off with the action, and off when the window goes (a lock).
    action()->setChecked(false);
    QTRY_VERIFY(!QFile::exists(McpChannel::socketPath(dir_.path())));
    action()->setChecked(true);
    QTRY_VERIFY(QFile::exists(McpChannel::socketPath(dir_.path())));
    syncWorker();
    // The action is still checked here and the worker lives on in manager_, so the window's
    // destruction itself has to turn the connector off.
    window_.reset();
    QTRY_VERIFY(!QFile::exists(McpChannel::socketPath(dir_.path())));
    // A new window over the same worker starts with the action off; the earlier choice is not
    // carried over.
    makeWindow();
    EXPECT_FALSE(action()->isChecked());
}

TEST_F(MainWindowMcpTest, ConnectorInUseElsewhereWarnsAndUnchecks)
{
    startWorker();
    makeWindow();
    // The lock held here plays the other window. QLockFile refuses a second lock on the same file
    // even within one process, and the timeout of 0 means no waiting.
    QLockFile other_instance(McpChannel::lockPath(dir_.path()));
    ASSERT_TRUE(other_instance.tryLock(0));

    // The refusal comes back from the worker's thread, so the body has to keep polling until the
    // action is unchecked. The helper answers the box meanwhile and returns the texts it saw.
    const QStringList boxes = test::answerMessageBoxes(
        [&]()
        {
            action()->setChecked(true);
            QTRY_VERIFY(!action()->isChecked());
        });
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "The MCP connector is already in use by another window of the "
                         "application.")});
    EXPECT_FALSE(QFile::exists(McpChannel::socketPath(dir_.path())));
}

// Runs without a worker: the records are built from the window's own tabs, overlays and dialogs at
// the moment of each call.
TEST_F(MainWindowMcpTest, ClientRecordsFollowTabsOverlaysAndDialogs)
{
    makeWindow();
    TestClientWindow* office = addSession(QStringLiteral("Office"), 7);
    TestClientWindow* lab = addSession(QStringLiteral("Lab"));
    // A session window that never started a session is not listed.
    window_->addTab(new ClientTab(new TestClientWindow(), nullptr), QStringLiteral("x"), QIcon());
    // One tab exists before the sessions, so Office is at index 1, Lab at 2 and the window without
    // a session at 3. Lab becomes the current one.
    tabs()->setCurrentIndex(tabs()->indexOf(tabs()->widget(2)));

    // The overlay decides the state: progress gives CONNECTING, a hidden overlay CONNECTED and an
    // error DISCONNECTED. The overlay's text becomes the message, which is empty once it is
    // hidden.
    office->statusOverlay()->setProgress(QStringLiteral("Connecting..."));
    lab->statusOverlay()->hide();
    QList<McpController::ClientInfo> clients = window_->mcpClients();
    ASSERT_EQ(clients.size(), 2);
    EXPECT_EQ(clients[0].client_id, office->clientId());
    EXPECT_EQ(clients[0].display_name, QStringLiteral("Office"));
    EXPECT_EQ(clients[0].local_host_id, 7);
    EXPECT_EQ(clients[0].host, QStringLiteral("10.0.0.1:8050"));
    EXPECT_EQ(clients[0].session_type, proto::peer::SESSION_TYPE_DESKTOP);
    EXPECT_FALSE(clients[0].detached);
    EXPECT_FALSE(clients[0].current);
    EXPECT_EQ(clients[0].state, ClientState::CONNECTING);
    EXPECT_EQ(clients[0].message, QStringLiteral("Connecting..."));
    EXPECT_TRUE(clients[1].current);
    EXPECT_EQ(clients[1].state, ClientState::CONNECTED);
    EXPECT_TRUE(clients[1].message.isEmpty());

    office->statusOverlay()->setError(QStringLiteral("Host is offline"));
    EXPECT_EQ(window_->mcpClients()[0].state, ClientState::DISCONNECTED);
    EXPECT_EQ(window_->mcpClients()[0].message, QStringLiteral("Host is offline"));

    // A message box over a connected session: a dialog, its text the message.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Disk full"),
                    QMessageBox::Ok, lab);
    // open() returns at once, where exec() would block the test until the box is answered.
    box.open();
    QTRY_VERIFY(box.isVisible());
    EXPECT_EQ(window_->mcpClients()[1].state, ClientState::DIALOG);
    EXPECT_EQ(window_->mcpClients()[1].message, QStringLiteral("Disk full"));
    EXPECT_EQ(window_->mcpClientDialog(lab->clientId()), QStringLiteral("Disk full"));
    box.close();

    // The sign-in dialog: its title is the message.
    AuthorizationDialog sign_in(office);
    sign_in.setWindowTitle(QStringLiteral("Sign in to Office"));
    // Set before show(), because Qt does not apply a change of modality to a window that is
    // already visible.
    sign_in.setWindowModality(Qt::WindowModal);
    sign_in.show();
    // Office's overlay still shows "Host is offline", yet the sign-in dialog takes precedence over
    // it for both the state and the message.
    EXPECT_EQ(window_->mcpClients()[0].state, ClientState::AUTHORIZATION);
    EXPECT_EQ(window_->mcpClients()[0].message, QStringLiteral("Sign in to Office"));
    // Only for a window still being opened does the main window say it asks for credentials.
    EXPECT_FALSE(window_->mcpAsksCredentials());
    sign_in.hide();

    // Lab's box is closed by now, so there is no dialog text. An id that belongs to no client
    // gives the same empty string, not an error.
    EXPECT_EQ(window_->mcpClientDialog(lab->clientId()), QString());
    EXPECT_EQ(window_->mcpClientDialog(12345), QString());
    // Lab's record says SESSION_TYPE_DESKTOP, but that alone does not yield a desktop interface:
    // its test window has none.
    EXPECT_EQ(window_->mcpDesktopWindow(lab->clientId()), nullptr);

    EXPECT_TRUE(window_->mcpShowClient(office->clientId()));
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_FALSE(window_->mcpShowClient(12345));

    // The window writes to this local variable through a raw pointer, so the pointer must be
    // cleared before the test returns, if the window still exists. The QPointer tells whether it
    // does.
    int lab_closes = 0;
    QPointer<TestClientWindow> lab_guard(lab);
    lab->close_events_outside = &lab_closes;
    window_->mcpCloseClient(lab->clientId());
    EXPECT_EQ(lab_closes, 1);
    window_->mcpCloseClient(12345);
    // The count ends with this frame; the main window closes the session again as it goes.
    if (lab_guard)
        lab_guard->close_events_outside = nullptr;
}

TEST_F(MainWindowMcpTest, WindowBeingOpenedAsksForCredentials)
{
    makeWindow();
    auto* opening = new TestClientWindow();
    // A child of the main window without a tab is what counts as being opened. Qt::Window keeps it
    // a top-level window in spite of its parent.
    opening->setParent(window_.get(), Qt::Window);
    auto* sign_in = new AuthorizationDialog(opening);
    sign_in->setWindowModality(Qt::WindowModal);
    sign_in->show();
    EXPECT_TRUE(window_->mcpAsksCredentials());
    sign_in->hide();
    EXPECT_FALSE(window_->mcpAsksCredentials());

    // A subclass of the sign-in dialog is another dialog.
    class OtherDialog : public AuthorizationDialog
    {
    public:
        using AuthorizationDialog::AuthorizationDialog;
    };
    // Without Q_OBJECT the subclass shares the meta object of AuthorizationDialog, so neither its
    // class name nor qobject_cast tells the two apart.
    auto* other = new OtherDialog(opening);
    other->setWindowModality(Qt::ApplicationModal);
    other->show();
    EXPECT_FALSE(window_->mcpAsksCredentials());
    other->hide();
    // Takes both dialogs with it, as they are its children.
    delete opening;
}

TEST_F(MainWindowMcpTest, WindowInterfacesFollowTheKindOfWindow)
{
    makeWindow();
    auto* terminal = new TerminalWindow();
    auto* chat = new ChatWindow();
    window_->addTab(new ClientTab(terminal, nullptr), QStringLiteral("t"), QIcon());
    window_->addTab(new ClientTab(chat, nullptr), QStringLiteral("c"), QIcon());

    // The cast yields the address of the interface part of the window, which need not equal the
    // address of the window itself. These windows have started no session, yet the lookup by
    // client id finds them.
    EXPECT_EQ(window_->mcpTerminalWindow(terminal->clientId()),
              static_cast<McpController::TerminalWindow*>(terminal));
    EXPECT_EQ(window_->mcpChatWindow(chat->clientId()),
              static_cast<McpController::ChatWindow*>(chat));
    // An id of another kind of window gives null, just as an unknown id does, so a caller has to
    // check the result either way.
    EXPECT_EQ(window_->mcpChatWindow(terminal->clientId()), nullptr);
    EXPECT_EQ(window_->mcpTerminalWindow(chat->clientId()), nullptr);
    EXPECT_EQ(window_->mcpDesktopWindow(terminal->clientId()), nullptr);
    EXPECT_EQ(window_->mcpTerminalWindow(12345), nullptr);

    auto* files = new FileTransferWindow();
    window_->addTab(new ClientTab(files, nullptr), QStringLiteral("f"), QIcon());
    EXPECT_EQ(window_->mcpFileTransferWindow(files->clientId()),
              static_cast<McpController::FileTransferWindow*>(files));
    EXPECT_EQ(window_->mcpFileTransferWindow(chat->clientId()), nullptr);
    EXPECT_EQ(window_->mcpChatWindow(files->clientId()), nullptr);
}

TEST_F(MainWindowMcpTest, ConnectingAMissingHostShowsWhyAndOpensNothing)
{
    makeWindow();
    const int pages = tabs()->count();
    // No host with id 4242 was added to the store. The lookup fails before a window is made, so
    // the number of tabs stays the same.
    const QStringList boxes = test::answerMessageBoxes(
        [&]() { window_->mcpConnectLocalHost(4242, proto::peer::SESSION_TYPE_DESKTOP); });
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Failed to retrieve host information from the local database.")});
    EXPECT_EQ(tabs()->count(), pages);
    EXPECT_TRUE(window_->mcpClients().isEmpty());
}

// ---- Tools through the real main window, as an agent reaches them ----

// The agent's next answer, letting the GUI thread work meanwhile.
QJsonObject toolAnswer(test::McpAgent* agent)
{
    // At most 500 rounds of 10 ms in the event loop plus up to 10 ms on the socket, so roughly 5
    // to 10 seconds before giving up.
    for (int i = 0; i < 500 && !agent->socket().canReadLine(); ++i)
    {
        // The window handles the tool call on this same thread. A plain blocking read would keep
        // it from ever producing the answer.
        QTest::qWait(10);
        agent->socket().waitForReadyRead(10);
    }
    // If nothing came, parsing yields an empty object, and the caller's comparison fails instead
    // of the test hanging.
    return QJsonDocument::fromJson(agent->readLine(100)).object();
}

// Reads result.content[0].text. Qt's JSON classes return an empty value for a missing key or
// index, so an answer of another shape gives an empty string.
QString answerText(const QJsonObject& answer)
{
    return answer.value(QStringLiteral("result"))
        .toObject()
        .value(QStringLiteral("content"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("text"))
        .toString();
}

TEST_F(MainWindowMcpTest, AnAgentOpensAHostThatTheUserSignsInTo)
{
    startWorker();
    makeWindow();
    action()->setChecked(true);
    // Checking the action queued the start to the worker, so once this returns the socket is there
    // and the agent can connect without polling for the file.
    syncWorker();
    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(McpChannel::socketPath(dir_.path())));
    agent.send(QByteArrayLiteral(R"({"id":0,"method":"initialize"})"
                                 "\n"));
    ASSERT_FALSE(agent.readLine().isEmpty());

    // No credentials stored: the window asks the user first. Nothing listens on port 1.
    LocalHostConfig host;
    host.name = QStringLiteral("Lab");
    host.address = QStringLiteral("127.0.0.1:1");
    // The id in host is filled in here; the request and the checks below use it.
    ASSERT_TRUE(LocalHostStore(db()).add(host));

    QString asked;
    // Starts at -1 so that a dialog that never opened is not mistaken for an empty list.
    int listed_while_asking = -1;
    // The first function sends the call and waits; the last one plays the user once the sign-in
    // dialog runs its own event loop inside that wait.
    test::playModals(
        [&]()
        {
            agent.send(QStringLiteral(R"({"id":1,"method":"tools/call","params":{"name":)"
                                      R"("connect_local_host","arguments":{"id":%1,)"
                                      R"("session_type":"chat"}}})"
                                      "\n")
                           .arg(host.id)
                           .toUtf8());
            // Keeps the events running so that the call arrives and the dialog opens. It ends when
            // the session is listed, which happens only after the sign-in.
            test::waitFor([&]() { return !window_->mcpClients().isEmpty(); });
        },
        {},
        [&](QDialog* dialog)
        {
            // Answered from inside the dialog's loop, before the user has done anything.
            asked = answerText(QJsonDocument::fromJson(agent.readLine()).object());
            listed_while_asking = static_cast<int>(window_->mcpClients().size());
            dialog->findChild<QLineEdit*>(QStringLiteral("edit_username"))
                ->setText(QStringLiteral("admin"));
            dialog->findChild<PasswordEdit*>(QStringLiteral("edit_password"))
                ->setPassword(SecureString(QStringLiteral("pw")));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
    // The tool answers while the dialog is still open. It does not wait for the user, so the agent
    // is told to look in list_clients later.
    EXPECT_EQ(asked, QStringLiteral("Fyrel Client asks the user to enter the credentials of "
                                    "\"Lab\". Tell the user to enter them. The client appears in "
                                    "list_clients after that."));
    EXPECT_EQ(listed_while_asking, 0);

    agent.send(
        QByteArrayLiteral(R"({"id":2,"method":"tools/call","params":{"name":"list_clients"}})"
                          "\n"));
    // The tool's result is itself JSON carried as text inside the answer, hence the second parse.
    const QJsonArray clients = QJsonDocument::fromJson(answerText(toolAnswer(&agent)).toUtf8())
                                   .object()
                                   .value(QStringLiteral("clients"))
                                   .toArray();
    ASSERT_EQ(clients.size(), 1);
    const QJsonObject client = clients.at(0).toObject();
    EXPECT_EQ(client.value(QStringLiteral("id")).toInteger(), host.id);
    EXPECT_EQ(client.value(QStringLiteral("name")), QStringLiteral("Lab"));
    EXPECT_EQ(client.value(QStringLiteral("session_type")), QStringLiteral("chat"));
    // A stored host is identified by its id, and the address is left out.
    EXPECT_FALSE(client.contains(QStringLiteral("address")));
    EXPECT_EQ(client.value(QStringLiteral("client_id")).toInteger(),
              window_->mcpClients().at(0).client_id);

    // Closed through the tool: gone from the next list.
    const qint64 id = window_->mcpClients().at(0).client_id;
    // A box raised by the close is answered so that it cannot hold up the test; its text is not
    // checked.
    test::answerMessageBoxes(
        [&]()
        {
            agent.send(QStringLiteral(R"({"id":3,"method":"tools/call","params":{"name":)"
                                      R"("close_client","arguments":{"client_id":%1}}})"
                                      "\n")
                           .arg(id)
                           .toUtf8());
            EXPECT_EQ(answerText(toolAnswer(&agent)),
                      QStringLiteral("The client %1 is closed.").arg(id));
            // The agent's answer does not prove that the window is already off the list, so this
            // waits for it.
            test::waitFor([&]() { return window_->mcpClients().isEmpty(); });
        });
    EXPECT_TRUE(window_->mcpClients().isEmpty());
}

TEST_F(MainWindowMcpTest, AnAgentListsShowsAndClosesTheWindowsAsTheyAre)
{
    startWorker();
    makeWindow();
    action()->setChecked(true);
    syncWorker();
    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(McpChannel::socketPath(dir_.path())));
    agent.send(QByteArrayLiteral(R"({"id":0,"method":"initialize"})"
                                 "\n"));
    ASSERT_FALSE(agent.readLine().isEmpty());
    int next_id = 1;
    // Sends one tool call under a fresh id and returns the text of its answer. The first
    // call("list_clients", "{}") sends id 1 with "arguments":{}.
    const auto call = [&](const char* tool, const QString& arguments)
    {
        agent.send(QStringLiteral(R"({"id":%1,"method":"tools/call","params":{"name":"%2",)"
                                  R"("arguments":%3}})"
                                  "\n")
                       .arg(next_id++)
                       .arg(QString::fromLatin1(tool), arguments)
                       .toUtf8());
        return answerText(toolAnswer(&agent));
    };

    // A tab, a detached window and a tab whose window shows a message box.
    TestClientWindow* tabbed = addSession(QStringLiteral("Office"), 7);
    TestClientWindow* detached = addSession(QStringLiteral("Lab"));
    TestClientWindow* boxed = addSession(QString());
    for (TestClientWindow* client : {tabbed, detached, boxed}) client->statusOverlay()->hide();
    // Finds the page that holds a client window. Pages of other kinds fail the cast and are
    // skipped.
    const auto tabOf = [&](ClientWindow* client)
    {
        for (int i = 0; i < tabs()->count(); ++i)
        {
            auto* tab = qobject_cast<ClientTab*>(tabs()->widget(i));
            if (tab && tab->clientWindow() == client)
                return tab;
        }
        // The cast gives this return the same type as the one above, which a lambda with a deduced
        // return type needs.
        return static_cast<ClientTab*>(nullptr);
    };
    // Looked up while the window is still docked and kept, because the detached window is reached
    // through this tab later.
    ClientTab* detached_tab = tabOf(detached);
    ASSERT_NE(detached_tab, nullptr);
    detached_tab->detachToWindow();
    tabs()->setCurrentIndex(tabs()->indexOf(tabOf(tabbed)));
    // Owned by the window it stands over, which may go before the test ends.
    auto* box =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Reboot"),
                        QStringLiteral("Reboot now?"), QMessageBox::Yes | QMessageBox::No, boxed);
    box->open();
    QTRY_VERIFY(box->isVisible());

    // Compared as exact text, which works because QJsonObject keeps its keys sorted. Lab is
    // "current" along with Office: a detached window does not compete with the selected tab. Only
    // the session under the box has a "message".
    EXPECT_EQ(call("list_clients", QStringLiteral("{}")),
              QStringLiteral(
                  R"({"clients":[{"client_id":%1,"current":true,"detached":false,"id":7,)"
                  R"("name":"Office","session_type":"desktop","state":"connected"},)"
                  R"({"address":"10.0.0.1:8050","client_id":%2,"current":true,"detached":true,)"
                  R"("name":"Lab","session_type":"desktop","state":"connected"},)"
                  R"({"address":"10.0.0.1:8050","client_id":%3,"current":false,)"
                  R"("detached":false,"message":"Reboot now?","name":"10.0.0.1:8050",)"
                  R"("session_type":"desktop","state":"dialog"}]})")
                  .arg(tabbed->clientId())
                  .arg(detached->clientId())
                  .arg(boxed->clientId()));

    // A minimised detached window comes back in its normal state.
    QWidget* detached_window = detached_tab->detachedWindow();
    ASSERT_NE(detached_window, nullptr);
    detached_window->showMinimized();
    QTRY_VERIFY(detached_window->isMinimized());
    EXPECT_EQ(call("show_client", QStringLiteral(R"({"client_id":%1})").arg(detached->clientId())),
              QStringLiteral("The client %1 is shown.").arg(detached->clientId()));
    // Restoring a window may take effect after the call has been answered, so the state is polled.
    QTRY_VERIFY(!detached_window->isMinimized());
    EXPECT_FALSE(detached_window->isMaximized());

    // The box waits for the user: the window stays until it is answered.
    const QString boxed_id = QString::number(boxed->clientId());
    int closes = 0;
    QPointer<TestClientWindow> boxed_guard(boxed);
    boxed->close_events_outside = &closes;
    // The refusal names the dialog, and no close reaches the window, so the count stays at 0.
    EXPECT_EQ(call("close_client", QStringLiteral(R"({"client_id":%1})").arg(boxed_id)),
              QStringLiteral("The client %1 shows the dialog \"Reboot now?\". Close the client "
                             "after the dialog is answered.")
                  .arg(boxed_id));
    EXPECT_EQ(closes, 0);
    // Answering the box removes the obstacle, and the same request now goes through.
    box->done(QMessageBox::No);
    EXPECT_EQ(call("close_client", QStringLiteral(R"({"client_id":%1})").arg(boxed_id)),
              QStringLiteral("The client %1 is closed.").arg(boxed_id));
    EXPECT_GT(closes, 0);
    // As above: the count must not outlive this frame.
    if (boxed_guard)
        boxed_guard->close_events_outside = nullptr;
}

}  // namespace
