#ifndef COMMON_UI_CHAT_OUTGOING_MESSAGE_H
#define COMMON_UI_CHAT_OUTGOING_MESSAGE_H

#include "common/ui/chat_message.h"

#include <memory>

namespace Ui
{
class ChatOutgoingMessage;
}  // namespace Ui

// A message the user sent: the time, then the text in a bubble tinted twice as strongly as an
// incoming one.
//
// GUI thread only; a child of the chat widget's list.
class ChatOutgoingMessage : public ChatMessage
{
    Q_OBJECT

public:
    explicit ChatOutgoingMessage(QWidget* parent);
    ~ChatOutgoingMessage() override;

    void setMessageText(const QString& text) override;
    QString messageText() const override;
    QString messageTime() const override;

    void applyStyles(const QPalette& palette);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::ChatOutgoingMessage> ui;

    Q_DISABLE_COPY(ChatOutgoingMessage)
};

#endif  // COMMON_UI_CHAT_OUTGOING_MESSAGE_H
