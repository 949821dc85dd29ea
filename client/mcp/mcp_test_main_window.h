#ifndef CLIENT_MCP_MCP_TEST_MAIN_WINDOW_H
#define CLIENT_MCP_MCP_TEST_MAIN_WINDOW_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_test_windows.h"
#include "client/mcp/mcp_tool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace test
{

// The answers given through a reply, in order.
struct McpAnswers
{
    struct Answer
    {
        bool ok = false;
        QString text;
        QByteArray image;

        QJsonObject json() const { return QJsonDocument::fromJson(text.toUtf8()).object(); }
    };

    McpTool::Reply reply()
    {
        return McpTool::Reply(
            [this](bool ok, const QString& text, const QByteArray& image) {
                list.append({ok, text, image});
            });
    }

    // Runs the event loop until the first answer is in, or |timeout_ms| passed.
    bool wait(int timeout_ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (list.isEmpty() && timer.elapsed() < timeout_ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            10);
        return !list.isEmpty();
    }

    QList<Answer> list;
};

// A controller over McpMainWindow, without a worker, with the user's settings in a temporary
// folder: what a tool needs to be called directly.
class McpToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("user")));
        controller_ = std::make_unique<McpController>(&main_window_, nullptr,
                                                      std::vector<std::unique_ptr<McpTool>>());
    }

    QTemporaryDir dir_;
    McpMainWindow main_window_;
    std::unique_ptr<McpController> controller_;
};

}  // namespace test

#endif  // CLIENT_MCP_MCP_TEST_MAIN_WINDOW_H
