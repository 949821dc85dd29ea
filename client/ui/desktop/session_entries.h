#ifndef CLIENT_UI_DESKTOP_SESSION_ENTRIES_H
#define CLIENT_UI_DESKTOP_SESSION_ENTRIES_H

#include "messages/desktop_control.pb.h"

#include <QList>
#include <QString>

// The entries of the tool bar's Switch Session menu made from the host's list of user sessions:
// the console session and the active ones, numbered by their place in the host's list (so the
// numbers may have gaps). A host's list past kMaxEntries offered sessions is not read further.
// Any thread.
class SessionEntries
{
public:
    struct Entry
    {
        quint32 session_id = 0;
        QString text;
        bool checked = false;
    };

    // More user sessions than a menu can offer: the menu stops at so many.
    static constexpr int kMaxEntries = 256;

    // At most kMaxEntries entries, the first in the host's order.
    static QList<Entry> build(const proto::control::SessionList& list);
    // "Session 2 (alice)", "Session 3", with "*" after the console session.
    static QString text(int index, const QString& user, bool console);

private:
    SessionEntries() = delete;
};

#endif  // CLIENT_UI_DESKTOP_SESSION_ENTRIES_H
