#include "common/sys_info/sys_info_widget_event_logs.h"

#include "base/logging.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_event_logs.h"

#include <QPushButton>

using proto::system_info::EventLogs_Event;

SysInfoWidgetEventLogs::SysInfoWidgetEventLogs(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoEventLogs>())
{
    ui->setupUi(this);

    ui->combobox_type->addItem(QIcon(), tr("Application"),
                               static_cast<uint>(EventLogs_Event::TYPE_APPLICATION));
    ui->combobox_type->addItem(QIcon(), tr("Security"),
                               static_cast<uint>(EventLogs_Event::TYPE_SECURITY));
    ui->combobox_type->addItem(QIcon(), tr("System"),
                               static_cast<uint>(EventLogs_Event::TYPE_SYSTEM));
    ui->combobox_type->setCurrentIndex(2);

    // No page yet, so no cursor to move by.
    for (Move each : {FIRST, PREVIOUS, NEXT, LAST}) moveButton(each)->setEnabled(false);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetEventLogs::onContextMenu);
    connect(ui->button_next, &QPushButton::clicked, this, [this] { doMove(NEXT); });
    connect(ui->button_prev, &QPushButton::clicked, this, [this] { doMove(PREVIOUS); });
    connect(ui->button_first, &QPushButton::clicked, this, [this] { doMove(FIRST); });
    connect(ui->button_last, &QPushButton::clicked, this, [this] { doMove(LAST); });
    connect(ui->combobox_type, &QComboBox::activated, this,
            &SysInfoWidgetEventLogs::onLogActivated);

    ui->tree->setColumnWidth(0, 150);
    ui->tree->setColumnWidth(1, 120);
    ui->tree->setColumnWidth(2, 80);
    ui->tree->setColumnWidth(3, 140);
}

SysInfoWidgetEventLogs::~SysInfoWidgetEventLogs() = default;

void SysInfoWidgetEventLogs::setRequester(SysInfoRequester* requester)
{
    requester_ = requester;
}

std::string SysInfoWidgetEventLogs::category() const
{
    return kSystemInfo_EventLogs;
}

std::vector<proto::system_info::SystemInfoRequest> SysInfoWidgetEventLogs::requests() const
{
    // A refresh asks again for the page on screen; the requester fills in log, cursor and
    // direction.
    setWaiting();
    return SysInfoWidget::requests();
}

void SysInfoWidgetEventLogs::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    ui->combobox_type->setEnabled(true);
    const bool carried = updateTreeEnabled(system_info);
    for (Move each : {FIRST, PREVIOUS, NEXT, LAST})
        moveButton(each)->setEnabled(carried && requester_ && requester_->canMove(each));
    if (!carried)
        return;

    ui->tree->clear();
    LOG(LS_INFO) << "Events count:" << system_info.event_logs().event_size();
}

QTreeWidget* SysInfoWidgetEventLogs::treeWidget() const
{
    return ui->tree;
}

proto::system_info::EventLogs_Event_Type SysInfoWidgetEventLogs::currentLog() const
{
    return static_cast<proto::system_info::EventLogs_Event_Type>(
        ui->combobox_type->currentData().toInt());
}

bool SysInfoWidgetEventLogs::canMove(Move move) const
{
    return moveButton(move)->isEnabled();
}

bool SysInfoWidgetEventLogs::selectLog(proto::system_info::EventLogs_Event_Type log)
{
    const int index = ui->combobox_type->findData(static_cast<uint>(log));
    if (index < 0 || !ui->combobox_type->isEnabled())
        return false;
    ui->combobox_type->setCurrentIndex(index);
    onLogActivated(index);
    return true;
}

bool SysInfoWidgetEventLogs::move(Move move)
{
    QPushButton* button = moveButton(move);
    if (!button->isEnabled())
        return false;
    button->click();
    return true;
}

void SysInfoWidgetEventLogs::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}

void SysInfoWidgetEventLogs::onLogActivated(int index)
{
    if (!requester_)
        return;
    const auto log = static_cast<proto::system_info::EventLogs_Event_Type>(
        ui->combobox_type->itemData(index).toInt());
    const proto::system_info::SystemInfoRequest request = requester_->selectEventLog(log);
    setWaiting();
    Q_EMIT sig_systemInfoRequest(request);
}

QPushButton* SysInfoWidgetEventLogs::moveButton(Move move) const
{
    switch (move)
    {
        case FIRST:
            return ui->button_first;
        case PREVIOUS:
            return ui->button_prev;
        case NEXT:
            return ui->button_next;
        case LAST:
            return ui->button_last;
    }
    return ui->button_first;
}

void SysInfoWidgetEventLogs::doMove(Move move)
{
    if (!requester_)
        return;
    const std::optional<proto::system_info::SystemInfoRequest> request = requester_->move(move);
    if (!request)
        return;
    setWaiting();
    Q_EMIT sig_systemInfoRequest(*request);
}

void SysInfoWidgetEventLogs::setWaiting() const
{
    for (Move each : {FIRST, PREVIOUS, NEXT, LAST}) moveButton(each)->setEnabled(false);
    ui->combobox_type->setEnabled(false);
}
