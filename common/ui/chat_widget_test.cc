/*
 * Drives a real ChatWidget through its public calls, simulated keys and the form's named children,
 * then checks the list, the emitted signals and the history file. The fixture points the data
 * folder at a temporary one before it builds the widget, so each test starts without a history.
 * Much of the work under test happens later, in timers or when the view draws. Tests therefore
 * wait with QTest::qWaitFor, which runs the event loop, and where nothing may have happened yet
 * they check before giving the loop a chance to run.
 */
#include "common/ui/chat_widget.h"

#include "base/base_paths.h"
#include "common/ui/chat_incoming_message.h"
#include "common/ui/chat_list_view.h"
#include "common/ui/chat_message.h"
#include "common/ui/chat_message_model.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/captured_log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{

// Has the form that is accepted for a history's file name; IdsThatAreNoDigestKeepNoFile shows two
// that are refused.
const QString kId = QStringLiteral("00112233445566778899aabbccddeeff");

// The fixed default time lets a test work out the expected time label and tooltip by itself.
proto::chat::Message incoming(const std::string& source, const std::string& text,
                              int64_t timestamp = 1700000000)
{
    proto::chat::Message message;
    message.set_timestamp(timestamp);
    message.set_source(source);
    message.set_text(text);
    return message;
}

// Sets no timestamp, as the widget stamps status lines with its own clock.
proto::chat::Status status(proto::chat::Status_Code code, const std::string& source = "Ann")
{
    proto::chat::Status result;
    result.set_source(source);
    result.set_code(code);
    return result;
}

// Holds one shown widget with an edit box and two signal spies. The widget must live only while
// the environment points at the temporary folder, because both its constructor and its destructor
// may touch history files.
class ChatWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        // Must come before the widget is made: its constructor already clears out old history
        // files.
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        chat_ = std::make_unique<ChatWidget>();
        chat_->resize(450, 500);
        // Shown because layout, visibility and the view's item widgets depend on it.
        chat_->show();
        edit_ = chat_->findChild<QTextEdit*>(QStringLiteral("edit_message"));
        ASSERT_NE(edit_, nullptr);
        // The spies start after construction, so their counts cover only what a test causes.
        sent_ = std::make_unique<QSignalSpy>(chat_.get(), &ChatWidget::sig_sendMessage);
        statuses_ = std::make_unique<QSignalSpy>(chat_.get(), &ChatWidget::sig_sendStatus);
    }
    void TearDown() override
    {
        // Destroyed while the variable still points at the temporary folder, since the destructor
        // saves what is pending.
        chat_.reset();
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    QString historyFile(const QString& id) const
    {
        return BasePaths::appUserDataDir() + QStringLiteral("/chat/") + id +
               QStringLiteral(".json");
    }
    // The entries of |id|'s file, once it holds |count| of them.
    ChatHistory::Entries storedOnce(const QString& id, qsizetype count) const
    {
        ChatHistory::Entries entries;
        // The wait runs the event loop, without which the save timer would not fire. A file that
        // is missing or does not parse yet is read again until the ten seconds are over.
        const bool held = QTest::qWaitFor(
            [&]
            {
                QFile file(historyFile(id));
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                // Contents that do not parse count as no entries, which keeps the wait going
                // unless none are wanted.
                entries = ChatHistory::fromJson(file.readAll()).value_or(ChatHistory::Entries());
                return entries.size() == count;
            },
            10000);
        EXPECT_TRUE(held);
        return entries;
    }
    ChatListView* list() const
    {
        return chat_->findChild<ChatListView*>(QStringLiteral("list_messages"));
    }

    QTemporaryDir home_;
    QByteArray old_data_home_;
    std::unique_ptr<ChatWidget> chat_;
    QTextEdit* edit_ = nullptr;
    std::unique_ptr<QSignalSpy> sent_;
    std::unique_ptr<QSignalSpy> statuses_;
};

TEST_F(ChatWidgetTest, SendsUpToTheMaximumLengthAndKeepsALongerText)
{
    // Exactly the limit, to show that the bound is inclusive; one more character below crosses it.
    const QString longest(ChatWidget::kMaxMessageLength, QLatin1Char('x'));
    EXPECT_TRUE(chat_->sendText(longest));
    ASSERT_EQ(sent_->count(), 1);
    const auto message = sent_->at(0).at(0).value<proto::chat::Message>();
    EXPECT_EQ(message.text(), longest.toStdString());
    EXPECT_EQ(message.source(), chat_->displayName().toStdString());
    // Five seconds of slack for a slow machine between the sending and this check.
    EXPECT_NEAR(static_cast<double>(message.timestamp()),
                static_cast<double>(QDateTime::currentSecsSinceEpoch()), 5);
    EXPECT_TRUE(message.target().empty());
    EXPECT_TRUE(edit_->toPlainText().isEmpty());

    const QString too_long = longest + QLatin1Char('y');
    bool result = false;
    // The warning is modal and would block the test, so the call runs inside a helper that answers
    // the box and returns its texts.
    const QStringList boxes = test::answerMessageBoxes([&] { result = chat_->sendText(too_long); });
    // True although nothing was sent: the text was taken into the box, where it now waits as the
    // user's draft.
    EXPECT_TRUE(result);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("The message is too long. The maximum message length is "
                                       "2048 characters."));
    // Still the one message from before; the list check below confirms that the long text was not
    // shown as sent either.
    EXPECT_EQ(sent_->count(), 1);
    EXPECT_EQ(edit_->toPlainText(), too_long);
    EXPECT_EQ(chat_->messages().size(), 1);

    // The user is typing: the text is not taken.
    EXPECT_FALSE(chat_->sendText(QStringLiteral("other")));
    EXPECT_EQ(edit_->toPlainText(), too_long);
    // Emptied first, so that the refusal that follows can come only from the disabled widget and
    // not from a draft.
    edit_->clear();
    chat_->setEnabled(false);
    EXPECT_FALSE(chat_->sendText(QStringLiteral("other")));
    EXPECT_EQ(sent_->count(), 1);
}

TEST_F(ChatWidgetTest, ReturnSendsShiftReturnBreaksTheLineAndOtherKeysSayTyping)
{
    edit_->setFocus();
    // With an empty box Return is swallowed without a message, and it does not count as typing.
    QTest::keyClick(edit_, Qt::Key_Return);
    EXPECT_EQ(sent_->count(), 0);
    EXPECT_EQ(statuses_->count(), 0);

    QTest::keyClicks(edit_, QStringLiteral("hi"));
    EXPECT_EQ(statuses_->count(), 2);
    // The Shift key's own press is a key press too.
    QTest::keyClick(edit_, Qt::Key_Return, Qt::ShiftModifier);
    // Two letters, then Shift and the Return held with it: 2 + 2 = 4.
    EXPECT_EQ(statuses_->count(), 4);
    EXPECT_EQ(statuses_->at(3).at(0).value<proto::chat::Status>().code(),
              proto::chat::Status::CODE_TYPING);
    QTest::keyClicks(edit_, QStringLiteral("yo"));
    EXPECT_EQ(edit_->toPlainText(), QStringLiteral("hi\nyo"));

    QTest::keyClick(edit_, Qt::Key_Enter);
    // Only the two letters of the second line were added, 4 + 2 = 6; the Enter that sends gives no
    // typing notice.
    EXPECT_EQ(statuses_->count(), 6);
    ASSERT_EQ(sent_->count(), 1);
    EXPECT_EQ(sent_->at(0).at(0).value<proto::chat::Message>().text(), "hi\nyo");
    const QList<ChatWidget::Message> messages = chat_->messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].type, ChatListEntry::OUTGOING);
    EXPECT_EQ(messages[0].text, QStringLiteral("hi\nyo"));
    EXPECT_TRUE(messages[0].source.isEmpty());
    // The length of "HH:mm:ss", which holds at whatever time the test runs.
    EXPECT_EQ(messages[0].time.size(), 8);
}

TEST_F(ChatWidgetTest, EditBoxGrowsToItsLimitAndShrinksAfterSending)
{
    EXPECT_EQ(edit_->height(), ChatWidget::kMinEditHeight);
    // Three lines fall between the two limits, so the height must come from the text and not from
    // a clamp.
    edit_->setPlainText(QStringLiteral("1\n2\n3"));
    const int three_lines = edit_->height();
    EXPECT_GT(three_lines, ChatWidget::kMinEditHeight);
    edit_->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"));
    EXPECT_EQ(edit_->height(), ChatWidget::kMaxEditHeight);
    // Sending clears the box, and the change of text that this causes brings the height back down.
    QTest::keyClick(edit_, Qt::Key_Return);
    EXPECT_EQ(edit_->height(), ChatWidget::kMinEditHeight);
}

TEST_F(ChatWidgetTest, StatusesShowLinesOrTheTypingNotice)
{
    struct Case
    {
        proto::chat::Status_Code code;
        QString prefix;
    };
    // Only the beginnings are compared, because each line ends with the current time in brackets.
    const Case cases[] = {
        {proto::chat::Status::CODE_STARTED, QStringLiteral("User Ann has joined the chat (")},
        {proto::chat::Status::CODE_STOPPED, QStringLiteral("User Ann has left the chat (")},
        {proto::chat::Status::CODE_USER_DISCONNECTED,
         QStringLiteral("User Ann is not logged in (")},
        {proto::chat::Status::CODE_USER_CONNECTED, QStringLiteral("User Ann is logged in (")},
        {proto::chat::Status::CODE_NO_USERS, QStringLiteral("There are no connected users (")},
    };
    for (const Case& c : cases) chat_->readStatus(status(c.code));
    QList<ChatWidget::Message> messages = chat_->messages();
    ASSERT_EQ(messages.size(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(messages[i].type, ChatListEntry::STATUS);
        EXPECT_TRUE(messages[i].text.startsWith(cases[i].prefix)) << messages[i].text.toStdString();
        EXPECT_TRUE(messages[i].text.endsWith(QLatin1Char(')')));
        // The row itself has no time; the one that is shown is part of the text.
        EXPECT_TRUE(messages[i].time.isEmpty());
        EXPECT_TRUE(messages[i].source.isEmpty());
    }

    chat_->readStatus(status(proto::chat::Status::CODE_TYPING));
    EXPECT_EQ(chat_->statusText(), QStringLiteral("Ann is typing..."));
    EXPECT_EQ(chat_->messages().size(), 5);
    // Half of the clearing interval, so that the second notice arrives while the first one's timer
    // is still running.
    QTest::qWait(500);
    QElapsedTimer since_second;
    since_second.start();
    chat_->readStatus(status(proto::chat::Status::CODE_TYPING));
    QTest::qWait(700);  // 1.2 s after the first notice, 0.7 s after the second.
    // Unless a busy machine held the wait past the second notice's second as well.
    if (since_second.elapsed() < ChatWidget::kStatusClearInterval * 9 / 10)
    {
        EXPECT_EQ(chat_->statusText(), QStringLiteral("Ann is typing..."));
    }
    // Starts a fresh notice, as the one before may have been cleared by now.
    chat_->readStatus(status(proto::chat::Status::CODE_TYPING));

    // An unknown code only logs; the notice stays and no timer runs for it.
    chat_->readStatus(status(static_cast<proto::chat::Status_Code>(7)));
    // Longer than the clearing interval: had the unknown code started the timer, the label would
    // be empty by now.
    QTest::qWait(1200);
    EXPECT_EQ(chat_->statusText(), QStringLiteral("Ann is typing..."));
    EXPECT_EQ(chat_->messages().size(), 5);

    // A status that adds a line starts the timer as well, and that is what finally clears the old
    // notice.
    chat_->readStatus(status(proto::chat::Status::CODE_STARTED));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chat_->statusText().isEmpty(); }, 2000));
}

TEST_F(ChatWidgetTest, PeerTextsShowLiterally)
{
    // Tags and an entity: read as markup, the shown text would differ from this string.
    const std::string html = "<b>bold</b> <a href=\"http://x\">link</a> &amp;";
    chat_->readMessage(incoming("<i>Eve</i>", html));
    const QList<ChatWidget::Message> messages = chat_->messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].type, ChatListEntry::INCOMING);
    EXPECT_EQ(messages[0].source, QStringLiteral("<i>Eve</i>"));
    EXPECT_EQ(messages[0].text, QString::fromStdString(html));
    for (QLabel* label : chat_->findChildren<QLabel*>())
    {
        if (label->objectName() == QLatin1String("label_message") ||
            label->objectName() == QLatin1String("label_source"))
        {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
    // The time label shows the sender's time in local time; its tooltip the long date.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list()->itemWidget(0) != nullptr; }, 5000));
    // Item widgets exist only after the view has placed the row, hence the wait just before.
    auto* item = qobject_cast<ChatIncomingMessage*>(list()->itemWidget(0));
    ASSERT_NE(item, nullptr);
    // Converted to local time here too, so the expected texts fit whatever zone the test runs in.
    const QDateTime sent = QDateTime::fromSecsSinceEpoch(1700000000);
    EXPECT_EQ(item->messageTime(), QLocale().toString(sent.time(), QStringLiteral("HH:mm:ss")));
    EXPECT_EQ(item->findChild<QLabel*>(QStringLiteral("label_time"))->toolTip(),
              QLocale().toString(sent, QLocale::LongFormat));
}

TEST_F(ChatWidgetTest, ABurstOfMessagesEndsFittedToTheListAndScrolledToTheEnd)
{
    ChatListView* view = list();
    ASSERT_NE(view, nullptr);
    // Every item on screen is as wide as the list and as high as its wrapped text needs, where
    // the list has placed its row; the rows follow one another.
    auto allFit = [view]
    {
        const int width = view->viewport()->width();
        const QList<int> rows = view->shownRows();
        // No rows means that the view has not laid anything out yet; counting that as fitting
        // would end the waits too early.
        if (rows.isEmpty())
            return false;
        for (int row : rows)
        {
            ChatMessage* widget = view->itemWidget(row);
            const QRect rect = view->rowRect(row);
            // rowRect() counts from the top of the whole list and the widget's y from the
            // viewport, so the scroll value is taken off: a row at 900 with the bar at 600 sits at
            // 300. QRect::bottom() is the last pixel inside, so the next row begins one below it.
            if (widget->width() != width || widget->height() != widget->heightForWidth(width) ||
                rect.height() != widget->height() ||
                widget->y() != rect.top() - view->verticalScrollBar()->value() ||
                (row > 0 && view->rowRect(row - 1).bottom() + 1 != rect.top()))
            {
                return false;
            }
        }
        return true;
    };

    // As a host's burst arrives: one after the other, before the window gets to draw.
    for (int i = 0; i < 300; ++i)
    {
        // Every tenth message is a single word of 600 letters, which mixes tall rows with one-line
        // ones.
        chat_->readMessage(incoming(
            "Bob", i % 10 == 0 ? std::string(600, 'w') + " wraps" : "line " + std::to_string(i)));
    }
    chat_->readStatus(status(proto::chat::Status::CODE_STOPPED));
    QScrollBar* bar = view->verticalScrollBar();
    // Needs a bar that can move: in a list without a scroll range value and maximum are both 0 and
    // would agree trivially.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return allFit() && bar->maximum() > 0 && bar->value() == bar->maximum(); }, 5000));
    EXPECT_EQ(chat_->messages().size(), 301);
    // The 300 messages have rows 0 to 299, so the status line is row 300, the last.
    EXPECT_TRUE(view->shownRows().contains(300));
    EXPECT_EQ(view->itemWidget(300)->messageType(), ChatListEntry::STATUS);

    // A narrower list refits what is there.
    const int before = view->viewport()->width();
    chat_->resize(410, 500);
    // The smaller width is part of the condition, or the old layout, which still fits, would pass
    // at once.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view->viewport()->width() < before && allFit(); }, 5000));
    chat_->readMessage(incoming("Bob", "after the resize"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Row 301 follows the status line. Its widget must exist before its text is asked for,
            // which the order of the conditions sees to.
            return allFit() && bar->value() == bar->maximum() && view->itemWidget(301) &&
                   view->itemWidget(301)->messageText() == QStringLiteral("after the resize");
        },
        5000));

    // Scrolled to the top the first rows show; a new message brings the end back.
    bar->setValue(0);
    // Checked without running the event loop: scrolling itself has to place the rows that come
    // into view.
    EXPECT_TRUE(allFit());
    ASSERT_NE(view->itemWidget(0), nullptr);
    EXPECT_EQ(view->itemWidget(0)->messageText(),
              QString(600, QLatin1Char('w')) + QStringLiteral(" wraps"));
    // Row 302. A new message scrolls to the end even while the user is reading at the top.
    chat_->readMessage(incoming("Bob", "while scrolled up"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bar->value() == bar->maximum() && view->itemWidget(302) && allFit(); }, 5000));
}

TEST_F(ChatWidgetTest, AFloodOfMessagesIsHeldAsRowsAndLaidOutLazily)
{
    constexpr int kCount = 20000;
    ChatListView* view = list();
    // Rows are measured against the list's width, so a width must be there; otherwise the zero
    // count further down would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewport()->width() > 0; }, 5000));
    for (int i = 0; i < kCount; ++i) chat_->readMessage(incoming("Bob", "m" + std::to_string(i)));

    // Taking the messages in laid out none of them.
    EXPECT_EQ(view->model()->rowCount(), kCount);
    // The loop above did not give control back to the event loop, so a row measured by now would
    // have been laid out inside readMessage().
    EXPECT_EQ(view->measuredRowCount(), 0);
    EXPECT_TRUE(view->shownRows().isEmpty());

    // One pass shows the end of the list, measured, and some of the rest.
    QCoreApplication::processEvents();
    const int after_one_pass = view->measuredRowCount();
    EXPECT_GT(after_one_pass, 0);
    // Fewer than all, or one pass would have held up the window for 20000 rows.
    EXPECT_LT(after_one_pass, kCount);
    ASSERT_NE(view->itemWidget(kCount - 1), nullptr);
    // Rows count from 0, so the last of the 20000 is number 19999.
    EXPECT_EQ(view->itemWidget(kCount - 1)->messageText(), QStringLiteral("m19999"));

    // Only the rows on screen have widgets, however many rows there are.
    auto widgetCount = [this]
    {
        // Finds every message widget below the panel, visible or not, so widgets that are merely
        // kept count as well.
        return chat_->findChildren<ChatMessage*>().size();
    };
    const int on_screen = int(view->shownRows().size());
    EXPECT_LT(on_screen, 60);
    // Leaves room for 24 widgets beyond those on screen, a bound that does not grow with the
    // number of rows.
    EXPECT_LE(widgetCount(), on_screen + 3 * 8);

    // The remaining rows are measured while the event loop runs; the generous limit is for slow
    // machines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->measuredRowCount() == kCount; }, 60000));
    QScrollBar* bar = view->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    // The last row ends exactly at the lower edge of the viewport, so the estimates replaced along
    // the way left no gap.
    EXPECT_EQ(view->rowRect(kCount - 1).bottom() + 1 - bar->value(), view->viewport()->height());

    // Scrolling through it keeps to one screen of widgets.
    for (int value : {0, bar->maximum() / 2, bar->maximum() / 3})
    {
        // Jumps to the top, the middle and then back up to a third, so rows come into view from
        // both directions.
        bar->setValue(value);
        EXPECT_LE(widgetCount(), on_screen + 3 * 8 + 2);
    }
    bar->setValue(0);
    ASSERT_NE(view->itemWidget(0), nullptr);
    EXPECT_EQ(view->itemWidget(0)->messageText(), QStringLiteral("m0"));

    const QList<ChatWidget::Message> messages = chat_->messages();
    ASSERT_EQ(messages.size(), kCount);
    // A row from the middle, which was not necessarily ever on screen, still has its own text and
    // sender.
    EXPECT_EQ(messages[12345].text, QStringLiteral("m12345"));
    EXPECT_EQ(messages[12345].source, QStringLiteral("Bob"));

    // Clearing gives the rows up and the list is short again.
    chat_->tabActions().at(1)->trigger();
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() == 0; }, 5000));
}

TEST_F(ChatWidgetTest, TextOfAShownMessageIsSelectedAndCopied)
{
    chat_->readMessage(incoming("Ann", "select these words"));
    ChatListView* view = list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->itemWidget(0) != nullptr; }, 5000));
    auto* label = view->itemWidget(0)->findChild<QLabel*>(QStringLiteral("label_message"));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisible());
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);

    const int middle = label->height() / 2;
    // A drag at half height from the left edge to the right one covers the whole of a one-line
    // text.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(label, QPoint(label->width() - 1, middle));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));
    EXPECT_EQ(label->selectedText(), QStringLiteral("select these words"));
    // Emptied so that text left from earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(label, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("select these words"));

    // The time tells the whole date on hovering, as before.
    auto* time = view->itemWidget(0)->findChild<QLabel*>(QStringLiteral("label_time"));
    EXPECT_EQ(time->toolTip(),
              QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::LongFormat));
}

TEST_F(ChatWidgetTest, LongPeerTextsAreCutWithAMarkOnScreenAndInTheHistory)
{
    chat_->setHistoryId(kId);
    const QString mark(QChar(ChatHistory::kCutMark));
    // The longest text that is kept plus the mark, so a cut text is one character longer than the
    // limit.
    const QString cut = QString(ChatWidget::kMaxMessageLength, QChar(1)) + mark;
    // Both fields are far over the limit. The text consists of control characters, which count
    // like others but grow when they are written as JSON.
    chat_->readMessage(incoming(std::string(100000, 'N'), std::string(5'200'000, '\x01')));
    // Exactly the limit, so it must come through whole and without a mark.
    chat_->readMessage(incoming("Ann", std::string(ChatWidget::kMaxMessageLength, 'k')));
    // In a status it is the name that is too long; it is cut before it goes into the line, so the
    // words after it survive.
    proto::chat::Status joined = status(proto::chat::Status::CODE_STARTED, std::string(9000, 'U'));
    chat_->readStatus(joined);
    joined.set_code(proto::chat::Status::CODE_TYPING);
    chat_->readStatus(joined);

    const QList<ChatWidget::Message> messages = chat_->messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].text, cut);
    EXPECT_EQ(messages[0].source, QString(ChatWidget::kMaxMessageLength, QLatin1Char('N')) + mark);
    EXPECT_EQ(messages[1].text, QString(ChatWidget::kMaxMessageLength, QLatin1Char('k')));
    EXPECT_TRUE(messages[2].text.contains(QString(ChatWidget::kMaxMessageLength, QLatin1Char('U')) +
                                          mark + QStringLiteral(" has joined")));
    // The cut name, its mark and " is typing..." come to 2048 + 1 + 13 = 2062, just under the 2068
    // allowed here.
    EXPECT_LT(chat_->statusText().size(), ChatWidget::kMaxMessageLength + 20);

    ASSERT_TRUE(QTest::qWaitFor([&] { return list()->itemWidget(0) != nullptr; }, 5000));
    EXPECT_EQ(list()->itemWidget(0)->messageText(), cut);

    // Three entries from four calls, as the typing notice is not stored.
    const ChatHistory::Entries stored = storedOnce(kId, 3);
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].text, cut);
    EXPECT_EQ(stored[0].source, messages[0].source);
    EXPECT_LT(QFileInfo(historyFile(kId)).size(), 64 * 1024);
}

// Counts the times a file appears under a name in a folder: each atomic save of a history is one
// (a rename over the old file, or the link of a first file into place).
class RenameCounter
{
public:
    // Non-blocking, so that count() can read until nothing is left instead of hanging on an empty
    // queue.
    explicit RenameCounter(const QString& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The folder has to exist by now, and only what happens after this call is counted. Both
        // kinds of event are needed, as a first file may be linked into place and later ones
        // renamed over it.
        inotify_add_watch(fd_, QFile::encodeName(dir).constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~RenameCounter() { ::close(fd_); }

    // Takes in what has been queued since the last call and returns the total so far, not the
    // number of new events.
    int count(const QString& name)
    {
        // Events are read in place through a cast pointer, so the buffer needs their alignment.
        alignas(inotify_event) char buffer[4096];
        for (;;)
        {
            const ssize_t size = ::read(fd_, buffer, sizeof(buffer));
            // An empty queue makes the read fail, which is the normal way out of the loop.
            if (size <= 0)
                break;
            for (ssize_t at = 0; at < size;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Temporary files in the same folder raise events too; comparing the name leaves
                // them out.
                if (event->len > 0 && QFile::decodeName(event->name) == name)
                    ++count_;
                // Events vary in length: the fixed head is followed by len bytes of padded name.
                // With a len of 48 the next event starts 16 + 48 = 64 bytes further on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count_;
    }

private:
    const int fd_;
    int count_ = 0;
};

TEST_F(ChatWidgetTest, ABurstIsWrittenToTheHistoryOnceAndNothingIsLostAtClose)
{
    chat_->setHistoryId(kId);
    ASSERT_TRUE(ChatHistory::directoryPath(kId));
    // Set up before the first message, so that no save can go unnoticed.
    RenameCounter renames(*ChatHistory::directoryPath(kId));
    const QString name = kId + QStringLiteral(".json");

    // Runs without the event loop, so the save timer cannot fire in between, however slow the
    // machine is.
    for (int i = 0; i < 500; ++i) chat_->readMessage(incoming("Bob", std::to_string(i), i));
    chat_->readStatus(status(proto::chat::Status::CODE_STOPPED));
    // Nothing is written while the burst is still coming in.
    EXPECT_FALSE(QFile::exists(historyFile(kId)));

    const ChatHistory::Entries stored = storedOnce(kId, ChatHistory::kMaxEntries);
    ASSERT_EQ(stored.size(), ChatHistory::kMaxEntries);
    // 500 messages and a status make 501 entries, of which the last 30 stay: messages 471 to 499
    // and the status line.
    EXPECT_EQ(stored.first().text, QStringLiteral("471"));
    EXPECT_TRUE(stored.last().status);
    // Twice the save delay, enough for a needless second write to show up in the count.
    QTest::qWait(ChatWidget::kHistorySaveDelay * 2);
    EXPECT_EQ(renames.count(name), 1);

    // Entries that came just before the chat closed are in the file.
    chat_->readMessage(incoming("Bob", "last words"));
    // The event loop has not run since the last message, so only the flush in the destructor can
    // have saved it.
    chat_.reset();
    const ChatHistory::Entries at_close = storedOnce(kId, ChatHistory::kMaxEntries);
    ASSERT_FALSE(at_close.isEmpty());
    EXPECT_EQ(at_close.last().text, QStringLiteral("last words"));
    // The count runs on from before: one write for the burst and one at closing.
    EXPECT_EQ(renames.count(name), 2);
}

TEST_F(ChatWidgetTest, AMissingHistoryIsNoErrorAnUnreadableOneIs)
{
    QString log = test::capturedLog([&] { chat_->setHistoryId(kId); });
    EXPECT_TRUE(log.contains(QStringLiteral("Load chat history from"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("ERROR"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Unable to open history file")));

    // A folder where the file should be exists but cannot be read as one.
    const QString other = QStringLiteral("ffeeddccbbaa99887766554433221100");
    // Creates a folder under the file's own name, which passes the check for existence and then
    // fails to open.
    ASSERT_TRUE(QDir().mkpath(historyFile(other)));
    log = test::capturedLog([&] { chat_->setHistoryId(other); });
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to open history file"))) << log.toStdString();
    EXPECT_TRUE(chat_->messages().isEmpty());
}

TEST_F(ChatWidgetTest, DisplayNameFallsBackToTheHostName)
{
    EXPECT_EQ(chat_->displayName(), QHostInfo::localHostName());
    chat_->setDisplayName(QStringLiteral("Operator"));
    EXPECT_EQ(chat_->displayName(), QStringLiteral("Operator"));
    // An empty name goes back to the host name and does not leave the user nameless.
    chat_->setDisplayName(QString());
    EXPECT_EQ(chat_->displayName(), QHostInfo::localHostName());
}

TEST_F(ChatWidgetTest, HistoryKeepsTheLastThirtyEntriesAndComesBack)
{
    chat_->readMessage(incoming("Ann", "before the id"));  // Dropped by the load.
    chat_->setHistoryId(kId);
    EXPECT_TRUE(chat_->messages().isEmpty());
    // Choosing an id only reads; a peer with whom nothing was said gets no file.
    EXPECT_FALSE(QFile::exists(historyFile(kId)));

    chat_->setDisplayName(QStringLiteral("Me"));
    // 29 messages, a status and a sent text make 31 entries, one over the limit, so "1" is dropped
    // and "2" becomes the first.
    for (int i = 1; i <= 29; ++i) chat_->readMessage(incoming("Ann", std::to_string(i), i));
    chat_->readStatus(status(proto::chat::Status::CODE_STOPPED));
    ASSERT_TRUE(chat_->sendText(QStringLiteral("31")));

    const std::optional<ChatHistory::Entries> stored = storedOnce(kId, 30);
    ASSERT_EQ(stored->size(), 30);
    EXPECT_EQ(stored->first().text, QStringLiteral("2"));
    // Messages 2 to 29 take places 0 to 27, the status 28 and the sent text 29.
    EXPECT_TRUE(stored->at(28).status);
    EXPECT_EQ(stored->last().text, QStringLiteral("31"));
    EXPECT_TRUE(stored->last().outgoing);
    // The file keeps the user's name, although the list row of a sent message has no sender.
    EXPECT_EQ(stored->last().source, QStringLiteral("Me"));

    // A new chat with the same peer shows them again.
    ChatWidget again;
    // A second widget on the same data folder, so what it shows can come only from the file.
    again.setHistoryId(kId);
    const QList<ChatWidget::Message> shown = again.messages();
    ASSERT_EQ(shown.size(), 30);
    EXPECT_EQ(shown[0].type, ChatListEntry::INCOMING);
    EXPECT_EQ(shown[0].text, QStringLiteral("2"));
    EXPECT_EQ(shown[0].source, QStringLiteral("Ann"));
    EXPECT_EQ(shown[28].type, ChatListEntry::STATUS);
    EXPECT_TRUE(shown[28].time.isEmpty());
    EXPECT_EQ(shown[29].type, ChatListEntry::OUTGOING);

    // Clearing empties the list and removes the file.
    again.tabActions().at(1)->trigger();
    EXPECT_TRUE(again.messages().isEmpty());
    // An emptied history leaves no file behind, not even one with an empty list.
    EXPECT_FALSE(QFile::exists(historyFile(kId)));
}

TEST_F(ChatWidgetTest, IdsThatAreNoDigestKeepNoFile)
{
    // The first would lead out of the chat folder if it were used as a path; the second has the
    // wrong form.
    for (const QString& id : {QStringLiteral("../x"), QStringLiteral("ABC")})
    {
        chat_->setHistoryId(id);
        chat_->readMessage(incoming("Ann", "hello"));
        // One row in each round, as taking a new id empties the list even when it has no file.
        EXPECT_EQ(chat_->messages().size(), 1);
    }
    const QString data_dir = BasePaths::appUserDataDir();
    EXPECT_FALSE(QFile::exists(data_dir + QStringLiteral("/x.json")));
    EXPECT_FALSE(QFile::exists(data_dir + QStringLiteral("/chat/ABC.json")));
    // Hidden files are listed as well, so a leftover temporary file would be noticed.
    EXPECT_TRUE(
        QDir(data_dir + QStringLiteral("/chat")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ChatWidgetTest, BubblesMixTextIntoBase)
{
    struct Case
    {
        QColor base, text;
        QColor incoming, outgoing;
    };
    // For white and black the steps are 12.75 and 25.5 without their fractions: 255 - 12 = 243 and
    // 255 - 25 = 230. In the dark case 5 and 10 percent of 180 are 9 and 18, added to 40.
    const Case cases[] = {
        {Qt::white, Qt::black, QColor(243, 243, 243), QColor(230, 230, 230)},
        {QColor(40, 40, 40), QColor(220, 220, 220), QColor(49, 49, 49), QColor(58, 58, 58)},
    };
    for (const Case& c : cases)
    {
        QPalette palette;
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::Text, c.text);
        EXPECT_EQ(ChatMessage::bubbleColor(palette, 5), c.incoming);
        EXPECT_EQ(ChatMessage::bubbleColor(palette, 10), c.outgoing);
    }
    // The alpha value comes first, and an opaque colour has ff there.
    EXPECT_EQ(ChatMessage::styleColor(QColor(1, 2, 3)), QStringLiteral("#ff010203"));
}

TEST_F(ChatWidgetTest, ToolsButtonFollowsTheTabbedMode)
{
    auto* tools = chat_->findChild<QToolButton*>(QStringLiteral("button_tools"));
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    chat_->setToolsButtonVisible(false);
    EXPECT_FALSE(tools->isVisible());
    // A tab that hides the button still offers both of its entries through these actions.
    ASSERT_EQ(chat_->tabActions().size(), 2);
    EXPECT_EQ(chat_->tabActions().at(0)->text(), QStringLiteral("Save chat..."));
    EXPECT_EQ(chat_->tabActions().at(1)->text(), QStringLiteral("Clear chat"));
}

}  // namespace
