#include "client/ui/main_window/app_lock.h"

#include "base/update/elevate_util.h"

#include "client/storage/database.h"
#include "client/ui/main_window/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// A main window (its own lock stays off without a database) and a lock with a clock the test
// moves by hand and a short check period.
class AppLockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("config")));
        Database::select(QString());
        window_ = std::make_unique<MainWindow>();
        lock_ = new AppLock(window_.get(), 10ms);
        lock_->setClockForTesting(
            [this]()
            {
                ++clock_reads_;
                return now_;
            });
    }

    void TearDown() override { window_.reset(); }

    void advance(std::chrono::steady_clock::duration step) { now_ += step; }

    // Waits for the lock's next check, which reads the clock: a fixed wait may pass without
    // one when the timer is starved on a busy machine.
    bool waitForCheck()
    {
        const int before = clock_reads_;
        return QTest::qWaitFor([&]() { return clock_reads_ > before; }, 2000);
    }

    static void sendToApplication(QEvent::Type type)
    {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
        {
            QKeyEvent event(type, Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(qApp, &event);
            return;
        }
        QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &event);
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    AppLock* lock_ = nullptr;
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::time_point(1h);
    int clock_reads_ = 0;
};

}  // namespace

TEST_F(AppLockTest, FiresOnceAfterTheTimeout)
{
    QSignalSpy spy(lock_, &AppLock::sig_lockRequested);
    lock_->setTimeout(2min);

    advance(119s);
    QTest::qWait(40);
    EXPECT_EQ(spy.count(), 0);

    advance(1s);
    EXPECT_TRUE(spy.wait(2000));
    advance(10min);
    QTest::qWait(40);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(AppLockTest, OnlyCountedInputRestartsTheIdlePeriod)
{
    struct Case
    {
        QEvent::Type type;
        bool counted;
    };
    const Case cases[] = {
        {QEvent::MouseButtonPress, true},
        {QEvent::MouseMove, true},
        {QEvent::KeyPress, true},
        {QEvent::KeyRelease, false},
        {QEvent::MouseButtonRelease, false},
        {QEvent::MouseButtonDblClick, false},
    };
    for (const Case& c : cases)
    {
        QSignalSpy spy(lock_, &AppLock::sig_lockRequested);
        lock_->setTimeout(1min);
        advance(50s);
        sendToApplication(c.type);
        advance(20s);
        // Input is taken by the next check, so an uncounted event locks within a few checks;
        // waiting for the signal keeps a starved timer on a busy machine from failing the case.
        if (c.counted)
            QTest::qWait(40);
        else
            spy.wait(2000);
        EXPECT_EQ(spy.count(), c.counted ? 0 : 1) << c.type;
    }
}

TEST_F(AppLockTest, ZeroTimeoutNeverLocksAndLeavesNoFilter)
{
    QSignalSpy spy(lock_, &AppLock::sig_lockRequested);
    lock_->setTimeout(1min);
    lock_->setTimeout(0min);
    advance(10h);
    QTest::qWait(40);
    EXPECT_EQ(spy.count(), 0);

    // No filter left: input no longer reaches the lock, so after switching on again the idle
    // period starts at the switch and not at the event.
    lock_->setTimeout(-5min);
    advance(10h);
    QTest::qWait(40);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(AppLockTest, AnOpenDialogRestartsTheIdlePeriod)
{
    QSignalSpy spy(lock_, &AppLock::sig_lockRequested);
    lock_->setTimeout(1min);

    QDialog dialog;
    dialog.show();
    EXPECT_TRUE(AppLock::hasOpenDialogs());
    EXPECT_FALSE(lock_->canLock());
    advance(1h);
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(spy.count(), 0);

    // Closed: the time with the dialog open does not count.
    dialog.hide();
    EXPECT_TRUE(lock_->canLock());
    advance(30s);
    QTest::qWait(40);
    EXPECT_EQ(spy.count(), 0);
    advance(31s);
    EXPECT_TRUE(spy.wait(2000));
}

TEST_F(AppLockTest, OpenDialogsAreFound)
{
    EXPECT_FALSE(AppLock::hasOpenDialogs());
    {
        // A hidden file dialog still counts: its native helper may be running.
        QFileDialog file_dialog;
        EXPECT_TRUE(AppLock::hasOpenDialogs());
    }
    EXPECT_FALSE(AppLock::hasOpenDialogs());

    // An elevated copy started from a window, even a hidden one, deep in its children.
    {
        QWidget window;
        QObject holder(&window);
        QPointer<ElevateUtil> elevator = ElevateUtil::create(&holder);
        EXPECT_TRUE(AppLock::hasOpenDialogs());
        delete elevator.data();
        EXPECT_FALSE(AppLock::hasOpenDialogs());
    }

    bool inside_menu = false;
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    QTimer::singleShot(0, &menu,
                       [&]()
                       {
                           inside_menu = AppLock::hasOpenDialogs();
                           menu.close();
                       });
    menu.exec(QPoint(0, 0));
    EXPECT_TRUE(inside_menu);
}

TEST(AppLockPasswordTest, CheckNewPasswordWithoutQuestion)
{
    // A safe password passes without any box.
    EXPECT_TRUE(AppLock::checkNewPassword(nullptr, SecureString(QStringLiteral("Abcdefg1"))));
    EXPECT_TRUE(AppLock::checkNewPassword(nullptr, SecureString(QStringLiteral("Пароль12345Ab"))));
}
