/*
 * Shows one page of system information at a time beside a category tree, and turns the shown page
 * into a report to save, print or hand over. Requests from the pages and from a refresh pass
 * through requester_ and leave as a signal. Replies come in through onSystemInfo or showReply, and
 * deliver gives them to the pages of their category and to the summary. widgets_ holds the pages
 * and current_index_ the place of the shown one, which follows the tree's current item. Reports of
 * long trees are built in time slices, from a queue worked front to back.
 */
#include "common/sys_info/sys_info_view.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_widget_applications.h"
#include "common/sys_info/sys_info_widget_connections.h"
#include "common/sys_info/sys_info_widget_cpu.h"
#include "common/sys_info/sys_info_widget_devices.h"
#include "common/sys_info/sys_info_widget_dmi.h"
#include "common/sys_info/sys_info_widget_drivers.h"
#include "common/sys_info/sys_info_widget_drives.h"
#include "common/sys_info/sys_info_widget_env_vars.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_widget_licenses.h"
#include "common/sys_info/sys_info_widget_local_user_groups.h"
#include "common/sys_info/sys_info_widget_local_users.h"
#include "common/sys_info/sys_info_widget_monitors.h"
#include "common/sys_info/sys_info_widget_net_adapters.h"
#include "common/sys_info/sys_info_widget_net_shares.h"
#include "common/sys_info/sys_info_widget_open_files.h"
#include "common/sys_info/sys_info_widget_power_options.h"
#include "common/sys_info/sys_info_widget_printers.h"
#include "common/sys_info/sys_info_widget_processes.h"
#include "common/sys_info/sys_info_widget_routes.h"
#include "common/sys_info/sys_info_widget_services.h"
#include "common/sys_info/sys_info_widget_smart.h"
#include "common/sys_info/sys_info_widget_summary.h"
#include "common/sys_info/sys_info_widget_video_adapters.h"
#include "common/ui/msg_box.h"
#include "ui_sys_info_view.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVersionNumber>

#include <set>
#include <string>

namespace
{

// An item of the category tree: a group folder or a page.
class CategoryItem : public QTreeWidgetItem
{
public:
    enum Type
    {
        GROUP = 0,
        PAGE = 1
    };

    // A group passes a null widget and an empty key, so a caller has to know that an item is a
    // PAGE before it uses either.
    CategoryItem(Type type, const char* icon_path, const QString& text, SysInfoWidget* widget,
                 const QString& key)
        : QTreeWidgetItem(0), type_(type), widget_(widget), key_(key)
    {
        setIcon(0, QIcon(QString::fromLatin1(icon_path)));
        setText(0, text);
    }

    // Hides the base class's type(), which is not virtual: through a QTreeWidgetItem pointer the
    // answer is 0 for groups and pages alike. Cast to CategoryItem first.
    Type type() const { return type_; }
    SysInfoWidget* widget() const { return widget_; }
    const QString& key() const { return key_; }

private:
    const Type type_;
    SysInfoWidget* const widget_;  // Not owned: a child of the view.
    const QString key_;
};

constexpr char kGroupIcon[] = ":/img/folder.svg";

// Every page item of |tree|, depth first, parents before children.
QList<CategoryItem*> pageItems(QTreeWidget* tree)
{
    QList<CategoryItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
    {
        // The cast is unchecked and relies on the tree holding CategoryItem objects only, as
        // buildCategoryTree creates them.
        auto* item = static_cast<CategoryItem*>(*it);
        if (item->type() == CategoryItem::PAGE)
            items.append(item);
    }
    return items;
}

}  // namespace

// The order of the steps matters. The pages must exist before buildCategoryTree looks them up, and
// the tree must choose its current item before currentItemChanged is connected, because the slot
// uses layout_, which is created after that.
SysInfoView::SysInfoView(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::SysInfoView>()),
      save_file_dialog_(
          [](QWidget* dialog_parent)
          {
              // Gives an empty string when the user cancels, which onSave takes as the sign to
              // stop.
              return QFileDialog::getSaveFileName(dialog_parent, tr("HTML File"), QDir::homePath(),
                                                  tr("HTML File (*.html)"));
          }),
      print_dialog_(
          [](QPrinter* printer, QWidget* dialog_parent)
          {
              AutoQPointer<QPrintDialog> dialog(new QPrintDialog(printer, dialog_parent));
              return dialog->exec() == QDialog::Accepted;
          })
{
    ui->setupUi(this);
    // The two widths add up to 990, the width that sizeHint gives.
    ui->splitter->setSizes({220, 770});

    summary_ = new SysInfoWidgetSummary(this);
    widgets_ = {summary_,
                new SysInfoWidgetCpu(this),
                new SysInfoWidgetDevices(this),
                new SysInfoWidgetDrives(this),
                new SysInfoWidgetSmart(this),
                new SysInfoWidgetVideoAdapters(this),
                new SysInfoWidgetMonitors(this),
                new SysInfoWidgetNetAdapters(this),
                new SysInfoWidgetNetShares(this),
                new SysInfoWidgetPowerOptions(this),
                new SysInfoWidgetDmi(this),
                new SysInfoWidgetPrinters(this),
                new SysInfoWidgetDrivers(this),
                new SysInfoWidgetServices(this),
                new SysInfoWidgetEnvVars(this),
                new SysInfoWidgetEventLogs(this),
                new SysInfoWidgetRoutes(this),
                new SysInfoWidgetConnections(this),
                new SysInfoWidgetLicenses(this),
                new SysInfoWidgetApplications(this),
                new SysInfoWidgetOpenFiles(this),
                new SysInfoWidgetLocalUsers(this),
                new SysInfoWidgetLocalUserGroups(this),
                new SysInfoWidgetProcesses(this)};

    for (int i = 0; i < widgets_.size(); ++i)
    {
        SysInfoWidget* page = widgets_[i];
        // A child widget that was never hidden explicitly appears together with its parent, so
        // without this the pages outside the layout would be drawn over the view.
        if (i != 0)
            page->hide();
        connect(page, &SysInfoWidget::sig_systemInfoRequest, this, &SysInfoView::requestSystemInfo);
        // The event-log page works with the view's own requester, the same object that deliver and
        // isRefreshing use, so both see one state of what is outstanding.
        if (auto* event_logs = qobject_cast<SysInfoWidgetEventLogs*>(page))
            event_logs->setRequester(&requester_);
    }

    buildCategoryTree();

    connect(ui->action_save, &QAction::triggered, this, &SysInfoView::onSave);
    connect(ui->action_print, &QAction::triggered, this, &SysInfoView::onPrint);
    connect(ui->action_refresh, &QAction::triggered, this, &SysInfoView::onRefresh);
    connect(ui->tree_category, &QTreeWidget::currentItemChanged, this,
            &SysInfoView::onCategoryItemChanged);

    layout_ = new QHBoxLayout(ui->widget);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(widgets_[current_index_]);
    updateExportActions();
}

// One page's report in the making, kept from slice to slice. It lives on the heap behind a
// unique_ptr, so the address that the model's slots capture stays the same when the pointer moves
// out of the queue.
struct SysInfoView::ReportBuild
{
    ReportDone done;
    SysInfoWidget* page = nullptr;
    std::shared_ptr<SysInfoReport> report;
    SysInfoReport::Table table;
    int next = 0;  // The next top-level row.
    bool started = false;
    // Once set, it is not cleared: no further row is read, and the receiver gets false along with
    // whatever was gathered.
    bool changed = false;
    // The tree's rows being read by the build itself: what the model says meanwhile (a pending
    // sort of some children applied) is no change of the page.
    bool reading = false;
    QList<QMetaObject::Connection> connections;

    // Has to run before the build is freed, since the connected slots hold a bare pointer to it.
    void disconnect()
    {
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        connections.clear();
    }
};

// Cancels the slicer first, so that no slice runs on a view being taken down, then answers each
// waiting build with a null report and false. The queue is moved to a local variable beforehand,
// so a callback that touches report_builds_ can't disturb the loop.
SysInfoView::~SysInfoView()
{
    report_slicer_.cancel();
    // The pages are still there (children go after); what waits for a report learns it won't
    // come.
    std::deque<std::unique_ptr<ReportBuild>> builds = std::move(report_builds_);
    for (const std::unique_ptr<ReportBuild>& build : builds)
    {
        // The models outlive these builds and may still signal while the pages are destroyed; a
        // slot left connected would then write to freed memory.
        build->disconnect();
        build->done(nullptr, false);
    }
}

void SysInfoView::setVersions(const QVersionNumber& client, const QVersionNumber& host,
                              const QVersionNumber& router)
{
    summary_->setClientVersion(client);
    summary_->setHostVersion(host);
    summary_->setRouterVersion(router);
}

void SysInfoView::setToolBarVisible(bool visible)
{
    ui->toolbar->setVisible(visible);
}

QList<QAction*> SysInfoView::fileActions() const
{
    return {ui->action_save, ui->action_print};
}

QList<QAction*> SysInfoView::viewActions() const
{
    return {ui->action_refresh};
}

// Lists the pages in the order of the tree, not of widgets_. A page at the top level, such as the
// summary, has no parent item and keeps the group as Page leaves it.
QList<SysInfoView::Page> SysInfoView::pages() const
{
    QList<Page> list;
    for (const CategoryItem* item : pageItems(ui->tree_category))
    {
        Page page;
        page.key = item->key();
        page.name = item->text(0);
        if (const QTreeWidgetItem* parent = item->parent())
            page.group = parent->text(0);
        const QTreeWidget* tree = item->widget()->treeWidget();
        // Counts what the tree holds at this moment: a page without a tree, or with an empty one,
        // has no data even if a reply has come.
        page.has_data = tree && tree->topLevelItemCount() > 0;
        page.refreshing = isRefreshing(item->widget());
        list.append(page);
    }
    return list;
}

// Only moves the tree's current item; the page itself is switched by onCategoryItemChanged through
// the signal. If the item is current already, no signal comes and the result is still true. An
// unknown key changes nothing and gives false.
bool SysInfoView::showPage(const QString& key)
{
    for (CategoryItem* item : pageItems(ui->tree_category))
    {
        if (item->key() == key)
        {
            ui->tree_category->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

// For saving and printing: reportPage first lets a running fill finish, so this can take long on a
// big list. buildShownReport is the variant that doesn't wait.
void SysInfoView::buildReport(SysInfoReport* report)
{
    SysInfoWidget* page = reportPage();
    page->buildReport(report);
    // Said where the cut rows would have been, as the page says it.
    if (const QString notice = page->cutNotice(); !notice.isEmpty())
        report->addNotice(notice);
}

// Takes the page as it stands, without finishing a fill. While old rows are being cleared they are
// left out, and the report then holds at most the notice.
void SysInfoView::buildShownReport(SysInfoReport* report)
{
    SysInfoWidget* page = widgets_[current_index_];
    if (!page->isClearing())
        page->buildReport(report);
    if (const QString notice = page->cutNotice(); !notice.isEmpty())
        report->addNotice(notice);
}

// Calls done exactly once, but not at a fixed time: for a short list, a page without a tree or a
// page being cleared it runs before this method returns, otherwise from a later slice or from the
// destructor. A caller must have its own state ready before the call.
void SysInfoView::buildShownReportInSlices(ReportDone done)
{
    SysInfoWidget* page = widgets_[current_index_];
    const QTreeWidget* tree = page->treeWidget();
    // Only pages reported as their tree have lists that long; the others (the event log, the
    // drives' health, DMI) keep at most some thousand rows at their top and write their own.
    if (page->isClearing() || !tree ||
        tree->topLevelItemCount() <= SysInfoWidget::kFillSliceMinRows)
    {
        auto report = std::make_shared<SysInfoReport>();
        buildShownReport(report.get());
        done(std::move(report), true);
        return;
    }
    auto build = std::make_unique<ReportBuild>();
    build->done = std::move(done);
    build->page = page;
    build->report = std::make_shared<SysInfoReport>();
    report_builds_.push_back(std::move(build));
    // A slicer that is running already reaches the new build by itself, as it works through the
    // queue from the front.
    if (!report_slicer_.running())
        report_slicer_.start([this](const QDeadlineTimer& deadline)
                             { return reportSlice(deadline); });
}

// Works on the queue until it is empty or the deadline has passed. Returns true when nothing is
// left to do and false to be called again, in which case the front build goes on at its next row.
bool SysInfoView::reportSlice(const QDeadlineTimer& deadline)
{
    while (!report_builds_.empty())
    {
        ReportBuild* build = report_builds_.front().get();
        const QTreeWidget* tree = build->page->treeWidget();
        if (!build->started)
        {
            // Set up when the build's turn comes, not when it is queued: changes made to the tree
            // while it waited don't spoil the report, because no row has been read yet.
            build->started = true;
            // The page's notice of the reply it shows, and its columns, as the whole report has
            // them.
            if (const QString notice = build->page->cutNotice(); !notice.isEmpty())
                build->report->addNotice(notice);
            const int column_count = tree->columnCount();
            if (const QTreeWidgetItem* header = tree->headerItem(); header && column_count > 0)
            {
                for (int column = 0; column < column_count; ++column)
                    build->table.columns.append(header->data(column, Qt::DisplayRole).toString());
            }
            const QAbstractItemModel* model = tree->model();
            // A slice ends between two rows, so the tree can change before the next one. Rows
            // inserted or removed would shift the indexes and make build->next skip or repeat a
            // row; the flag ends the build instead.
            const auto changed = [build]
            {
                if (!build->reading)
                    build->changed = true;
            };
            build->connections = {connect(model, &QAbstractItemModel::rowsInserted, this, changed),
                                  connect(model, &QAbstractItemModel::rowsRemoved, this, changed),
                                  connect(model, &QAbstractItemModel::rowsMoved, this, changed),
                                  connect(model, &QAbstractItemModel::modelReset, this, changed),
                                  connect(model, &QAbstractItemModel::layoutChanged, this, changed),
                                  connect(model, &QAbstractItemModel::dataChanged, this, changed)};
        }

        // A new reply's rows replace these ones from the end of the tree, which the page no
        // longer shows.
        if (build->page->isClearing())
            build->changed = true;
        // Taken from the columns stored in the first slice, so that each row gets as many cells as
        // the table has columns, in later slices too.
        const int column_count = static_cast<int>(build->table.columns.size());
        build->reading = true;
        while (!build->changed && build->next < tree->topLevelItemCount())
        {
            SysInfoReport::addRow(&build->table, tree->topLevelItem(build->next), column_count, 0);
            ++build->next;
            // Looks at the clock only after each 64th row, and so reads up to 64 rows even if the
            // time is already up. With 150 rows and a deadline that has always passed, the calls
            // stop at 64 and 128, and the third one reaches 150.
            if ((build->next & 63) == 0 && deadline.hasExpired())
                break;
        }
        build->reading = false;
        // Rows are left and the page is unchanged, so the build stays at the front for the next
        // slice. A changed build goes on below, to be handed over at once.
        if (!build->changed && build->next < tree->topLevelItemCount())
            return false;

        // Taken off the queue before its callback runs, so that the front is no longer this build
        // if the callback adds another or looks at the queue.
        std::unique_ptr<ReportBuild> done = std::move(report_builds_.front());
        report_builds_.pop_front();
        done->disconnect();
        // A page whose rows have gone gets no table, not one with a header alone.
        if (!done->table.rows.isEmpty())
            done->report->addTable(std::move(done->table));
        // May start another build, which goes behind the others.
        done->done(std::move(done->report), !done->changed);
        // With time left, the loop starts on the next build in the same slice; otherwise the
        // result says whether one is waiting.
        if (deadline.hasExpired())
            return report_builds_.empty();
    }
    return true;
}

// Stores each page's state under its key and not under its index or its translated name, so a new
// page order or another language still finds the right entry.
QVariantMap SysInfoView::saveState() const
{
    QVariantMap pages;
    for (const CategoryItem* item : pageItems(ui->tree_category))
        pages.insert(item->key(), item->widget()->saveState());

    QVariantMap state;
    state.insert(QStringLiteral("splitter"), ui->splitter->saveState());
    state.insert(QStringLiteral("pages"), pages);
    return state;
}

// Accepts a state that lacks parts: without splitter data the present sizes stay, and a page
// without an entry is given an empty map.
void SysInfoView::restoreState(const QVariantMap& state)
{
    const QByteArray splitter = state.value(QStringLiteral("splitter")).toByteArray();
    if (!splitter.isEmpty())
        ui->splitter->restoreState(splitter);

    const QVariantMap pages = state.value(QStringLiteral("pages")).toMap();
    for (CategoryItem* item : pageItems(ui->tree_category))
        item->widget()->restoreState(pages.value(item->key()).toMap());
}

QSize SysInfoView::sizeHint() const
{
    return QSize(990, 703);
}

void SysInfoView::setSaveFileDialog(SaveFileDialog dialog)
{
    save_file_dialog_ = std::move(dialog);
}

void SysInfoView::setPrintDialog(PrintDialog dialog)
{
    print_dialog_ = std::move(dialog);
}

void SysInfoView::onSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    deliver(system_info, nullptr, {});
}

// Hands the same message to deliver twice, as a reference to read and as a shared pointer that a
// page can get hold of. onSystemInfo has only a reference and passes null for the pointer.
void SysInfoView::showReply(std::shared_ptr<const proto::system_info::SystemInfo> reply,
                            const SysInfoRequester::Cuts& cuts)
{
    deliver(*reply, reply, cuts);
}

// The requester learns of the reply before the pages do, so a page or a listener that asks during
// setSystemInfo finds the request no longer counted for this reply. The summary gets every reply,
// whatever its category; any other page gets only those whose category equals its own.
void SysInfoView::deliver(const proto::system_info::SystemInfo& system_info,
                          const std::shared_ptr<const proto::system_info::SystemInfo>& shared,
                          const SysInfoRequester::Cuts& cuts)
{
    // Taken whether or not it was asked for.
    requester_.onReply(system_info);

    const std::string& category = system_info.header().category();
    for (SysInfoWidget* page : widgets_)
    {
        if (page == summary_ || page->category() == category)
        {
            // The shared reply and the cuts are set only around setSystemInfo and reset right
            // after it. Set later, they would miss the call; left in place, they would be taken
            // for part of the next reply.
            page->setSharedReply(shared);
            page->setReplyCuts(cuts);
            page->setSystemInfo(system_info);
            page->setReplyCuts({});
            page->setSharedReply(nullptr);
        }
    }
    updateExportActions();
}

// Asks for each category once, even if several pages name it: the set takes the first request, and
// insert gives false for a repeat. The summary's requests can name categories that other pages ask
// for too.
void SysInfoView::onRefresh()
{
    std::set<std::string> asked;
    for (SysInfoWidget* page : widgets_)
    {
        for (const proto::system_info::SystemInfoRequest& request : page->requests())
        {
            if (asked.insert(request.category()).second)
                requestSystemInfo(request);
        }
    }
}

// Swaps the shown page. A null item, or a group folder, leaves the present page in place, so
// clicking a folder doesn't empty the view.
void SysInfoView::onCategoryItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /* previous */)
{
    auto* item = static_cast<CategoryItem*>(current);
    if (!item || item->type() != CategoryItem::PAGE)
        return;

    const qsizetype index = widgets_.indexOf(item->widget());
    if (index < 0)
        return;

    SysInfoWidget* old_page = widgets_[current_index_];
    // Taking a widget out of a layout neither hides nor deletes it, so the old page has to be
    // hidden as well. It keeps its rows and goes on receiving replies through widgets_.
    layout_->removeWidget(old_page);
    old_page->hide();

    current_index_ = static_cast<int>(index);
    SysInfoWidget* page = widgets_[current_index_];
    LOG(LS_INFO) << "Current category changed:" << QString::fromStdString(page->category())
                 << QStringLiteral("(%1)").arg(current_index_);

    // The layout makes the page a child of ui->widget, which is still below the view. A widget
    // hidden explicitly stays hidden when it is added, hence the call of show().
    layout_->addWidget(page);
    page->show();
    updateExportActions();
}

void SysInfoView::onSave()
{
    const QString path = save_file_dialog_(this);
    if (path.isEmpty())
        return;

    // Read after the dialog has closed, so replies that came in while it was open are in the file,
    // and a cancelled dialog costs no report.
    SysInfoReport report;
    buildReport(&report);

    QString error;
    if (!report.save(path, &error))
        MsgBox::plainWarning(this, tr("Failed to save file: %1").arg(error), QMessageBox::Ok);
}

void SysInfoView::onPrint()
{
    SysInfoReport report;
    // Unlike in onSave, the report is built before the dialog opens: what is printed are the rows
    // from the moment of the command, and cancelling throws the document away.
    buildReport(&report);

    QTextDocument document;
    document.setHtml(report.toString());

    QPrinter printer(QPrinter::ScreenResolution);
    if (!print_dialog_(&printer, this))
        return;
    document.print(&printer);
}

void SysInfoView::buildCategoryTree()
{
    // Finds the page of class T among the view's children.
    auto page = [this]<typename T>() -> SysInfoWidget*
    {
        // No argument names T, so callers have to write page.operator()<T>(). The search goes by
        // class, which works because the constructor creates a single page of each.
        return findChild<T*>();
    };

    auto* summary =
        new CategoryItem(CategoryItem::PAGE, ":/img/computer.svg", tr("Summary"),
                         page.operator()<SysInfoWidgetSummary>(), QStringLiteral("summary"));

    struct Entry
    {
        const char* icon;
        QString text;
        SysInfoWidget* widget;
        const char* key;
    };
    auto group = [](const QString& text, const QList<Entry>& entries)
    {
        // The folder owns the page items added to it, and the tree owns the folder once it is
        // added at the top level.
        auto* item = new CategoryItem(CategoryItem::GROUP, kGroupIcon, text, nullptr, QString());
        for (const Entry& entry : entries)
        {
            item->addChild(new CategoryItem(CategoryItem::PAGE, entry.icon, entry.text,
                                            entry.widget, QString::fromLatin1(entry.key)));
        }
        return item;
    };

    QTreeWidgetItem* hardware = group(
        tr("Hardware"),
        {{":/img/motherboard.svg", tr("DMI"), page.operator()<SysInfoWidgetDmi>(), "dmi"},
         {":/img/microchip.svg", tr("Processor"), page.operator()<SysInfoWidgetCpu>(), "processor"},
         {":/img/network-card.svg", tr("Devices"), page.operator()<SysInfoWidgetDevices>(),
          "devices"},
         {":/img/hdd.svg", tr("Drives"), page.operator()<SysInfoWidgetDrives>(), "drives"},
         {":/img/hdd.svg", tr("S.M.A.R.T."), page.operator()<SysInfoWidgetSmart>(), "smart"},
         {":/img/video-card.svg", tr("Video Adapters"),
          page.operator()<SysInfoWidgetVideoAdapters>(), "video_adapters"},
         {":/img/imac.svg", tr("Monitors"), page.operator()<SysInfoWidgetMonitors>(), "monitors"},
         {":/img/printer.svg", tr("Printers"), page.operator()<SysInfoWidgetPrinters>(),
          "printers"},
         {":/img/electrical.svg", tr("Power Options"), page.operator()<SysInfoWidgetPowerOptions>(),
          "power_options"}});

    QTreeWidgetItem* software = group(
        tr("Software"),
        {{":/img/software.svg", tr("Applications"), page.operator()<SysInfoWidgetApplications>(),
          "applications"},
         {":/img/network-card.svg", tr("Drivers"), page.operator()<SysInfoWidgetDrivers>(),
          "drivers"},
         {":/img/gear.svg", tr("Services"), page.operator()<SysInfoWidgetServices>(), "services"},
         {":/img/heart-monitor.svg", tr("Processes"), page.operator()<SysInfoWidgetProcesses>(),
          "processes"},
         {":/img/certificate.svg", tr("Licenses"), page.operator()<SysInfoWidgetLicenses>(),
          "licenses"}});

    QTreeWidgetItem* network = group(
        tr("Network"),
        {{":/img/network-card.svg", tr("Network Adapters"),
          page.operator()<SysInfoWidgetNetAdapters>(), "network_adapters"},
         {":/img/flow-chart.svg", tr("Routes"), page.operator()<SysInfoWidgetRoutes>(), "routes"},
         {":/img/connected.svg", tr("Connections"), page.operator()<SysInfoWidgetConnections>(),
          "connections"},
         {":/img/nas.svg", tr("Network Shares"), page.operator()<SysInfoWidgetNetShares>(),
          "network_shares"},
         {":/img/nas.svg", tr("Open Files"), page.operator()<SysInfoWidgetOpenFiles>(),
          "open_files"}});

    QTreeWidgetItem* operating_system =
        group(tr("Operating System"),
              {{":/img/day-view.svg", tr("Environment Variables"),
                page.operator()<SysInfoWidgetEnvVars>(), "environment_variables"},
               {":/img/log.svg", tr("Event Logs"), page.operator()<SysInfoWidgetEventLogs>(),
                "event_logs"},
               {":/img/user.svg", tr("Users"), page.operator()<SysInfoWidgetLocalUsers>(), "users"},
               {":/img/user-account.svg", tr("User Groups"),
                page.operator()<SysInfoWidgetLocalUserGroups>(), "user_groups"}});

    QTreeWidget* tree = ui->tree_category;
    tree->addTopLevelItems({summary, hardware, software, network, operating_system});
    for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setExpanded(true);

    // Marks the page that the constructor is about to put into the layout, so that tree and view
    // agree from the start.
    for (CategoryItem* item : pageItems(tree))
    {
        if (item->widget() == widgets_[current_index_])
        {
            tree->setCurrentItem(item);
            break;
        }
    }
}

void SysInfoView::requestSystemInfo(const proto::system_info::SystemInfoRequest& request)
{
    // The requester is the one source of every request: a page names the category, the
    // requester adds what the category needs (the event log's page) and marks it outstanding.
    Q_EMIT sig_systemInfoRequest(requester_.request(request.category()));
}

SysInfoWidget* SysInfoView::reportPage()
{
    // A report holds the whole page, not the slices of a long list that are in so far.
    SysInfoWidget* page = widgets_[current_index_];
    // Puts the remaining rows in at once, before the caller reads the tree.
    page->finishFill();
    return page;
}

// A page counts as refreshing while its rows are going in or while a request that feeds it is
// outstanding. For a page without a category, one pending request out of several is enough.
bool SysInfoView::isRefreshing(const SysInfoWidget* page) const
{
    // Rows still going in are a reply not yet shown.
    if (page->isFilling())
        return true;
    const std::string category = page->category();
    if (!category.empty())
        return requester_.isPending(category);

    // Only pages without a category of their own get here; the event-log page, whose requests()
    // holds its controls until the reply, has one.
    for (const proto::system_info::SystemInfoRequest& request : page->requests())
    {
        if (requester_.isPending(request.category()))
            return true;
    }
    return false;
}

// Saving and printing need at least one top-level row. As this depends on the shown page and its
// rows, it is called after a reply, after a change of page and at the end of the constructor; a
// new way to change either has to call it too.
void SysInfoView::updateExportActions()
{
    const QTreeWidget* tree = widgets_[current_index_]->treeWidget();
    const bool has_rows = tree && tree->topLevelItemCount() > 0;
    ui->action_save->setEnabled(has_rows);
    ui->action_print->setEnabled(has_rows);
}
