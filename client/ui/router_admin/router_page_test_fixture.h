#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_PAGE_TEST_FIXTURE_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_PAGE_TEST_FIXTURE_H

#include "client/router/router_controller_fixture.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// What a saved list holds, or "<unreadable>".
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A router administration page over a fake router: the test makes the page, and the tear-down
// drops it and the answers the test gave the message boxes and the save dialog before the
// router and the workers go.
template <class Page>
class RouterPageTest : public router_test::RouterControllerFixture
{
protected:
    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        FileDialog::setSaveDialogForTesting({});
        page_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes the page, |width| by |height|, and shows it.
    void showPage(int width, int height)
    {
        page_ = std::make_unique<Page>(nullptr);
        page_->resize(width, height);
        page_->show();
    }

    // For pages with one table model.
    bool waitForRows(int rows)
    {
        return QTest::qWaitFor([&]() { return page_->model()->rowCount() == rows; }, 5000);
    }

    // Shows the router's lists and waits for the first |rows| rows.
    void showAndWait(int rows)
    {
        page_->showRouter();
        ASSERT_TRUE(waitForRows(rows));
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

    // The page's child |name|, which must be there.
    template <class Widget>
    Widget* child(const QString& name) const
    {
        Widget* widget = page_->template findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // The host lists the page asked the router for, in order.
    std::vector<proto::router::HostListRequest> hostListRequests() const
    {
        return receivedMembers<proto::router::ClientToRouter, proto::router::HostListRequest>(
            proto::router::CHANNEL_ID_CLIENT, [](const proto::router::ClientToRouter& message)
            { return message.has_host_list_request() ? &message.host_list_request() : nullptr; });
    }

    std::unique_ptr<Page> page_;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_PAGE_TEST_FIXTURE_H
