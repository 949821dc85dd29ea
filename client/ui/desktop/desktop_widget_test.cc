/*
 * Checks the desktop widget without a host or a visible window. The fixture records the key, mouse
 * and text signals in vectors, and most input tests compare a whole vector, so a missing, extra or
 * reordered event fails. Lock flags come from a fixture field and the error delay is shortened,
 * which makes the results independent of the real keyboard and keeps the waits short. Painting is
 * checked by grabbing the widget into an image and reading single pixels around the expected
 * edges. The last test also saves its pictures to disk.
 */
#include "client/ui/desktop/desktop_widget.h"

#include "base/codec/frame_aligned.h"
#include "base/gui/gui_application.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// Fills row by row through frameDataAtPos(), because a row in memory may be longer than its
// visible pixels.
SharedFrame solidFrame(const QSize& size, QRgb color)
{
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(size, 32);
    for (int y = 0; y < size.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(frame->frameDataAtPos(0, y));
        std::fill(line, line + size.width(), color);
    }
    return SharedFrame(std::move(frame));
}

struct KeySent
{
    quint32 code;
    quint32 flags;
    // The defaulted comparison is what lets whole vectors be compared and std::count() look for
    // one event.
    bool operator==(const KeySent&) const = default;
};

class DesktopWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        widget_ = std::make_unique<DesktopWidget>(nullptr);
        widget_->resize(200, 100);
        widget_->setErrorDelay(50ms);
        // The lambda reads the field at each call, so a test can change lock_flags_ at any point
        // and the next key carries the new value.
        widget_->setLockFlagsReader([this]() { return lock_flags_; });
        connect();
    }

    void connect()
    {
        QObject::connect(widget_.get(), &DesktopWidget::sig_keyEvent,
                         [this](quint32 code, quint32 flags) {
                             keys_.push_back({code, flags});
                         });
        QObject::connect(widget_.get(), &DesktopWidget::sig_mouseEvent,
                         [this](const QPoint& pos, quint32 mask) {
                             mice_.push_back({pos, mask});
                         });
        QObject::connect(widget_.get(), &DesktopWidget::sig_textEvent,
                         [this](const QString& text) { texts_.push_back(text); });
    }

    // A key as X11 reports it: the Qt key and the evdev key code.
    void key(QEvent::Type type, int qt_key, quint32 native, const QString& text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        // The native code goes in as the scan code, the value the widget translates; the virtual
        // key and native modifiers stay 0. The event is handed straight to doKeyEvent(), so
        // neither focus nor Qt's shortcut handling plays a part.
        QKeyEvent event(type, qt_key, modifiers, native, 0, 0, text, repeat);
        widget_->doKeyEvent(&event);
    }

    std::unique_ptr<DesktopWidget> widget_;
    quint32 lock_flags_ = 0;
    std::vector<KeySent> keys_;
    std::vector<std::pair<QPoint, quint32>> mice_;
    std::vector<QString> texts_;
};

// Follows an error through its delay of 50 ms. The fixed waits of 120 ms are there to prove that
// nothing appears, so they must stay clearly longer than the delay; where the card is expected,
// the test polls instead.
TEST_F(DesktopWidgetTest, ErrorCardTiming)
{
    widget_->setDesktopFrame(solidFrame({100, 50}, qRgb(10, 200, 10)));
    ASSERT_TRUE(widget_->hasFrame());

    // An error that a frame follows within the delay is never shown.
    widget_->setDesktopFrameError(proto::video::ERROR_CODE_PAUSED);
    // Stops the timer and clears the waiting error, so the wait below runs past the delay without
    // a card.
    widget_->drawDesktopFrame({QRect(0, 0, 10, 10)});
    QTest::qWait(120);
    EXPECT_EQ(widget_->shownError(), proto::video::ERROR_CODE_OK);

    // The same code twice: the second call logs nothing and does not restart the delay.
    QString log = test::capturedLog(
        [&]() { widget_->setDesktopFrameError(proto::video::ERROR_CODE_TEMPORARY); });
    EXPECT_TRUE(log.contains(QStringLiteral("Video error detected:"))) << log.toStdString();
    log = test::capturedLog([&]()
                            { widget_->setDesktopFrameError(proto::video::ERROR_CODE_TEMPORARY); });
    EXPECT_FALSE(log.contains(QStringLiteral("Video error detected:"))) << log.toStdString();
    ASSERT_TRUE(test::pumpUntil([&]() { return widget_->shownError() != 0; }));
    EXPECT_EQ(widget_->shownError(), proto::video::ERROR_CODE_TEMPORARY);
    // A frame was on display when the delay ran out, so a grey copy of it must exist.
    EXPECT_TRUE(widget_->hasErrorSnapshot());

    // The next frame removes the card and its snapshot.
    widget_->drawDesktopFrame({});
    EXPECT_EQ(widget_->shownError(), proto::video::ERROR_CODE_OK);
    EXPECT_FALSE(widget_->hasErrorSnapshot());

    // An OK code while an error waits: nothing is shown when the delay runs out.
    widget_->setDesktopFrameError(proto::video::ERROR_CODE_PERMANENT);
    widget_->setDesktopFrameError(proto::video::ERROR_CODE_OK);
    QTest::qWait(120);
    EXPECT_EQ(widget_->shownError(), proto::video::ERROR_CODE_OK);
}

// There is no wait in this test: without a frame both the first error and its replacement must
// show within the call itself. No snapshot exists, as there was no picture to take it from.
TEST_F(DesktopWidgetTest, ErrorWithoutFrameShowsAtOnceAndIsReplacedAtOnce)
{
    widget_->setDesktopFrameError(proto::video::ERROR_CODE_SCREEN_LOCKED);
    EXPECT_EQ(widget_->shownError(), proto::video::ERROR_CODE_SCREEN_LOCKED);
    EXPECT_FALSE(widget_->hasErrorSnapshot());
    widget_->setDesktopFrameError(proto::video::ERROR_CODE_PAUSED);
    EXPECT_EQ(widget_->shownError(), proto::video::ERROR_CODE_PAUSED);

    // A code the message table doesn't know still gives a readable text, with its number at the
    // end.
    EXPECT_EQ(FrameErrorState::message(static_cast<proto::video::ErrorCode>(42)),
              QStringLiteral("Error while receiving video stream: 42"));
    EXPECT_EQ(FrameErrorState::message(proto::video::ERROR_CODE_CONFIRMATION_PENDING),
              QStringLiteral("Waiting for the remote user to confirm screen capture"));
}

TEST_F(DesktopWidgetTest, PaintsTheFrameScaledAndTheRemoteCursor)
{
    // The frame is twice the widget's size in both directions, so this also covers drawing at half
    // scale.
    widget_->setDesktopFrame(solidFrame({400, 200}, qRgb(0, 0, 255)));
    widget_->setCursorPosition({0.5, 2.0});  // y is clamped to the bottom edge
    widget_->enableRemoteCursorPosition(true);
    QImage image = widget_->grab().toImage();
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 255));
    // The circle: the 6 x 6 square from (x - 3, y - 3) is drawn, x = 100, y = 100 (below the
    // widget: only what is inside shows). Move it inside to look at it.
    widget_->setCursorPosition({0.5, 0.5});
    widget_->update();
    image = widget_->grab().toImage();
    // With x = 100 and y = 50 the circle spans x 97 to 102 and y 47 to 52. These five points are
    // its centre and its outermost pixels on each side; the three checks after them are the first
    // pixels beyond the edge, which must still show the frame.
    EXPECT_NE(image.pixel(100, 50), qRgb(0, 0, 255));
    EXPECT_NE(image.pixel(97, 50), qRgb(0, 0, 255));
    EXPECT_NE(image.pixel(102, 50), qRgb(0, 0, 255));
    EXPECT_NE(image.pixel(100, 47), qRgb(0, 0, 255));
    EXPECT_NE(image.pixel(100, 52), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(100, 53), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(96, 50), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(103, 50), qRgb(0, 0, 255));

    // A cursor image is drawn at its own size with its hot spot on the position.
    QPixmap cursor(8, 8);
    cursor.fill(Qt::red);
    widget_->setCursorShape(cursor, QPoint(2, 2));
    widget_->update();
    image = widget_->grab().toImage();
    // The image's corners: 100 - 2 = 98 and 50 - 2 = 48 at the top left, seven pixels further at
    // the bottom right. One step beyond, at (106, 56), the frame shows again.
    EXPECT_EQ(image.pixel(98, 48), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(105, 55), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(106, 56), qRgb(0, 0, 255));

    // A screenshot is the frame at its own size, a copy.
    const QImage shot = widget_->frameImage();
    EXPECT_EQ(shot.size(), QSize(400, 200));
    // Dropping the frame while the screenshot lives shows that the screenshot has pixels of its
    // own; reading it afterwards must still give blue.
    widget_->setDesktopFrame(SharedFrame());
    EXPECT_FALSE(widget_->hasFrame());
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_TRUE(widget_->frameImage().isNull());
}

// Runs one drag from press to leave and compares the complete list of events, positions included.
TEST_F(DesktopWidgetTest, MouseMasksRepeatsAndRelease)
{
    // Before the first frame nothing is produced.
    widget_->doMouseEvent(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_TRUE(mice_.empty());

    widget_->setDesktopFrame(solidFrame({200, 100}, qRgb(1, 2, 3)));
    QTest::mousePress(widget_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(widget_.get(), QPoint(8, 9));
    widget_->doMouseEvent(QEvent::MouseMove, Qt::LeftButton, {8, 9});  // the same again
    // Three wheel steps of 120, each sent as its own event with the wheel bit added to the held
    // left button: 0x8 | 0x1 = 0x9.
    widget_->doMouseEvent(QEvent::Wheel, Qt::LeftButton, {8, 9}, {0, 360});
    // A double click counts as a press. The event names just the right button as held, so the mask
    // becomes 0x4 and the left bit is gone.
    widget_->doMouseEvent(QEvent::MouseButtonDblClick, Qt::RightButton, {30, 31});

    // The drag ends outside: leaving releases at the last position.
    QEvent leave(QEvent::Leave);
    // Sent through the event system so that leaveEvent() itself is exercised. It adds the closing
    // mask 0x0 at (30, 31), the last position the tracker saw.
    QCoreApplication::sendEvent(widget_.get(), &leave);

    const std::vector<std::pair<QPoint, quint32>> expected = {
        {{5, 5}, 0x1}, {{8, 9}, 0x1},   {{8, 9}, 0x9},  {{8, 9}, 0x9},
        {{8, 9}, 0x9}, {{30, 31}, 0x4}, {{30, 31}, 0x0}};
    EXPECT_EQ(mice_, expected);
}

// With Caps Lock on, a press carries 0x1 | 0x4 = 0x5 and a release 0x1. Auto-repeat isn't
// filtered, so the repeated A shows up as a second press.
TEST_F(DesktopWidgetTest, KeysCarryLockFlagsAndLockKeysAreNotSent)
{
    lock_flags_ = 0x1;  // Caps Lock on, Num Lock off
    key(QEvent::KeyPress, Qt::Key_CapsLock, 66);
    key(QEvent::KeyRelease, Qt::Key_CapsLock, 66);
    key(QEvent::KeyPress, Qt::Key_NumLock, 77);
    key(QEvent::KeyPress, Qt::Key_A, 38, QStringLiteral("A"));
    key(QEvent::KeyPress, Qt::Key_A, 38, QStringLiteral("A"), Qt::NoModifier, true);
    key(QEvent::KeyRelease, Qt::Key_A, 38, QStringLiteral("A"));
    // Scroll Lock is a key like any other; a key without a USB code is not sent.
    key(QEvent::KeyPress, Qt::Key_ScrollLock, 78);
    key(QEvent::KeyPress, Qt::Key_unknown, 8);

    const std::vector<KeySent> expected = {
        {0x70004, 0x5}, {0x70004, 0x5}, {0x70004, 0x1}, {0x70047, 0x5}};
    EXPECT_EQ(keys_, expected);
}

// Covers the order in which held keys are let go. Alt alone must be preceded by a Ctrl press and
// release, so that the host doesn't see a lone Alt tap.
TEST_F(DesktopWidgetTest, FocusLossReleasesHeldKeysWithTheCtrlRule)
{
    key(QEvent::KeyPress, Qt::Key_Alt, 64);
    widget_->userLeftFromWindow();
    std::vector<KeySent> expected = {{0x700E2, 4}, {0x700E0, 4}, {0x700E0, 0}, {0x700E2, 0}};
    EXPECT_EQ(keys_, expected);

    keys_.clear();
    key(QEvent::KeyPress, Qt::Key_Control, 37);
    key(QEvent::KeyPress, Qt::Key_Alt, 64);
    widget_->userLeftFromWindow();
    // Two presses and two releases: Ctrl was really held, so no extra pair is added. The releases
    // are counted, not compared by position, which leaves their order open.
    ASSERT_EQ(keys_.size(), 4u);
    EXPECT_EQ(std::count(keys_.begin(), keys_.end(), KeySent{0x700E0, 0}), 1);
    EXPECT_EQ(std::count(keys_.begin(), keys_.end(), KeySent{0x700E2, 0}), 1);

    // A key given as a code is released the same way.
    keys_.clear();
    widget_->doKeyEvent(0x700E3, true);
    widget_->doKeyEvent(0x70006, true);
    widget_->releaseKeyboardButtons();
    // Meta without Ctrl follows the same rule as Alt. After the added Ctrl pair the plain key goes
    // up before the modifier.
    expected = {{0x700E3, 4}, {0x70006, 4}, {0x700E0, 4}, {0x700E0, 0}, {0x70006, 0}, {0x700E3, 0}};
    EXPECT_EQ(keys_, expected);
}

TEST_F(DesktopWidgetTest, KeyCombinationsSwitch)
{
    widget_->enableKeyCombinations(false);
    // Both events of the Meta key are swallowed, so the expected list starts with Ctrl; Ctrl+C
    // passes in spite of the switch.
    key(QEvent::KeyPress, Qt::Key_Meta, 133);
    key(QEvent::KeyRelease, Qt::Key_Meta, 133);
    key(QEvent::KeyPress, Qt::Key_Control, 37);
    key(QEvent::KeyPress, Qt::Key_C, 54, QString(), Qt::ControlModifier);
    std::vector<KeySent> expected = {{0x700E0, 4}, {0x70006, 4}};
    EXPECT_EQ(keys_, expected);

    keys_.clear();
    // An explicit combination works while the switch is off. Ctrl is still held from above, yet
    // the full sequence is expected, with the releases in reverse order of the presses.
    widget_->executeKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::Key_Delete);
    expected = {{0x700E2, 4}, {0x700E0, 4}, {0x7004C, 4}, {0x7004C, 0}, {0x700E0, 0}, {0x700E2, 0}};
    EXPECT_EQ(keys_, expected);
    keys_.clear();
    widget_->executeKeyCombination(Qt::ControlModifier | Qt::Key_Menu);
    EXPECT_TRUE(keys_.empty());
}

// The press of A arrives as text and its release as a key event with flags 0, so the expected keys
// hold a release without a press. Escape takes the key path because its control character isn't
// printable.
TEST_F(DesktopWidgetTest, AndroidHostGetsTextForPrintableKeys)
{
    widget_->setHostOs(HostOs::ANDROID);
    EXPECT_TRUE(widget_->testAttribute(Qt::WA_InputMethodEnabled));
    key(QEvent::KeyPress, Qt::Key_A, 38, QStringLiteral("a"));
    key(QEvent::KeyRelease, Qt::Key_A, 38, QStringLiteral("a"));
    // Escape has no printable text and goes as a key.
    key(QEvent::KeyPress, Qt::Key_Escape, 9, QStringLiteral("\x1b"));
    ASSERT_EQ(texts_.size(), 1u);
    EXPECT_EQ(texts_[0], QStringLiteral("a"));
    const std::vector<KeySent> expected = {{0x70004, 0}, {0x70029, 4}};
    EXPECT_EQ(keys_, expected);

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("привет"));
    // Goes through the widget's event dispatch to inputMethodEvent(), the route by which composed
    // text arrives. Non-Latin text must come through unchanged.
    QCoreApplication::sendEvent(widget_.get(), &commit);
    ASSERT_EQ(texts_.size(), 2u);
    EXPECT_EQ(texts_[1], QStringLiteral("привет"));

    // Switching back must clear the attribute too, as it is set from the host type on each call.
    widget_->setHostOs(HostOs::LINUX);
    EXPECT_FALSE(widget_->testAttribute(Qt::WA_InputMethodEnabled));
}

// Ctrl is already tracked when the second key names Ctrl and Alt, so just Alt is added in front of
// it and Ctrl isn't pressed twice.
TEST_F(DesktopWidgetTest, HookKeysPressMissingModifiersFirst)
{
    widget_->onHookKeyEvent(0x700E0, true, {});
    widget_->onHookKeyEvent(0x7002B, true, {0x700E0, 0x700E2});
    const std::vector<KeySent> expected = {{0x700E0, 4}, {0x700E2, 4}, {0x7002B, 4}};
    EXPECT_EQ(keys_, expected);
}

TEST_F(DesktopWidgetTest, ShortcutOverrideIsTaken)
{
    QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_W, Qt::ControlModifier);
    // A new event starts out accepted, so without this the last check would pass even if the
    // widget did nothing.
    event.ignore();
    EXPECT_TRUE(QCoreApplication::sendEvent(widget_.get(), &event));
    EXPECT_TRUE(event.isAccepted());
}

// Draws the picture and the error card under the light and the dark theme; the card's colours are
// fixed, so the same pixel values must hold in both.
TEST_F(DesktopWidgetTest, ErrorCardPicturesInBothThemes)
{
    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));
    widget_->resize(640, 360);

    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        GuiApplication::instance()->setTheme(theme);
        // A fresh widget for each theme, created after the theme is set, so no state carries over
        // from the previous round.
        DesktopWidget widget(nullptr);
        widget.resize(640, 360);
        widget.setErrorDelay(10ms);
        widget.setDesktopFrame(solidFrame({1280, 720}, qRgb(40, 110, 200)));
        widget.drawDesktopFrame({});
        const QImage picture = widget.grab().toImage();
        EXPECT_EQ(picture.pixel(320, 180), qRgb(40, 110, 200));
        EXPECT_TRUE(picture.save(QStringLiteral("%1/desktop-picture-%2.png").arg(out_dir, theme)));

        widget.setDesktopFrameError(proto::video::ERROR_CODE_PAUSED);
        ASSERT_TRUE(test::pumpUntil([&]() { return widget.shownError() != 0; }));
        const QImage card = widget.grab().toImage();
        // The message band is white in the middle; the snapshot around the card is gray.
        EXPECT_EQ(card.pixel(320, 215), qRgb(255, 255, 255));
        const QRgb outside = card.pixel(20, 20);
        EXPECT_EQ(qRed(outside), qGreen(outside));
        EXPECT_EQ(qGreen(outside), qBlue(outside));
        EXPECT_TRUE(card.save(QStringLiteral("%1/desktop-error-card-%2.png").arg(out_dir, theme)));
    }
    // The application object outlives this test, so the theme is set back for those that run after
    // it.
    GuiApplication::instance()->setTheme(QStringLiteral("auto"));
}

}  // namespace
