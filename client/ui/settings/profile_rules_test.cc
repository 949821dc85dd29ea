#include "client/ui/settings/profile_rules.h"

#include <gtest/gtest.h>

namespace
{

QStringList texts(const QList<QSize>& sizes)
{
    QStringList result;
    for (const QSize& size : sizes)
        result.append(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    return result;
}

TEST(ProfileRulesTest, ResolutionsOverScreensAndRatios)
{
    const QStringList predefined = {
        QStringLiteral("3840x2160"), QStringLiteral("2560x1440"), QStringLiteral("1920x1200"),
        QStringLiteral("1920x1080"), QStringLiteral("1680x1050"), QStringLiteral("1600x900"),
        QStringLiteral("1280x1024"), QStringLiteral("1440x900"),  QStringLiteral("1366x768"),
        QStringLiteral("1280x800"),  QStringLiteral("1280x720"),  QStringLiteral("1024x768"),
        QStringLiteral("800x600")};
    auto with = [&](int at, const QString& extra)
    {
        QStringList list = predefined;
        list.insert(at, extra);
        return list;
    };

    struct Case
    {
        const char* what;
        QList<ProfileRules::Screen> screens;
        QStringList expected;
    };
    const Case cases[] = {
        {"no screens", {}, predefined},
        {"2560x1600 at 1", {{QSize(2560, 1600), 1.0}}, with(1, QStringLiteral("2560x1600"))},
        {"a predefined size adds nothing", {{QSize(1920, 1080), 1.0}}, predefined},
        {"1280x800 at 2", {{QSize(1280, 800), 2.0}}, with(1, QStringLiteral("2560x1600"))},
        {"rounded device pixels", {{QSize(1366, 768), 1.25}}, with(5, QStringLiteral("1708x960"))},
        {"empty and negative screens skipped",
         {{QSize(0, 900), 1.0}, {QSize(-5, 10), 1.0}, {QSize(1000, 700), 0.0}},
         predefined},
        {"two equal screens once",
         {{QSize(1000, 500), 1.0}, {QSize(500, 250), 2.0}},
         with(12, QStringLiteral("1000x500"))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(texts(ProfileRules::availableResolutions(c.screens)), c.expected);
    }
}

TEST(ProfileRulesTest, NameChecks)
{
    using Problem = ProfileRules::NameProblem;
    const QList<std::pair<QString, qint64>> listed = {
        {QStringLiteral("Default"), 0}, {QStringLiteral("Office"), 3}, {QStringLiteral("Lab"), 7}};
    struct Case
    {
        QString name;
        qint64 excluded;
        Problem expected;
    };
    const Case cases[] = {
        {QString(), -1, Problem::EMPTY},
        {QString(64, QLatin1Char('a')), -1, Problem::NONE},
        {QString(65, QLatin1Char('a')), -1, Problem::TOO_LONG},
        {QStringLiteral("default"), -1, Problem::TAKEN},
        {QStringLiteral("DEFAULT"), 3, Problem::TAKEN},
        {QStringLiteral("office"), -1, Problem::TAKEN},
        {QStringLiteral("office"), 3, Problem::NONE},  // its own name, another case
        {QStringLiteral("Office"), 3, Problem::NONE},
        {QStringLiteral("Lab"), 3, Problem::TAKEN},
        {QStringLiteral("Home"), -1, Problem::NONE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ProfileRules::checkName(c.name, listed, c.excluded), c.expected);
    }
    EXPECT_EQ(ProfileRules::nameProblemText(Problem::TOO_LONG),
              QStringLiteral("Too long name. The maximum length of the name is 64 characters."));
}

}  // namespace
