#include "common/sys_info/sys_info_widget_services.h"

#include "messages/system_info_constants.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace
{

// No Designer form: the base builds the same objects under this name.
constexpr char kFormName[] = "SysInfoServices";

}  // namespace

SysInfoWidgetServices::SysInfoWidgetServices(QWidget* parent)
    : SysInfoWidget(parent),
      form_(buildForm(kFormName,
                      {QT_TRANSLATE_NOOP("SysInfoServices", "Copy Row"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Copy Value")},
                      {QT_TRANSLATE_NOOP("SysInfoServices", "Display Name"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Name"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Description"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Status"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Startup Type"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Account"),
                       QT_TRANSLATE_NOOP("SysInfoServices", "Executable File")}))
{
    connectListActions(form_.tree, form_.copy_row, form_.copy_value);
    connect(form_.tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetServices::onContextMenu);
}

SysInfoWidgetServices::~SysInfoWidgetServices() = default;

std::string SysInfoWidgetServices::category() const
{
    return kSystemInfo_Services;
}

void SysInfoWidgetServices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetServices::treeWidget() const
{
    return form_.tree;
}

void SysInfoWidgetServices::onContextMenu(const QPoint& point)
{
    runContextMenu(form_.tree, point, {form_.copy_row, form_.copy_value});
}
