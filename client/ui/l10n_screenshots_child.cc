// The main window over a small address book, the settings tab and a file transfer window in one
// interface language and the light theme, for the X11 pictures of the translations. Prints
// "RESULT layout rtl|ltr", "RESULT saved <path>" for each picture and "RESULT clipped <window>
// <widget> <text>" for each label or button narrower than its text.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/gui/gui_application.h"
#include "client/config/record_limits.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/file_transfer/file_transfer_window.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/settings/settings_tab.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace
{

void result(const char* name, const QString& value)
{
    std::printf("RESULT %s %s\n", name, qPrintable(value));
    std::fflush(stdout);
}

// Labels and buttons on screen whose text needs more room than the layout gave them.
void reportClipped(QWidget* window, const QString& name)
{
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() ||
            label->width() >= label->minimumSizeHint().width())
        {
            continue;
        }
        result("clipped", QStringLiteral("%1 %2 %3").arg(name, label->objectName(), label->text()));
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (!button->isVisible() || button->text().isEmpty() ||
            button->width() >= button->sizeHint().width())
        {
            continue;
        }
        result("clipped",
               QStringLiteral("%1 %2 %3").arg(name, button->objectName(), button->text()));
    }
}

bool takePicture(QWidget* window, const QString& out_dir, const QString& name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 20000))
        return false;
    QTest::qWait(300);
    const QString path = QStringLiteral("%1/%2-light.png").arg(out_dir, name);
    result("saved", window->grab().save(path) ? path : QString());
    reportClipped(window, name);
    return true;
}

bool fillAddressBook()
{
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    const QString book = makeGuid();
    Database::select(book);
    if (!Database::instance().isValid())
        return false;
    InstanceSettings::select(book);
    UserSettings().setOnlineCheckEnabled(false);

    LocalGroupConfig office;
    office.name = QStringLiteral("Office");
    LocalGroupStore(Database::instance()).add(office);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int n = 0;
    for (const char* name : {"Accounting PC", "Reception", "Build server"})
    {
        LocalHostConfig host;
        host.name = QString::fromLatin1(name);
        host.group_id = office.id;
        host.address = QStringLiteral("192.168.1.%1").arg(10 + n++);
        host.comment = QStringLiteral("Second floor");
        host.create_time = now - 86400 * 30;
        host.modify_time = now - 3600;
        LocalHostStore(Database::instance()).add(host);
    }
    return true;
}

}  // namespace

int runLocaleScreenshots(const QString& out_dir, const QString& locale)
{
    auto* application = GuiApplication::instance();
    // As start-up leaves it: stored, so that the settings tab shows it chosen.
    UserSettings().setLocale(locale);
    application->setLocale(locale);
    application->setTheme(QStringLiteral("light"));
    result("layout", QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                           : QStringLiteral("ltr"));
    if (!fillAddressBook())
        return 3;
    {
        // The settings tab needs the router controller the main window makes.
        MainWindow window;
        window.setGeometry(60, 60, 1000, 700);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 20000))
            return 2;
        QTreeWidget* tree = window.managementTab()->sidebar()->treeWidget();
        const QList<QTreeWidgetItem*> rows =
            tree->findItems(QStringLiteral("Office"), Qt::MatchExactly | Qt::MatchRecursive);
        if (!rows.isEmpty())
            tree->setCurrentItem(rows.first());
        tree->expandAll();
        if (!takePicture(&window, out_dir, QStringLiteral("l10n-main-window-") + locale))
            return 2;

        SettingsTab tab(nullptr);
        tab.resize(1000, 800);
        if (!takePicture(&tab, out_dir, QStringLiteral("l10n-settings-") + locale))
            return 2;
    }
    {
        // Its panels and tool bars, as they stand once a session is up.
        FileTransferWindow window;
        window.resize(1000, 700);
        window.statusOverlay()->hide();
        if (!takePicture(&window, out_dir, QStringLiteral("l10n-file-transfer-") + locale))
            return 2;
    }
    return 0;
}
