/*
 * Exercises the list model of a file panel through its public interface: row order, cells, edits,
 * drags and work that runs across event-loop passes. The helpers build listings as shared protobuf
 * messages, read names back row by row and work out the expected order without the model. A
 * listing of a few entries has its rows when setFileList returns, while a large one leaves the
 * model busy, so those tests go through waitUntilReady before they read the finished rows. Many
 * tests also attach a QAbstractItemModelTester in fatal mode, which stops the run at the first
 * broken rule of the Qt model contract.
 */
#include "client/ui/file_transfer/file_list_model.h"

#include "client/ui/file_transfer/file_mime_data.h"
#include "common/text/formatter.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace
{

// Holds the literal by pointer; the text is copied when listing() writes it into the message.
struct Entry
{
    const char* name;
    bool is_directory;
    uint64_t size;
    int64_t modification_time;
};

// Keeps the entries in the order given, which tests of equal sort keys depend on. The message is
// filled as a local and then moved into a shared const, so nobody can change it once a model holds
// a share.
SharedFileList listing(const std::vector<Entry>& entries)
{
    proto::file_transfer::List list;
    for (const Entry& entry : entries)
    {
        proto::file_transfer::List::Item* item = list.add_item();
        item->set_name(entry.name);
        item->set_is_directory(entry.is_directory);
        item->set_size(entry.size);
        item->set_modification_time(entry.modification_time);
    }
    return std::make_shared<const proto::file_transfer::List>(std::move(list));
}

QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList result;
    for (const char* text : texts) result.append(QString::fromUtf8(text));
    return result;
}

// Asks the model row by row, so the result is the order a view would show.
QStringList names(const FileListModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.nameAt(model.index(row, 0)));
    return result;
}

// Enough entries that the model fills them across event-loop passes, with scattered names of
// mixed case, every tenth a folder, and files of a few types.
SharedFileList largeListing(const std::string& prefix, int count = 20000)
{
    // Picked by i % 5. Entries with i % 10 == 0 are folders and take no suffix, yet ".txt" still
    // occurs, through i = 5, 15 and so on, so the files cover all five kinds.
    static const char* const kSuffixes[] = {".txt", ".PDF", ".png", ".zip", ""};
    proto::file_transfer::List list;
    for (int i = 0; i < count; ++i)
    {
        // The product wraps modulo 2^32, and because the factor is odd, different i give different
        // keys: 1 gives 2654435761 and 2 gives 1013904226. Names are therefore unique, and sorting
        // by name has a single right answer.
        const uint32_t key = static_cast<uint32_t>(i) * 2654435761u;
        const bool is_directory = (i % 10) == 0;
        proto::file_transfer::List::Item* item = list.add_item();
        // Every third entry gets a capital X in front. With the prefix "first " a raw comparison
        // would put "Xfirst" before "first", while the lowered one puts it after, so a sort that
        // forgot to lower names would show.
        item->set_name((i % 3 ? prefix : "X" + prefix) + std::to_string(key) +
                       (is_directory ? "" : kSuffixes[i % 5]));
        item->set_is_directory(is_directory);
        // Sizes fall in 0 to 999, so a large listing has many equal ones. Tests by size can
        // compare neighbours but cannot expect one exact order of names.
        item->set_size(is_directory ? 0 : key % 1000);
        item->set_modification_time(key % 5000);
    }
    return std::make_shared<const proto::file_transfer::List>(std::move(list));
}

// The order the model promises by name: folders ahead, each group by its lowered name.
QStringList expectedByName(const proto::file_transfer::List& list, Qt::SortOrder order)
{
    // The groups are sorted apart and joined at the end, which keeps folders ahead in descending
    // order too.
    QStringList folders;
    QStringList files;
    for (const proto::file_transfer::List::Item& item : list.item())
        (item.is_directory() ? folders : files).append(QString::fromStdString(item.name()));
    const auto by_name = [order](const QString& a, const QString& b)
    {
        // Descending swaps the operands instead of negating the result: a negated "less" would be
        // true for equal names, which std::sort does not permit.
        return order == Qt::AscendingOrder ? a.toLower() < b.toLower() : b.toLower() < a.toLower();
    };
    std::sort(folders.begin(), folders.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    return folders + files;
}

// Waits, with a bound that only catches a hang, for work across passes to end.
bool waitUntilReady(const FileListModel& model)
{
    // qWaitFor keeps processing events while it polls, and the passes need that to run; a plain
    // sleep would stall them. It returns false if the model is still busy after 120 seconds.
    return QTest::qWaitFor([&model] { return !model.isBusy(); }, 120000);
}

// Folders b and A, files c.TXT and B.txt, with sizes and times that order them differently
// from their names.
const std::vector<Entry> kMixed = {
    {"b", true, 0, 300}, {"c.TXT", false, 10, 100}, {"A", true, 0, 200}, {"B.txt", false, 20, 50}};

}  // namespace

// The order is set before the listing arrives, so this checks the order in which the fill places
// rows, not a later re-sort by sort().
TEST(FileListModelTest, SortKeepsFoldersAheadAndOrdersEachGroupByColumn)
{
    struct Case
    {
        int column;
        Qt::SortOrder order;
        QStringList expected;
    };
    // Worked from kMixed: by size, c.TXT (10) comes before B.txt (20); by time, A (200) comes
    // before b (300) and B.txt (50) before c.TXT (100). Column 7 is past the four the model has,
    // and each group is then expected in listing order.
    const QList<Case> cases = {
        {0, Qt::AscendingOrder, strings({"A", "b", "B.txt", "c.TXT"})},
        {0, Qt::DescendingOrder, strings({"b", "A", "c.TXT", "B.txt"})},
        // Folders have no size: they keep the order of the listing.
        {1, Qt::AscendingOrder, strings({"b", "A", "c.TXT", "B.txt"})},
        {1, Qt::DescendingOrder, strings({"b", "A", "B.txt", "c.TXT"})},
        {3, Qt::AscendingOrder, strings({"A", "b", "B.txt", "c.TXT"})},
        {3, Qt::DescendingOrder, strings({"b", "A", "c.TXT", "B.txt"})},
        {7, Qt::AscendingOrder, strings({"b", "A", "c.TXT", "B.txt"})},
    };

    for (const Case& c : cases)
    {
        FileListModel model;
        model.setSortOrder(c.column, c.order);
        model.setFileList(listing(kMixed));
        EXPECT_EQ(names(model), c.expected) << "column " << c.column << " order " << c.order;
    }
}

TEST(FileListModelTest, CellsFlagsAndHeaders)
{
    FileListModel model;
    model.setFileList(listing({{"dir", true, 0, 1700000000}, {"a.txt", false, 2048, 1600000000}}));
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 4);

    const QModelIndex folder = model.index(0, 0);
    const QModelIndex file = model.index(1, 0);
    EXPECT_TRUE(model.isFolder(folder));
    EXPECT_FALSE(model.isFolder(file));
    EXPECT_EQ(model.sizeAt(folder), 0);
    EXPECT_EQ(model.sizeAt(file), 2048);

    // A folder's size cell shows empty text, although sizeAt gives 0 for the same row.
    EXPECT_EQ(model.index(0, 1).data().toString(), QString());
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("Folder"));
    EXPECT_EQ(model.index(0, 3).data().toString(), Formatter::timeToString(1700000000));
    EXPECT_EQ(model.index(1, 1).data().toString(), Formatter::sizeToString(2048));
    // The edit role is asked for here on a column that cannot be edited, and still has to give the
    // displayed text.
    EXPECT_EQ(model.index(1, 3).data(Qt::EditRole).toString(), Formatter::timeToString(1600000000));
    EXPECT_FALSE(qvariant_cast<QIcon>(folder.data(Qt::DecorationRole)).isNull());
    EXPECT_FALSE(qvariant_cast<QIcon>(file.data(Qt::DecorationRole)).isNull());
    EXPECT_FALSE(model.index(1, 2).data(Qt::DecorationRole).isValid());
    // Row 2 and column 4 are each one past the end; both must yield an invalid index.
    EXPECT_FALSE(model.index(2, 0).isValid());
    EXPECT_FALSE(model.index(0, 4).isValid());

    const Qt::ItemFlags base =
        Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // The invalid index stands for the free space of the list, which takes drops and nothing else.
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    EXPECT_EQ(model.flags(folder), base | Qt::ItemIsEditable | Qt::ItemIsDropEnabled);
    // A file's name cell takes edits but no drops, while its other cells take drops but no edits.
    // A folder's name cell takes both.
    EXPECT_EQ(model.flags(file), base | Qt::ItemIsEditable);
    EXPECT_EQ(model.flags(model.index(1, 3)), base | Qt::ItemIsDropEnabled);

    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Modified"));
    // Header text exists for the horizontal header in the display role; another orientation or
    // role gives an invalid variant.
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Qt's beginInsertRows and beginRemoveRows need a last row not below the first. Zero rows would
// mean the range 0 to -1, so both calls here have to skip the notification altogether.
TEST(FileListModelTest, EmptyListingAnnouncesNothing)
{
    FileListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setFileList(listing({}));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
}

TEST(FileListModelTest, HeaderSortCarriesSelectionToTheFirstEntryOfItsName)
{
    FileListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Two files named "z" (a listing from a case-sensitive side may not have that, but nothing
    // forbids it) and a folder "z".
    model.setFileList(listing({{"z", false, 1, 0},
                               {"a", false, 5, 0},
                               {"z", false, 9, 0},
                               {"z", true, 0, 0},
                               {"m", false, 3, 0}}));
    // No sort order was set, so this also pins the default: by name, ascending, with the folder
    // first.
    ASSERT_EQ(names(model), strings({"z", "a", "m", "z", "z"}));

    QItemSelectionModel selection(&model);
    const int m_row = 2;
    selection.select(model.index(m_row, 0), QItemSelectionModel::Select);
    // NoUpdate moves the current index without adding it to the selection. Column 2 is used so
    // that losing the column during the sort would be noticed.
    selection.setCurrentIndex(model.index(0, 2), QItemSelectionModel::NoUpdate);

    // With the folder in row 0, m goes from row 2 to row 3, and the selection has to move with it.
    model.sort(1, Qt::DescendingOrder);  // files: z(9), a(5), m(3), z(1)

    ASSERT_EQ(names(model), strings({"z", "z", "a", "m", "z"}));
    ASSERT_EQ(selection.selectedIndexes().size(), 1);
    EXPECT_EQ(selection.selectedIndexes().first().row(), 3);
    // The folder row kept its place and its column.
    EXPECT_EQ(selection.currentIndex(), model.index(0, 2));

    // A selected file of a duplicated name lands on the first file of that name.
    selection.clearSelection();
    selection.select(model.index(1, 0), QItemSelectionModel::Select);  // z(9)
    // The selected z(9) ends in row 4, but the selection is looked up by name and stops at z(1) in
    // row 1. The folder z in row 0 does not count, since it is of the other kind.
    model.sort(1, Qt::AscendingOrder);  // files: z(1), m(3), a(5), z(9)
    ASSERT_EQ(selection.selectedIndexes().size(), 1);
    EXPECT_EQ(selection.selectedIndexes().first().row(), 1);
}

// The model passes a committed edit on as a signal and answers true; whether the name is
// acceptable is left to the receiver of the signal.
TEST(FileListModelTest, EditsBecomeRequestsAndTheCreateFolderRowIsSingle)
{
    FileListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFileList(listing({{"docs", true, 0, 0}, {"a.txt", false, 1, 0}}));

    QSignalSpy renames(&model, &FileListModel::sig_nameChangeRequest);
    QSignalSpy creates(&model, &FileListModel::sig_createFolderRequest);

    // An unchanged name still asks: the panel decides.
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("a.txt")));
    ASSERT_EQ(renames.count(), 1);
    EXPECT_EQ(renames.at(0).at(0).toString(), QStringLiteral("a.txt"));
    EXPECT_EQ(renames.at(0).at(1).toString(), QStringLiteral("a.txt"));
    EXPECT_EQ(model.nameAt(model.index(1, 0)), QStringLiteral("a.txt"));

    // Only the name cell and the edit role are editable.
    EXPECT_FALSE(model.setData(model.index(1, 2), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("x"), Qt::DisplayRole));
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("x")));
    // The refused edits above must not emit anything, so the count stays at the one from the first
    // commit.
    EXPECT_EQ(renames.count(), 1);

    // Adds a row without a name at the end of the folders. With one folder that is row 1, and
    // a.txt moves down to row 2.
    const QModelIndex row = model.createFolder();
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(row.row(), 1);  // after the last folder, before the first file
    EXPECT_EQ(row.column(), 0);
    EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("Folder"));
    EXPECT_EQ(model.index(1, 3).data().toString(), Formatter::timeToString(0));
    // While that row waits for its name, a second call gives an invalid index and must not add a
    // row, hence the count of 3 below.
    EXPECT_FALSE(model.createFolder().isValid());
    EXPECT_EQ(model.rowCount(), 3);

    // An empty name is committed as it is; the panel refuses it.
    EXPECT_TRUE(model.setData(row, QString()));
    ASSERT_EQ(creates.count(), 1);
    EXPECT_EQ(creates.at(0).at(0).toString(), QString());
    // The commit takes the waiting row away, whatever the name was, so the index in row must not
    // be used from here on.
    EXPECT_EQ(names(model), strings({"docs", "a.txt"}));
    // Committing the new row asks for a folder to be created and must not count as a rename.
    EXPECT_EQ(renames.count(), 1);
}

TEST(FileListModelTest, DragCarriesOneItemPerRowAndDropsComeOnlyFromTheSiblingPanel)
{
    const QString window_type = FileMimeData::createMimeType();
    EXPECT_TRUE(window_type.startsWith(QStringLiteral("application/{")));
    EXPECT_TRUE(window_type.endsWith(QLatin1Char('}')));
    // Each call has to give a new type, because the type is what tells one window's drags from
    // another's.
    EXPECT_NE(window_type, FileMimeData::createMimeType());

    FileListModel left;
    FileListModel right;
    FileListModel other_window;
    // Sharing one type makes left and right the two panels of a window; the third model gets a
    // type of its own.
    left.setMimeType(window_type);
    right.setMimeType(window_type);
    other_window.setMimeType(FileMimeData::createMimeType());

    const auto entries = listing({{"dir", true, 0, 0}, {"a", false, 7, 0}, {"b", false, 9, 0}});
    for (FileListModel* model : {&left, &right, &other_window}) model->setFileList(entries);

    // The view hands every cell of each selected row.
    QModelIndexList cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) cells.append(left.index(row, column));
    // The caller owns what mimeData returns, so the test keeps it in a unique_ptr. Twelve cells go
    // in, four for each of three rows, and three items must come out.
    std::unique_ptr<QMimeData> data(left.mimeData(cells));
    const FileMimeData* file_data = qobject_cast<const FileMimeData*>(data.get());
    ASSERT_NE(file_data, nullptr);
    EXPECT_EQ(file_data->source(), &left);
    EXPECT_TRUE(file_data->hasFormat(window_type));
    // The window's type has to be the one format offered, although its body is empty.
    EXPECT_EQ(file_data->formats(), QStringList({window_type}));
    ASSERT_EQ(file_data->fileList().size(), 3);
    EXPECT_EQ(file_data->fileList()[0].name, QStringLiteral("dir"));
    EXPECT_TRUE(file_data->fileList()[0].is_directory);
    EXPECT_EQ(file_data->fileList()[0].size, 0);
    EXPECT_EQ(file_data->fileList()[2].size, 9);

    // The cell given is not in the name column, so there is no item to carry and the result is
    // null instead of an empty payload.
    EXPECT_EQ(left.mimeData({left.index(0, 1)}), nullptr);

    // A plain payload with the right format is not ours.
    QMimeData foreign;
    // An empty body still registers the format, so this payload differs from an own one just by
    // its class.
    foreign.setData(window_type, QByteArray());

    struct Case
    {
        const char* what;
        FileListModel* target;
        const QMimeData* data;
        bool accepted;
    };
    // Each refused case differs from the accepted one in a single respect: the source model, the
    // MIME type or the payload's class. Accepting one of them would show which check is gone.
    const QList<Case> cases = {
        {"same panel", &left, data.get(), false},
        {"other window", &other_window, data.get(), false},
        {"foreign payload", &right, &foreign, false},
        {"sibling panel", &right, data.get(), true},
    };
    for (const Case& c : cases)
    {
        // Row and column -1 with an invalid parent is how Qt reports a drop that hits no item.
        EXPECT_EQ(c.target->canDropMimeData(c.data, Qt::CopyAction, -1, -1, QModelIndex()),
                  c.accepted)
            << c.what;
        // Made anew for each case so that the count starts at zero; a refused drop must not emit.
        QSignalSpy dropped(c.target, &FileListModel::sig_fileListDropped);
        EXPECT_EQ(c.target->dropMimeData(c.data, Qt::CopyAction, -1, -1, QModelIndex()), c.accepted)
            << c.what;
        EXPECT_EQ(dropped.count(), c.accepted ? 1 : 0) << c.what;
    }

    struct Target
    {
        QModelIndex parent;
        QString folder;
    };
    // A folder hit in any column, here column 2, gives its name. A file or the free space gives an
    // empty text, which FilePanel takes as the current folder.
    for (const Target& target : QList<Target>{{right.index(0, 2), QStringLiteral("dir")},
                                              {right.index(1, 0), QString()},
                                              {QModelIndex(), QString()}})
    {
        QSignalSpy dropped(&right, &FileListModel::sig_fileListDropped);
        ASSERT_TRUE(right.dropMimeData(data.get(), Qt::CopyAction, -1, -1, target.parent));
        ASSERT_EQ(dropped.count(), 1);
        EXPECT_EQ(dropped.at(0).at(0).toString(), target.folder);
        EXPECT_EQ(dropped.at(0).at(1).value<QList<FileTransfer::Item>>().size(), 3);
    }
    // Dropping reports the items but adds no rows to the target model.
    EXPECT_EQ(right.rowCount(), 3);
}

// Walks through the different kinds of notification: inserted rows, changed layout, a single new
// row and removed rows. The listing set after createFolder replaces the rows while the new folder
// still waits for its name, so that row has to go as well.
TEST(FileListModelTest, PassesTheModelTesterThroughFillSortAndClear)
{
    FileListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFileList(listing(kMixed));
    model.sort(0, Qt::DescendingOrder);
    model.sort(2, Qt::AscendingOrder);
    model.createFolder();
    model.setFileList(listing({{"x", false, 1, 1}}));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(FileListModelTest, FileRowsShareOneIconAndOneTypeTextPerType)
{
    // Covers both a short listing and one that is filled across passes, since the two must share
    // icons and texts alike.
    for (const int count : {40, 20000})
    {
        FileListModel model;
        model.setFileList(largeListing("f", count));
        ASSERT_TRUE(waitUntilReady(model));
        ASSERT_EQ(model.rowCount(), count);

        QHash<QString, qint64> icon_of_type;
        QHash<QString, const QChar*> text_of_type;
        QSet<qint64> folder_icons;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const QModelIndex name = model.index(row, 0);
            // Copies of one QIcon have the same cacheKey, while icons built separately differ even
            // when they look the same.
            const qint64 icon = qvariant_cast<QIcon>(name.data(Qt::DecorationRole)).cacheKey();
            if (model.isFolder(name))
            {
                folder_icons.insert(icon);
                continue;
            }
            const QString type = model.index(row, 2).data().toString();
            // For a type not met before, value() falls back to the icon at hand, so the first row
            // passes and later rows are compared with it.
            EXPECT_EQ(icon_of_type.value(type, icon), icon) << type.toStdString();
            icon_of_type.insert(type, icon);
            // Compares addresses, not text: they match only if the rows share one string buffer
            // instead of each holding an equal copy.
            EXPECT_EQ(text_of_type.value(type, type.constData()), type.constData());
            text_of_type.insert(type, type.constData());
        }
        EXPECT_EQ(folder_icons.size(), 1);
        EXPECT_EQ(icon_of_type.size(), 5) << count;
        // A second model, the other panel, gets the same icons.
        FileListModel other;
        // The folder d sorts ahead of a.txt, so row 0 is compared with the folder icon and row 1
        // with the icon of its type.
        other.setFileList(listing({{"a.txt", false, 1, 0}, {"d", true, 0, 0}}));
        EXPECT_EQ(qvariant_cast<QIcon>(other.index(0, 0).data(Qt::DecorationRole)).cacheKey(),
                  *folder_icons.begin());
        EXPECT_EQ(qvariant_cast<QIcon>(other.index(1, 0).data(Qt::DecorationRole)).cacheKey(),
                  icon_of_type.value(other.index(1, 2).data().toString()));
    }
}

TEST(FileListModelTest, LargeListingFillsAcrossPassesAndEndsWholeAndSorted)
{
    struct Case
    {
        int column;
        Qt::SortOrder order;
        // Cases that name no count use this one.
        int count = 20000;
    };
    // The last is copied in several parts side by side, one of them short.
    for (const Case& c : QList<Case>{{0, Qt::AscendingOrder},
                                     {0, Qt::DescendingOrder},
                                     {1, Qt::DescendingOrder},
                                     {2, Qt::AscendingOrder},
                                     {0, Qt::AscendingOrder, 70001}})
    {
        const SharedFileList list = largeListing("Entry ", c.count);
        FileListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Both spies are connected before the listing is set, so a signal sent too early would be
        // counted as well.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy ready(&model, &FileListModel::sig_ready);
        model.setSortOrder(c.column, c.order);
        model.setFileList(list);

        // Nothing was built in the call itself: the rows come in later passes, whole.
        EXPECT_TRUE(model.isBusy());
        EXPECT_EQ(model.rowCount(), 0);
        // No folder row can be added while the listing fills, in contrast to a running header
        // sort, which allows it.
        EXPECT_FALSE(model.createFolder().isValid());
        ASSERT_TRUE(waitUntilReady(model));
        EXPECT_EQ(ready.count(), 1);
        // A single insertion covers all rows, so a view never sees part of a listing.
        EXPECT_EQ(inserted.count(), 1);
        ASSERT_EQ(model.rowCount(), list->item_size());

        // Every tenth from the first on.
        const int folders = (list->item_size() + 9) / 10;
        // The count rounds up: 20000 entries give 2000 folders, and 70001 give 7001, as entry
        // 70000 is one too.
        for (int row = 0; row < model.rowCount(); ++row)
            ASSERT_EQ(model.isFolder(model.index(row, 0)), row < folders) << row;

        // Names are unique, so the whole order can be compared. Sizes and types repeat, and the
        // code further down accepts equal neighbours.
        if (c.column == 0)
        {
            EXPECT_EQ(names(model), expectedByName(*list, c.order));
            continue;
        }
        // The files are in order by the column; by size or type the folders are not sorted.
        for (int row = folders + 1; row < model.rowCount(); ++row)
        {
            // The row before the first one compared is the first file, so no folder enters the
            // comparison. Size is tested in descending and type in ascending order, as in the
            // cases above.
            const bool in_order = c.column == 1 ? model.sizeAt(model.index(row - 1, 0)) >=
                                                      model.sizeAt(model.index(row, 0))
                                                : model.index(row - 1, 2).data().toString() <=
                                                      model.index(row, 2).data().toString();
            ASSERT_TRUE(in_order) << "column " << c.column << " row " << row;
        }
    }
}

TEST(FileListModelTest, NewListingOrClearDuringAFillReplacesIt)
{
    struct Case
    {
        const char* what;
        std::function<void(FileListModel*)> replace;
        QStringList expected;
    };
    // One of the cases captures this by reference, so it has to be declared ahead of them and
    // outlive them.
    const SharedFileList second = largeListing("second ");
    const QList<Case> cases = {
        {"small listing",
         [](FileListModel* model) {
             model->setFileList(listing({{"b.txt", false, 1, 0}, {"a", true, 0, 0}}));
         },
         strings({"a", "b.txt"})},
        {"large listing", [&second](FileListModel* model) { model->setFileList(second); },
         expectedByName(*second, Qt::AscendingOrder)},
        {"clear", [](FileListModel* model) { model->clear(); }, QStringList()},
    };

    // Replaced before the first fill has had a pass, and after one pass (how far that gets
    // depends on the machine; the outcome must not).
    for (const int passes : {0, 1})
    {
        for (const Case& c : cases)
        {
            FileListModel model;
            QAbstractItemModelTester tester(&model,
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
            // Ten times the usual count makes it likely that the fill is still under way after one
            // pass.
            model.setFileList(largeListing("first ", 200000));
            ASSERT_TRUE(model.isBusy()) << c.what;
            // Gives the event loop one round of whatever is pending, in which the first fill may
            // get some way.
            for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();

            c.replace(&model);
            ASSERT_TRUE(waitUntilReady(model)) << c.what;
            // A few more passes: nothing of the first listing turns up late.
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            // The default order applies, so every replacement is expected by name, ascending,
            // whatever the first fill had reached.
            EXPECT_EQ(names(model), c.expected) << c.what << " after " << passes << " passes";
        }
    }
}

TEST(FileListModelTest, LargeHeaderSortMovesRowsOnceAndKeepsTheSelection)
{
    FileListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const SharedFileList list = largeListing("Entry ");
    model.setFileList(list);
    ASSERT_TRUE(waitUntilReady(model));

    QItemSelectionModel selection(&model);
    // Folders lead, so the last row is a file.
    const QModelIndex file = model.index(list->item_size() - 1, 0);
    const QString selected_name = model.nameAt(file);
    // The Rows flag extends the selection over all columns; selectedRows() below lists a row only
    // when each of its columns is selected.
    selection.select(file, QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.sort(0, Qt::DescendingOrder);
    // Clicked again before the first sort ends: the later order wins.
    model.sort(1, Qt::AscendingOrder);
    EXPECT_TRUE(model.isBusy());
    // Nothing has moved yet: until the sort ends, the rows keep their old order and the selected
    // file is still in the last row.
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(model.nameAt(model.index(list->item_size() - 1, 0)), selected_name);

    // A new folder row while sorting is sorted with the rest.
    const QModelIndex new_folder = model.createFolder();
    ASSERT_TRUE(new_folder.isValid());
    ASSERT_TRUE(waitUntilReady(model));
    // Two sorts were asked for, but the one that was overtaken must not announce a layout of its
    // own.
    EXPECT_EQ(layout.count(), 1);
    ASSERT_EQ(model.rowCount(), list->item_size() + 1);

    // There are now 2001 folder rows, 0 to 2000, counting the new one. The first file is in row
    // 2001, so comparing starts at 2002 = 20000 / 10 + 2.
    for (int row = list->item_size() / 10 + 2; row < model.rowCount(); ++row)
        ASSERT_LE(model.sizeAt(model.index(row - 1, 0)), model.sizeAt(model.index(row, 0)));
    const QModelIndexList rows = selection.selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(model.nameAt(rows.first()), selected_name);

    // A sort clicked while the listing fills applies to the listing.
    model.setFileList(list);
    // No rows exist yet at this point, so the order has to be remembered and used by the fill.
    model.sort(0, Qt::DescendingOrder);
    ASSERT_TRUE(waitUntilReady(model));
    EXPECT_EQ(names(model), expectedByName(*list, Qt::DescendingOrder));
}

// Replaced rows are deleted in the passes after the listing or clear that replaced them (a
// million at once held the window), and none are kept for good: not those a clear leaves, nor
// those a listing sent again every pass, faster than it fills, keeps replacing. A row's name
// shares its text with the copy taken here until the row is deleted.
TEST(FileListModelTest, ReplacedRowsGoInLaterPassesAndNoneAreKept)
{
    const SharedFileList first = largeListing("first ", 50000);
    const SharedFileList second = largeListing("second ", 50000);
    const auto held = [](const QString& name)
    {
        // The copy taken by the test is one reference, so "shared" means that somebody else, here
        // the model's row, still holds the text.
        return name.data_ptr()->isShared();
    };
    const auto released = [&held](const QString& name)
    {
        return QTest::qWaitFor([&] { return !held(name); }, 120000);
    };

    FileListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setFileList(first);
    ASSERT_TRUE(waitUntilReady(model));

    QString name = model.nameAt(model.index(40000, 0));
    ASSERT_TRUE(held(name));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(removed.count(), 1);
    // The rows have left the model for its users, yet their memory is still there: the call itself
    // must not spend time on deleting them.
    EXPECT_TRUE(held(name));
    EXPECT_TRUE(released(name));

    model.setFileList(first);
    ASSERT_TRUE(waitUntilReady(model));
    name = model.nameAt(model.index(40000, 0));
    // Odd passes set the first listing, so the last pass, 99, leaves that one to be finished and
    // compared below.
    for (int pass = 0; pass < 100; ++pass)
    {
        model.setFileList(pass % 2 ? first : second);
        QCoreApplication::processEvents();
    }
    // Checked without waiting: the rows replaced in pass 0 must be deleted along the way, even
    // though a fresh fill started in every pass.
    EXPECT_FALSE(held(name));
    ASSERT_TRUE(waitUntilReady(model));
    EXPECT_EQ(names(model), expectedByName(*first, Qt::AscendingOrder));
}

// The model keeps its share of a listing only until the rows are made, whether the fill ends, is
// replaced or the model goes, and the rows stay whole after the listing is gone.
TEST(FileListModelTest, AListingIsLetGoOnceItsRowsAreMade)
{
    using Weak = std::weak_ptr<const proto::file_transfer::List>;
    // Expiry means the last share is gone. The wait runs the event loop, as the model may drop its
    // share in a later pass. The parameter hides the function listing() inside this lambda.
    const auto released = [](const Weak& listing)
    {
        return QTest::qWaitFor([&] { return listing.expired(); }, 120000);
    };

    FileListModel model;
    // Moved into the model below, not copied; a share kept by the test would prevent the listing
    // from ever expiring.
    SharedFileList given = largeListing("filled ");
    const Weak filled = given;
    model.setFileList(std::move(given));
    ASSERT_TRUE(waitUntilReady(model));
    EXPECT_TRUE(released(filled));
    EXPECT_EQ(model.rowCount(), 20000);
    EXPECT_TRUE(model.nameAt(model.index(19999, 0)).contains(QStringLiteral("filled ")));

    given = largeListing("replaced ");
    const Weak replaced = given;
    model.setFileList(std::move(given));
    // Until the rows are made, the model must hold the listing itself, because the caller has
    // given its share away.
    EXPECT_FALSE(replaced.expired());
    model.setFileList(listing({{"a", false, 1, 0}}));
    EXPECT_TRUE(released(replaced));
    EXPECT_EQ(names(model), strings({"a"}));

    given = largeListing("dropped ");
    const Weak dropped = given;
    {
        // Destroyed with the fill unfinished, which must not leave the share with work that is
        // still queued.
        FileListModel gone;
        gone.setFileList(std::move(given));
    }
    EXPECT_TRUE(released(dropped));
}
