// The task manager window on its own: what it sends on the task manager channel for the
// refresh settings, the lists and the commands, its menus, and what it keeps in the settings.

#include "client/ui/desktop/task_manager_window.h"

#include "client/settings/task_manager_settings.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/desktop/task_manager_lists.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using proto::task_manager::ClientToHost;
using proto::task_manager::HostToClient;

QByteArray bytes(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Chooses |action| in the open |menu| as the keyboard would.
void choose(QMenu* menu, QAction* action)
{
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
    {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class TaskManagerWindowTest : public ClientUiTest
{
protected:
    void open(std::optional<std::chrono::milliseconds> saved_interval = std::nullopt)
    {
        if (saved_interval)
            TaskManagerSettings().setUpdateSpeed(*saved_interval);
        window_ = std::make_unique<TaskManagerWindow>();
        sent_.clear();
        QObject::connect(
            window_.get(), &TaskManagerWindow::sig_sendMessage,
            [this](quint8 channel_id, const QByteArray& buffer)
            {
                EXPECT_EQ(channel_id, 11);
                ClientToHost message;
                EXPECT_TRUE(message.ParseFromArray(buffer.constData(), int(buffer.size())));
                sent_.push_back(message);
            });
        window_->show();
    }

    void close() { window_.reset(); }

    void TearDown() override
    {
        window_.reset();
        ClientUiTest::TearDown();
    }

    // "P1" (process list with flags 1), "S", "U", "E<pid>", "start:<name>", "U<id>:<command>".
    QStringList sentKinds() const
    {
        QStringList kinds;
        for (const ClientToHost& m : sent_)
        {
            if (m.has_process_list_request())
                kinds.append(u"P%1"_s.arg(m.process_list_request().flags()));
            else if (m.has_service_list_request())
                kinds.append(u"S%1"_s.arg(m.service_list_request().dummy()));
            else if (m.has_user_list_request())
                kinds.append(u"U%1"_s.arg(m.user_list_request().dummy()));
            else if (m.has_end_process_request())
                kinds.append(u"end:%1"_s.arg(m.end_process_request().process_id()));
            else if (m.has_service_request())
                kinds.append(
                    u"service:%1:%2"_s.arg(QString::fromStdString(m.service_request().name()))
                        .arg(m.service_request().command()));
            else if (m.has_user_request())
                kinds.append(u"user:%1:%2"_s.arg(m.user_request().session_id())
                                 .arg(m.user_request().command()));
            else
                kinds.append(u"?"_s);
        }
        return kinds;
    }

    QTreeWidget* tree(const char* name) const
    {
        return window_->findChild<QTreeWidget*>(QString::fromLatin1(name));
    }

    QAction* action(const char* name) const
    {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    }

    void receive(const HostToClient& message) { window_->onNetworkMessage(bytes(message)); }

    void receiveProcesses(std::initializer_list<std::pair<quint64, std::string>> processes)
    {
        HostToClient message;
        for (const auto& [id, name] : processes)
        {
            proto::task_manager::Process* process = message.mutable_process_list()->add_process();
            process->set_process_id(id);
            process->set_process_name(name);
        }
        message.mutable_process_list()->set_cpu_usage(12);
        message.mutable_process_list()->set_memory_usage(48);
        receive(message);
    }

    std::unique_ptr<TaskManagerWindow> window_;
    std::vector<ClientToHost> sent_;
};

TEST_F(TaskManagerWindowTest, SavedIntervalDecidesThePeriodicRefresh)
{
    struct Case
    {
        std::optional<std::chrono::milliseconds> saved;
        const char* checked;  // Null: no speed entry checked.
        std::chrono::milliseconds running;
    };
    const Case cases[] = {
        {std::nullopt, "action_medium_speed", 1000ms},
        {0ms, "action_disable_update", 0ms},
        {500ms, "action_high_speed", 500ms},
        {3000ms, "action_low_speed", 3000ms},
        {2000ms, nullptr, 2000ms},  // Edited by hand.
        {-5ms, nullptr, 0ms},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.saved ? c.saved->count() : -1);
        open(c.saved);
        for (const char* name : {"action_high_speed", "action_medium_speed", "action_low_speed",
                                 "action_disable_update"})
        {
            EXPECT_EQ(action(name)->isChecked(), c.checked && qstrcmp(name, c.checked) == 0)
                << name;
        }
        EXPECT_EQ(window_->refreshInterval(), c.running);
        // The opening requests go out once, after the constructor.
        EXPECT_TRUE(sent_.empty());
        ASSERT_TRUE(test::waitFor([&]() { return sent_.size() >= 3; }));
        EXPECT_EQ(sentKinds().mid(0, 3), (QStringList{u"P1"_s, u"S1"_s, u"U1"_s}));
        close();
        EXPECT_EQ(TaskManagerSettings().updateSpeed(), c.running);
    }
}

TEST_F(TaskManagerWindowTest, PeriodicRefreshAsksForProcessesAndUsersOnly)
{
    open(500ms);
    ASSERT_TRUE(test::waitFor([&]() { return sent_.size() >= 7; }, 3s));
    EXPECT_EQ(sentKinds().mid(0, 7),
              (QStringList{u"P1"_s, u"S1"_s, u"U1"_s, u"P0"_s, u"U1"_s, u"P0"_s, u"U1"_s}));

    // Disabled from the menu: nothing more periodic; Update still asks for all three.
    action("action_disable_update")->trigger();
    EXPECT_EQ(window_->refreshInterval(), 0ms);
    QTest::qWait(50);
    sent_.clear();
    QTest::qWait(700);
    EXPECT_TRUE(sent_.empty()) << sentKinds().join(u' ').toStdString();
    const QString log = test::capturedLog([&]() { action("action_update")->trigger(); });
    EXPECT_TRUE(log.contains(u"[ACTION] Update"_s));
    EXPECT_EQ(sentKinds(), (QStringList{u"P1"_s, u"S1"_s, u"U1"_s}));

    action("action_low_speed")->trigger();
    EXPECT_EQ(window_->refreshInterval(), 3000ms);
    action("action_disable_update")->trigger();
    close();
    EXPECT_EQ(TaskManagerSettings().updateSpeed(), 0ms);
}

TEST_F(TaskManagerWindowTest, StatusBarFollowsTheProcessList)
{
    open(0ms);
    EXPECT_EQ(window_->windowTitle(), u"Task Manager"_s);
    receiveProcesses({{1, "init"}, {2, "shell"}});
    EXPECT_EQ(window_->statusTexts(),
              (QStringList{u"Processes: 2"_s, u"CPU loading: 12%"_s, u"Physical memory: 48%"_s}));
    HostToClient empty;
    empty.mutable_process_list();
    receive(empty);
    EXPECT_EQ(window_->statusTexts()[0], u"Processes: 0"_s);
    EXPECT_EQ(tree("tree_processes")->topLevelItemCount(), 0);

    const QString garbage =
        test::capturedLog([&]() { window_->onNetworkMessage(QByteArray("\x0a\x05\x01", 3)); });
    EXPECT_TRUE(garbage.contains(u"Unable to parse task manager data"_s)) << garbage.toStdString();
    const QString nothing = test::capturedLog([&]() { window_->onNetworkMessage(QByteArray()); });
    EXPECT_TRUE(nothing.contains(u"Unhandled task manager message"_s)) << nothing.toStdString();
}

TEST_F(TaskManagerWindowTest, EndTaskActsOnlyOnYes)
{
    open(0ms);
    ASSERT_TRUE(test::waitFor([&]() { return sent_.size() == 3; }));
    sent_.clear();
    auto* button = window_->findChild<QPushButton*>(u"button_end_task"_s);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(action("action_end_task")->isEnabled());

    // With nothing chosen nothing is asked or sent.
    const QString none = test::capturedLog(
        [&]()
        { EXPECT_TRUE(test::answerMessageBoxes([&]() { window_->onEndProcess(); }).isEmpty()); });
    EXPECT_TRUE(none.contains(u"No selected item"_s));

    const std::string hostile = "<b>x</b><img src=file:///etc/passwd>";
    receiveProcesses({{77, hostile}});
    QTreeWidget* processes = tree("tree_processes");
    processes->setCurrentItem(processes->topLevelItem(0));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(action("action_end_task")->isEnabled());

    struct Case
    {
        const char* what;
        std::function<void(QWidget*)> answer;
        bool sent;
    };
    const auto click = [](QMessageBox::StandardButton which)
    {
        return [which](QWidget* box)
        {
            auto* message_box = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message_box, nullptr);
            EXPECT_EQ(message_box->textFormat(), Qt::PlainText);
            EXPECT_EQ(message_box->text(),
                      u"Do you really want to end \"<b>x</b><img src=file:///etc/passwd>\" "
                      "process?"_s);
            message_box->button(which)->click();
        };
    };
    const Case cases[] = {
        {"No", click(QMessageBox::No), false},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"closed", [](QWidget* box) { box->close(); }, false},
        {"Yes", click(QMessageBox::Yes), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sent_.clear();
        const QString log = test::capturedLog(
            [&]()
            {
                test::withModal(
                    [&]()
                    {
                        button->click();
                        return 0;
                    },
                    c.answer);
            });
        EXPECT_EQ(sentKinds(), c.sent ? QStringList{u"end:77"_s} : QStringList{});
        EXPECT_TRUE(log.contains(u"[ACTION] End process"_s));
        EXPECT_TRUE(
            log.contains(c.sent ? u"[ACTION] Accepted by user"_s : u"[ACTION] Rejected by user"_s))
            << log.toStdString();
    }

    // The row goes while the question is open: the answer still names the process asked about.
    sent_.clear();
    test::withModal(
        [&]()
        {
            window_->onEndProcess();
            return 0;
        },
        [&](QWidget* box)
        {
            receiveProcesses({{78, "other"}});
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        });
    EXPECT_EQ(sentKinds(), QStringList{u"end:77"_s});
}

TEST_F(TaskManagerWindowTest, DisconnectAndLogoffAskFirst)
{
    open(0ms);
    ASSERT_TRUE(test::waitFor([&]() { return sent_.size() == 3; }));
    HostToClient users;
    proto::task_manager::User* user = users.mutable_user_list()->add_user();
    user->set_session_id(4);
    user->set_user_name("bob");
    receive(users);
    QTreeWidget* tree_users = tree("tree_users");
    auto* disconnect = window_->findChild<QPushButton*>(u"button_disconnect_user"_s);
    auto* logoff = window_->findChild<QPushButton*>(u"button_logoff"_s);
    EXPECT_FALSE(disconnect->isEnabled());
    EXPECT_FALSE(logoff->isEnabled());
    tree_users->setCurrentItem(tree_users->topLevelItem(0));
    EXPECT_TRUE(disconnect->isEnabled());
    EXPECT_TRUE(logoff->isEnabled());

    struct Case
    {
        QPushButton* button;
        QMessageBox::StandardButton answer;
        QString question;
        QStringList sent;
    };
    const Case cases[] = {
        {disconnect,
         QMessageBox::No,
         u"Do you really want to disconnect user \"bob\" session?"_s,
         {}},
        {disconnect,
         QMessageBox::Yes,
         u"Do you really want to disconnect user \"bob\" session?"_s,
         {u"user:4:1"_s}},
        {logoff, QMessageBox::No, u"Do you really want to end user \"bob\" session?"_s, {}},
        {logoff,
         QMessageBox::Yes,
         u"Do you really want to end user \"bob\" session?"_s,
         {u"user:4:2"_s}},
    };
    for (const Case& c : cases)
    {
        sent_.clear();
        const QStringList texts =
            test::answerMessageBoxes([&]() { c.button->click(); }, {c.answer});
        EXPECT_EQ(texts, QStringList{c.question});
        EXPECT_EQ(sentKinds(), c.sent);
    }
}

TEST_F(TaskManagerWindowTest, ServiceMenuOffersStartAndStopByState)
{
    open(0ms);
    ASSERT_TRUE(test::waitFor([&]() { return sent_.size() == 3; }));
    using proto::task_manager::Service;
    HostToClient services;
    const std::tuple<const char*, Service::Status, Service::StartupType> rows[] = {
        {"a-stopped", Service::STATUS_STOPPED, Service::STARTUP_TYPE_DEMAND_START},
        {"b-running", Service::STATUS_RUNNING, Service::STARTUP_TYPE_AUTO_START},
        {"c-disabled", Service::STATUS_STOPPED, Service::STARTUP_TYPE_DISABLED},
    };
    for (const auto& [name, status, startup] : rows)
    {
        Service* service = services.mutable_service_list()->add_service();
        service->set_name(std::string("key-") + name);
        service->set_display_name(name);
        service->set_status(status);
        service->set_startup_type(startup);
    }
    receive(services);
    window_->findChild<QTabWidget*>(u"tab"_s)->setCurrentIndex(1);
    QTreeWidget* tree_services = tree("tree_services");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));

    const auto row = [&](const char* name)
    {
        return tree_services->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0);
    };
    struct Case
    {
        const char* row;  // Null: below the rows.
        bool start;
        bool stop;
    };
    const Case cases[] = {{"a-stopped", true, false},
                          {"b-running", false, true},
                          {"c-disabled", false, false},
                          {nullptr, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row ? c.row : "none");
        if (!c.row)
            tree_services->setCurrentItem(nullptr);
        const QPoint pos = c.row ? tree_services->visualItemRect(row(c.row)).center()
                                 : QPoint(5, tree_services->viewport()->height() - 3);
        QStringList texts;
        ASSERT_TRUE(test::inspectMenu([&]() { window_->onServiceContextMenu(pos); },
                                      [&](QMenu* menu)
                                      {
                                          for (QAction* a : menu->actions())
                                              texts.append(a->isSeparator() ? u"-"_s : a->text());
                                      },
                                      0));
        EXPECT_EQ(texts,
                  (QStringList{u"Start"_s, u"Stop"_s, u"-"_s, u"Update Speed"_s, u"Update"_s}));
        EXPECT_EQ(action("action_start_service")->isEnabled(), c.start);
        EXPECT_EQ(action("action_stop_service")->isEnabled(), c.stop);
        if (c.row)
        {
            EXPECT_EQ(tree_services->currentItem(), row(c.row));
        }
    }

    // Start and stop go out at once with the service's key, not its shown name.
    sent_.clear();
    tree_services->setCurrentItem(row("a-stopped"));
    EXPECT_TRUE(test::answerMessageBoxes([&]() { window_->onStartService(); }).isEmpty());
    tree_services->setCurrentItem(row("b-running"));
    window_->onStopService();
    EXPECT_EQ(sentKinds(),
              (QStringList{u"service:key-a-stopped:1"_s, u"service:key-b-running:2"_s}));
}

TEST_F(TaskManagerWindowTest, HeaderLayoutSurvivesAReopen)
{
    open(0ms);
    QHeaderView* header = tree("tree_processes")->header();
    // The first opening: the default columns.
    for (int column = 0; column < TaskManagerLists::PROCESS_COLUMN_COUNT; ++column)
    {
        const bool hidden = QList<int>{2, 6, 7, 8, 9, 10}.contains(column);
        EXPECT_EQ(header->isSectionHidden(column), hidden) << column;
    }
    EXPECT_EQ(header->sectionSize(0), 160);
    EXPECT_TRUE(tree("tree_services")->header()->isSectionHidden(3));

    // The column menu: every column but Name, checked while shown; hide User Name and show
    // Image Path.
    QStringList texts;
    ASSERT_TRUE(test::inspectMenu([&]() { window_->onProcessHeaderContextMenu(QPoint(5, 5)); },
                                  [&](QMenu* menu)
                                  {
                                      for (QAction* a : menu->actions())
                                          texts.append(a->text() +
                                                       (a->isChecked() ? u"+"_s : u"-"_s));
                                      choose(menu, entry(menu, u"User Name"_s));
                                  },
                                  0));
    EXPECT_EQ(texts, (QStringList{u"Process ID+"_s, u"Session ID-"_s, u"User Name+"_s, u"CPU+"_s,
                                  u"Memory (private working set)+"_s, u"Memory (working set)-"_s,
                                  u"Memory (peak working set)-"_s, u"Memory (working set delta)-"_s,
                                  u"Threads-"_s, u"Image Path-"_s}));
    EXPECT_TRUE(header->isSectionHidden(3));
    ASSERT_TRUE(test::inspectMenu([&]() { window_->onProcessHeaderContextMenu(QPoint(5, 5)); },
                                  [&](QMenu* menu) { choose(menu, entry(menu, u"Image Path"_s)); },
                                  0));
    EXPECT_FALSE(header->isSectionHidden(10));
    header->resizeSection(0, 222);
    close();

    open();
    header = tree("tree_processes")->header();
    EXPECT_TRUE(header->isSectionHidden(3));
    EXPECT_FALSE(header->isSectionHidden(10));
    EXPECT_EQ(header->sectionSize(0), 222);
    EXPECT_TRUE(header->isSortIndicatorShown());
}

}  // namespace
