#include "common/sys_info/sys_info_widget_printers.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_printers.h"

SysInfoWidgetPrinters::SysInfoWidgetPrinters(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoPrinters>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetPrinters::onContextMenu);
}

SysInfoWidgetPrinters::~SysInfoWidgetPrinters() = default;

std::string SysInfoWidgetPrinters::category() const
{
    return kSystemInfo_Printers;
}

void SysInfoWidgetPrinters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetPrinters::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetPrinters::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
