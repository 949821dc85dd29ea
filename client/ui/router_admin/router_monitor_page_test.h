#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_MONITOR_PAGE_TEST_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_MONITOR_PAGE_TEST_H

#include "client/ui/router_admin/router_page_test_fixture.h"
#include "common/ui/msg_box.h"
#include "tests/peers/fake_router_monitor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// A router monitoring page (clients, access log) over a fake router whose monitor serves the
// lists, signed in at the level a test chooses, with the message boxes and the save dialog
// answered by the test.
template <class Page>
class RouterMonitorPageTest : public RouterPageTest<Page>
{
protected:
    void SetUp() override
    {
        old_locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RouterPageTest<Page>::SetUp();
    }

    void TearDown() override
    {
        RouterPageTest<Page>::TearDown();
        QLocale::setDefault(old_locale_);
    }

    void start(int level)
    {
        FakeRouter::Options options = this->adminRouterOptions();
        installLists(&options);
        this->signInAsAdmin(std::move(options), level);
        this->showPage(900, 400);
    }

    // What serves the page's lists; the monitor's clients and access log unless a page says
    // otherwise.
    virtual void installLists(FakeRouter::Options* options) { monitor_.install(options); }

    // The administration requests of one member the router received, in order.
    template <class Member, class Take>
    std::vector<Member> adminRequests(Take take) const
    {
        return this->template receivedMembers<proto::router::AdminToRouter, Member>(
            proto::router::CHANNEL_ID_ADMIN, take);
    }

    // Runs |action| with the message boxes answered in turn (Ok once the list runs out); the
    // boxes' texts. answeredBoxes() counts every box answered so, for an action that waits for a
    // box a later reply opens.
    QStringList answerBoxes(const std::function<void()>& action,
                            std::deque<QMessageBox::StandardButton> answers)
    {
        QStringList texts;
        MsgBox::setAnswerForTesting(
            [&](MsgBox* box)
            {
                ++answered_boxes_;
                texts.append(box->text());
                QMessageBox::StandardButton answer = QMessageBox::Ok;
                if (!answers.empty())
                {
                    answer = answers.front();
                    answers.pop_front();
                }
                return answer;
            });
        action();
        MsgBox::setAnswerForTesting({});
        return texts;
    }

    // A time as the saved lists write it: the locale's short form.
    static QString shortTime(qint64 secs)
    {
        return QLocale().toString(QDateTime::fromSecsSinceEpoch(secs), QLocale::ShortFormat);
    }

    int answeredBoxes() const { return answered_boxes_; }

    FakeRouterMonitor monitor_;
    QTemporaryDir dir_;

private:
    QLocale old_locale_;
    int answered_boxes_ = 0;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_MONITOR_PAGE_TEST_H
