#include "base/peer/host_id.h"

namespace
{

constexpr HostId kMinTempHostId = 900000000;
constexpr HostId kMaxTempHostId = 999999999;

}  // namespace

bool isTempHostId(HostId host_id)
{
    return host_id >= kMinTempHostId && host_id <= kMaxTempHostId;
}

bool isHostId(const QString& text)
{
    if (text.isEmpty())
        return false;

    for (const QChar ch : text)
    {
        if (ch < u'0' || ch > u'9')
            return false;
    }

    return stringToHostId(text) != kInvalidHostId;
}

HostId stringToHostId(const QString& text)
{
    if (text.isEmpty())
        return kInvalidHostId;

    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok)
        return kInvalidHostId;
    return value;
}

QString hostIdToString(HostId host_id)
{
    if (host_id == kInvalidHostId)
        return QString();
    return QString::number(host_id);
}
