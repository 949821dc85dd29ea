#include "client/ui/router_admin/host_telemetry_dialog.h"
#include "client/ui/router_admin/telemetry_model.h"

#include "client/router/router_controller_fixture.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Group titles and their "label: value" rows, in order.
QStringList rowsOf(const TelemetryModel& model)
{
    QStringList rows;
    for (int group = 0; group < model.rowCount(); ++group)
    {
        const QModelIndex title = model.index(group, 0);
        rows.append(title.data().toString());
        for (int row = 0; row < model.rowCount(title); ++row)
        {
            rows.append(model.index(row, 0, title).data().toString() + u": "_s +
                        model.index(row, 1, title).data().toString());
        }
    }
    return rows;
}

TEST(TelemetryModelTest, ResultOfEachKindOfDocument)
{
    QByteArray deep;
    for (int i = 0; i < 5000; ++i) deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 5000; ++i) deep += "}";
    QByteArray huge = R"({"version": 1, "pad": ")";
    huge += QByteArray(TelemetryModel::kMaxDocumentSize, 'x');
    huge += "\"}";
    QByteArray just_over = QByteArray(TelemetryModel::kMaxDocumentSize + 1, ' ');
    just_over.replace(0, 14, R"({"version": 1})");

    const struct
    {
        const char* name;
        QByteArray data;
        int result;
    } cases[] = {
        {"empty", QByteArray(), TelemetryModel::RESULT_EMPTY},
        {"empty object", "{}", TelemetryModel::RESULT_UNREADABLE},
        {"not json", "version 1", TelemetryModel::RESULT_UNREADABLE},
        {"array", "[1]", TelemetryModel::RESULT_UNREADABLE},
        {"version as text", R"({"version": "1"})", TelemetryModel::RESULT_UNREADABLE},
        {"version 2", R"({"version": 2})", TelemetryModel::RESULT_NEWER_VERSION},
        {"version 1.5", R"({"version": 1.5})", TelemetryModel::RESULT_NEWER_VERSION},
        {"version 1.0", R"({"version": 1.0})", TelemetryModel::RESULT_OK},
        {"version 1", R"({"version": 1})", TelemetryModel::RESULT_OK},
        {"5,000 levels deep", deep, TelemetryModel::RESULT_UNREADABLE},
        {"1 MiB and more", huge, TelemetryModel::RESULT_UNREADABLE},
        {"1 MiB + 1 byte of spaces", just_over, TelemetryModel::RESULT_UNREADABLE},
        {"exactly 1 MiB", just_over.left(TelemetryModel::kMaxDocumentSize),
         TelemetryModel::RESULT_OK},
    };
    TelemetryModel model;
    for (const auto& c : cases)
    {
        // A readable document first: every other result must leave the tree empty.
        ASSERT_EQ(model.setTelemetry(R"({"version": 1, "users": {"total": 3}})"), 0);
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_EQ(model.setTelemetry(c.data), c.result) << c.name;
        EXPECT_EQ(model.rowCount(), 0) << c.name;
    }
}

TEST(TelemetryModelTest, ShowsTheRecognisedValuesFormatted)
{
    const QByteArray document = R"({
        "version": 1,
        "general": {"start_time": 0, "start_count": 999, "unknown": 5},
        "update": {"channel": "Beta", "address": "", "auto_update": 1, "check_frequency": 14,
                   "last_check_time": -5, "last_check_result": "install_failed"},
        "connects": {"last_connect_time": 1700000000, "logins": 1000, "logins_since_start": 25000,
                     "failed_logins": 1e10, "failed_logins_since_start": "7"},
        "router": {"connects": 3},
        "users": {"total": 2500, "enabled": 1.5},
        "security": {"settings_password": true},
        "extra": {"total": 1}
    })";
    TelemetryModel model;
    ASSERT_EQ(model.setTelemetry(document), TelemetryModel::RESULT_OK);
    const QString time =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat);
    EXPECT_EQ(rowsOf(model), QStringList({u"General"_s,
                                          u"Service start time: Never"_s,
                                          u"Service starts in 7 days: 999"_s,
                                          u"Updates"_s,
                                          u"Update channel: Beta"_s,
                                          u"Update server: Default"_s,
                                          u"Update check frequency: Every 14 days"_s,
                                          u"Last update check: Never"_s,
                                          u"Last update check result: Installation failed"_s,
                                          u"Connections"_s,
                                          u"Last incoming connection: "_s + time,
                                          u"Successful logins in 7 days: 1000 or more"_s,
                                          u"Successful logins since service start: 1000 or more"_s,
                                          u"Failed logins in 7 days: 0"_s,
                                          u"Router"_s,
                                          u"Connections in 7 days: 3"_s,
                                          u"Users"_s,
                                          u"Total users: 2500"_s,
                                          u"Enabled users: 0"_s,
                                          u"Security"_s,
                                          u"Settings password protection: Enabled"_s}));

    // Groups without a recognised key are left out; texts reach the tree as they were sent.
    ASSERT_EQ(model.setTelemetry(R"({"version": 1, "users": {"count": 4},
                                    "update": {"channel": "<b>beta</b>", "address": "<i>u</i>"}})"),
              TelemetryModel::RESULT_OK);
    EXPECT_EQ(rowsOf(model), QStringList({u"Updates"_s, u"Update channel: <b>beta</b>"_s,
                                          u"Update server: <i>u</i>"_s}));

    const struct
    {
        int days;
        const char* shown;
    } frequencies[] = {
        {1, "Once a day"}, {7, "Once a week"}, {30, "Once a month"}, {2, "Every 2 days"}};
    for (const auto& f : frequencies)
        EXPECT_EQ(TelemetryModel::checkFrequencyName(f.days), QString::fromLatin1(f.shown));
    EXPECT_EQ(TelemetryModel::updateChannelName(u"beta"_s), u"Beta"_s);
    EXPECT_EQ(TelemetryModel::updateChannelName(u"nightly"_s), u"nightly"_s);
    EXPECT_EQ(TelemetryModel::checkResultName(u"No_update"_s), u"No_update"_s);
}

TEST(TelemetryModelTest, TreeOfGroupsAndParameters)
{
    TelemetryModel model;
    ASSERT_EQ(
        model.setTelemetry(R"({"version": 1, "router": {"connects": 1, "connects_since_start": 2},
                                    "users": {"total": 1}})"),
        TelemetryModel::RESULT_OK);
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex router = model.index(0, 0);
    EXPECT_EQ(model.rowCount(router), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 1)), 0);
    const QModelIndex parameter = model.index(1, 1, router);
    EXPECT_EQ(parameter.data().toString(), u"2"_s);
    EXPECT_EQ(model.parent(parameter), router);
    EXPECT_FALSE(model.parent(router).isValid());
    EXPECT_EQ(model.rowCount(parameter), 0);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_TRUE(router.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(parameter.data(Qt::FontRole).isValid());
    EXPECT_FALSE(model.index(0, 1).data().isValid());
    EXPECT_FALSE(model.index(2, 0).isValid());
    EXPECT_FALSE(model.index(2, 0, router).isValid());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Parameter"_s);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Value"_s);
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

TEST(TelemetryModelTest, EveryNDaysInGermanAndRussianPluralForms)
{
    const struct
    {
        const char* locale;
        int days;
        const char* shown;
    } cases[] = {
        {"de", 2, "Alle 2 Tage"},   {"de", 14, "Alle 14 Tage"},   {"ru", 2, "Каждые 2 дня"},
        {"ru", 5, "Каждые 5 дней"}, {"ru", 21, "Каждый 21 день"}, {"ru", 14, "Каждые 14 дней"},
    };
    for (const auto& c : cases)
    {
        QTranslator translator;
        ASSERT_TRUE(translator.load(test::builtTranslation(QString::fromLatin1(c.locale))));
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(TelemetryModel::checkFrequencyName(c.days), QString::fromUtf8(c.shown))
            << c.locale << " " << c.days;
        QCoreApplication::removeTranslator(&translator);
    }
}

//--------------------------------------------------------------------------------------------------
// The dialog.

class HostTelemetryDialogTest : public router_test::RouterControllerFixture
{
protected:
    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void signIn(int level)
    {
        FakeRouter::Options options = adminRouterOptions();
        options.host_telemetry[100] = R"({"version": 1, "users": {"total": 4}})";
        options.host_telemetry[200] = R"({"version": 2})";
        signInAsAdmin(std::move(options), level);
    }

    static RouterHost host(quint64 id)
    {
        RouterHost result;
        result.host_id = id;
        return result;
    }

    static proto::router::HostTelemetryResult reply(const char* code, const char* json)
    {
        proto::router::HostTelemetryResult result;
        result.set_error_code(code);
        result.set_json(json);
        return result;
    }
};

TEST_F(HostTelemetryDialogTest, ShowsTheTreeOrSaysWhyNot)
{
    signIn(proto::router::SESSION_TYPE_ADMIN);
    HostTelemetryDialog dialog(host(100), nullptr);
    dialog.show();
    auto* tree = dialog.findChild<QTreeView*>(u"tree_telemetry"_s);
    auto* label = dialog.findChild<QLabel*>(u"label_message"_s);
    auto* refresh = dialog.findChild<QPushButton*>(u"button_refresh"_s);
    EXPECT_FALSE(refresh->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return refresh->isEnabled(); }));
    EXPECT_EQ(rowsOf(*dialog.model()), QStringList({u"Users"_s, u"Total users: 4"_s}));
    EXPECT_TRUE(tree->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(tree->isFirstColumnSpanned(0, QModelIndex()));
    EXPECT_TRUE(tree->isExpanded(dialog.model()->index(0, 0)));

    const struct
    {
        const char* json;
        const char* message;
    } cases[] = {
        {"", "The host has not reported telemetry yet."},
        {R"({"version": 2})",
         "The telemetry of the host is in a newer format. Update the client to view it."},
        {"{", "The telemetry of the host could not be read."},
        {R"({"version": 1})", ""},
    };
    for (const auto& c : cases)
    {
        dialog.onTelemetryReceived(reply("ok", c.json));
        EXPECT_EQ(label->text(), QString::fromLatin1(c.message)) << c.json;
        EXPECT_EQ(label->isVisible(), c.message[0] != 0) << c.json;
        EXPECT_EQ(tree->isVisible(), c.message[0] == 0) << c.json;
    }

    // A refusal keeps what is shown and says why.
    dialog.onTelemetryReceived(reply("ok", R"({"version": 1, "router": {"connects": 2}})"));
    QStringList warnings;
    MsgBox::setAnswerForTesting(
        [&](MsgBox* box)
        {
            warnings.append(box->text());
            return QMessageBox::Ok;
        });
    dialog.onTelemetryReceived(reply(proto::router::kErrorAccessDenied, ""));
    EXPECT_EQ(warnings, QStringList({routerErrorText(proto::router::kErrorAccessDenied)}));
    EXPECT_EQ(rowsOf(*dialog.model()), QStringList({u"Router"_s, u"Connections in 7 days: 2"_s}));
    EXPECT_TRUE(refresh->isEnabled());

    dialog.resize(420, 360);
    test::takeThemePictures(&dialog, u"host-telemetry-dialog"_s);
    dialog.onTelemetryReceived(reply("ok", R"({"version": 2})"));
    test::takeThemePictures(&dialog, u"host-telemetry-dialog-message"_s);

    // Refresh asks again.
    refresh->click();
    EXPECT_FALSE(refresh->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return refresh->isEnabled(); }));
    EXPECT_EQ(rowsOf(*dialog.model()), QStringList({u"Users"_s, u"Total users: 4"_s}));
}

TEST_F(HostTelemetryDialogTest, ARefusedRequestWarnsAndALostRouterCloses)
{
    // A manager may not ask the router for telemetry.
    signIn(proto::router::SESSION_TYPE_MANAGER);
    QStringList warnings;
    MsgBox::setAnswerForTesting(
        [&](MsgBox* box)
        {
            warnings.append(box->text());
            return QMessageBox::Ok;
        });
    auto dialog = std::make_unique<HostTelemetryDialog>(host(100), nullptr);
    dialog->open();
    auto* refresh = dialog->findChild<QPushButton*>(u"button_refresh"_s);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return refresh->isEnabled(); }));
    EXPECT_EQ(warnings, QStringList({routerErrorText(proto::router::kErrorAccessDenied)}));

    // Leaving the signed-in state closes it; a reply after it is gone is dropped.
    router_->setLateDelay(std::chrono::milliseconds(300));
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    refresh->click();
    router_->closeConnections();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    dialog.reset();
    QTest::qWait(400);

    // No session: nothing goes out and Refresh stays usable.
    HostTelemetryDialog offline(host(100), nullptr);
    EXPECT_TRUE(offline.findChild<QPushButton*>(u"button_refresh"_s)->isEnabled());
}

}  // namespace
