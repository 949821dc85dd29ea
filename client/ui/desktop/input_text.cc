#include "client/ui/desktop/input_text.h"

QString cutInputText(const QString& text)
{
    if (text.size() <= kMaxInputTextLength)
        return text;
    qsizetype length = kMaxInputTextLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}
