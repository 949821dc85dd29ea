#ifndef CLIENT_UI_DESKTOP_TASK_MANAGER_WINDOW_H
#define CLIENT_UI_DESKTOP_TASK_MANAGER_WINDOW_H

#include "messages/task_manager.pb.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>

#include <chrono>
#include <memory>

class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class TaskManagerLists;
namespace Ui
{
class TaskManagerWindow;
}

// The remote task manager of a desktop session: the host's processes, services and user
// sessions in three lists, refreshed on a timer, with commands to end a process, start or stop a
// service and disconnect or log off a user session. It speaks only the task manager channel:
// requests leave through sig_sendMessage, lists arrive in onNetworkMessage. Commands that change
// the host act only on an explicit Yes; service commands go out at once. Its geometry, column
// layouts and refresh interval are kept in TaskManagerSettings.
//
// GUI thread. A top-level window without a parent, deleted when closed; the desktop window opens
// it and closes it when its session resets.
class TaskManagerWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr quint8 kChannelId = 11;
    static constexpr std::chrono::milliseconds kHighSpeed{500};
    static constexpr std::chrono::milliseconds kMediumSpeed{1000};
    static constexpr std::chrono::milliseconds kLowSpeed{3000};

    explicit TaskManagerWindow(QWidget* parent = nullptr);
    ~TaskManagerWindow() override;

    // The periodic refresh interval; 0 while periodic refresh is off.
    std::chrono::milliseconds refreshInterval() const;
    // The status bar's texts: process count, CPU load, memory load.
    QStringList statusTexts() const;

Q_SIGNALS:
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);

public Q_SLOTS:
    void onNetworkMessage(const QByteArray& buffer);

    void onProcessHeaderContextMenu(const QPoint& pos);
    void onServiceHeaderContextMenu(const QPoint& pos);
    void onUserHeaderContextMenu(const QPoint& pos);
    void onProcessContextMenu(const QPoint& pos);
    void onServiceContextMenu(const QPoint& pos);
    void onUserContextMenu(const QPoint& pos);
    void onEndProcess();
    void onStartService();
    void onStopService();
    void onDisconnectUser();
    void onLogoffUser();

private:
    void readMessage(const proto::task_manager::HostToClient& message);
    void setProcessCount(int count);
    void setCpuUsage(int usage);
    void setMemoryUsage(int usage);

    void sendRequest(const proto::task_manager::ClientToHost& message);
    void sendProcessListRequest(quint32 flags);
    void sendEndProcessRequest(quint64 process_id);
    void sendServiceListRequest();
    void sendServiceRequest(const std::string& name,
                            proto::task_manager::ServiceRequest::Command command);
    void sendUserListRequest();
    void sendUserRequest(quint32 session_id, proto::task_manager::UserRequest::Command command);
    void doOpeningRequests();
    void doPeriodicRequests();

    void doUserCommand(proto::task_manager::UserRequest::Command command);
    void doServiceCommand(proto::task_manager::ServiceRequest::Command command);
    // Yes only: No, Escape or closing the box is a refusal.
    bool askQuestion(const QString& text);
    void execItemMenu(QMenu* menu, const QWidget* viewport, const QPoint& pos);
    void addUpdateEntries(QMenu* menu);
    void updateServiceActions();
    void onUpdateSpeed(QAction* action);
    void applyRefreshInterval(std::chrono::milliseconds interval);

    std::unique_ptr<Ui::TaskManagerWindow> ui_;
    std::unique_ptr<TaskManagerLists> lists_;
    QActionGroup* speed_group_;    // A child.
    QTimer* refresh_timer_;        // A child.
    QLabel* process_count_label_;  // Children of the status bar.
    QLabel* cpu_label_;
    QLabel* memory_label_;

    Q_DISABLE_COPY(TaskManagerWindow)
};

#endif  // CLIENT_UI_DESKTOP_TASK_MANAGER_WINDOW_H
