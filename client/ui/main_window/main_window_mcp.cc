// The main window as the MCP connector's host: the operations the tools reach it through, and
// the MCP action that turns the connector on and shows who is connected.

#include "client/ui/main_window/main_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/mcp/mcp_worker.h"
#include "client/session/session_state.h"
#include "client/ui/chat/chat_window.h"
#include "client/ui/desktop/desktop_window.h"
#include "client/ui/file_transfer/file_transfer_window.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/session/authorization_dialog.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/client_window.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/sys_info/system_info_window.h"
#include "client/ui/terminal/terminal_window.h"
#include "common/ui/msg_box.h"
#include "ui_main_window.h"

#include <QDialog>
#include <QMessageBox>
#include <QSignalBlocker>

#include <typeinfo>

namespace
{

// Agents name themselves; a long or marked-up name must not take over the tool tip.
constexpr int kMaxClientNameLength = 100;

// The first visible modal dialog below |widget|, depth first in the object tree's order.
QDialog* shownDialog(const QObject* widget)
{
    // A child is tested before its own children, so the outer dialog wins: a sign-in dialog with a
    // message box open on top of it is found as the sign-in dialog. A dialog that is hidden or not
    // modal is not returned, but the search still goes on below it.
    for (QObject* child : widget->children())
    {
        auto* dialog = qobject_cast<QDialog*>(child);
        if (dialog && dialog->isVisible() && dialog->windowModality() != Qt::NonModal)
            return dialog;
        if (QDialog* found = shownDialog(child))
            return found;
    }
    return nullptr;
}

QString dialogText(const QDialog* dialog)
{
    // A message box says what it wants in its text; for other dialogs the title is the short
    // description at hand.
    if (const auto* box = qobject_cast<const QMessageBox*>(dialog))
        return box->text();
    return dialog->windowTitle();
}

// The sign-in dialog itself, not something built on it (which may not have a meta-object of its
// own, so the C++ type decides).
bool isSignInDialog(const QDialog* dialog)
{
    // The null test must come first, because typeid on a dereferenced null pointer throws; callers
    // pass the result of shownDialog() unchecked. The comparison is exact, so a class derived from
    // AuthorizationDialog does not match, where a cast would accept it.
    return dialog && typeid(*dialog) == typeid(AuthorizationDialog);
}

}  // namespace

// Lists sessions in tab order, detached ones included through their hidden tabs. A window still
// being opened has no tab and is missing here; mcpAsksCredentials() looks at those.
QList<McpController::ClientInfo> MainWindow::mcpClients() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    QList<McpController::ClientInfo> clients;
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        auto* tab = qobject_cast<ClientTab*>(ui_->tabs->widget(i));
        ClientWindow* window = tab ? tab->clientWindow() : nullptr;
        const std::shared_ptr<SessionState> state = window ? window->sessionState() : nullptr;
        // Also skips the tabs that hold no session, since they leave |window| and so |state| null.
        if (!state)
            continue;

        const HostConfig& host = state->hostConfig();
        McpController::ClientInfo info;
        info.client_id = window->clientId();
        info.session_type = window->sessionType();
        info.display_name = host.name;
        info.local_host_id = host.id;
        info.host = host.address;
        info.quick_support = host.portable;
        info.detached = tab->isDetached();
        // More than one entry can be current: with two detached sessions and a third in the
        // selected tab, all three are.
        info.current = info.detached || ui_->tabs->currentIndex() == i;

        // A dialog takes precedence over the overlay: a session whose overlay is busy while the
        // sign-in dialog is open is reported as AUTHORIZATION, not CONNECTING, because it waits
        // for the user.
        if (const QDialog* dialog = shownDialog(window))
        {
            info.state = isSignInDialog(dialog) ? McpController::ClientState::AUTHORIZATION
                                                : McpController::ClientState::DIALOG;
            info.message = dialogText(dialog);
        }
        else if (StatusOverlay* overlay = window->statusOverlay(); !overlay || overlay->isHidden())
        {
            // The test is isHidden() and not !isVisible(): in a tab that is not selected the
            // overlay is invisible without having been hidden, and a broken session there would
            // otherwise count as connected.
            info.state = McpController::ClientState::CONNECTED;
        }
        else
        {
            info.state = overlay->isBusy() ? McpController::ClientState::CONNECTING
                                           : McpController::ClientState::DISCONNECTED;
            info.message = overlay->message();
        }
        clients.append(info);
    }
    return clients;
}

// Each kind of session window hands out its interface here once it implements it.

McpController::DesktopWindow* MainWindow::mcpDesktopWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The cast gives null both for an unknown id and for a session of another kind, so a file
    // transfer's id yields no desktop interface. The four methods below follow the same pattern.
    return dynamic_cast<::DesktopWindow*>(clientWindow(client_id));
}

McpController::FileTransferWindow* MainWindow::mcpFileTransferWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return dynamic_cast<::FileTransferWindow*>(clientWindow(client_id));
}

McpController::TerminalWindow* MainWindow::mcpTerminalWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return dynamic_cast<::TerminalWindow*>(clientWindow(client_id));
}

McpController::SystemInfoWindow* MainWindow::mcpSystemInfoWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return dynamic_cast<::SystemInfoWindow*>(clientWindow(client_id));
}

McpController::ChatWindow* MainWindow::mcpChatWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return dynamic_cast<::ChatWindow*>(clientWindow(client_id));
}

// An empty result does not tell an unknown id from a session without an open dialog.
QString MainWindow::mcpClientDialog(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const ClientWindow* window = clientWindow(client_id);
    const QDialog* dialog = window ? shownDialog(window) : nullptr;
    return dialog ? dialogText(dialog) : QString();
}

void MainWindow::mcpCloseClient(qint64 client_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // close() sends the window an ordinary close event, which the window may still refuse. An
    // unknown id does nothing, and the caller is told neither.
    if (ClientWindow* window = clientWindow(client_id))
        window->close();
}

bool MainWindow::mcpShowClient(qint64 client_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Walks the tabs instead of using clientWindow(), because showTab() needs the tab and not the
    // window in it.
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        auto* tab = qobject_cast<ClientTab*>(ui_->tabs->widget(i));
        ClientWindow* window = tab ? tab->clientWindow() : nullptr;
        if (window && window->clientId() == client_id)
            return showTab(tab);
    }
    return false;
}

bool MainWindow::mcpAsksCredentials() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Windows being opened are direct children until their tab exists.
    for (QObject* child : children())
    {
        // Relies on onConnect() making the window a child of this one before connectToHost() runs
        // the sign-in. Sessions that have a tab are not direct children, so a sign-in shown in one
        // of them does not count here; mcpClients() reports it.
        auto* window = qobject_cast<ClientWindow*>(child);
        if (window && isSignInDialog(shownDialog(window)))
            return true;
    }
    return false;
}

void MainWindow::mcpConnectLocalHost(qint64 local_host_id, proto::peer::SessionType session_type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // There is no result to return: an opened session appears in mcpClients() once it has its tab.
    // Without a management tab the request is dropped.
    if (ManagementTab* tab = managementTab())
        tab->connectLocalHost(local_host_id, session_type);
}

void MainWindow::mcpConnectRouterHost(const HostConfig& target,
                                      proto::peer::SessionType session_type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (ManagementTab* tab = managementTab())
        tab->connectRouterHost(target, session_type);
}

void MainWindow::setUpMcp()
{
    // The application's workers, reached as the controller reaches them.
    WorkerManager* workers = WorkerManager::applicationWide();
    // Without a worker mcp_controller_ stays null. The action is hidden and left unconnected, so
    // onMcpConnector() is not called through it and can use the pointer untested.
    if (!workers || !workers->findWorker<McpWorker>())
    {
        ui_->action_mcp_connector->setVisible(false);
        return;
    }
    mcp_controller_ = new McpController(this, this);
    // Unchecked before the connection is made, so that setting up does not itself switch the
    // controller.
    ui_->action_mcp_connector->setChecked(false);
    connect(ui_->action_mcp_connector, &QAction::toggled, this, &MainWindow::onMcpConnector);
    connect(mcp_controller_, &McpController::sig_enableFailed, this,
            &MainWindow::onMcpEnableFailed);
    connect(mcp_controller_, &McpController::sig_clientsChanged, this,
            &MainWindow::onMcpClientsChanged);
}

void MainWindow::onMcpConnector(bool on)
{
    LOG(LS_INFO) << "[ACTION] MCP connector" << (on ? "on" : "off");
    mcp_controller_->setEnabled(on);
}

void MainWindow::onMcpEnableFailed(bool busy)
{
    MsgBox::warning(this,
                    busy ? tr("The MCP connector is already in use by another window of the "
                              "application.")
                         : tr("Unable to turn on the MCP connector."),
                    MsgBox::Ok);
    // Unchecking would emit toggled, and onMcpConnector() would then turn off a controller that
    // never came on. The blocker covers just this change, after the message box has closed.
    const QSignalBlocker blocker(ui_->action_mcp_connector);
    ui_->action_mcp_connector->setChecked(false);
}

// Gets the full list of names each time and rebuilds the icon, tool tip and title from it. The
// title starts from window_title_, not from the current one, so repeated changes do not pile up
// suffixes.
void MainWindow::onMcpClientsChanged(const QStringList& names)
{
    LOG(LS_INFO) << "MCP clients changed:" << names;
    QAction* action = ui_->action_mcp_connector;
    if (names.isEmpty())
    {
        action->setIcon(QIcon(QStringLiteral(":/img/ai.svg")));
        action->setToolTip(action->text());
        setWindowTitle(window_title_);
        return;
    }

    QStringList labels;
    for (const QString& name : names)
    {
        // Cut first, then escaped: the other way round the cut could split an entity such as
        // "&lt;". The limit therefore counts the name's own characters: one of 120 keeps its first
        // 100, and these may grow when escaped. Escaping matters because Qt renders tool tips that
        // look like markup as rich text.
        labels.append(name.isEmpty() ? tr("Unknown application")
                                     : name.left(kMaxClientNameLength).toHtmlEscaped());
    }
    action->setIcon(QIcon(QStringLiteral(":/img/ai-online.svg")));
    action->setToolTip(tr("MCP Connector. Connected: %1").arg(labels.join(QStringLiteral(", "))));
    setWindowTitle(tr("%1 - AI is connected").arg(window_title_));
}
