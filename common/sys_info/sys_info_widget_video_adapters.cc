#include "common/sys_info/sys_info_widget_video_adapters.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_video_adapters.h"

SysInfoWidgetVideoAdapters::SysInfoWidgetVideoAdapters(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoVideoAdapters>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetVideoAdapters::onContextMenu);
}

SysInfoWidgetVideoAdapters::~SysInfoWidgetVideoAdapters() = default;

std::string SysInfoWidgetVideoAdapters::category() const
{
    return kSystemInfo_VideoAdapters;
}

void SysInfoWidgetVideoAdapters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetVideoAdapters::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetVideoAdapters::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
