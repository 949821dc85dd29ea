#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_LICENSES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_LICENSES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoLicenses;
}  // namespace Ui

// The page of the software licences: one group per product with its owner, organization, product
// key and the like, as the host reports them (shown and copied for the host's administrator; the
// page never logs them).
//
// GUI thread only; a child of the view.
class SysInfoWidgetLicenses final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetLicenses(QWidget* parent);
    ~SysInfoWidgetLicenses() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

    // "Unknown Field" for a type the table does not know.
    static QString fieldTypeToString(int type);

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoLicenses> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_LICENSES_H
