#include "client/ui/main_window/unlock_rules.h"

#include <gtest/gtest.h>

namespace
{

Database::Info info(const QString& id, const QString& name, bool auto_unlock = false,
                    bool has_password = true)
{
    Database::Info result;
    result.id = id;
    result.name = name;
    result.autoUnlock = auto_unlock;
    result.hasMasterPassword = has_password;
    return result;
}

}  // namespace

TEST(UnlockRulesTest, ViewIsReadFromTheShownRows)
{
    EXPECT_EQ(UnlockRules::viewOf(false, false), UnlockRules::View::UNLOCK);
    EXPECT_EQ(UnlockRules::viewOf(true, false), UnlockRules::View::RENAME);
    EXPECT_EQ(UnlockRules::viewOf(true, true), UnlockRules::View::CREATE);
    EXPECT_EQ(UnlockRules::viewOf(false, true), UnlockRules::View::CREATE);
}

TEST(UnlockRulesTest, PasswordIsAskedUnlessRememberedAtStart)
{
    struct Case
    {
        bool auto_unlock;
        bool has_password;
        bool lock_mode;
        bool asked;
    };
    const Case cases[] = {
        {false, true, false, true}, {true, true, false, false},   {true, true, true, true},
        {false, true, true, true},  {false, false, false, false}, {true, false, true, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(
            UnlockRules::isPasswordAsked(
                info(QStringLiteral("a"), QString(), c.auto_unlock, c.has_password), c.lock_mode),
            c.asked)
            << c.auto_unlock << c.has_password << c.lock_mode;
    }
}

TEST(UnlockRulesTest, ItemTextNamesUnnamedAndOpenDatabases)
{
    EXPECT_EQ(UnlockRules::itemText(info(QStringLiteral("a"), QStringLiteral("Work")), false),
              QStringLiteral("Work"));
    EXPECT_EQ(UnlockRules::itemText(info(QStringLiteral("a"), QStringLiteral("Work")), true),
              QStringLiteral("Work (open)"));
    EXPECT_EQ(UnlockRules::itemText(info(QStringLiteral("a"), QString()), false),
              QStringLiteral("Unnamed database"));
    EXPECT_EQ(UnlockRules::itemText(info(QStringLiteral("a"), QString()), true),
              QStringLiteral("Unnamed database (open)"));
}

TEST(UnlockRulesTest, CreateViewCanBeLeftOnlyWithADatabaseToUnlock)
{
    EXPECT_FALSE(UnlockRules::canLeaveCreateView({}));
    EXPECT_FALSE(UnlockRules::canLeaveCreateView(
        {info(QStringLiteral("a"), QString(), false, /*has_password=*/false)}));
    EXPECT_TRUE(UnlockRules::canLeaveCreateView({info(QStringLiteral("a"), QString())}));
    EXPECT_TRUE(
        UnlockRules::canLeaveCreateView({info(QStringLiteral("a"), QString(), false, false),
                                         info(QStringLiteral("b"), QString(), false, false)}));
}

TEST(UnlockRulesTest, NameRules)
{
    const QList<Database::Info> databases = {info(QStringLiteral("id-1"), QStringLiteral("Work")),
                                             info(QStringLiteral("id-2"), QStringLiteral("Home"))};
    using P = UnlockRules::NameProblem;
    struct Case
    {
        QString name;
        QString excluded;
        P problem;
    };
    const Case cases[] = {
        {QString(), QString(), P::EMPTY},
        {QString(64, QLatin1Char('x')), QString(), P::NONE},
        {QString(65, QLatin1Char('x')), QString(), P::TOO_LONG},
        {QStringLiteral("work"), QString(), P::TAKEN},
        {QStringLiteral("WORK"), QStringLiteral("id-2"), P::TAKEN},
        // A change of case of the database's own name is accepted.
        {QStringLiteral("WORK"), QStringLiteral("id-1"), P::NONE},
        {QStringLiteral("Office"), QString(), P::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnlockRules::checkName(c.name, databases, c.excluded), c.problem)
            << c.name.toStdString();

    EXPECT_EQ(UnlockRules::nameProblemText(P::TOO_LONG),
              QStringLiteral("Too long name. The maximum length of the name is 64 characters."));
    EXPECT_EQ(UnlockRules::nameProblemText(P::EMPTY), QStringLiteral("Name cannot be empty."));
    EXPECT_TRUE(UnlockRules::nameProblemText(P::NONE).isEmpty());
}
