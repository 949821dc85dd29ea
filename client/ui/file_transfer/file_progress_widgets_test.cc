/*
 * Drives the copy and the removal progress widgets through their public calls and checks the
 * labels, message boxes and signals that result. Most tests share a fixture holding both widgets
 * in one shown window: errorOccurred() brings up a box, openBox() finds it, a click, a close or
 * closeError() answers it, and signal spies count the answers. Boxes are looked up by type under
 * that shared window, so one box must be gone before the next error is raised, which is why
 * settle() runs between steps. The last test needs no widget and compares FilePathLabel::elide()
 * with Qt's own elision of the whole path.
 */
#include "client/ui/file_transfer/file_remove_widget.h"
#include "client/ui/file_transfer/file_transfer_widget.h"

#include "client/file_transfer/file_error_text.h"
#include "client/ui/file_transfer/file_path_label.h"
#include "tests/support/test_util.h"

#include "common/ui/msg_box.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using Error = FileTransfer::Error;

// Returns the first MsgBox found anywhere below the window, or null when there is none. With two
// boxes alive it could return the older one, so callers get rid of a box before raising the next
// error.
MsgBox* openBox(QWidget* window)
{
    // Work queued by the widget has to run before the lookup, or a box opened from a queued call
    // would be missed.
    QCoreApplication::processEvents();
    return window->findChild<MsgBox*>();
}

// The texts come back in the order the box lists its buttons, with any mnemonic '&' still in them;
// a caller comparing them with plain words strips it first.
QStringList buttonTexts(MsgBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) texts.append(button->text());
    return texts;
}

// Both widgets are children of window_, which deletes them, so the raw pointers are never freed
// here. GoogleTest builds a new fixture for each test, so no box or progress carries over from one
// test to another.
class ProgressWidgetsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window_.resize(700, 300);
        transfer_ = new FileTransferWidget(&window_);
        remove_ = new FileRemoveWidget(&window_);
        // The widgets are created before this call because showing a parent also shows its
        // existing children, while a child added to a visible window stays hidden until it is
        // shown itself.
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Lets an answer take full effect: queued calls run first, then objects given to deleteLater()
    // are destroyed.
    void settle()
    {
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone when no event loop is running, as in
        // these tests, so they are sent explicitly. Without this an answered box could still be
        // found by findChild(). A null receiver means the events of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget window_;
    FileTransferWidget* transfer_ = nullptr;
    FileRemoveWidget* remove_ = nullptr;
};

}  // namespace

TEST_F(ProgressWidgetsTest, TransferErrorsOfferTheirActionsAndAnswerOnce)
{
    struct Case
    {
        Error::Type type;
        QString expected_text;
        QStringList buttons;
        const char* click;  // null: close the box from outside
        int answer;
        // Last and with a default, so that a case whose expected text doesn't depend on the code
        // can leave it out, as the TYPE_OTHER and TYPE_QUEUE cases do.
        proto::file_transfer::ErrorCode code = proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS;
    };
    const QString path = QStringLiteral("/home/u/a.txt");
    const QList<Case> cases = {
        {Error::TYPE_ALREADY_EXISTS,
         QStringLiteral("Failed to create file \"/home/u/a.txt\": Path already exists"),
         {QStringLiteral("Skip"), QStringLiteral("Skip All"), QStringLiteral("Replace"),
          QStringLiteral("Replace All"), QStringLiteral("Abort")},
         "Replace All",
         Error::ACTION_REPLACE_ALL},
        // A full disk is named with the file, whether the file was refused at once or a write
        // found the disk full; other failures keep their code's text.
        {Error::TYPE_WRITE_FILE,
         QStringLiteral("Not enough free space on the disk for \"/home/u/a.txt\""),
         {QStringLiteral("Skip"), QStringLiteral("Skip All"), QStringLiteral("Abort")},
         "Skip",
         Error::ACTION_SKIP,
         proto::file_transfer::ERROR_CODE_DISK_FULL},
        {Error::TYPE_CREATE_FILE,
         QStringLiteral("Not enough free space on the disk for \"/home/u/a.txt\""),
         {QStringLiteral("Skip"), QStringLiteral("Skip All"), QStringLiteral("Abort")},
         "Abort",
         Error::ACTION_ABORT,
         proto::file_transfer::ERROR_CODE_DISK_FULL},
        {Error::TYPE_WRITE_FILE,
         QStringLiteral("Failed to write file \"/home/u/a.txt\": Could not write to file"),
         {QStringLiteral("Skip"), QStringLiteral("Skip All"), QStringLiteral("Abort")},
         "Skip All",
         Error::ACTION_SKIP_ALL,
         proto::file_transfer::ERROR_CODE_FILE_WRITE_ERROR},
        {Error::TYPE_OTHER,
         QStringLiteral("Unknown error type while copying files"),
         {QStringLiteral("Abort")},
         "Abort",
         Error::ACTION_ABORT},
        {Error::TYPE_QUEUE,
         QStringLiteral("An error occurred while building the file queue for copying"),
         {QStringLiteral("OK")},
         "OK",
         Error::ACTION_ABORT},
        // Closed without a choice (as the window's dialog closing does): still one answer.
        {Error::TYPE_QUEUE,
         QStringLiteral("An error occurred while building the file queue for copying"),
         {QStringLiteral("OK")},
         nullptr,
         Error::ACTION_ABORT},
    };

    for (const Case& c : cases)
    {
        // Created anew for each case, so the count starts at zero and index 0 is this case's
        // answer.
        QSignalSpy actions(transfer_, &FileTransferWidget::sig_action);
        transfer_->errorOccurred(Error(c.type, c.code, path));
        MsgBox* box = openBox(&window_);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), c.expected_text);
        EXPECT_EQ(transfer_->errorText(), c.expected_text);
        // Paths go into the text, so it must not be interpreted as rich text.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        QStringList texts = buttonTexts(box);
        // Removes the mnemonic marks, so that the case table can hold the plain words.
        texts.replaceInStrings(QStringLiteral("&"), QString());
        EXPECT_EQ(texts, c.buttons);

        if (c.click)
        {
            for (QAbstractButton* button : box->buttons())
            {
                if (button->text().remove(QLatin1Char('&')) == QString::fromUtf8(c.click))
                    button->click();
            }
        }
        else
        {
            box->close();
        }
        settle();

        // Has to be an ASSERT: the lines below read the first recorded signal, which doesn't exist
        // if no answer came. Exactly one is expected, so a click followed by the box closing must
        // not answer twice.
        ASSERT_EQ(actions.count(), 1) << c.expected_text.toStdString();
        EXPECT_EQ(actions.at(0).at(0).value<Error::Type>(), c.type);
        EXPECT_EQ(actions.at(0).at(1).value<Error::Action>(), c.answer);
        EXPECT_EQ(window_.findChild<MsgBox*>(), nullptr);
        // The error text lasts only as long as its box; once answered it is empty again.
        EXPECT_EQ(transfer_->errorText(), QString());
    }
}

TEST_F(ProgressWidgetsTest, CloseErrorPressesSkipWhenOfferedElseAbort)
{
    // With no error showing there is nothing to close, and the call reports that by returning
    // false.
    EXPECT_FALSE(transfer_->closeError(false));

    // The abort field is the argument of closeError() and closed its expected result. For
    // TYPE_ALREADY_EXISTS, false picks Skip and true picks Abort; for TYPE_OTHER, which has no
    // Skip, false also ends in Abort. The TYPE_QUEUE box has just OK, so nothing is pressed and
    // its answer value isn't read.
    struct Case
    {
        Error::Type type;
        bool abort;
        bool closed;
        int answer;
    };
    for (const Case& c : QList<Case>{{Error::TYPE_ALREADY_EXISTS, false, true, Error::ACTION_SKIP},
                                     {Error::TYPE_ALREADY_EXISTS, true, true, Error::ACTION_ABORT},
                                     {Error::TYPE_OTHER, false, true, Error::ACTION_ABORT},
                                     {Error::TYPE_QUEUE, true, false, 0}})
    {
        QSignalSpy actions(transfer_, &FileTransferWidget::sig_action);
        transfer_->errorOccurred(
            Error(c.type, proto::file_transfer::ERROR_CODE_ACCESS_DENIED, QStringLiteral("/x")));
        settle();
        EXPECT_EQ(transfer_->closeError(c.abort), c.closed);
        settle();
        if (c.closed)
        {
            ASSERT_EQ(actions.count(), 1);
            EXPECT_EQ(actions.at(0).at(1).value<Error::Action>(), c.answer);
        }
        else
        {
            EXPECT_EQ(actions.count(), 0);
            // closeError() pressed nothing, so the box is still open and the test removes it
            // itself.
            delete window_.findChild<MsgBox*>();
        }
    }
}

TEST_F(ProgressWidgetsTest, TransferShowsActivityUntilTheFirstItemAndStopsOnce)
{
    transfer_->reset();
    auto* total = transfer_->findChild<QProgressBar*>(QStringLiteral("progress_total"));
    auto* task = transfer_->findChild<QLabel*>(QStringLiteral("label_task"));
    auto* source = transfer_->findChild<QLabel*>(QStringLiteral("label_source"));
    auto* cancel = transfer_->findChild<QPushButton*>(QStringLiteral("button_cancel"));
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator instead of a
    // percentage. The first progress values bring the maximum to 100.
    EXPECT_EQ(total->maximum(), 0);
    EXPECT_EQ(task->text(), QStringLiteral("Creating a list of files to copy..."));

    // 319 characters in all (8 + 300 + 11), too long for the label, so the middle has to give way.
    const QString long_path =
        QStringLiteral("/home/u/") + QString(300, QLatin1Char('d')) + QStringLiteral("/report.pdf");
    transfer_->setCurrentItem(long_path, QStringLiteral("/data/report.pdf"));
    transfer_->setCurrentProgress(40, 75);
    EXPECT_EQ(total->maximum(), 100);
    EXPECT_EQ(transfer_->totalProgress(), 40);
    EXPECT_EQ(transfer_->currentProgress(), 75);
    EXPECT_EQ(task->text(), QStringLiteral("Copying items."));
    // Where the cut falls depends on the font and the label's width, so just the two ends and the
    // ellipsis are checked, not the exact text.
    EXPECT_TRUE(source->text().startsWith(QStringLiteral("/home/u/")));
    EXPECT_TRUE(source->text().endsWith(QStringLiteral("report.pdf")));
    EXPECT_TRUE(source->text().contains(QChar(0x2026)));

    QSignalSpy stops(transfer_, &FileTransferWidget::sig_stop);
    QSignalSpy finished(transfer_, &FileTransferWidget::sig_finished);
    cancel->click();
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(task->text(), QStringLiteral("Cancel transfer of files."));
    // The click has already asked for the stop, so this second request must not emit another
    // signal.
    transfer_->requestStop();
    EXPECT_EQ(stops.count(), 1);
    transfer_->stop();
    EXPECT_EQ(finished.count(), 1);

    // After the end, a stop request has nothing to stop; a new task starts afresh.
    transfer_->requestStop();
    EXPECT_EQ(stops.count(), 1);
    transfer_->reset();
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(total->maximum(), 0);
    // reset() has cleared the earlier request, so this one is emitted again and the total goes
    // from 1 to 2.
    transfer_->requestStop();
    EXPECT_EQ(stops.count(), 2);
}

TEST_F(ProgressWidgetsTest, RemovalErrorsAndProgress)
{
    remove_->reset();
    QSignalSpy actions(remove_, &FileRemoveWidget::sig_action);

    // An empty path means the listing failed rather than one item, which selects the "retrieving
    // the list" text; the call further down passes a path and gets "Failed to delete".
    remove_->errorOccurred(QString(), proto::file_transfer::ERROR_CODE_ACCESS_DENIED,
                           FileRemover::ACTION_ABORT);
    MsgBox* box = openBox(&window_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(
        remove_->errorText(),
        QStringLiteral("An error occurred while retrieving the list of files: Access denied"));
    EXPECT_TRUE(remove_->closeError(false));  // no Skip: Abort
    settle();
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(0).value<FileRemover::Action>(), FileRemover::ACTION_ABORT);

    // The actions are flags, and each one set gives a button: three here, one in the call above.
    // The path holds tags on purpose, since rich text would swallow them and show the user a
    // different name.
    remove_->errorOccurred(
        QStringLiteral("/home/u/<b>x</b>"), proto::file_transfer::ERROR_CODE_ACCESS_DENIED,
        FileRemover::ACTION_SKIP | FileRemover::ACTION_SKIP_ALL | FileRemover::ACTION_ABORT);
    box = openBox(&window_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Failed to delete \"/home/u/<b>x</b>\": Access denied."));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->buttons().size(), 3);
    // Escape with several buttons and no escape button of its own: closing still answers.
    box->reject();
    settle();
    // The same spy has been recording since the start of the test, so this answer is the second
    // one, at index 1.
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(1).at(0).value<FileRemover::Action>(), FileRemover::ACTION_ABORT);

    remove_->setCurrentProgress(QStringLiteral("/home/u/a"), 30);
    EXPECT_EQ(remove_->progress(), 30);
    EXPECT_EQ(remove_->findChild<QLabel*>(QStringLiteral("label_task"))->text(),
              QStringLiteral("Deleting items."));

    QSignalSpy stops(remove_, &FileRemoveWidget::sig_stop);
    QSignalSpy finished(remove_, &FileRemoveWidget::sig_finished);
    remove_->requestStop();
    remove_->requestStop();
    EXPECT_EQ(stops.count(), 1);
    remove_->stop();
    // Ending twice must report the end once, just as the repeated requestStop() above yields one
    // sig_stop.
    remove_->stop();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ProgressWidgetsTest, WalkBoundsAreNamedToTheUser)
{
    struct Case
    {
        FileWalk::Limit limit;
        qsizetype bound;
    };
    const Case cases[] = {{FileWalk::Limit::PATH_LENGTH, FileWalk::kMaxPathLength},
                          {FileWalk::Limit::ENTRIES, FileWalk::kMaxEntries},
                          {FileWalk::Limit::NAME_LENGTH, FileWalk::kMaxNameLength}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.limit));
        // Formatted with the default locale, including its digit grouping, because the message is
        // expected to show the number in that form.
        const QString bound = QLocale().toString(c.bound);

        transfer_->errorOccurred(
            Error(Error::TYPE_QUEUE, proto::file_transfer::ERROR_CODE_UNKNOWN, QString(), c.limit));
        ASSERT_NE(openBox(&window_), nullptr);
        const QString copy_text = transfer_->errorText();
        EXPECT_TRUE(copy_text.startsWith(
            QStringLiteral("An error occurred while building the file queue for copying\n")))
            << copy_text.toStdString();
        EXPECT_TRUE(copy_text.endsWith(fileWalkLimitToString(c.limit)));
        EXPECT_TRUE(copy_text.contains(bound)) << copy_text.toStdString();
        // The queue's box has only its own Ok; closing it answers.
        delete window_.findChild<MsgBox*>();
        settle();

        remove_->errorOccurred(QString(), proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME,
                               FileRemover::ACTION_ABORT, c.limit);
        ASSERT_NE(openBox(&window_), nullptr);
        // The text of the limit takes the place of the error code's text, although a code is
        // passed as well. In the copy message it follows on a line of its own instead.
        EXPECT_EQ(remove_->errorText(),
                  QStringLiteral("An error occurred while retrieving the list of files: %1")
                      .arg(fileWalkLimitToString(c.limit)));
        EXPECT_TRUE(remove_->errorText().contains(bound));
        EXPECT_TRUE(remove_->closeError(true));
        settle();
    }
}

TEST_F(ProgressWidgetsTest, ManyLongPathsShowTheLatestShortened)
{
    // A removal of thousands of entries, each path as long as a path can be: every step is
    // taken at once, and the label catches up with the latest one.
    remove_->reset();
    transfer_->reset();
    auto* item = remove_->findChild<QLabel*>(QStringLiteral("label_current_item"));
    auto* target = transfer_->findChild<QLabel*>(QStringLiteral("label_target"));
    // The 20 characters left out make room for the rest: "/srv/" takes 5 and the longest suffix,
    // "/f1999", takes 6, so the longest path is 9 short of kMaxPathLength.
    const QString deep = QStringLiteral("/srv/") + QString(FileWalk::kMaxPathLength - 20, u'd');
    constexpr int kSteps = 2000;
    QString last;
    for (int i = 0; i < kSteps; ++i)
    {
        last = deep + QStringLiteral("/f%1").arg(i);
        remove_->setCurrentProgress(last, i * 100 / kSteps);
        transfer_->setCurrentItem(last, last);
    }
    // Integer division: 1999 * 100 / 2000 gives 99. The progress is checked without waiting, since
    // only the path labels are allowed to lag.
    EXPECT_EQ(remove_->progress(), (kSteps - 1) * 100 / kSteps);

    const QString tail = QStringLiteral("/f%1").arg(kSteps - 1);
    // The loop can end while the last path is still waiting for the label's interval to pass, so
    // the text is polled rather than read once.
    ASSERT_TRUE(test::waitFor([&] { return item->text().endsWith(tail); }, 10s))
        << item->text().right(20).toStdString();
    ASSERT_TRUE(test::waitFor([&] { return target->text().endsWith(tail); }, 10s));
    for (QLabel* label : {item, target})
    {
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("/srv/dd")));
        EXPECT_TRUE(label->text().contains(QChar(0x2026)));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }

    // A new task starts from its own text, not from a path of the last one still waiting.
    remove_->setCurrentProgress(last, 1);
    remove_->reset();
    // A waiting path would appear within one interval of 250 ms, so after two of them the reset
    // text can be relied on to stay.
    QTest::qWait(int(2 * FilePathLabel::kInterval.count()));
    EXPECT_EQ(item->text(), QStringLiteral("..."));
}

TEST(FilePathLabelTest, ShortensOnlyFromTheEndsThatFit)
{
    const QFontMetrics metrics(QApplication::font());
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 code units
    struct Case
    {
        const char* what;
        QString path;
        int width;
    };
    // With width w, elide() keeps w + 1 code units from each end once the path is longer than 2 *
    // (w + 1) + 1. "fits" has 13 units against a bound of 803 and goes to Qt whole; "narrow" has
    // 5000 against 5 and is cut to two units at each end. In "surrogates at the other cut" the
    // tail would start at 40001 - 301 = 39700, the low half of a pair, so it moves back to 39699.
    const Case cases[] = {
        {"fits", QStringLiteral("/home/u/a.txt"), 400},
        {"long", QStringLiteral("/") + QString(30000, u'x') + QStringLiteral("/end.txt"), 300},
        {"surrogates at the cut", smile.repeated(20000), 301},
        {"surrogates at the other cut", QStringLiteral("a") + smile.repeated(20000), 300},
        {"narrow", QString(5000, u'i'), 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString shown = FilePathLabel::elide(metrics, c.path, c.width);
        // Cutting the path beforehand is only a shortcut, so the result must equal Qt's elision of
        // the full path.
        EXPECT_EQ(shown, metrics.elidedText(c.path, Qt::ElideMiddle, c.width));
        for (qsizetype i = 0; i < shown.size(); ++i)
        {
            // A high half must be followed by its low half, which the inner ++i then skips; a low
            // half met on its own means that a pair was split.
            if (shown.at(i).isHighSurrogate())
                EXPECT_TRUE(i + 1 < shown.size() && shown.at(++i).isLowSurrogate());
            else
                EXPECT_FALSE(shown.at(i).isLowSurrogate()) << i;
        }
    }
}
