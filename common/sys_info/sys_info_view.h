#ifndef COMMON_SYS_INFO_SYS_INFO_VIEW_H
#define COMMON_SYS_INFO_SYS_INFO_VIEW_H

#include "base/sliced_runner.h"
#include "common/sys_info/sys_info_page.h"
#include "common/sys_info/sys_info_requester.h"
#include "messages/system_info.pb.h"

#include <QList>
#include <QVariantMap>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QPrinter;
class QTreeWidgetItem;
class QVersionNumber;
class SysInfoReport;
class SysInfoWidget;
class SysInfoWidgetSummary;
namespace Ui
{
class SysInfoView;
}  // namespace Ui

// What fills a system-information session window: a tool bar (Save, Print, Refresh) over the
// category tree and the page on screen. It makes and owns the 24 category pages, shows one at a
// time, sends every page's requests through its one signal with the requester keeping which
// categories still wait for their reply, hands every reply to the pages that show it, and writes
// the page on screen as an HTML report to a file or a printer. It knows nothing of the
// connection: the session window sends its requests and gives it the replies.
//
// GUI thread only; a child of the session window.
class SysInfoView : public QWidget
{
    Q_OBJECT

public:
    using Page = SysInfoPage;
    // Asks for the file to save a report in; empty when the user cancelled.
    using SaveFileDialog = std::function<QString(QWidget* parent)>;
    // Runs the print dialog on |printer|; true when the user accepted it.
    using PrintDialog = std::function<bool(QPrinter* printer, QWidget* parent)>;

    explicit SysInfoView(QWidget* parent);
    ~SysInfoView() override;

    void setVersions(const QVersionNumber& client, const QVersionNumber& host,
                     const QVersionNumber& router);
    void setToolBarVisible(bool visible);

    QList<QAction*> fileActions() const;
    QList<QAction*> viewActions() const;

    // The pages in tree order.
    QList<Page> pages() const;
    // Selects the page with |key| as a click would; false when no page has it.
    bool showPage(const QString& key);
    // The page on screen writes its report into |report|, with its notice of what was cut.
    void buildReport(SysInfoReport* report);
    // The same of what the page shows now: of a reply still going into its tree the rows in so
    // far, none while the rows of the one before still leave it. Never puts in the rest of a
    // fill at once, which for a long list holds the event loop for seconds.
    void buildShownReport(SysInfoReport* report);
    // buildShownReport over as many passes of the event loop as a long list needs, so that a
    // list of 100,000 rows never holds one pass: |done| gets the report once it is built, with
    // |whole| false when the page's rows changed meanwhile (a new reply, a sort) and the report
    // stops where it was. A short page's report is given before the call returns. When the view
    // goes first, |done| gets null. Several builds run one after the other.
    using ReportDone = std::function<void(std::shared_ptr<SysInfoReport> report, bool whole)>;
    void buildShownReportInSlices(ReportDone done);

    QVariantMap saveState() const;
    void restoreState(const QVariantMap& state);

    QSize sizeHint() const override;

    // The standard dialogs unless replaced (tests replace them).
    void setSaveFileDialog(SaveFileDialog dialog);
    void setPrintDialog(PrintDialog dialog);

    // onSystemInfo for a reply its caller gives up: the pages keep their lists from it rather
    // than copies. |cuts| is what the cut of its payload dropped, which its pages tell of.
    void showReply(std::shared_ptr<const proto::system_info::SystemInfo> reply,
                   const SysInfoRequester::Cuts& cuts = {});

Q_SIGNALS:
    void sig_systemInfoRequest(const proto::system_info::SystemInfoRequest& request);

public Q_SLOTS:
    void onSystemInfo(const proto::system_info::SystemInfo& system_info);
    // Asks for every category once.
    void onRefresh();

private Q_SLOTS:
    void onCategoryItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onSave();
    void onPrint();

private:
    void buildCategoryTree();
    void deliver(const proto::system_info::SystemInfo& system_info,
                 const std::shared_ptr<const proto::system_info::SystemInfo>& shared,
                 const SysInfoRequester::Cuts& cuts);
    void requestSystemInfo(const proto::system_info::SystemInfoRequest& request);
    bool isRefreshing(const SysInfoWidget* page) const;
    // The page on screen, whole, for a report.
    SysInfoWidget* reportPage();
    void updateExportActions();

    std::unique_ptr<Ui::SysInfoView> ui;
    QHBoxLayout* layout_ = nullptr;  // On the page area; holds the page on screen.
    QList<SysInfoWidget*> widgets_;  // Children, in creation order.

    // One report of a long page under way, a slice at a time.
    struct ReportBuild;
    // A slice of the first report under way, until |deadline|; true when none is left.
    bool reportSlice(const QDeadlineTimer& deadline);
    std::deque<std::unique_ptr<ReportBuild>> report_builds_;
    SlicedRunner report_slicer_;
    SysInfoWidgetSummary* summary_ = nullptr;
    int current_index_ = 0;
    // Builds every request and keeps the categories still waiting for their reply.
    SysInfoRequester requester_;

    SaveFileDialog save_file_dialog_;
    PrintDialog print_dialog_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_VIEW_H
