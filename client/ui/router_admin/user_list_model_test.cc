#include "client/ui/router_admin/user_list_model.h"

#include "messages/router_admin.pb.h"

#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

struct Row
{
    qint64 id;
    const char* name;
    quint32 sessions;
    quint32 flags;
};

proto::router::UserList listOf(std::initializer_list<Row> rows)
{
    proto::router::UserList list;
    for (const Row& row : rows)
    {
        proto::router::User* user = list.add_user();
        user->set_entry_id(row.id);
        user->set_name(row.name);
        user->set_sessions(row.sessions);
        user->set_flags(row.flags);
    }
    return list;
}

QStringList column(const UserListModel& model, int section)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, section)).toString());
    return texts;
}

QStringList ids(const UserListModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(QString::number(model.userAt(row)->entry_id));
    return texts;
}

// The name collator follows the default locale; numeric mode needs a real one, not "C".
class UserListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        old_locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(old_locale_); }

private:
    QLocale old_locale_;
};

QImage iconImage(const QVariant& value)
{
    return value.value<QIcon>().pixmap(16, 16).toImage();
}

TEST_F(UserListModelTest, CellsHeadersAndIcons)
{
    UserListModel model;
    model.setUsers(listOf({{1, "admin", 1 | 2, 1},
                           {2, "mgr", 2 | 16, 1},
                           {3, "hostonly", 4, 0},
                           {4, "relay", 8, 1},
                           {5, "all", 31, 1},
                           {6, "none", 0, 6}}));

    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    EXPECT_EQ(column(model, 0), QStringList({QStringLiteral("admin"), QStringLiteral("mgr"),
                                             QStringLiteral("hostonly"), QStringLiteral("relay"),
                                             QStringLiteral("all"), QStringLiteral("none")}));
    EXPECT_EQ(column(model, 1),
              QStringList({QStringLiteral("Yes"), QStringLiteral("Yes"), QStringLiteral("No"),
                           QStringLiteral("Yes"), QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(column(model, 2),
              QStringList({QStringLiteral("Administrator, Operator"),
                           QStringLiteral("Manager, Operator"), QString(), QString(),
                           QStringLiteral("Administrator, Manager, Operator"), QString()}));

    const QImage user = QIcon(QStringLiteral(":/img/user.svg")).pixmap(16, 16).toImage();
    const QImage locked = QIcon(QStringLiteral(":/img/locked-user.svg")).pixmap(16, 16).toImage();
    ASSERT_FALSE(user.isNull());
    ASSERT_NE(user, locked);
    EXPECT_EQ(iconImage(model.data(model.index(0, 0), Qt::DecorationRole)), user);
    EXPECT_EQ(iconImage(model.data(model.index(2, 0), Qt::DecorationRole)), locked);
    EXPECT_EQ(iconImage(model.data(model.index(5, 0), Qt::DecorationRole)), locked);
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(model.index(6, 0)).isValid());

    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Enabled"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Session Types"));
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    EXPECT_EQ(model.userAt(-1), nullptr);
    EXPECT_EQ(model.userAt(6), nullptr);
    EXPECT_EQ(model.rowOf(4), 3);
    EXPECT_EQ(model.rowOf(99), -1);

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(UserListModelTest, SortsOnTheClientAndKeepsTheSortForNewPages)
{
    UserListModel model;
    const auto page = listOf({{1, "user10", 2, 1},
                              {2, "Bob", 1, 0},
                              {3, "user2", 16, 1},
                              {4, "bob", 2, 1},
                              {5, "alice", 2, 0}});
    model.setUsers(page);
    EXPECT_EQ(ids(model).join(QLatin1Char(',')).toStdString(), "1,2,3,4,5") << "router order";

    const struct
    {
        int column;
        Qt::SortOrder order;
        const char* ids;
    } sorts[] = {
        // Numeric mode: user2 before user10; Bob and bob are equal and keep the router order.
        {0, Qt::AscendingOrder, "5,2,4,3,1"},
        {0, Qt::DescendingOrder, "1,3,2,4,5"},
        // By character code: "No" before "Yes".
        {1, Qt::AscendingOrder, "2,5,1,3,4"},
        {2, Qt::AscendingOrder, "2,3,1,4,5"},
        {2, Qt::DescendingOrder, "1,4,5,3,2"},
    };
    for (const auto& s : sorts)
    {
        UserListModel fresh;
        fresh.setUsers(page);
        fresh.sort(s.column, s.order);
        EXPECT_EQ(ids(fresh).join(QLatin1Char(',')).toStdString(), s.ids)
            << s.column << " " << s.order;
    }

    model.sort(0, Qt::DescendingOrder);
    model.clear();
    model.setUsers(listOf({{8, "a", 2, 1}, {9, "c", 2, 1}, {10, "b", 2, 1}}));
    EXPECT_EQ(ids(model).join(QLatin1Char(',')).toStdString(), "9,10,8");
}

TEST_F(UserListModelTest, PersistentIndexesFollowTheAccountAndBadColumnsDoNothing)
{
    UserListModel model;
    model.setUsers(listOf({{7, "zed", 2, 1}, {3, "amy", 2, 1}, {4, "kim", 2, 1}}));
    const QPersistentModelIndex zed(model.index(0, 2));

    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    model.sort(3, Qt::AscendingOrder);
    model.sort(-1, Qt::AscendingOrder);
    EXPECT_EQ(about.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(ids(model).join(QLatin1Char(',')), QStringLiteral("7,3,4"));

    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(zed.isValid());
    EXPECT_EQ(zed.row(), 2);
    EXPECT_EQ(zed.column(), 2);
    EXPECT_EQ(model.userAt(zed.row())->entry_id, 7);
}

}  // namespace
