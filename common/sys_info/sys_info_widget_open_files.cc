/*
 * Lists open files as flat rows of path, user name and lock count. Unlike a page of groups, it has
 * no name and value pairs, so it uses the list actions and offers to copy a row or a value.
 */
#include "common/sys_info/sys_info_widget_open_files.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_open_files.h"

SysInfoWidgetOpenFiles::SysInfoWidgetOpenFiles(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoOpenFiles>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetOpenFiles::onContextMenu);

    // The column order here is that of the texts in setSystemInfo(): path, user, lock count. A
    // change to one needs the same change in the other.
    ui->tree->setColumnWidth(0, 250);
    ui->tree->setColumnWidth(1, 120);
    ui->tree->setColumnWidth(2, 100);
}

SysInfoWidgetOpenFiles::~SysInfoWidgetOpenFiles() = default;

std::string SysInfoWidgetOpenFiles::category() const
{
    return kSystemInfo_OpenFiles;
}

void SysInfoWidgetOpenFiles::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    // Numbers are kept as text, so a numeric column sorts as text does.
    const QIcon icon(QString::fromLatin1(kNasIcon));
    // The icon is built once and captured by value, so the rows share one icon instead of loading
    // it anew for each file.
    fillTreeFrom(system_info.open_files().open_file(),
                 [icon](const proto::system_info::OpenFiles_OpenFile& file)
                 {
                     return sysInfoListRow(icon, {QString::fromStdString(file.file_path()),
                                                  QString::fromStdString(file.user_name()),
                                                  QString::number(file.lock_count())});
                 });
}

QTreeWidget* SysInfoWidgetOpenFiles::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetOpenFiles::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
