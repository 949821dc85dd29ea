#include "common/sys_info/sys_info_widget_open_files.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_open_files.h"

SysInfoWidgetOpenFiles::SysInfoWidgetOpenFiles(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoOpenFiles>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetOpenFiles::onContextMenu);
}

SysInfoWidgetOpenFiles::~SysInfoWidgetOpenFiles() = default;

std::string SysInfoWidgetOpenFiles::category() const
{
    return kSystemInfo_OpenFiles;
}

void SysInfoWidgetOpenFiles::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetOpenFiles::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetOpenFiles::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
