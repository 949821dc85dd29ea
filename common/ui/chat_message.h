#ifndef COMMON_UI_CHAT_MESSAGE_H
#define COMMON_UI_CHAT_MESSAGE_H

#include "common/chat/chat_list_entry.h"

#include <QWidget>

// One line of the chat list: an incoming or outgoing message or a status line. The chat widget
// sets the time before the text and reads time, source and text back for its list and export.
//
// GUI thread only; a child of the chat widget's list.
class ChatMessage : public QWidget
{
    Q_OBJECT

public:
    using Type = ChatListEntry::Type;
    static constexpr Type INCOMING = ChatListEntry::INCOMING;
    static constexpr Type OUTGOING = ChatListEntry::OUTGOING;
    static constexpr Type STATUS = ChatListEntry::STATUS;

    ~ChatMessage() override;

    virtual void setMessageText(const QString& text) = 0;
    virtual QString messageText() const = 0;
    virtual QString messageTime() const = 0;

    Type messageType() const { return type_; }
    qint64 time() const { return time_; }
    void setTime(qint64 time) { time_ = time; }

    // The bubble of a message: |percent| of the way from the palette's Base to its Text.
    static QColor bubbleColor(const QPalette& palette, int percent);
    // A colour as the style sheets take it: "#AARRGGBB".
    static QString styleColor(const QColor& color);

protected:
    ChatMessage(Type type, QWidget* parent);

    // "HH:mm:ss" of time_ in the program's locale, and its long date and time for the tooltip.
    QString timeText() const;
    QString timeToolTip() const;

private:
    const Type type_;
    qint64 time_ = 0;

    Q_DISABLE_COPY(ChatMessage)
};

#endif  // COMMON_UI_CHAT_MESSAGE_H
