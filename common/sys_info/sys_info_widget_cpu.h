#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_CPU_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_CPU_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoCpu;
}  // namespace Ui

// The page of the processor: its identity rows, its caches and five groups of features, each a
// group of the one two-column tree, rebuilt from every reply alone.
//
// GUI thread only; a child of the view.
class SysInfoWidgetCpu final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetCpu(QWidget* parent);
    ~SysInfoWidgetCpu() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    // The rows of one group each: the identity rows, one item per cache, and the features of
    // group |index| (0 instruction set, 1 security, 2 power management, 3 virtualization, any
    // other the rest).
    static QList<QTreeWidgetItem*> identityParameters(
        const proto::system_info::Processor& processor);
    static QList<QTreeWidgetItem*> cacheParameters(const proto::system_info::Processor& processor);
    static QList<QTreeWidgetItem*> featureParameters(const proto::system_info::Processor& processor,
                                                     int index);

    std::unique_ptr<Ui::SysInfoCpu> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_CPU_H
