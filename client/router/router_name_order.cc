#include "client/router/router_name_order.h"

std::u32string foldedName(const QString& name)
{
    std::u32string folded;
    folded.reserve(static_cast<size_t>(name.size()));

    const QChar* data = name.constData();
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i)
    {
        char32_t code_point = data[i].unicode();
        if (data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate())
        {
            code_point = QChar::surrogateToUcs4(data[i], data[i + 1]);
            ++i;
        }
        folded.push_back(QChar::toCaseFolded(code_point));
    }
    return folded;
}
