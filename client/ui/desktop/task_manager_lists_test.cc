// The task manager's texts, the Start/Stop rule, and the three lists applied to real trees:
// rows keyed by id, texts kept from a row's first appearance, numeric sorting.

#include "client/ui/desktop/task_manager_lists.h"
#include "client/ui/desktop/task_manager_texts.h"
#include "tests/support/captured_log.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;
using proto::task_manager::Process;
using proto::task_manager::Service;
using proto::task_manager::User;
using T = TaskManagerTexts;

Process process(quint64 id, const std::string& name, qint64 private_bytes = 0, int cpu = 0)
{
    Process result;
    result.set_process_id(id);
    result.set_session_id(1);
    result.set_process_name(name);
    result.set_user_name("alice");
    result.set_file_path("/usr/bin/" + name);
    result.set_cpu_usage(cpu);
    result.set_mem_private_working_set(private_bytes);
    result.set_mem_working_set(private_bytes <= INT64_MAX / 2 ? private_bytes * 2 : private_bytes);
    result.set_thread_count(3);
    return result;
}

proto::task_manager::ProcessList processList(std::initializer_list<Process> processes)
{
    proto::task_manager::ProcessList list;
    for (const Process& p : processes) *list.add_process() = p;
    return list;
}

User user(quint32 session_id, const std::string& name, int state = 1)
{
    User result;
    result.set_session_id(session_id);
    result.set_user_name(name);
    result.set_client_name("desk-" + std::to_string(session_id));
    result.set_session_name("console");
    result.set_connect_state(User::ConnectState(state));
    return result;
}

// Column |column| of every row, top to bottom.
QStringList column(const QTreeWidget& tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.append(tree.topLevelItem(i)->text(column));
    return texts;
}

TEST(TaskManagerTextsTest, TextsOfTheHostsRecords)
{
    Process idle;
    EXPECT_EQ(T::processName(idle), u"System Idle Process"_s);
    idle.set_user_name("root");
    EXPECT_EQ(T::processUser(idle), u"SYSTEM"_s);

    Process unnamed;
    unnamed.set_process_id(42);
    unnamed.set_user_name("");
    EXPECT_EQ(T::processName(unnamed), u"Unknown Process"_s);
    EXPECT_EQ(T::processUser(unnamed), QString());

    Process named = process(7, "<b>x</b><img src=file:///etc/passwd>");
    named.set_user_name("Бори́с");
    EXPECT_EQ(T::processName(named), u"<b>x</b><img src=file:///etc/passwd>"_s);
    EXPECT_EQ(T::processUser(named), u"Бори́с"_s);

    const std::pair<qint32, QString> cpus[] = {{0, u"00"_s}, {5, u"05"_s}, {100, u"100"_s}};
    for (const auto& [value, text] : cpus) EXPECT_EQ(T::cpu(value), text) << value;

    const std::pair<qint64, QString> memory[] = {{0, u"0 K"_s},
                                                 {1023, u"0 K"_s},
                                                 {1536, u"1 K"_s},
                                                 {-1536, u"-1 K"_s},
                                                 {-1023, u"0 K"_s},
                                                 {1048576, u"1024 K"_s},
                                                 {INT64_MAX, u"9007199254740991 K"_s}};
    for (const auto& [value, text] : memory) EXPECT_EQ(T::memory(value), text) << value;

    const QString statuses[] = {u"Unknown"_s,      u"Continue Pending"_s, u"Pause Pending"_s,
                                u"Paused"_s,       u"Running"_s,          u"Start Pending"_s,
                                u"Stop Pending"_s, u"Stopped"_s,          u"Unknown"_s};
    for (int value = 0; value < 9; ++value) EXPECT_EQ(T::serviceStatus(value), statuses[value]);
    EXPECT_EQ(T::serviceStatus(-1), u"Unknown"_s);

    const QString startup[] = {u"Unknown"_s,    u"Auto Start"_s,   u"Demand Start"_s, u"Disabled"_s,
                               u"Boot Start"_s, u"System Start"_s, u"Unknown"_s};
    for (int value = 0; value < 7; ++value) EXPECT_EQ(T::serviceStartupType(value), startup[value]);

    const QString states[] = {u"Unknown"_s, u"Active"_s,       u"Connected"_s, u"Connect Query"_s,
                              u"Shadow"_s,  u"Disconnected"_s, u"Idle"_s,      u"Listen"_s,
                              u"Reset"_s,   u"Down"_s,         u"Init"_s,      u"Unknown"_s};
    for (int value = 0; value < 12; ++value) EXPECT_EQ(T::userState(value), states[value]);

    EXPECT_EQ(T::userName(""), u"<no user>"_s);
    EXPECT_EQ(T::userName("bob"), u"bob"_s);

    EXPECT_EQ(T::processCount(0), u"Processes: 0"_s);
    EXPECT_EQ(T::cpuLoad(37), u"CPU loading: 37%"_s);
    EXPECT_EQ(T::memoryLoad(64), u"Physical memory: 64%"_s);
}

TEST(TaskManagerTextsTest, StartOnlyWhenStoppedStopOnlyWhenRunningNeitherWhenDisabled)
{
    using C = T::ServiceCommands;
    struct Case
    {
        Service::Status status;
        Service::StartupType startup;
        C expected;
    };
    const Case cases[] = {
        {Service::STATUS_STOPPED, Service::STARTUP_TYPE_DEMAND_START, {true, false}},
        {Service::STATUS_RUNNING, Service::STARTUP_TYPE_AUTO_START, {false, true}},
        {Service::STATUS_RUNNING, Service::STARTUP_TYPE_UNKNOWN, {false, true}},
        {Service::STATUS_STOPPED, Service::STARTUP_TYPE_DISABLED, {false, false}},
        {Service::STATUS_RUNNING, Service::STARTUP_TYPE_DISABLED, {false, false}},
        {Service::STATUS_PAUSED, Service::STARTUP_TYPE_AUTO_START, {false, false}},
        {Service::STATUS_START_PENDING, Service::STARTUP_TYPE_AUTO_START, {false, false}},
        {Service::STATUS_STOP_PENDING, Service::STARTUP_TYPE_AUTO_START, {false, false}},
        {Service::STATUS_UNKNOWN, Service::STARTUP_TYPE_AUTO_START, {false, false}},
    };
    for (const Case& c : cases)
    {
        const C got = T::serviceCommands(c.status, c.startup);
        EXPECT_EQ(got, c.expected) << c.status << " " << c.startup;
    }
}

class TaskManagerListsTest : public ::testing::Test
{
protected:
    TaskManagerListsTest()
    {
        for (QTreeWidget* tree : {&processes_, &services_, &users_}) tree->setSortingEnabled(true);
        processes_.setColumnCount(TaskManagerLists::PROCESS_COLUMN_COUNT);
        services_.setColumnCount(TaskManagerLists::SERVICE_COLUMN_COUNT);
        users_.setColumnCount(TaskManagerLists::USER_COLUMN_COUNT);
        processes_.sortByColumn(TaskManagerLists::PROCESS_COLUMN_ID, Qt::AscendingOrder);
        users_.sortByColumn(TaskManagerLists::USER_COLUMN_ID, Qt::AscendingOrder);
    }

    QTreeWidget processes_;
    QTreeWidget services_;
    QTreeWidget users_;
    TaskManagerLists lists_{&processes_, &services_, &users_};
};

TEST_F(TaskManagerListsTest, ProcessRowsKeepTheirFirstTextsAndFollowTheLoad)
{
    using L = TaskManagerLists;
    ASSERT_TRUE(lists_.readProcessList(
        processList({process(10, "editor", 2048, 5), process(9, "shell", 1024), Process()})));
    EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_ID), (QStringList{u"0"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_NAME),
              (QStringList{u"System Idle Process"_s, u"shell"_s, u"editor"_s}));
    EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_USER_NAME),
              (QStringList{u"SYSTEM"_s, u"alice"_s, u"alice"_s}));
    QTreeWidgetItem* editor = processes_.topLevelItem(2);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_CPU), u"05"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_PRIVATE_WORKING_SET), u"2 K"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_WORKING_SET), u"4 K"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_PATH), u"/usr/bin/editor"_s);
    EXPECT_EQ(editor->textAlignment(L::PROCESS_COLUMN_THREADS),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(editor->textAlignment(L::PROCESS_COLUMN_PRIVATE_WORKING_SET),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(editor->textAlignment(L::PROCESS_COLUMN_CPU) & Qt::AlignRight);
    EXPECT_FALSE(editor->icon(L::PROCESS_COLUMN_NAME).isNull());
    processes_.setCurrentItem(editor);

    // Process 10 comes back under another name, user and path, with a new load; 9 and 0 are
    // gone; 11 is new.
    Process renamed = process(10, "renamed", 10 * 1024, 99);
    renamed.set_user_name("mallory");
    renamed.set_thread_count(12);
    ASSERT_TRUE(lists_.readProcessList(processList({renamed, process(11, "new")})));
    ASSERT_EQ(processes_.topLevelItemCount(), 2);
    EXPECT_EQ(processes_.topLevelItem(0), editor);
    EXPECT_EQ(processes_.currentItem(), editor);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_NAME), u"editor"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_USER_NAME), u"alice"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_PATH), u"/usr/bin/editor"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_CPU), u"99"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_PRIVATE_WORKING_SET), u"10 K"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_WORKING_SET), u"20 K"_s);
    EXPECT_EQ(editor->text(L::PROCESS_COLUMN_THREADS), u"12"_s);
    EXPECT_EQ(static_cast<L::ProcessItem*>(editor)->process().process_name(), "renamed");

    // An empty list empties the tree.
    ASSERT_TRUE(lists_.readProcessList({}));
    EXPECT_EQ(processes_.topLevelItemCount(), 0);
    ASSERT_TRUE(lists_.readProcessList(processList({process(10, "again")})));
    EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_NAME), QStringList{u"again"_s});
}

TEST_F(TaskManagerListsTest, RepeatedProcessIdsShareOneRowAndAreReported)
{
    bool matched = true;
    const QString log = test::capturedLog(
        [&]()
        {
            matched = lists_.readProcessList(processList(
                {process(4, "first", 0, 1), process(5, "other"), process(4, "second", 0, 2)}));
        });
    EXPECT_FALSE(matched);
    EXPECT_TRUE(log.contains(u"Number of processes mismatch (expected: 3 actual: 2 )"_s))
        << log.toStdString();
    ASSERT_EQ(processes_.topLevelItemCount(), 2);
    EXPECT_EQ(processes_.topLevelItem(0)->text(TaskManagerLists::PROCESS_COLUMN_NAME), u"first"_s);
    EXPECT_EQ(processes_.topLevelItem(0)->text(TaskManagerLists::PROCESS_COLUMN_CPU), u"02"_s);

    // The same list again: the existing row matches both entries.
    EXPECT_FALSE(lists_.readProcessList(
        processList({process(4, "first"), process(5, "other"), process(4, "second")})));
    EXPECT_EQ(processes_.topLevelItemCount(), 2);
}

TEST_F(TaskManagerListsTest, NumericColumnsSortByValueOthersByText)
{
    using L = TaskManagerLists;
    Process big = process(100, "big", 1000 * 1024, 1);
    big.set_session_id(10);
    big.set_thread_count(10);
    big.set_mem_working_set_delta(-4096);
    Process small = process(20, "Small", 900 * 1024, 2);
    small.set_session_id(9);
    small.set_thread_count(9);
    small.set_mem_working_set_delta(2048);
    Process huge = process(UINT64_MAX, "huge", INT64_MAX, 100);
    huge.set_session_id(UINT64_MAX);
    huge.set_thread_count(UINT32_MAX);
    huge.set_mem_working_set_delta(INT64_MIN);
    ASSERT_TRUE(lists_.readProcessList(processList({big, small, huge})));

    struct Case
    {
        int column;
        QStringList names;  // Ascending.
    };
    const Case cases[] = {
        {L::PROCESS_COLUMN_ID, {u"Small"_s, u"big"_s, u"huge"_s}},
        {L::PROCESS_COLUMN_SESSION_ID, {u"Small"_s, u"big"_s, u"huge"_s}},
        {L::PROCESS_COLUMN_CPU, {u"big"_s, u"Small"_s, u"huge"_s}},
        // 900 K before 1000 K, which text order would reverse.
        {L::PROCESS_COLUMN_PRIVATE_WORKING_SET, {u"Small"_s, u"big"_s, u"huge"_s}},
        {L::PROCESS_COLUMN_WORKING_SET_DELTA, {u"huge"_s, u"big"_s, u"Small"_s}},
        {L::PROCESS_COLUMN_THREADS, {u"Small"_s, u"big"_s, u"huge"_s}},
    };
    for (const Case& c : cases)
    {
        processes_.sortByColumn(c.column, Qt::AscendingOrder);
        EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_NAME), c.names) << c.column;
    }
    processes_.sortByColumn(L::PROCESS_COLUMN_NAME, Qt::AscendingOrder);
    const QStringList by_name = column(processes_, L::PROCESS_COLUMN_NAME);
    QStringList sorted = by_name;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(by_name, sorted);

    // A change of value re-sorts the row, even one that keeps its text (1 K both times).
    processes_.sortByColumn(L::PROCESS_COLUMN_PRIVATE_WORKING_SET, Qt::AscendingOrder);
    ASSERT_TRUE(lists_.readProcessList(
        processList({process(1, "a", 1100), process(2, "b", 1500), process(3, "c", 1300)})));
    EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_NAME), (QStringList{u"a"_s, u"c"_s, u"b"_s}));
    ASSERT_TRUE(lists_.readProcessList(
        processList({process(1, "a", 2000), process(2, "b", 1500), process(3, "c", 1300)})));
    EXPECT_EQ(column(processes_, L::PROCESS_COLUMN_NAME), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
}

TEST_F(TaskManagerListsTest, UserRowsAreKeyedBySessionId)
{
    using L = TaskManagerLists;
    proto::task_manager::UserList list;
    *list.add_user() = user(10, "alice");
    *list.add_user() = user(9, "", 0);
    *list.add_user() = user(3, "bob", 11);
    lists_.readUserList(list);
    EXPECT_EQ(column(users_, L::USER_COLUMN_ID), (QStringList{u"3"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(column(users_, L::USER_COLUMN_NAME),
              (QStringList{u"bob"_s, u"<no user>"_s, u"alice"_s}));
    EXPECT_EQ(column(users_, L::USER_COLUMN_STATUS),
              (QStringList{u"Unknown"_s, u"Unknown"_s, u"Active"_s}));
    EXPECT_EQ(column(users_, L::USER_COLUMN_CLIENT_NAME),
              (QStringList{u"desk-3"_s, u"desk-9"_s, u"desk-10"_s}));
    QTreeWidgetItem* alice = users_.topLevelItem(2);
    users_.setCurrentItem(alice);

    // Unlike a process row, a user row takes the new name, state and client.
    list.Clear();
    *list.add_user() = user(10, "alice2", 5);
    lists_.readUserList(list);
    ASSERT_EQ(users_.topLevelItemCount(), 1);
    EXPECT_EQ(users_.currentItem(), alice);
    EXPECT_EQ(alice->text(L::USER_COLUMN_NAME), u"alice2"_s);
    EXPECT_EQ(alice->text(L::USER_COLUMN_STATUS), u"Disconnected"_s);
    EXPECT_EQ(static_cast<L::UserItem*>(alice)->sessionId(), 10u);
}

TEST_F(TaskManagerListsTest, ServicesAreRebuiltFromEachList)
{
    using L = TaskManagerLists;
    proto::task_manager::ServiceList list;
    Service* service = list.add_service();
    service->set_name("sshd");
    service->set_display_name("OpenSSH server");
    service->set_description("Remote logins");
    service->set_status(Service::Status(8));
    service->set_startup_type(Service::StartupType(6));
    lists_.readServiceList(list);
    ASSERT_EQ(services_.topLevelItemCount(), 1);
    auto* item = static_cast<L::ServiceItem*>(services_.topLevelItem(0));
    EXPECT_EQ(item->text(L::SERVICE_COLUMN_NAME), u"OpenSSH server"_s);
    EXPECT_EQ(item->text(L::SERVICE_COLUMN_STATUS), u"Unknown"_s);
    EXPECT_EQ(item->text(L::SERVICE_COLUMN_STARTUP_TYPE), u"Unknown"_s);
    EXPECT_EQ(item->text(L::SERVICE_COLUMN_DESCRIPTION), u"Remote logins"_s);
    EXPECT_EQ(item->name(), "sshd");
    services_.setCurrentItem(item);

    service->set_status(Service::STATUS_RUNNING);
    lists_.readServiceList(list);
    ASSERT_EQ(services_.topLevelItemCount(), 1);
    EXPECT_EQ(services_.currentItem(), nullptr);
    EXPECT_EQ(services_.topLevelItem(0)->text(L::SERVICE_COLUMN_STATUS), u"Running"_s);
}

}  // namespace
