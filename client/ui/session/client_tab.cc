#include "client/ui/session/client_tab.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/settings/user_settings.h"
#include "client/ui/session/client_window.h"
#include "client/ui/window_placement.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

QString tabObjectName(proto::peer::SessionType session_type)
{
    switch (session_type)
    {
        case proto::peer::SESSION_TYPE_DESKTOP:
            return QStringLiteral("session_desktop");
        case proto::peer::SESSION_TYPE_FILE_TRANSFER:
            return QStringLiteral("session_file_transfer");
        case proto::peer::SESSION_TYPE_SYSTEM_INFO:
            return QStringLiteral("session_system_info");
        case proto::peer::SESSION_TYPE_CHAT:
            return QStringLiteral("session_chat");
        case proto::peer::SESSION_TYPE_TERMINAL:
            return QStringLiteral("session_terminal");
        default:
            return QStringLiteral("session");
    }
}

}  // namespace

ClientTab::ClientTab(ClientWindow* client_window, QWidget* parent)
    : Tab(TYPE_SESSION,
          tabObjectName(client_window ? client_window->sessionType()
                                      : proto::peer::SESSION_TYPE_UNKNOWN),
          parent),
      client_window_(client_window),
      watched_window_(client_window)
{
    CHECK(client_window);
    setAutoFillBackground(true);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    client_window->setParent(this);
    client_window->installEventFilter(this);
    layout->addWidget(client_window);
    client_window->show();
    client_window->setTabbedMode(true);

    connect(client_window, &ClientWindow::sig_dragMove, this, &Tab::sig_dragMove);
    connect(client_window, &ClientWindow::sig_dragFinished, this, &Tab::sig_dragFinished);
    connect(client_window, &ClientWindow::sig_fullscreenRequested, this,
            &Tab::sig_fullscreenRequested);
    connect(client_window, &ClientWindow::sig_minimizeRequested, this, &Tab::sig_minimizeRequested);
    connect(client_window, &ClientWindow::sig_showRequested, this, &Tab::sig_showRequested);
    connect(client_window, &ClientWindow::sig_actionsChanged, this, &Tab::sig_actionsChanged);
    connect(client_window, &ClientWindow::sig_connectRequested, this, &Tab::sig_connectRequested);
}

ClientTab::~ClientTab()
{
    // The close event below must not ask for this tab's closing a second time.
    destroying_ = true;
    if (client_window_)
    {
        client_window_->close();
        // Gone with the tab, as an attached window goes with it as its child: a deferred delete
        // would never run when the tab goes at the program's end (the event loop has returned
        // by then), and the window's widgets would lose what they write as they go, such as the
        // chat history's last messages. The tab is never deleted from inside its window's own
        // handlers: the window's close request reaches the main window queued.
        delete client_window_.data();
    }
}

bool ClientTab::isDetachable() const
{
    return true;
}

bool ClientTab::isDetached() const
{
    return client_window_ && client_window_->isWindow();
}

void ClientTab::detachToWindow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!client_window_ || isDetached())
        return;

    // Where the window came from: a window of its own opens over it, all of it on that screen.
    const QWidget* origin = window();
    layout()->removeWidget(client_window_);
    client_window_->setParent(nullptr, Qt::Window);
    WindowPlacement::centerOver(client_window_, origin != this ? origin : nullptr);
    // Read at each detach, so that a detached window follows the option as it stands now.
    client_window_->setWindowFlag(Qt::WindowStaysOnTopHint, UserSettings().alwaysOnTop());
    client_window_->show();
    client_window_->setTabbedMode(false);
}

void ClientTab::attachToTab()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!client_window_ || !isDetached())
        return;

    client_window_->setParent(this);
    layout()->addWidget(client_window_);
    client_window_->show();
    client_window_->setTabbedMode(true);
}

QWidget* ClientTab::detachedWindow() const
{
    return isDetached() ? client_window_.data() : nullptr;
}

QVariantMap ClientTab::saveState()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!client_window_)
        return QVariantMap();
    return {{QLatin1String(kWindowKey), client_window_->saveState()}};
}

void ClientTab::restoreState(const QVariantMap& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (client_window_)
        client_window_->restoreState(state.value(QLatin1String(kWindowKey)).toMap());
}

void ClientTab::activate()
{
    if (client_window_)
        scheduleRepaint();
}

void ClientTab::deactivate() {}

Tab::ActionGroupList ClientTab::actionGroups() const
{
    if (!client_window_)
        return ActionGroupList();
    return client_window_->tabActionGroups();
}

void ClientTab::showEvent(QShowEvent* event)
{
    Tab::showEvent(event);
    scheduleRepaint();
}

bool ClientTab::eventFilter(QObject* object, QEvent* event)
{
    if (object == watched_window_ && event->type() == QEvent::Close && !destroying_)
        Q_EMIT sig_closeRequested();
    return Tab::eventFilter(object, event);
}

void ClientTab::scheduleRepaint()
{
    if (!client_window_)
        return;

    // A switch to the tab both shows and activates it: one repaint, already waiting, covers both.
    if (repaint_pending_)
        return;
    repaint_pending_ = true;

    // Some windows draw from their own buffers and are left stale by a hidden stretch in the
    // tab widget; repaint the whole tree once the tab is really on screen.
    QPointer<ClientWindow> window = client_window_;
    QPointer<ClientTab> self(this);
    QTimer::singleShot(0, client_window_.data(),
                       [window, self]()
                       {
                           if (self)
                               self->repaint_pending_ = false;
                           if (!window)
                               return;
                           window->repaint();
                           const QList<QWidget*> children = window->findChildren<QWidget*>();
                           for (QWidget* child : children) child->repaint();
                       });
}
