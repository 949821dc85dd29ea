#include "client/ui/desktop/session_entries.h"

#include <QCoreApplication>

// static
QList<SessionEntries::Entry> SessionEntries::build(const proto::control::SessionList& list)
{
    QList<Entry> entries;
    for (int i = 0; i < list.session_size() && entries.size() < kMaxEntries; ++i)
    {
        const proto::control::Session& session = list.session(i);
        const bool console = session.session_id() == list.console_session_id();
        if (!console && !session.is_active())
            continue;

        Entry entry;
        entry.session_id = session.session_id();
        entry.text = text(i, QString::fromStdString(session.user_name()), console);
        entry.checked = session.session_id() == list.current_session_id();
        entries.append(entry);
    }
    return entries;
}

// static
QString SessionEntries::text(int index, const QString& user, bool console)
{
    QString result =
        user.isEmpty() ? QCoreApplication::translate("DesktopToolBar", "Session %1").arg(index + 1)
                       : QCoreApplication::translate("DesktopToolBar", "Session %1 (%2)")
                             .arg(QString::number(index + 1), user);
    if (console)
        result += QLatin1Char('*');
    return result;
}
