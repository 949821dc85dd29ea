/*
 * Drives the host list model the way a view and a page do and checks both what it shows and which
 * signals it sends. Tests feed it records from small builders, sort, merge, fill or remove, then
 * read back ids in row order, cell texts and icons. Signal spies are created after the setup steps
 * whose signals should not count, so a count belongs to the operation under test. A second model
 * loaded through setHosts() serves as the reference for the fill in pieces, which must end in the
 * same row order. The fixture pins the default locale first, since collation and number order
 * depend on it.
 */
#include "client/ui/management/local_host_list_model.h"

#include <QIcon>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The default address makes the record valid, so a test that doesn't care about validity gets the
// ordinary icon. Passing an empty QString() instead gives a record whose isValid() is false.
// Fields not set here keep their defaults, so a time left alone shows as an empty cell.
LocalHostConfig host(qint64 id, const QString& name,
                     const QString& address = QStringLiteral("10.0.0.1"))
{
    LocalHostConfig config;
    config.id = id;
    config.name = name;
    config.address = address;
    return config;
}

class LocalHostListModelTest : public testing::Test
{
protected:
    // The locale is set before the model is made because a default-constructed QCollator takes the
    // default locale in force at that moment. Setting it afterwards would leave the model's
    // collator on the machine's own locale.
    void SetUp() override
    {
        old_locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model_ = std::make_unique<LocalHostListModel>(nullptr);
    }
    // The model goes first, so it never lives on under the restored locale. The default locale is
    // process-wide, and without the restore it would leak into later tests of the same binary.
    void TearDown() override
    {
        model_.reset();
        QLocale::setDefault(old_locale_);
    }

    // Reads the cells through index() and data(), as a view does, so it checks the shown text and
    // not the stored field.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < model_->rowCount(); ++row)
            texts.append(model_->index(row, column).data().toString());
        return texts;
    }
    // Reads the stored rows directly. Comparing ids and not texts also shows the order of rows
    // whose texts tie.
    QList<qint64> ids() const
    {
        QList<qint64> result;
        for (const auto& config : model_->hosts()) result.append(config.id);
        return result;
    }
    QString iconName(int row) const
    {
        // The icon's name is not kept; compare by the pixmap cache key of a fresh icon instead.
        const QIcon icon = model_->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        // Both icons are rendered at 16x16 and their pixels compared, because two icons made
        // separately from the same picture have different cache keys. The first name that matches
        // is returned, and an empty string when none does.
        for (const char* name :
             {"computer", "computer-online", "computer-offline", "computer-unknown"})
        {
            const QIcon expected(QStringLiteral(":/img/%1.svg").arg(QLatin1String(name)));
            if (icon.pixmap(16, 16).toImage() == expected.pixmap(16, 16).toImage())
                return QLatin1String(name);
        }
        return QString();
    }

    QLocale old_locale_;
    std::unique_ptr<LocalHostListModel> model_;
};

TEST_F(LocalHostListModelTest, EmptyModelHasSevenColumnsAndFindsNothing)
{
    EXPECT_EQ(model_->rowCount(), 0);
    EXPECT_EQ(model_->columnCount(), 7);
    EXPECT_EQ(model_->hostAt(0), nullptr);
    EXPECT_EQ(model_->rowOf(1), -1);
    // Section 7 is one past the last column, COLUMN_STATUS at 6.
    EXPECT_FALSE(model_->headerData(7, Qt::Horizontal).isValid());
    EXPECT_FALSE(model_->headerData(0, Qt::Vertical).isValid());
    EXPECT_EQ(model_->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Address / ID"));

    LocalHostConfig config = host(1, QStringLiteral("a"));
    EXPECT_FALSE(model_->updateHost(config));
    EXPECT_FALSE(model_->removeHost(1));
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    // Neither call has anything to change: host 1 is not listed and no status is stored. Both must
    // stay silent, as a dataChanged here would have to name rows that don't exist.
    model_->setConnectTime(1, 100);
    model_->clearOnlineStatuses();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LocalHostListModelTest, CommentIsOneLineInTheCellAndWholeInTheToolTip)
{
    LocalHostConfig config = host(1, QStringLiteral("a"));
    // The text holds all three kinds of line break. "\r\n" has to become one space: replacing its
    // two characters separately would put two spaces between "one" and "two".
    config.comment = QStringLiteral("one\r\ntwo\nthree\rfour");
    model_->setHosts({config});
    const QModelIndex cell = model_->index(0, LocalHostListModel::COLUMN_COMMENT);
    EXPECT_EQ(cell.data().toString(), QStringLiteral("one two three four"));
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), config.comment);
    EXPECT_FALSE(model_->index(0, 0).data(Qt::ToolTipRole).isValid());
}

TEST_F(LocalHostListModelTest, SortsStablyByNameWithNumbersByValue)
{
    // "Alpha" and "alpha" compare equal: they keep their relative order in both directions.
    model_->setHosts({host(1, QStringLiteral("host10")), host(2, QStringLiteral("Alpha")),
                      host(3, QStringLiteral("host2")), host(4, QStringLiteral("alpha"))});
    model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
    // Ascending gives Alpha, alpha, host2, host10: 2 comes before 10 by value, where plain text
    // order would put "host10" first.
    EXPECT_EQ(ids(), (QList<qint64>{2, 4, 3, 1}));
    model_->sort(LocalHostListModel::COLUMN_NAME, Qt::DescendingOrder);
    // Descending is not the ascending list reversed, which would be 1, 3, 4, 2. The tied hosts 2
    // and 4 keep their order, so the sort has to swap the comparison and not the result.
    EXPECT_EQ(ids(), (QList<qint64>{1, 3, 2, 4}));

    // An unknown column is ignored and stores nothing.
    model_->sort(9, Qt::AscendingOrder);
    EXPECT_EQ(ids(), (QList<qint64>{1, 3, 2, 4}));
}

TEST_F(LocalHostListModelTest, NumbersSortByValueWhateverTheProcessLocale)
{
    // A session started with LANG=C has the C locale, whose collation is by code points.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)})
    {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // A new model is needed for each locale, since changing the default does not reach a
        // QCollator that already exists.
        model_ = std::make_unique<LocalHostListModel>(nullptr);
        model_->setHosts({host(1, QStringLiteral("10.77.0.10"), QStringLiteral("10.77.0.10")),
                          host(2, QStringLiteral("Host9"), QStringLiteral("10.77.0.2")),
                          host(3, QStringLiteral("10.77.0.2"), QStringLiteral("10.77.0.9")),
                          host(4, QStringLiteral("host10"), QStringLiteral("10.77.0.100"))});
        model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
        EXPECT_EQ(ids(), (QList<qint64>{3, 1, 2, 4}));
        model_->sort(LocalHostListModel::COLUMN_ADDRESS, Qt::AscendingOrder);
        // The last parts run 2, 9, 10, 100. As plain text the order would be 10, 100, 2, 9, that
        // is hosts 1, 4, 2, 3.
        EXPECT_EQ(ids(), (QList<qint64>{2, 3, 1, 4}));
    }
}

TEST_F(LocalHostListModelTest, TimesShowOnlyWhenPositiveAndSortAsNumbers)
{
    LocalHostConfig never = host(1, QStringLiteral("never"));
    LocalHostConfig late = host(2, QStringLiteral("late"));
    late.create_time = 2000000000;
    LocalHostConfig early = host(3, QStringLiteral("early"));
    early.create_time = 1000000000;
    LocalHostConfig negative = host(4, QStringLiteral("negative"));
    negative.create_time = -5;
    model_->setHosts({late, never, early, negative});

    model_->sort(LocalHostListModel::COLUMN_CREATED, Qt::AscendingOrder);
    // The sort uses the stored numbers -5, 0, 1000000000 and 2000000000. The first two both show
    // an empty cell, yet -5 still sorts before 0, so the order can't come from the shown text.
    EXPECT_EQ(ids(), (QList<qint64>{4, 1, 3, 2}));
    EXPECT_TRUE(model_->index(0, LocalHostListModel::COLUMN_CREATED).data().toString().isEmpty());
    EXPECT_TRUE(model_->index(1, LocalHostListModel::COLUMN_CREATED).data().toString().isEmpty());
    EXPECT_FALSE(model_->index(2, LocalHostListModel::COLUMN_CREATED).data().toString().isEmpty());
}

TEST_F(LocalHostListModelTest, StatusesDecideTextAndIconAndGoWithTheirHosts)
{
    LocalHostConfig invalid = host(3, QStringLiteral("c"), QString());
    model_->setHosts({host(1, QStringLiteral("a")), host(2, QStringLiteral("b")), invalid});
    // The icon check for host 3 rests on this record being invalid, so the test stops here if an
    // empty address should ever become acceptable.
    ASSERT_FALSE(invalid.isValid());

    model_->setOnlineStatus(1, OnlineStatus::ONLINE);
    model_->setOnlineStatus(2, OnlineStatus::OFFLINE);
    model_->setOnlineStatus(3, OnlineStatus::ONLINE);
    model_->setOnlineStatus(99, OnlineStatus::ONLINE);  // Not listed: dropped.

    // The invalid host still shows its status as text; being invalid changes its icon alone.
    EXPECT_EQ(column(LocalHostListModel::COLUMN_STATUS),
              (QStringList{QStringLiteral("Online"), QStringLiteral("Offline"),
                           QStringLiteral("Online")}));
    EXPECT_EQ(iconName(0), QStringLiteral("computer-online"));
    EXPECT_EQ(iconName(1), QStringLiteral("computer-offline"));
    EXPECT_EQ(iconName(2), QStringLiteral("computer-unknown"));  // Invalid beats its status.

    // A status for a host not listed was not kept for later.
    model_->updateHosts({host(1, QStringLiteral("a")), host(2, QStringLiteral("b")), invalid,
                         host(99, QStringLiteral("z"))});
    EXPECT_EQ(iconName(model_->rowOf(99)), QStringLiteral("computer"));
    EXPECT_EQ(iconName(model_->rowOf(1)), QStringLiteral("computer-online"));

    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    model_->clearOnlineStatuses();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model_->index(0, 0));
    // One signal covers the whole table, from the first cell to row 3 (four hosts after the
    // merge), column 6. It has to span both ends because a status shows in the icon of column 0
    // and in the text of column 6.
    EXPECT_EQ(changed[0][1].toModelIndex(), model_->index(3, 6));
    EXPECT_EQ(iconName(model_->rowOf(1)), QStringLiteral("computer"));
    model_->clearOnlineStatuses();
    // The second call finds no status left to clear and announces nothing, so the count stays at
    // one.
    EXPECT_EQ(changed.count(), 1);

    model_->setOnlineStatus(2, OnlineStatus::SKIPPED);
    EXPECT_EQ(model_->index(model_->rowOf(2), 6).data().toString(), QStringLiteral("Skipped"));
    // The same hosts are set again, so the empty cell afterwards shows that setHosts() drops
    // statuses even for hosts that stay, unlike updateHosts().
    model_->setHosts(model_->hostConfigs());
    EXPECT_TRUE(model_->index(model_->rowOf(2), 6).data().toString().isEmpty());
}

TEST_F(LocalHostListModelTest, RowsOfOneStatusShareOneIconAcrossCalls)
{
    // The view asks for every changed row's icon at each online result; an icon made per call
    // parsed its file and rendered it anew each time, which grew the heap with every reload.
    model_->setHosts({host(1, QStringLiteral("a")), host(2, QStringLiteral("b")),
                      host(3, QStringLiteral("c"), QString())});
    // Copies of one QIcon share a cache key, while icons constructed separately get different ones
    // even for the same file. Equal keys therefore prove that the model hands out one stored icon.
    const auto key = [this](qint64 id)
    {
        return model_->index(model_->rowOf(id), 0)
            .data(Qt::DecorationRole)
            .value<QIcon>()
            .cacheKey();
    };
    const qint64 plain = key(1);
    EXPECT_EQ(key(1), plain);
    EXPECT_EQ(key(2), plain);
    for (const OnlineStatus status : {OnlineStatus::ONLINE, OnlineStatus::OFFLINE})
    {
        model_->setOnlineStatus(1, status);
        model_->setOnlineStatus(2, status);
        const qint64 shown = key(1);
        EXPECT_NE(shown, plain);
        EXPECT_EQ(key(1), shown);
        EXPECT_EQ(key(2), shown);
    }
    // The two sides are two separate calls to data(), so this fails if the icon of an invalid host
    // is made anew on each request.
    EXPECT_EQ(key(3), key(3));
}

TEST_F(LocalHostListModelTest, MergeRemovesUpdatesAppendsAndKeepsTheSelection)
{
    model_->setHosts(
        {host(1, QStringLiteral("b")), host(2, QStringLiteral("c")), host(3, QStringLiteral("d"))});
    model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
    model_->setOnlineStatus(3, OnlineStatus::ONLINE);

    QItemSelectionModel selection(model_.get());
    // Host 3 starts at row 2, in the order b, c, d. The selection model holds persistent indexes,
    // which survive the merge if rows are removed, inserted and moved through the proper
    // announcements, but not a model reset.
    selection.setCurrentIndex(model_->index(model_->rowOf(3), 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy layout(model_.get(), &QAbstractItemModel::layoutChanged);

    // 2 removed, 1 renamed so it sorts last, 4 added with a name that sorts first.
    model_->updateHosts(
        {host(3, QStringLiteral("z")), host(1, QStringLiteral("b")), host(4, QStringLiteral("a"))});

    EXPECT_EQ(removed.count(), 1);
    // Of the two rows updated in place only the renamed one is announced; host 1 came as it was.
    ASSERT_EQ(changed.count(), 1);
    // Host 3 is reported at row 1: host 2 has already left row 1 and the sort has not yet run. The
    // row number thus fixes the order of steps as remove, update, append, sort.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 1);
    ASSERT_EQ(inserted.count(), 1);
    // The arguments after the parent are the first and last new row. Host 4 enters at row 2,
    // behind the two kept hosts, and reaches row 0 through the sort that follows.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(layout.count(), 1);

    EXPECT_EQ(column(0),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("z")}));
    // The selection followed host 3 to its new row, and its status stayed.
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(model_->hostAt(selection.selectedRows().first().row())->id, 3);
    EXPECT_EQ(model_->index(model_->rowOf(3), 6).data().toString(), QStringLiteral("Online"));
}

// Most rows of a large list going: neighbours leave together, and rows that go from all over the
// list rebuild it in one reset. Either way the model holds the kept hosts, renamed and added ones
// in their sorted places, with the statuses of the kept ones only.
TEST_F(LocalHostListModelTest, MergeRemovingMostRowsAnnouncesBlocksOrOneReset)
{
    constexpr int kRows = 600;
    struct Case
    {
        const char* what;
        std::function<bool(int)> keep;  // By row in name order (the host id less one).
        int removals;
        int resets;
    };
    const int blocks = static_cast<int>(LocalHostListModel::kMaxRemovedBlocks);
    // The limit itself still leaves block by block. With the third case rows 0, 9, up to 567 go,
    // which is 64 single rows and 64 removals. The fourth adds row 576, making 65 places, so the
    // merge becomes one reset with no removal signals. In the second, rows 0-99, 200-299 and
    // 400-499 go as three blocks.
    const Case cases[] = {
        {"the last rows", [](int row) { return row < 10; }, 1, 0},
        {"three runs", [](int row) { return row / 100 % 2 == 1; }, 3, 0},
        {"as many single rows as leave one by one",
         [&](int row) { return row % 9 != 0 || row / 9 >= blocks; }, blocks, 0},
        {"one single row more", [&](int row) { return row % 9 != 0 || row / 9 > blocks; }, 0, 1},
        {"every other row", [](int row) { return row % 2 == 0; }, 0, 1},
    };
    for (const Case& c : cases)
    {
        QList<LocalHostConfig> all;
        QList<LocalHostConfig> fresh;
        QStringList expected;
        for (int row = 0; row < kRows; ++row)
        {
            // The number is padded to four digits, so name order equals row order and the keep
            // functions can reason about rows directly.
            const QString name = QStringLiteral("host %1").arg(row + 1, 4, 10, QLatin1Char('0'));
            all.append(host(row + 1, name));
            if (!c.keep(row))
                continue;
            fresh.append(host(row + 1, name));
            expected.append(name);
        }
        // One kept host renamed to sort first, one new host sorting last.
        const qint64 renamed = fresh.last().id;
        // The last kept host is renamed to sort first, so its name moves from the end of the
        // expected list to the front. This shows that the rename and the sort are applied in the
        // reset path as well.
        fresh.last().name = QStringLiteral("aaa");
        expected.removeLast();
        expected.prepend(QStringLiteral("aaa"));
        fresh.append(host(kRows + 1, QStringLiteral("zzz")));
        expected.append(QStringLiteral("zzz"));

        model_->setHosts(all);
        model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
        model_->setOnlineStatus(renamed, OnlineStatus::ONLINE);
        // Finds the first host that the case removes. Ids start at 1 and each case removes at
        // least one row, so the 0 at the end is not reached.
        const qint64 gone = [&]
        {
            for (int row = 0; row < kRows; ++row)
                if (!c.keep(row))
                    return qint64{row + 1};
            return qint64{0};
        }();
        model_->setOnlineStatus(gone, OnlineStatus::OFFLINE);

        QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
        // The return value must agree with the reset signal, because a caller relies on it to know
        // that selection and current row were lost.
        const bool was_reset = model_->updateHosts(fresh);

        EXPECT_EQ(removed.count(), c.removals) << c.what;
        EXPECT_EQ(reset.count(), c.resets) << c.what;
        EXPECT_EQ(was_reset, c.resets == 1) << c.what;
        EXPECT_EQ(column(0), expected) << c.what;
        EXPECT_EQ(model_->rowOf(gone), -1) << c.what;
        EXPECT_EQ(model_->index(model_->rowOf(renamed), 6).data().toString(),
                  QStringLiteral("Online"))
            << c.what;
        // A host that went and comes back has no status.
        model_->updateHosts(all);
        EXPECT_TRUE(model_->index(model_->rowOf(gone), 6).data().toString().isEmpty()) << c.what;
    }
}

TEST_F(LocalHostListModelTest, MergeWithoutSortAppendsNewHostsAtTheEnd)
{
    model_->setHosts({host(2, QStringLiteral("b")), host(1, QStringLiteral("a"))});
    model_->updateHosts(
        {host(3, QStringLiteral("0")), host(1, QStringLiteral("a")), host(2, QStringLiteral("b"))});
    // Hosts 2 and 1 keep their rows although the fresh list names them the other way round. Host 3
    // goes last although it comes first in that list and its name would sort first.
    EXPECT_EQ(ids(), (QList<qint64>{2, 1, 3}));
}

TEST_F(LocalHostListModelTest, SingleHostChangesDoNotResort)
{
    model_->setHosts({host(1, QStringLiteral("a")), host(2, QStringLiteral("b"))});
    model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);

    EXPECT_TRUE(model_->updateHost(host(1, QStringLiteral("z"))));
    // Host 1 is now "z" but stays in row 0 ahead of "b", despite the ascending name sort.
    EXPECT_EQ(ids(), (QList<qint64>{1, 2}));

    model_->setConnectTime(2, 1700000000);
    EXPECT_EQ(model_->hostAt(1)->connect_time, 1700000000);

    EXPECT_TRUE(model_->removeHost(1));
    // Host 2 moves up from row 1 to row 0. The lookup by id must notice that rows moved, or it
    // would still answer 1.
    EXPECT_EQ(model_->rowOf(2), 0);
    EXPECT_EQ(model_->rowOf(1), -1);
}

}  // namespace

namespace
{

// A list large enough to take many fill steps (several runs, so merges too), with ties in every
// sort column, names whose numbers sort by value, and full records with secrets.
QList<LocalHostConfig> tiedHosts(int count)
{
    QList<LocalHostConfig> hosts;
    for (int i = 0; i < count; ++i)
    {
        // Names repeat every 97 hosts and differ in case for every third one, so index 0 gives
        // "Host0" and index 97 gives "host0", which compare equal. Such ties make an unstable sort
        // or merge visible.
        LocalHostConfig config = host(
            i + 1, (i % 3 == 0 ? QStringLiteral("Host%1") : QStringLiteral("host%1")).arg(i % 97),
            QStringLiteral("10.0.%1.%2").arg(i % 5).arg(i % 11));
        config.comment = QStringLiteral("rack\r\n%1").arg(i % 7);
        config.create_time = 1700000000 + (i % 13);
        config.modify_time = 1700000000 + (i % 17);
        config.connect_time = i % 4 == 0 ? 0 : 1700000000 + (i % 19);
        // These four fields are not shown in any column. They are filled so that a test can prove
        // the rows don't carry them along.
        config.username = QStringLiteral("user");
        config.password = SecureString(QStringLiteral("secret"));
        config.guid = QStringLiteral("guid-%1").arg(i);
        config.extra_fields = "extra";
        hosts.append(config);
    }
    return hosts;
}

TEST_F(LocalHostListModelTest, FillInPiecesEndsLikeSetHostsInEveryOrder)
{
    const QList<LocalHostConfig> hosts = tiedHosts(40000);
    struct Case
    {
        int column;
        Qt::SortOrder order;
    };
    // Column -1 stands for no sort, where the filled rows must keep the order in which the parts
    // were appended.
    const Case cases[] = {
        {-1, Qt::AscendingOrder},
        {LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder},
        {LocalHostListModel::COLUMN_NAME, Qt::DescendingOrder},
        {LocalHostListModel::COLUMN_ADDRESS, Qt::AscendingOrder},
        {LocalHostListModel::COLUMN_COMMENT, Qt::DescendingOrder},
        {LocalHostListModel::COLUMN_CREATED, Qt::AscendingOrder},
        {LocalHostListModel::COLUMN_LAST_CONNECT, Qt::DescendingOrder},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.column);
        LocalHostListModel reference(nullptr);
        reference.sort(c.column, c.order);
        reference.setHosts(hosts);

        model_ = std::make_unique<LocalHostListModel>(nullptr);
        model_->sort(c.column, c.order);
        // One row is shown before the fill starts, which gives the loop below something to see
        // unchanged. The spy comes after this call so that its reset is not counted.
        model_->setHosts({host(99999, QStringLiteral("shown before"))});
        QSignalSpy resets(model_.get(), &QAbstractItemModel::modelReset);
        model_->beginFill();
        for (qsizetype i = 0; i < hosts.size(); i += 1000) model_->appendToFill(hosts.mid(i, 1000));
        int calls = 0;
        // An expired deadline: one step a call.
        while (!model_->continueFill(QDeadlineTimer(0)))
        {
            ++calls;
            // The rows shown stay until the new ones are in place.
            ASSERT_EQ(model_->rowCount(), 1);
        }
        // More than ten unfinished calls show that the work really is split up; a fill that
        // ignored its deadline would finish in the first call.
        EXPECT_GT(calls, 10);
        EXPECT_EQ(resets.count(), 1);
        EXPECT_FALSE(model_->isFilling());

        ASSERT_EQ(model_->rowCount(), reference.rowCount());
        // The loop stops at the first difference and reports once, not up to 40000 times. As ids
        // are unique, it also compares the order of rows with equal texts.
        bool same = true;
        for (int row = 0; row < reference.rowCount() && same; ++row)
            same = model_->hostAt(row)->id == reference.hostAt(row)->id;
        EXPECT_TRUE(same);
        // Checks that the lookup by id was renewed along with the rows, at the first, a middle and
        // the last id.
        for (qint64 id : {qint64{1}, qint64{20000}, qint64{40000}})
            EXPECT_EQ(model_->rowOf(id), reference.rowOf(id)) << id;
    }

    // A row keeps what it shows; the records it gives back carry no secret of the host.
    const QList<LocalHostConfig> given = model_->hostConfigs();
    // first() and last() need a list that is not empty, so this has to be an assertion that ends
    // the test.
    ASSERT_FALSE(given.isEmpty());
    for (const LocalHostConfig& config : {given.first(), given.last()})
    {
        EXPECT_FALSE(config.name.isEmpty());
        EXPECT_FALSE(config.address.isEmpty());
        EXPECT_TRUE(config.username.isEmpty());
        EXPECT_TRUE(config.password.isEmpty());
        EXPECT_TRUE(config.guid.isEmpty());
        EXPECT_TRUE(config.extra_fields.isEmpty());
    }
}

TEST_F(LocalHostListModelTest, FillFollowsASortAskedForMeanwhileAndGivesWayToSetHosts)
{
    const QList<LocalHostConfig> hosts = tiedHosts(20000);
    LocalHostListModel reference(nullptr);
    reference.sort(LocalHostListModel::COLUMN_ADDRESS, Qt::DescendingOrder);
    reference.setHosts(hosts);

    model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
    model_->beginFill();
    model_->appendToFill(hosts);
    // Five steps must leave the fill unfinished, or the sort below would act on rows already in
    // place and not on a fill under way.
    for (int i = 0; i < 5; ++i) ASSERT_FALSE(model_->continueFill(QDeadlineTimer(0)));
    model_->sort(LocalHostListModel::COLUMN_ADDRESS, Qt::DescendingOrder);
    while (!model_->continueFill(QDeadlineTimer(0)))
    {
    }
    ASSERT_EQ(model_->rowCount(), reference.rowCount());
    bool same = true;
    for (int row = 0; row < reference.rowCount() && same; ++row)
        same = model_->hostAt(row)->id == reference.hostAt(row)->id;
    EXPECT_TRUE(same);

    // A new list set meanwhile wins: the fill is dropped.
    model_->beginFill();
    model_->appendToFill(hosts);
    // One step is done so that setHosts() interrupts a fill that has begun its work, not one that
    // has merely been given its hosts.
    ASSERT_FALSE(model_->continueFill(QDeadlineTimer(0)));
    model_->setHosts({host(1, QStringLiteral("only"))});
    EXPECT_FALSE(model_->isFilling());
    // With no fill under way continueFill() answers true, so a caller that loops until true ends
    // even when its fill was dropped. The single row left shows that none of the dropped hosts
    // came in.
    EXPECT_TRUE(model_->continueFill(QDeadlineTimer(0)));
    EXPECT_EQ(model_->rowCount(), 1);
}

TEST_F(LocalHostListModelTest, ManyRowsLeaveAsBlocksOrInOneReset)
{
    QList<LocalHostConfig> hosts;
    for (int i = 1; i <= 400; ++i)
        hosts.append(host(i, QStringLiteral("h%1").arg(i, 3, 10, QLatin1Char('0'))));
    struct Case
    {
        const char* what;
        std::function<bool(int id)> goes;
        int removals;
        int resets;
    };
    // Ids 101 to 300 form one block; 1-10, 51-60 and 391-400 form three. The 200 even ids lie in
    // 200 places, over the limit of 64, and so leave in one reset. The last case asks for nothing
    // that is listed and must send no signal.
    const Case cases[] = {
        {"one run", [](int id) { return id > 100 && id <= 300; }, 1, 0},
        {"three runs", [](int id) { return id <= 10 || (id > 50 && id <= 60) || id > 390; }, 3, 0},
        {"every other row", [](int id) { return id % 2 == 0; }, 0, 1},
        {"none listed", [](int id) { return id > 1000; }, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        model_ = std::make_unique<LocalHostListModel>(nullptr);
        model_->sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
        model_->setHosts(hosts);
        model_->setOnlineStatus(2, OnlineStatus::ONLINE);
        model_->setOnlineStatus(3, OnlineStatus::ONLINE);
        QList<qint64> ids;
        // Runs past the 400 listed hosts on purpose. In the case of even ids 550 are asked for but
        // 200 are listed, and the returned number must count just those that were removed.
        for (int id = 1; id <= 1100; ++id)
        {
            if (c.goes(id))
                ids.append(id);
        }
        QSignalSpy removals(model_.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(model_.get(), &QAbstractItemModel::modelReset);
        // Starts at -2, which is neither a row nor the -1 for nothing removed, so a call that left
        // the variable untouched would be noticed.
        int first = -2;
        const int removed = model_->removeHosts(ids, &first);

        int expected_removed = 0;
        int expected_first = -1;
        for (int id = 1; id <= 400; ++id)
        {
            if (!c.goes(id))
                continue;
            // The padded names sort in id order, so host id sits in row id - 1 before the removal.
            // For the first case that makes row 100 the first to go.
            if (expected_first == -1)
                expected_first = id - 1;
            ++expected_removed;
        }
        EXPECT_EQ(removed, expected_removed);
        EXPECT_EQ(first, expected_first);
        EXPECT_EQ(removals.count(), c.removals);
        EXPECT_EQ(resets.count(), c.resets);
        EXPECT_EQ(model_->rowCount(), 400 - expected_removed);
        for (int id = 1; id <= 400; ++id) EXPECT_EQ(model_->rowOf(id) == -1, c.goes(id)) << id;
        // A status goes with its host; another host's stays.
        if (!c.goes(3))
            EXPECT_EQ(model_->index(model_->rowOf(3), 6).data().toString(),
                      QStringLiteral("Online"));
        if (c.goes(2))
        {
            // Host 2 comes back through a merge, since setHosts() would clear all statuses and
            // prove nothing. An empty status cell then shows that its old status was dropped when
            // the row was removed.
            QList<LocalHostConfig> again = model_->hostConfigs();
            again.append(host(2, QStringLiteral("h002")));
            model_->updateHosts(again);
            EXPECT_TRUE(model_->index(model_->rowOf(2), 6).data().toString().isEmpty());
        }
    }
}

}  // namespace
