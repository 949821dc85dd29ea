#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_MONITOR_PAGE_TEST_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_MONITOR_PAGE_TEST_H

#include "client/router/router_controller_fixture.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"
#include "tests/peers/fake_router_monitor.h"

#include <QAbstractButton>
#include <QCoreApplication>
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
class RouterMonitorPageTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        old_locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RouterControllerFixture::SetUp();
    }

    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        FileDialog::setSaveDialogForTesting({});
        page_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(old_locale_);
    }

    void start(int level)
    {
        FakeRouter::Options options = adminRouterOptions();
        installLists(&options);
        signInAsAdmin(std::move(options), level);

        page_ = std::make_unique<Page>(nullptr);
        page_->resize(900, 400);
        page_->show();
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
    // boxes' texts.
    QStringList answerBoxes(const std::function<void()>& action,
                            std::deque<QMessageBox::StandardButton> answers)
    {
        QStringList texts;
        MsgBox::setAnswerForTesting(
            [&](MsgBox* box)
            {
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

    // The save dialog answers |path| (empty: cancelled).
    void answerSaveDialog(const QString& path)
    {
        FileDialog::setSaveDialogForTesting(
            [path](QWidget*, const QString& caption, const QString&, const QString& filter,
                   QString* selected_filter)
            {
                EXPECT_EQ(caption, QStringLiteral("Save File"));
                EXPECT_EQ(filter, QStringLiteral("JSON files (*.json)"));
                if (!path.isEmpty() && selected_filter)
                    *selected_filter = filter;
                return path;
            });
    }

    template <class Widget>
    Widget* child(const QString& name) const
    {
        Widget* widget = page_->template findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    FakeRouterMonitor monitor_;
    std::unique_ptr<Page> page_;
    QTemporaryDir dir_;

private:
    QLocale old_locale_;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_MONITOR_PAGE_TEST_H
