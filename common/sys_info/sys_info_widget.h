#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_H

#include "base/sliced_runner.h"
#include "common/sys_info/sys_info_requester.h"
#include "messages/system_info.pb.h"

#include <QList>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class QAction;
class QLabel;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class SysInfoListItem;
class SysInfoReport;

// The base of every category page of the system-information view, and the page's contract with
// it: the category it shows, the requests of a refresh, the replies, the tree that tells whether
// it has data, its report and its saved header state. It also holds what all pages share: copying
// rows and values, the context menu, the web search, column fitting, and the one rule by which a
// page's tree is enabled (exactly while the last reply of its category carried its field).
//
// GUI thread only. Made by the view, which is its parent.
class SysInfoWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kBoxImportantIcon[] = ":/img/box-important.svg";
    static constexpr char kCancelIcon[] = ":/img/cancel.svg";
    static constexpr char kCertificateIcon[] = ":/img/certificate.svg";
    static constexpr char kCheckIcon[] = ":/img/check.svg";
    static constexpr char kComputerCaseIcon[] = ":/img/computer-case.svg";
    static constexpr char kComputerIcon[] = ":/img/computer.svg";
    static constexpr char kConnectedIcon[] = ":/img/connected.svg";
    static constexpr char kDayViewIcon[] = ":/img/day-view.svg";
    static constexpr char kElectricalIcon[] = ":/img/electrical.svg";
    static constexpr char kElectricityIcon[] = ":/img/electricity.svg";
    static constexpr char kFanIcon[] = ":/img/fan.svg";
    static constexpr char kFeatureIcon[] = ":/img/feature.svg";
    static constexpr char kFileDocumentIcon[] = ":/img/file-document.svg";
    static constexpr char kFlowChartIcon[] = ":/img/flow-chart.svg";
    static constexpr char kFolderIcon[] = ":/img/folder.svg";
    static constexpr char kFrequencyIcon[] = ":/img/frequency.svg";
    static constexpr char kGearIcon[] = ":/img/gear.svg";
    static constexpr char kHddIcon[] = ":/img/hdd.svg";
    static constexpr char kHeartMonitorIcon[] = ":/img/heart-monitor.svg";
    static constexpr char kHighImportanceIcon[] = ":/img/high-importance.svg";
    static constexpr char kImacIcon[] = ":/img/imac.svg";
    static constexpr char kInfoIcon[] = ":/img/info.svg";
    static constexpr char kIntegratedCircuitIcon[] = ":/img/integrated-circuit.svg";
    static constexpr char kLockIcon[] = ":/img/lock.svg";
    static constexpr char kLockedUserIcon[] = ":/img/locked-user.svg";
    static constexpr char kLogIcon[] = ":/img/log.svg";
    static constexpr char kMemoryIcon[] = ":/img/memory.svg";
    static constexpr char kMemorySlotIcon[] = ":/img/memory-slot.svg";
    static constexpr char kMicrochipIcon[] = ":/img/microchip.svg";
    static constexpr char kMotherboardIcon[] = ":/img/motherboard.svg";
    static constexpr char kNasIcon[] = ":/img/nas.svg";
    static constexpr char kNetworkCardIcon[] = ":/img/network-card.svg";
    static constexpr char kOperatingSystemIcon[] = ":/img/operating-system.svg";
    static constexpr char kPrinterIcon[] = ":/img/printer.svg";
    static constexpr char kProcessorIcon[] = ":/img/processor.svg";
    static constexpr char kPs2MaleIcon[] = ":/img/ps-2-male.svg";
    static constexpr char kRestartIcon[] = ":/img/restart.svg";
    static constexpr char kSoftwareIcon[] = ":/img/software.svg";
    static constexpr char kTemperatureIcon[] = ":/img/temperature.svg";
    static constexpr char kUserAccountIcon[] = ":/img/user-account.svg";
    static constexpr char kUserIcon[] = ":/img/user.svg";
    static constexpr char kVideoCardIcon[] = ":/img/video-card.svg";
    static constexpr char kVirtualMachineIcon[] = ":/img/virtual-machine.svg";

    // A slice of a fill ends after this many milliseconds of making rows, but never before it
    // holds kFillSliceMinRows top-level rows (or the fill's last one): a list that short is whole
    // at once. Entries of many rows each (groups) end it from kFillSliceMaxRows rows on, their
    // children counted.
    static constexpr int kFillSliceMs = 20;
    static constexpr int kFillSliceMinRows = 1000;
    static constexpr int kFillSliceMaxRows = 10000;
    // Entries kept of a list of a computer's own devices (drives, video adapters, monitors,
    // batteries): more than any computer has, so that no honest list is cut, and few enough that
    // the page is built at once.
    static constexpr int kMaxDeviceEntries = 1000;

    explicit SysInfoWidget(QWidget* parent);
    ~SysInfoWidget() override;

    // One of the category texts; empty for a page that shows several categories.
    virtual std::string category() const = 0;
    // What a refresh asks for: by default the page's category alone (nothing when it is empty).
    virtual std::vector<proto::system_info::SystemInfoRequest> requests() const;
    virtual void setSystemInfo(const proto::system_info::SystemInfo& system_info) = 0;
    virtual QTreeWidget* treeWidget() const = 0;
    // By default the whole tree as one table without a title.
    virtual void buildReport(SysInfoReport* report);
    // The tree header's state and whether its columns were fitted.
    virtual QVariantMap saveState() const;
    virtual void restoreState(const QVariantMap& state);

    // Whether rows of the last reply are still going into the tree (see fillTree), or those of
    // the one before still leaving it: what the page shows is not whole yet.
    bool isFilling() const { return fill_ != nullptr || clearing_; }
    // Whether the tree still holds rows of a reply that the last one replaced, leaving it from
    // its end; meanwhile the page shows none of them.
    bool isClearing() const { return clearing_; }
    // Puts the rest of a fill in at once, for a reader that needs the whole page now.
    void finishFill();
    // The time a slice of a fill or of the replaced rows' deletion may take (kFillSliceMs), for
    // tests and benchmarks.
    void setFillSlice(std::chrono::milliseconds slice);
    // The reply the next setSystemInfo calls are given, shared (null for none): a fill then keeps
    // its list from it instead of a copy. The view sets it around the calls.
    void setSharedReply(std::shared_ptr<const proto::system_info::SystemInfo> reply)
    {
        shared_reply_ = std::move(reply);
    }
    // What the cut of the next setSystemInfo calls' payload dropped (nothing by default); the
    // view sets it around the calls, as it does the shared reply.
    void setReplyCuts(const SysInfoRequester::Cuts& cuts) { reply_cuts_ = cuts; }
    // The one line that tells what of the last reply the page leaves out (lists cut to their
    // first entries, texts cut short), as the page shows it above its rows; empty when nothing.
    QString cutNotice() const;

    // Opens a web search for |text| in the desktop's browser.
    static void searchInGoogle(const QString& text);
    // The address searchInGoogle opens for |text|.
    static QUrl searchUrl(const QString& text);

Q_SIGNALS:
    // A request of the page's own, outside the view's refresh.
    void sig_systemInfoRequest(const proto::system_info::SystemInfoRequest& request);

protected:
    // Makes top-level row |index| of a fill, with its children; null for an entry without a row.
    using RowMaker = std::function<QTreeWidgetItem*(int index)>;
    // Which rows of a fill are expanded as they go in.
    enum class Expand
    {
        NONE,
        TOP_LEVEL,
        ALL
    };

    // Puts |count| rows made by |make_row| into the page's tree. A list of a host can be long,
    // and a pass of the event loop must not spend long on it: rows go in slices of about
    // kFillSliceMs, the first at once (so a list of some hundred rows is whole on return) and the
    // rest in the event-loop passes that follow. A sorting tree sorts once, when the last slice
    // is in; |done| runs after that. A new reply (updateTreeEnabled) or fill drops the fill under
    // way with its rows.
    void fillTree(int count, RowMaker make_row, Expand expand = Expand::NONE,
                  std::function<void()> done = {});
    // fillTree over |entries| (a list of the reply setSystemInfo was given), a row each from
    // |make_row(entry)|, or |make_row(entry, index)|. The fill keeps the list: with the shared
    // reply, else as a copy.
    template <typename Entry, typename MakeRow>
    void fillTreeFrom(const google::protobuf::RepeatedPtrField<Entry>& entries, MakeRow make_row,
                      Expand expand = Expand::NONE, std::function<void()> done = {})
    {
        fillTreeFromFirst(entries, entries.size(), std::move(make_row), expand, std::move(done));
    }
    // fillTreeFrom over a list of the computer's own devices, named |what| in the log line of a
    // list longer than kMaxDeviceEntries, which is cut to that many.
    template <typename Entry, typename MakeRow>
    void fillDeviceTreeFrom(const google::protobuf::RepeatedPtrField<Entry>& entries,
                            const char* what, MakeRow make_row, Expand expand = Expand::NONE,
                            std::function<void()> done = {})
    {
        fillTreeFromFirst(entries, keptDevices(entries.size(), what), std::move(make_row), expand,
                          std::move(done));
    }
    // How many of |count| entries of a device list named |what| a page shows: at most
    // kMaxDeviceEntries, with a log line and the page's notice when the list is longer.
    int keptDevices(int count, const char* what);
    // A list of the reply that the page itself cuts to its first |kept| entries, for the notice.
    void noteCutList(int64_t kept);
    // The page's own words for what it leaves out, said before the rest of the notice; the next
    // reply drops them.
    void setOwnCutNotice(const QString& text);
    // Shows the notice in |label| (the page's, placed where it likes) instead of a line above
    // the page's rows.
    void setCutNoticeLabel(QLabel* label);

    // Fits columns 0 to |count| - 1 of the tree to their contents, unless a restored state keeps
    // its widths or the tree is empty.
    void fitColumns(int count);
    void copyRow(QTreeWidgetItem* item);
    void copyColumn(QTreeWidgetItem* item, int column);

    // The one rule of every page: a reply empties the tree (the rows it held are deleted over
    // the next passes of the event loop, those of a long list leaving the tree as they go, before
    // the next fill's rows go in) and drops a fill under way; one that carries the page's
    // field enables the tree, one that lacks it disables it. Returns whether the field is there.
    bool updateTreeEnabled(const proto::system_info::SystemInfo& system_info);

    // Wiring of the two page variants: Copy Row, Copy Name (column 0) and Copy Value (column 1)
    // with a double-click that copies the row; or Copy Row and Copy Value of the column the mouse
    // last entered, with mouse tracking on. The actions work on the current item of the tree
    // whose context menu ran last (the first of |trees| before that).
    void connectParameterActions(const QList<QTreeWidget*>& trees, QAction* copy_row,
                                 QAction* copy_name, QAction* copy_value);
    void connectListActions(QTreeWidget* tree, QAction* copy_row, QAction* copy_value);
    // Runs the search of |action| on the text of |column| of |tree|'s current item.
    void connectSearchAction(QTreeWidget* tree, QAction* action, int column);

    // The context menu of every page: the item under |pos| becomes current, then |actions| (a
    // null entry is a separator) run as a modal menu. Nothing over an empty area.
    void runContextMenu(QTreeWidget* tree, const QPoint& pos, const QList<QAction*>& actions);

    int currentColumn() const { return current_column_; }

private:
    struct Fill;

    // fillTree over the first |count| of |entries|.
    template <typename Entry, typename MakeRow>
    void fillTreeFromFirst(const google::protobuf::RepeatedPtrField<Entry>& entries, int count,
                           MakeRow make_row, Expand expand, std::function<void()> done)
    {
        using List = google::protobuf::RepeatedPtrField<Entry>;
        auto kept = shared_reply_ ? std::shared_ptr<const List>(shared_reply_, &entries)
                                  : std::make_shared<const List>(entries);
        const List* list = kept.get();
        fillTree(
            count,
            [list, make_row](int index) -> QTreeWidgetItem*
            {
                if constexpr (std::is_invocable_v<const MakeRow&, const Entry&, int>)
                    return make_row(list->Get(index), index);
                else
                    return make_row(list->Get(index));
            },
            expand, std::move(done));
        // The fill holds the list for as long as it makes rows from it.
        keepForFill(std::move(kept));
    }

    // Shows cutNotice(), or hides the notice when it is empty.
    void updateCutNotice();

    // Has the fill just started hold |data| until it is freed, which then drops it off the GUI
    // thread (releaseInBackground): a reply of 100,000 entries takes most of a pass to free.
    void keepForFill(std::shared_ptr<const void> data);
    QTreeWidgetItem* actionItem() const;
    // Drops a fill under way, with the rows it put in.
    void cancelFill();
    // Takes every row out of the tree, to be deleted a slice at a time; a long list leaves it
    // from its end a block a slice (see clearing_).
    void retireRows();
    // Deletes the rows of a long list still in the tree from its end, until |deadline|; all of
    // them when it is Forever. True when the tree is empty.
    bool clearSlice(const QDeadlineTimer& deadline);
    // Frees what |fill| holds in a later slice.
    void retireFill(std::unique_ptr<Fill> fill);
    // Runs the slices of the page's work (the replaced rows' deletion, the fill) from the next
    // pass on, unless they run already.
    void runSlices();
    // A slice of the page's work: the replaced rows deleted, then the next rows of the fill, until
    // |deadline|. True when nothing is left.
    bool slice(const QDeadlineTimer& deadline);
    // The next rows of the fill, until |deadline|; all that is left when it is Forever.
    void fillSlice(const QDeadlineTimer& deadline);

    // The tree the copy actions work on; null until the first context menu of a page.
    QTreeWidget* action_tree_ = nullptr;
    QTreeWidget* first_tree_ = nullptr;
    bool columns_fitted_ = false;
    bool columns_restored_ = false;
    // List variant: the column the mouse last entered.
    int current_column_ = 0;

    std::shared_ptr<const proto::system_info::SystemInfo> shared_reply_;
    SysInfoRequester::Cuts reply_cuts_;
    // What of the last reply the page leaves out: the cut of its payload and the page's own.
    SysInfoRequester::Cuts shown_cuts_;
    QString own_notice_;
    // Made when a notice is first shown; a child.
    QLabel* cut_label_ = nullptr;
    std::unique_ptr<Fill> fill_;
    // The tree still holds the rows of a long list that a reply replaced: they go from the end
    // of the tree, deleted as they go, a block at a time in the slices that follow, and the
    // fill of the new reply puts no row in until the tree is empty, so the two lists never show
    // together. Taking 100,000 rows out in one go takes most of a pass: the tree visits each.
    // Meanwhile the view of a flat list shows the children of its first row (none): the old
    // rows are gone from sight at once, and the view has no rows to lay out again after each
    // block.
    bool clearing_ = false;
    // Rows of a reply that another replaced, out of the tree, deleted a slice at a time.
    std::vector<QTreeWidgetItem*> retired_;
    // Fills dropped or done, with the lists they kept, freed a slice at a time.
    std::vector<std::unique_ptr<Fill>> retired_fills_;
    SlicedRunner slicer_{std::chrono::milliseconds(kFillSliceMs)};
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_H
