#include "common/sys_info/sys_info_widget_local_users.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_rows.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_local_users.h"

#include <algorithm>
#include <limits>

using proto::system_info::LocalUsers_LocalUser;

SysInfoWidgetLocalUsers::SysInfoWidgetLocalUsers(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoLocalUsers>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetLocalUsers::onContextMenu);
}

SysInfoWidgetLocalUsers::~SysInfoWidgetLocalUsers() = default;

std::string SysInfoWidgetLocalUsers::category() const
{
    return kSystemInfo_LocalUsers;
}

void SysInfoWidgetLocalUsers::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    auto yesNo = [](bool value)
    {
        return value ? tr("Yes") : tr("No");
    };

    auto make_row = [yesNo](const LocalUsers_LocalUser& user) -> QTreeWidgetItem*
    {
        if (user.name().empty())
            return nullptr;

        QList<QTreeWidgetItem*> rows;
        if (!user.full_name().empty())
            rows.append(SysInfoGroupItem::row(tr("Full Name"), user.full_name()));
        if (!user.home_dir().empty())
            rows.append(SysInfoGroupItem::row(tr("Home Directory"), user.home_dir()));
        rows.append(SysInfoGroupItem::row(tr("Disabled"), yesNo(user.disabled())));
        rows.append(SysInfoGroupItem::row(tr("Password Expired"), yesNo(user.password_expired())));
        rows.append(
            SysInfoGroupItem::row(tr("Don't Expire Password"), yesNo(user.dont_expire_password())));
        // A time past what a signed count of seconds holds is shown as the largest one.
        const auto logon = static_cast<int64_t>(std::min<uint64_t>(
            user.last_logon_time(), static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
        rows.append(SysInfoGroupItem::row(
            tr("Last Logon"), logon != 0 ? Formatter::timeToString(logon) : tr("Never")));
        if (user.group_size() > 0)
        {
            QList<QTreeWidgetItem*> groups;
            for (const auto& group : user.group())
                groups.append(
                    SysInfoGroupItem::row(QString::fromStdString(group.name()), QString()));
            QTreeWidgetItem* row = SysInfoGroupItem::row(tr("Groups"), QString());
            row->addChildren(groups);
            rows.append(row);
        }

        return new SysInfoGroupItem(user.disabled() ? kLockedUserIcon : kUserIcon,
                                    QString::fromStdString(user.name()), rows);
    };
    fillTreeFrom(system_info.local_users().local_user(), make_row, Expand::ALL,
                 [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetLocalUsers::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetLocalUsers::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
