/*
 * Shows the network shares of a system info message, one group per share. setSystemInfo() builds
 * the rows of a share first and then the group that carries them, and fillTreeFrom() puts the
 * groups into the tree. Empty text fields are left out, but both use counts always appear. The
 * copy actions and the context menu are wired once, in the constructor.
 */
#include "common/sys_info/sys_info_widget_net_shares.h"

#include "base/logging.h"
#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_net_shares.h"

#include <limits>

using proto::system_info::NetworkShares_Share;

SysInfoWidgetNetShares::SysInfoWidgetNetShares(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoNetShares>())
{
    // The tree and the actions exist only after this call, so the connections have to follow it.
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetNetShares::onContextMenu);
}

// Kept out of the header, where the Ui class is incomplete and unique_ptr could not delete it.
SysInfoWidgetNetShares::~SysInfoWidgetNetShares() = default;

std::string SysInfoWidgetNetShares::category() const
{
    return kSystemInfo_NetworkShares;
}

void SysInfoWidgetNetShares::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
    {
        LOG(LS_INFO) << "No network shares";
        return;
    }

    auto make_row = [](const NetworkShares_Share& share)
    {
        QList<QTreeWidgetItem*> rows;
        if (!share.description().empty())
            rows.append(SysInfoGroupItem::row(tr("Description"), share.description()));
        if (!share.type().empty())
            rows.append(SysInfoGroupItem::row(tr("Type"), share.type()));
        if (!share.local_path().empty())
            rows.append(SysInfoGroupItem::row(tr("Local Path"), share.local_path()));
        // Zero is a real answer here and shows as "0", unlike an empty text, which drops its row.
        // A share with no texts therefore still has its two count rows.
        rows.append(
            SysInfoGroupItem::row(tr("Current Uses"), QString::number(share.current_uses())));
        // All bits set is the host's "no limit"; 0 is an ordinary count.
        rows.append(SysInfoGroupItem::row(tr("Maximum Uses"),
                                          share.max_uses() == std::numeric_limits<uint32_t>::max()
                                              ? tr("Not limited")
                                              : QString::number(share.max_uses())));

        return new SysInfoGroupItem(kNasIcon, QString::fromStdString(share.name()), rows);
    };
    fillTreeFrom(system_info.network_shares().share(), make_row, Expand::TOP_LEVEL,
                 [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetNetShares::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetNetShares::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
