#ifndef CLIENT_UI_DESKTOP_DESKTOP_SESSION_COMMANDS_H
#define CLIENT_UI_DESKTOP_DESKTOP_SESSION_COMMANDS_H

#include "messages/desktop_power.pb.h"
#include "messages/desktop_screen.pb.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class SessionState;
class VideoWorker;

// The desktop session's smaller commands and what they send: the host's screen list (kept for
// the tool bar and the MCP tools) and the choice of the shown screen, power actions with the
// automatic reconnection that a reboot asks for, and recording with its notice to the host.
//
// GUI thread; a child of the desktop window, which sends what sig_sendMessage gives. The video
// worker is reached only by a queued call.
class DesktopSessionCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 kScreenChannel = 2;
    static constexpr quint8 kPowerChannel = 8;
    static constexpr quint8 kUserChannel = 9;

    explicit DesktopSessionCommands(QObject* parent);
    ~DesktopSessionCommands() override;

    // The state of the current session, whose automatic reconnection a reboot sets.
    void setSessionState(std::shared_ptr<SessionState> session_state);
    // Null once the worker is gone; recording changes are then only told to the host.
    void setVideoWorker(VideoWorker* video_worker);

    // A copy of the host's last list; empty before the first one. Kept across reconnections.
    const proto::screen::ScreenList& screenList() const { return screen_list_; }

public Q_SLOTS:
    void onScreenMessage(const QByteArray& buffer);
    void onCurrentScreenChanged(const proto::screen::Screen& screen);
    // A confirmed action from the tool bar: a reboot first sets the automatic reconnection to
    // |wait|; other actions leave it alone.
    void onPowerAction(proto::power::Control_Action action, bool wait);
    void onPowerControl(proto::power::Control_Action action);
    // |folder| is where the recording goes (empty when stopping); |computer_name| names its files.
    void onRecordingChanged(bool enable, const QString& folder, const QString& computer_name);

Q_SIGNALS:
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);
    void sig_screenListChanged(const proto::screen::ScreenList& screen_list);

private:
    proto::screen::ScreenList screen_list_;
    std::shared_ptr<SessionState> session_state_;
    QPointer<VideoWorker> video_worker_;

    Q_DISABLE_COPY(DesktopSessionCommands)
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_SESSION_COMMANDS_H
