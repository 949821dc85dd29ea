// The test child's pictures of the router pages and dialogs that have none elsewhere, drawn by a
// real X server in both themes: the unapproved and the quick-support hosts pages, the router
// host dialog, the router password change and the backup's create and restore steps.
//
// None of them waits for a router. A page is given the list a router would send; reaching the
// router's online state would take the worker threads that only GuiApplication::exec() starts,
// a sign-in with a second factor and an 8192-bit handshake, none of which the pictures show.
// The dialogs that run their own loop (exec()) are pictured from inside it and then closed as
// the user would close them.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/gui/gui_application.h"
#include "client/config/record_limits.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/unlock_store.h"
#include "client/ui/management/backup_commands.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/router_host_dialog.h"
#include "client/ui/router_admin/router_temp_hosts_widget.h"
#include "client/ui/router_admin/temp_host_list_model.h"
#include "common/ui/credentials_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <functional>

namespace
{

void saved(const QString& path, bool ok)
{
    std::printf("RESULT saved %s\n", ok ? qPrintable(path) : "");
    std::fflush(stdout);
}

QList<RouterTempHost> tempHosts(bool quick_support)
{
    const qint64 now = QDateTime(QDate(2026, 12, 17), QTime(9, 30)).toSecsSinceEpoch();
    const struct
    {
        quint64 id;
        const char* name;
        const char* os;
        const char* address;
    } hosts[] = {{900112, "RECEPTION-PC", "Windows 11 Pro", "192.168.10.21"},
                 {900118, "lab-node-7", "Debian GNU/Linux 12", "10.0.4.37"},
                 {900131, "WAREHOUSE-SCAN", "Windows 10 IoT", "192.168.10.88"}};
    QList<RouterTempHost> list;
    int i = 0;
    for (const auto& entry : hosts)
    {
        RouterTempHost host;
        host.temp_id = entry.id;
        host.computer_name = QString::fromLatin1(entry.name);
        host.os_name = QString::fromLatin1(entry.os);
        host.address = QString::fromLatin1(entry.address);
        host.version = QStringLiteral("2.8.1");
        host.portable = quick_support;
        host.connect_time = now - 600 * ++i;
        list.append(host);
    }
    return list;
}

// Runs |open|, which shows a modal window and returns when it closes; |inside| gets each modal
// window that appears, from the window's own loop, and closes it.
bool whileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(50);
    QWidget* last = nullptr;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || modal == last || !modal->isVisible())
                             return;
                         last = modal;
                         seen = true;
                         // From a call of its own, so that the poll goes on should |inside|
                         // open a window with a loop of its own in turn.
                         QTimer::singleShot(300, modal, [&inside, modal]() { inside(modal); });
                     });
    poll.start();
    open();
    poll.stop();
    return seen;
}

}  // namespace

int runRouterAdminScreenshots(const QString& out_dir)
{
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    const QString book = makeGuid();
    Database::select(book);
    if (!Database::instance().isValid())
        return 3;
    InstanceSettings::select(book);
    UserSettings().setOnlineCheckEnabled(false);
    // A master password, as every unlocked address book has one (the backup is sealed with it).
    const std::optional<QByteArray> verifier =
        DataCryptor(DataCryptor::instance().key()).encrypt(QByteArray(32, 'v'));
    if (!verifier ||
        !UnlockStore(Database::instance()).setMasterPassword(QByteArray(32, 's'), *verifier, 1))
    {
        return 3;
    }
    LocalHostConfig host;
    host.name = QStringLiteral("Accounting PC");
    host.address = QStringLiteral("192.168.1.14");
    LocalHostStore(Database::instance()).add(host);

    auto* application = GuiApplication::instance();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application->setTheme(theme);
        auto path = [&](const QString& name)
        {
            return QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme);
        };
        auto save = [&](QWidget* widget, const QString& name)
        {
            saved(path(name), widget->grab().save(path(name)));
        };

        // The tab makes the router controller the pages follow.
        ManagementTab tab(nullptr);
        tab.setGeometry(60, 60, 1000, 480);
        tab.show();
        if (!QTest::qWaitForWindowExposed(&tab, 20000))
            return 2;

        for (const bool quick_support : {false, true})
        {
            RouterTempHostsWidget page(quick_support, nullptr);
            page.setGeometry(60, 60, 900, 360);
            page.show();
            if (!QTest::qWaitForWindowExposed(&page, 20000))
                return 2;
            page.model()->setHosts(tempHosts(quick_support));
            page.treeView()->selectionModel()->select(
                page.model()->index(1, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QTest::qWait(300);
            save(&page, quick_support ? QStringLiteral("router-qs-hosts")
                                      : QStringLiteral("router-unapproved-hosts"));
        }

        RouterHost router_host;
        router_host.host_id = 118204332;
        router_host.workspace_id = 5;
        router_host.display_name = QStringLiteral("Build server");
        router_host.computer_name = QStringLiteral("BUILD-SERVER");
        router_host.comment = QStringLiteral("Rack 2, second floor.");
        {
            RouterHostDialog dialog(router_host, &tab);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog, 20000))
                return 2;
            QTest::qWait(300);
            save(&dialog, QStringLiteral("router-host-dialog"));
            dialog.hide();
        }

        // What the sidebar's "Change Password" shows.
        {
            CredentialsDialog dialog(CredentialsDialog::SET_PASSWORD, &tab);
            dialog.setWindowTitle(Sidebar::tr("Change Password"));
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog, 20000))
                return 2;
            QTest::qWait(300);
            save(&dialog, QStringLiteral("router-password-dialog"));
            dialog.hide();
        }

        // Create Backup: the file dialog, then the report once the file is written.
        const QString file = QStringLiteral("%1/backup-%2.fyrel-backup").arg(out_dir, theme);
        QFile::remove(file);
        const auto pickFile = [&](QWidget* modal, const QString& name)
        {
            save(modal, name);
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (!files)
            {
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            // The name typed, then Enter, as the user does it.
            auto* name_edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name_edit)
            {
                files->reject();
                return;
            }
            name_edit->setText(file);
            QTest::keyClick(name_edit, Qt::Key_Return);
        };
        int step = 0;
        const bool created = whileModal(
            [&]() { BackupCommands::exportBook(&tab); },
            [&](QWidget* modal)
            {
                if (step++ == 0)
                {
                    pickFile(modal, QStringLiteral("backup-create-file"));
                    return;
                }
                save(modal, QStringLiteral("backup-create-report"));
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok
                                                                         : QMessageBox::Close)
                        ->click();
                else
                    static_cast<QDialog*>(modal)->reject();
            });
        if (!created || step < 2)
            return 4;

        // Restore from Backup: the file dialog, then the question, answered No.
        step = 0;
        QString report;
        const bool restored_asked =
            whileModal([&]() { BackupCommands::importBook(&tab, &report); },
                       [&](QWidget* modal)
                       {
                           if (step++ == 0)
                           {
                               pickFile(modal, QStringLiteral("backup-restore-file"));
                               return;
                           }
                           save(modal, QStringLiteral("backup-restore-question"));
                           if (auto* box = qobject_cast<QMessageBox*>(modal))
                           {
                               if (QAbstractButton* no = box->button(QMessageBox::No))
                               {
                                   no->click();
                                   return;
                               }
                           }
                           static_cast<QDialog*>(modal)->reject();
                       });
        QFile::remove(file);
        if (!restored_asked || step < 2)
            return 5;
    }
    return 0;
}
