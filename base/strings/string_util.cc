#include "base/strings/string_util.h"

#include <QString>

namespace {

bool isAsciiSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

} // namespace

std::string_view strTrimmed(std::string_view str)
{
    size_t begin = 0;
    while (begin < str.size() && isAsciiSpace(str[begin]))
        ++begin;

    size_t end = str.size();
    while (end > begin && isAsciiSpace(str[end - 1]))
        --end;

    return str.substr(begin, end - begin);
}

size_t strLength(std::string_view str)
{
    return static_cast<size_t>(
        QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size())).size());
}
