#include "client/ui/sys_info/system_info_window.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "base/version_constants.h"
#include "client/session/session_state.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget_event_logs.h"

#include <QVBoxLayout>

SystemInfoWindow::SystemInfoWindow(QWidget* parent)
    : ClientWindow(proto::peer::SESSION_TYPE_SYSTEM_INFO, parent),
      view_(new SysInfoView(this)),
      event_logs_(view_->findChild<SysInfoWidgetEventLogs*>()),
      // Given up, so that a page filling over several passes keeps its list from it.
      parser_([this](std::shared_ptr<const proto::system_info::SystemInfo> reply,
                     const SysInfoRequester::Cuts& cuts) { view_->showReply(std::move(reply), cuts); })
{
    LOG(LS_INFO) << "Ctor";
    CHECK(event_logs_);

    setWindowTitle(tr("System Information"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(view_, &SysInfoView::sig_systemInfoRequest, this,
            &SystemInfoWindow::onSystemInfoRequest);
}

SystemInfoWindow::~SystemInfoWindow()
{
    LOG(LS_INFO) << "Dtor";
}

void SystemInfoWindow::setTabbedMode(bool tabbed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Set tabbed mode:" << tabbed;
    view_->setToolBarVisible(!tabbed);
}

Tab::ActionGroupList SystemInfoWindow::tabActionGroups() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    Tab::ActionGroupList groups;
    groups.append(Tab::ActionGroup(Tab::ROLE_FILE, view_->fileActions()));
    groups.append(Tab::ActionGroup(Tab::ROLE_VIEW, view_->viewActions()));
    // The base's one group: the session-connect actions.
    groups.append(ClientWindow::tabActionGroups());
    return groups;
}

QVariantMap SystemInfoWindow::saveState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    QVariantMap state;
    state.insert(QStringLiteral("geometry"), saveGeometry());
    state.insert(QStringLiteral("view"), view_->saveState());
    return state;
}

void SystemInfoWindow::restoreState(const QVariantMap& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QByteArray geometry = state.value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QVariantMap view_state = state.value(QStringLiteral("view")).toMap();
    if (!view_state.isEmpty())
        view_->restoreState(view_state);
}

QList<SysInfoPage> SystemInfoWindow::mcpPages() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return view_->pages();
}

bool SystemInfoWindow::mcpShowPage(const QString& key)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return view_->showPage(key);
}

void SystemInfoWindow::mcpBuildReport(SysInfoReport* report)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The agent reads a page once it is whole; one read at the end of its wait gets what the page
    // shows by then, as the user sees it, without holding the window to finish a long fill.
    view_->buildShownReport(report);
}

void SystemInfoWindow::mcpBuildReportInSlices(ReportDone done)
{
    DCHECK_ON_OBJECT_THREAD(this);
    view_->buildShownReportInSlices(std::move(done));
}

void SystemInfoWindow::mcpRefresh()
{
    DCHECK_ON_OBJECT_THREAD(this);
    view_->onRefresh();
}

proto::system_info::EventLogs_Event_Type SystemInfoWindow::mcpCurrentEventLog() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return event_logs_->currentLog();
}

bool SystemInfoWindow::mcpCanMoveEventLog(EventLogMove move) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return event_logs_->canMove(move);
}

bool SystemInfoWindow::mcpSelectEventLog(proto::system_info::EventLogs_Event_Type log)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return event_logs_->selectLog(log);
}

bool SystemInfoWindow::mcpMoveEventLog(EventLogMove move)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return event_logs_->move(move);
}

void SystemInfoWindow::onInternalReset()
{
    // The pages keep what they show and the requester its outstanding categories; the next
    // session asks for everything again.
}

void SystemInfoWindow::onRegisterWorkers()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A payload counts until the parser has handed its reply to the view, not when it is queued
    // to the parser: a host that sends faster than the replies are parsed waits on the host.
    if (NetworkWorker* worker = networkWorker())
    {
        std::shared_ptr<ReceiveBacklog> backlog =
            worker->countReceived(proto::peer::CHANNEL_ID_0, SysInfoReplyParser::kBacklogHighMark,
                                  SysInfoReplyParser::kBacklogLowMark);
        // Each payload keeps the backlog of its own attempt, also after a reconnection.
        connect(
            worker, &NetworkWorker::sig_channel_0, this,
            [this, backlog](const QByteArray& buffer)
            {
                DCHECK_ON_OBJECT_THREAD(this);
                parser_.parse(buffer, [backlog, size = buffer.size()] { backlog->release(size); });
            },
            Qt::QueuedConnection);
    }
}

void SystemInfoWindow::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "System info session started";

    const std::shared_ptr<SessionState> state = sessionState();
    const QVersionNumber router_version = state->routerVersion();
    const QVersionNumber host_version = state->hostVersion();
    view_->setVersions(kCurrentVersion, host_version, router_version);

    show();
    activateWindow();

    view_->onRefresh();
}

void SystemInfoWindow::onChannelMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    parser_.parse(buffer);
}

void SystemInfoWindow::onSystemInfoRequest(const proto::system_info::SystemInfoRequest& request)
{
    DCHECK_ON_OBJECT_THREAD(this);
    sendMessage(proto::peer::CHANNEL_ID_0, serialize(request));
}
