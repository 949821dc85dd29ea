#include "client/ui/management/local_entry_checks.h"

#include "base/net/address.h"
#include "base/peer/host_id.h"
#include "base/peer/user.h"

// static
std::optional<LocalEntryChecks::Failure> LocalEntryChecks::checkName(const QString& name)
{
    if (name.isEmpty())
        return Failure{Field::NAME, tr("Name cannot be empty.")};
    if (name.length() > kMaxNameLength)
    {
        return Failure{Field::NAME,
                       tr("Too long name. The maximum length of the name is %n characters.",
                          nullptr, kMaxNameLength),
                       true};
    }
    return std::nullopt;
}

// static
std::optional<LocalEntryChecks::Failure> LocalEntryChecks::checkComment(const QString& comment)
{
    if (comment.length() > kMaxCommentLength)
    {
        return Failure{Field::COMMENT,
                       tr("Too long comment. The maximum length of the comment is %n characters.",
                          nullptr, kMaxCommentLength),
                       true};
    }
    return std::nullopt;
}

// static
std::optional<LocalEntryChecks::Failure> LocalEntryChecks::checkAddress(const QString& address)
{
    if (isHostId(address))
        return std::nullopt;
    if (Address::fromString(address, kDefaultPort).isValid())
        return std::nullopt;
    return Failure{Field::ADDRESS, tr("An invalid host address was entered."), true};
}

// static
std::optional<LocalEntryChecks::Failure> LocalEntryChecks::checkCredentials(
    const QString& user_name, bool password_empty)
{
    if (!user_name.isEmpty() && !User::isValidUserName(user_name))
    {
        return Failure{Field::USER_NAME,
                       tr("The user name can not be empty and can contain only alphabet "
                          "characters, numbers and \"_\", \"-\", \".\" characters."),
                       true};
    }
    if (user_name.isEmpty() != password_empty)
    {
        return Failure{Field::USER_NAME,
                       tr("Enter both the user name and the password, or leave both empty."), false,
                       true};
    }
    return std::nullopt;
}

// static
bool LocalEntryChecks::nameFollowsAddress(bool adding, bool name_modified, const QString& name)
{
    return adding && (!name_modified || name.isEmpty());
}
