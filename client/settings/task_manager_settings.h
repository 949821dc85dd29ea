#ifndef CLIENT_SETTINGS_TASK_MANAGER_SETTINGS_H
#define CLIENT_SETTINGS_TASK_MANAGER_SETTINGS_H

#include <QByteArray>
#include <QSettings>

#include <chrono>

// What the remote task manager window restores when it opens: its geometry, the header layout of
// its process, service and user lists and its refresh interval. Kept under "TaskManager/" in the
// user's own settings file (the one UserSettings reads).
//
// A short-lived value made around each read or write batch; writes reach the file when the
// object is synchronised or destroyed. GUI thread only.
class TaskManagerSettings : public QSettings
{
public:
    TaskManagerSettings();
    ~TaskManagerSettings() override;

    QByteArray windowState() const;
    void setWindowState(const QByteArray& state);

    QByteArray processColumnState() const;
    void setProcessColumnState(const QByteArray& state);

    QByteArray serviceColumnState() const;
    void setServiceColumnState(const QByteArray& state);

    QByteArray userColumnState() const;
    void setUserColumnState(const QByteArray& state);

    // 1000 ms when nothing is stored; a stored value that is not a number reads as 0, which the
    // window takes as "stopped", as it does a stored 0.
    std::chrono::milliseconds updateSpeed() const;
    void setUpdateSpeed(std::chrono::milliseconds speed);

private:
    void doSetValue(const char* key, const QVariant& value);

    Q_DISABLE_COPY_MOVE(TaskManagerSettings)
};

#endif  // CLIENT_SETTINGS_TASK_MANAGER_SETTINGS_H
