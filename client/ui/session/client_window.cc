#include "client/ui/session/client_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/threading/worker.h"
#include "client/session/network_worker.h"
#include "client/session/session_state.h"
#include "client/ui/session/pointer_buttons.h"
#include "client/ui/session/status_overlay.h"
#include "common/text/session_name.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QTimer>

namespace
{

qint64 nextClientId()
{
    static qint64 last_client_id = 0;
    return ++last_client_id;
}

// The order of the actions that open another session to the same host.
const proto::peer::SessionType kOrder[] = {
    proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_TERMINAL,
    proto::peer::SESSION_TYPE_FILE_TRANSFER, proto::peer::SESSION_TYPE_SYSTEM_INFO,
    proto::peer::SESSION_TYPE_CHAT};

}  // namespace

ClientWindow::ClientWindow(proto::peer::SessionType session_type, QWidget* parent)
    : QWidget(parent),
      client_id_(nextClientId()),
      session_type_(session_type),
      status_overlay_(nullptr),
      drag_poll_timer_(new QTimer(this))
{
    LOG(LS_INFO) << "Ctor";

    status_overlay_ = new StatusOverlay(this);
    connect(status_overlay_, &StatusOverlay::sig_closeRequested, this, &ClientWindow::close);

    drag_poll_timer_->setInterval(kDragPollInterval);
    connect(drag_poll_timer_, &QTimer::timeout, this, &ClientWindow::onDragPoll);

    createSessionConnectActions();
}

ClientWindow::~ClientWindow()
{
    LOG(LS_INFO) << "Dtor";
    network_worker_.clear();
    worker_manager_.reset();
    session_state_.reset();
}

void ClientWindow::setTabbedMode(bool /* tabbed */) {}

Tab::ActionGroupList ClientWindow::tabActionGroups() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return {Tab::ActionGroup(Tab::ROLE_ACTIONS, session_connect_actions_)};
}

void ClientWindow::applySettings() {}

QVariantMap ClientWindow::saveState() const
{
    return QVariantMap();
}

void ClientWindow::restoreState(const QVariantMap& /* state */) {}

NetworkWorker* ClientWindow::networkWorker() const
{
    return network_worker_;
}

void ClientWindow::sendMessage(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Q_EMIT sig_sendMessage(channel_id, buffer);
}

void ClientWindow::onErrorOccurred(const QString& message)
{
    DCHECK_ON_OBJECT_THREAD(this);
    onInternalReset();
    status_overlay_->setError(message);
}

void ClientWindow::setSessionState(std::shared_ptr<SessionState> session_state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    session_state_ = std::move(session_state);
}

void ClientWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);

    // Only a detached window dragged with the left button is followed; a move by the window
    // manager or the keyboard is not a drag.
    if (window() != this || drag_poll_timer_->isActive())
        return;
    if (!PointerButtons::isLeftButtonDown())
        return;
    drag_poll_timer_->start();
}

void ClientWindow::onDragPoll()
{
    if (PointerButtons::isLeftButtonDown())
    {
        Q_EMIT sig_dragMove(QCursor::pos());
        return;
    }
    drag_poll_timer_->stop();
    Q_EMIT sig_dragFinished(QCursor::pos());
}

void ClientWindow::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event";
    drag_poll_timer_->stop();

    // Joining the threads ends the connection; nothing is said to the host.
    std::unique_ptr<WorkerManager> worker_manager = std::move(worker_manager_);
    worker_manager.reset();

    QWidget::closeEvent(event);
}

void ClientWindow::createSessionConnectActions()
{
    for (proto::peer::SessionType type : kOrder)
    {
        if (type == session_type_)
            continue;

        QAction* action = new QAction(sessionIcon(type), sessionName(type), this);
        action->setData(static_cast<int>(type));
        connect(action, &QAction::triggered, this,
                [this, type]()
                {
                    // The handler may end up closing this window; keep the state alive meanwhile.
                    std::shared_ptr<SessionState> session_state = session_state_;
                    if (!session_state)
                        return;
                    Q_EMIT sig_connectRequested(session_state->hostConfig(), type);
                });
        session_connect_actions_.append(action);
    }
}
