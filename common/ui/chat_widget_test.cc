#include "common/ui/chat_widget.h"

#include "base/base_paths.h"
#include "common/ui/chat_incoming_message.h"
#include "common/ui/chat_message.h"
#include "common/ui/ui_test_util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

const QString kId = QStringLiteral("00112233445566778899aabbccddeeff");

proto::chat::Message incoming(const std::string& source, const std::string& text,
                              int64_t timestamp = 1700000000)
{
    proto::chat::Message message;
    message.set_timestamp(timestamp);
    message.set_source(source);
    message.set_text(text);
    return message;
}

proto::chat::Status status(proto::chat::Status_Code code, const std::string& source = "Ann")
{
    proto::chat::Status result;
    result.set_source(source);
    result.set_code(code);
    return result;
}

class ChatWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        chat_ = std::make_unique<ChatWidget>();
        chat_->resize(450, 500);
        chat_->show();
        edit_ = chat_->findChild<QTextEdit*>(QStringLiteral("edit_message"));
        ASSERT_NE(edit_, nullptr);
        sent_ = std::make_unique<QSignalSpy>(chat_.get(), &ChatWidget::sig_sendMessage);
        statuses_ = std::make_unique<QSignalSpy>(chat_.get(), &ChatWidget::sig_sendStatus);
    }
    void TearDown() override
    {
        chat_.reset();
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    QString historyFile(const QString& id) const
    {
        return BasePaths::appUserDataDir() + QStringLiteral("/chat/") + id +
               QStringLiteral(".json");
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
    const QString longest(ChatWidget::kMaxMessageLength, QLatin1Char('x'));
    EXPECT_TRUE(chat_->sendText(longest));
    ASSERT_EQ(sent_->count(), 1);
    const auto message = sent_->at(0).at(0).value<proto::chat::Message>();
    EXPECT_EQ(message.text(), longest.toStdString());
    EXPECT_EQ(message.source(), chat_->displayName().toStdString());
    EXPECT_NEAR(static_cast<double>(message.timestamp()),
                static_cast<double>(QDateTime::currentSecsSinceEpoch()), 5);
    EXPECT_TRUE(message.target().empty());
    EXPECT_TRUE(edit_->toPlainText().isEmpty());

    const QString too_long = longest + QLatin1Char('y');
    bool result = false;
    const QStringList boxes = test::answerMessageBoxes([&] { result = chat_->sendText(too_long); });
    EXPECT_TRUE(result);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("The message is too long. The maximum message length is "
                                       "2048 characters."));
    EXPECT_EQ(sent_->count(), 1);
    EXPECT_EQ(edit_->toPlainText(), too_long);
    EXPECT_EQ(chat_->messages().size(), 1);

    // The user is typing: the text is not taken.
    EXPECT_FALSE(chat_->sendText(QStringLiteral("other")));
    EXPECT_EQ(edit_->toPlainText(), too_long);
    edit_->clear();
    chat_->setEnabled(false);
    EXPECT_FALSE(chat_->sendText(QStringLiteral("other")));
    EXPECT_EQ(sent_->count(), 1);
}

TEST_F(ChatWidgetTest, ReturnSendsShiftReturnBreaksTheLineAndOtherKeysSayTyping)
{
    edit_->setFocus();
    QTest::keyClick(edit_, Qt::Key_Return);
    EXPECT_EQ(sent_->count(), 0);
    EXPECT_EQ(statuses_->count(), 0);

    QTest::keyClicks(edit_, QStringLiteral("hi"));
    EXPECT_EQ(statuses_->count(), 2);
    // The Shift key's own press is a key press too.
    QTest::keyClick(edit_, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(statuses_->count(), 4);
    EXPECT_EQ(statuses_->at(3).at(0).value<proto::chat::Status>().code(),
              proto::chat::Status::CODE_TYPING);
    QTest::keyClicks(edit_, QStringLiteral("yo"));
    EXPECT_EQ(edit_->toPlainText(), QStringLiteral("hi\nyo"));

    QTest::keyClick(edit_, Qt::Key_Enter);
    EXPECT_EQ(statuses_->count(), 6);
    ASSERT_EQ(sent_->count(), 1);
    EXPECT_EQ(sent_->at(0).at(0).value<proto::chat::Message>().text(), "hi\nyo");
    const QList<ChatWidget::Message> messages = chat_->messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].type, ChatListEntry::OUTGOING);
    EXPECT_EQ(messages[0].text, QStringLiteral("hi\nyo"));
    EXPECT_TRUE(messages[0].source.isEmpty());
    EXPECT_EQ(messages[0].time.size(), 8);
}

TEST_F(ChatWidgetTest, EditBoxGrowsToItsLimitAndShrinksAfterSending)
{
    EXPECT_EQ(edit_->height(), ChatWidget::kMinEditHeight);
    edit_->setPlainText(QStringLiteral("1\n2\n3"));
    const int three_lines = edit_->height();
    EXPECT_GT(three_lines, ChatWidget::kMinEditHeight);
    edit_->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"));
    EXPECT_EQ(edit_->height(), ChatWidget::kMaxEditHeight);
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
        EXPECT_TRUE(messages[i].time.isEmpty());
        EXPECT_TRUE(messages[i].source.isEmpty());
    }

    chat_->readStatus(status(proto::chat::Status::CODE_TYPING));
    EXPECT_EQ(chat_->statusText(), QStringLiteral("Ann is typing..."));
    EXPECT_EQ(chat_->messages().size(), 5);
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
    chat_->readStatus(status(proto::chat::Status::CODE_TYPING));

    // An unknown code only logs; the notice stays and no timer runs for it.
    chat_->readStatus(status(static_cast<proto::chat::Status_Code>(7)));
    QTest::qWait(1200);
    EXPECT_EQ(chat_->statusText(), QStringLiteral("Ann is typing..."));
    EXPECT_EQ(chat_->messages().size(), 5);

    chat_->readStatus(status(proto::chat::Status::CODE_STARTED));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chat_->statusText().isEmpty(); }, 2000));
}

TEST_F(ChatWidgetTest, PeerTextsShowLiterally)
{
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
    auto* item = chat_->findChild<ChatIncomingMessage*>();
    ASSERT_NE(item, nullptr);
    const QDateTime sent = QDateTime::fromSecsSinceEpoch(1700000000);
    EXPECT_EQ(item->messageTime(), QLocale().toString(sent.time(), QStringLiteral("HH:mm:ss")));
    EXPECT_EQ(item->findChild<QLabel*>(QStringLiteral("label_time"))->toolTip(),
              QLocale().toString(sent, QLocale::LongFormat));
}

TEST_F(ChatWidgetTest, ABurstOfMessagesEndsFittedToTheListAndScrolledToTheEnd)
{
    auto* list = chat_->findChild<QListWidget*>(QStringLiteral("list_messages"));
    ASSERT_NE(list, nullptr);
    auto allFit = [list]
    {
        const int width = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i)
        {
            QWidget* widget = list->itemWidget(list->item(i));
            if (!widget || widget->width() != width ||
                widget->height() != widget->heightForWidth(width) ||
                list->item(i)->sizeHint() != widget->size())
            {
                return false;
            }
        }
        return true;
    };

    // As a host's burst arrives: one after the other, before the window gets to draw.
    for (int i = 0; i < 300; ++i)
    {
        chat_->readMessage(incoming(
            "Bob", i % 10 == 0 ? std::string(600, 'w') + " wraps" : "line " + std::to_string(i)));
    }
    chat_->readStatus(status(proto::chat::Status::CODE_STOPPED));
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return allFit() && bar->maximum() > 0 && bar->value() == bar->maximum(); }, 5000));
    EXPECT_EQ(list->count(), 301);

    // A narrower list refits what is there.
    const int before = list->viewport()->width();
    chat_->resize(410, 500);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list->viewport()->width() < before && allFit(); }, 5000));
    chat_->readMessage(incoming("Bob", "after the resize"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return allFit() && bar->value() == bar->maximum(); }, 5000));
}

TEST_F(ChatWidgetTest, DisplayNameFallsBackToTheHostName)
{
    EXPECT_EQ(chat_->displayName(), QHostInfo::localHostName());
    chat_->setDisplayName(QStringLiteral("Operator"));
    EXPECT_EQ(chat_->displayName(), QStringLiteral("Operator"));
    chat_->setDisplayName(QString());
    EXPECT_EQ(chat_->displayName(), QHostInfo::localHostName());
}

TEST_F(ChatWidgetTest, HistoryKeepsTheLastThirtyEntriesAndComesBack)
{
    chat_->readMessage(incoming("Ann", "before the id"));  // Dropped by the load.
    chat_->setHistoryId(kId);
    EXPECT_TRUE(chat_->messages().isEmpty());
    EXPECT_FALSE(QFile::exists(historyFile(kId)));

    chat_->setDisplayName(QStringLiteral("Me"));
    for (int i = 1; i <= 29; ++i) chat_->readMessage(incoming("Ann", std::to_string(i), i));
    chat_->readStatus(status(proto::chat::Status::CODE_STOPPED));
    ASSERT_TRUE(chat_->sendText(QStringLiteral("31")));

    QFile file(historyFile(kId));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<ChatHistory::Entries> stored = ChatHistory::fromJson(file.readAll());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 30);
    EXPECT_EQ(stored->first().text, QStringLiteral("2"));
    EXPECT_TRUE(stored->at(28).status);
    EXPECT_EQ(stored->last().text, QStringLiteral("31"));
    EXPECT_TRUE(stored->last().outgoing);
    EXPECT_EQ(stored->last().source, QStringLiteral("Me"));

    // A new chat with the same peer shows them again.
    ChatWidget again;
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
    EXPECT_FALSE(QFile::exists(historyFile(kId)));
}

TEST_F(ChatWidgetTest, IdsThatAreNoDigestKeepNoFile)
{
    for (const QString& id : {QStringLiteral("../x"), QStringLiteral("ABC")})
    {
        chat_->setHistoryId(id);
        chat_->readMessage(incoming("Ann", "hello"));
        EXPECT_EQ(chat_->messages().size(), 1);
    }
    const QString data_dir = BasePaths::appUserDataDir();
    EXPECT_FALSE(QFile::exists(data_dir + QStringLiteral("/x.json")));
    EXPECT_FALSE(QFile::exists(data_dir + QStringLiteral("/chat/ABC.json")));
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
    EXPECT_EQ(ChatMessage::styleColor(QColor(1, 2, 3)), QStringLiteral("#ff010203"));
}

TEST_F(ChatWidgetTest, ToolsButtonFollowsTheTabbedMode)
{
    auto* tools = chat_->findChild<QToolButton*>(QStringLiteral("button_tools"));
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    chat_->setToolsButtonVisible(false);
    EXPECT_FALSE(tools->isVisible());
    ASSERT_EQ(chat_->tabActions().size(), 2);
    EXPECT_EQ(chat_->tabActions().at(0)->text(), QStringLiteral("Save chat..."));
    EXPECT_EQ(chat_->tabActions().at(1)->text(), QStringLiteral("Clear chat"));
}

}  // namespace
