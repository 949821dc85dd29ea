// The tools of the local address book, the online checks and the router's directory, on real
// stores, a real OnlineChecker against fake hosts, and the fake router.
#include "base/crypto/data_cryptor.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/config/router_config.h"
#include "client/mcp/check_local_hosts_tool.h"
#include "client/mcp/check_router_hosts_tool.h"
#include "client/mcp/connect_local_host_tool.h"
#include "client/mcp/connect_router_host_tool.h"
#include "client/mcp/find_local_hosts_tool.h"
#include "client/mcp/find_router_hosts_tool.h"
#include "client/mcp/get_router_tool.h"
#include "client/mcp/group_paths.h"
#include "client/mcp/list_local_groups_tool.h"
#include "client/mcp/list_quick_support_hosts_tool.h"
#include "client/mcp/list_clients_tool.h"
#include "client/mcp/list_router_groups_tool.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/mcp_channel.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_test_agent.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/mcp/mcp_worker.h"
#include "client/router/router_controller_fixture.h"
#include "client/router/router_directory_limits.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/router_workspace.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "messages/router_client.pb.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_host.h"
#include "tests/support/captured_log.h"
#include "tests/support/run_on_thread.h"
#include "tests/support/test_util.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace
{

using ToolAnswers = test::McpAnswers;

// The three markers are put into the user name, password and comment fields of stored records, and
// the tool answers are searched for them. A marker that turns up means that a field got out which
// the answer must not carry. They have to be unlike the ordinary names, addresses and queries of
// the tests, or a harmless answer would fail the search.
const QString kMarkerPassword = QStringLiteral("MARKER-PASSWORD-7Q");
const QString kMarkerUser = QStringLiteral("MARKER-USER-7Q");
const QString kMarkerComment = QStringLiteral("MARKER-COMMENT-7Q");

// Text that is not valid JSON, or whose top level is not an object, comes out as an empty object.
// A slip in a test's literal would thus call the tool without arguments instead of failing here.
QJsonObject args(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Every answer, checked for what must never leave the client.
void expectNoSecrets(const QString& text)
{
    // The search is case-sensitive and looks for the whole marker, so it finds a field that is
    // copied out as stored. EXPECT is used so that one answer can report more than one leaked
    // field.
    EXPECT_FALSE(text.contains(kMarkerPassword)) << text.toStdString();
    EXPECT_FALSE(text.contains(kMarkerUser)) << text.toStdString();
    EXPECT_FALSE(text.contains(kMarkerComment)) << text.toStdString();
}

// Calls the tool, runs the event loop until its answer is there, then looks for a second answer
// and for the markers. It takes both kinds of tool, those that reply inside the call and those
// that reply later. Tests that must tell the two apart use ToolAnswers directly. As it returns a
// value it can only use EXPECT, so the caller goes on after a failure.
ToolAnswers::Answer callAndWait(McpTool& tool, const QJsonObject& arguments, int timeout_ms = 5000)
{
    ToolAnswers answers;
    tool.call(arguments, answers.reply());
    EXPECT_TRUE(answers.wait(timeout_ms)) << tool.name().toStdString();
    // A second answer would show now.
    QCoreApplication::processEvents();
    // At most one, not exactly one: a call without an answer has already failed the wait above,
    // and the empty list then gives a default answer instead of a read of an element that is not
    // there.
    EXPECT_LE(answers.list.size(), 1);
    if (answers.list.isEmpty())
        return {};
    expectNoSecrets(answers.list.first().text);
    return answers.list.first();
}

// Fixture for the tools that work on the local address book. The tests build the tools themselves
// and call them directly; the controller is not handed to them, yet it must exist, because it
// carries the background reads and becomes the parent of a running checker, which the tests look
// at through its counters and its children.
class McpAddressBookToolsTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        // The empty vector gives the controller no tools of its own. The tests hold their tools as
        // local variables.
        controller_ = std::make_unique<McpController>(&window_, nullptr,
                                                      std::vector<std::unique_ptr<McpTool>>());
    }
    void TearDown() override
    {
        // The controller goes before the base fixture takes the book down, since its threads keep
        // connections to the book open between calls. The timing of the check tool is static, so
        // without the reset a shortened limit would carry over into the next test.
        controller_.reset();
        CheckLocalHostsTool::setTimingForTesting(std::nullopt);
        AddressBookTest::TearDown();
    }

    // Adds a group under |parent|, 0 for the top level, and returns the id that the store filled
    // in on add. The marker comment makes the group answers subject to the same search as the host
    // answers.
    qint64 addGroup(const QString& name, qint64 parent)
    {
        LocalGroupConfig group;
        group.name = name;
        group.parent_id = parent;
        group.comment = kMarkerComment;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }
    // Adds a host whose comment, user name and password all carry markers, and returns its new id.
    // A |group| of 0 means no group. The address may be a network address or the digits of a host
    // id; the check test uses both.
    qint64 addHost(const QString& name, const QString& address, qint64 group)
    {
        LocalHostConfig host;
        host.name = name;
        host.address = address;
        host.group_id = group;
        // The name at the end makes each comment distinct, so that a query can hit one host
        // through its comment alone: for gamma it ends in "-7Q-gamma", which the query
        // "comment-7q-g" finds, while those of alpha, Beta and delta blank do not match.
        host.comment = kMarkerComment + QStringLiteral("-") + name;
        host.username = kMarkerUser;
        host.password = SecureString(kMarkerPassword);
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    // Declared before the controller, which is given its address, so that the window is destroyed
    // after it.
    test::McpMainWindow window_;
    std::unique_ptr<McpController> controller_;
};

// Takes the names in the order of the answer, so a comparison with a list checks the order too. An
// answer without "hosts", such as an error, gives an empty list just as an empty result does;
// check |ok| where the difference matters.
QStringList hostNames(const QJsonObject& answer)
{
    QStringList names;
    for (const QJsonValue& host : answer.value(QStringLiteral("hosts")).toArray())
        names.append(host.toObject().value(QStringLiteral("name")).toString());
    return names;
}

// The whole text is compared, so this also holds that an empty book brings no warning and that the
// list is present and empty rather than left out.
TEST_F(McpAddressBookToolsTest, AnEmptyBookAnswersEmptyLists)
{
    FindLocalHostsTool find;
    ListLocalGroupsTool groups;
    EXPECT_EQ(callAndWait(find, {}).text, QStringLiteral(R"({"hosts":[]})"));
    EXPECT_EQ(callAndWait(groups, {}).text, QStringLiteral(R"({"groups":[]})"));
}

TEST_F(McpAddressBookToolsTest, FindsByTextAndSubtreeWithPathsAndNoSecrets)
{
    // Servers lies inside Office, Home stands beside it, and one host is in no group. That is
    // enough to tell a subtree from a single group and a path from a plain name.
    const qint64 a = addGroup(QStringLiteral("Office"), 0);
    const qint64 b = addGroup(QStringLiteral("Servers"), a);
    const qint64 c = addGroup(QStringLiteral("Home"), 0);
    const qint64 gamma = addHost(QStringLiteral("gamma"), QStringLiteral("10.0.0.3"), b);
    addHost(QStringLiteral("Beta"), QStringLiteral("beta.example"), a);
    addHost(QStringLiteral("alpha"), QStringLiteral("10.0.0.1"), c);
    addHost(QStringLiteral("delta blank"), QStringLiteral("10.0.0.4"), 0);

    FindLocalHostsTool find;
    const ToolAnswers::Answer all = callAndWait(find, {});
    ASSERT_TRUE(all.ok);
    // The order ignores case. Beta is the one name with a capital: ordered by character code it
    // would come before alpha, here it comes between alpha and delta blank.
    EXPECT_EQ(hostNames(all.json()),
              (QStringList{u"alpha"_s, u"Beta"_s, u"delta blank"_s, u"gamma"_s}));
    // The members of a host in key order, the group as a path, nothing else.
    EXPECT_TRUE(all.text.contains(
        QStringLiteral(R"({"address":"10.0.0.3","group":"Office/Servers","id":%1,"name":"gamma"})")
            .arg(gamma)))
        << all.text.toStdString();
    // A host in no group still has the "group" member, with an empty path. The members come in
    // alphabetical order because a Qt JSON object keeps its keys sorted, which is what lets the
    // tests compare answers as text.
    EXPECT_TRUE(all.text.contains(QStringLiteral(R"("group":"","id")")));

    struct Case
    {
        QJsonObject arguments;
        QStringList expected;
    };
    // An empty query and the group id 0 both mean no filter. A query of one blank is a real query,
    // not trimmed, and finds the one host with a blank in its name. Matching ignores case and
    // covers name, address and comment. The last case writes the id as a number with ".0": a whole
    // number in that form is accepted as an integer.
    const Case cases[] = {
        {args(R"({"query":""})"), {u"alpha"_s, u"Beta"_s, u"delta blank"_s, u"gamma"_s}},
        {args(R"({"query":" "})"), {u"delta blank"_s}},
        {args(R"({"query":"BETA"})"), {u"Beta"_s}},
        {args(R"({"query":"10.0.0"})"), {u"alpha"_s, u"delta blank"_s, u"gamma"_s}},
        {args(R"({"query":"comment-7q-g"})"), {u"gamma"_s}},  // Matched, never answered.
        {args(R"({"group_id":0})"), {u"alpha"_s, u"Beta"_s, u"delta blank"_s, u"gamma"_s}},
        {QJsonDocument::fromJson(QStringLiteral(R"({"group_id":%1.0})").arg(c).toUtf8()).object(),
         {u"alpha"_s}},
    };
    for (const Case& c : cases)
    {
        const ToolAnswers::Answer answer = callAndWait(find, c.arguments);
        EXPECT_TRUE(answer.ok);
        EXPECT_EQ(hostNames(answer.json()), c.expected)
            << QJsonDocument(c.arguments).toJson().toStdString();
    }
    // The subtree of Office holds Servers; Home and hosts in no group stay out.
    EXPECT_EQ(hostNames(callAndWait(find, QJsonObject{{u"group_id"_s, a}}).json()),
              (QStringList{u"Beta"_s, u"gamma"_s}));
    // Both filters must hold. Office's subtree has Beta and gamma, but Beta's address is
    // beta.example, so "10.0" leaves gamma; alpha and delta blank match the text and are outside
    // the group.
    EXPECT_EQ(
        hostNames(
            callAndWait(find, QJsonObject{{u"group_id"_s, a}, {u"query"_s, u"10.0"_s}}).json()),
        QStringList{u"gamma"_s});
    // A group without children is its own subtree.
    EXPECT_EQ(hostNames(callAndWait(find, QJsonObject{{u"group_id"_s, b}}).json()),
              QStringList{u"gamma"_s});

    ListLocalGroupsTool groups;
    // The groups are ordered by name, not by id: Home was added last and comes first. That is why
    // the placeholders do not stand in numerical order in the text, while the arg calls fill them
    // by number: %1 with Office, %2 with Servers, %3 with Home.
    EXPECT_EQ(callAndWait(groups, {}).text,
              QStringLiteral(R"({"groups":[{"id":%3,"name":"Home","parent_id":0,"path":"Home"},)"
                             R"({"id":%1,"name":"Office","parent_id":0,"path":"Office"},)"
                             R"({"id":%2,"name":"Servers","parent_id":%1,)"
                             R"("path":"Office/Servers"}]})")
                  .arg(a)
                  .arg(b)
                  .arg(c));
}

// Two kinds of refusal are told apart: a value of the wrong type, and an integer that is the id of
// no group. The second names the id and the tool that lists the right ones, so an agent can
// correct its call.
TEST_F(McpAddressBookToolsTest, RefusesWrongArgumentsBeforeReading)
{
    addGroup(QStringLiteral("Office"), 0);
    FindLocalHostsTool find;
    struct Case
    {
        const char* arguments;
        const char* text;
    };
    // A null is a wrong type, not an absent argument. 1e300 is a whole number, but far outside 64
    // bits, and is refused as no integer. -9007199254740993 is one past 2^53 in size, where a
    // double can no longer hold each integer; it would come back ending in 992 if the id passed
    // through a double on its way. The last case is the largest signed 64-bit value.
    const Case cases[] = {
        {R"({"query":null})", "The query must be a string."},
        {R"({"query":5})", "The query must be a string."},
        {R"({"group_id":"3"})", "The group_id must be an integer."},
        {R"({"group_id":null})", "The group_id must be an integer."},
        {R"({"group_id":2.5})", "The group_id must be an integer."},
        {R"({"group_id":1e300})", "The group_id must be an integer."},
        {R"({"group_id":-1})",
         "There is no group with id -1. Use list_local_groups to get the ids."},
        {R"({"group_id":-9007199254740993})",
         "There is no group with id -9007199254740993. Use list_local_groups to get the ids."},
        {R"({"group_id":9223372036854775807})",
         "There is no group with id 9223372036854775807. Use list_local_groups to get the ids."},
    };
    for (const Case& c : cases)
    {
        const ToolAnswers::Answer answer = callAndWait(find, args(c.arguments));
        EXPECT_FALSE(answer.ok) << c.arguments;
        EXPECT_EQ(answer.text, QString::fromUtf8(c.text)) << c.arguments;
    }
}

TEST_F(McpAddressBookToolsTest, ADamagedRecordIsListedWithAWarningAndACycleEnds)
{
    const qint64 a = addGroup(QStringLiteral("A"), 0);
    const qint64 b = addGroup(QStringLiteral("B"), a);
    addHost(QStringLiteral("whole"), QStringLiteral("10.1.1.1"), b);
    // Sealed under another key, so its sealed part does not open with the book's.
    const SecureByteArray key = DataCryptor::instance().key();
    // While the random key is set, the new host is sealed under it. The key of the book has to be
    // back before the first search, or the intact host would be the one that fails to open.
    DataCryptor::instance().setKey(randomKey());
    addHost(QStringLiteral("damaged"), QStringLiteral("10.1.1.2"), 0);
    DataCryptor::instance().setKey(key);

    FindLocalHostsTool find;
    const QString warning =
        QStringLiteral("Some records of the database are damaged, their data may be missing.");
    // The damaged host is still listed under its name, which can be read without the key. Its
    // address cannot, so it is answered as empty, and the warning tells the agent why.
    ToolAnswers::Answer answer = callAndWait(find, {});
    ASSERT_TRUE(answer.ok);
    EXPECT_EQ(hostNames(answer.json()), (QStringList{u"damaged"_s, u"whole"_s}));
    EXPECT_EQ(answer.json().value(QStringLiteral("warning")).toString(), warning);
    EXPECT_TRUE(answer.text.contains(QStringLiteral(R"({"address":"","group":"")")));
    // The filter leaves the damaged host out; the warning stays.
    answer = callAndWait(find, QJsonObject{{u"group_id"_s, a}});
    EXPECT_EQ(hostNames(answer.json()), QStringList{u"whole"_s});
    EXPECT_EQ(answer.json().value(QStringLiteral("warning")).toString(), warning);

    // A planted cycle: A under B under A. The paths and the subtree walk end.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE local_groups SET parent_id=%1 WHERE id=%2").arg(b).arg(a)));
    // The walk down from A finds B, then A again, and has to stop there. It still reaches the host
    // in B.
    answer = callAndWait(find, QJsonObject{{u"group_id"_s, a}});
    EXPECT_EQ(hostNames(answer.json()), QStringList{u"whole"_s});
    // C lies outside the cycle. Its subtree is C alone, so the answer is a good one with an empty
    // list: groups that go round in a circle must not be drawn into the subtree of another.
    const qint64 c = addGroup(QStringLiteral("C"), 0);
    answer = callAndWait(find, QJsonObject{{u"group_id"_s, c}});
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(hostNames(answer.json()), QStringList());
    ListLocalGroupsTool groups;
    const QJsonArray list =
        callAndWait(groups, {}).json().value(QStringLiteral("groups")).toArray();
    // The groups of the cycle are not dropped: A, B and C are all listed. From A the walk up goes
    // to B and meets A again, which gives "B/A"; from B it gives "A/B" in the same way.
    ASSERT_EQ(list.size(), 3);
    // Each path ends at the first group met again.
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("path")).toString(), QStringLiteral("B/A"));
    EXPECT_EQ(list[1].toObject().value(QStringLiteral("path")).toString(), QStringLiteral("A/B"));
    Q_UNUSED(c);
}

// Sets a smaller answer budget for one test.
class ScopedAnswerBudget
{
public:
    // The budget is one setting for the whole process, so it must not outlive the test. The
    // destructor puts it back with 0, also when a failed ASSERT leaves the test early. An object
    // of this class has to be a named local variable, as an unnamed one would end at once.
    explicit ScopedAnswerBudget(qsizetype bytes) { setAnswerBudgetForTesting(bytes); }
    ~ScopedAnswerBudget() { setAnswerBudgetForTesting(0); }
};

// Every path of |groups| (objects with "path" and "name") ends with the group's own name and
// keeps within a path's bound; the first few that do not are reported.
void expectBoundedPaths(const QJsonArray& groups)
{
    // Counts the wrong paths but prints three at most, each cut to 80 characters. The lists
    // checked here can hold very many groups with long paths, and a report of each would bury the
    // result. The count at the end gives the true number.
    int wrong = 0;
    for (const QJsonValue& value : groups)
    {
        const QJsonObject group = value.toObject();
        const QString path = group.value(u"path"_s).toString();
        // The increment sits behind the &&, so it happens for a wrong path and not for a right
        // one. Past the third the count still goes up, only the report is skipped.
        if ((path.size() > GroupPaths::kMaxLength ||
             !path.endsWith(group.value(u"name"_s).toString())) &&
            ++wrong <= 3)
        {
            ADD_FAILURE() << path.left(80).toStdString();
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A local chain of groups as a restored backup may hold it, thousands deep: the answer stops at
// its budget, says how much was left out, and the groups it lists are the first of the store's
// order, each with a bounded path.
TEST_F(McpAddressBookToolsTest, ADeepChainOfGroupsAnswersWithinTheBudget)
{
    constexpr qsizetype kBudget = 256 * 1024;
    ScopedAnswerBudget budget(kBudget);
    ListLocalGroupsTool tool;
    // The depth already in the table. The second round does not rebuild the chain, it lengthens
    // it: the first inserts groups 1 to 20000, the second 20001 to 100000 below them.
    qsizetype made = 0;
    for (const qsizetype depth : {20000, 100000})
    {
        SCOPED_TRACE(testing::Message() << "a chain of " << depth);
        // Group k lies under group k - 1, named so that the store's order is k's.
        ASSERT_TRUE(exec(
            QStringLiteral("WITH RECURSIVE n(k) AS (SELECT %1 UNION ALL SELECT k + 1 FROM n "
                           "WHERE k < %2) INSERT INTO local_groups (id, parent_id, name, "
                           "comment, guid, modify_time, sync_dirty) SELECT k, NULLIF(k - 1, 0), "
                           "'g' || (1000000 + k), '', printf('%08x-0000-4000-8000-%012x', k, "
                           "k), 0, 1 FROM n")
                .arg(made + 1)
                .arg(depth)));
        made = depth;

        // The longer limit allows for a chain of 100000 groups. The test is about the size of the
        // answer, not its speed.
        const ToolAnswers::Answer answer = callAndWait(tool, {}, 60000);
        ASSERT_TRUE(answer.ok);
        const qsizetype size = answer.text.toUtf8().size();
        // The budget counts bytes of UTF-8, not characters of the string, hence the conversion
        // before the comparison.
        EXPECT_LE(size, kBudget);
        // Cut near the budget, not long before it.
        EXPECT_GT(size, kBudget - 4 * (GroupPaths::kMaxLength + 100));
        // The groups are numbered from 1 in the order of the store. With the first id 1 and the
        // last id equal to the count, the list is the unbroken beginning of that order.
        const QJsonArray groups = answer.json().value(u"groups"_s).toArray();
        ASSERT_FALSE(groups.isEmpty());
        EXPECT_EQ(groups.first().toObject().value(u"id"_s).toInteger(), 1);
        EXPECT_EQ(groups.last().toObject().value(u"id"_s).toInteger(), groups.size());
        expectBoundedPaths(groups);
        // The second number is the full count of groups in the book, not of those that were looked
        // at before the cut. An agent can tell from it how much it does not see.
        EXPECT_EQ(answer.json().value(u"warning"_s).toString(),
                  QStringLiteral("Only the first %1 of the %2 groups are listed: an answer "
                                 "holds at most %3 bytes.")
                      .arg(groups.size())
                      .arg(depth)
                      .arg(kBudget));
    }
}

// More matching hosts than an answer holds: the list stops, and the answer says how many matched
// so that the agent can narrow its query; a narrower query that fits is answered whole.
TEST_F(McpAddressBookToolsTest, HostsPastTheBudgetAreCountedAndTheCutIsSaid)
{
    // Small enough that a hundred hosts do not fit, large enough for the ten of the last case.
    // Both sides of the limit are thus tried with the same book.
    constexpr qsizetype kBudget = 4 * 1024;
    ScopedAnswerBudget budget(kBudget);
    const qint64 group = addGroup(QStringLiteral("Racks"), 0);
    // One transaction round the 300 inserts, so that they are committed once and not one by one.
    // It has to be committed before the searches, which read on other threads through connections
    // of their own and would not see the rows before that.
    SqlTransaction transaction(db().db());
    ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
    // The numbers in the names are padded to three digits so that the order of the text is the
    // order of the numbers. Hosts with an odd number go into Racks, the others into no group,
    // which makes 150 each. The address moves on at 256: host 299 gets 10.0.1.43.
    for (int i = 0; i < 300; ++i)
        addHost(QStringLiteral("host %1").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("10.0.%1.%2").arg(i / 256).arg(i % 256), i % 2 ? group : 0);
    ASSERT_TRUE(transaction.commit());
    FindLocalHostsTool find;

    // The counts follow from the names: "HOST 0" finds host 000 to host 099, which is 100, and
    // "host 01" finds host 010 to host 019, which is 10. The group holds the 150 odd ones. GROUP
    // stands for an id that is known only when the test runs and is put in within the loop.
    const struct
    {
        const char* arguments;
        int matched;
        bool cut;
    } cases[] = {{"{}", 300, true},
                 {R"({"query":"HOST 0"})", 100, true},
                 {R"({"group_id":GROUP})", 150, true},
                 {R"({"query":"host 01"})", 10, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        const QString arguments =
            QString::fromLatin1(c.arguments).replace(u"GROUP"_s, QString::number(group));
        const ToolAnswers::Answer answer =
            callAndWait(find, args(arguments.toLatin1().constData()));
        ASSERT_TRUE(answer.ok) << answer.text.toStdString();
        EXPECT_LE(answer.text.toUtf8().size(), kBudget);
        const QJsonObject json = answer.json();
        const QStringList names = hostNames(json);
        if (!c.cut)
        {
            // An answer that holds the full result has neither the count nor the warning. Their
            // presence is what tells an agent that the list was cut.
            EXPECT_EQ(names.size(), c.matched);
            EXPECT_FALSE(json.contains(u"matched"_s));
            EXPECT_FALSE(json.contains(u"warning"_s));
            continue;
        }
        // The first of the list's order, then the count and what to do.
        ASSERT_GT(names.size(), 10);
        // Together with the lower bound above, this shows a real cut: some of the matches are
        // listed, but not all of them.
        ASSERT_LT(names.size(), c.matched);
        // Plain sorting is enough for the comparison, as the names differ in their padded numbers
        // alone. It checks the order within the cut list.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(names, sorted);
        // The count is of the matches before the cut. For the group it is 150, however few of them
        // the answer has room for.
        EXPECT_EQ(json.value(u"matched"_s).toInteger(), c.matched);
        EXPECT_EQ(json.value(u"warning"_s).toString(),
                  QStringLiteral("Only the first %1 of the %2 matching hosts are listed: an "
                                 "answer holds at most %3 bytes. Narrow the query or give a "
                                 "group_id to list the others.")
                      .arg(names.size())
                      .arg(c.matched)
                      .arg(kBudget));
    }
}

// The address book is read and the answer written away from the GUI thread: the call returns
// unanswered, a small call of another agent is answered meanwhile, and an answer still being
// worked out when the controller ends is dropped.
TEST_F(McpAddressBookToolsTest, LargeReadsRunAwayFromTheGuiThread)
{
    addHost(QStringLiteral("alpha"), QStringLiteral("10.0.0.1"), 0);
    FindLocalHostsTool find;
    ListClientsTool clients;

    ToolAnswers large;
    // Nothing may be answered when the call returns: the read goes to a thread of the controller,
    // and its answer comes back through the event loop, which has not run yet.
    find.call({}, large.reply());
    EXPECT_TRUE(large.list.isEmpty());
    ToolAnswers small;
    // The other tool replies inside its own call, while the first answer is still open. No events
    // are processed in between, so the check would fail if this call had to wait its turn behind
    // the read.
    clients.call({}, small.reply());
    ASSERT_EQ(small.list.size(), 1);
    ASSERT_TRUE(large.wait());
    EXPECT_EQ(hostNames(large.list.first().json()), QStringList{u"alpha"_s});

    ToolAnswers dropped;
    ListLocalGroupsTool groups;
    // Both calls report into the same list, so one check at the end covers the two. No events are
    // processed between the calls and the count, so neither answer can have been handed over yet.
    find.call({}, dropped.reply());
    groups.call({}, dropped.reply());
    EXPECT_EQ(controller_->backgroundAnswersRunning(), 2);
    // Ends the controller with both answers open. The events are processed afterwards so that a
    // reply already queued would have its chance to show up in the list; none may.
    controller_.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dropped.list.isEmpty());
}

// While a restore writes the book on a thread of its own, the searches go on reading the book as
// it was, and the tools that would check or connect a host by an id about to go answer at once
// that the book is being restored, before anything reaches the window.
TEST_F(McpAddressBookToolsTest, DuringARestoreSearchesReadOnAndHostToolsSayItIsRestored)
{
    const qint64 id = addHost(QStringLiteral("alpha"), QStringLiteral("10.0.0.1"), 0);
    FindLocalHostsTool find;
    CheckLocalHostsTool check;
    ConnectLocalHostTool connect;

    // Holds a restore in the middle of its work. The wait that follows is needed, as the restore
    // runs on another thread and the calls below might otherwise run before it has begun.
    HeldImport import(u"restored"_s);
    ASSERT_TRUE(import.waitUntilHeld());

    const QString busy = u"The address book is being restored. Try again when it is done."_s;
    struct Case
    {
        McpTool* tool;
        QJsonObject arguments;
    };
    // The arguments are valid and the id exists in the book as it stands, so the restore is the
    // one reason left to refuse.
    const Case cases[] = {
        {&check, QJsonObject{{u"ids"_s, QJsonArray{id}}}},
        {&connect, QJsonObject{{u"id"_s, id}, {u"session_type"_s, u"desktop"_s}}},
    };
    for (const Case& c : cases)
    {
        ToolAnswers answers;
        c.tool->call(c.arguments, answers.reply());
        // Checked straight after the call, with no events processed: the refusal comes inside the
        // call.
        ASSERT_EQ(answers.list.size(), 1) << c.tool->name().toStdString();
        EXPECT_FALSE(answers.list.first().ok);
        EXPECT_EQ(answers.list.first().text, busy);
    }
    // Arguments are still checked first.
    {
        ToolAnswers answers;
        // An empty list of ids gives its own error even now. An agent with a wrong call is not
        // told to try it again later.
        check.call(QJsonObject{{u"ids"_s, QJsonArray{}}}, answers.reply());
        ASSERT_EQ(answers.list.size(), 1);
        EXPECT_EQ(answers.list.first().text, u"The ids must be a non-empty array of integers."_s);
    }
    // The search still finds the host of the old book, not a half-written mix and not an error.
    EXPECT_EQ(hostNames(callAndWait(find, {}).json()), QStringList{u"alpha"_s});
    EXPECT_TRUE(window_.connects.isEmpty());
    // A checker would be a child of the controller. None is there, so the refused check started
    // nothing.
    EXPECT_TRUE(controller_->findChildren<QObject*>().isEmpty());

    // Lets the restore finish. The next search has to show the restored book, which proves that
    // the reading threads do not hold on to the old state.
    ASSERT_TRUE(import.release());
    EXPECT_EQ(hostNames(callAndWait(find, {}).json()), QStringList{u"restored"_s});
}

// The controller's threads keep their connections to the book from one call to the next, so a
// call pays for no opening of the book after the first; a book selected meanwhile is followed.
TEST_F(McpAddressBookToolsTest, CallsOnThePoolKeepTheirConnection)
{
    addHost(QStringLiteral("alpha"), QStringLiteral("10.0.0.1"), 0);
    FindLocalHostsTool find;
    ListLocalGroupsTool groups;
    // True when no thread of the controller has work. The loop below waits for it after each call,
    // so that the next call finds a free thread with its connection already open. Without the
    // wait, the pool could start a second thread, and that one would open the book again and spoil
    // the count.
    auto idle = [this]()
    {
        return controller_->backgroundThreadsActive() == 0;
    };

    const QString opening = u"Opening database:"_s;
    // The host was added before the log is captured, so the opening by the fixture's own
    // connection is not counted. Three calls of two tools then leave one line: the first call
    // opens the book, the other two use that connection.
    const QString log = test::capturedLog(
        [&]()
        {
            for (McpTool* tool : {static_cast<McpTool*>(&find), static_cast<McpTool*>(&groups),
                                  static_cast<McpTool*>(&find)})
            {
                EXPECT_TRUE(callAndWait(*tool, {}).ok) << tool->name().toStdString();
                ASSERT_TRUE(test::waitFor(idle));
            }
        });
    EXPECT_EQ(log.count(opening), 1) << log.toStdString();

    const QString other = makeGuid();
    // A kept connection must not pin the old book. After the selection the search has to show the
    // host of the new one and not alpha.
    Database::select(other);
    addHost(QStringLiteral("in the other book"), QStringLiteral("10.0.0.2"), 0);
    EXPECT_EQ(hostNames(callAndWait(find, {}).json()), QStringList{u"in the other book"_s});
}

TEST_F(McpAddressBookToolsTest, ChecksEachHostOnceAndListsEveryRequestedId)
{
    FakeHost::Options options;
    // The account at the fake host has the same user name and password as the records made by
    // addHost, so the check can sign in with what the book stores.
    options.accounts.push_back({kMarkerUser,
                                kMarkerPassword,
                                QStringLiteral("4096"),
                                proto::peer::SESSION_TYPE_DESKTOP,
                                {}});
    FakeHost host(options);
    // A copy of the options with one change. This host can be reached, but it does not answer, so
    // its check runs until the limit for a probe.
    FakeHost::Options silent_options = options;
    silent_options.silent = true;
    FakeHost silent(silent_options);
    OnlineCheckTiming timing;
    // Shortens the wait for the silent host. The setting is static and holds for the tools of
    // later tests too, until TearDown takes it back.
    timing.probe_limit = 1500ms;
    CheckLocalHostsTool::setTimingForTesting(timing);

    const qint64 online =
        addHost(QStringLiteral("online"), QStringLiteral("127.0.0.1:%1").arg(host.port()), 0);
    const qint64 quiet =
        addHost(QStringLiteral("quiet"), QStringLiteral("127.0.0.1:%1").arg(silent.port()), 0);
    // The address is a host id and not a network address, so it could be asked about through a
    // router alone. There is none in this fixture, which is why the answer is "unknown" and not
    // "offline".
    const qint64 by_id = addHost(QStringLiteral("by id"), QStringLiteral("123456789"), 0);

    CheckLocalHostsTool tool;
    ToolAnswers answers;
    // The first id is asked for three times, twice in a row and once at the end. The answer must
    // keep the places of the request, copies included.
    tool.call(QJsonObject{{u"ids"_s, QJsonArray{online, online, quiet, by_id, online}}},
              answers.reply());
    EXPECT_TRUE(answers.list.isEmpty());  // Never before the call returns.
    ASSERT_TRUE(answers.wait(10000));
    ASSERT_TRUE(answers.list.first().ok);
    EXPECT_EQ(answers.list.first().text,
              QStringLiteral(R"({"hosts":[{"id":%1,"status":"online"},{"id":%1,"status":"online"},)"
                             R"({"id":%2,"status":"offline"},{"id":%3,"status":"unknown"},)"
                             R"({"id":%1,"status":"online"}]})")
                  .arg(online)
                  .arg(quiet)
                  .arg(by_id));
    // One sign-in at the host for the three copies of its id.
    EXPECT_EQ(host.authenticatedCount(), 1);
    // Neither a second sign-in nor a second connection: the copies of an id share one check, and
    // its result is written into each of their places.
    EXPECT_EQ(host.connectionCount(), 1);
    // Searched here because this test does not go through callAndWait, which does it for the
    // others.
    expectNoSecrets(answers.list.first().text);
    // The checker goes with the loop.
    EXPECT_TRUE(test::waitFor([&]() { return controller_->findChildren<QObject*>().isEmpty(); }));
}

TEST_F(McpAddressBookToolsTest, CheckRefusesBadIdsWithoutStartingAChecker)
{
    const qint64 first = addHost(QStringLiteral("first"), QStringLiteral("10.9.9.9"), 0);
    CheckLocalHostsTool tool;
    struct Case
    {
        QJsonObject arguments;
        QString text;
    };
    // This text covers an absent list, an empty one, a value that is no list, and a list with one
    // wrong element: [1,"2"] is refused for its second element alone.
    const QString bad = QStringLiteral("The ids must be a non-empty array of integers.");
    // 0 and -3 are integers, so they pass the check of the type and fail at the lookup.
    // 9007199254740993 is 2^53 + 1 and must be named digit for digit, which a double could not do.
    // In the last case one unknown id between two good ones refuses the call as a whole; there is
    // no partial answer.
    const Case cases[] = {
        {args(R"({})"), bad},
        {args(R"({"ids":[]})"), bad},
        {args(R"({"ids":5})"), bad},
        {args(R"({"ids":[1,"2"]})"), bad},
        {args(R"({"ids":[1,2.5]})"), bad},
        {args(R"({"ids":[0]})"),
         QStringLiteral("There is no host with id 0. Use find_local_hosts to get the ids.")},
        {args(R"({"ids":[-3]})"),
         QStringLiteral("There is no host with id -3. Use find_local_hosts to get the ids.")},
        {args(R"({"ids":[9007199254740993]})"),
         QStringLiteral("There is no host with id 9007199254740993. Use find_local_hosts to get "
                        "the ids.")},
        {args(R"({"ids":[9223372036854775807]})"),
         QStringLiteral("There is no host with id 9223372036854775807. Use find_local_hosts to "
                        "get the ids.")},
        {QJsonObject{{u"ids"_s, QJsonArray{first, 999, first}}},
         QStringLiteral("There is no host with id 999. Use find_local_hosts to get the ids.")},
    };
    for (const Case& c : cases)
    {
        ToolAnswers answers;
        tool.call(c.arguments, answers.reply());
        // The refusals come inside the call, as the check below for a checker needs: looked at
        // later, a checker that was started and had already gone would not be noticed.
        ASSERT_EQ(answers.list.size(), 1);
        EXPECT_FALSE(answers.list.first().ok);
        EXPECT_EQ(answers.list.first().text, c.text);
    }
    EXPECT_TRUE(controller_->findChildren<QObject*>().isEmpty());
}

// ---- router ----

class McpRouterToolsTest : public router_test::RouterControllerFixture
{
protected:
    void TearDown() override
    {
        // The tools' controller goes first, while the router objects of the base fixture still
        // exist. The name keeps it apart from the controller_ of that fixture, which is the
        // router's.
        mcp_controller_.reset();
        RouterControllerFixture::TearDown();
    }

    // The directory most router tests start from. Its sizes and odd entries are chosen for the
    // expected texts further down, so a change here must be followed there: above all in
    // kGroupsAnswer, in the counts 250 and 120, and in the states of the hosts 10, 20 and 30.
    static FakeRouter::Options directoryOptions()
    {
        FakeRouter::Options options = routerOptions();
        auto& directory = options.directory;
        directory.hosts.clear();
        for (int i = 0; i < 3; ++i)
        {
            proto::router::Host host;
            // The ids are 10, 20 and 30. The host in the middle, 20, is the one that is offline.
            // The marker comment is in the router's record and must not reach an answer.
            host.set_host_id(10 * (i + 1));
            host.set_display_name("host " + std::to_string(i));
            host.set_computer_name("pc" + std::to_string(i));
            host.set_os_name("Linux");
            host.set_version("3.1");
            host.set_address("10.0.0." + std::to_string(i));
            host.set_comment(kMarkerComment.toStdString());
            host.set_online(i != 1);
            directory.hosts.push_back(host);
        }
        // 250 hosts of one name, ids 1000 to 1249. That is more than the page of 100 which the
        // search tool lists, and the shared name lets one query match them all without touching
        // the three hosts above.
        for (int i = 0; i < 250; ++i)
        {
            proto::router::Host host;
            host.set_host_id(1000 + i);
            host.set_display_name("many");
            directory.hosts.push_back(host);
        }
        for (int i = 0; i < 120; ++i)
        {
            proto::router::TempHost temp;
            temp.set_temp_id(900000000 + i);
            temp.set_computer_name("helpme");
            temp.set_portable(true);
            // The first has no connect time, the others one day after the epoch. 0 is answered as
            // an empty text, not as 1970; 86400 seconds become 1970-01-02T00:00:00Z.
            temp.set_connect_time(i == 0 ? 0 : 86400);
            directory.temp_hosts.push_back(temp);
        }
        // One more entry that the total of the answers does not include: they speak of 120 hosts,
        // not 121.
        proto::router::TempHost unapproved;
        unapproved.set_temp_id(900999999);
        unapproved.set_portable(false);
        directory.temp_hosts.push_back(unapproved);

        // The ids follow this order, but the answer orders by name without regard to case: admin,
        // Empty, Sales. Ordered by character code, admin would come last.
        const char* names[] = {"Sales", "admin", "Empty"};
        for (int i = 0; i < 3; ++i)
        {
            proto::router::Workspace workspace;
            workspace.set_entry_id(i + 1);
            workspace.set_name(names[i]);
            workspace.set_comment(kMarkerComment.toStdString());
            directory.workspaces.push_back(workspace);
        }
        auto group = [](int64_t id, int64_t parent, const char* name)
        {
            proto::router::Group g;
            g.set_entry_id(id);
            g.set_parent_id(parent);
            g.set_name(name);
            g.set_comment(kMarkerComment.toStdString());
            return g;
        };
        // The groups are kept by workspace id. Workspace 1 has a chain A, B, C and a group whose
        // parent 99 does not exist; it is listed with that parent id and with its own name as its
        // path. Workspace 3 has no entry, which gives it an empty list in the answer.
        directory.groups[1] = {group(11, 0, "A"), group(12, 11, "B"), group(13, 12, "C"),
                               group(14, 99, "Orphan")};
        // A group of the id 0 and one that is its own parent are left out, as the management
        // tab's tree leaves them out; the child of the second is listed as one whose parent is
        // not in the list.
        directory.groups[2] = {group(21, 21, "Self"), group(22, 0, "X"), group(23, 0, "Y"),
                               group(0, 0, "Zero"), group(24, 21, "Under self")};
        return options;
    }

    // Brings up a router with |options| and a signed-in session. The router and the workers run
    // before the controller is made, and the record is stored before the reload that makes the
    // controller read it. The ASSERT at the end leaves this helper alone, so the calling test goes
    // on after a failure.
    void signIn(FakeRouter::Options options)
    {
        startRouter(std::move(options));
        startWorkers();
        makeController();
        RouterConfig config = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
        store(config);
        controller_->reload();
        signInPlain();
        ASSERT_NE(RouterController::session(), nullptr);
    }

    // Not part of a SetUp, since the tests need it at different moments: one makes it before there
    // is a router controller, and another makes its own with the program's tools.
    void makeMcpController()
    {
        mcp_controller_ = std::make_unique<McpController>(&window_, nullptr,
                                                          std::vector<std::unique_ptr<McpTool>>());
    }

    // Puts the workspace list into the session's cache.
    void primeWorkspaces()
    {
        // Set from the callback, which holds a reference to it, so the function waits until the
        // list has come. With the list cached, the next requests of the groups tool are group
        // lists, and a misbehaviour set on the router then hits one of those and not the workspace
        // reply.
        bool done = false;
        RouterController::session()->listWorkspaces(RouterSession::CachePolicy::USE_CACHE, 0,
                                                    {&receiver_, [&](const RouterWorkspaceList&)
                                                     {
                                                         done = true;
                                                     }});
        ASSERT_TRUE(test::waitFor([&]() { return done; }));
    }

    // The channel-2 requests that reached the router, in order.
    std::vector<proto::router::ClientToRouter> requests()
    {
        // Built anew from the router's record on each call. The record grows at its end, so a size
        // taken earlier can serve as the index of the first request that follows it. Messages of
        // other channels and those that do not parse are left out.
        std::vector<proto::router::ClientToRouter> list;
        for (const FakeRouter::Received& received : router_->received())
        {
            if (received.channel_id != proto::router::CHANNEL_ID_CLIENT)
                continue;
            proto::router::ClientToRouter message;
            if (message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())))
                list.push_back(message);
        }
        return list;
    }

    test::McpMainWindow window_;
    std::unique_ptr<McpController> mcp_controller_;
};

// The warning counts Zero and Self, the two that are dropped. "Under self" keeps its parent_id 21
// although 21 is not listed, and its path is its own name. Workspaces and groups are ordered by
// name, the members by key. The same text is expected from the router and from the cache.
const char kGroupsAnswer[] =
    R"({"warnings":["Groups left out because their id is 0 or they are their own parent: 2."],)"
    R"("workspaces":[{"groups":[{"group_id":24,"name":"Under self","parent_id":21,)"
    R"("path":"Under self"},{"group_id":22,"name":"X","parent_id":0,"path":"X"},)"
    R"({"group_id":23,"name":"Y","parent_id":0,"path":"Y"}],"name":"admin",)"
    R"("workspace_id":2},{"groups":[],"name":"Empty","workspace_id":3},)"
    R"({"groups":[{"group_id":11,"name":"A","parent_id":0,"path":"A"},)"
    R"({"group_id":12,"name":"B","parent_id":11,"path":"A/B"},)"
    R"({"group_id":13,"name":"C","parent_id":12,"path":"A/B/C"},)"
    R"({"group_id":14,"name":"Orphan","parent_id":99,"path":"Orphan"}],"name":"Sales",)"
    R"("workspace_id":1}]})";

TEST_F(McpRouterToolsTest, WithoutARouterEveryToolAnswersWithTheSessionText)
{
    // No router controller at all (a main window without a management tab), then one with no
    // record, then a turned-off router, then a record that does not unseal.
    makeMcpController();
    GetRouterTool get;
    FindRouterHostsTool find;
    ListRouterGroupsTool groups;
    CheckRouterHostsTool check;
    ListQuickSupportHostsTool quick;
    // Each tool gets arguments that are valid in form, because a wrong argument is refused before
    // the session is looked at and would hide the text in question. The tool that describes the
    // router is left out: it answers with a state where the others give an error.
    auto expectAll = [&](const QString& text)
    {
        EXPECT_EQ(callAndWait(find, args(R"({"query":"x"})")).text, text);
        EXPECT_EQ(callAndWait(groups, {}).text, text);
        EXPECT_EQ(callAndWait(check, args(R"({"host_ids":[1]})")).text, text);
        EXPECT_EQ(callAndWait(quick, {}).text, text);
    };
    // Having no router is a valid state, answered with null and not with an error.
    EXPECT_EQ(callAndWait(get, {}).text, QStringLiteral(R"({"router":null})"));
    expectAll(QStringLiteral("No router is set in Fyrel Client."));

    startWorkers();
    makeController();
    expectAll(QStringLiteral("No router is set in Fyrel Client."));

    // The marker is stored as the router's password, so that the search in callAndWait also covers
    // the answers which describe the router's record.
    RouterConfig config = account(QStringLiteral("plain"), kMarkerPassword);
    config.enabled = false;
    store(config);
    controller_->reload();
    EXPECT_EQ(callAndWait(get, {}).text,
              QStringLiteral(R"({"router":{"address":"127.0.0.1:1","enabled":false,)"
                             R"("status":"offline"}})"));
    expectAll(QStringLiteral("The router is turned off in Fyrel Client."));

    // The router is turned on, but nobody signs in and nothing listens for it here, so the text
    // changes from turned off to not connected.
    config.enabled = true;
    store(config);
    controller_->reload();
    expectAll(QStringLiteral("The router is not connected."));

    // Writes a value that cannot be decoded past the store. No reload follows, and the tools still
    // notice, so they read the record at the time of the call and do not rely on what the
    // controller loaded before.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE settings SET value='!!not base64!!' WHERE name='router'")));
    EXPECT_EQ(
        callAndWait(get, {}).json().value(u"router"_s).toObject().value(u"address"_s).toString(),
        QString());
    expectAll(QStringLiteral("Unable to read the database."));
}

// There is no router controller in this test. A tool that looked at the session first would answer
// that no router is set; the text about the argument shows the order.
TEST_F(McpRouterToolsTest, ArgumentsAreCheckedBeforeTheSession)
{
    makeMcpController();
    FindRouterHostsTool find;
    CheckRouterHostsTool check;
    // A query of blanks alone is refused here, unlike in the search of the local book, where one
    // blank is a query like another.
    for (const char* arguments :
         {R"({})", R"({"query":""})", R"({"query":"  "})", R"({"query":null})", R"({"query":5})"})
    {
        EXPECT_EQ(callAndWait(find, args(arguments)).text,
                  QStringLiteral("The query must be a non-empty string."))
            << arguments;
    }
    // The ids must be positive, so 0 and -1 are errors of form. The local check takes them as
    // integers and answers that there is no such host.
    for (const char* arguments :
         {R"({})", R"({"host_ids":[]})", R"({"host_ids":[0]})", R"({"host_ids":[-1]})",
          R"({"host_ids":[1.5]})", R"({"host_ids":[1,"2"]})"})
    {
        EXPECT_EQ(callAndWait(check, args(arguments)).text,
                  QStringLiteral("The host_ids must be a non-empty array of positive integers."))
            << arguments;
    }
}

TEST_F(McpRouterToolsTest, ReadsTheRoutersDirectory)
{
    signIn(directoryOptions());
    makeMcpController();

    GetRouterTool get;
    // Compared with the stored address because the fake router's port differs from run to run.
    EXPECT_EQ(callAndWait(get, {}).text,
              QStringLiteral(R"({"router":{"address":"%1","enabled":true,"status":"online"}})")
                  .arg(stored().address));

    FindRouterHostsTool find;
    // The name matches one host, the second of the directory, whose id is 20 and which is offline.
    // The comment that the router sent with it does not appear.
    EXPECT_EQ(callAndWait(find, args(R"({"query":"host 1"})")).text,
              QStringLiteral(R"({"hosts":[{"address":"10.0.0.1","computer_name":"pc1",)"
                             R"("host_id":20,"name":"host 1","online":false,"os_name":"Linux",)"
                             R"("version":"3.1"}]})"));
    EXPECT_EQ(callAndWait(find, args(R"({"query":"nothing like it"})")).text,
              QStringLiteral(R"({"hosts":[]})"));
    // The router counts 250 matches and the answer lists 100. The warning gives both numbers, so
    // the agent knows that it sees a part.
    const QJsonObject many = callAndWait(find, args(R"({"query":"many"})")).json();
    EXPECT_EQ(many.value(u"hosts"_s).toArray().size(), 100);
    EXPECT_EQ(many.value(u"warnings"_s).toArray(),
              QJsonArray{"The router has 250 matches, only the first 100 are listed. Refine the "
                         u"query."_s});
    // Sent as given, blanks and all.
    callAndWait(find, args(R"({"query":" host "})"));
    // The blanks round the word reach the router. Though a query of nothing but blanks is refused,
    // one with other characters is not trimmed. callAndWait has seen the answer by now, so the
    // last request is surely this search.
    EXPECT_EQ(requests().back().host_search_request().query(), " host ");

    ListQuickSupportHostsTool quick;
    const ToolAnswers::Answer listed = callAndWait(quick, {});
    const QJsonArray hosts = listed.json().value(u"hosts"_s).toArray();
    ASSERT_EQ(hosts.size(), 100);
    // The first host has no connect time and gives an empty text for it. Fields the router did not
    // set are answered as empty texts, so the members are the same for each host.
    EXPECT_EQ(QJsonDocument(hosts[0].toObject()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"address":"","computer_name":"helpme","connect_time":"",)"
                         R"("host_id":900000000,"os_name":"","version":""})"));
    EXPECT_EQ(hosts[1].toObject().value(u"connect_time"_s).toString(),
              QStringLiteral("1970-01-02T00:00:00Z"));
    EXPECT_EQ(listed.json().value(u"warnings"_s).toArray(),
              QJsonArray{u"The router has 120 hosts, only the first 100 are listed."_s});
}

TEST_F(McpRouterToolsTest, ARouterThatSendsMoreThanAPageIsAnsweredAPage)
{
    FakeRouter::Options options = directoryOptions();
    options.directory.page_overrun = 5000;  // Every page carries all the matches.
    signIn(std::move(options));
    makeMcpController();

    FindRouterHostsTool find;
    QJsonObject many;
    QString log =
        test::capturedLog([&]() { many = callAndWait(find, args(R"({"query":"many"})")).json(); });
    // The fake router now puts the 250 matches into one reply. The cut to 100 therefore has to
    // happen in the client, which logs it.
    EXPECT_TRUE(log.contains(u"Page of router search matches cut to 100 of 250 rows"_s))
        << log.toStdString();
    const QJsonArray hosts = many.value(u"hosts"_s).toArray();
    ASSERT_EQ(hosts.size(), 100);
    // The ids begin at 1000, so 1000 and 1099 at the ends show that the first hundred were kept in
    // the router's order.
    EXPECT_EQ(hosts[0].toObject().value(u"host_id"_s).toInteger(), 1000);
    EXPECT_EQ(hosts[99].toObject().value(u"host_id"_s).toInteger(), 1099);
    EXPECT_EQ(many.value(u"warnings"_s).toArray(),
              QJsonArray{"The router has 250 matches, only the first 100 are listed. Refine the "
                         u"query."_s});

    // A page within its size is answered whole and logs nothing.
    QJsonObject few;
    // "host" matches the three named hosts. The overrun is still set, but three rows are below the
    // size of a page, so there is nothing to cut, to log or to warn about.
    log = test::capturedLog([&]() { few = callAndWait(find, args(R"({"query":"host"})")).json(); });
    EXPECT_FALSE(log.contains(u"cut to"_s)) << log.toStdString();
    EXPECT_EQ(few.value(u"hosts"_s).toArray().size(), 3);
    EXPECT_FALSE(few.contains(u"warnings"_s));

    ListQuickSupportHostsTool quick;
    QJsonObject listed;
    log = test::capturedLog([&]() { listed = callAndWait(quick, {}).json(); });
    EXPECT_TRUE(log.contains(u"Page of quick support hosts cut to 100 of 120 rows"_s))
        << log.toStdString();
    EXPECT_EQ(listed.value(u"hosts"_s).toArray().size(), 100);
    EXPECT_EQ(listed.value(u"warnings"_s).toArray(),
              QJsonArray{u"The router has 120 hosts, only the first 100 are listed."_s});
}

TEST_F(McpRouterToolsTest, ListsGroupsFromTheRouterAndTheSameFromTheCache)
{
    signIn(directoryOptions());
    makeMcpController();
    ListRouterGroupsTool tool;

    // With the workspace list in the cache, the groups replies come back out of order; the
    // workspaces keep the list's order.
    primeWorkspaces();
    // The order of the replies is disturbed, yet the answer must come out in the order of the
    // names. A tool that appended each workspace as its groups arrived would fail the comparison.
    router_->misbehave(FakeRouter::Misbehaviour::REORDER);
    ToolAnswers answers;
    tool.call({}, answers.reply());
    // The workspaces are cached but the group lists are not, so the answer has to wait for the
    // router.
    EXPECT_TRUE(answers.list.isEmpty());
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.list.first().text, QString::fromUtf8(kGroupsAnswer));
    expectNoSecrets(answers.list.first().text);

    // Everything is in the cache now: the answer comes inside the call, with the same text.
    const size_t sent = requests().size();
    // With the same session the second call finds workspaces and groups in the cache. It must
    // reply before it returns, send nothing, and not reply again when events are processed.
    ToolAnswers cached;
    tool.call({}, cached.reply());
    ASSERT_EQ(cached.list.size(), 1);
    EXPECT_EQ(cached.list.first().text, QString::fromUtf8(kGroupsAnswer));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests().size(), sent);
    EXPECT_EQ(cached.list.size(), 1);
}

// A router that nests its groups thousands deep, or in a long cycle: the answer grows with the
// groups, not with the square of the depth. Each path is cut to the innermost names that fit,
// marked, and ends with the group itself; a cycle's paths end at the first group met again.
TEST_F(McpRouterToolsTest, DeepOrCyclicGroupsGiveAnAnswerInProportionToTheGroups)
{
    constexpr int kChain = 3000;
    constexpr int kCycle = 5000;
    // Names of six characters: the characters bind before the depth, at this many names.
    const int fit = int((GroupPaths::kMaxLength + 1) / 7);
    ASSERT_LT(fit, GroupPaths::kMaxDepth);
    auto name = [](char kind, int k)
    {
        return QStringLiteral("%1%2").arg(kind).arg(k, 5, 10, QLatin1Char('0'));
    };

    FakeRouter::Options options = directoryOptions();
    auto& directory = options.directory;
    // Keeps the workspaces with the ids 1 and 2 and renames them, so their groups go under the
    // keys 1 and 2 below.
    directory.workspaces.resize(2);
    directory.workspaces[0].set_name("Deep");
    directory.workspaces[1].set_name("Round");
    directory.groups.clear();
    // Group k lies under group k - 1; the first of the chain at the top, the first of the cycle
    // under its last.
    for (int k = 1; k <= kChain; ++k)
    {
        proto::router::Group group;
        group.set_entry_id(k);
        group.set_parent_id(k - 1);
        group.set_name(name('d', k).toStdString());
        directory.groups[1].push_back(group);
    }
    for (int k = 1; k <= kCycle; ++k)
    {
        proto::router::Group group;
        group.set_entry_id(100000 + k);
        // The first group gets the last as its parent, which closes the circle. The ids start
        // above 100000 so that the remainder of a division by 100000 gives back k for both shapes.
        group.set_parent_id(100000 + (k > 1 ? k - 1 : kCycle));
        group.set_name(name('c', k).toStdString());
        directory.groups[2].push_back(group);
    }
    signIn(options);
    makeMcpController();

    ListRouterGroupsTool tool;
    ToolAnswers answers;
    const QString log = test::capturedLog(
        [&]()
        {
            tool.call({}, answers.reply());
            ASSERT_TRUE(answers.wait(60000));
        });
    ASSERT_TRUE(answers.list.first().ok);
    EXPECT_TRUE(log.contains(
        u"Groups nest deeper than 256 levels or 1024 characters, their paths are cut"_s));
    const QJsonObject answer = answers.list.first().json();
    // Cut paths are logged, but they are no warning in the answer: no group is left out, and the
    // mark at the start of a path shows the cut.
    EXPECT_FALSE(answer.contains(u"warnings"_s));
    const QJsonArray workspaces = answer.value(u"workspaces"_s).toArray();
    ASSERT_EQ(workspaces.size(), 2);

    const struct
    {
        const char* workspace;
        char kind;
        int groups;
        bool cycle;
    } cases[] = {{"Deep", 'd', kChain, false}, {"Round", 'c', kCycle, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.workspace);
        QJsonObject workspace;
        // Found by name, so that this loop does not depend on the order of the workspaces.
        for (const QJsonValue& value : workspaces)
        {
            if (value.toObject().value(u"name"_s).toString() == QLatin1String(c.workspace))
                workspace = value.toObject();
        }
        const QJsonArray groups = workspace.value(u"groups"_s).toArray();
        ASSERT_EQ(groups.size(), c.groups);
        // Every path at most kMaxLength characters: linear in the groups. Walked to the top, the
        // chain alone would be over 27 MB, the cycle's paths 5000 names each.
        const qsizetype size = QJsonDocument(groups).toJson(QJsonDocument::Compact).size();
        // The 100 allows for the other members of a group and their punctuation. The bound grows
        // with the number of groups, not with their depth.
        EXPECT_LT(size, qsizetype(c.groups) * (GroupPaths::kMaxLength + 100));
        int wrong = 0;
        for (const QJsonValue& value : groups)
        {
            const QJsonObject group = value.toObject();
            const int k = int(group.value(u"group_id"_s).toInteger() % 100000);
            const int above = c.cycle ? c.groups : k;  // Names up to the top or round the cycle.
            // The innermost names that fit, or fewer if the walk ends earlier. In the chain, group
            // 100 shows its 100 names uncut; group 3000 shows 146, starting at 2855.
            const int names = std::min(above, fit);
            // The outermost name shown. In the cycle the count can run below 1 and goes on from
            // the end: for k = 1 it is 1 - 146 + 1 = -144, which becomes 4856.
            int top = k - names + 1;
            if (top < 1)
                top += c.groups;
            QString path = group.value(u"path"_s).toString();
            // The mark is one character and a slash. Those two are removed before the split, or
            // the mark would be counted as a name.
            const bool cut = path.startsWith(u"\u2026/"_s);
            if (cut)
                path = path.mid(2);
            const QStringList parts = path.split(QLatin1Char('/'));
            // The cut must be there exactly when the walk is longer than what fits, the number of
            // names must be the expected one, and both ends must be right. As above, three reports
            // at most and the full count at the end.
            if ((cut != (above > fit) || parts.size() != names ||
                 parts.first() != name(c.kind, top) || parts.last() != name(c.kind, k)) &&
                ++wrong <= 3)
            {
                ADD_FAILURE() << "group " << k << ": "
                              << group.value(u"path"_s).toString().left(80).toStdString();
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A router that sends a chain of groups thousands deep: the answer stops at its budget and says
// how many groups were left out; what it lists are the chain's first groups with bounded paths.
class McpRouterChainTest : public McpRouterToolsTest, public testing::WithParamInterface<int>
{
};

// The router's counterpart of the deep local chain. The groups come from a reply and not from the
// book, and a cap on the groups taken in applies before the budget does, so two different limits
// can shorten this answer.
TEST_P(McpRouterChainTest, ADeepChainOfGroupsAnswersWithinTheBudget)
{
    constexpr qsizetype kBudget = 256 * 1024;
    ScopedAnswerBudget budget(kBudget);
    const int depth = GetParam();
    FakeRouter::Options options = directoryOptions();
    auto& directory = options.directory;
    directory.workspaces.resize(2);
    directory.workspaces[0].set_name("A chain");
    directory.workspaces[1].set_name("B after");
    directory.groups.clear();
    for (int k = 1; k <= depth; ++k)
    {
        proto::router::Group group;
        group.set_entry_id(k);
        group.set_parent_id(k - 1);
        // Numbers of seven digits again, so that the order by name is the order of the chain and
        // the listed groups can be counted off by their ids.
        group.set_name("g" + std::to_string(1000000 + k));
        directory.groups[1].push_back(group);
    }
    // A small workspace that comes after the chain by name. The chain uses up the budget, so this
    // one shows what happens to a workspace that is not reached.
    proto::router::Group group;
    group.set_entry_id(1);
    group.set_name("Flat");
    directory.groups[2] = {group};
    signIn(options);
    makeMcpController();

    ListRouterGroupsTool tool;
    ToolAnswers answers;
    tool.call({}, answers.reply());
    ASSERT_TRUE(answers.wait(60000));
    const ToolAnswers::Answer& answer = answers.list.first();
    ASSERT_TRUE(answer.ok);
    const qsizetype size = answer.text.toUtf8().size();
    EXPECT_LE(size, kBudget);
    // Cut near the budget: past it, only room for the notes of what was left out.
    EXPECT_GT(size, kBudget - 4096 - 2 * (GroupPaths::kMaxLength + 100));
    // The chain's first groups fill the answer; the workspace after it is left out whole.
    const QJsonArray workspaces = answer.json().value(u"workspaces"_s).toArray();
    // A workspace that no longer fits is left out and not shown with an empty list, which would
    // read as a workspace without groups.
    ASSERT_EQ(workspaces.size(), 1);
    const QJsonArray groups = workspaces[0].toObject().value(u"groups"_s).toArray();
    ASSERT_FALSE(groups.isEmpty());
    // The ids of the chain count from 1, so the last id equals the count when nothing was skipped.
    EXPECT_EQ(groups.last().toObject().value(u"group_id"_s).toInteger(), groups.size());
    expectBoundedPaths(groups);
    // Past the cap of the groups taken in, the workspace after the chain has none to list.
    const qsizetype taken = std::min<qsizetype>(depth + 1, kMaxRouterGroups);
    QJsonArray warnings;
    // The total is depth + 1, with the one group of the second workspace. Where the cap is below
    // it, a warning about the cap comes first. The warning about the budget follows in both cases,
    // and it counts against the groups taken in, not against those the router has.
    if (taken < depth + 1)
    {
        warnings.append(QStringLiteral("Only %1 groups of the router are listed in all: the "
                                       "groups of 1 workspaces are cut short or left out.")
                            .arg(kMaxRouterGroups));
    }
    warnings.append(QStringLiteral("The answer stops at its limit of %1 bytes: %2 more groups "
                                   "and 1 more workspaces are left out.")
                        .arg(kBudget)
                        .arg(taken - groups.size()));
    // Compared as text, so that a failure prints both lists in a form that can be read.
    EXPECT_EQ(QJsonDocument(answer.json().value(u"warnings"_s).toArray()).toJson().toStdString(),
              QJsonDocument(warnings).toJson().toStdString());
}

// The same two depths as for the local chain. Each runs as a test of its own, with a new router
// and session.
INSTANTIATE_TEST_SUITE_P(Depths, McpRouterChainTest, testing::Values(20000, 100000));

// Group lists are asked for a few at a time; a session that ends meanwhile answers the lists in
// flight with its code, and the workspaces not yet asked for are named in one warning.
TEST_F(McpRouterToolsTest, GroupListsAreAskedAFewAtATime)
{
    FakeRouter::Options options = directoryOptions();
    auto& directory = options.directory;
    directory.workspaces.clear();
    for (int i = 1; i <= 10; ++i)
    {
        proto::router::Workspace workspace;
        workspace.set_entry_id(i);
        // Names from w11 to w20, two digits each, so that the order by name is the order of the
        // ids.
        workspace.set_name("w" + std::to_string(10 + i));
        directory.workspaces.push_back(workspace);
    }
    signIn(options);
    makeMcpController();
    // Without this the first reply to be dropped would be the workspace list, and no group list
    // would be asked for.
    primeWorkspaces();

    // Counts the group list requests that have reached the router so far. It is used to see both
    // that enough go out and that no more follow.
    const auto groupRequests = [this]()
    {
        int count = 0;
        for (const proto::router::ClientToRouter& request : requests())
            count += request.has_group_list_request() ? 1 : 0;
        return count;
    };
    // One drop for each of the ten workspaces, so that no request would be answered even if more
    // went out than allowed. An answered one would free its place and let the next go out.
    for (int i = 0; i < 10; ++i) router_->misbehave(FakeRouter::Misbehaviour::DROP);
    ListRouterGroupsTool tool;
    ToolAnswers answers;
    tool.call({}, answers.reply());
    ASSERT_TRUE(test::waitFor([&]() { return groupRequests() >= kRouterGroupListsInFlight; }));
    // Unanswered, no more go out.
    QTest::qWait(200);
    // The wait above ran the event loop for a while, so a request beyond the limit would have
    // arrived by now. The first check is "at least", this one is exact.
    EXPECT_EQ(groupRequests(), kRouterGroupListsInFlight);
    EXPECT_TRUE(answers.list.isEmpty());

    router_->closeConnections();
    ASSERT_TRUE(answers.wait());
    QJsonArray warnings;
    // The requests go out in the order of the names, so the workspaces in flight are the first
    // ones, from w11 on.
    for (int i = 1; i <= kRouterGroupListsInFlight; ++i)
    {
        warnings.append(
            QStringLiteral("Unable to list the groups of the workspace \"w%1\": lost_connection.")
                .arg(10 + i));
    }
    warnings.append(QStringLiteral("The router was disconnected: the groups of %1 workspaces "
                                   "were not asked for.")
                        .arg(10 - kRouterGroupListsInFlight));
    // The lists in flight warn in the order their replies came, the note after them.
    const QJsonObject answer = answers.list.first().json();
    QStringList found = answer.value(u"warnings"_s).toVariant().toStringList();
    ASSERT_EQ(found.size(), warnings.size());
    EXPECT_EQ(found.last(), warnings.last().toString());
    // Leaves the last entry out, since the note about the workspaces not asked for has its fixed
    // place at the end. The others are sorted because their order depends on the replies, and the
    // expected ones are already in ascending order.
    std::sort(found.begin(), found.end() - 1);
    EXPECT_EQ(found, QJsonValue(warnings).toVariant().toStringList());
    // The workspaces are all listed, also those whose groups are not known. The warnings say which
    // lists cannot be relied on.
    EXPECT_EQ(answer.value(u"workspaces"_s).toArray().size(), 10);
}

// A router that sends more workspaces than the client takes in: the first ones are listed, with
// their groups, and the answer says how many were sent.
TEST_F(McpRouterToolsTest, WorkspacesPastTheCapAreLeftOut)
{
    FakeRouter::Options options = directoryOptions();
    auto& directory = options.directory;
    directory.workspaces.clear();
    directory.groups.clear();
    // Two more than the client takes in. The ids count from 1, so the cap is also the id of the
    // last workspace that is kept.
    const qsizetype sent = kMaxRouterWorkspaces + 2;
    for (qsizetype i = 1; i <= sent; ++i)
    {
        proto::router::Workspace workspace;
        workspace.set_entry_id(i);
        workspace.set_name("w" + std::to_string(100000 + i));
        directory.workspaces.push_back(workspace);
    }
    // One group on each side of the cap: in the last workspace kept and in the last one sent. The
    // first must be in the answer, the second must not.
    proto::router::Group group;
    group.set_entry_id(7);
    group.set_name("Last kept");
    directory.groups[kMaxRouterWorkspaces] = {group};
    group.set_name("Left out");
    directory.groups[sent] = {group};
    signIn(options);
    makeMcpController();

    ListRouterGroupsTool tool;
    ToolAnswers answers;
    tool.call({}, answers.reply());
    ASSERT_TRUE(answers.wait(60000));
    const QJsonObject answer = answers.list.first().json();
    const QJsonArray workspaces = answer.value(u"workspaces"_s).toArray();
    // Exactly the cap, with the last id equal to it: the first workspaces are kept and the rest is
    // cut off at the end.
    ASSERT_EQ(workspaces.size(), kMaxRouterWorkspaces);
    const QJsonObject last = workspaces.last().toObject();
    EXPECT_EQ(last.value(u"workspace_id"_s).toInteger(), kMaxRouterWorkspaces);
    EXPECT_EQ(last.value(u"groups"_s).toArray().first().toObject().value(u"name"_s).toString(),
              u"Last kept"_s);
    EXPECT_FALSE(answers.list.first().text.contains(u"Left out"_s));
    EXPECT_EQ(QJsonDocument(answer.value(u"warnings"_s).toArray()).toJson().toStdString(),
              QJsonDocument(QJsonArray{QStringLiteral("The router sent %1 workspaces; only the "
                                                      "first %2 are listed.")
                                           .arg(sent)
                                           .arg(kMaxRouterWorkspaces)})
                  .toJson()
                  .toStdString());
    // No group list was asked for past the cap.
    for (const proto::router::ClientToRouter& request : requests())
    {
        if (request.has_group_list_request())
            EXPECT_LE(request.group_list_request().workspace_id(), kMaxRouterWorkspaces);
    }
}

TEST_F(McpRouterToolsTest, AFailedGroupsReplyWarnsAndAnEndedSessionAnswersLostConnection)
{
    FakeRouter::Options options = directoryOptions();
    // With one workspace there is one group request, so the last request is known to be the one to
    // answer.
    options.directory.workspaces.resize(1);  // Sales only.
    signIn(options);
    makeMcpController();
    ListRouterGroupsTool tool;

    // The router's groups answer is replaced by one that refuses.
    primeWorkspaces();
    ToolAnswers answers;
    const size_t before = requests().size();
    // The router's own reply is dropped to make room for the refusal. Should both arrive, the good
    // one could come first.
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    tool.call({}, answers.reply());
    ASSERT_TRUE(test::waitFor([&]() { return requests().size() >= before + 1; }));
    // A copy, because requests() returns a new list each time.
    const proto::router::ClientToRouter request = requests().back();
    ASSERT_TRUE(request.has_group_list_request());
    proto::router::RouterToClient refusal;
    // The refusal has to carry the id of the request, which is how the session finds the call that
    // waits for it.
    refusal.mutable_group_list()->set_request_id(request.group_list_request().request_id());
    refusal.mutable_group_list()->set_error_code("access_denied");
    inject(refusal);
    ASSERT_TRUE(answers.wait());
    // A refused group list does not fail the tool. The workspace stays in the answer with no
    // groups, and the warning gives the router's code.
    EXPECT_EQ(answers.list.first().text,
              QStringLiteral(R"({"warnings":["Unable to list the groups of the workspace )"
                             R"(\"Sales\": access_denied."],"workspaces":[{"groups":[],)"
                             R"("name":"Sales","workspace_id":1}]})"));

    // The workspaces come from the cache, the groups request is lost with the session.
    ToolAnswers lost;
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    const size_t sent = requests().size();
    tool.call({}, lost.reply());
    // A new request goes out although this workspace was asked for just before: the refusal was
    // not kept in the cache as a result.
    ASSERT_TRUE(test::waitFor([&]() { return requests().size() > sent; }));
    EXPECT_TRUE(lost.list.isEmpty());
    router_->closeConnections();
    ASSERT_TRUE(lost.wait());
    EXPECT_EQ(lost.list.first().text,
              QStringLiteral(R"({"warnings":["Unable to list the groups of the workspace )"
                             R"(\"Sales\": lost_connection."],"workspaces":[{"groups":[],)"
                             R"("name":"Sales","workspace_id":1}]})"));
}

TEST_F(McpRouterToolsTest, ChecksHostsInTheOrderAskedWhateverTheOrderOfTheReplies)
{
    signIn(directoryOptions());
    makeMcpController();
    CheckRouterHostsTool tool;

    router_->misbehave(FakeRouter::Misbehaviour::REORDER);
    ToolAnswers answers;
    // 10.0 is a whole number and counts as the id 10, so the first host is asked for twice. 77 is
    // not in the directory and gets a state of its own, different from offline.
    tool.call(args(R"({"host_ids":[10,20,30,77,10.0]})"), answers.reply());
    EXPECT_TRUE(answers.list.isEmpty());
    ASSERT_TRUE(answers.wait());
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.list.size(), 1);
    EXPECT_EQ(
        answers.list.first().text,
        QStringLiteral(R"({"hosts":[{"host_id":10,"status":"online"},)"
                       R"({"host_id":20,"status":"offline"},{"host_id":30,"status":"online"},)"
                       R"({"host_id":77,"status":"not_found"},)"
                       R"({"host_id":10,"status":"online"}]})"));

    // A refusal and a session that ends with requests pending.
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    // Two drops in all, one for each of the two hosts asked for below.
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    const size_t before = requests().size();
    ToolAnswers pending;
    tool.call(args(R"({"host_ids":[10,20]})"), pending.reply());
    ASSERT_TRUE(test::waitFor([&]() { return requests().size() >= before + 2; }));
    proto::router::RouterToClient refusal;
    // The request at the index |before| is the first one sent after the count was taken, the one
    // for host 10. The request for host 20 stays open until the connection is closed.
    refusal.mutable_host_status()->set_request_id(
        requests()[before].check_host_status().request_id());
    refusal.mutable_host_status()->set_error_code("access_denied");
    inject(refusal);
    // One of two results is in. The tool replies once for the whole list, so it must go on
    // waiting.
    EXPECT_TRUE(pending.list.isEmpty());
    router_->closeConnections();
    ASSERT_TRUE(pending.wait());
    // Each host keeps the code of its own failure. "error" stands beside the status "unknown";
    // hosts with a known state, as in the first answer, do not have it.
    EXPECT_EQ(pending.list.first().text,
              QStringLiteral(R"({"hosts":[{"error":"access_denied","host_id":10,)"
                             R"("status":"unknown"},{"error":"lost_connection","host_id":20,)"
                             R"("status":"unknown"}]})"));
}

TEST_F(McpRouterToolsTest, ALocalHostAddressedByHostIdIsCheckedThroughTheRouter)
{
    signIn(directoryOptions());
    makeMcpController();
    // The fixture of the router tests has no helper for local hosts, so this one fills the book.
    // The markers are there for the search in callAndWait.
    const auto addHost = [&](const QString& name, const QString& address)
    {
        LocalHostConfig host;
        host.name = name;
        host.address = address;
        host.username = kMarkerUser;
        host.password = SecureString(kMarkerPassword);
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    };
    const qint64 online = addHost(u"online"_s, u"10"_s);
    const qint64 offline = addHost(u"offline"_s, u"20"_s);
    // The router does not know the id 77. The tool for router hosts says "not_found" for it; this
    // one reports the local host as offline.
    const qint64 unknown = addHost(u"unknown"_s, u"77"_s);

    CheckLocalHostsTool tool;
    const size_t before = requests().size();
    const ToolAnswers::Answer answer =
        callAndWait(tool, QJsonObject{{u"ids"_s, QJsonArray{online, offline, online, unknown}}});
    EXPECT_EQ(
        answer.text,
        QStringLiteral(R"({"hosts":[{"id":%1,"status":"online"},{"id":%2,"status":"offline"},)"
                       R"({"id":%1,"status":"online"},{"id":%3,"status":"offline"}]})")
            .arg(online)
            .arg(offline)
            .arg(unknown));
    // One question to the router per host, the repeated one included once.
    size_t asked = 0;
    // Counts from the index taken before the call, so that requests of the sign-in are not
    // included. Four ids were given and one is repeated, which leaves three questions.
    for (size_t i = before; i < requests().size(); ++i)
        asked += requests()[i].has_check_host_status() ? 1 : 0;
    EXPECT_EQ(asked, 3u);
}

// A router that never answers: every tool that asks it answers at the session's deadline (here
// shortened) with an error that says so, and leaves no request registered behind it.
TEST_F(McpRouterToolsTest, ARouterThatNeverAnswersEndsEveryToolAtItsDeadline)
{
    signIn(directoryOptions());
    makeMcpController();
    // Set on the session after the sign-in, so the short deadline applies to the calls of this
    // test and not to the sign-in.
    RouterController::session()->setPendingTimeoutForTesting(300ms);

    FindRouterHostsTool find;
    ListQuickSupportHostsTool quick;
    CheckRouterHostsTool check;
    ConnectRouterHostTool connect;
    ListRouterGroupsTool groups;
    struct Case
    {
        McpTool* tool;
        const char* arguments;
        // Has to match the requests the tool sends: two for the check of two hosts, one for the
        // groups tool, which gets no further than the workspace list. A drop too many would stay
        // with the router and hit the next case.
        int replies;  // The router replies the call waits for.
        bool ok;
        const char* text;
    };
    // The check is the one call that succeeds: it has a result for each host, with "timeout" as
    // the error. The others have nothing to show and fail with a text. The groups tool needs an
    // empty cache here, as with the workspaces at hand it would ask for group lists instead.
    const Case cases[] = {
        {&find, R"({"query":"host"})", 1, false,
         "The router did not answer the search in time. Try again later."},
        {&quick, "{}", 1, false,
         "The router did not answer the list of hosts in time. Try again later."},
        {&check, R"({"host_ids":[10,20]})", 2, true,
         R"({"hosts":[{"error":"timeout","host_id":10,"status":"unknown"},)"
         R"({"error":"timeout","host_id":20,"status":"unknown"}]})"},
        {&connect, R"({"host_id":10,"session_type":"desktop"})", 1, false,
         "Unable to find the host on the router. The router did not answer in time. Try again "
         "later."},
        {&groups, "{}", 1, false,
         "The router did not answer the list of workspaces in time. Try again later."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool->name().toStdString());
        for (int i = 0; i < c.replies; ++i) router_->misbehave(FakeRouter::Misbehaviour::DROP);
        QElapsedTimer timer;
        timer.start();
        const ToolAnswers::Answer answer = callAndWait(*c.tool, args(c.arguments), 10000);
        // A little less than the 300 ms of the deadline, since Qt's ordinary timers may fire
        // slightly early.
        EXPECT_GE(timer.elapsed(), 250);  // Not before the deadline.
        EXPECT_EQ(answer.ok, c.ok);
        EXPECT_EQ(answer.text, QString::fromUtf8(c.text));
        // Looked at after each case, so that a request left behind is reported under the tool that
        // left it.
        EXPECT_EQ(RouterController::session()->pendingRequestCount(), 0);
    }
}

// One workspace's group list never comes: the call ends at its deadline with the others and a
// line for the missing one.
TEST_F(McpRouterToolsTest, AGroupListThatNeverComesIsNamedBesideTheOthers)
{
    signIn(directoryOptions());
    makeMcpController();
    primeWorkspaces();
    // Set after the workspace list was fetched, so that this first request still had the usual
    // time.
    RouterController::session()->setPendingTimeoutForTesting(300ms);

    // The lists are asked for in the workspaces' order: the first reply is admin's.
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    ListRouterGroupsTool tool;
    ToolAnswers answers;
    QElapsedTimer timer;
    timer.start();
    tool.call({}, answers.reply());
    ASSERT_TRUE(answers.wait(10000));
    // The other lists come at once, but the tool may not answer without the last one until the
    // deadline has passed.
    EXPECT_GE(timer.elapsed(), 250);
    // admin and Empty both have an empty list. The warning is what tells a list that did not come
    // from one that has nothing in it.
    EXPECT_EQ(answers.list.first().text,
              QStringLiteral(R"({"warnings":["The router did not send the groups of the )"
                             R"(workspace \"admin\" in time."],"workspaces":[{"groups":[],)"
                             R"("name":"admin","workspace_id":2},{"groups":[],"name":"Empty",)"
                             R"("workspace_id":3},{"groups":[{"group_id":11,"name":"A",)"
                             R"("parent_id":0,"path":"A"},{"group_id":12,"name":"B",)"
                             R"("parent_id":11,"path":"A/B"},{"group_id":13,"name":"C",)"
                             R"("parent_id":12,"path":"A/B/C"},{"group_id":14,)"
                             R"("name":"Orphan","parent_id":99,"path":"Orphan"}],)"
                             R"("name":"Sales","workspace_id":1}]})"));
    EXPECT_EQ(RouterController::session()->pendingRequestCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.list.size(), 1);
}

// An agent's connection holds 16 calls in flight. Calls that the router leaves unanswered give
// their places back at their deadline, so the connection is read again and a ping sent behind
// them is answered.
TEST_F(McpRouterToolsTest, UnansweredRouterCallsGiveTheirPlacesBackForThePing)
{
    // The number of calls the connection holds at once. With exactly this many unanswered, the
    // ping behind them cannot be read until a place is free again.
    constexpr int kCalls = 16;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    startRouter(directoryOptions());
    // The workers are put together by hand and not through signIn, as the MCP worker has to be
    // added to the same manager before it starts.
    manager_ = std::make_unique<WorkerManager>();
    auto router_worker = std::make_unique<RouterWorker>(tick_);
    // The raw pointers are taken before the move. The manager owns the workers from then on, and
    // the pointers are good for as long as it lives.
    router_worker_ = router_worker.get();
    manager_->add(std::move(router_worker));
    auto mcp_worker = std::make_unique<McpWorker>(
        McpChannel::Roots{dir.path(), dir.filePath(u"none"_s), dir.filePath(u"none"_s)});
    McpWorker* worker = mcp_worker.get();
    manager_->add(std::move(mcp_worker));
    WorkerManager::setApplicationWide(manager_.get());
    manager_->start();
    makeController();
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    signInPlain();
    ASSERT_NE(RouterController::session(), nullptr);
    RouterController::session()->setPendingTimeoutForTesting(500ms);

    // The program's own tools.
    mcp_controller_ = std::make_unique<McpController>(&window_, nullptr);
    // Enabling takes effect on the worker's thread, not here. The empty function after it runs on
    // that thread behind the enabling, so when it returns the socket can be connected to. Without
    // it the agent might come too early.
    mcp_controller_->setEnabled(true);
    test::runOn(worker, []() {});  // Behind onEnable.
    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(McpChannel::socketPath(dir.path())));
    // The protocol is one JSON message to a line. The handshake is sent and its answer read first,
    // so that this line is not counted among the answers collected below.
    agent.send(QByteArrayLiteral("{\"id\":0,\"method\":\"initialize\"}\n"));
    ASSERT_FALSE(agent.readLine().isEmpty());

    for (int i = 0; i < kCalls; ++i) router_->misbehave(FakeRouter::Misbehaviour::DROP);
    // The 16 calls and the ping are sent in one piece, so the ping is already waiting behind the
    // calls when they fill the connection.
    QByteArray lines;
    for (int id = 1; id <= kCalls; ++id)
    {
        lines += QStringLiteral(R"({"id":%1,"method":"tools/call","params":{"name":)"
                                R"("find_router_hosts","arguments":{"query":"host"}}})")
                     .arg(id)
                     .toUtf8() +
                 '\n';
    }
    lines += QByteArrayLiteral("{\"id\":99,\"method\":\"ping\"}\n");
    agent.send(lines);

    // Kept by id, because the order of the answers is not part of what is tested. The ping has the
    // id 99, clear of the calls' 1 to 16.
    QHash<qint64, QJsonObject> answers;
    ASSERT_TRUE(test::waitFor(
        [&]()
        {
            // A short wait for the socket in each round, so that waitFor can go on with the event
            // loop, in which the session's deadline and the answers of the tools are handled.
            agent.socket().waitForReadyRead(10);
            // Takes whole lines alone. A line that has come in part stays in the socket's buffer
            // for the next round.
            while (agent.socket().canReadLine())
            {
                const QJsonObject answer =
                    QJsonDocument::fromJson(agent.socket().readLine()).object();
                answers.insert(answer.value(u"id"_s).toInteger(), answer);
            }
            return answers.size() == kCalls + 1;
        },
        std::chrono::seconds(30)));
    // A ping that was never answered would give an empty object here, and its "result" would not
    // be an object.
    EXPECT_TRUE(answers.value(99).value(u"result"_s).isObject());
    for (int id = 1; id <= kCalls; ++id)
    {
        const QJsonObject result = answers.value(id).value(u"result"_s).toObject();
        // A tool that fails still gives a result at the level of the protocol, with isError set
        // and the text as its first content, not a protocol error.
        EXPECT_EQ(result.value(u"isError"_s), QJsonValue(true)) << id;
        EXPECT_EQ(result.value(u"content"_s).toArray().first().toObject().value(u"text"_s),
                  QJsonValue(u"The router did not answer the search in time. Try again later."_s))
            << id;
    }
}

}  // namespace
