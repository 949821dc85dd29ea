#include "client/ui/session/status_overlay.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class StatusOverlayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window_.resize(500, 300);
        overlay_ = new StatusOverlay(&window_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QLabel* label() const { return overlay_->findChild<QLabel*>(); }
    QProgressBar* bar() const { return overlay_->findChild<QProgressBar*>(); }
    QPushButton* closeButton() const { return overlay_->findChild<QPushButton*>(); }

    QWidget window_;
    StatusOverlay* overlay_ = nullptr;
};

}  // namespace

TEST_F(StatusOverlayTest, ErrorAfterProgressStopsTheBusyBarAndKeepsClose)
{
    EXPECT_EQ(overlay_->geometry(), window_.rect());

    overlay_->setProgress(QStringLiteral("Connecting..."));
    EXPECT_TRUE(overlay_->isBusy());
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(overlay_->message(), QStringLiteral("Connecting..."));

    overlay_->setError(QStringLiteral("Remote host closed the connection."));
    EXPECT_FALSE(overlay_->isBusy());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(closeButton()->isVisible());
    EXPECT_EQ(overlay_->message(), QStringLiteral("Remote host closed the connection."));

    overlay_->setProgress(QStringLiteral("Again"));
    EXPECT_TRUE(overlay_->isBusy());
    EXPECT_TRUE(bar()->isVisible());

    QSignalSpy spy(overlay_, &StatusOverlay::sig_closeRequested);
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(StatusOverlayTest, FollowsTheWindowAndStaysOnTopOfLaterChildren)
{
    window_.resize(800, 520);
    EXPECT_EQ(overlay_->geometry(), QRect(0, 0, 800, 520));

    // A child the window adds later would cover the overlay; showing the window again lifts it.
    QWidget* later = new QWidget(&window_);
    later->show();
    EXPECT_EQ(window_.children().last(), later);
    window_.hide();
    window_.show();
    EXPECT_EQ(window_.children().last(), overlay_);
}

TEST_F(StatusOverlayTest, MessagesArePlainTextAndWrapInsideTheWindow)
{
    // A relay's or router's words must not become markup.
    overlay_->setError(QStringLiteral("<b>x</b>"));
    const int marked_width = label()->sizeHint().width();
    overlay_->setError(QStringLiteral("x"));
    EXPECT_GT(marked_width, 3 * label()->sizeHint().width());

    overlay_->setError(
        QString(60, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("word ")));
    QCoreApplication::processEvents();
    EXPECT_LE(label()->width(), window_.width());
    EXPECT_GT(label()->height(), 2 * label()->fontMetrics().height());
}
