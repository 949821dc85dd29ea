#include "common/sys_info/sys_info_widget_event_logs.h"

#include "base/logging.h"
#include "common/sys_info/sys_info_report.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_event_logs.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using proto::system_info::EventLogs_Event;

namespace
{

enum Column
{
    kTime = 0,
    kLevel = 1,
    kEventId = 2,
    kSource = 3,
    kDescription = 4
};

constexpr int kShortDescriptionLength = 150;

// A row that sorts by the event's time, not by its text: two events seconds apart may read the
// same in the short format.
class EventItem final : public QTreeWidgetItem
{
public:
    explicit EventItem(int64_t time) : time_(time) {}

    bool operator<(const QTreeWidgetItem& other) const override
    {
        if (treeWidget()->sortColumn() == kTime)
            return time_ < static_cast<const EventItem&>(other).time_;
        return QTreeWidgetItem::operator<(other);
    }

private:
    const int64_t time_;
};

// The icons and texts of the levels, made once per reply rather than once per row: every row of
// a level shares them.
class Levels
{
public:
    const QIcon& icon(EventLogs_Event::Level level) const
    {
        switch (level)
        {
            case EventLogs_Event::LEVEL_WARNING:
            case EventLogs_Event::LEVEL_AUDIT_FAILURE:
                return important_;
            case EventLogs_Event::LEVEL_ERROR:
                return high_;
            default:
                return info_;
        }
    }

    const QString& text(EventLogs_Event::Level level)
    {
        auto it = texts_.find(level);
        if (it == texts_.end())
            it = texts_.insert(level, SysInfoWidgetEventLogs::levelToString(level));
        return *it;
    }

private:
    const QIcon info_{QString::fromLatin1(SysInfoWidget::kInfoIcon)};
    const QIcon important_{QString::fromLatin1(SysInfoWidget::kBoxImportantIcon)};
    const QIcon high_{QString::fromLatin1(SysInfoWidget::kHighImportanceIcon)};
    QHash<int, QString> texts_;
};

}  // namespace

SysInfoWidgetEventLogs::SysInfoWidgetEventLogs(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoEventLogs>())
{
    ui->setupUi(this);

    // Between the paging controls and the list; shown only over a page the host sent too long.
    label_cut_ = new QLabel(this);
    label_cut_->setObjectName(QStringLiteral("label_cut"));
    label_cut_->setWordWrap(true);
    label_cut_->hide();
    ui->verticalLayout_2->insertWidget(1, label_cut_);
    // It tells of every cut of the reply, the page's own first.
    setCutNoticeLabel(label_cut_);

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
    connect(ui->tree, &QTreeWidget::currentItemChanged, this,
            &SysInfoWidgetEventLogs::onCurrentItemChanged);
    onCurrentItemChanged(nullptr);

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
    ui->tree->clear();
    onCurrentItemChanged(nullptr);
    ui->combobox_type->setEnabled(true);
    const bool carried = updateTreeEnabled(system_info);
    for (Move each : {FIRST, PREVIOUS, NEXT, LAST})
        moveButton(each)->setEnabled(carried && requester_ && requester_->canMove(each));
    if (!carried)
        return;

    const proto::system_info::EventLogs& logs = system_info.event_logs();
    LOG(LS_INFO) << "Events count:" << logs.event_size();

    // The page asked for so many events; a host that sends more gets its page cut to them (the
    // window cuts the payload already, leaving one more to tell), so that the list stays the size
    // of a page.
    constexpr int kAsked = static_cast<int>(SysInfoRequester::kEventLogRecordCount);
    const int shown = std::min(logs.event_size(), kAsked);
    if (shown < logs.event_size())
    {
        setOwnCutNotice(
            tr("The host sent more events than the %1 asked for; only the first %1 are shown.")
                .arg(kAsked));
    }

    Levels levels;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(shown);
    for (int i = 0; i < shown; ++i)
    {
        const EventLogs_Event& event = logs.event(i);
        auto* item = new EventItem(event.time());
        const QString description = QString::fromStdString(event.description());
        item->setIcon(kTime, levels.icon(event.level()));
        item->setText(kTime, Formatter::timeToString(event.time()));
        item->setText(kLevel, levels.text(event.level()));
        item->setText(kEventId, QString::number(event.event_id()));
        item->setText(kSource, QString::fromStdString(event.source()));
        item->setText(kDescription, shortDescription(description));
        item->setData(kDescription, Qt::UserRole, description);
        rows.append(item);
    }
    ui->tree->addTopLevelItems(rows);

    if (ui->tree->topLevelItemCount() > 0)
        ui->tree->setCurrentItem(ui->tree->topLevelItem(0));
}

QTreeWidget* SysInfoWidgetEventLogs::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetEventLogs::buildReport(SysInfoReport* report)
{
    QStringList columns;
    const QTreeWidgetItem* header = ui->tree->headerItem();
    for (int column = 0; column < ui->tree->columnCount(); ++column)
        columns.append(header->text(column));

    // Copies, so that the list keeps its short descriptions.
    QList<QTreeWidgetItem*> copies;
    for (int i = 0; i < ui->tree->topLevelItemCount(); ++i)
    {
        const QTreeWidgetItem* item = ui->tree->topLevelItem(i);
        auto* copy = new QTreeWidgetItem(*item);
        copy->setText(kDescription, item->data(kDescription, Qt::UserRole).toString());
        copies.append(copy);
    }
    report->addItems(QString(), columns, copies);
    qDeleteAll(copies);
}

// static
QString SysInfoWidgetEventLogs::levelToString(proto::system_info::EventLogs_Event_Level level)
{
    switch (level)
    {
        case EventLogs_Event::LEVEL_INFORMATION:
            return tr("Information");
        case EventLogs_Event::LEVEL_WARNING:
            return tr("Warning");
        case EventLogs_Event::LEVEL_ERROR:
            return tr("Error");
        case EventLogs_Event::LEVEL_AUDIT_SUCCESS:
            return tr("Audit Success");
        case EventLogs_Event::LEVEL_AUDIT_FAILURE:
            return tr("Audit Failure");
        default:
            return tr("Unknown");
    }
}

// static
QString SysInfoWidgetEventLogs::shortDescription(const QString& description)
{
    QString text = description.simplified();
    if (text.size() <= kShortDescriptionLength)
        return text;
    qsizetype length = kShortDescriptionLength;
    // Half a pair is no character: cut before it rather than show invalid text.
    if (text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    text.truncate(length);
    return text + QStringLiteral("...");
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

void SysInfoWidgetEventLogs::onCurrentItemChanged(QTreeWidgetItem* current)
{
    const QString description =
        current ? current->data(kDescription, Qt::UserRole).toString() : QString();
    ui->edit_description->setPlainText(description);
    ui->edit_description->setEnabled(!description.isEmpty());
    ui->label_description->setEnabled(!description.isEmpty());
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
