#include "common/sys_info/sys_info_widget_processes.h"

#include "messages/system_info_constants.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace
{

// No Designer form: the base builds the same objects under this name.
constexpr char kFormName[] = "SysInfoProcesses";

}  // namespace

SysInfoWidgetProcesses::SysInfoWidgetProcesses(QWidget* parent)
    : SysInfoWidget(parent),
      form_(buildForm(kFormName,
                      {QT_TRANSLATE_NOOP("SysInfoProcesses", "Copy Row"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "Copy Name"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "Copy Value")},
                      {QT_TRANSLATE_NOOP("SysInfoProcesses", "Name"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "ID"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "Memory"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "Session ID"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "User Name"),
                       QT_TRANSLATE_NOOP("SysInfoProcesses", "Path")}))
{
    connectParameterActions({form_.tree}, form_.copy_row, form_.copy_name, form_.copy_value);
    connect(form_.tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetProcesses::onContextMenu);
}

SysInfoWidgetProcesses::~SysInfoWidgetProcesses() = default;

std::string SysInfoWidgetProcesses::category() const
{
    return kSystemInfo_Processes;
}

void SysInfoWidgetProcesses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetProcesses::treeWidget() const
{
    return form_.tree;
}

void SysInfoWidgetProcesses::onContextMenu(const QPoint& point)
{
    runContextMenu(form_.tree, point, {form_.copy_row, form_.copy_name, form_.copy_value});
}
