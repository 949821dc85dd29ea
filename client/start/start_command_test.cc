/*
 * Checks the classification in two steps: a table of command lines against the chosen mode alone,
 * then the fields filled in for the updater.
 */
#include "client/start/start_command.h"

#include <gtest/gtest.h>

TEST(StartCommandTest, ChoosesTheModeFromTheArguments)
{
    using Mode = StartCommand::Mode;
    struct Case
    {
        QList<QByteArray> arguments;
        Mode mode;
    };
    // Near misses matter most here: an extra argument, a longer word such as "--mcpx", an empty
    // value or a swapped order each fall back to the client. The third updater argument is free,
    // so "anything" is accepted where a fourth argument is not.
    const Case cases[] = {
        {{}, Mode::CLIENT},
        {{"--mcp"}, Mode::MCP},
        {{"--mcp", "--select-database"}, Mode::CLIENT},
        {{"--mcpx"}, Mode::CLIENT},
        {{"--channel=stable"}, Mode::CLIENT},
        {{"--channel=stable", "--locale="}, Mode::CLIENT},
        {{"--channel=", "--locale=de"}, Mode::CLIENT},
        {{"--channel=stable", "--locale=de"}, Mode::UPDATER},
        {{"--channel=stable", "--locale=de", "--proxy=abc"}, Mode::UPDATER},
        {{"--channel=stable", "--locale=de", "x", "y"}, Mode::CLIENT},
        {{"--update-server", "--locale=ru"}, Mode::UPDATER},
        {{"--update-server", "--locale=ru", "anything"}, Mode::UPDATER},
        {{"--update-serverx", "--locale=ru"}, Mode::CLIENT},
        {{"--locale=de", "--channel=stable"}, Mode::CLIENT},
        {{"--select-database"}, Mode::CLIENT},
    };
    // The joined arguments name the failing row, as the modes alone would not tell one from
    // another.
    for (const Case& c : cases)
        EXPECT_EQ(StartCommand::classify(c.arguments).mode, c.mode)
            << c.arguments.join(' ').toStdString();
}

TEST(StartCommandTest, UpdaterValuesFollowTheirPrefixes)
{
    StartCommand command = StartCommand::classify(
        QList<QByteArray>{"--channel=beta", "--locale=de_DE", "--proxy=xyz"});
    EXPECT_FALSE(command.update_server);
    EXPECT_EQ(command.channel, QStringLiteral("beta"));
    EXPECT_EQ(command.locale, QStringLiteral("de_DE"));
    EXPECT_TRUE(command.has_proxy);
    EXPECT_EQ(command.proxy_argument, QStringLiteral("xyz"));

    // A third argument without the prefix still goes to the decoder, as an empty value.
    command = StartCommand::classify(QList<QByteArray>{"--channel=beta", "--locale=de", "proxy"});
    EXPECT_TRUE(command.has_proxy);
    EXPECT_TRUE(command.proxy_argument.isEmpty());

    // The result replaces the whole struct, so no channel or proxy from the previous command line
    // can linger. With "--update-server" in the first place there is no room for a channel, hence
    // the empty one.
    command = StartCommand::classify(QList<QByteArray>{"--update-server", "--locale=ru"});
    EXPECT_TRUE(command.update_server);
    EXPECT_TRUE(command.channel.isEmpty());
    EXPECT_FALSE(command.has_proxy);
}
