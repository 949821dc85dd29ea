#include "client/ui/session/status_overlay.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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

// What the overlay covers does not keep the keyboard: not a widget that takes the focus as it
// is shown, not one that Tab reaches, not one that had it before an error; hiding the overlay
// gives it back.
TEST(StatusOverlayFocusTest, CoveredWidgetsDoNotKeepTheKeyboard)
{
    class Grabbing : public QLineEdit
    {
    public:
        using QLineEdit::QLineEdit;

    protected:
        void showEvent(QShowEvent* event) override
        {
            QLineEdit::showEvent(event);
            setFocus();
        }
    };

    QWidget window;
    window.resize(500, 300);
    auto* covered = new Grabbing(&window);
    covered->setGeometry(10, 10, 200, 30);
    auto* overlay = new StatusOverlay(&window);
    overlay->setProgress(QStringLiteral("Connecting..."));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), overlay);

    // Tab goes on to the Close button, and from there never back under the overlay.
    for (int i = 0; i < 4; ++i)
    {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), covered) << i;
    }
    EXPECT_TRUE(covered->text().isEmpty());

    overlay->hide();
    EXPECT_EQ(QApplication::focusWidget(), covered);

    // An error over a widget that has the focus takes it again.
    overlay->setError(QStringLiteral("Remote host closed the connection."));
    EXPECT_EQ(QApplication::focusWidget(), overlay);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
    EXPECT_TRUE(covered->text().isEmpty());
}
