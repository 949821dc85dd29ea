#include "client/ui/management/sidebar_item_key.h"

#include <QDataStream>
#include <QIODevice>

namespace
{

// Named here as a number: Qt 6.4 has no enumerator this high.
constexpr int kStreamVersion = 23;

}  // namespace

// static
QByteArray SidebarItemKey::make(qint32 type, qint64 id)
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << type << id;
    return key;
}

// static
bool SidebarItemKey::readType(const QByteArray& key, qint32* type)
{
    QDataStream stream(key);
    stream.setVersion(kStreamVersion);
    qint32 value = 0;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    *type = value;
    return true;
}
