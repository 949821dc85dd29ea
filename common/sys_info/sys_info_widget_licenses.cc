#include "common/sys_info/sys_info_widget_licenses.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_licenses.h"

using proto::system_info::Licenses_License;
using proto::system_info::Licenses_License_Field;

SysInfoWidgetLicenses::SysInfoWidgetLicenses(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoLicenses>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetLicenses::onContextMenu);
}

SysInfoWidgetLicenses::~SysInfoWidgetLicenses() = default;

std::string SysInfoWidgetLicenses::category() const
{
    return kSystemInfo_Licenses;
}

void SysInfoWidgetLicenses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    auto make_row = [](const Licenses_License& license) -> QTreeWidgetItem*
    {
        QList<QTreeWidgetItem*> rows;
        for (const Licenses_License_Field& field : license.field())
        {
            if (!field.value().empty())
                rows.append(SysInfoGroupItem::row(fieldTypeToString(field.type()), field.value()));
        }
        if (rows.isEmpty())
            return nullptr;
        return new SysInfoGroupItem(kCertificateIcon,
                                    QString::fromStdString(license.product_name()), rows);
    };
    fillTreeFrom(system_info.licenses().license(), make_row, Expand::TOP_LEVEL,
                 [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetLicenses::treeWidget() const
{
    return ui->tree;
}

// static
QString SysInfoWidgetLicenses::fieldTypeToString(int type)
{
    switch (type)
    {
        case Licenses_License_Field::TYPE_OWNER:
            return tr("Owner");
        case Licenses_License_Field::TYPE_ORGANIZATION:
            return tr("Organization");
        case Licenses_License_Field::TYPE_PRODUCT_KEY:
            return tr("Product Key");
        case Licenses_License_Field::TYPE_PRODUCT_ID:
            return tr("Product ID");
        case Licenses_License_Field::TYPE_LICENSE_VERSION:
            return tr("License Version");
        case Licenses_License_Field::TYPE_LICENSE_TYPE:
            return tr("License Type");
        default:
            return tr("Unknown Field");
    }
}

void SysInfoWidgetLicenses::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
