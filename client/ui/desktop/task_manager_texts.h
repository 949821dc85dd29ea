#ifndef CLIENT_UI_DESKTOP_TASK_MANAGER_TEXTS_H
#define CLIENT_UI_DESKTOP_TASK_MANAGER_TEXTS_H

#include "messages/task_manager.pb.h"

#include <QString>

// What the task manager shows for the host's process, service and user records, and which
// service commands make sense for a service's state. All the host's text goes to item texts as
// it is (never rich text). No state; GUI thread (the texts are translated).
class TaskManagerTexts
{
public:
    // "Unknown Process", or "System Idle Process" for process 0, when the host gave no name.
    static QString processName(const proto::task_manager::Process& process);
    // "SYSTEM" for process 0, whatever the host says.
    static QString processUser(const proto::task_manager::Process& process);
    // Zero-padded to two digits: 5 is "05", 100 is "100".
    static QString cpu(qint32 percent);
    // Bytes shown as whole kibibytes, truncated toward zero: 1536 and -1536 are "1 K" and "-1 K".
    static QString memory(qint64 bytes);

    static QString serviceStatus(int status);
    static QString serviceStartupType(int startup_type);

    // "<no user>" for a session nobody is signed in to.
    static QString userName(const std::string& user_name);
    static QString userState(int connect_state);

    static QString processCount(int count);
    static QString cpuLoad(int percent);
    static QString memoryLoad(int percent);

    // Start only for a stopped service, Stop only for a running one; neither for a disabled one.
    struct ServiceCommands
    {
        bool start = false;
        bool stop = false;
        bool operator==(const ServiceCommands&) const = default;
    };
    static ServiceCommands serviceCommands(int status, int startup_type);

private:
    TaskManagerTexts() = delete;
};

#endif  // CLIENT_UI_DESKTOP_TASK_MANAGER_TEXTS_H
