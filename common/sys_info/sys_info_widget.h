#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_H

#include "messages/system_info.pb.h"

#include <QList>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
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

    // Opens a web search for |text| in the desktop's browser.
    static void searchInGoogle(const QString& text);
    // The address searchInGoogle opens for |text|.
    static QUrl searchUrl(const QString& text);

Q_SIGNALS:
    // A request of the page's own, outside the view's refresh.
    void sig_systemInfoRequest(const proto::system_info::SystemInfoRequest& request);

protected:
    // Fits columns 0 to |count| - 1 of the tree to their contents, unless a restored state keeps
    // its widths or the tree is empty.
    void fitColumns(int count);
    void copyRow(QTreeWidgetItem* item);
    void copyColumn(QTreeWidgetItem* item, int column);

    // The one rule of every page: a reply that carries the page's field enables the tree, one
    // that lacks it empties and disables it. Returns whether the field is there.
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
    QTreeWidgetItem* actionItem() const;

    // The tree the copy actions work on; null until the first context menu of a page.
    QTreeWidget* action_tree_ = nullptr;
    QTreeWidget* first_tree_ = nullptr;
    bool columns_fitted_ = false;
    bool columns_restored_ = false;
    // List variant: the column the mouse last entered.
    int current_column_ = 0;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_H
