#include "common/text/display_text.h"

namespace
{

constexpr char16_t kEllipsis = u'\u2026';

}  // namespace

QString cutDisplayText(const QString& text, qsizetype max_length)
{
    if (text.size() <= max_length)
        return text;
    if (max_length <= 0)
        return QString();

    // The ellipsis takes the last unit.
    qsizetype keep = max_length - 1;
    // Half a character would show as a replacement box before the ellipsis.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;

    QString cut;
    cut.reserve(keep + 1);
    cut.append(QStringView(text).left(keep));
    cut.append(QChar(kEllipsis));
    return cut;
}
