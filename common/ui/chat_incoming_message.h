#ifndef COMMON_UI_CHAT_INCOMING_MESSAGE_H
#define COMMON_UI_CHAT_INCOMING_MESSAGE_H

#include "common/ui/chat_message.h"

#include <memory>

namespace Ui
{
class ChatIncomingMessage;
}  // namespace Ui

// A message from the peer: the user icon, the sender's name, the text in a faint bubble and
// the time.
//
// GUI thread only; a child of the chat widget's list.
class ChatIncomingMessage : public ChatMessage
{
    Q_OBJECT

public:
    explicit ChatIncomingMessage(QWidget* parent);
    ~ChatIncomingMessage() override;

    void setMessageText(const QString& text) override;
    QString messageText() const override;
    QString messageTime() const override;

    void setSource(const QString& source);
    QString source() const;
    void applyStyles(const QPalette& palette);

private:
    std::unique_ptr<Ui::ChatIncomingMessage> ui;

    Q_DISABLE_COPY(ChatIncomingMessage)
};

#endif  // COMMON_UI_CHAT_INCOMING_MESSAGE_H
