#ifndef CLIENT_UI_MANAGEMENT_LOCAL_ENTRY_CHECKS_H
#define CLIENT_UI_MANAGEMENT_LOCAL_ENTRY_CHECKS_H

#include <QCoreApplication>
#include <QString>

#include <optional>

// The field checks of the local group and host dialogs, in the words the user is shown, and the
// rule by which a new host's name follows its address. A dialog runs the checks in its form's
// order and stops at the first failure, focusing the field named.
//
// Stateless; GUI thread (the texts are translated).
class LocalEntryChecks
{
    Q_DECLARE_TR_FUNCTIONS(LocalEntryChecks)

public:
    static constexpr int kMaxNameLength = 64;
    static constexpr int kMaxCommentLength = 2048;
    static constexpr quint16 kDefaultPort = 8050;

    enum class Field
    {
        NAME = 0,
        ADDRESS = 1,
        USER_NAME = 2,
        PASSWORD = 3,
        COMMENT = 4
    };

    struct Failure
    {
        Field field;
        QString text;
        // The field's text is selected besides being focused.
        bool select_all = false;
        // The focus stays where it is.
        bool keep_focus = false;
    };

    // Taken as typed: a name of spaces is a name.
    static std::optional<Failure> checkName(const QString& name);
    static std::optional<Failure> checkComment(const QString& comment);
    // A host ID, or an address with the default port.
    static std::optional<Failure> checkAddress(const QString& address);
    static std::optional<Failure> checkCredentials(const QString& user_name, bool password_empty);

    // Whether an edit of the address also sets the name: only while adding, and only while the
    // user has not typed a name of their own (or has emptied it).
    static bool nameFollowsAddress(bool adding, bool name_modified, const QString& name);
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_ENTRY_CHECKS_H
