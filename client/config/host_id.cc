#include "client/config/host_id.h"

namespace
{

constexpr uint64_t kFirstTempHostId = 900000000;
constexpr uint64_t kLastTempHostId = 999999999;

}  // namespace

bool isTempHostId(uint64_t host_id)
{
    return host_id >= kFirstTempHostId && host_id <= kLastTempHostId;
}

uint64_t stringToHostId(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? value : 0;
}

bool isHostId(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
    {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return stringToHostId(text) != 0;
}

QString hostIdToString(uint64_t host_id)
{
    if (host_id == 0)
        return QString();
    return QString::number(static_cast<qulonglong>(host_id));
}
