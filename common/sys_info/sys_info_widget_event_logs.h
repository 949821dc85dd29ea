#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_EVENT_LOGS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_EVENT_LOGS_H

#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_widget.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
namespace Ui
{
class SysInfoEventLogs;
}  // namespace Ui

// The page of the host's event logs: one log at a time (Application, Security or System), one
// page of events at a time, moved through with First, Previous, Next and Last. The only page that
// asks for data by itself; the requester keeps the log, the cursors and the moves on offer, so
// this page only offers them. It serves the MCP connector's choice of log and moves too.
//
// The list shows each description on one line, cut to 150 UTF-16 units; the pane below it and the
// report carry the whole text. A page of more events than asked for shows the first of them, as
// many as were asked for, under a line that says so.
//
// GUI thread only; a child of the view.
class SysInfoWidgetEventLogs final : public SysInfoWidget
{
    Q_OBJECT

public:
    // FIRST 0 (the newest events), PREVIOUS 1 (newer), NEXT 2 (older), LAST 3 (the oldest).
    using Move = SysInfoRequester::EventLogMove;
    using enum SysInfoRequester::EventLogMove;

    explicit SysInfoWidgetEventLogs(QWidget* parent);
    ~SysInfoWidgetEventLogs() override;

    // The view's requester, which builds this page's requests and keeps its paging; not owned.
    void setRequester(SysInfoRequester* requester);

    std::string category() const override;
    std::vector<proto::system_info::SystemInfoRequest> requests() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;
    // One table of the rows in their shown order, with the whole descriptions.
    void buildReport(SysInfoReport* report) override;

    static QString levelToString(proto::system_info::EventLogs_Event_Level level);
    // |description| on one line, cut after 150 UTF-16 units (never between the two halves of a
    // surrogate pair) with "..." added.
    static QString shortDescription(const QString& description);

    proto::system_info::EventLogs_Event_Type currentLog() const;
    // Whether the move's button is enabled now.
    bool canMove(Move move) const;
    // Chooses |log| as the user would; false when it is not offered or a request is waiting.
    bool selectLog(proto::system_info::EventLogs_Event_Type log);
    // Clicks the move's button when it is enabled.
    bool move(Move move);

private Q_SLOTS:
    void onContextMenu(const QPoint& point);
    void onLogActivated(int index);
    void onCurrentItemChanged(QTreeWidgetItem* current);

private:
    QPushButton* moveButton(Move move) const;
    void doMove(Move move);
    // Until the reply, no move and no other log.
    void setWaiting() const;

    std::unique_ptr<Ui::SysInfoEventLogs> ui;
    QLabel* label_cut_;                      // A child.
    SysInfoRequester* requester_ = nullptr;  // Not owned.
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_EVENT_LOGS_H
