#include "client/ui/desktop/task_manager_window.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/settings/task_manager_settings.h"
#include "client/ui/column_action.h"
#include "client/ui/desktop/task_manager_lists.h"
#include "client/ui/desktop/task_manager_texts.h"
#include "common/ui/msg_box.h"
#include "ui_task_manager_window.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace std::chrono_literals;
using proto::task_manager::ServiceRequest;
using proto::task_manager::UserRequest;

TaskManagerWindow::TaskManagerWindow(QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TaskManagerWindow>()),
      refresh_timer_(new QTimer(this))
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    lists_ = std::make_unique<TaskManagerLists>(ui_->tree_processes, ui_->tree_services,
                                                ui_->tree_users);

    for (QTreeWidget* tree : {ui_->tree_processes, ui_->tree_services, ui_->tree_users})
    {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    connect(ui_->tree_processes->header(), &QHeaderView::customContextMenuRequested, this,
            &TaskManagerWindow::onProcessHeaderContextMenu);
    connect(ui_->tree_services->header(), &QHeaderView::customContextMenuRequested, this,
            &TaskManagerWindow::onServiceHeaderContextMenu);
    connect(ui_->tree_users->header(), &QHeaderView::customContextMenuRequested, this,
            &TaskManagerWindow::onUserHeaderContextMenu);
    connect(ui_->tree_processes, &QTreeWidget::customContextMenuRequested, this,
            &TaskManagerWindow::onProcessContextMenu);
    connect(ui_->tree_services, &QTreeWidget::customContextMenuRequested, this,
            &TaskManagerWindow::onServiceContextMenu);
    connect(ui_->tree_users, &QTreeWidget::customContextMenuRequested, this,
            &TaskManagerWindow::onUserContextMenu);

    connect(ui_->tree_processes, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current)
            {
                const bool selected = current != nullptr;
                ui_->button_end_task->setEnabled(selected);
                ui_->action_end_task->setEnabled(selected);
            });
    connect(ui_->tree_users, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current)
            {
                const bool selected = current != nullptr;
                ui_->button_disconnect_user->setEnabled(selected);
                ui_->action_disconnect_user->setEnabled(selected);
                ui_->button_logoff->setEnabled(selected);
                ui_->action_logoff_user->setEnabled(selected);
            });
    ui_->action_end_task->setEnabled(false);
    ui_->action_disconnect_user->setEnabled(false);
    ui_->action_logoff_user->setEnabled(false);

    connect(ui_->button_end_task, &QPushButton::clicked, this, &TaskManagerWindow::onEndProcess);
    connect(ui_->action_end_task, &QAction::triggered, this, &TaskManagerWindow::onEndProcess);
    connect(ui_->button_disconnect_user, &QPushButton::clicked, this,
            &TaskManagerWindow::onDisconnectUser);
    connect(ui_->action_disconnect_user, &QAction::triggered, this,
            &TaskManagerWindow::onDisconnectUser);
    connect(ui_->button_logoff, &QPushButton::clicked, this, &TaskManagerWindow::onLogoffUser);
    connect(ui_->action_logoff_user, &QAction::triggered, this, &TaskManagerWindow::onLogoffUser);
    connect(ui_->action_start_service, &QAction::triggered, this,
            &TaskManagerWindow::onStartService);
    connect(ui_->action_stop_service, &QAction::triggered, this, &TaskManagerWindow::onStopService);
    connect(ui_->action_update, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Update";
                doOpeningRequests();
            });
    connect(refresh_timer_, &QTimer::timeout, this, &TaskManagerWindow::doPeriodicRequests);

    speed_group_ = new QActionGroup(this);
    speed_group_->setExclusive(true);
    for (QAction* action : {ui_->action_high_speed, ui_->action_medium_speed, ui_->action_low_speed,
                            ui_->action_disable_update})
    {
        speed_group_->addAction(action);
    }
    connect(speed_group_, &QActionGroup::triggered, this, &TaskManagerWindow::onUpdateSpeed);

    const auto add_label = [this]()
    {
        auto* label = new QLabel(ui_->statusbar);
        label->setStyleSheet(QStringLiteral("padding:3px;"));
        ui_->statusbar->addWidget(label);
        return label;
    };
    process_count_label_ = add_label();
    cpu_label_ = add_label();
    memory_label_ = add_label();

    TaskManagerSettings settings;
    restoreGeometry(settings.windowState());

    QHeaderView* process_header = ui_->tree_processes->header();
    const QByteArray process_state = settings.processColumnState();
    if (process_state.isEmpty() || !process_header->restoreState(process_state))
    {
        for (int column : {2, 6, 7, 8, 9, 10}) process_header->hideSection(column);
        const std::pair<int, int> widths[] = {{0, 160}, {1, 80}, {3, 120}, {4, 30}, {5, 110}};
        for (const auto& [column, width] : widths) process_header->resizeSection(column, width);
    }

    QHeaderView* service_header = ui_->tree_services->header();
    const QByteArray service_state = settings.serviceColumnState();
    if (service_state.isEmpty() || !service_header->restoreState(service_state))
    {
        service_header->hideSection(3);
        service_header->resizeSection(0, 270);
    }

    const QByteArray user_state = settings.userColumnState();
    if (!user_state.isEmpty())
        ui_->tree_users->header()->restoreState(user_state);

    for (QTreeWidget* tree : {ui_->tree_processes, ui_->tree_services, ui_->tree_users})
    {
        tree->setSortingEnabled(true);
        tree->header()->setSortIndicatorShown(true);
    }

    const std::chrono::milliseconds interval = settings.updateSpeed();
    if (interval == kHighSpeed)
        ui_->action_high_speed->setChecked(true);
    else if (interval == kMediumSpeed)
        ui_->action_medium_speed->setChecked(true);
    else if (interval == kLowSpeed)
        ui_->action_low_speed->setChecked(true);
    else if (interval == 0ms)
        ui_->action_disable_update->setChecked(true);
    applyRefreshInterval(interval);

    QTimer::singleShot(0, this, &TaskManagerWindow::doOpeningRequests);
}

TaskManagerWindow::~TaskManagerWindow()
{
    LOG(LS_INFO) << "Dtor";
    TaskManagerSettings settings;
    settings.setWindowState(saveGeometry());
    settings.setProcessColumnState(ui_->tree_processes->header()->saveState());
    settings.setServiceColumnState(ui_->tree_services->header()->saveState());
    settings.setUserColumnState(ui_->tree_users->header()->saveState());
    settings.setUpdateSpeed(refreshInterval());
}

std::chrono::milliseconds TaskManagerWindow::refreshInterval() const
{
    return refresh_timer_->isActive() ? refresh_timer_->intervalAsDuration() : 0ms;
}

QStringList TaskManagerWindow::statusTexts() const
{
    return {process_count_label_->text(), cpu_label_->text(), memory_label_->text()};
}

//
// Incoming lists.
//

void TaskManagerWindow::onNetworkMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::task_manager::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse task manager data"))
        return;
    readMessage(message);
}

void TaskManagerWindow::readMessage(const proto::task_manager::HostToClient& message)
{
    if (message.has_process_list())
    {
        const proto::task_manager::ProcessList& list = message.process_list();
        lists_->readProcessList(list);
        setProcessCount(list.process_size());
        setCpuUsage(list.cpu_usage());
        setMemoryUsage(list.memory_usage());
    }
    else if (message.has_service_list())
    {
        lists_->readServiceList(message.service_list());
    }
    else if (message.has_user_list())
    {
        lists_->readUserList(message.user_list());
    }
    else
    {
        LOG(LS_ERROR) << "Unhandled task manager message";
    }
}

void TaskManagerWindow::setProcessCount(int count)
{
    process_count_label_->setText(TaskManagerTexts::processCount(count));
}

void TaskManagerWindow::setCpuUsage(int usage)
{
    cpu_label_->setText(TaskManagerTexts::cpuLoad(usage));
}

void TaskManagerWindow::setMemoryUsage(int usage)
{
    memory_label_->setText(TaskManagerTexts::memoryLoad(usage));
}

//
// Requests.
//

void TaskManagerWindow::sendRequest(const proto::task_manager::ClientToHost& message)
{
    Q_EMIT sig_sendMessage(kChannelId, serialize(message));
}

void TaskManagerWindow::sendProcessListRequest(quint32 flags)
{
    proto::task_manager::ClientToHost message;
    message.mutable_process_list_request()->set_flags(flags);
    sendRequest(message);
}

void TaskManagerWindow::sendEndProcessRequest(quint64 process_id)
{
    proto::task_manager::ClientToHost message;
    message.mutable_end_process_request()->set_process_id(process_id);
    sendRequest(message);
}

void TaskManagerWindow::sendServiceListRequest()
{
    proto::task_manager::ClientToHost message;
    message.mutable_service_list_request()->set_dummy(1);
    sendRequest(message);
}

void TaskManagerWindow::sendServiceRequest(const std::string& name, ServiceRequest::Command command)
{
    proto::task_manager::ClientToHost message;
    message.mutable_service_request()->set_name(name);
    message.mutable_service_request()->set_command(command);
    sendRequest(message);
}

void TaskManagerWindow::sendUserListRequest()
{
    proto::task_manager::ClientToHost message;
    message.mutable_user_list_request()->set_dummy(1);
    sendRequest(message);
}

void TaskManagerWindow::sendUserRequest(quint32 session_id, UserRequest::Command command)
{
    proto::task_manager::ClientToHost message;
    message.mutable_user_request()->set_session_id(session_id);
    message.mutable_user_request()->set_command(command);
    sendRequest(message);
}

void TaskManagerWindow::doOpeningRequests()
{
    sendProcessListRequest(1);
    sendServiceListRequest();
    sendUserListRequest();
}

void TaskManagerWindow::doPeriodicRequests()
{
    sendProcessListRequest(0);
    sendUserListRequest();
}

//
// Commands.
//

bool TaskManagerWindow::askQuestion(const QString& text)
{
    QPointer<TaskManagerWindow> self(this);
    const bool accepted = MsgBox::question(this, text) == QMessageBox::Yes;
    if (!self)
        return false;  // Closed while the box was open: the session went away.
    LOG(LS_INFO) << (accepted ? "[ACTION] Accepted by user" : "[ACTION] Rejected by user");
    return accepted;
}

void TaskManagerWindow::onEndProcess()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] End process";
    auto* item = static_cast<TaskManagerLists::ProcessItem*>(ui_->tree_processes->currentItem());
    if (!item)
    {
        LOG(LS_INFO) << "No selected item";
        return;
    }
    // The row may go with a list that arrives while the question is open.
    const quint64 process_id = item->processId();
    const QString name = item->text(TaskManagerLists::PROCESS_COLUMN_NAME);
    if (askQuestion(tr("Do you really want to end \"%1\" process?").arg(name)))
        sendEndProcessRequest(process_id);
}

void TaskManagerWindow::onDisconnectUser()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Disconnect user";
    doUserCommand(UserRequest::COMMAND_DISCONNECT);
}

void TaskManagerWindow::onLogoffUser()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Logoff user";
    doUserCommand(UserRequest::COMMAND_LOGOFF);
}

void TaskManagerWindow::doUserCommand(UserRequest::Command command)
{
    auto* item = static_cast<TaskManagerLists::UserItem*>(ui_->tree_users->currentItem());
    if (!item)
    {
        LOG(LS_INFO) << "No selected item";
        return;
    }
    const quint32 session_id = item->sessionId();
    const QString name = item->text(TaskManagerLists::USER_COLUMN_NAME);
    const QString text = command == UserRequest::COMMAND_DISCONNECT
                             ? tr("Do you really want to disconnect user \"%1\" session?")
                             : tr("Do you really want to end user \"%1\" session?");
    if (askQuestion(text.arg(name)))
        sendUserRequest(session_id, command);
}

void TaskManagerWindow::onStartService()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Start service";
    doServiceCommand(ServiceRequest::COMMAND_START);
}

void TaskManagerWindow::onStopService()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Stop service";
    doServiceCommand(ServiceRequest::COMMAND_STOP);
}

void TaskManagerWindow::doServiceCommand(ServiceRequest::Command command)
{
    auto* item = static_cast<TaskManagerLists::ServiceItem*>(ui_->tree_services->currentItem());
    if (!item)
    {
        LOG(LS_INFO) << "No selected item";
        return;
    }
    sendServiceRequest(item->name(), command);
}

//
// Menus.
//

void TaskManagerWindow::onProcessHeaderContextMenu(const QPoint& pos)
{
    ColumnAction::execMenu(ui_->tree_processes->header(), pos, this);
}

void TaskManagerWindow::onServiceHeaderContextMenu(const QPoint& pos)
{
    ColumnAction::execMenu(ui_->tree_services->header(), pos, this);
}

void TaskManagerWindow::onUserHeaderContextMenu(const QPoint& pos)
{
    ColumnAction::execMenu(ui_->tree_users->header(), pos, this);
}

void TaskManagerWindow::onProcessContextMenu(const QPoint& pos)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (QTreeWidgetItem* item = ui_->tree_processes->itemAt(pos))
        ui_->tree_processes->setCurrentItem(item);
    AutoQPointer<QMenu> menu(new QMenu(this));
    menu->addAction(ui_->action_end_task);
    execItemMenu(menu.get(), ui_->tree_processes->viewport(), pos);
}

void TaskManagerWindow::onServiceContextMenu(const QPoint& pos)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (QTreeWidgetItem* item = ui_->tree_services->itemAt(pos))
        ui_->tree_services->setCurrentItem(item);
    updateServiceActions();
    AutoQPointer<QMenu> menu(new QMenu(this));
    menu->addAction(ui_->action_start_service);
    menu->addAction(ui_->action_stop_service);
    execItemMenu(menu.get(), ui_->tree_services->viewport(), pos);
}

void TaskManagerWindow::onUserContextMenu(const QPoint& pos)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (QTreeWidgetItem* item = ui_->tree_users->itemAt(pos))
        ui_->tree_users->setCurrentItem(item);
    AutoQPointer<QMenu> menu(new QMenu(this));
    menu->addAction(ui_->action_disconnect_user);
    menu->addAction(ui_->action_logoff_user);
    execItemMenu(menu.get(), ui_->tree_users->viewport(), pos);
}

void TaskManagerWindow::execItemMenu(QMenu* menu, const QWidget* viewport, const QPoint& pos)
{
    menu->addSeparator();
    addUpdateEntries(menu);
    menu->exec(viewport->mapToGlobal(pos));
}

void TaskManagerWindow::addUpdateEntries(QMenu* menu)
{
    QMenu* speed_menu = menu->addMenu(tr("Update Speed"));
    speed_menu->addActions(speed_group_->actions());
    menu->addAction(ui_->action_update);
}

void TaskManagerWindow::updateServiceActions()
{
    TaskManagerTexts::ServiceCommands commands;
    if (auto* item = static_cast<TaskManagerLists::ServiceItem*>(ui_->tree_services->currentItem()))
    {
        commands = TaskManagerTexts::serviceCommands(item->status(), item->startupType());
    }
    ui_->action_start_service->setEnabled(commands.start);
    ui_->action_stop_service->setEnabled(commands.stop);
}

void TaskManagerWindow::onUpdateSpeed(QAction* action)
{
    if (action == ui_->action_high_speed)
        applyRefreshInterval(kHighSpeed);
    else if (action == ui_->action_medium_speed)
        applyRefreshInterval(kMediumSpeed);
    else if (action == ui_->action_low_speed)
        applyRefreshInterval(kLowSpeed);
    else
        applyRefreshInterval(0ms);
}

void TaskManagerWindow::applyRefreshInterval(std::chrono::milliseconds interval)
{
    // A negative interval, edited into the settings by hand, cannot run a timer: off as well.
    if (interval > 0ms)
        refresh_timer_->start(interval);
    else
        refresh_timer_->stop();
}
