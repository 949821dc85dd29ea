/*
 * Walks the management tab through an administrator's session against a router running as a child
 * process. The test writes the router's data to files, starts it, reads its port from its output,
 * stores a matching configuration and then acts on the widgets with mouse and keyboard events.
 * Replies arrive asynchronously, so nearly every step waits for a row count or a dialog before the
 * next one begins. The counts build on each other: each filter narrows what the previous step
 * left, so the steps can't be reordered.
 */
#include "client/ui/management/management_tab.h"

#include "client/ui/management/management_tab_fixture.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/ui/management/management_action_rules.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/router_access_log_widget.h"
#include "client/ui/router_admin/router_clients_widget.h"
#include "common/ui/date_edit.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_admin.pb.h"
#include "tests/peers/totp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace
{

// An authenticator secret the router process and the test share.
const QByteArray kSecret = QByteArray::fromHex("3132333435363738393031323334353637383930");

// The fake router as a process of its own, as the client meets a real one: it shares no memory
// with the test, signs the administrator in with a code from the authenticator, and serves the
// clients and the access log it was started with. It ends when the test closes its input.
class RouterProcess
{
public:
    // The child announces itself with a first output line such as "port 8060". False when it
    // doesn't start, says something else or gives no usable number.
    bool start(const QStringList& arguments)
    {
        process_.setProgram(QStringLiteral(FYREL_FAKE_ROUTER_PROCESS));
        process_.setArguments(arguments);
        // Errors go straight to the test's own error output, while standard output stays readable
        // here for the port line.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted(10000))
            return false;
        // Waits in short steps until a whole line is there, because a single readyRead may bring
        // only part of it. After 30 seconds readLine() takes what there is and the prefix check
        // decides.
        QElapsedTimer timer;
        timer.start();
        while (!process_.canReadLine() && timer.elapsed() < 30000) process_.waitForReadyRead(100);
        const QByteArray line = process_.readLine().trimmed();
        if (!line.startsWith("port "))
            return false;
        // Skips the five characters of "port ". toInt() gives 0 for text that is no number, which
        // the next line refuses.
        port_ = line.mid(5).toInt();
        return port_ > 0;
    }

    // Closes its input; its exit code.
    int stop()
    {
        // The child sees the end of its input and is expected to exit by itself. It is killed only
        // after 10 seconds, and the second wait collects it.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
        {
            process_.kill();
            process_.waitForFinished(5000);
            return -1;
        }
        // A crash also counts as -1, so 0 means a normal exit with code 0.
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    // A failed ASSERT returns from the test early; the child is still ended here.
    ~RouterProcess()
    {
        if (process_.state() != QProcess::NotRunning)
            stop();
    }

    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};

// False when the file can't be opened or takes fewer bytes than the message has. The file is
// closed on return, so the router process can read it whole.
template <class Message>
bool writeMessage(const QString& path, const Message& message)
{
    QFile file(path);
    const std::string bytes = message.SerializeAsString();
    return file.open(QFile::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// Finds widgets in the tab and sends them events at the place where they are drawn. The helpers
// that use ASSERT return void, as googletest requires, and a failure leaves only the helper, not
// the calling test.
class RouterWalkThroughTest : public ManagementTabFixture
{
protected:
    // Searches all levels of the tree, since a page's row may lie below others. Null when no row
    // has exactly this text.
    QTreeWidgetItem* sidebarItem(const QString& text) const
    {
        const QList<QTreeWidgetItem*> items =
            tab_->sidebar()->treeWidget()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }

    // A click on a sidebar row, as the user makes it.
    void clickSidebar(const QString& text)
    {
        QTreeWidget* tree = tab_->sidebar()->treeWidget();
        QTreeWidgetItem* item = nullptr;
        // The row may appear only after the router has answered, so it is looked up anew on each
        // poll.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return (item = sidebarItem(text)) != nullptr; }, 5000))
            << text.toStdString();
        // A row under a collapsed parent has an empty rectangle, and one scrolled out of view lies
        // outside the viewport; the click would miss both.
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(item).center());
    }

    // Opens the calendar of |field| with its button and picks the day before the one it shows
    // by the keyboard.
    static void pickPreviousDay(DateEdit* field)
    {
        auto* button = field->findChild<QAbstractButton*>();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* calendar = field->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return calendar->isVisible(); }, 5000));
        // The object name Qt itself gives the day grid inside QCalendarWidget. The keys have to go
        // to the grid, not to the calendar around it.
        QWidget* days = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_NE(days, nullptr);
        // Left moves the selection back one day, and Return accepts it and closes the popup.
        QTest::keyClick(days, Qt::Key_Left);
        QTest::keyClick(days, Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
    }

    // |row| has to be scrolled into view already, as nothing here brings it there.
    static void clickRow(QTreeView* view, int row)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 0)).center());
    }
};

// As a new administrator would, against the router as a separate process: signs in with a code,
// filters the access log by a day (from the calendar) and a user, goes to page 2 of 25 entries,
// exports it through the file dialog, then disconnects a client on the Clients page.
TEST_F(RouterWalkThroughTest, AdministratorFiltersPagesExportsAndDisconnects)
{
    const QDate today = QDate::currentDate();
    const QDate day = today.addDays(-1);
    // Noon keeps the entries within their day even when a clock change makes a day 23 or 25 hours
    // long.
    const qint64 noon = QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
    proto::router::AccessLogList log;
    // Entries 0 to 29 are ann's and 30 to 34 bob's, all yesterday; 35 to 39 are ann's from the day
    // before. So the list shrinks from 40 to 35 by date and to 30 by user.
    for (int i = 0; i < 40; ++i)
    {
        proto::router::AccessLogEntry* entry = log.add_entry();
        entry->set_entry_id(i + 1);
        // 30 sessions of ann that day; others by bob, or two days back.
        entry->set_user_name(i < 30 || i >= 35 ? "ann" : "bob");
        // One second apart, so that the newest-first order within the day is definite.
        entry->set_time(i < 35 ? noon + i : noon - 86400);
        entry->set_session_type(i % 2 ? proto::peer::SESSION_TYPE_DESKTOP
                                      : proto::peer::SESSION_TYPE_FILE_TRANSFER);
        entry->set_client_computer_name("laptop-" + std::to_string(i));
        entry->set_host_id(static_cast<uint64_t>(1000 + i));
        entry->set_host_computer_name("host-" + std::to_string(i));
    }
    proto::router::ClientList clients;
    for (int i = 1; i <= 3; ++i)
    {
        proto::router::ClientInfo* client = clients.add_client();
        client->set_entry_id(i);
        client->set_computer_name("pc-" + std::to_string(i));
        client->set_user_name("admin");
        client->set_ip_address("10.0.0." + std::to_string(i));
    }
    QTemporaryDir dir;
    const QString log_file = dir.filePath(QStringLiteral("log.bin"));
    const QString clients_file = dir.filePath(QStringLiteral("clients.bin"));
    ASSERT_TRUE(writeMessage(log_file, log));
    ASSERT_TRUE(writeMessage(clients_file, clients));

    // Declared after |dir|, so on an early return the process ends before its files are removed.
    RouterProcess router;
    ASSERT_TRUE(router.start({QStringLiteral("--account"), QStringLiteral("admin"),
                              QStringLiteral("admin pass"), QStringLiteral("19"),
                              QStringLiteral("--totp-secret"), QString::fromLatin1(kSecret.toHex()),
                              QStringLiteral("--clients"), clients_file,
                              QStringLiteral("--access-log"), log_file}));

    startWorkers();
    RouterConfig config;
    // The port is known only once start() has succeeded.
    config.address = QStringLiteral("127.0.0.1:%1").arg(router.port());
    config.username = QStringLiteral("admin");
    config.password = SecureString(QStringLiteral("admin pass"));
    config.session_type = proto::router::SESSION_TYPE_ADMIN;
    store(config);

    // Made after the configuration is stored; the sign-in then starts without a further step from
    // the test.
    tab_ = std::make_unique<ManagementTab>(nullptr);
    tab_->resize(1000, 600);
    tab_->show();
    // Events aimed at positions need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));

    // The second sign-in stage: the code of the authenticator, typed and confirmed with Enter.
    // The handshake's 8192-bit group is slow in a debug build on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return tab_->twoFactorDialog() != nullptr; }, 60000));
    QDialog* code_dialog = tab_->twoFactorDialog();
    auto* code = code_dialog->findChild<QLineEdit*>(QStringLiteral("edit_code"));
    ASSERT_NE(code, nullptr);
    // The code depends on the time, so it is computed right before it is typed, from the same
    // secret the router got in hex.
    QTest::keyClicks(code, Totp::code(kSecret, QDateTime::currentSecsSinceEpoch()));
    QTest::keyClick(code, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([]() { return RouterController::status() == RouterStatus::ONLINE; },
                                10000));

    // The access log, newest first.
    clickSidebar(QStringLiteral("Access Log"));
    auto* log_page = tab_->findChild<RouterAccessLogWidget*>();
    ASSERT_NE(log_page, nullptr);
    ASSERT_EQ(tab_->currentPage(), log_page);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 40; }, 10000));
    auto* count = log_page->findChild<QLabel*>(QStringLiteral("label_count"));
    EXPECT_EQ(count->text(), QStringLiteral("40 entry(s)"));

    // From and To on yesterday, each picked in its calendar.
    auto* from = log_page->findChild<DateEdit*>(QStringLiteral("date_filter_from"));
    auto* to = log_page->findChild<DateEdit*>(QStringLiteral("date_filter_to"));
    // The date field is disabled until its box is ticked, and the calendar button with it.
    QTest::mouseClick(log_page->findChild<QCheckBox*>(QStringLiteral("check_filter_from")),
                      Qt::LeftButton);
    ASSERT_TRUE(from->isEnabled());
    pickPreviousDay(from);
    QTest::mouseClick(log_page->findChild<QCheckBox*>(QStringLiteral("check_filter_to")),
                      Qt::LeftButton);
    pickPreviousDay(to);
    EXPECT_EQ(from->date(), day);
    EXPECT_EQ(to->date(), day);
    // Both ends of the range count: with From and To on the same day, that whole day remains.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 35; }, 10000));

    // Then the user, typed.
    auto* user = log_page->findChild<QLineEdit*>(QStringLiteral("edit_filter_user"));
    QTest::mouseClick(user, Qt::LeftButton);
    QTest::keyClicks(user, QStringLiteral("ann"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 30; }, 10000));
    EXPECT_EQ(count->text(), QStringLiteral("30 entry(s)"));

    // 25 a page, then the second page.
    auto* page_size = log_page->findChild<QComboBox*>(QStringLiteral("combo_page_size"));
    page_size->setFocus();
    // Home picks the first choice of the combo box, 25 a page. The 30 entries then make pages of
    // 25 and 5.
    QTest::keyClick(page_size, Qt::Key_Home);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 25; }, 10000));
    QTest::mouseClick(log_page->findChild<QAbstractButton*>(QStringLiteral("button_next")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 5; }, 10000));
    EXPECT_EQ(log_page->findChild<QComboBox*>(QStringLiteral("combo_page"))->currentText(),
              QStringLiteral("2"));

    // Saved through the file dialog: the name typed, then Enter.
    const QString path = dir.filePath(QStringLiteral("access-log.json"));
    QAction* save = tab_->action(ManagementActionRules::SAVE);
    ASSERT_TRUE(save->isVisible() && save->isEnabled());
    bool dialog_seen = false;
    // trigger() doesn't return while the dialog is open, so the callback works on the dialog from
    // inside that call.
    test::playModals([&]() { save->trigger(); }, {},
                     [&](QDialog* dialog)
                     {
                         auto* files = qobject_cast<QFileDialog*>(dialog);
                         if (!files)
                         {
                             // An unexpected dialog is closed so the test can't hang;
                             // |dialog_seen| then stays false and the check below fails.
                             dialog->reject();
                             return;
                         }
                         dialog_seen = true;
                         // The name Qt gives the input of its own file dialog; a native dialog has
                         // no such child.
                         auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                         if (!name)
                         {
                             files->reject();
                             return;
                         }
                         name->setFocus();
                         QTest::keyClicks(name, path);
                         QTest::keyClick(name, Qt::Key_Return);
                     });
    ASSERT_TRUE(dialog_seen);
    // The export is read by another JSON parser, so the file is checked as other programs would
    // see it.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; d=json.load(open(sys.argv[1]))['access_log']; "
                                 "print(len(d), sorted({e['user'] for e in d}), "
                                 "sorted(e['host_id'] for e in d))"),
                  path});
    // Entry i was made i seconds after noon with host id 1000 + i, so the five oldest are hosts
    // 1000 to 1004.
    ASSERT_TRUE(python.waitForFinished(10000));
    // Newest first: page 2 holds the five oldest of ann's sessions that day.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(),
              "5 ['ann'] ['1000', '1001', '1002', '1003', '1004']");
    // Only the owner may read the export: no read permission for the group or others.
    EXPECT_EQ(QFile(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    // The Clients page: one client clicked, disconnected after Yes.
    clickSidebar(QStringLiteral("Clients"));
    auto* clients_page = tab_->findChild<RouterClientsWidget*>();
    ASSERT_NE(clients_page, nullptr);
    ASSERT_EQ(tab_->currentPage(), clients_page);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return clients_page->model()->rowCount() == 3; }, 10000));
    QAction* disconnect = tab_->action(ManagementActionRules::DISCONNECT);
    // The action is hidden while no client is selected, and the click on a row brings it out.
    EXPECT_FALSE(disconnect->isVisible());
    // rowOf() takes the entry id, not a row number: id 2 is "pc-2" wherever it is sorted. Once the
    // client is gone it gives -1.
    clickRow(clients_page->treeView(), clients_page->model()->rowOf(2));
    ASSERT_TRUE(disconnect->isVisible());
    // Yes answers the confirmation, and the returned texts show that exactly one question was
    // asked.
    const QStringList texts =
        test::playModals([&]() { disconnect->trigger(); }, {QMessageBox::Yes}, {});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toStdString(), "Are you sure you want to disconnect client \"pc-2\"?");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return clients_page->model()->rowCount() == 2; }, 10000));
    EXPECT_EQ(clients_page->model()->rowOf(2), -1);
    EXPECT_EQ(clients_page->findChild<QLabel*>(QStringLiteral("label_clients_count"))->text(),
              QStringLiteral("2 client(s)"));

    // The client side goes first, then the router's input is closed; exit code 0 shows that it
    // ended by itself.
    tab_.reset();
    EXPECT_EQ(router.stop(), 0);
}

}  // namespace
