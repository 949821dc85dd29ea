#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H

#include "common/sys_info/sys_info_widget.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class SysInfoSmart;
}  // namespace Ui

// The page of the drives' health: the drive list above, and below it the health pane of the drive
// picked there: the S.M.A.R.T. attribute table of an ATA drive, the SMART / Health Information log
// of an NVMe drive, or one row saying there is nothing. Its report has one table per drive.
//
// GUI thread only; a child of the view.
class SysInfoWidgetSmart final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetSmart(QWidget* parent);
    ~SysInfoWidgetSmart() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    // The health pane.
    QTreeWidget* treeWidget() const override;
    void buildReport(SysInfoReport* report) override;

    // The bytes of |data_units| NVMe data units (1000 blocks of 512 bytes each), held at the
    // largest count when the product does not fit in 64 bits.
    static uint64_t dataUnitsToBytes(uint64_t data_units);

private Q_SLOTS:
    void onCurrentDriveChanged();
    void onContextMenu(const QPoint& point);
    void onHealthContextMenu(const QPoint& point);

private:
    void showContextMenu(QTreeWidget* tree, const QPoint& point);

    // Of drive |index| of the kept message: its title, the labels of its health pane and new
    // items for its health rows (owned by the caller).
    QString driveTitle(int index) const;
    QStringList healthHeader(int index) const;
    QList<QTreeWidgetItem*> healthItems(int index) const;
    QList<QTreeWidgetItem*> ataHealth(int index) const;
    QList<QTreeWidgetItem*> nvmeHealth(int index) const;

    std::unique_ptr<Ui::SysInfoSmart> ui;
    // The last reply's drives; null before the first and after a reply without them.
    std::unique_ptr<proto::system_info::PhysicalDrives> drives_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H
