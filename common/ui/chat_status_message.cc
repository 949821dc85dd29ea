/*
 * Shows one status line in a single label and reports an empty time for it.
 */
#include "common/ui/chat_status_message.h"

#include "ui_chat_status_message.h"

ChatStatusMessage::ChatStatusMessage(QWidget* parent)
    : ChatMessage(STATUS, parent), ui(std::make_unique<Ui::ChatStatusMessage>())
{
    ui->setupUi(this);
    // Set before a text can arrive, so that tags in a peer's name show literally.
    ui->label_message->setTextFormat(Qt::PlainText);
}

ChatStatusMessage::~ChatStatusMessage() = default;

void ChatStatusMessage::setMessageText(const QString& text)
{
    ui->label_message->setText(text);
}

QString ChatStatusMessage::messageText() const
{
    return ui->label_message->text();
}

QString ChatStatusMessage::messageTime() const
{
    return QString();
}
