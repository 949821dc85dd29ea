#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ITEM_KEY_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ITEM_KEY_H

#include <QByteArray>

// The identity of a sidebar row in the saved state: the row's type as a 32-bit and an id as a
// 64-bit big-endian integer, 12 bytes in all. The layout is that of a data stream of version 23;
// integers are written alike by every version, so the stream's own version does not matter.
class SidebarItemKey
{
public:
    static constexpr int kSize = 12;

    static QByteArray make(qint32 type, qint64 id);
    // False when |key| is too short to hold a type.
    static bool readType(const QByteArray& key, qint32* type);

private:
    SidebarItemKey() = delete;
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ITEM_KEY_H
