#ifndef COMMON_UI_CHAT_STATUS_MESSAGE_H
#define COMMON_UI_CHAT_STATUS_MESSAGE_H

#include "common/ui/chat_message.h"

#include <memory>

namespace Ui
{
class ChatStatusMessage;
}  // namespace Ui

// A status line (someone joined, left, ...): centred grey text without a time of its own.
//
// GUI thread only; a child of the chat widget's list.
class ChatStatusMessage : public ChatMessage
{
    Q_OBJECT

public:
    explicit ChatStatusMessage(QWidget* parent);
    ~ChatStatusMessage() override;

    void setMessageText(const QString& text) override;
    QString messageText() const override;
    QString messageTime() const override;

private:
    std::unique_ptr<Ui::ChatStatusMessage> ui;

    Q_DISABLE_COPY(ChatStatusMessage)
};

#endif  // COMMON_UI_CHAT_STATUS_MESSAGE_H
