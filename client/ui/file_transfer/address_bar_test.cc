/*
 * Pins down how the address bar turns drive lists and typed or chosen paths into one current path.
 * The first four tests call AddressBarModel directly and check its rows, texts and path rules
 * without a widget. The last two show a real AddressBar, send it keys and clicks, and follow the
 * result through sig_pathChanged. Paths go in with either kind of slash and with or without a
 * final one, and are expected back with forward slashes and a final slash.
 */
#include "client/ui/file_transfer/address_bar.h"

#include "client/ui/file_transfer/address_bar_model.h"
#include "common/ui/msg_box.h"
#include "common/ui/ui_test_util.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using DriveItem = proto::file_transfer::DriveList::Item;

// Takes the type as an int and casts it, so a case can pass a bare number such as 16 as well as an
// enumerator. Items keep the order of the entries, which the tests rely on for row numbers.
proto::file_transfer::DriveList drives(const std::vector<std::pair<int, const char*>>& entries)
{
    proto::file_transfer::DriveList list;
    for (const auto& [type, path] : entries)
    {
        DriveItem* item = list.add_item();
        item->set_type(static_cast<DriveItem::Type>(type));
        item->set_path(path);
    }
    return list;
}

// The order matters: the root is row 0 under the computer and the home folder row 1. The home path
// has no final slash here, while the model is expected to answer "/home/u/".
const auto kRootAndHome =
    drives({{DriveItem::TYPE_ROOT_DIRECTORY, "/"}, {DriveItem::TYPE_HOME_FOLDER, "/home/u"}});

}  // namespace

TEST(AddressBarModelTest, TreeHasTheCurrentFolderOnlyWhenItIsNoDrive)
{
    AddressBarModel model;
    // The tester checks the model's structure again on every change it signals. In Fatal mode a
    // broken row insertion or removal aborts the run at the step that caused it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setDriveList(kRootAndHome);

    EXPECT_EQ(model.currentPath(), QStringLiteral(":computer"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.computerIndex(), model.index(0, 0));
    EXPECT_EQ(model.currentPathIndex(), model.computerIndex());
    EXPECT_FALSE(model.currentFolderIndex().isValid());
    EXPECT_EQ(model.rowCount(model.computerIndex()), 2);
    // Column 1 is asked on purpose: the path belongs to the whole row, not just to its name cell.
    EXPECT_EQ(model.pathAt(model.index(1, 1, model.computerIndex())), QStringLiteral("/home/u/"));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Computer"));

    // This folder lies on a drive but is none itself, so it gets a top-level row of its own. It
    // goes in at row 0 and pushes the computer to row 1, so the computer's index has to be asked
    // for again.
    const QModelIndex folder = model.setCurrentPath(QStringLiteral("/home/u/docs"));
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(folder, model.index(0, 0));
    EXPECT_EQ(model.currentFolderIndex(), folder);
    EXPECT_EQ(folder.data().toString(), QStringLiteral("/home/u/docs/"));
    EXPECT_EQ(model.computerIndex(), model.index(1, 0));
    EXPECT_EQ(model.parent(model.index(0, 0, model.computerIndex())), model.computerIndex());
    EXPECT_EQ(model.previousPath(), QStringLiteral(":computer"));

    // Drive paths match without regard to case.
    const QModelIndex home = model.setCurrentPath(QStringLiteral("/HOME/U/"));
    // The path is now a drive's, so the separate folder row is gone and the top level is back from
    // 2 rows to 1. The index returned is the drive's own, and it answers in the spelling of the
    // drive list, not the one passed in.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(home.parent(), model.computerIndex());
    EXPECT_EQ(home.row(), 1);
    EXPECT_EQ(model.pathAt(home), QStringLiteral("/home/u/"));

    EXPECT_EQ(model.setCurrentPath(QStringLiteral(":computer")), model.computerIndex());

    EXPECT_EQ(model.flags(model.computerIndex()), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(home),
              Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST(AddressBarModelTest, DriveTextsByType)
{
    // One drive and the texts expected for it. The display and edit texts differ only for the
    // internal storage, where the display text adds the path in brackets and the edit text is the
    // path alone.
    struct Case
    {
        int type;
        const char* path;
        const char* display;
        const char* edit;
        const char* type_text;
    };
    // A folder drive goes by the last part of its path, so "/mnt/data/" gives "data" and "/"
    // leaves an empty text. The fixed drive and the two unknown types show the whole path, and 16
    // must read the same as TYPE_UNKNOWN.
    const QList<Case> cases = {
        {DriveItem::TYPE_HOME_FOLDER, "/home/u", "Home Folder", "Home Folder", "Home Folder"},
        {DriveItem::TYPE_INTERNAL_STORAGE, "/storage/emulated/0",
         "Internal Storage (/storage/emulated/0/)", "/storage/emulated/0/", "Internal Storage"},
        {DriveItem::TYPE_FOLDER, "/mnt/data/", "data", "data", "Folder"},
        {DriveItem::TYPE_FOLDER, "/", "", "", "Folder"},
        {DriveItem::TYPE_FIXED_DRIVE, "C:\\", "C:/", "C:/", "Fixed Drive"},
        {DriveItem::TYPE_UNKNOWN, "/x", "/x/", "/x/", "Unknown Drive"},
        {16, "/y/", "/y/", "/y/", "Unknown Drive"},
    };

    for (const Case& c : cases)
    {
        // A new model for each case keeps the drive under test at row 0.
        AddressBarModel model;
        model.setDriveList(drives({{c.type, c.path}}));
        const QModelIndex name = model.index(0, 0, model.computerIndex());
        const QModelIndex type = model.index(0, 1, model.computerIndex());
        EXPECT_EQ(name.data(Qt::DisplayRole).toString(), QString::fromUtf8(c.display)) << c.path;
        EXPECT_EQ(name.data(Qt::EditRole).toString(), QString::fromUtf8(c.edit)) << c.path;
        EXPECT_EQ(type.data(Qt::DisplayRole).toString(), QString::fromUtf8(c.type_text)) << c.path;
        EXPECT_FALSE(type.data(Qt::DecorationRole).isValid());
        EXPECT_EQ(model.pathAt(type), model.pathAt(name));
    }
}

TEST(AddressBarModelTest, IsOnDriveAndIsDrivePath)
{
    // With no drive list set, even the root path is on no drive.
    AddressBarModel empty;
    EXPECT_FALSE(empty.isOnDrive(QStringLiteral("/")));
    EXPECT_FALSE(empty.isOnDrive(QStringLiteral("/home/u/")));

    AddressBarModel model;
    model.setDriveList(
        drives({{DriveItem::TYPE_HOME_FOLDER, "/home/u"}, {DriveItem::TYPE_FIXED_DRIVE, "C:/"}}));
    struct Case
    {
        const char* path;
        bool on_drive;
        bool is_drive;
    };
    // "/home/" is only the parent of a drive and so is not on it, while "/home/u" matches without
    // its final slash. "C:" counts as the drive "C:/", and "c:\data" is on it despite its case and
    // backslash.
    for (const Case& c : QList<Case>{{"/home/u/docs/", true, false},
                                     {"/home/u", true, true},
                                     {"/HOME/U/Docs", true, false},
                                     {"/home/", false, false},
                                     {"c:\\data", true, false},
                                     {"C:", true, true},
                                     {"", false, false}})
    {
        EXPECT_EQ(model.isOnDrive(QString::fromUtf8(c.path)), c.on_drive) << c.path;
        EXPECT_EQ(model.isDrivePath(QString::fromUtf8(c.path)), c.is_drive) << c.path;
    }
    // Unlike drive paths, the computer's path is matched with regard to case.
    EXPECT_TRUE(model.isComputerPath(QStringLiteral(":computer")));
    EXPECT_FALSE(model.isComputerPath(QStringLiteral(":Computer")));
}

TEST(AddressBarModelTest, RefusedPathsKeepTheCurrentOneAndTypedOnesFallBack)
{
    AddressBarModel model;
    model.setDriveList(kRootAndHome);
    // Neither the root nor the home folder contains this path, yet it is accepted: a path need not
    // be on a listed drive.
    ASSERT_TRUE(model.setCurrentPath(QStringLiteral("C:\\data")).isValid());
    EXPECT_EQ(model.currentPath(), QStringLiteral("C:/data/"));

    QSignalSpy invalid(&model, &AddressBarModel::sig_invalidPathEntered);
    for (const QString& path : {QString(), QStringLiteral("/tmp/a?b"), QStringLiteral("/x|y")})
    {
        EXPECT_FALSE(model.setCurrentPath(path).isValid()) << path.toStdString();
        EXPECT_EQ(model.currentPath(), QStringLiteral("C:/data/"));
        // After a refusal the previous path equals the current one, so going back to it leaves the
        // bar where it stands.
        EXPECT_EQ(model.previousPath(), QStringLiteral("C:/data/"));
    }
    EXPECT_EQ(invalid.count(), 3);

    // A typed path arrives through setData; a refused one moves back to where the bar was.
    QSignalSpy changed(&model, &AddressBarModel::sig_pathIndexChanged);
    // Reports success but adds nothing: the 2 rows are still the folder and the computer. Qt's
    // editable combo box stores typed text by inserting a row and then setting its data, so a
    // false here would end the entry before setData.
    EXPECT_TRUE(model.insertRows(5, 1));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("/etc"), Qt::DisplayRole));
    // Returns true although the path is refused. The outcome shows only in the index that
    // sig_pathIndexChanged carries.
    EXPECT_TRUE(model.setData(QModelIndex(), QStringLiteral("/a*b")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(model.pathAt(changed.at(0).at(0).value<QModelIndex>()), QStringLiteral("C:/data/"));
    EXPECT_EQ(model.currentPath(), QStringLiteral("C:/data/"));

    EXPECT_TRUE(model.setData(QModelIndex(), QStringLiteral("/etc")));
    // The spy was not emptied, so this second change is at position 1.
    EXPECT_EQ(model.pathAt(changed.at(1).at(0).value<QModelIndex>()), QStringLiteral("/etc/"));
}

// Shows a fresh bar for each test, since key clicks, the drop-down and its geometry need a window
// on screen.
class AddressBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        bar_.resize(400, 30);
        bar_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
    }

    // Selects the old text first so that the keys replace it, then commits with Return. The path
    // change may arrive only after this returns, so callers wait for it.
    void type(const QString& text)
    {
        bar_.lineEdit()->selectAll();
        QTest::keyClicks(bar_.lineEdit(), text);
        QTest::keyClick(bar_.lineEdit(), Qt::Key_Return);
    }

    AddressBar bar_;
};

TEST_F(AddressBarTest, TypedAndChosenPathsEndInOnePathChange)
{
    QSignalSpy changed(&bar_, &AddressBar::sig_pathChanged);
    bar_.setDriveList(kRootAndHome);
    // Setting the drive list reports a change by itself. Taking it out of the spy lets the next
    // step count from zero.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toString(), QStringLiteral(":computer"));
    EXPECT_FALSE(bar_.hasCurrentPath());
    EXPECT_EQ(bar_.lineEdit()->text(), QStringLiteral("Computer"));

    type(QStringLiteral("C:\\data"));
    // QSignalSpy::wait sees only signals emitted while it runs, so this holds only if the change
    // comes after type() has returned.
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(changed.takeFirst().at(0).toString(), QStringLiteral("C:/data/"));
    EXPECT_EQ(bar_.currentPath(), QStringLiteral("C:/data/"));
    EXPECT_EQ(bar_.lineEdit()->text(), QStringLiteral("C:/data/"));
    EXPECT_TRUE(bar_.hasCurrentPath());
    EXPECT_EQ(bar_.previousPath(), QStringLiteral(":computer"));

    // A drive is shown by its name in the line edit.
    bar_.setCurrentPath(QStringLiteral("/home/u"));
    // A path set from code is reported within the call, so there is no wait.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toString(), QStringLiteral("/home/u/"));
    EXPECT_EQ(bar_.lineEdit()->text(), QStringLiteral("Home Folder"));

    // Choosing the computer in the drop-down.
    bar_.showPopup();
    QAbstractItemView* popup = bar_.view();
    const QModelIndex computer = bar_.addressModel()->computerIndex();
    ASSERT_TRUE(popup->isVisible());
    const QRect rect = popup->visualRect(computer);
    ASSERT_FALSE(rect.isEmpty());
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, rect.center());
    // The change may come during the click or later. Waiting after it has already come would time
    // out, so the spy is looked at first.
    if (changed.isEmpty())
    {
        ASSERT_TRUE(changed.wait(2000));
    }
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral(":computer"));
    EXPECT_EQ(bar_.currentPath(), QStringLiteral(":computer"));
}

TEST_F(AddressBarTest, InvalidTypedPathWarnsAndShowsTheCurrentPathAgain)
{
    bar_.setDriveList(kRootAndHome);
    bar_.setCurrentPath(QStringLiteral("/home/u/docs"));
    QSignalSpy changed(&bar_, &AddressBar::sig_pathChanged);

    QString warning;
    // The first function brings up the warning and the second reads its text before accepting it.
    // The cast is unchecked, so the dialog must be a MsgBox.
    test::withModal(
        [&]()
        {
            type(QStringLiteral("/home/u/a?b"));
            return 0;
        },
        [&](QWidget* box)
        {
            warning = static_cast<MsgBox*>(box)->text();
            static_cast<MsgBox*>(box)->accept();
        });
    EXPECT_EQ(warning, QStringLiteral("An incorrect path to the folder was entered."));

    if (changed.isEmpty())
    {
        ASSERT_TRUE(changed.wait(2000));
    }
    // Even a refused path ends in sig_pathChanged, carrying the path the bar had before, and the
    // typed text gives way to it.
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("/home/u/docs/"));
    EXPECT_EQ(bar_.currentPath(), QStringLiteral("/home/u/docs/"));
    EXPECT_EQ(bar_.lineEdit()->text(), QStringLiteral("/home/u/docs/"));
}
