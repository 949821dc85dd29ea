#include "client/ui/router_admin/router_status_widget.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/two_factor_prompt.h"
#include "client/ui/router_admin/router_user_dialog.h"
#include "client/ui/router_admin/router_users_widget.h"
#include "tests/peers/totp.h"
#include "tests/support/test_util.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

const QDateTime kStart(QDate(2026, 3, 1), QTime(10, 0, 0));

RouterEvent eventAt(int second, int severity = RouterEvent::INFO)
{
    RouterEvent event;
    event.time = kStart.addSecs(second);
    event.severity = static_cast<RouterEvent::Severity>(severity);
    event.text = u"event %1"_s.arg(second);
    return event;
}

QStringList texts(QTreeWidget* tree, int column)
{
    QStringList result;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        result.append(tree->topLevelItem(row)->text(column));
    return result;
}

class RouterStatusWidgetTest : public RouterControllerFixture
{
protected:
    void TearDown() override
    {
        page_.reset();
        RouterControllerFixture::TearDown();
    }

    void makePage()
    {
        page_ = std::make_unique<RouterStatusWidget>();
        page_->show();
        tree_ = page_->findChild<QTreeWidget*>(u"tree_events"_s);
        ASSERT_NE(tree_, nullptr);
    }

    QWidget* frame() const { return page_->findChild<QWidget*>(u"frame_two_factor"_s); }
    QString label() const { return page_->findChild<QLabel*>(u"label_two_factor"_s)->text(); }
    QPushButton* button() const { return page_->findChild<QPushButton*>(u"button_two_factor"_s); }

    std::unique_ptr<RouterStatusWidget> page_;
    QTreeWidget* tree_ = nullptr;
};

TEST_F(RouterStatusWidgetTest, KeepsTheHundredLatestWhateverTheSort)
{
    makePage();
    QList<RouterEvent> events;
    for (int i = 0; i < 150; ++i) events.append(eventAt(i));
    page_->showRouter(events);
    ASSERT_EQ(tree_->topLevelItemCount(), RouterStatusWidget::kMaxRows);
    QStringList shown = texts(tree_, 1);
    shown.sort();
    EXPECT_FALSE(shown.contains(u"event 49"_s));
    EXPECT_TRUE(shown.contains(u"event 50"_s));
    EXPECT_TRUE(shown.contains(u"event 149"_s));
    EXPECT_EQ(texts(tree_, 0).first(), u"2026-03-01 10:00:50"_s);

    // Sorted newest first, a new event still drops the oldest, not the last row.
    tree_->sortByColumn(0, Qt::DescendingOrder);
    page_->onEvent(eventAt(200, 3));
    ASSERT_EQ(tree_->topLevelItemCount(), RouterStatusWidget::kMaxRows);
    const QStringList after = texts(tree_, 1);
    EXPECT_FALSE(after.contains(u"event 50"_s));
    EXPECT_TRUE(after.contains(u"event 51"_s));
    EXPECT_EQ(after.first(), u"event 200"_s);

    // A severity without an icon of its own shows none; the known ones have theirs.
    EXPECT_TRUE(tree_->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(tree_->topLevelItem(1)->icon(0).isNull());
    page_->showRouter({eventAt(1, RouterEvent::WARNING), eventAt(2, RouterEvent::ERROR)});
    EXPECT_EQ(tree_->topLevelItemCount(), 2);
    EXPECT_FALSE(tree_->topLevelItem(0)->icon(0).isNull());

    // Clearing the events.
    page_->showRouter({});
    EXPECT_EQ(tree_->topLevelItemCount(), 0);
    EXPECT_TRUE(frame()->isHidden());
}

TEST_F(RouterStatusWidgetTest, TheTwoFactorFrameFollowsThePrompt)
{
    FakeRouter::Options options = routerOptions();
    startRouter(std::move(options));
    startWorkers();
    store(account(u"plain"_s, u"plain pass"_s));
    makeController();
    makePage();
    QObject::connect(controller_.get(), &RouterController::sig_statusChanged, page_.get(),
                     &RouterStatusWidget::onStatusChanged);
    QObject::connect(controller_.get(), &RouterController::sig_event, page_.get(),
                     &RouterStatusWidget::onEvent);
    controller_->reload();
    ASSERT_TRUE(waitForAuthenticated());
    page_->onStatusChanged();
    EXPECT_TRUE(frame()->isHidden()) << "no prompt";

    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    page_->showRouter(controller_->events());
    EXPECT_FALSE(frame()->isHidden());
    EXPECT_EQ(label(), u"The router is waiting for a two-factor code."_s);
    EXPECT_EQ(button()->text(), u"Enter Code"_s);
    EXPECT_FALSE(button()->isHidden());

    QSignalSpy clicked(page_.get(), &RouterStatusWidget::sig_twoFactorClicked);
    button()->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(frame()->isHidden());

    inject(challenge(proto::router::TWO_FACTOR_MODE_ENROLL, "otpauth://totp/x?secret=ABC"));
    page_->onStatusChanged();
    EXPECT_EQ(label(), u"Two-factor authentication has to be set up for this router."_s);
    EXPECT_EQ(button()->text(), u"Set Up"_s);

    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true, 60));
    page_->onStatusChanged();
    EXPECT_FALSE(frame()->isHidden());
    EXPECT_EQ(label(), u"Two-factor authentication is blocked after too many failed attempts."_s);
    EXPECT_TRUE(button()->isHidden());

    // Clearing the events keeps the frame as the prompt says.
    page_->showRouter({});
    EXPECT_FALSE(frame()->isHidden());
}

// The frame as a real router drives it: a code asked, blocked after a wrong one, an enrolment
// asked of another account, and nothing once signed in.
TEST_F(RouterStatusWidgetTest, TheTwoFactorFrameFollowsTheRouter)
{
    FakeRouter::Options options = routerOptions();
    FakeRouter::TwoFactor operator_two_factor;
    operator_two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    operator_two_factor.max_failures = 1;
    operator_two_factor.blocked_seconds = 600;
    operator_two_factor.user_id = 42;
    options.two_factor[u"operator"_s] = operator_two_factor;
    FakeRouter::TwoFactor plain_two_factor;
    plain_two_factor.mode = FakeRouter::TwoFactor::Mode::ENROLL;
    plain_two_factor.user_id = 43;
    options.two_factor[u"plain"_s] = plain_two_factor;
    startRouter(std::move(options));
    startWorkers();
    store(account(u"operator"_s, u"operator pass"_s));
    makeController();
    makePage();
    QObject::connect(controller_.get(), &RouterController::sig_statusChanged, page_.get(),
                     &RouterStatusWidget::onStatusChanged);
    QObject::connect(controller_.get(), &RouterController::sig_event, page_.get(),
                     &RouterStatusWidget::onEvent);
    EXPECT_TRUE(frame()->isHidden());
    controller_->reload();

    // The handshake's 8192-bit group is slow on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame()->isHidden(); }, 30000));
    EXPECT_EQ(label(), u"The router is waiting for a two-factor code."_s);
    EXPECT_EQ(button()->text(), u"Enter Code"_s);
    EXPECT_FALSE(button()->isHidden());

    RouterController::twoFactorPrompt()->submitCode(SecureString(u"000000"_s));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return label() ==
                   u"Two-factor authentication is blocked after too many failed attempts."_s;
        },
        10000));
    EXPECT_TRUE(button()->isHidden());
    EXPECT_FALSE(frame()->isHidden());

    store(account(u"plain"_s, u"plain pass"_s));
    controller_->reload();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label() == u"Two-factor authentication has to be set up for this router."_s; },
        30000));
    EXPECT_EQ(button()->text(), u"Set Up"_s);
    EXPECT_FALSE(button()->isHidden());

    RouterController::twoFactorPrompt()->submitCode(SecureString(
        Totp::code(router_->totpSecret(u"plain"_s), QDateTime::currentSecsSinceEpoch())));
    ASSERT_TRUE(waitForStatus(RouterStatus::ONLINE, std::chrono::seconds(10)));
    EXPECT_TRUE(frame()->isHidden());
}

// The pages and the dialog in German and Russian, plural forms included.
TEST_F(RouterStatusWidgetTest, UsersAndStatusPagesSpeakGermanAndRussian)
{
    makeController();
    const struct
    {
        const char* locale;
        const char* title;
        const char* sessions_tab;
        const char* disable;
        const char* button;
        const char* page_size;
        const char* count;
        const char* header;
    } cases[] = {
        {"de", "Benutzereigenschaften", "Sitzungen", "Benutzerkonto deaktivieren", "Code eingeben",
         "Einträge pro Seite:", "0 Benutzer", "Sitzungstypen"},
        {"ru", "Свойства пользователя", "Сеансы", "Отключить учётную запись", "Ввести код",
         "Элементов на странице:", "0 пользователей", "Типы сеансов"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(test::builtTranslation(QString::fromLatin1(c.locale))));
        QCoreApplication::installTranslator(&translator);

        RouterUserDialog dialog(0);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        auto* tabs = dialog.findChild<QTabWidget*>(u"tab_widget"_s);
        EXPECT_EQ(tabs->tabText(1), QString::fromUtf8(c.sessions_tab));
        EXPECT_EQ(dialog.findChild<QCheckBox*>(u"checkbox_disable"_s)->text(),
                  QString::fromUtf8(c.disable));
        RouterStatusWidget status;
        EXPECT_EQ(status.findChild<QPushButton*>(u"button_two_factor"_s)->text(),
                  QString::fromUtf8(c.button));
        RouterUsersWidget users;
        EXPECT_EQ(users.findChild<QLabel*>(u"label_users_page_size"_s)->text(),
                  QString::fromUtf8(c.page_size));
        EXPECT_EQ(users.findChild<QLabel*>(u"label_users_count"_s)->text(),
                  QString::fromUtf8(c.count));
        EXPECT_EQ(users.findChild<QTreeView*>(u"tree_users"_s)
                      ->model()
                      ->headerData(2, Qt::Horizontal)
                      .toString(),
                  QString::fromUtf8(c.header));

        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
