#include "client/ui/credentials/credential_list_model.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

namespace
{

using Type = CredentialConfig::Type;

CredentialConfig entry(qint64 id, const QString& name, const QString& user = QStringLiteral("u"),
                       Type type = Type::ACCESS)
{
    CredentialConfig credential;
    credential.id = id;
    credential.type = type;
    credential.name = name;
    credential.username = user;
    credential.password = SecureString(user.isEmpty() ? QString() : QStringLiteral("secret"));
    return credential;
}

QList<qint64> ids(const CredentialListModel& model)
{
    QList<qint64> result;
    for (int row = 0; row < model.rowCount(); ++row) result.append(model.credentialAt(row)->id);
    return result;
}

TEST(CredentialListModelTest, SortsByColumnAndOrder)
{
    struct Case
    {
        const char* what;
        QList<CredentialConfig> rows;
        int column;
        Qt::SortOrder order;
        QList<qint64> expected;
    };
    const QList<CredentialConfig> servers = {entry(1, QStringLiteral("Server 10")),
                                             entry(2, QStringLiteral("server 9")),
                                             entry(3, QStringLiteral("Server 2"))};
    const QList<CredentialConfig> twins = {entry(1, QStringLiteral("Same"), QStringLiteral("b")),
                                           entry(2, QStringLiteral("alpha")),
                                           entry(3, QStringLiteral("same"), QStringLiteral("a")),
                                           entry(4, QStringLiteral("Same"), QStringLiteral("c"))};
    const QList<CredentialConfig> mixed = {
        entry(1, QStringLiteral("a"), QStringLiteral("root"), Type::OS),
        entry(2, QStringLiteral("b"), QStringLiteral("admin")),
        entry(3, QStringLiteral("c"), QString(), Type::OS),  // damaged
        entry(4, QStringLiteral("d"), QStringLiteral("bob"))};
    const Case cases[] = {
        {"numbers by value, case ignored", servers, 0, Qt::AscendingOrder, {3, 2, 1}},
        {"descending", servers, 0, Qt::DescendingOrder, {1, 2, 3}},
        {"equal names keep order ascending", twins, 0, Qt::AscendingOrder, {2, 1, 3, 4}},
        {"equal names keep order descending", twins, 0, Qt::DescendingOrder, {1, 3, 4, 2}},
        {"type in English", mixed, 2, Qt::AscendingOrder, {2, 4, 1, 3}},
        {"damaged first by user name", mixed, 1, Qt::AscendingOrder, {3, 2, 4, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CredentialListModel model;
        model.setCredentials(c.rows);
        model.sort(c.column, c.order);
        EXPECT_EQ(ids(model), c.expected);

        // The stored sort applies to a list handed over later.
        CredentialListModel again;
        again.sort(c.column, c.order);
        again.setCredentials(c.rows);
        EXPECT_EQ(ids(again), c.expected);
    }
}

TEST(CredentialListModelTest, KeepsHandedOrderUntilAskedAndIgnoresInvalidColumn)
{
    CredentialListModel model;
    model.setCredentials({entry(5, QStringLiteral("zeta")), entry(6, QStringLiteral("Alpha"))});
    EXPECT_EQ(ids(model), (QList<qint64>{5, 6}));

    model.sort(0, Qt::AscendingOrder);
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    for (const int column : {-1, 3})
    {
        model.sort(column, Qt::DescendingOrder);
        EXPECT_EQ(ids(model), (QList<qint64>{6, 5}));
    }
    EXPECT_EQ(about.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    // The ignored request did not change the stored order either.
    model.setCredentials({entry(5, QStringLiteral("zeta")), entry(6, QStringLiteral("Alpha"))});
    EXPECT_EQ(ids(model), (QList<qint64>{6, 5}));
}

TEST(CredentialListModelTest, ShowsTextsAndIconsButNeverThePassword)
{
    CredentialListModel model;
    model.setCredentials({entry(1, QStringLiteral("Office"), QStringLiteral("bob")),
                          entry(2, QStringLiteral("Server"), QStringLiteral("root"), Type::OS),
                          entry(3, QStringLiteral("Broken"), QString(), Type::OS)});
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("User Name"));
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());

    struct Cell
    {
        int row, column;
        const char* text;
        const char* icon;  // cache key of the expected icon, or null for none
    };
    const QIcon product(QStringLiteral(":/img/keys.svg"));
    const QIcon os(QStringLiteral(":/img/key-os.svg"));
    const QIcon damaged(QStringLiteral(":/img/key-corrupted.svg"));
    const Cell cells[] = {{0, 0, "Office", "product"},
                          {0, 1, "bob", nullptr},
                          {0, 2, "Fyrel Credentials", nullptr},
                          {1, 0, "Server", "os"},
                          {1, 2, "OS Credentials", nullptr},
                          {2, 0, "Broken", "damaged"},
                          {2, 1, "", nullptr}};
    for (const Cell& cell : cells)
    {
        SCOPED_TRACE(cell.text);
        const QModelIndex index = model.index(cell.row, cell.column);
        EXPECT_EQ(index.data().toString(), QString::fromLatin1(cell.text));
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (!cell.icon)
        {
            EXPECT_FALSE(decoration.isValid());
            continue;
        }
        const QIcon& expected = qstrcmp(cell.icon, "product") == 0 ? product
                                : qstrcmp(cell.icon, "os") == 0    ? os
                                                                   : damaged;
        EXPECT_EQ(decoration.value<QIcon>().pixmap(16).toImage(), expected.pixmap(16).toImage());
    }
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            for (int role = 0; role < Qt::UserRole + 2; ++role)
            {
                const QVariant value = model.index(row, column).data(role);
                EXPECT_NE(value.toString(), QStringLiteral("secret"));
            }
        }
    }
    EXPECT_FALSE(model.index(0, 3).data().isValid());
    EXPECT_EQ(model.credentialAt(-1), nullptr);
    EXPECT_EQ(model.credentialAt(3), nullptr);
    EXPECT_EQ(model.rowOf(99), -1);
    EXPECT_EQ(CredentialListModel().rowOf(1), -1);
}

TEST(CredentialListModelTest, CurrentRowFollowsItsEntryThroughSorts)
{
    CredentialListModel model;
    model.setCredentials({entry(1, QStringLiteral("b")), entry(2, QStringLiteral("c")),
                          entry(3, QStringLiteral("a"))});
    QTreeView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(1, 1));  // "c"
    ASSERT_EQ(view.currentIndex().row(), 1);

    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(view.currentIndex().row(), 2);
    EXPECT_EQ(view.currentIndex().column(), 1);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(2, QModelIndex()));
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(view.currentIndex().row(), 0);
    EXPECT_EQ(model.credentialAt(view.currentIndex().row())->id, 2);
}

}  // namespace
