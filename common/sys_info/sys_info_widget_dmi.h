#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DMI_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DMI_H

#include "base/sliced_runner.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_widget.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Ui
{
class SysInfoDmi;
}  // namespace Ui

// The page of the SMBIOS tables as the host decoded them: the tables tree lists the structure
// types present (one group per type, one child per record where a type has several), and the
// parameters tree shows the records of the table picked there with their labelled values. The
// page only groups, labels and formats; it decodes nothing itself. A table shows its first
// SysInfoRequester::kMaxDmiRecords records. Only the records of the table picked are made into
// rows, those past the first hundred a slice per pass of the event loop; the report's tables are
// made only when a report is asked for.
//
// GUI thread only; a child of the view.
class SysInfoWidgetDmi final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetDmi(QWidget* parent);
    ~SysInfoWidgetDmi() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;
    // One table per shown group, each with every record of its type.
    void buildReport(SysInfoReport* report) override;

    // Whether records of the table picked are still going into the parameters pane.
    bool isFillingParameters() const { return params_runner_.running(); }

private Q_SLOTS:
    void onContextMenu(const QPoint& point);
    void onParametersContextMenu(const QPoint& point);
    void onCurrentTableChanged();

private:
    void showContextMenu(QTreeWidget* tree, const QPoint& point);
    void addGroup(int kind, const char* icon, const QString& caption, const QStringList& titles);
    // The record items of |kind|: every record with |index| below 0, else that one alone (none
    // when it is outside the list). The caller owns them.
    QList<QTreeWidgetItem*> tableItems(int kind, int index) const;
    QStringList parametersHeader() const;
    // Fits both columns of the parameters pane to their contents.
    void fitParameters();

    QString biosTitle(int index) const;
    QString baseboardTitle(int index) const;
    QString chassisTitle(int index) const;
    QString processorTitle(int index) const;
    QString cacheTitle(int index) const;
    QString portConnectorTitle(int index) const;
    QString systemSlotTitle(int index) const;
    QString onBoardDeviceTitle(int index) const;
    QString memoryArrayTitle(int index) const;
    QString memoryDeviceTitle(int index) const;
    QString memoryErrorTitle(int index) const;
    QString memoryArrayAddressTitle(int index) const;
    QString memoryDeviceAddressTitle(int index) const;
    QString probeTitle(int kind, int index) const;
    QString coolingDeviceTitle(int index) const;
    QString additionalInfoTitle(int index) const;
    QString tpmDeviceTitle(int index) const;
    QString processorInfoExtTitle(int index) const;
    QString firmwareInventoryTitle(int index) const;

    QList<QTreeWidgetItem*> biosParameters(int index) const;
    QList<QTreeWidgetItem*> baseboardParameters(int index) const;
    QList<QTreeWidgetItem*> chassisParameters(int index) const;
    QList<QTreeWidgetItem*> processorParameters(int index) const;
    QList<QTreeWidgetItem*> cacheParameters(int index) const;
    QList<QTreeWidgetItem*> portConnectorParameters(int index) const;
    QList<QTreeWidgetItem*> systemSlotParameters(int index) const;
    QList<QTreeWidgetItem*> onBoardDeviceParameters(int index) const;
    QList<QTreeWidgetItem*> oemStringsParameters() const;
    QList<QTreeWidgetItem*> configurationOptionParameters() const;
    QList<QTreeWidgetItem*> memoryArrayParameters(int index) const;
    QList<QTreeWidgetItem*> memoryDeviceParameters(int index) const;
    QList<QTreeWidgetItem*> memoryErrorParameters(int index) const;
    QList<QTreeWidgetItem*> memoryArrayAddressParameters(int index) const;
    QList<QTreeWidgetItem*> memoryDeviceAddressParameters(int index) const;
    QList<QTreeWidgetItem*> probeParameters(int kind, int index) const;
    QList<QTreeWidgetItem*> coolingDeviceParameters(int index) const;
    QList<QTreeWidgetItem*> systemBootParameters() const;
    QList<QTreeWidgetItem*> additionalInfoParameters(int index) const;
    QList<QTreeWidgetItem*> tpmDeviceParameters(int index) const;
    QList<QTreeWidgetItem*> processorInfoExtParameters(int index) const;
    QList<QTreeWidgetItem*> firmwareInventoryParameters(int index) const;
    QList<QTreeWidgetItem*> miscParameters() const;

    // The kind's record count (of those sent, the first kMaxDmiRecords), title, rows, caption
    // and icon; a kind outside 0 to 24 has none.
    int recordCount(int kind) const;
    int sentRecordCount(int kind) const;
    QString recordTitle(int kind, int index) const;
    QList<QTreeWidgetItem*> recordParameters(int kind, int index) const;
    QString groupCaption(int kind) const;
    static const char* groupIcon(int kind);
    static bool isSingleTable(int kind);

    std::unique_ptr<Ui::SysInfoDmi> ui;
    // The last reply's tables; null before the first and after a reply without them.
    std::unique_ptr<proto::system_info::Dmi> dmi_;

    // The records of the table picked that go into the parameters pane in later passes.
    SlicedRunner params_runner_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_DMI_H
