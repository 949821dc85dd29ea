#ifndef CLIENT_UI_DESKTOP_TASK_MANAGER_LISTS_H
#define CLIENT_UI_DESKTOP_TASK_MANAGER_LISTS_H

#include "messages/task_manager.pb.h"

#include <QHash>
#include <QIcon>
#include <QSet>
#include <QTreeWidgetItem>

class QTreeWidget;

// Keeps the task manager's three trees in step with the host's lists. Processes and user
// sessions are matched to their rows by id, so a row the user picked stays picked across
// refreshes and a row keeps the texts it first appeared with; services are rebuilt from each
// list. Each keyed tree has an index by id beside it, so applying a list of n rows costs about n
// lookups rather than n searches of the tree.
//
// GUI thread; owned by the task manager window. The trees belong to the window's form and must
// outlive this object; nothing else adds rows to the process or user tree or removes them.
class TaskManagerLists
{
public:
    enum ProcessColumn
    {
        PROCESS_COLUMN_NAME = 0,
        PROCESS_COLUMN_ID = 1,
        PROCESS_COLUMN_SESSION_ID = 2,
        PROCESS_COLUMN_USER_NAME = 3,
        PROCESS_COLUMN_CPU = 4,
        PROCESS_COLUMN_PRIVATE_WORKING_SET = 5,
        PROCESS_COLUMN_WORKING_SET = 6,
        PROCESS_COLUMN_PEAK_WORKING_SET = 7,
        PROCESS_COLUMN_WORKING_SET_DELTA = 8,
        PROCESS_COLUMN_THREADS = 9,
        PROCESS_COLUMN_PATH = 10,
        PROCESS_COLUMN_COUNT = 11
    };

    enum ServiceColumn
    {
        SERVICE_COLUMN_NAME = 0,
        SERVICE_COLUMN_STATUS = 1,
        SERVICE_COLUMN_STARTUP_TYPE = 2,
        SERVICE_COLUMN_DESCRIPTION = 3,
        SERVICE_COLUMN_COUNT = 4
    };

    enum UserColumn
    {
        USER_COLUMN_NAME = 0,
        USER_COLUMN_ID = 1,
        USER_COLUMN_STATUS = 2,
        USER_COLUMN_CLIENT_NAME = 3,
        USER_COLUMN_SESSION_NAME = 4,
        USER_COLUMN_COUNT = 5
    };

    // A process row: keeps the host's last record of the process and sorts the numeric columns
    // by the values in it.
    class ProcessItem : public QTreeWidgetItem
    {
    public:
        ProcessItem(const proto::task_manager::Process& process, const QIcon& icon);

        const proto::task_manager::Process& process() const { return process_; }
        quint64 processId() const { return process_.process_id(); }
        // Takes the new record; rewrites only the load, memory and thread columns.
        void update(const proto::task_manager::Process& process);

        bool operator<(const QTreeWidgetItem& other) const override;

    private:
        proto::task_manager::Process process_;
    };

    class ServiceItem : public QTreeWidgetItem
    {
    public:
        ServiceItem(const proto::task_manager::Service& service, const QIcon& icon);

        // The service's key as the host sent it, for the commands.
        const std::string& name() const { return name_; }
        int status() const { return status_; }
        int startupType() const { return startup_type_; }

    private:
        std::string name_;
        int status_;
        int startup_type_;
    };

    class UserItem : public QTreeWidgetItem
    {
    public:
        UserItem(const proto::task_manager::User& user, const QIcon& icon);

        quint32 sessionId() const { return session_id_; }
        void update(const proto::task_manager::User& user);

        bool operator<(const QTreeWidgetItem& other) const override;

    private:
        quint32 session_id_;
    };

    TaskManagerLists(QTreeWidget* processes, QTreeWidget* services, QTreeWidget* users);
    ~TaskManagerLists();

    // Returns false when the tree ends up with another number of rows than the list has
    // processes (the host repeated an id); that is logged.
    bool readProcessList(const proto::task_manager::ProcessList& list);
    void readServiceList(const proto::task_manager::ServiceList& list);
    void readUserList(const proto::task_manager::UserList& list);

private:
    QTreeWidget* processes_;  // Not owned.
    QTreeWidget* services_;   // Not owned.
    QTreeWidget* users_;      // Not owned.

    QHash<quint64, ProcessItem*> process_rows_;
    QHash<quint32, UserItem*> user_rows_;
    // Scratch sets of the ids in the list being applied, kept to reuse their storage.
    QSet<quint64> process_ids_;
    QSet<quint32> session_ids_;

    const QIcon process_icon_;
    const QIcon service_icon_;
    const QIcon user_icon_;

    Q_DISABLE_COPY(TaskManagerLists)
};

#endif  // CLIENT_UI_DESKTOP_TASK_MANAGER_LISTS_H
