#include "client/ui/desktop/desktop_window.h"

#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/config/host_config.h"
#include "client/media/audio_worker.h"
#include "client/media/video_worker.h"
#include "client/session/session_state.h"
#include "client/storage/database.h"
#include "client/storage/profile_store.h"
#include "client/ui/credentials/credential_panel.h"
#include "client/ui/desktop/desktop_capabilities.h"
#include "client/ui/desktop/desktop_clipboard.h"
#include "client/ui/desktop/desktop_session_commands.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "client/ui/desktop/input_text.h"
#include "client/ui/desktop/script_output_dialog.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"
#include "messages/desktop_control.h"
#include "messages/desktop_cursor.h"
#include "messages/desktop_screen.h"

#include <QApplication>
#include <QClipboard>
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
    mouse_flush_timer_->setTimerType(Qt::PreciseTimer);
    connect(resize_timer_, &QTimer::timeout, this, &DesktopWindow::onResizeTimer);
    connect(scroll_timer_, &QTimer::timeout, this, &DesktopWindow::onScrollTimer);
    connect(mouse_flush_timer_, &QTimer::timeout, this, &DesktopWindow::onMouseFlushTimer);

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
    scroll_area_->viewport()->installEventFilter(this);

    // Made once: refilled in place for every event of its kind.
    mouse_message_.mutable_mouse_event();
    key_message_.mutable_key_event();
    text_message_.mutable_text_event();

    setUpServices();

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
    tool_bar_->restoreState(state.value(QString::fromLatin1(kToolBarKey)).toMap());
}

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
    audio_worker_ = audio_worker.get();
    video_worker_ = video_worker.get();
    addWorker(std::move(audio_worker));
    addWorker(std::move(video_worker));

    if (NetworkWorker* network_worker = networkWorker())
    {
        connect(network_worker, &NetworkWorker::sig_channel_1, this,
                &DesktopWindow::onControlMessage, Qt::QueuedConnection);
    }

    VideoWorker* video = video_worker_;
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
            tool_bar_->startRecording(false);
            if (!error_text.isEmpty())
                MsgBox::warning(this, error_text);
        },
        Qt::QueuedConnection);
    connect(tool_bar_, &DesktopToolBar::sig_switchSession, this, &DesktopWindow::onSwitchSession,
            Qt::UniqueConnection);

    Q_EMIT sig_cursorConfig(config_.cursor_shape(), config_.cursor_position());
    registerServiceChannels();
}

void DesktopWindow::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Desktop session started";
    session_start_time_ = std::chrono::steady_clock::now();

    Q_EMIT sig_showRequested();

    tool_bar_->enableTextChat(true);
    tool_bar_->enableTerminal(true);
    tool_bar_->enableSystemInfo(true);

    clipboard_channels_->onSessionStarted();
    sendCapabilities();
}

void DesktopWindow::onInternalReset()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Internal reset";

    tool_bar_->setToolList(proto::tools::ToolList());
    credential_panel_->onDismiss();
    closeToolWindows();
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

    resize_timer_->stop();
    remote_screen_size_ = QSize(-1, -1);
    scroll_timer_->stop();
    scroll_step_ = QPoint();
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
    closeToolWindows();
    ClientWindow::closeEvent(event);
}

//
// Control channel.
//

void DesktopWindow::onControlMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    proto::control::HostToClient message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(LS_ERROR) << "Unable to parse control message";
        return;
    }

    if (message.has_capabilities())
    {
        readCapabilities(message.capabilities());
    }
    else if (message.has_session_list())
    {
        LOG(LS_INFO) << "Received:" << message.session_list();
        tool_bar_->setSessionList(message.session_list());
    }
    else if (message.has_credentials_request())
    {
        readCredentialsRequest(message.credentials_request());
    }
    else
    {
        LOG(LS_ERROR) << "Unhandled service message from host";
    }
}

void DesktopWindow::readCapabilities(const proto::control::Capabilities& capabilities)
{
    LOG(LS_INFO) << "Received:" << capabilities;

    const DesktopCapabilities read = DesktopCapabilities::read(capabilities);
    if (read.file_clipboard)
        host_file_clipboard_ = *read.file_clipboard;
    clipboard_channels_->setHostFileClipboard(host_file_clipboard_);

    onCapabilitiesChanged(capabilities);
    sendConfig(config_);
}

void DesktopWindow::onCapabilitiesChanged(const proto::control::Capabilities& capabilities)
{
    const DesktopCapabilities read = DesktopCapabilities::read(capabilities);

    auto apply = [](const std::optional<bool>& value, auto&& setter)
    {
        if (value)
            setter(*value);
    };
    DesktopToolBar* bar = tool_bar_;
    apply(read.ctrl_alt_del, [bar](bool v) { bar->enableCtrlAltDelFeature(v); });
    apply(read.reboot_in_safe_mode, [bar](bool v) { bar->enableRebootInSafeMode(v); });
    apply(read.paste_as_keystrokes, [bar](bool v) { bar->enablePasteAsKeystrokesFeature(v); });
    apply(read.power_control, [bar](bool v) { bar->enablePowerControl(v); });
    apply(read.screen_select, [bar](bool v) { bar->enableScreenSelect(v); });
    apply(read.task_manager, [bar](bool v) { bar->enableTaskManager(v); });
    apply(read.text_chat, [bar](bool v) { bar->enableTextChat(v); });
    apply(read.terminal, [bar](bool v) { bar->enableTerminal(v); });
    apply(read.system_info, [bar](bool v) { bar->enableSystemInfo(v); });

    tool_bar_->setHostOs(read.host_os);
    desktop_widget_->setHostOs(read.host_os);
    tool_bar_->enableWaitForHost(read.wait_for_host);
}

void DesktopWindow::sendCapabilities()
{
    proto::control::ClientToHost message;
    *message.mutable_capabilities() = DesktopCapabilities::clientCapabilities();
    sendControlMessage(message);
}

void DesktopWindow::sendConfig(const proto::control::Config& config)
{
    LOG(LS_INFO) << "Send:" << config;
    proto::control::ClientToHost message;
    *message.mutable_config() = config;
    sendControlMessage(message);
    sendSessionListRequest();
}

void DesktopWindow::sendSessionListRequest()
{
    proto::control::ClientToHost message;
    message.mutable_sessions_request()->set_dummy(1);
    sendControlMessage(message);
}

void DesktopWindow::onDesktopConfigChanged(const proto::control::Config& config)
{
    config_ = config;
    Q_EMIT sig_cursorConfig(config_.cursor_shape(), config_.cursor_position());
    sendConfig(config_);
}

void DesktopWindow::onSwitchSession(quint32 session_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::control::ClientToHost message;
    message.mutable_switch_session()->set_session_id(session_id);
    LOG(LS_INFO) << "Send:" << message;
    sendControlMessage(message);
}

void DesktopWindow::readCredentialsRequest(const proto::control::CredentialsRequest& request)
{
    LOG(LS_INFO) << "Credentials requested by host (screen_type:" << request.screen_type()
                 << "reason:" << request.reason() << ")";

    QString text;
    switch (request.reason())
    {
        case proto::control::CredentialsRequest::REASON_INVALID_CREDENTIALS:
            text = tr("Invalid user name or password.");
            break;
        case proto::control::CredentialsRequest::REASON_PASSWORD_EXPIRED:
            text = tr("The password has expired.");
            break;
        case proto::control::CredentialsRequest::REASON_ACCOUNT_LOCKED:
            text = tr("The account is locked out.");
            break;
        case proto::control::CredentialsRequest::REASON_ACCOUNT_DISABLED:
            text = tr("The account is disabled.");
            break;
        default:
            break;
    }
    credential_panel_->popup(osCredentialId(), text);
}

void DesktopWindow::onSendCredentials(const QString& user_name, const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::control::ClientToHost message;
    proto::control::Credentials* credentials = message.mutable_credentials();
    credentials->set_username(user_name.toStdString());
    SecureByteArray password_utf8 = password.toUtf8();
    credentials->set_password(password_utf8.constData(), static_cast<size_t>(password_utf8.size()));
    sendControlMessage(message);
    // The copies inside the message are wiped before it frees them.
    memZero(credentials->mutable_username());
    memZero(credentials->mutable_password());
}

void DesktopWindow::applySettings()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Apply client settings";
    const bool was_preferred_size_disabled = config_.disable_preferred_size();

    std::shared_ptr<SessionState> state = sessionState();
    if (!state)
        return;
    const ProfileConfig profile =
        ProfileStore(Database::instance()).hostProfile(state->hostConfig());
    state->setProfile(profile);

    onDesktopConfigChanged(profile.desktop);

    desktop_widget_->enableRemoteCursorPosition(config_.cursor_position());
    if (!config_.cursor_shape())
        desktop_widget_->setCursorShape(QPixmap(), QPoint(0, 0));

    desktop_widget_->enableKeyCombinations(!config_.disable_key_combinations());
    tool_bar_->setSendKeyCombinations(!config_.disable_key_combinations());

    if (config_.disable_preferred_size())
    {
        resize_timer_->stop();
    }
    else if (was_preferred_size_disabled && remote_screen_size_.width() > 0 &&
             remote_screen_size_.height() > 0)
    {
        onResizeTimer();
    }
}

McpController::SignInResult DesktopWindow::mcpSignIn()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (credential_panel_->isHidden())
        return McpController::SignInResult::NOT_REQUESTED;
    return credential_panel_->signIn() ? McpController::SignInResult::STARTED
                                       : McpController::SignInResult::NOT_SELECTED;
}

void DesktopWindow::sendControlMessage(const proto::control::ClientToHost& message)
{
    sendMessage(kControlChannel, serialize(message));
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
    onCurrentScreenChanged(screen);
}

//
// Picture.
//

void DesktopWindow::onFrameChanged(const QSize& screen_size, const SharedFrame& frame)
{
    DCHECK_ON_OBJECT_THREAD(this);
    remote_screen_size_ = screen_size;
    LOG(LS_INFO) << "Screen size changed:" << screen_size;

    const bool had_frame = desktop_widget_->hasFrame();
    desktop_widget_->setDesktopFrame(frame);
    onScaleDesktop();

    if (!had_frame)
    {
        LOG(LS_INFO) << "Resize window (first frame)";
        onAutosizeWindow();
        if (config_.record_sessions())
        {
            LOG(LS_INFO) << "Auto-recording enabled";
            tool_bar_->startRecording(true);
        }
    }
}

void DesktopWindow::onDrawFrame(const QList<QRect>& dirty_rects)
{
    desktop_widget_->drawDesktopFrame(dirty_rects);
    tool_bar_->update();
}

void DesktopWindow::onFrameError(proto::video::ErrorCode error_code)
{
    if (!desktop_widget_->hasFrame())
        desktop_widget_->resize(scroll_area_->viewport()->size());
    desktop_widget_->setDesktopFrameError(error_code);
    desktop_widget_->update();
}

void DesktopWindow::onMouseCursorChanged(std::shared_ptr<MouseCursor> mouse_cursor)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!mouse_cursor)
        return;
    const QSize size = mouse_cursor->size();
    if (size.width() <= 0 || size.height() <= 0 ||
        mouse_cursor->image().size() <
            static_cast<qsizetype>(mouse_cursor->stride()) * size.height())
    {
        LOG(LS_ERROR) << "Invalid cursor image";
        return;
    }

    // Wraps the cursor's bytes; the shared cursor outlives this function.
    QImage image(reinterpret_cast<const uchar*>(mouse_cursor->image().constData()), size.width(),
                 size.height(), mouse_cursor->stride(), QImage::Format_ARGB32);

    const DesktopGeometry::Cursor scaled =
        DesktopGeometry::cursor(size, mouse_cursor->hotspot(), mouse_cursor->dpi());
    if (scaled.scaled)
        image = image.scaled(scaled.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    desktop_widget_->setCursorShape(QPixmap::fromImage(image), scaled.hotspot);
}

void DesktopWindow::onCursorPositionChanged(const proto::cursor::Position& position)
{
    if (!desktop_widget_->hasFrame())
        return;
    const QSize frame = desktop_widget_->frameSize();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    desktop_widget_->setCursorPosition(QPointF(static_cast<double>(position.x()) / frame.width(),
                                               static_cast<double>(position.y()) / frame.height()));
    desktop_widget_->update();
}

void DesktopWindow::onScaleDesktop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (remote_screen_size_.width() <= 0 || remote_screen_size_.height() <= 0)
    {
        LOG(LS_INFO) << "No screen size";
        return;
    }

    const int scale = static_cast<int>(tool_bar_->scale());
    const QSize target = DesktopGeometry::scaleTarget(remote_screen_size_, size(), scale);
    if (scale != DesktopGeometry::kFitWindow)
    {
        LOG(LS_INFO) << "Scaling enabled (source_size=" << remote_screen_size_
                     << "target_size=" << target << "scale=" << scale << ")";
    }
    desktop_widget_->resize(remote_screen_size_.scaled(target, Qt::KeepAspectRatio));

    if (config_.disable_preferred_size())
        return;
    if (resize_timer_->isActive())
    {
        resize_timer_->stop();
        LOG(LS_INFO) << "Resize timer stopped";
    }
    LOG(LS_INFO) << "Starting resize timer (scale=" << scale << "size=" << size()
                 << "target_size=" << target << ")";
    if (resize_timer_->interval() <= 0)
        resize_timer_->setInterval(kResizeInterval);
    resize_timer_->start();
}

void DesktopWindow::onResizeTimer()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QSize desktop_size = desktop_widget_->size();

    QWidget* top_level = window();
    QWindow* native = top_level ? top_level->windowHandle() : nullptr;
    if (native && native->screen())
        desktop_size =
            DesktopGeometry::devicePixels(desktop_size, native->screen()->devicePixelRatio());

    LOG(LS_INFO) << "Resize timer timeout (desktop_size=" << desktop_size << ")";

    proto::video::ClientToHost message;
    proto::video::PreferredSize* preferred = message.mutable_preferred_size();
    preferred->set_width(desktop_size.width());
    preferred->set_height(desktop_size.height());
    sendMessage(kVideoChannel, serialize(message));
    resize_timer_->stop();
}

void DesktopWindow::onAutosizeWindow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!isWindow())
        return;
    if (remote_screen_size_.width() <= 0 || remote_screen_size_.height() <= 0)
    {
        LOG(LS_INFO) << "Empty screen size";
        return;
    }

    QScreen* current_screen = screen();
    if (!current_screen)
        return;
    const QRect available = current_screen->availableGeometry();
    const QSize decorations = frameSize() - size();
    const DesktopGeometry::Autosize autosize = DesktopGeometry::autosize(
        remote_screen_size_, available, decorations, static_cast<int>(tool_bar_->scale()));

    if (!autosize.maximize)
    {
        LOG(LS_INFO) << "Show normal (screen_size:" << remote_screen_size_
                     << "local_screen_rect:" << available << "window_size:" << size()
                     << "remote_screen_size:" << autosize.size << ")";
        showNormal();
        resize(autosize.size);
        move(autosize.pos);
    }
    else
    {
        LOG(LS_INFO) << "Show maximized (screen_size:" << remote_screen_size_
                     << "local_screen_rect:" << available << ")";
        showMaximized();
    }
}

void DesktopWindow::onTakeScreenshot()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QString selected_filter;
    const QString file_path = FileDialog::getSaveFileName(
        this, tr("Save File"), tr("PNG Image (*.png);;BMP Image (*.bmp)"), &selected_filter);
    if (file_path.isEmpty() || selected_filter.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] File path not selected";
        return;
    }

    const QImage image = desktop_widget_->frameImage();
    if (image.isNull())
    {
        LOG(LS_INFO) << "No desktop frame";
        return;
    }

    const char* format = nullptr;
    if (selected_filter.contains(QLatin1String("*.png")))
        format = "PNG";
    else if (selected_filter.contains(QLatin1String("*.bmp")))
        format = "BMP";
    if (!format)
    {
        LOG(LS_INFO) << "File format not selected";
        return;
    }

    if (!image.save(file_path, format))
    {
        LOG(LS_ERROR) << "Unable to save image";
        MsgBox::warning(this, tr("Could not save image"));
        return;
    }
    LOG(LS_INFO) << "Image saved to file:" << file_path;
}

QSize DesktopWindow::mcpFrameSize() const
{
    return desktop_widget_->frameSize();
}

QImage DesktopWindow::mcpScreenshot() const
{
    return desktop_widget_->frameImage();
}

//
// Input.
//

void DesktopWindow::onMouseEvent(const QPoint& pos, quint32 mask)
{
    DCHECK_ON_OBJECT_THREAD(this);
    autoScroll(pos);

    if (desktop_widget_->hasFrame())
    {
        const QSize frame = desktop_widget_->frameSize();
        const QPoint frame_pos = DesktopGeometry::toFrame(pos, desktop_widget_->size(), frame);
        const MouseCoalescer::Event event{mask, frame_pos.x(), frame_pos.y(), frame.width(),
                                          frame.height()};
        if (const std::optional<MouseCoalescer::Event> now = mouse_.add(event))
            sendMouseEvent(*now);
        else if (!mouse_flush_timer_->isActive())
            mouse_flush_timer_->start();
    }

    if (!tool_bar_->isPanelHidden() && !tool_bar_->isPanelPinned() &&
        !QRect(QPoint(0, 0), tool_bar_->size()).contains(pos))
    {
        QCoreApplication::postEvent(tool_bar_, new QEvent(QEvent::Leave));
    }
}

void DesktopWindow::autoScroll(const QPoint& pos)
{
    if (!tool_bar_->autoScrolling() || tool_bar_->scale() == DesktopGeometry::kFitWindow)
    {
        if (scroll_timer_->isActive())
            scroll_timer_->stop();
        return;
    }

    const QPoint p = desktop_widget_->mapTo(scroll_area_, pos);
    int w = scroll_area_->width();
    int h = scroll_area_->height();
    if (!scroll_area_->verticalScrollBar()->isHidden())
        w -= scroll_area_->verticalScrollBar()->width();
    if (!scroll_area_->horizontalScrollBar()->isHidden())
        h -= scroll_area_->horizontalScrollBar()->height();

    scroll_step_ = QPoint();
    if (desktop_widget_->width() > w)
    {
        if (p.x() > w - kScrollEdge)
            scroll_step_.setX(kScrollStep);
        else if (p.x() < kScrollEdge)
            scroll_step_.setX(-kScrollStep);
    }
    if (desktop_widget_->height() > h)
    {
        if (p.y() > h - kScrollEdge)
            scroll_step_.setY(kScrollStep);
        else if (p.y() < kScrollEdge)
            scroll_step_.setY(-kScrollStep);
    }

    if (!scroll_step_.isNull())
    {
        if (!scroll_timer_->isActive())
            scroll_timer_->start(kScrollInterval);
    }
    else if (scroll_timer_->isActive())
    {
        scroll_timer_->stop();
    }
}

void DesktopWindow::onMouseFlushTimer()
{
    MouseCoalescer::Event event;
    switch (mouse_.flush(&event))
    {
        case MouseCoalescer::Flush::STOP_TIMER:
            mouse_flush_timer_->stop();
            break;
        case MouseCoalescer::Flush::SEND:
            sendMouseEvent(event);
            break;
        case MouseCoalescer::Flush::DROPPED:
            break;
    }
}

void DesktopWindow::sendMouseEvent(const MouseCoalescer::Event& event)
{
    mouse_.sent(event);
    proto::input::MouseEvent* mouse_event = mouse_message_.mutable_mouse_event();
    mouse_event->set_mask(event.mask);
    mouse_event->set_x(event.x);
    mouse_event->set_y(event.y);
    mouse_event->set_width(event.width);
    mouse_event->set_height(event.height);
    sendInput(mouse_message_);
}

void DesktopWindow::mcpSendMouseEvent(const proto::input::MouseEvent& event)
{
    DCHECK_ON_OBJECT_THREAD(this);
    sendMouseEvent(
        MouseCoalescer::Event{event.mask(), event.x(), event.y(), event.width(), event.height()});
}

void DesktopWindow::onKeyEvent(quint32 usb_keycode, quint32 flags)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ++key_events_sent_;
    proto::input::KeyEvent* key_event = key_message_.mutable_key_event();
    key_event->set_usb_keycode(usb_keycode);
    key_event->set_flags(flags);
    sendInput(key_message_);
}

void DesktopWindow::mcpSendKeyEvent(quint32 usb_keycode, bool pressed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    desktop_widget_->doKeyEvent(usb_keycode, pressed);
}

void DesktopWindow::onTextEvent(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ++text_events_sent_;
    text_message_.mutable_text_event()->set_text(cutInputText(text).toStdString());
    sendInput(text_message_);
}

void DesktopWindow::mcpSendText(const QString& text)
{
    onTextEvent(text);
}

void DesktopWindow::onPasteKeystrokes()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
    {
        LOG(LS_ERROR) << "QApplication::clipboard failed";
        return;
    }
    const QString text = clipboard->text(QClipboard::Clipboard);
    if (text.isEmpty())
    {
        LOG(LS_INFO) << "Empty clipboard";
        return;
    }
    onTextEvent(text);
}

void DesktopWindow::sendInput(const proto::input::ClientToHost& message)
{
    sendMessage(kInputChannel, input_serializer_.serialize(message));
}

void DesktopWindow::onScrollTimer()
{
    if (scroll_step_.x() != 0)
    {
        QScrollBar* bar = scroll_area_->horizontalScrollBar();
        bar->setSliderPosition(
            std::clamp(bar->sliderPosition() + scroll_step_.x(), bar->minimum(), bar->maximum()));
    }
    if (scroll_step_.y() != 0)
    {
        QScrollBar* bar = scroll_area_->verticalScrollBar();
        bar->setSliderPosition(
            std::clamp(bar->sliderPosition() + scroll_step_.y(), bar->minimum(), bar->maximum()));
    }
}

//
// Events.
//

bool DesktopWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
        event->type() == QEvent::WinIdChange)
    {
        watchScreen();
    }
    return ClientWindow::event(event);
}

void DesktopWindow::watchScreen()
{
    QWidget* top_level = window();
    QWindow* native = top_level ? top_level->windowHandle() : nullptr;
    if (native != watched_window_)
    {
        disconnect(window_screen_connection_);
        watched_window_ = native;
        if (native)
        {
            window_screen_connection_ = connect(native, &QWindow::screenChanged, this,
                                                [this](QScreen*)
                                                {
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
        const WheelAccumulator::Steps steps = wheel_.add(wheel_event->angleDelta());
        const QPoint global = wheel_event->globalPosition().toPoint();
        QPoint pos = desktop_widget_->mapFromGlobal(global);
        pos.setX(std::clamp(pos.x(), 0, std::max(desktop_widget_->width() - 1, 0)));
        pos.setY(std::clamp(pos.y(), 0, std::max(desktop_widget_->height() - 1, 0)));
        for (int i = 0; i < steps.count; ++i)
        {
            desktop_widget_->doMouseEvent(QEvent::Wheel, wheel_event->buttons(), pos,
                                          steps.deltas[i]);
        }
        return true;
    }
    return ClientWindow::eventFilter(watched, event);
}

bool DesktopWindow::toolBarEventFilter(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::Resize:
            placeToolBar();
            return false;

        case QEvent::Leave:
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
    if (event->type() == QEvent::MouseMove && panel_dragging_ &&
        (mouse_event->buttons() & Qt::RightButton))
    {
        const int x = DesktopGeometry::draggedPanelX(
            tool_bar_->x(), pos.x() - panel_drag_start_.x(), width(), tool_bar_->width());
        tool_bar_->move(x, 0);
        panel_position_ = DesktopGeometry::panelPercent(x, tool_bar_->width(), width());
        return true;
    }
    return false;
}

void DesktopWindow::placeToolBar()
{
    tool_bar_->move(DesktopGeometry::panelX(width(), panel_position_, tool_bar_->width()), 0);
}

void DesktopWindow::onShowHidePanel()
{
    const QSize start = tool_bar_->size();
    const QSize end = tool_bar_->sizeHint();
    const int center = width() * panel_position_ / 100;

    auto* animation = new QPropertyAnimation(tool_bar_, QByteArrayLiteral("geometry"), this);
    animation->setDuration(150);
    animation->setStartValue(QRect(QPoint(center - start.width() / 2, 0), start));
    animation->setEndValue(QRect(QPoint(center - end.width() / 2, 0), end));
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
    if (scroll_timer_->isActive())
        scroll_timer_->stop();
    ClientWindow::leaveEvent(event);
}

void DesktopWindow::resizeEvent(QResizeEvent* event)
{
    placeToolBar();
    onScaleDesktop();
    ClientWindow::resizeEvent(event);
}
