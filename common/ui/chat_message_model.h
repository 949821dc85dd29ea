#ifndef COMMON_UI_CHAT_MESSAGE_MODEL_H
#define COMMON_UI_CHAT_MESSAGE_MODEL_H

#include "common/chat/chat_list_entry.h"

#include <QAbstractListModel>
#include <QList>

// The items of a chat's list (incoming and outgoing messages, status lines) as plain rows: what
// a row costs is its texts, however long the chat grows. The chat widget appends to it and its
// list view shows it; the list's readers read it from a row on: the MCP chat tool what is new,
// the text export all of it.
// Rows from the same sender share one copy of the sender's name.
//
// GUI thread only; owned by the chat widget.
class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        TypeRole = Qt::UserRole,  // ChatListEntry::Type as int.
        TimeRole,                 // Seconds since 1970-01-01 UTC; 0 for status lines.
        SourceRole,               // The sender of an incoming row.
    };

    struct Row
    {
        ChatListEntry::Type type = ChatListEntry::INCOMING;
        qint64 time = 0;
        QString source;
        QString text;  // Qt::DisplayRole.
    };

    explicit ChatMessageModel(QObject* parent = nullptr);
    ~ChatMessageModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const Row& row(int row) const { return rows_.at(row); }
    void append(ChatListEntry::Type type, qint64 time, const QString& source, const QString& text);
    void clear();

    // The rows from |first| to the last as the list shows them: the time as "HH:mm:ss" in local
    // time, empty for status lines. None when |first| is the count or beyond.
    ChatListEntries entries(int first = 0) const;

    static QString timeText(qint64 time);

private:
    QList<Row> rows_;
    QString last_source_;  // Shared with the rows that carry the same name.

    Q_DISABLE_COPY(ChatMessageModel)
};

#endif  // COMMON_UI_CHAT_MESSAGE_MODEL_H
