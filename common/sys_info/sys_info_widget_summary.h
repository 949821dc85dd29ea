#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SUMMARY_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SUMMARY_H

#include "common/sys_info/sys_info_widget.h"

#include <QString>

#include <memory>
#include <optional>

class QVersionNumber;
namespace Ui
{
class SysInfoSummary;
}  // namespace Ui

// The first page of the system-information view: a digest of the remote computer (computer,
// versions, operating system, motherboard, processor, BIOS, memory modules, logical drives) in
// one two-column tree. It has no category of its own: it asks for three, is given every reply,
// keeps the latest data of the five kinds it uses and rebuilds its tree from all it holds.
//
// GUI thread only; a child of the view.
class SysInfoWidgetSummary final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetSummary(QWidget* parent);
    ~SysInfoWidgetSummary() override;

    std::string category() const override;
    std::vector<proto::system_info::SystemInfoRequest> requests() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

    // Shown from the next rebuild on.
    void setClientVersion(const QVersionNumber& version);
    void setHostVersion(const QVersionNumber& version);
    void setRouterVersion(const QVersionNumber& version);

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    void doRebuild();

    std::unique_ptr<Ui::SysInfoSummary> ui;

    std::optional<proto::system_info::Computer> computer_;
    std::optional<proto::system_info::OperatingSystem> operating_system_;
    std::optional<proto::system_info::Processor> processor_;
    std::optional<proto::system_info::Dmi> dmi_;
    std::optional<proto::system_info::LogicalDrives> logical_drives_;

    QString router_version_;
    QString host_version_;
    QString client_version_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_SUMMARY_H
