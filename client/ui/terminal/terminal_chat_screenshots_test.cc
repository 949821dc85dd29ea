// Pictures of a terminal with colours and a selection and of a chat with every kind of item, in
// the light and the dark theme, for a person to look at; the test checks that each picture
// exists, that the chat follows its theme and that the terminal shows its colours.

#include "base/gui/gui_application.h"
#include "client/ui/terminal/terminal_widget.h"
#include "common/ui/chat_widget.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class TerminalChatScreenshotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        GuiApplication::instance()->setTheme(QStringLiteral("auto"));
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    QTemporaryDir home_;
    QByteArray old_data_home_;
};

QImage take(QWidget* widget)
{
    widget->show();
    QTest::qWait(50);
    return widget->grab().toImage();
}

TEST_F(TerminalChatScreenshotsTest, TerminalAndChatInBothThemes)
{
    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));

    double chat_lightness[2] = {0, 0};
    int index = 0;
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        SCOPED_TRACE(theme.toStdString());
        GuiApplication::instance()->setTheme(theme);

        TerminalWidget terminal;
        terminal.resize(720, 300);
        terminal.login(QStringLiteral("user"), SecureString(QStringLiteral("password")));
        terminal.writeOutput(
            "\x1b[1;32muser@host\x1b[0m:\x1b[1;34m~\x1b[0m$ ls --color=always\r\n"
            "\x1b[1;34mDocuments\x1b[0m  \x1b[1;32mrun.sh\x1b[0m  \x1b[31marchive.tar\x1b[0m  "
            "\x1b[7mreverse\x1b[0m  \x1b[4munderlined\x1b[0m  \x1b[3mitalic\x1b[0m\r\n"
            "\x1b[38;5;208morange\x1b[0m \x1b[48;2;40;90;160m blue background \x1b[0m "
            "\xe4\xb8\xad\xe6\x96\x87 wide\r\n"
            "\x1b[1;32muser@host\x1b[0m:\x1b[1;34m~\x1b[0m$ ");
        // A pass takes output for a bounded time: on a busy machine the rest comes later.
        ASSERT_TRUE(test::pumpUntil([&] { return !terminal.hasPendingOutput(); }));
        terminal.selectWordAt({terminal.scrollbackSize() + 5, 21});
        const QImage terminal_picture = take(&terminal);
        ASSERT_FALSE(terminal_picture.isNull());
        EXPECT_TRUE(terminal_picture.save(out_dir + QStringLiteral("/terminal-%1.png").arg(theme)));
        bool has_red = false;
        for (int y = 0; y < terminal_picture.height() && !has_red; y += 2)
        {
            for (int x = 0; x < terminal_picture.width() && !has_red; x += 1)
            {
                const QColor c = terminal_picture.pixelColor(x, y);
                has_red = c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        }
        EXPECT_TRUE(has_red);

        ChatWidget chat;
        chat.resize(450, 500);
        chat.setDisplayName(QStringLiteral("Operator"));
        proto::chat::Status status;
        status.set_source("Anna");
        status.set_code(proto::chat::Status::CODE_STARTED);
        chat.readStatus(status);
        proto::chat::Message message;
        message.set_timestamp(1700000000);
        message.set_source("Anna");
        message.set_text("Hello! Could you look at the <b>printer</b> settings?");
        chat.readMessage(message);
        chat.sendText(QStringLiteral("Sure, connecting to it now. It may take a minute or two "
                                     "while the driver list loads."));
        status.set_code(proto::chat::Status::CODE_TYPING);
        chat.readStatus(status);
        const QImage chat_picture = take(&chat);
        ASSERT_FALSE(chat_picture.isNull());
        EXPECT_TRUE(chat_picture.save(out_dir + QStringLiteral("/chat-%1.png").arg(theme)));
        chat_lightness[index++] = test::averageLightness(chat_picture);
    }
    EXPECT_GT(chat_lightness[0], chat_lightness[1] + 40);
}

}  // namespace
