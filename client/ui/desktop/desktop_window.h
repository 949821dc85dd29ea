#ifndef CLIENT_UI_DESKTOP_DESKTOP_WINDOW_H
#define CLIENT_UI_DESKTOP_DESKTOP_WINDOW_H

#include "base/codec/mouse_cursor.h"
#include "base/codec/shared_frame.h"
#include "base/crypto/secure_string.h"
#include "base/serializer_impl.h"
#include "client/mcp/mcp_controller.h"
#include "client/ui/desktop/mouse_coalescer.h"
#include "client/ui/desktop/script_runs.h"
#include "client/ui/desktop/statistics_dialog.h"
#include "client/ui/desktop/wheel_accumulator.h"
#include "client/ui/session/client_window.h"
#include "messages/desktop_control.pb.h"
#include "messages/desktop_cursor.pb.h"
#include "messages/desktop_input.pb.h"
#include "messages/desktop_screen.pb.h"
#include "messages/desktop_tools.pb.h"
#include "messages/desktop_video.pb.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <chrono>
#include <deque>
#include <memory>

class AudioWorker;
class DesktopClipboard;
class DesktopSessionCommands;
class CredentialPanel;
class DesktopToolBar;
class DesktopWidget;
class QHBoxLayout;
class QScreen;
class QScrollArea;
class QTimer;
class QWindow;
class ReceiveBacklog;
class ScriptOutputDialog;
class TaskManagerWindow;
class VideoWorker;

// The session window of a remote desktop: the host's picture in a scroll area (DesktopWidget),
// the floating session panel over it (DesktopToolBar) and the credential prompt. For every
// connection attempt it adds the audio and video workers and follows the desktop channels: it
// speaks the control channel (capabilities, configuration, user sessions, credentials), shows
// the picture at the chosen scale, sizes a detached window to the remote screen and tells the
// host the size it shows the picture at, and sends the user's input, coalescing pointer moves.
// It opens the task manager (a window of its own on the task manager channel) and runs the
// host's tools and scripts, showing each script's output in a window of its own.
// The MCP desktop tool drives it through McpController::DesktopWindow.
//
// Its parts sit in files of their own: the control channel (desktop_window_control.cc), the
// picture (desktop_window_picture.cc), the input (desktop_window_input.cc), the tools and
// scripts (desktop_window_tools.cc) and the smaller services (desktop_window_services.cc).
//
// GUI thread only. Made by the main window; owned like every session window (its tab, or itself
// while detached). The workers belong to the attempt's worker manager; the window keeps guarded
// pointers to them.
class DesktopWindow final : public ClientWindow, public McpController::DesktopWindow
{
    Q_OBJECT

public:
    static constexpr quint8 kControlChannel = 1;
    static constexpr quint8 kScreenChannel = 2;
    static constexpr quint8 kVideoChannel = 3;
    static constexpr quint8 kInputChannel = 5;
    static constexpr quint8 kToolsChannel = 12;

    static constexpr std::chrono::milliseconds kMouseFlushInterval{20};
    static constexpr std::chrono::milliseconds kResizeInterval{500};
    static constexpr std::chrono::milliseconds kScrollInterval{15};
    static constexpr int kScrollStep = 10;
    static constexpr int kScrollEdge = 80;
    static constexpr char kToolBarKey[] = "toolbar";

    DesktopWindow(const proto::control::Config& config, QWidget* parent);
    ~DesktopWindow() override;

    // ClientWindow.
    void setTabbedMode(bool tabbed) override;
    Tab::ActionGroupList tabActionGroups() const override;
    void applySettings() override;
    QVariantMap saveState() const override;
    void restoreState(const QVariantMap& state) override;

    // McpController::DesktopWindow.
    QSize mcpFrameSize() const override;
    QImage mcpScreenshot() const override;
    void mcpSendMouseEvent(const proto::input::MouseEvent& event) override;
    void mcpSendKeyEvent(quint32 usb_keycode, bool pressed) override;
    void mcpSendText(const QString& text) override;
    proto::screen::ScreenList mcpScreenList() const override;
    void mcpSelectScreen(const proto::screen::Screen& screen) override;
    McpController::SignInResult mcpSignIn() override;

    const proto::control::Config& desktopConfig() const { return config_; }
    DesktopWidget* desktopWidget() const { return desktop_widget_; }
    DesktopToolBar* toolBar() const { return tool_bar_; }
    CredentialPanel* credentialPanel() const { return credential_panel_; }
    QScrollArea* scrollArea() const { return scroll_area_; }
    QSize remoteScreenSize() const { return remote_screen_size_; }
    bool hostFileClipboard() const { return host_file_clipboard_; }

    // What went to the host, for the statistics.
    int mouseEventsSent() const { return mouse_.sentCount(); }
    int mouseEventsDropped() const { return mouse_.droppedCount(); }
    int keyEventsSent() const { return key_events_sent_; }
    int textEventsSent() const { return text_events_sent_; }

    // The open task manager and the tracked script output window; null when none.
    TaskManagerWindow* taskManagerWindow() const;
    ScriptOutputDialog* currentScriptDialog() const;
    const ScriptRuns& scriptRuns() const { return script_runs_; }
    // Tools messages received and not yet handled: output waits here until the script's window
    // has taken what came before it.
    size_t pendingToolsMessages() const { return pending_tools_.size(); }

    // For tests: shorter timers.
    void setResizeInterval(std::chrono::milliseconds interval);

Q_SIGNALS:
    void sig_cursorConfig(bool shape_enabled, bool position_enabled);

public Q_SLOTS:
    void onControlMessage(const QByteArray& buffer);
    void onToolsMessage(const QByteArray& buffer);
    void onFrameError(proto::video::ErrorCode error_code);
    void onFrameChanged(const QSize& screen_size, const SharedFrame& frame);
    void onDrawFrame(const QList<QRect>& dirty_rects);
    // By reference: a queued call from the video worker touches nothing of the cursor, not even
    // its count, before the body tells the thread sanitizer where it came from.
    void onMouseCursorChanged(const std::shared_ptr<MouseCursor>& mouse_cursor);
    void onCursorPositionChanged(const proto::cursor::Position& position);
    void onCurrentScreenChanged(const proto::screen::Screen& screen);
    void onSwitchSession(quint32 session_id);
    void onSendCredentials(const QString& user_name, const SecureString& password);
    void onMouseEvent(const QPoint& pos, quint32 mask);
    void onMouseFlushTimer();
    void onKeyEvent(quint32 usb_keycode, quint32 flags);
    void onTextEvent(const QString& text);
    void onAutosizeWindow();
    void onTakeScreenshot();
    void onScaleDesktop();
    void onResizeTimer();
    void onScrollTimer();
    void onPasteKeystrokes();
    void onShowHidePanel();
    // Opens the statistics dialog, and fills in the window's own counters each time it asks.
    void onMetricsRequest();

protected:
    // ClientWindow.
    void onInternalReset() override;
    void onRegisterWorkers() override;
    void onSessionStarted() override;

    // QWidget.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Control channel.
    void readCapabilities(const proto::control::Capabilities& capabilities);
    void onCapabilitiesChanged(const proto::control::Capabilities& capabilities);
    void sendCapabilities();
    void sendConfig(const proto::control::Config& config);
    void onDesktopConfigChanged(const proto::control::Config& config);
    void sendSessionListRequest();
    void readCredentialsRequest(const proto::control::CredentialsRequest& request);
    void sendControlMessage(const proto::control::ClientToHost& message);

    // Input.
    void sendMouseEvent(const MouseCoalescer::Event& event);
    void sendInput(const proto::input::ClientToHost& message);
    void autoScroll(const QPoint& pos);

    // Panel and screen.
    void placeToolBar();
    bool toolBarEventFilter(QEvent* event);
    // Follows the top-level window's screen and that screen's DPI, so the picture is rescaled
    // when the device pixel ratio may have changed.
    void watchScreen();

    // Screens, power, recording, clipboard and statistics (desktop_window_services.cc).
    void setUpServices();
    void registerServiceChannels();
    void onRecordingStateChanged(bool enable);
    // The host record's name, else the address the session reached.
    QString hostDisplayName() const;

    // A tools message in the order it came, with the backlog of the attempt that counted it
    // (none for one handed to onToolsMessage).
    struct PendingToolsMessage
    {
        proto::tools::HostToClient message;
        std::shared_ptr<ReceiveBacklog> backlog;
        qint64 size = 0;
    };

    // Task manager, tools and scripts (desktop_window_tools.cc).
    void setUpTools();
    void registerToolsChannel();
    void closeToolWindows();
    void onStartTaskManager();
    void onExecuteTool(int tool_id);
    void onExecuteScript(int script_id);
    void sendToolsMessage(const proto::tools::ClientToHost& message);
    void receiveToolsMessage(const QByteArray& buffer, std::shared_ptr<ReceiveBacklog> backlog);
    // Handles the waiting tools messages in order while the script's window takes output.
    void processToolsMessages();
    // Whether the front message waits for the tracked script window's terminal.
    bool toolsMessageWaits(const proto::tools::HostToClient& message) const;
    // Forgets the waiting messages of an ended connection.
    void dropToolsMessages();
    void readScriptOutput(const proto::tools::ScriptOutput& script_output);
    void readScriptResult(const proto::tools::ScriptResult& script_result);
    // The window for |id|: the tracked one, or a new one, or none as |target| says.
    ScriptOutputDialog* scriptOutputDialog(int id, ScriptRuns::Target target);
    bool currentScriptRuns(int id) const;

    proto::control::Config config_;

    QHBoxLayout* layout_;
    QScrollArea* scroll_area_;
    DesktopToolBar* tool_bar_;  // A child of the scroll area.
    DesktopWidget* desktop_widget_;
    CredentialPanel* credential_panel_;

    QPointer<AudioWorker> audio_worker_;
    QPointer<VideoWorker> video_worker_;

    // The input path keeps one message per kind: clearing a message would free the event inside
    // it, so a refilled message of the same kind serialises without allocating.
    proto::input::ClientToHost mouse_message_;
    proto::input::ClientToHost key_message_;
    proto::input::ClientToHost text_message_;
    SerializerImpl input_serializer_;

    std::chrono::steady_clock::time_point session_start_time_;

    QTimer* resize_timer_;
    QSize remote_screen_size_{-1, -1};
    QTimer* scroll_timer_;
    QPoint scroll_step_;
    QTimer* mouse_flush_timer_;
    MouseCoalescer mouse_;
    int key_events_sent_ = 0;
    int text_events_sent_ = 0;

    bool host_file_clipboard_ = false;

    DesktopClipboard* clipboard_channels_ = nullptr;  // A child.
    DesktopSessionCommands* commands_ = nullptr;      // A child.
    QPointer<StatisticsDialog> statistics_dialog_;    // A child, deleted when closed.
    QPointer<TaskManagerWindow> task_manager_;        // Top-level, deleted when closed.
    QPointer<ScriptOutputDialog> script_dialog_;      // A child, deleted when closed.
    ScriptRuns script_runs_;
    std::deque<PendingToolsMessage> pending_tools_;

    QPoint panel_drag_start_;
    bool panel_dragging_ = false;
    int panel_position_ = 50;

    WheelAccumulator wheel_;

    QPointer<QWindow> watched_window_;
    QPointer<QScreen> watched_screen_;
    QMetaObject::Connection window_screen_connection_;
    QMetaObject::Connection screen_dpi_connection_;

    Q_DISABLE_COPY_MOVE(DesktopWindow)
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_WINDOW_H
