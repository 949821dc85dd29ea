/*
 * Fills the labels of an incoming chat item and reads them back, so source, text and shown time
 * live in the labels themselves. The time label is written only along with the text, from the time
 * the base class holds, so setTime() has to come before setMessageText(). A new palette changes
 * the style sheets alone and leaves the labels' contents as they are.
 */
#include "common/ui/chat_incoming_message.h"

#include "base/gui/gui_application.h"
#include "ui_chat_incoming_message.h"

namespace
{

constexpr int kBubblePercent = 5;
constexpr int kIconSize = 24;

}  // namespace

ChatIncomingMessage::ChatIncomingMessage(QWidget* parent)
    : ChatMessage(INCOMING, parent), ui(std::make_unique<Ui::ChatIncomingMessage>())
{
    ui->setupUi(this);
    ui->label_icon->setPixmap(
        GuiApplication::svgPixmap(QStringLiteral(":/img/user.svg"), QSize(kIconSize, kIconSize)));
    applyStyles(palette());
}

ChatIncomingMessage::~ChatIncomingMessage() = default;

void ChatIncomingMessage::setMessageText(const QString& text)
{
    ui->label_message->setText(text);
    ui->label_time->setText(timeText());
    ui->label_time->setToolTip(timeToolTip());
}

QString ChatIncomingMessage::messageText() const
{
    return ui->label_message->text();
}

QString ChatIncomingMessage::messageTime() const
{
    return ui->label_time->text();
}

void ChatIncomingMessage::setSource(const QString& source)
{
    ui->label_source->setText(source);
}

QString ChatIncomingMessage::source() const
{
    return ui->label_source->text();
}

void ChatIncomingMessage::applyStyles(const QPalette& palette)
{
    const QString bubble = styleColor(bubbleColor(palette, kBubblePercent));
    // Both %1 markers take the same colour from the single arg(), so the border blends into the
    // bubble.
    ui->widget_message->setStyleSheet(
        QStringLiteral("#widget_message { background-color: %1; border: 1px solid %1; "
                       "border-radius: 3px; }")
            .arg(bubble));
    ui->label_message->setStyleSheet(
        QStringLiteral("#label_message { color: %1; font-family: Verdana; }")
            .arg(styleColor(palette.color(QPalette::Text))));
}
