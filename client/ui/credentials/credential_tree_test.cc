/*
 * Builds trees from small hand-made entry lists and compares what CredentialTree leaves in them
 * with written-out values or with a tree filled or sorted another way. entry() makes the data and
 * makeItem() the rows, where a leading '!' in the name stands for an entry that cannot be used.
 * dump() turns a filled tree into text, so that two trees can be compared whole. Each test has its
 * own trees and passes no state to the next. The tests create widgets, so a QApplication must
 * exist before they run.
 */
#include "client/ui/credentials/credential_tree.h"

#include "common/text/display_text.h"

#include <QDeadlineTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using Type = CredentialConfig::Type;

// Sets the two fields that grouping, order and usability depend on in these tests; the others keep
// their defaults.
CredentialConfig entry(const QString& name, Type type)
{
    CredentialConfig credential;
    credential.name = name;
    credential.type = type;
    return credential;
}

// Entry items as the export dialog makes them: usable ones checkable, the rest disabled.
QTreeWidgetItem* makeItem(const CredentialConfig& credential, int index)
{
    // Created without a parent, since the filling code gathers the rows under its own groups.
    auto* item = new QTreeWidgetItem();
    item->setText(0, credential.name);
    // The position in the source list travels with the row; the tests read it back to see where an
    // entry went after sorting, and checkedIndexes() reports it.
    item->setData(0, Qt::UserRole, index);
    // A disabled row never gets a check state, so it has no box at all, which differs from having
    // an empty one.
    if (credential.name.startsWith(QLatin1Char('!')))
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    else
        item->setCheckState(0, Qt::Unchecked);
    return item;
}

TEST(CredentialTreeTest, GroupsByTypeSortedWithEmptyGroupsLeftOut)
{
    struct Case
    {
        const char* what;
        QList<CredentialConfig> entries;
        QStringList groups;
        QList<QStringList> children;
    };
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"OS only",
         {entry(QStringLiteral("b"), Type::OS), entry(QStringLiteral("a"), Type::OS)},
         {QStringLiteral("OS Credentials")},
         {{QStringLiteral("a"), QStringLiteral("b")}}},
        {"both, product first",
         {entry(QStringLiteral("z"), Type::OS), entry(QStringLiteral("y"), Type::ACCESS),
          entry(QStringLiteral("x"), Type::ACCESS)},
         {QStringLiteral("Fyrel Credentials"), QStringLiteral("OS Credentials")},
         {{QStringLiteral("x"), QStringLiteral("y")}, {QStringLiteral("z")}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new tree for each case, so rows of the case before cannot be counted.
        QTreeWidget tree;
        CredentialTree::fill(&tree, c.entries, makeItem);
        // An assertion that ends the test, because the loop below indexes the expected lists by
        // the tree's group number and would run past their end if there were too many groups.
        ASSERT_EQ(tree.topLevelItemCount(), c.groups.size());
        for (int g = 0; g < tree.topLevelItemCount(); ++g)
        {
            QTreeWidgetItem* group = tree.topLevelItem(g);
            EXPECT_EQ(group->text(0), c.groups[g]);
            // Spanning and expansion are kept by the view and can be set only on items that are
            // already in a tree, so these two checks also cover the order of steps in fill().
            EXPECT_TRUE(group->isFirstColumnSpanned());
            EXPECT_TRUE(group->isExpanded());
            QStringList children;
            for (int i = 0; i < group->childCount(); ++i) children.append(group->child(i)->text(0));
            EXPECT_EQ(children, c.children[g]);
        }
    }
}

TEST(CredentialTreeTest, GroupCheckStateFollowsItsUsableEntries)
{
    struct Case
    {
        const char* what;
        QList<std::pair<bool, Qt::CheckState>> children;  // enabled, state
        std::optional<Qt::CheckState> expected;           // none: no box
    };
    const auto on = std::make_pair(true, Qt::Checked);
    const auto off = std::make_pair(true, Qt::Unchecked);
    // The state given here is not used: the loop below reads it for enabled children and leaves a
    // damaged one without a box.
    const auto damaged = std::make_pair(false, Qt::Unchecked);
    const Case cases[] = {
        {"none checked", {off, off}, Qt::Unchecked},
        {"all checked", {on, on}, Qt::Checked},
        {"some checked", {on, off}, Qt::PartiallyChecked},
        {"damaged ones do not count", {on, damaged}, Qt::Checked},
        {"damaged only: no box", {damaged, damaged}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QTreeWidget tree;
        // The group starts without a box. With damaged children alone it must stay so, while one
        // enabled child is enough to give it one.
        auto* group = new QTreeWidgetItem(&tree);
        for (const auto& [enabled, state] : c.children)
        {
            auto* child = new QTreeWidgetItem(group);
            if (enabled)
                child->setCheckState(0, state);
            else
                child->setFlags(child->flags() & ~Qt::ItemIsEnabled);
        }
        CredentialTree::updateGroupCheckState(group);
        // The raw role data is read because checkState() returns Unchecked both for an empty box
        // and for no box; an invalid QVariant tells the second from the first.
        const QVariant state = group->data(0, Qt::CheckStateRole);
        if (!c.expected)
        {
            EXPECT_FALSE(state.isValid());
            continue;
        }
        EXPECT_EQ(group->checkState(0), *c.expected);
    }
}

TEST(CredentialTreeTest, CheckAllSkipsGroupsWithoutABoxAndCheckedEntriesKeepTreeOrder)
{
    QTreeWidget tree;
    // The usable entries form the first group in the order "a" (index 2), "b" (index 1); "!broken"
    // (index 0) is alone in the second group, which therefore has no box.
    const QList<CredentialConfig> entries = {entry(QStringLiteral("!broken"), Type::OS),
                                             entry(QStringLiteral("b"), Type::ACCESS),
                                             entry(QStringLiteral("a"), Type::ACCESS)};
    CredentialTree::fill(&tree, entries, makeItem);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_FALSE(tree.topLevelItem(1)->data(0, Qt::CheckStateRole).isValid());

    CredentialTree::setCheckState(&tree, Qt::Checked);
    EXPECT_EQ(tree.topLevelItem(0)->checkState(0), Qt::Checked);
    // Setting a state on an item without a box would create one, so checking everything has to
    // pass this group by.
    EXPECT_FALSE(tree.topLevelItem(1)->data(0, Qt::CheckStateRole).isValid());

    // Only entries count, by the tree's order; the checked group itself is no entry.
    tree.topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    // With both rows checked the result is {2, 1}: the order of the rows "a", "b" and not that of
    // the list, which would give {1, 2}. Index 0 is absent, as the damaged row is not checked.
    tree.topLevelItem(0)->child(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(CredentialTree::checkedIndexes(&tree, entries.size()), (QList<int>{2, 1}));
}

// The rows are put in order before they reach the tree; the order must be the one the tree's
// own sort gives, for names that a plain comparison of code points orders differently.
TEST(CredentialTreeTest, RowOrderIsTheTreesOwnSort)
{
    const QStringList names = {QStringLiteral("b"),          QStringLiteral("B"),
                               QStringLiteral("a10"),        QStringLiteral("a9"),
                               QStringLiteral("\u00c4rger"), QStringLiteral("Zeta"),
                               QStringLiteral("_under"),     QStringLiteral("a"),
                               QStringLiteral("b"),          QStringLiteral("\u00e9t\u00e9"),
                               QStringLiteral("ete"),        QStringLiteral("10")};
    QList<CredentialConfig> entries;
    // Indexes 0, 3, 6 and 9 become OS entries and the other eight ACCESS, so both groups have
    // several rows to sort.
    for (int i = 0; i < names.size(); ++i)
        entries.append(entry(names[i], i % 3 ? Type::ACCESS : Type::OS));

    QTreeWidget tree;
    CredentialTree::fill(&tree, entries, makeItem);
    // Reading indexes instead of names keeps the two rows named "b" (0 and 8) apart.
    QList<int> filled;
    for (int g = 0; g < tree.topLevelItemCount(); ++g)
    {
        for (int i = 0; i < tree.topLevelItem(g)->childCount(); ++i)
            filled.append(tree.topLevelItem(g)->child(i)->data(0, Qt::UserRole).toInt());
    }

    // The same items sorted by the tree itself.
    QTreeWidget sorted;
    // ACCESS comes first here as it does in fill(); the other way round the two index lists would
    // differ even with each group sorted correctly.
    for (const Type type : {Type::ACCESS, Type::OS})
    {
        // The group is created inside the tree because sortChildren() does nothing for an item
        // that belongs to no tree widget.
        auto* group = new QTreeWidgetItem(&sorted);
        for (int i = 0; i < entries.size(); ++i)
        {
            if (entries[i].type == type)
                group->addChild(makeItem(entries[i], i));
        }
        group->sortChildren(0, Qt::AscendingOrder);
    }
    QList<int> expected;
    for (int g = 0; g < sorted.topLevelItemCount(); ++g)
    {
        for (int i = 0; i < sorted.topLevelItem(g)->childCount(); ++i)
            expected.append(sorted.topLevelItem(g)->child(i)->data(0, Qt::UserRole).toInt());
    }
    EXPECT_EQ(filled, expected);
    // Checks the order by itself too, since callers may work it out beforehand and hand it to the
    // other fill().
    EXPECT_EQ(CredentialTree::rowOrder(entries), expected);
}

// Every row of every group with its index, group state and flags, in tree order.
QStringList dump(const QTreeWidget& tree)
{
    QStringList result;
    for (int g = 0; g < tree.topLevelItemCount(); ++g)
    {
        const QTreeWidgetItem* group = tree.topLevelItem(g);
        // A group without a box is written as -1, apart from 0 for unchecked, 1 for partially
        // checked and 2 for checked.
        const QVariant box = group->data(0, Qt::CheckStateRole);
        result.append(QStringLiteral("%1 box=%2 flags=%3 expanded=%4 spanned=%5")
                          .arg(group->text(0))
                          .arg(box.isValid() ? box.toInt() : -1)
                          .arg(group->flags().toInt())
                          .arg(group->isExpanded())
                          .arg(group->isFirstColumnSpanned()));
        for (int i = 0; i < group->childCount(); ++i)
        {
            const QTreeWidgetItem* child = group->child(i);
            // A row without a box also reads as state 0 here; its '!' in the name still shows
            // which kind it is.
            result.append(QStringLiteral("  %1 #%2 state=%3")
                              .arg(child->text(0))
                              .arg(child->data(0, Qt::UserRole).toInt())
                              .arg(child->checkState(0)));
        }
    }
    return result;
}

// A list too long for one slice, filled a few rows at a time with deadlines that have already
// passed: the tree stays as it was until the last call and then holds what a fill in one go
// gives, rows at the slices' edges included.
TEST(CredentialTreeTest, FillerInSlicesEndsAsAFillInOneGo)
{
    QList<CredentialConfig> entries;
    // Since 37 and 1000 share no factor, i * 37 % 1000 gives each number once: i = 1 gives 37 and
    // i = 28 gives 36. The names are thus distinct and far from sorted. Every seventh entry is
    // unusable and every third is an OS one, so both groups hold both kinds.
    for (int i = 0; i < 1000; ++i)
    {
        entries.append(entry(QStringLiteral("%1host %2")
                                 .arg(i % 7 ? QString() : QStringLiteral("!"))
                                 .arg((i * 37) % 1000),
                             i % 3 ? Type::ACCESS : Type::OS));
    }
    // Both fills get the same order, so a difference between the trees can come only from the
    // slicing.
    const QList<int> order = CredentialTree::rowOrder(entries);

    // With ItemIsAutoTristate Qt derives a group's box from its children, without it the box is a
    // stored value; slicing must not change the outcome in either case.
    for (const Qt::ItemFlags group_flags : {Qt::ItemFlags(), Qt::ItemFlags(Qt::ItemIsAutoTristate)})
    {
        SCOPED_TRACE(group_flags.toInt());
        QTreeWidget whole;
        CredentialTree::fill(&whole, entries, order, makeItem, group_flags);

        QTreeWidget sliced;
        // The filler keeps a plain pointer to the tree, so it is declared after the tree and
        // destroyed before it.
        CredentialTree::Filler filler(&sliced, entries, order, makeItem, group_flags);
        int calls = 0;
        // The deadline has passed before the call begins, so each call makes just the few rows
        // that fillUntil() guarantees.
        while (!filler.fillUntil(QDeadlineTimer(0)))
        {
            ++calls;
            // Ends the test instead of looping forever if the calls stop making progress.
            ASSERT_LT(calls, 1000);
            EXPECT_EQ(sliced.topLevelItemCount(), 0);
        }
        // Proves that the work was really split; a filler that did everything at once would pass
        // the comparison below as well.
        EXPECT_GT(calls, 2);
        EXPECT_EQ(dump(sliced), dump(whole));
        // Two group lines and 1000 rows make 1002, which rules out two trees that are equal
        // because both lack rows.
        EXPECT_EQ(dump(sliced).size(), 2 + entries.size());
        // Done means done: a further call adds nothing.
        EXPECT_TRUE(filler.fillUntil(QDeadlineTimer(0)));
        EXPECT_EQ(dump(sliced), dump(whole));
    }

    // Dropped half-way, a filler leaves the tree as it was.
    QTreeWidget tree;
    {
        // The inner block destroys the filler after one call, before the tree is looked at.
        CredentialTree::Filler filler(&tree, entries, order, makeItem);
        EXPECT_FALSE(filler.fillUntil(QDeadlineTimer(0)));
    }
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

// A credentials file may carry a user name of millions of characters: the row shows a cut of
// it, which the view lays out in no time; texts that fit are left as they are.
TEST(CredentialTreeTest, HugeTextsAreCutOnTheRowsButNotInTheEntries)
{
    CredentialConfig huge = entry(QStringLiteral("Huge"), Type::ACCESS);
    // Three million characters, so that laying out the uncut text would be felt when the column is
    // measured below.
    huge.username = QString(3'000'000, QLatin1Char('u'));
    CredentialConfig plain = entry(QStringLiteral("Plain"), Type::ACCESS);
    plain.username = QStringLiteral("admin");
    const QList<CredentialConfig> entries{huge, plain};

    // As the import dialog makes its rows: name and user name.
    auto make_item = [](const CredentialConfig& credential, int index)
    {
        QTreeWidgetItem* item = makeItem(credential, index);
        item->setText(1, credential.username);
        return item;
    };
    QTreeWidget tree;
    tree.setColumnCount(2);
    CredentialTree::fill(&tree, entries, make_item);
    tree.resize(400, 200);
    tree.show();
    // Measuring the column makes the view work out the size of the cell's text, the step that a
    // huge text would hold up.
    tree.resizeColumnToContents(1);

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* group = tree.topLevelItem(0);
    ASSERT_EQ(group->childCount(), 2);
    const QString shown = group->child(0)->text(1);
    // The ellipsis counts towards the limit, so the cut text has the full permitted length with
    // the ellipsis as its last character.
    EXPECT_EQ(shown.size(), kMaxDisplayTextLength);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("uuuu")));
    EXPECT_TRUE(shown.endsWith(QChar(u'\u2026')));
    EXPECT_EQ(group->child(0)->text(0), QStringLiteral("Huge"));
    EXPECT_EQ(group->child(1)->text(1), QStringLiteral("admin"));
}

}  // namespace
