#ifndef COMMON_CHAT_CHAT_LIST_ENTRY_H
#define COMMON_CHAT_CHAT_LIST_ENTRY_H

#include <QList>
#include <QString>

#include <cstdint>

// One item of a chat's list as the chat widget shows it, for readers that must not depend on
// widgets (the MCP connector). The chat widget calls it ChatWidget::Message.
struct ChatListEntry
{
    enum Type : int32_t
    {
        INCOMING = 0,
        OUTGOING = 1,
        STATUS = 2
    };

    Type type = INCOMING;
    QString time;    // "HH:mm:ss"; empty for status items.
    QString source;  // The sender of an incoming item; empty for the other kinds.
    QString text;    // The message, or the whole status line.
};

using ChatListEntries = QList<ChatListEntry>;

#endif  // COMMON_CHAT_CHAT_LIST_ENTRY_H
