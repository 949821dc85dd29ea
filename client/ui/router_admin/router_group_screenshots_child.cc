// The test child's pictures of the page of a space and of the group dialog, drawn by a real X
// server in both themes. Neither needs a router: the page and the dialog are given the lists a
// router would send.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/gui/gui_application.h"
#include "client/config/record_limits.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/router_group_dialog.h"
#include "client/ui/router_admin/router_group_widget.h"

#include <QDateTime>
#include <QTest>
#include <QTreeView>

#include <cstdio>

namespace
{

RouterHostList hostsOfMain()
{
    RouterHostList list;
    list.error_code = QStringLiteral("ok");
    list.workspace_id = 5;
    const qint64 now = QDateTime(QDate(2026, 3, 2), QTime(9, 30)).toSecsSinceEpoch();
    const struct
    {
        quint64 id;
        const char* name;
        const char* os;
        bool online;
    } hosts[] = {{118204331, "Accounting PC", "Windows 11 Pro", true},
                 {118204332, "Build server", "Debian GNU/Linux 12", true},
                 {118204335, "Reception", "Windows 10 Pro", false},
                 {118204340, "Warehouse scanner", "Ubuntu 24.04 LTS", true}};
    for (const auto& entry : hosts)
    {
        RouterHost host;
        host.host_id = entry.id;
        host.workspace_id = 5;
        host.display_name = QString::fromLatin1(entry.name);
        host.computer_name =
            host.display_name.toUpper().replace(QLatin1Char(' '), QLatin1Char('-'));
        host.os_name = QString::fromLatin1(entry.os);
        host.version = QStringLiteral("2.8.1");
        host.cpu_arch = QStringLiteral("x86_64");
        host.online = entry.online;
        host.last_connect = now - 3600;
        host.last_modify = now - 86400;
        list.hosts.append(host);
    }
    list.total_count = list.hosts.size();
    return list;
}

RouterGroupList groupsOfMain()
{
    RouterGroupList list;
    list.error_code = QStringLiteral("ok");
    list.workspace_id = 5;
    const struct
    {
        qint64 id;
        qint64 parent;
        const char* name;
    } groups[] = {{3, 0, "Office"}, {10, 3, "Servers"}, {12, 0, "Warehouse"}};
    for (const auto& entry : groups)
    {
        RouterGroup group;
        group.entry_id = entry.id;
        group.parent_id = entry.parent;
        group.workspace_id = 5;
        group.revision = 1;
        group.name = QString::fromLatin1(entry.name);
        group.comment = QStringLiteral("Machines in the server room, second floor.");
        list.groups.append(group);
    }
    return list;
}

void result(const QString& path, bool saved)
{
    std::printf("RESULT saved %s\n", saved ? qPrintable(path) : "");
    std::fflush(stdout);
}

}  // namespace

int runRouterGroupScreenshots(const QString& out_dir)
{
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    const QString book = makeGuid();
    Database::select(book);
    if (!Database::instance().isValid())
        return 3;
    InstanceSettings::select(book);
    UserSettings().setOnlineCheckEnabled(false);

    auto* application = GuiApplication::instance();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application->setTheme(theme);
        const auto save = [&](QWidget* widget, const QString& name)
        {
            const QString path = QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme);
            result(path, widget->grab().save(path));
        };

        // The tab makes the router controller the page and the dialog follow.
        ManagementTab tab(nullptr);
        tab.setGeometry(60, 60, 1100, 500);
        RouterGroupWidget* page = tab.routerGroupWidget();
        tab.switchContent(page);
        tab.show();
        if (!QTest::qWaitForWindowExposed(&tab, 20000))
            return 2;
        page->showGroup(5, 0);
        page->onHostListReceived(hostsOfMain());
        page->treeView()->selectionModel()->select(
            page->model()->index(1, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::qWait(300);
        save(page, QStringLiteral("router-group-page"));

        RouterGroupDialog dialog(5, QStringLiteral("Main"), 10, 0, &tab);
        dialog.onGroupListReceived(groupsOfMain());
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog, 20000))
            return 2;
        QTest::qWait(300);
        save(&dialog, QStringLiteral("router-group-dialog"));
        dialog.hide();
    }
    return 0;
}
