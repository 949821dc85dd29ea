/*
 * Looks up the name and the icon of a session type in one table, so that both answer for the same
 * set of types. Names are kept as source texts and translated at each call; icons are kept as
 * resource paths.
 */
#include "common/text/session_name.h"

#include <QCoreApplication>

namespace
{

struct SessionTypeInfo
{
    proto::peer::SessionType type;
    const char* name;
    const char* icon;
};

const SessionTypeInfo kSessionTypes[] = {
    {proto::peer::SESSION_TYPE_DESKTOP, QT_TRANSLATE_NOOP("SessionType", "Desktop"),
     ":/img/workstation.svg"},
    {proto::peer::SESSION_TYPE_FILE_TRANSFER, QT_TRANSLATE_NOOP("SessionType", "File Transfer"),
     ":/img/file-explorer.svg"},
    {proto::peer::SESSION_TYPE_SYSTEM_INFO, QT_TRANSLATE_NOOP("SessionType", "System Information"),
     ":/img/system-information.svg"},
    {proto::peer::SESSION_TYPE_CHAT, QT_TRANSLATE_NOOP("SessionType", "Chat"), ":/img/chat.svg"},
    {proto::peer::SESSION_TYPE_TERMINAL, QT_TRANSLATE_NOOP("SessionType", "Terminal"),
     ":/img/terminal.svg"},
};

// Compares for equality, not bit by bit, so a combination of types finds nothing. The result
// points into the static table and is null where no row matches, which both callers check before
// using it.
const SessionTypeInfo* findSessionType(proto::peer::SessionType session_type)
{
    for (const SessionTypeInfo& info : kSessionTypes)
    {
        if (info.type == session_type)
            return &info;
    }
    return nullptr;
}

}  // namespace

QString sessionName(proto::peer::SessionType session_type)
{
    const SessionTypeInfo* info = findSessionType(session_type);
    return info ? QCoreApplication::translate("SessionType", info->name) : QString();
}

QIcon sessionIcon(proto::peer::SessionType session_type)
{
    const SessionTypeInfo* info = findSessionType(session_type);
    return info ? QIcon(QString::fromLatin1(info->icon)) : QIcon();
}
