#ifndef CLIENT_UI_MAIN_WINDOW_UNLOCK_RULES_H
#define CLIENT_UI_MAIN_WINDOW_UNLOCK_RULES_H

#include "client/storage/database.h"

#include <QList>
#include <QString>

// The decisions of the unlock dialog that do not need a widget: which view the shown rows make,
// whether the password is asked, how a database is listed and whether a name may be used.
// Stateless; GUI thread (the texts are translated).
class UnlockRules
{
public:
    enum class View
    {
        UNLOCK = 0,
        CREATE = 1,
        RENAME = 2
    };

    enum class NameProblem
    {
        NONE = 0,
        EMPTY = 1,
        TOO_LONG = 2,
        TAKEN = 3
    };

    static constexpr int kMaxNameLength = 64;

    // The view is read from the rows: the confirm row makes the create view, the name row
    // without it the rename view.
    static View viewOf(bool name_row_shown, bool confirm_row_shown);

    // In the lock form the password is always asked; at start a remembered key opens the
    // database without it.
    static bool isPasswordAsked(const Database::Info& info, bool lock_mode);

    static QString displayName(const Database::Info& info);
    static QString itemText(const Database::Info& info, bool open_elsewhere);

    // The create view can be left only when some database with a master password stays to unlock.
    static bool canLeaveCreateView(const QList<Database::Info>& databases);

    // |name| is already trimmed; the database |excluded_id| is left out of the comparison.
    static NameProblem checkName(const QString& name, const QList<Database::Info>& databases,
                                 const QString& excluded_id);
    static QString nameProblemText(NameProblem problem);

private:
    UnlockRules() = delete;
};

#endif  // CLIENT_UI_MAIN_WINDOW_UNLOCK_RULES_H
