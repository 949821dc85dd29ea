/*
 * Checks the merging rules on plain actions, without a window, tool bar or menu. The fixture makes
 * actions and separators under one owner and turns a result into a list of texts, so that a whole
 * tool bar can be compared at once. The separator test instead walks one sequence through a chain
 * of visibility changes.
 */
#include "client/ui/main_window/tab_action_layout.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Actions named by their text, and the separators the layout asks for, all owned here.
class TabActionLayoutTest : public testing::Test
{
protected:
    QAction* action(const char* text, bool menu_only = false)
    {
        auto* a = new QAction(QString::fromLatin1(text), &owner_);
        if (menu_only)
            a->setProperty(TabActionLayout::kMenuOnlyProperty, true);
        return a;
    }
    QAction* separator()
    {
        // A separator made for a tool bar result gets the same owner as the actions, so the tests
        // need not delete what toolbarActions asks for.
        auto* s = new QAction(&owner_);
        s->setSeparator(true);
        return s;
    }
    std::function<QAction*()> separatorMaker()
    {
        // Captures the fixture, so the maker must not outlive the running test.
        return [this]()
        {
            return separator();
        };
    }

    // Writes a separator as "|", which keeps its place in the order visible: a, b and a separator
    // become "a", "b", "|". Entries must not be null.
    static QStringList texts(const QList<QAction*>& actions)
    {
        QStringList result;
        for (QAction* a : actions)
            result.append(a->isSeparator() ? QStringLiteral("|") : a->text());
        return result;
    }

    // Parent of every action the helpers make; its destructor deletes those still alive when the
    // test ends.
    QObject owner_;
};

}  // namespace

TEST_F(TabActionLayoutTest, ToolBarTakesEachGroupWithASeparatorAndSkipsMenuOnlyActions)
{
    QAction* a = action("a");
    QAction* b = action("b");
    QAction* c = action("c");
    QAction* d = action("d");
    // The example: (Actions: a, b), (View: c), (Actions: d).
    EXPECT_EQ(texts(TabActionLayout::toolbarActions(
                  {{Tab::ROLE_ACTIONS, {a, b}}, {Tab::ROLE_VIEW, {c}}, {Tab::ROLE_ACTIONS, {d}}},
                  separatorMaker())),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("|"),
                           QStringLiteral("c"), QStringLiteral("|"), QStringLiteral("d"),
                           QStringLiteral("|")}));

    // Menu-only actions, empty groups and groups of menu-only actions bring no separator; a
    // role without a menu still reaches the tool bar.
    EXPECT_EQ(texts(TabActionLayout::toolbarActions(
                  {{Tab::ROLE_EDIT, {action("only in menu", true)}},
                   {Tab::ROLE_FILE, {}},
                   {Tab::ROLE_VIEW, {action("shown"), action("hidden in bar", true)}},
                   {static_cast<Tab::ActionRole>(9), {action("bar only")}}},
                  separatorMaker())),
              QStringList({QStringLiteral("shown"), QStringLiteral("|"), QStringLiteral("bar only"),
                           QStringLiteral("|")}));
    // No groups means no separator either, not a lone one.
    EXPECT_TRUE(TabActionLayout::toolbarActions({}, separatorMaker()).isEmpty());
}

TEST_F(TabActionLayoutTest, GroupsGoInFrontOfTheMenusOwnActionsInTheirOrder)
{
    QAction* own1 = action("own1");
    QAction* own2 = action("own2");
    QAction* a = action("a");
    QAction* sep = separator();

    // With an empty menu there is nothing to stand in front of, so the group is appended.
    EXPECT_EQ(TabActionLayout::menuInsertionPoint({}, {}), nullptr);
    EXPECT_EQ(TabActionLayout::menuInsertionPoint({own1, own2}, {}), own1);
    // After the first group (a and its separator), the next goes behind it.
    EXPECT_EQ(TabActionLayout::menuInsertionPoint({a, sep, own1, own2}, {a, sep}), own1);
    // A menu holding only the tab's groups: at the end.
    EXPECT_EQ(TabActionLayout::menuInsertionPoint({a, sep}, {a, sep}), nullptr);
}

TEST_F(TabActionLayoutTest, SeparatorShowsOnlyAfterAVisibleActionOfItsGroup)
{
    QAction* a = action("a");
    QAction* b = action("b");
    QAction* s1 = separator();
    QAction* c = action("c");
    QAction* s2 = separator();
    QAction* gone = action("gone");
    QAction* s3 = separator();
    // QPointer entries are needed here because a later case deletes an action: its entry turns
    // null, where a raw pointer would dangle.
    QList<QPointer<QAction>> sequence = {a, b, s1, c, s2, gone, s3};

    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool s1, s2, s3;
    };
    // The changes add up, so the order of the rows matters. "both hidden" hides only b and relies
    // on a being hidden by the row before; a and b then stay hidden to the end, which is why s1 is
    // false in all later rows.
    const QList<Case> cases = {
        {"all visible", [] {}, true, true, true},
        {"one of two hidden", [&] { a->setVisible(false); }, true, true, true},
        {"both hidden", [&] { b->setVisible(false); }, false, true, true},
        {"the only one hidden", [&] { c->setVisible(false); }, false, false, true},
        {"shown again", [&] { c->setVisible(true); }, false, true, true},
        // An action its tab deleted counts as nothing.
        {"deleted", [&] { delete gone; }, false, true, false},
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        test_case.change();
        // The same sequence is updated again each time, so separators hidden by one case must come
        // back in the next, as s2 does in "shown again".
        TabActionLayout::updateSeparators(sequence);
        EXPECT_EQ(s1->isVisible(), test_case.s1);
        EXPECT_EQ(s2->isVisible(), test_case.s2);
        EXPECT_EQ(s3->isVisible(), test_case.s3);
    }

    EXPECT_FALSE(TabActionLayout::hasVisibleAction({}));
    // At this point s2 is visible and s1 is hidden, so the result is false because separators do
    // not count, not because nothing is visible.
    EXPECT_FALSE(TabActionLayout::hasVisibleAction({s1, s2}));
    // Both were hidden by the cases above, while c was shown again; c alone makes the next check
    // true.
    EXPECT_FALSE(TabActionLayout::hasVisibleAction({a, b}));
    EXPECT_TRUE(TabActionLayout::hasVisibleAction({a, c}));
}
