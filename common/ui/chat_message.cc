/*
 * Supplies what the chat items share: a bubble tint mixed from two palette colours, a colour
 * string for style sheets and the stored time as text.
 */
#include "common/ui/chat_message.h"

#include "common/text/formatter.h"
#include "common/ui/chat_message_model.h"

#include <QDateTime>
#include <QLocale>
#include <QPalette>

ChatMessage::ChatMessage(Type type, QWidget* parent) : QWidget(parent), type_(type) {}

ChatMessage::~ChatMessage() = default;

// static
QColor ChatMessage::bubbleColor(const QPalette& palette, int percent)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    auto mix = [percent](int from, int to)
    {
        // Integer division drops the fraction: from 255 to 0 at 5 percent is 255 + (-1275 / 100) =
        // 243.
        return from + (to - from) * percent / 100;
    };
    // Only red, green and blue are mixed, so the result is opaque.
    return QColor(mix(base.red(), text.red()), mix(base.green(), text.green()),
                  mix(base.blue(), text.blue()));
}

// static
QString ChatMessage::styleColor(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

QString ChatMessage::timeText() const
{
    return ChatMessageModel::timeText(time_);
}

QString ChatMessage::timeToolTip() const
{
    return Formatter::timeToString(time_, QLocale::LongFormat);
}
