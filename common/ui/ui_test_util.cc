/*
 * Drives modal windows and menus from inside the event loops they block in, measures pictures, and
 * installs throwaway translations for tests. The window helpers start a timer, run the caller's
 * action, and let the timer's handler find and answer whatever the action opened. Their handlers
 * capture local variables by reference, which holds because the timers are locals too and end with
 * the call. One counter of answered boxes is shared by the whole process.
 */
#include "common/ui/ui_test_util.h"

#include "base/gui/ink_icon_engine.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace test
{

namespace
{
int answered_message_boxes = 0;
}  // namespace

int answeredMessageBoxes()
{
    return answered_message_boxes;
}

QStringList answerMessageBoxes(const std::function<void()>& action,
                               std::deque<QMessageBox::StandardButton> answers)
{
    // With an empty dialog function, modal windows other than message boxes are left alone and the
    // action has to end them itself.
    return playModals(action, std::move(answers), {});
}

QStringList playModals(const std::function<void()>& action,
                       std::deque<QMessageBox::StandardButton> answers,
                       const std::function<void(QDialog*)>& dialog)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(
        &poll, &QTimer::timeout,
        [&]()
        {
            QWidget* modal = QApplication::activeModalWidget();
            // The property marks a window as dealt with, so that later polls, 10 ms apart, skip
            // one that is still closing or still in use by the dialog function.
            if (!modal || !modal->isVisible() || modal->property("fyrelAnswered").toBool())
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            auto* window = qobject_cast<QDialog*>(modal);
            if (!box && (!window || !dialog))
                return;
            modal->setProperty("fyrelAnswered", true);
            if (!box)
            {
                // The zero timer lets this handler return first: a timer does not fire again while
                // its own timeout is being handled, so boxes opened from within the dialog
                // function would otherwise wait unanswered.
                QTimer::singleShot(0, window, [&dialog, window]() { dialog(window); });
                return;
            }
            texts.append(box->text());
            // Counted before the click, so that code run by the closing box already sees the new
            // number.
            ++answered_message_boxes;
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (!answers.empty())
            {
                answer = answers.front();
                answers.pop_front();
            }
            // A box without the wanted button is rejected instead of being left open, which would
            // block the action; the answer is used up all the same.
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        });
    poll.start();
    action();
    return texts;
}

int withModal(const std::function<int()>& run, const std::function<void(QWidget*)>& inspect)
{
    bool inspected = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || !modal->isVisible() || inspected)
                             return;
                         // Set before the call because inspect may run an event loop of its own,
                         // and the window must not be inspected twice.
                         inspected = true;
                         poll.stop();
                         inspect(modal);
                     });
    QTimer give_up;
    give_up.setSingleShot(true);
    // Keeps run from blocking forever: after 15 seconds the active modal dialog is rejected. This
    // also ends a dialog that inspect left open, and then the expectation below still holds.
    QObject::connect(
        &give_up, &QTimer::timeout,
        [&]()
        {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    poll.start();
    give_up.start(15000);
    const int result = run();
    EXPECT_TRUE(inspected) << "the modal window never appeared";
    return result;
}

bool inspectMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& inspect,
                 int settle_ms)
{
    bool shown = false;
    // The timer goes with this call: on a slow run it must not fire into a later one.
    QObject scope;
    // Looks once, 50 ms after the start. An open that blocks, such as QMenu::exec, runs this timer
    // in its own loop; one that returns at once relies on the wait of settle_ms below.
    QTimer::singleShot(50, &scope,
                       [&]()
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!menu)
                               return;
                           shown = true;
                           inspect(menu);
                           // The menu is used again after inspect, so inspect may close it but
                           // must not delete it.
                           if (menu->isVisible())
                               menu->close();
                       });
    open();
    if (settle_ms > 0)
        QTest::qWait(settle_ms);
    return shown;
}

QStringList menuTexts(const std::function<void()>& open)
{
    QStringList texts;
    const bool shown = inspectMenu(
        open,
        [&](QMenu* menu)
        {
            for (QAction* action : menu->actions())
            {
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            }
        });
    if (!shown)
        texts.append(QStringLiteral("<no menu>"));
    return texts;
}

double averageLightness(const QImage& image)
{
    qint64 sum = 0;
    int count = 0;
    // Takes every third pixel in both directions: a 300 by 200 image gives 100 * 67 = 6700
    // samples. A null image gives none, and the result is 0.
    for (int y = 0; y < image.height(); y += 3)
    {
        for (int x = 0; x < image.width(); x += 3, ++count)
            sum += image.pixelColor(x, y).lightness();
    }
    return count ? double(sum) / count : 0.0;
}

double contrastInArea(const QImage& image, const QRect& area)
{
    const QRect clipped = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    {
        // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour.
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    if (counts.isEmpty())
        return 1.0;
    QRgb background = counts.begin().key();
    // On a tie the colour met first in the hash stays the background, so the choice between
    // equally common colours is not fixed.
    for (auto it = counts.begin(); it != counts.end(); ++it)
    {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    double best = 1.0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        best = std::max(best, InkIconEngine::contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

ScopedTranslation::ScopedTranslation(const QList<std::array<QString, 3>>& messages)
{
    QString ts = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
        "language=\"de_DE\">");
    for (const auto& message : messages)
    {
        // The arg call with three strings fills all places in one go, so a %1 inside a message is
        // kept as text.
        ts += QStringLiteral(
                  "<context><name>%1</name><message><source>%2</source>"
                  "<translation>%3</translation></message></context>")
                  .arg(message[0].toHtmlEscaped(), message[1].toHtmlEscaped(),
                       message[2].toHtmlEscaped());
    }
    ts += QStringLiteral("</TS>");

    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("test.qm"));
    // Each step needs the one before it, and loaded_ is true only when all three succeed. The
    // temporary folder goes when the constructor ends, after the file has been loaded.
    loaded_ = compileTranslation(ts.toUtf8(), qm) && translator_.load(qm) &&
              QCoreApplication::installTranslator(&translator_);
}

ScopedTranslation::~ScopedTranslation()
{
    if (loaded_)
        QCoreApplication::removeTranslator(&translator_);
}

}  // namespace test
