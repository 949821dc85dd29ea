#include "client/ui/desktop/task_manager_texts.h"

#include <QCoreApplication>

using proto::task_manager::Service;
using proto::task_manager::User;

// static
QString TaskManagerTexts::processName(const proto::task_manager::Process& process)
{
    if (!process.process_name().empty())
        return QString::fromStdString(process.process_name());
    if (process.process_id() == 0)
        return QCoreApplication::translate("ProcessItem", "System Idle Process");
    return QCoreApplication::translate("ProcessItem", "Unknown Process");
}

// static
QString TaskManagerTexts::processUser(const proto::task_manager::Process& process)
{
    if (process.process_id() == 0)
        return QStringLiteral("SYSTEM");
    return QString::fromStdString(process.user_name());
}

// static
QString TaskManagerTexts::cpu(qint32 percent)
{
    return QString::asprintf("%02d", percent);
}

// static
QString TaskManagerTexts::memory(qint64 bytes)
{
    return QStringLiteral("%1 K").arg(bytes / 1024);
}

// static
QString TaskManagerTexts::serviceStatus(int status)
{
    switch (status)
    {
        case Service::STATUS_CONTINUE_PENDING:
            return QCoreApplication::translate("ServiceItem", "Continue Pending");
        case Service::STATUS_PAUSE_PENDING:
            return QCoreApplication::translate("ServiceItem", "Pause Pending");
        case Service::STATUS_PAUSED:
            return QCoreApplication::translate("ServiceItem", "Paused");
        case Service::STATUS_RUNNING:
            return QCoreApplication::translate("ServiceItem", "Running");
        case Service::STATUS_START_PENDING:
            return QCoreApplication::translate("ServiceItem", "Start Pending");
        case Service::STATUS_STOP_PENDING:
            return QCoreApplication::translate("ServiceItem", "Stop Pending");
        case Service::STATUS_STOPPED:
            return QCoreApplication::translate("ServiceItem", "Stopped");
        default:
            return QCoreApplication::translate("ServiceItem", "Unknown");
    }
}

// static
QString TaskManagerTexts::serviceStartupType(int startup_type)
{
    switch (startup_type)
    {
        case Service::STARTUP_TYPE_AUTO_START:
            return QCoreApplication::translate("ServiceItem", "Auto Start");
        case Service::STARTUP_TYPE_DEMAND_START:
            return QCoreApplication::translate("ServiceItem", "Demand Start");
        case Service::STARTUP_TYPE_DISABLED:
            return QCoreApplication::translate("ServiceItem", "Disabled");
        case Service::STARTUP_TYPE_BOOT_START:
            return QCoreApplication::translate("ServiceItem", "Boot Start");
        case Service::STARTUP_TYPE_SYSTEM_START:
            return QCoreApplication::translate("ServiceItem", "System Start");
        default:
            return QCoreApplication::translate("ServiceItem", "Unknown");
    }
}

// static
QString TaskManagerTexts::userName(const std::string& user_name)
{
    if (user_name.empty())
        return QCoreApplication::translate("UserItem", "<no user>");
    return QString::fromStdString(user_name);
}

// static
QString TaskManagerTexts::userState(int connect_state)
{
    switch (connect_state)
    {
        case User::CONNECT_STATE_ACTIVE:
            return QCoreApplication::translate("UserItem", "Active");
        case User::CONNECT_STATE_CONNECTED:
            return QCoreApplication::translate("UserItem", "Connected");
        case User::CONNECT_STATE_CONNECT_QUERY:
            return QCoreApplication::translate("UserItem", "Connect Query");
        case User::CONNECT_STATE_SHADOW:
            return QCoreApplication::translate("UserItem", "Shadow");
        case User::CONNECT_STATE_DISCONNECTED:
            return QCoreApplication::translate("UserItem", "Disconnected");
        case User::CONNECT_STATE_IDLE:
            return QCoreApplication::translate("UserItem", "Idle");
        case User::CONNECT_STATE_LISTEN:
            return QCoreApplication::translate("UserItem", "Listen");
        case User::CONNECT_STATE_RESET:
            return QCoreApplication::translate("UserItem", "Reset");
        case User::CONNECT_STATE_DOWN:
            return QCoreApplication::translate("UserItem", "Down");
        case User::CONNECT_STATE_INIT:
            return QCoreApplication::translate("UserItem", "Init");
        default:
            return QCoreApplication::translate("UserItem", "Unknown");
    }
}

// static
QString TaskManagerTexts::processCount(int count)
{
    return QCoreApplication::translate("TaskManagerWindow", "Processes: %1").arg(count);
}

// static
QString TaskManagerTexts::cpuLoad(int percent)
{
    return QCoreApplication::translate("TaskManagerWindow", "CPU loading: %1%").arg(percent);
}

// static
QString TaskManagerTexts::memoryLoad(int percent)
{
    return QCoreApplication::translate("TaskManagerWindow", "Physical memory: %1%").arg(percent);
}

// static
TaskManagerTexts::ServiceCommands TaskManagerTexts::serviceCommands(int status, int startup_type)
{
    if (startup_type == Service::STARTUP_TYPE_DISABLED)
        return {};
    return {status == Service::STATUS_STOPPED, status == Service::STATUS_RUNNING};
}
