/*
 * Builds the desktop session window, connects its parts and routes events between the local
 * widgets and the session. The constructor makes what lasts as long as the window: picture, scroll
 * area, tool bar, credential panel, timers and their connections. Each connection attempt then
 * passes through the hooks: onRegisterWorkers() creates workers and connects them with queued
 * calls, onSessionStarted() shows the window and sends the capabilities, and onInternalReset()
 * clears what the attempt left behind. An event filter takes Tab keys, wheel turns and tool bar
 * drags before Qt's own handling. The tool bar's place is kept as a percentage of the width, which
 * resizing, dragging and the show/hide animation share.
 */
#include "client/ui/desktop/desktop_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/config/host_config.h"
#include "client/media/audio_worker.h"
#include "client/media/video_worker.h"
#include "client/session/session_state.h"
#include "client/ui/credentials/credential_panel.h"
#include "client/ui/desktop/desktop_clipboard.h"
#include "client/ui/desktop/desktop_session_commands.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "client/ui/desktop/script_output_dialog.h"
#include "common/ui/msg_box.h"
#include "messages/desktop_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

DesktopWindow::DesktopWindow(const proto::control::Config& config, QWidget* parent)
    : ClientWindow(proto::peer::SESSION_TYPE_DESKTOP, parent), config_(config)
{
    LOG(LS_INFO) << "Ctor";

    setMinimumSize(500, 400);

    desktop_widget_ = new DesktopWidget(this);

    scroll_area_ = new QScrollArea(this);
    scroll_area_->setAlignment(Qt::AlignCenter);
    scroll_area_->setFrameShape(QFrame::NoFrame);
    // setWidget() makes the picture a child of the viewport and hands its ownership to the scroll
    // area, so the parent given above is temporary.
    scroll_area_->setWidget(desktop_widget_);
    scroll_area_->viewport()->setStyleSheet(QStringLiteral("background-color: rgb(25, 25, 25);"));

    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(scroll_area_);

    // A child of the scroll area, so that it floats over the picture.
    tool_bar_ = new DesktopToolBar(scroll_area_);
    tool_bar_->installEventFilter(this);

    credential_panel_ = new CredentialPanel(this);
    connect(credential_panel_, &CredentialPanel::sig_credentialSelected, this,
            [this](qint64 credential_id, const QString& user_name, const SecureString& password)
            {
                setOsCredentialId(credential_id);
                onSendCredentials(user_name, password);
            });

    resize_timer_ = new QTimer(this);
    scroll_timer_ = new QTimer(this);
    mouse_flush_timer_ = new QTimer(this);
    mouse_flush_timer_->setInterval(kMouseFlushInterval);
    // Qt may shift the timeouts of a coarse timer to group wake-ups, which would show as uneven
    // pointer movement at such a short interval.
    mouse_flush_timer_->setTimerType(Qt::PreciseTimer);
    connect(resize_timer_, &QTimer::timeout, this, &DesktopWindow::onResizeTimer);
    connect(scroll_timer_, &QTimer::timeout, this, &DesktopWindow::onScrollTimer);
    connect(mouse_flush_timer_, &QTimer::timeout, this, &DesktopWindow::onMouseFlushTimer);

    // The config flag is negative, so it is inverted here and once more for the widget below. Both
    // start with the same value, and the sig_sendKeyCombinationsChanged connection carries later
    // changes from the tool bar to the widget.
    tool_bar_->setSendKeyCombinations(!config_.disable_key_combinations());
    desktop_widget_->enableRemoteCursorPosition(config_.cursor_position());

    connect(tool_bar_, &DesktopToolBar::sig_switchToAutosize, this,
            &DesktopWindow::onAutosizeWindow);
    connect(tool_bar_, &DesktopToolBar::sig_takeScreenshot, this, &DesktopWindow::onTakeScreenshot);
    connect(tool_bar_, &DesktopToolBar::sig_scaleChanged, this, &DesktopWindow::onScaleDesktop);
    connect(tool_bar_, &DesktopToolBar::sig_minimizeSession, this,
            [this]()
            {
                LOG(LS_INFO) << "Minimize from full screen";
                Q_EMIT sig_minimizeRequested();
            });
    connect(tool_bar_, &DesktopToolBar::sig_closeSession, this, &DesktopWindow::close);
    connect(tool_bar_, &DesktopToolBar::sig_showHidePanel, this, &DesktopWindow::onShowHidePanel);
    connect(tool_bar_, &DesktopToolBar::sig_screenSelected, this,
            &DesktopWindow::onCurrentScreenChanged);
    connect(tool_bar_, &DesktopToolBar::sig_pasteAsKeystrokes, this,
            &DesktopWindow::onPasteKeystrokes);
    connect(tool_bar_, &DesktopToolBar::sig_switchToFullscreen, this,
            &DesktopWindow::sig_fullscreenRequested);
    connect(tool_bar_, &DesktopToolBar::sig_actionsChanged, this,
            &DesktopWindow::sig_actionsChanged);
    connect(tool_bar_, &DesktopToolBar::sig_startSession, this,
            [this](proto::peer::SessionType session_type)
            {
                // The host config comes from the session state, so without a state the request is
                // dropped.
                if (std::shared_ptr<SessionState> state = sessionState())
                    Q_EMIT sig_connectRequested(state->hostConfig(), session_type);
            });

    // Input.
    desktop_widget_->enableKeyCombinations(!config_.disable_key_combinations());
    connect(tool_bar_, &DesktopToolBar::sig_keyCombination, desktop_widget_,
            &DesktopWidget::executeKeyCombination);
    connect(tool_bar_, &DesktopToolBar::sig_sendKeyCombinationsChanged, desktop_widget_,
            &DesktopWidget::enableKeyCombinations);
    connect(desktop_widget_, &DesktopWidget::sig_mouseEvent, this, &DesktopWindow::onMouseEvent);
    connect(desktop_widget_, &DesktopWidget::sig_keyEvent, this, &DesktopWindow::onKeyEvent);
    connect(desktop_widget_, &DesktopWidget::sig_textEvent, this, &DesktopWindow::onTextEvent);

    desktop_widget_->installEventFilter(this);
    // Qt calls the filter installed last first, so this one sees wheel events before the scroll
    // area's own viewport filter can scroll the picture.
    scroll_area_->viewport()->installEventFilter(this);

    // Made once: refilled in place for every event of its kind.
    mouse_message_.mutable_mouse_event();
    key_message_.mutable_key_event();
    text_message_.mutable_text_event();

    setUpServices();

    // The picture has the focus from the start, so typing reaches it without a click.
    desktop_widget_->setFocus(Qt::OtherFocusReason);
}

DesktopWindow::~DesktopWindow()
{
    LOG(LS_INFO) << "Dtor";
    // The task manager has no parent: it must not outlive the session it speaks for.
    closeToolWindows();
}

void DesktopWindow::setTabbedMode(bool tabbed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Set tabbed mode:" << tabbed;
    tool_bar_->setTabbedMode(tabbed);
}

Tab::ActionGroupList DesktopWindow::tabActionGroups() const
{
    return tool_bar_->tabActionGroups();
}

QVariantMap DesktopWindow::saveState() const
{
    QVariantMap state;
    state.insert(QString::fromLatin1(kToolBarKey), tool_bar_->saveState());
    return state;
}

void DesktopWindow::restoreState(const QVariantMap& state)
{
    // For a map without this key, value() gives an invalid variant and toMap() an empty map, so
    // the tool bar is still called, with nothing to restore.
    tool_bar_->restoreState(state.value(QString::fromLatin1(kToolBarKey)).toMap());
}

// Qt restarts a running timer when its interval changes, so a wait already begun starts over.
void DesktopWindow::setResizeInterval(std::chrono::milliseconds interval)
{
    resize_timer_->setInterval(interval);
}

//
// Session hooks.
//

void DesktopWindow::onRegisterWorkers()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Register workers";

    auto audio_worker = std::make_unique<AudioWorker>();
    auto video_worker = std::make_unique<VideoWorker>();
    // The raw pointers have to be taken before the moves below, which leave the local unique_ptrs
    // null. The members are QPointers and turn null by themselves when a worker is deleted.
    audio_worker_ = audio_worker.get();
    video_worker_ = video_worker.get();
    addWorker(std::move(audio_worker));
    addWorker(std::move(video_worker));

    if (NetworkWorker* network_worker = networkWorker())
    {
        // Control messages (capabilities, sessions, config answers) are small.
        network_worker->subscribe(proto::peer::CHANNEL_ID_1, 4 << 20, 2 << 20, this,
                                  [this](const QByteArray& buffer) { onControlMessage(buffer); });
    }

    VideoWorker* video = video_worker_;
    // The connections to the worker are queued explicitly, so each slot runs from the event loop
    // of its receiver's thread, whichever thread emits. They end with the worker, so a new attempt
    // with a new worker does not double them.
    connect(this, &DesktopWindow::sig_cursorConfig, video, &VideoWorker::onCursorConfig,
            Qt::QueuedConnection);
    connect(video, &VideoWorker::sig_frameError, this, &DesktopWindow::onFrameError,
            Qt::QueuedConnection);
    connect(video, &VideoWorker::sig_frameChanged, this, &DesktopWindow::onFrameChanged,
            Qt::QueuedConnection);
    connect(video, &VideoWorker::sig_drawFrame, this, &DesktopWindow::onDrawFrame,
            Qt::QueuedConnection);
    connect(video, &VideoWorker::sig_mouseCursorChanged, this, &DesktopWindow::onMouseCursorChanged,
            Qt::QueuedConnection);
    connect(video, &VideoWorker::sig_cursorPositionChanged, this,
            &DesktopWindow::onCursorPositionChanged, Qt::QueuedConnection);
    connect(
        video, &VideoWorker::sig_recordingStopped, this,
        [this](const QString& error_text)
        {
            // The tool bar is told that recording is off in both cases; an empty error text just
            // means there is nothing to report.
            tool_bar_->startRecording(false);
            if (!error_text.isEmpty())
                MsgBox::warning(this, error_text);
        },
        Qt::QueuedConnection);
    // Tool bar and window both outlive an attempt, while this hook runs again for the next one.
    // Without UniqueConnection, a third attempt would leave three connections and one click would
    // call onSwitchSession() three times. Qt can detect such duplicates for member functions but
    // not for lambdas, so the slot must stay a member function.
    connect(tool_bar_, &DesktopToolBar::sig_switchSession, this, &DesktopWindow::onSwitchSession,
            Qt::UniqueConnection);

    // Emitted after the connection to onCursorConfig() is made, because a signal sent earlier
    // would not reach the new worker.
    Q_EMIT sig_cursorConfig(config_.cursor_shape(), config_.cursor_position());
    registerServiceChannels();
}

void DesktopWindow::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Desktop session started";
    // A steady clock keeps the session's duration right when the system time is changed.
    session_start_time_ = std::chrono::steady_clock::now();

    Q_EMIT sig_showRequested();

    tool_bar_->enableTextChat(true);
    tool_bar_->enableTerminal(true);
    tool_bar_->enableSystemInfo(true);

    clipboard_channels_->onSessionStarted();
    sendCapabilities();
}

// Brings the window back to its state before a session, while the widgets and their connections
// stay. Per-connection state added to the class has to be cleared here too, or it would leak into
// the next attempt.
void DesktopWindow::onInternalReset()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Internal reset";

    tool_bar_->setToolList(proto::tools::ToolList());
    credential_panel_->onDismiss();
    closeToolWindows();
    // The dialog is deleted when closed, so the guarded pointer is null if the user has already
    // closed it.
    if (statistics_dialog_)
    {
        LOG(LS_INFO) << "Close Statistics window";
        statistics_dialog_->close();
    }
    if (script_dialog_)
    {
        // A script still running is stopped on the host as the window closes.
        LOG(LS_INFO) << "Close Script Output window";
        script_dialog_->close();
    }
    script_runs_.reset();
    dropToolsMessages();

    resize_timer_->stop();
    // The same invalid size the member starts with, so a size from the old connection cannot be
    // taken for that of the new one.
    remote_screen_size_ = QSize(-1, -1);
    scroll_timer_->stop();
    scroll_step_ = QPoint();
    // A timer left running would still call its slot after the reset and work on the cleared input
    // state below.
    mouse_flush_timer_->stop();

    mouse_.reset();
    wheel_.reset();
    key_events_sent_ = 0;
    text_events_sent_ = 0;

    desktop_widget_->setDesktopFrame(SharedFrame());
}

void DesktopWindow::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event";
    // The destructor makes this call as well, because a widget can be destroyed without ever
    // getting a close event.
    closeToolWindows();
    ClientWindow::closeEvent(event);
}

//
// Screens.
//

void DesktopWindow::onCurrentScreenChanged(const proto::screen::Screen& screen)
{
    DCHECK_ON_OBJECT_THREAD(this);
    commands_->onCurrentScreenChanged(screen);
}

proto::screen::ScreenList DesktopWindow::mcpScreenList() const
{
    return commands_->screenList();
}

void DesktopWindow::mcpSelectScreen(const proto::screen::Screen& screen)
{
    // Goes through the slot used by the tool bar's screen menu, so both ways of choosing a screen
    // have the same effect.
    onCurrentScreenChanged(screen);
}

//
// Events.
//

bool DesktopWindow::event(QEvent* event)
{
    // After these events the window may sit under another top-level window or have a new native
    // handle, for instance when it is moved between a tab and a window of its own. Calling
    // watchScreen() too often is harmless, since it reconnects only on a change.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
        event->type() == QEvent::WinIdChange)
    {
        watchScreen();
    }
    return ClientWindow::event(event);
}

// Keeps two connections up to date: one to the native window for moves between screens, one to the
// current screen for DPI changes. It does not rescale by itself; the connected handlers do. Before
// a native window exists both targets are null and nothing is watched.
void DesktopWindow::watchScreen()
{
    QWidget* top_level = window();
    QWindow* native = top_level ? top_level->windowHandle() : nullptr;
    if (native != watched_window_)
    {
        // On the first call the connection is still empty, and disconnecting an empty or dead
        // connection does nothing.
        disconnect(window_screen_connection_);
        watched_window_ = native;
        if (native)
        {
            window_screen_connection_ = connect(native, &QWindow::screenChanged, this,
                                                [this](QScreen*)
                                                {
                                                    // The DPI connection moves to the new screen first,
                                                    // then the picture is rescaled for it.
                                                    watchScreen();
                                                    onScaleDesktop();
                                                });
        }
    }

    QScreen* current = native ? native->screen() : nullptr;
    if (current != watched_screen_)
    {
        disconnect(screen_dpi_connection_);
        watched_screen_ = current;
        if (current)
        {
            screen_dpi_connection_ = connect(current, &QScreen::logicalDotsPerInchChanged, this,
                                             &DesktopWindow::onScaleDesktop);
        }
    }
}

// Returning true ends the handling of an event here. Whatever is not taken goes on to the base
// class filter.
bool DesktopWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tool_bar_)
    {
        if (toolBarEventFilter(event))
            return true;
    }
    else if (watched == desktop_widget_)
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        {
            auto* key_event = static_cast<QKeyEvent*>(event);
            // Qt reports Shift+Tab as Key_Backtab, so both codes have to be tested.
            if (key_event->key() == Qt::Key_Tab || key_event->key() == Qt::Key_Backtab)
            {
                // Focus navigation would take these; they belong to the remote computer.
                desktop_widget_->doKeyEvent(key_event);
                return true;
            }
        }
    }
    else if (watched == scroll_area_->viewport() && event->type() == QEvent::Wheel)
    {
        auto* wheel_event = static_cast<QWheelEvent*>(event);
        // With a step count of 0 the loop below sends nothing, but the event is still consumed.
        const WheelAccumulator::Steps steps = wheel_.add(wheel_event->angleDelta());
        const QPoint global = wheel_event->globalPosition().toPoint();
        // The pointer may be on the margin around the picture, so the position is clamped to the
        // nearest picture pixel. With an 800 pixel wide picture centred in a 1000 pixel viewport,
        // viewport x 40 maps to -60 and becomes 0, and x 950 maps to 850 and becomes 799. The
        // inner max() keeps the upper bound from being -1 for an empty widget, since std::clamp()
        // is undefined when the bounds cross.
        QPoint pos = desktop_widget_->mapFromGlobal(global);
        pos.setX(std::clamp(pos.x(), 0, std::max(desktop_widget_->width() - 1, 0)));
        pos.setY(std::clamp(pos.y(), 0, std::max(desktop_widget_->height() - 1, 0)));
        for (int i = 0; i < steps.count; ++i)
        {
            desktop_widget_->doMouseEvent(QEvent::Wheel, wheel_event->buttons(), pos,
                                          steps.deltas[i]);
        }
        // Consumed even when no step was sent, otherwise the scroll area would scroll the picture
        // as well.
        return true;
    }
    return ClientWindow::eventFilter(watched, event);
}

// Lets the user drag the panel along the top edge with the right button. Returns true for the
// events of such a drag; resize and leave events are acted on but still reach the tool bar.
bool DesktopWindow::toolBarEventFilter(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::Resize:
            // A new width needs a new x to keep the panel at its percentage. The steps of the
            // show/hide animation come through here too when they change the size. Moving the bar
            // raises no resize event, so this does not loop.
            placeToolBar();
            return false;

        case QEvent::Leave:
            // Gives the keyboard back to the picture once the pointer leaves the panel.
            desktop_widget_->setFocus(Qt::OtherFocusReason);
            return false;

        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            break;

        default:
            return false;
    }

    if (tool_bar_->isPanelHidden())
        return false;

    auto* mouse_event = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse_event->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress && mouse_event->button() == Qt::RightButton)
    {
        panel_dragging_ = true;
        panel_drag_start_ = pos;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && mouse_event->button() == Qt::RightButton)
    {
        panel_dragging_ = false;
        return true;
    }
    // The button state is tested besides the flag, so that a release that never arrived here does
    // not leave the panel following the pointer.
    if (event->type() == QEvent::MouseMove && panel_dragging_ &&
        (mouse_event->buttons() & Qt::RightButton))
    {
        // The position is relative to the tool bar, which moves along with the drag, so the
        // difference is the shift still to be made and not the distance since the press. Pressed
        // at 30 and now at 42 with the bar at x 200, the call gets 200 and 12. Once the bar has
        // followed, the pointer is near 30 again, which is why panel_drag_start_ is not updated.
        const int x = DesktopGeometry::draggedPanelX(
            tool_bar_->x(), pos.x() - panel_drag_start_.x(), width(), tool_bar_->width());
        tool_bar_->move(x, 0);
        // Stored as a percentage, so placeToolBar() can restore the relative place after the
        // window or the bar changes its width.
        panel_position_ = DesktopGeometry::panelPercent(x, tool_bar_->width(), width());
        return true;
    }
    return false;
}

void DesktopWindow::placeToolBar()
{
    tool_bar_->move(DesktopGeometry::panelX(width(), panel_position_, tool_bar_->width()), 0);
}

// Animates the bar from its present size to its size hint around a fixed centre. In a 1000 pixel
// wide window at 50 percent the centre is 500, so a bar shrinking from 400 to 100 pixels goes from
// x 300 to x 450. The hint is read once here, so the bar must already be in its new state when it
// sends the signal.
void DesktopWindow::onShowHidePanel()
{
    const QSize start = tool_bar_->size();
    const QSize end = tool_bar_->sizeHint();
    const int center = width() * panel_position_ / 100;

    auto* animation = new QPropertyAnimation(tool_bar_, QByteArrayLiteral("geometry"), this);
    animation->setDuration(150);
    animation->setStartValue(QRect(QPoint(center - start.width() / 2, 0), start));
    animation->setEndValue(QRect(QPoint(center - end.width() / 2, 0), end));
    // Each call makes a new animation, which deletes itself when it ends instead of piling up as a
    // child of the window.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DesktopWindow::focusOutEvent(QFocusEvent* event)
{
    LOG(LS_INFO) << "Focus out event";
    desktop_widget_->userLeftFromWindow();
    ClientWindow::focusOutEvent(event);
}

void DesktopWindow::leaveEvent(QEvent* event)
{
    // With the pointer outside, no further moves arrive that could end the automatic scrolling, so
    // it is stopped here.
    if (scroll_timer_->isActive())
        scroll_timer_->stop();
    ClientWindow::leaveEvent(event);
}

void DesktopWindow::resizeEvent(QResizeEvent* event)
{
    // width() already returns the new size when this event arrives, so both calls work with
    // current values.
    placeToolBar();
    onScaleDesktop();
    ClientWindow::resizeEvent(event);
}
