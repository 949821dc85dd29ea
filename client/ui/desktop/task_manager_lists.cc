#include "client/ui/desktop/task_manager_lists.h"

#include "base/logging.h"
#include "client/ui/desktop/task_manager_texts.h"

#include <QTreeWidget>

using proto::task_manager::Process;

namespace
{

int sortColumn(const QTreeWidgetItem& item)
{
    const QTreeWidget* tree = item.treeWidget();
    return tree ? tree->sortColumn() : 0;
}

// The value behind a numeric process column; nullopt for the text columns.
std::optional<qint64> signedValue(const Process& process, int column)
{
    switch (column)
    {
        case TaskManagerLists::PROCESS_COLUMN_CPU:
            return process.cpu_usage();
        case TaskManagerLists::PROCESS_COLUMN_PRIVATE_WORKING_SET:
            return process.mem_private_working_set();
        case TaskManagerLists::PROCESS_COLUMN_WORKING_SET:
            return process.mem_working_set();
        case TaskManagerLists::PROCESS_COLUMN_PEAK_WORKING_SET:
            return process.mem_peak_working_set();
        case TaskManagerLists::PROCESS_COLUMN_WORKING_SET_DELTA:
            return process.mem_working_set_delta();
        default:
            return std::nullopt;
    }
}

std::optional<quint64> unsignedValue(const Process& process, int column)
{
    switch (column)
    {
        case TaskManagerLists::PROCESS_COLUMN_ID:
            return process.process_id();
        case TaskManagerLists::PROCESS_COLUMN_SESSION_ID:
            return process.session_id();
        case TaskManagerLists::PROCESS_COLUMN_THREADS:
            return process.thread_count();
        default:
            return std::nullopt;
    }
}

QString processText(const Process& process, int column)
{
    switch (column)
    {
        case TaskManagerLists::PROCESS_COLUMN_NAME:
            return TaskManagerTexts::processName(process);
        case TaskManagerLists::PROCESS_COLUMN_ID:
            return QString::number(process.process_id());
        case TaskManagerLists::PROCESS_COLUMN_SESSION_ID:
            return QString::number(process.session_id());
        case TaskManagerLists::PROCESS_COLUMN_USER_NAME:
            return TaskManagerTexts::processUser(process);
        case TaskManagerLists::PROCESS_COLUMN_CPU:
            return TaskManagerTexts::cpu(process.cpu_usage());
        case TaskManagerLists::PROCESS_COLUMN_PRIVATE_WORKING_SET:
            return TaskManagerTexts::memory(process.mem_private_working_set());
        case TaskManagerLists::PROCESS_COLUMN_WORKING_SET:
            return TaskManagerTexts::memory(process.mem_working_set());
        case TaskManagerLists::PROCESS_COLUMN_PEAK_WORKING_SET:
            return TaskManagerTexts::memory(process.mem_peak_working_set());
        case TaskManagerLists::PROCESS_COLUMN_WORKING_SET_DELTA:
            return TaskManagerTexts::memory(process.mem_working_set_delta());
        case TaskManagerLists::PROCESS_COLUMN_THREADS:
            return QString::number(process.thread_count());
        case TaskManagerLists::PROCESS_COLUMN_PATH:
            return QString::fromStdString(process.file_path());
        default:
            return QString();
    }
}

}  // namespace

//
// ProcessItem.
//

TaskManagerLists::ProcessItem::ProcessItem(const Process& process, const QIcon& icon)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), process_(process)
{
    setIcon(PROCESS_COLUMN_NAME, icon);
    for (int column = 0; column < PROCESS_COLUMN_COUNT; ++column)
        setText(column, processText(process_, column));
    for (int column = PROCESS_COLUMN_PRIVATE_WORKING_SET; column <= PROCESS_COLUMN_THREADS;
         ++column)
    {
        // Centred vertically too: right alone puts the figures at the top of taller rows.
        setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TaskManagerLists::ProcessItem::update(const Process& process)
{
    const Process previous = std::exchange(process_, process);
    bool resort = false;
    for (int column = PROCESS_COLUMN_CPU; column <= PROCESS_COLUMN_THREADS; ++column)
    {
        if (signedValue(previous, column) == signedValue(process_, column) &&
            unsignedValue(previous, column) == unsignedValue(process_, column))
        {
            continue;
        }
        const QString text = processText(process_, column);
        if (text != this->text(column))
            setText(column, text);
        else
            resort = true;  // Same text, another value: the order may still change.
    }
    if (resort)
        emitDataChanged();
}

bool TaskManagerLists::ProcessItem::operator<(const QTreeWidgetItem& other) const
{
    const Process& theirs = static_cast<const ProcessItem&>(other).process_;
    const int column = sortColumn(*this);
    if (const std::optional<qint64> mine = signedValue(process_, column))
        return *mine < *signedValue(theirs, column);
    if (const std::optional<quint64> mine = unsignedValue(process_, column))
        return *mine < *unsignedValue(theirs, column);
    return QTreeWidgetItem::operator<(other);
}

//
// ServiceItem.
//

TaskManagerLists::ServiceItem::ServiceItem(const proto::task_manager::Service& service,
                                           const QIcon& icon)
    : QTreeWidgetItem(QTreeWidgetItem::UserType),
      name_(service.name()),
      status_(service.status()),
      startup_type_(service.startup_type())
{
    setIcon(SERVICE_COLUMN_NAME, icon);
    setText(SERVICE_COLUMN_NAME, QString::fromStdString(service.display_name()));
    setText(SERVICE_COLUMN_STATUS, TaskManagerTexts::serviceStatus(status_));
    setText(SERVICE_COLUMN_STARTUP_TYPE, TaskManagerTexts::serviceStartupType(startup_type_));
    setText(SERVICE_COLUMN_DESCRIPTION, QString::fromStdString(service.description()));
}

//
// UserItem.
//

TaskManagerLists::UserItem::UserItem(const proto::task_manager::User& user, const QIcon& icon)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), session_id_(user.session_id())
{
    setIcon(USER_COLUMN_NAME, icon);
    setText(USER_COLUMN_ID, QString::number(session_id_));
    update(user);
}

void TaskManagerLists::UserItem::update(const proto::task_manager::User& user)
{
    setText(USER_COLUMN_NAME, TaskManagerTexts::userName(user.user_name()));
    setText(USER_COLUMN_STATUS, TaskManagerTexts::userState(user.connect_state()));
    setText(USER_COLUMN_CLIENT_NAME, QString::fromStdString(user.client_name()));
    setText(USER_COLUMN_SESSION_NAME, QString::fromStdString(user.session_name()));
}

bool TaskManagerLists::UserItem::operator<(const QTreeWidgetItem& other) const
{
    if (sortColumn(*this) == USER_COLUMN_ID)
        return session_id_ < static_cast<const UserItem&>(other).session_id_;
    return QTreeWidgetItem::operator<(other);
}

//
// TaskManagerLists.
//

TaskManagerLists::TaskManagerLists(QTreeWidget* processes, QTreeWidget* services,
                                   QTreeWidget* users)
    : processes_(processes),
      services_(services),
      users_(users),
      process_icon_(QStringLiteral(":/img/browse-page.svg")),
      service_icon_(QStringLiteral(":/img/gear.svg")),
      user_icon_(QStringLiteral(":/img/user.svg"))
{
}

TaskManagerLists::~TaskManagerLists() = default;

bool TaskManagerLists::readProcessList(const proto::task_manager::ProcessList& list)
{
    process_ids_.clear();
    for (const Process& process : list.process()) process_ids_.insert(process.process_id());

    for (int i = processes_->topLevelItemCount() - 1; i >= 0; --i)
    {
        auto* item = static_cast<ProcessItem*>(processes_->topLevelItem(i));
        if (!process_ids_.contains(item->processId()))
        {
            process_rows_.remove(item->processId());
            // Taken by its index: deleting it alone would search the tree for it first.
            delete processes_->takeTopLevelItem(i);
        }
    }

    QList<QTreeWidgetItem*> added;
    for (const Process& process : list.process())
    {
        auto row = process_rows_.find(process.process_id());
        if (row != process_rows_.end())
        {
            (*row)->update(process);
            continue;
        }
        // Added together below, so the tree sorts once rather than for every new row.
        auto* item = new ProcessItem(process, process_icon_);
        process_rows_.insert(process.process_id(), item);
        added.append(item);
    }
    if (!added.isEmpty())
        processes_->addTopLevelItems(added);

    const int expected = list.process_size();
    const int actual = processes_->topLevelItemCount();
    if (expected != actual)
    {
        LOG(LS_ERROR) << "Number of processes mismatch (expected:" << expected
                      << "actual:" << actual << ")";
        return false;
    }
    return true;
}

void TaskManagerLists::readServiceList(const proto::task_manager::ServiceList& list)
{
    services_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(list.service_size());
    for (const proto::task_manager::Service& service : list.service())
        items.append(new ServiceItem(service, service_icon_));
    services_->addTopLevelItems(items);
}

void TaskManagerLists::readUserList(const proto::task_manager::UserList& list)
{
    session_ids_.clear();
    for (const proto::task_manager::User& user : list.user())
        session_ids_.insert(user.session_id());

    for (int i = users_->topLevelItemCount() - 1; i >= 0; --i)
    {
        auto* item = static_cast<UserItem*>(users_->topLevelItem(i));
        if (!session_ids_.contains(item->sessionId()))
        {
            user_rows_.remove(item->sessionId());
            delete users_->takeTopLevelItem(i);
        }
    }

    QList<QTreeWidgetItem*> added;
    for (const proto::task_manager::User& user : list.user())
    {
        auto row = user_rows_.find(user.session_id());
        if (row != user_rows_.end())
        {
            (*row)->update(user);
            continue;
        }
        auto* item = new UserItem(user, user_icon_);
        user_rows_.insert(user.session_id(), item);
        added.append(item);
    }
    if (!added.isEmpty())
        users_->addTopLevelItems(added);
}
