/*
 * Shows one sent message in a bubble and keeps the widget fitted to its text: setting the text and
 * each resize end in adjustSize(), and the constructor colours the bubble once from the widget's
 * own palette.
 */
#include "common/ui/chat_outgoing_message.h"

#include "ui_chat_outgoing_message.h"

namespace
{

// Share of the text colour mixed into the base colour, in percent: black text on a white base
// gives 230, about a tenth of the way down from 255.
constexpr int kBubblePercent = 10;

}  // namespace

ChatOutgoingMessage::ChatOutgoingMessage(QWidget* parent)
    : ChatMessage(OUTGOING, parent), ui(std::make_unique<Ui::ChatOutgoingMessage>())
{
    ui->setupUi(this);
    applyStyles(palette());
}

ChatOutgoingMessage::~ChatOutgoingMessage() = default;

void ChatOutgoingMessage::setMessageText(const QString& text)
{
    ui->label_message->setText(text);
    adjustSize();
    ui->label_time->setText(timeText());
    ui->label_time->setToolTip(timeToolTip());
}

QString ChatOutgoingMessage::messageText() const
{
    return ui->label_message->text();
}

QString ChatOutgoingMessage::messageTime() const
{
    return ui->label_time->text();
}

void ChatOutgoingMessage::applyStyles(const QPalette& palette)
{
    ui->label_message->setStyleSheet(
        QStringLiteral("#label_message { color: %1; background-color: %2; border: 1px solid %2; "
                       "border-radius: 4px; font-family: Verdana; padding: 6px; }")
            .arg(styleColor(palette.color(QPalette::Text)),
                 styleColor(bubbleColor(palette, kBubblePercent))));
}

void ChatOutgoingMessage::resizeEvent(QResizeEvent* event)
{
    ChatMessage::resizeEvent(event);
    adjustSize();
}
