#ifndef CLIENT_MCP_DESKTOP_CLIENT_TOOL_H
#define CLIENT_MCP_DESKTOP_CLIENT_TOOL_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"

#include <chrono>
#include <optional>

// "desktop_client": screenshots of a desktop session window and input into it (mouse, keys,
// text), its host's monitors, and signing in with the saved credentials the user chose. Every
// action happens in the window the user sees; the positions are pixels of the picture, which is
// the frame scaled down to at most 1280 pixels a side.
//
// GUI thread; owned by the McpController's registry. A double click's second click waits on a
// single-shot timer whose context is the controller.
class DesktopClientTool : public McpTool
{
public:
    static constexpr std::chrono::milliseconds kDoubleClickInterval{150};
    static constexpr int kMaxScrollAmount = 20;
    static constexpr int kDefaultScrollAmount = 3;

    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;

    // The point named by two members of |arguments| when both are integers inside |picture|.
    static std::optional<QPoint> pointArgument(const QJsonObject& arguments, const QString& x_name,
                                               const QString& y_name, const QSize& picture);
    // Sends one mouse event at a picture point, in frame pixels with the frame's size.
    static void sendMouse(McpController::DesktopWindow* window, const QPoint& point,
                          const QSize& picture, const QSize& frame, quint32 mask);
    // The picture of |image| as PNG bytes: scaled to |picture| when that is not |frame|'s size.
    // Empty when it cannot be made.
    static QByteArray encodePicture(const QImage& image, const QSize& picture, const QSize& frame);
};

#endif  // CLIENT_MCP_DESKTOP_CLIENT_TOOL_H
