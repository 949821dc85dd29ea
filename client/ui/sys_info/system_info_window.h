#ifndef CLIENT_UI_SYS_INFO_SYSTEM_INFO_WINDOW_H
#define CLIENT_UI_SYS_INFO_SYSTEM_INFO_WINDOW_H

#include "client/mcp/mcp_controller.h"
#include "client/ui/session/client_window.h"
#include "common/sys_info/sys_info_reply_parser.h"
#include "messages/system_info.pb.h"

class SysInfoView;
class SysInfoWidgetEventLogs;

// The session window of a system-information session: a thin shell around the view. It sends
// the view's requests on channel 0, gives it the host's replies, asks for every page when the
// session starts (again after each reconnection), hides the view's tool bar in a tab whose menus
// offer the same actions, keeps its geometry and the view's state, and lets the MCP connector
// drive the view and its event-log page. Connecting, signing in and errors are the base's.
//
// GUI thread only; made by the main window (through the session window factory), which owns it
// like every session window.
class SystemInfoWindow final : public ClientWindow, public McpController::SystemInfoWindow
{
    Q_OBJECT

public:
    explicit SystemInfoWindow(QWidget* parent);
    ~SystemInfoWindow() override;

    SysInfoView* view() const { return view_; }
    // For tests: the parser of the host's replies.
    SysInfoReplyParser* replyParser() { return &parser_; }

    // ClientWindow.
    void setTabbedMode(bool tabbed) override;
    Tab::ActionGroupList tabActionGroups() const override;
    QVariantMap saveState() const override;
    void restoreState(const QVariantMap& state) override;

    // McpController::SystemInfoWindow.
    QList<SysInfoPage> mcpPages() const override;
    bool mcpShowPage(const QString& key) override;
    void mcpBuildReport(SysInfoReport* report) override;
    void mcpBuildReportInSlices(ReportDone done) override;
    void mcpRefresh() override;
    proto::system_info::EventLogs_Event_Type mcpCurrentEventLog() const override;
    bool mcpCanMoveEventLog(EventLogMove move) const override;
    bool mcpSelectEventLog(proto::system_info::EventLogs_Event_Type log) override;
    bool mcpMoveEventLog(EventLogMove move) override;

protected:
    void onInternalReset() override;
    void onRegisterWorkers() override;
    void onSessionStarted() override;

private Q_SLOTS:
    void onChannelMessage(const QByteArray& buffer);
    void onSystemInfoRequest(const proto::system_info::SystemInfoRequest& request);

private:
    SysInfoView* view_;                   // A child.
    SysInfoWidgetEventLogs* event_logs_;  // The view's page.
    // Parses the replies off the GUI thread; goes before the view.
    SysInfoReplyParser parser_;

    Q_DISABLE_COPY(SystemInfoWindow)
};

#endif  // CLIENT_UI_SYS_INFO_SYSTEM_INFO_WINDOW_H
