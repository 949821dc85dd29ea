#ifndef CLIENT_UI_DESKTOP_TOOL_ENTRIES_H
#define CLIENT_UI_DESKTOP_TOOL_ENTRIES_H

#include "messages/desktop_tools.pb.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The entries of the tool bar's Tools menu made from the host's tool list: at most 64 tools and
// 64 scripts (a longer list is cut with a log line; a menu of more is of no use to anyone, and
// each entry costs the GUI thread an action and, for a tool, an icon decode), names and
// descriptions cut to 128 characters, and each tool's icon decoded from the host's bytes, once
// for the tools that carry the same bytes. The bytes come from the host, so only PNG, BMP and ICO
// are decoded (no vector or plugin format), and only after the header has told a size within 256
// pixels a side. Any thread.
class ToolEntries
{
public:
    struct Tool
    {
        int id = 0;
        QString name;
        QImage icon;  // Null: the fall-back icon. Tools with the same bytes share one image.
    };

    struct Script
    {
        int id = 0;
        QString name;
        QString description;
        bool confirm = false;
    };

    static constexpr int kMaxTools = 64;
    static constexpr int kMaxScripts = 64;
    static constexpr int kMaxTextLength = 128;
    static constexpr int kMaxIconSide = 256;

    explicit ToolEntries(const proto::tools::ToolList& list);

    const QList<Tool>& tools() const { return tools_; }
    const QList<Script>& scripts() const { return scripts_; }

    // A null image for empty bytes, another format, a size the header does not tell or that
    // exceeds kMaxIconSide, or data that does not decode.
    static QImage decodeIcon(const QByteArray& data);
    static QString cut(const std::string& utf8);

private:
    QList<Tool> tools_;
    QList<Script> scripts_;
};

#endif  // CLIENT_UI_DESKTOP_TOOL_ENTRIES_H
