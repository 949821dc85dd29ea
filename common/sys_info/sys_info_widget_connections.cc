#include "common/sys_info/sys_info_widget_connections.h"

#include "messages/system_info_constants.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace
{

// No Designer form: the base builds the same objects under this name.
constexpr char kFormName[] = "SysInfoConnections";

}  // namespace

SysInfoWidgetConnections::SysInfoWidgetConnections(QWidget* parent)
    : SysInfoWidget(parent),
      form_(buildForm(kFormName,
                      {QT_TRANSLATE_NOOP("SysInfoConnections", "Copy Row"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "Copy Value")},
                      {QT_TRANSLATE_NOOP("SysInfoConnections", "Process Name"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "Protocol"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "Local Address"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "Local Port"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "Remote Address"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "Remote Port"),
                       QT_TRANSLATE_NOOP("SysInfoConnections", "State")}))
{
    connectListActions(form_.tree, form_.copy_row, form_.copy_value);
    connect(form_.tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetConnections::onContextMenu);
}

SysInfoWidgetConnections::~SysInfoWidgetConnections() = default;

std::string SysInfoWidgetConnections::category() const
{
    return kSystemInfo_Connections;
}

void SysInfoWidgetConnections::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetConnections::treeWidget() const
{
    return form_.tree;
}

void SysInfoWidgetConnections::onContextMenu(const QPoint& point)
{
    runContextMenu(form_.tree, point, {form_.copy_row, form_.copy_value});
}
