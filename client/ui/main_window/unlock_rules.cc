#include "client/ui/main_window/unlock_rules.h"

#include <QCoreApplication>

// static
UnlockRules::View UnlockRules::viewOf(bool name_row_shown, bool confirm_row_shown)
{
    if (confirm_row_shown)
        return View::CREATE;
    if (name_row_shown)
        return View::RENAME;
    return View::UNLOCK;
}

// static
bool UnlockRules::isPasswordAsked(const Database::Info& info, bool lock_mode)
{
    return info.hasMasterPassword && (lock_mode || !info.autoUnlock);
}

// static
QString UnlockRules::displayName(const Database::Info& info)
{
    if (info.name.isEmpty())
        return QCoreApplication::translate("UnlockDialog", "Unnamed database");
    return info.name;
}

// static
QString UnlockRules::itemText(const Database::Info& info, bool open_elsewhere)
{
    const QString name = displayName(info);
    if (!open_elsewhere)
        return name;
    return QCoreApplication::translate("UnlockDialog", "%1 (open)").arg(name);
}

// static
bool UnlockRules::canLeaveCreateView(const QList<Database::Info>& databases)
{
    if (databases.size() >= 2)
        return true;
    return databases.size() == 1 && databases.front().hasMasterPassword;
}

// static
UnlockRules::NameProblem UnlockRules::checkName(const QString& name,
                                                const QList<Database::Info>& databases,
                                                const QString& excluded_id)
{
    if (name.isEmpty())
        return NameProblem::EMPTY;
    if (name.size() > kMaxNameLength)
        return NameProblem::TOO_LONG;
    for (const Database::Info& info : databases)
    {
        if (info.id == excluded_id)
            continue;
        if (info.name.compare(name, Qt::CaseInsensitive) == 0)
            return NameProblem::TAKEN;
    }
    return NameProblem::NONE;
}

// static
QString UnlockRules::nameProblemText(NameProblem problem)
{
    switch (problem)
    {
        case NameProblem::NONE:
            return QString();
        case NameProblem::EMPTY:
            return QCoreApplication::translate("UnlockDialog", "Name cannot be empty.");
        case NameProblem::TOO_LONG:
            return QCoreApplication::translate(
                "UnlockDialog", "Too long name. The maximum length of the name is %n characters.",
                nullptr, kMaxNameLength);
        case NameProblem::TAKEN:
            return QCoreApplication::translate("UnlockDialog",
                                               "A database with this name already exists.");
    }
    return QString();
}
