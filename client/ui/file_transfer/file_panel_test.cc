/*
 * Drives two FilePanel widgets, placed side by side in one window, through mouse, keyboard and
 * direct calls, and checks what they show and which signals they emit. No real file or remote
 * computer takes part: the fixture connects each panel's listing requests to canned replies,
 * queued so that they arrive through the event loop after the request has returned. A test
 * therefore acts, calls settle() to let replies in, and then reads state or signal spies. Listings
 * too large for one pass need a further wait on isCurrentPathListed(). The first tests use
 * FileList alone, without panels or fixture.
 */
#include "client/ui/file_transfer/file_panel.h"

#include "client/ui/file_transfer/address_bar.h"
#include "client/ui/file_transfer/address_bar_model.h"
#include "client/ui/file_transfer/file_item_delegate.h"
#include "client/ui/file_transfer/file_list.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "client/ui/file_transfer/file_mime_data.h"
#include "common/ui/icon_text_button.h"
#include "common/ui/msg_box.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace
{

using DriveItem = proto::file_transfer::DriveList::Item;
constexpr auto kSuccess = proto::file_transfer::ERROR_CODE_SUCCESS;

// The order matters: the root is row 0 and the home folder row 1, and tests click or index by
// those rows. Paths end in a slash, the form the panel then reports as its current folder.
proto::file_transfer::DriveList driveList()
{
    proto::file_transfer::DriveList list;
    DriveItem* root = list.add_item();
    root->set_type(DriveItem::TYPE_ROOT_DIRECTORY);
    root->set_path("/");
    DriveItem* home = list.add_item();
    home->set_type(DriveItem::TYPE_HOME_FOLDER);
    home->set_path("/home/u/");
    return list;
}

// Builds a reply from name and is-directory pairs, in the order given. A file gets 100 bytes and a
// folder 0, so a test can read the size 100 back from an item it sent. The result is shared and
// const, so one listing can be delivered several times.
SharedFileList listing(std::initializer_list<std::pair<const char*, bool>> entries)
{
    proto::file_transfer::List list;
    for (const auto& [name, is_directory] : entries)
    {
        proto::file_transfer::List::Item* item = list.add_item();
        item->set_name(name);
        item->set_is_directory(is_directory);
        item->set_size(is_directory ? 0 : 100);
    }
    return std::make_shared<const proto::file_transfer::List>(std::move(list));
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The rows of |list| that its window shows highlighted now, as painted so far into the window's
// backing store (nothing is painted here): what the user sees selected.
QStringList shownSelected(const FileList* list)
{
    // The backing store holds the pixels last painted, so the window must have been shown before
    // this is called. Reading it rather than calling grab() matters, since grab() would paint
    // afresh and hide a missing repaint.
    const QPaintDevice* device = list->window()->backingStore()->paintDevice();
    // The cast below holds only for a QImage. On another kind of device the test is marked failed
    // and an empty list returned, instead of pixels being read through a wrong type.
    if (!device || device->devType() != QInternal::Image)
    {
        ADD_FAILURE() << "the window's backing store is not an image";
        return {};
    }
    const QImage& image = *static_cast<const QImage*>(device);
    // Both highlight colours count, because whether the test window is the active one depends on
    // the desktop the test runs on.
    const QRgb active = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb inactive = list->palette().color(QPalette::Inactive, QPalette::Highlight).rgb();
    // The style may shade the highlight a little.
    const auto near = [](QRgb a, QRgb b)
    {
        // Each channel may differ by up to 16: a highlight with red 48 matches painted reds from
        // 32 to 64, provided green and blue are as close.
        return std::abs(qRed(a) - qRed(b)) <= 16 && std::abs(qGreen(a) - qGreen(b)) <= 16 &&
               std::abs(qBlue(a) - qBlue(b)) <= 16;
    };

    // The right end of the Size cell: past its text, the row's own background.
    const int x = list->columnViewportPosition(1) + list->columnWidth(1) - 3;
    QStringList names;
    // Starts at the row under the top edge of the viewport and walks down. An empty list gives an
    // invalid index at once, so the loop does not run and no names are returned.
    for (QModelIndex index = list->indexAt(QPoint(x, 0)); index.isValid();
         index = list->indexBelow(index))
    {
        const QRect rect = list->visualRect(index);
        // Rows below the visible part have no pixels to read, so a selected row that is scrolled
        // out of sight is not reported.
        if (rect.top() >= list->viewport()->height())
            break;
        // The image covers the whole window while the row rectangle is relative to the viewport,
        // hence the mapping. The image is in device pixels: at a ratio of 2, window point (100,
        // 50) is read at pixel (200, 100).
        const QPoint at = list->viewport()->mapTo(list->window(), QPoint(x, rect.center().y()));
        const QRgb pixel = image.pixel(at * image.devicePixelRatio());
        if (near(pixel, active) || near(pixel, inactive))
            names.append(index.siblingAtColumn(0).data().toString());
    }
    return names;
}

// Two panels of one window, each answering its listings from a small tree: every folder holds
// the folders "x" and "y" and the files "a.txt" and "b.txt".
class FilePanelTest : public testing::Test
{
protected:
    // Leaves both panels at the computer root with the drives listed. The connections are made
    // before the first refresh(), since a request emitted earlier would get no reply.
    void SetUp() override
    {
        window_.resize(900, 500);
        QHBoxLayout* layout = new QHBoxLayout(&window_);
        left_ = new FilePanel(&window_);
        right_ = new FilePanel(&window_);
        layout->addWidget(left_);
        layout->addWidget(right_);
        // Both panels get the same type, which marks them as belonging together for drag and drop.
        // A panel given a type from another createMimeType() call counts as a stranger.
        const QString mime_type = FileMimeData::createMimeType();
        for (FilePanel* panel : {left_, right_})
        {
            panel->setMimeType(mime_type);
            // Queued, so the reply comes in after refresh() or openPath() has returned. A direct
            // connection would call back into the panel in the middle of its own request.
            QObject::connect(
                panel, &FilePanel::sig_driveList, panel,
                [panel]() { panel->onDriveList(kSuccess, driveList()); }, Qt::QueuedConnection);
            QObject::connect(
                panel, &FilePanel::sig_fileList, panel,
                [this, panel](const QString& path)
                {
                    // The counter drops only for a path on the refused list, as && skips the
                    // decrement otherwise. Starting from 6, six such listings are refused and the
                    // seventh finds 0 and is answered normally.
                    if (refused_paths_.contains(path) && refusals_left_-- != 0)
                        panel->onFileList(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND, {});
                    else if (reply_listing_)
                        panel->onFileList(kSuccess, reply_listing_);
                    else
                        panel->onFileList(
                            kSuccess,
                            listing(
                                {{"x", true}, {"y", true}, {"a.txt", false}, {"b.txt", false}}));
                },
                Qt::QueuedConnection);
        }
        // The window's rule: a panel may send while the other one shows a folder.
        for (auto [self, other] : {std::pair{left_, right_}, std::pair{right_, left_}})
        {
            // The name is captured as other = other because C++17 does not let a lambda capture a
            // structured binding directly. The connection is a direct one, so the other panel's
            // permission changes as soon as this panel reports its path.
            QObject::connect(self, &FilePanel::sig_pathChanged, other,
                             [other = other](FilePanel*, const QString& path)
                             { other->setTransferAllowed(path != QStringLiteral(":computer")); });
        }
        right_->setMirrored(true);
        window_.show();
        // Exposure is awaited because later steps need laid-out rows to click and painted pixels
        // to read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        left_->refresh();
        right_->refresh();
        settle();
    }

    // Replies arrive later, as they do from the file worker; this lets them in.
    static void settle()
    {
        // One pass is not enough, because handling a reply may emit another request whose own
        // reply is queued again. Deferred deletions are sent explicitly, as processEvents() may
        // leave them waiting, and a closed name editor would then still be found among the
        // children.
        for (int i = 0; i < 5; ++i)
        {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Returns with the request sent and the reply handed to the panel. A listing of many thousand
    // rows may still be filling at that point, so such tests wait for isCurrentPathListed() as
    // well.
    void open(FilePanel* panel, const QString& path)
    {
        panel->openPath(path);
        settle();
    }

    // Looks the action up by object name, so the names used in the tests must match those of the
    // panel's form. An unknown name gives null.
    QAction* action(FilePanel* panel, const char* name)
    {
        return panel->findChild<QAction*>(QString::fromUtf8(name));
    }

    QString status(FilePanel* panel)
    {
        return panel->findChild<QLabel*>(QStringLiteral("label_status"))->text();
    }

    // Runs |run| and returns the text of the message box it opens, answering it with |answer|.
    QString messageOf(const std::function<void()>& run,
                      QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        QString message;
        test::withModal(
            [&]()
            {
                // The box is modal and blocks inside this call. The second function is handed the
                // box while it is open, reads its text and clicks a button, which lets the call
                // return.
                run();
                return 0;
            },
            [&](QWidget* widget)
            {
                QMessageBox* box = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(box, nullptr);
                message = box->text();
                // With plain text, a file name that happens to contain markup is shown literally
                // in the message.
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                // The answer has to be one of the buttons the box offers: button() returns null
                // for any other.
                box->button(answer)->click();
            });
        return message;
    }

    // selectItems() returns the names it could not select, so an empty result means that all were
    // taken. An empty list of names clears the selection. A failed assertion here ends this helper
    // but not the calling test.
    void select(FilePanel* panel, const QStringList& names)
    {
        ASSERT_TRUE(panel->selectItems(names).isEmpty());
    }

    // Parent of both panels, which are destroyed with it; the raw pointers below own nothing.
    QWidget window_;
    FilePanel* left_ = nullptr;
    FilePanel* right_ = nullptr;
    // Full folder paths whose listing is answered with "path not found". They are compared as
    // whole strings, so the trailing slash has to be there.
    QStringList refused_paths_;
    // How many more listings are refused; negative: no limit.
    int refusals_left_ = -1;
    // When set, every folder holds this in place of the small tree.
    SharedFileList reply_listing_;
};

}  // namespace

// The drive list and folder listings have columns of their own: each keeps its widths and its
// sort across switches, in the saved state and after a restore.
TEST(FileListTest, DriveListAndListingsKeepTheirOwnColumns)
{
    AddressBarModel drives;
    drives.setDriveList(driveList());
    const SharedFileList files = listing({{"a.txt", false}, {"b", true}});

    FileList list;
    list.resize(900, 400);
    list.showDriveList(&drives);
    // The widths 321 and 123 are merely different from each other, so a width carried over from
    // the other view would show up in the checks.
    list.header()->resizeSection(0, 321);
    list.showFileList(files);
    list.header()->resizeSection(0, 123);
    list.header()->setSortIndicator(1, Qt::DescendingOrder);

    list.showDriveList(&drives);
    EXPECT_EQ(list.header()->sectionSize(0), 321);
    // One state is saved while the drives are shown and one while the files are shown. Each must
    // carry both sets of columns, not just those on screen at the time.
    const QVariantMap saved_on_drives = list.saveState();
    list.showFileList(files);
    EXPECT_EQ(list.header()->sectionSize(0), 123);
    EXPECT_EQ(list.header()->sortIndicatorSection(), 1);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    const QVariantMap saved_on_files = list.saveState();
    // QVariantMap keeps its keys sorted, so the expected list is in alphabetical order whichever
    // view was saved first.
    EXPECT_EQ(saved_on_files.keys(),
              (QStringList{QStringLiteral("drive_list"), QStringLiteral("file_list")}));

    for (const QVariantMap& state : {saved_on_drives, saved_on_files})
    {
        // A new list for each state keeps the second round from passing on widths left by the
        // first. The state is restored before either view has been shown, so it must be kept until
        // that view appears.
        FileList restored;
        restored.resize(900, 400);
        restored.restoreState(state);
        restored.showDriveList(&drives);
        EXPECT_EQ(restored.header()->sectionSize(0), 321);
        restored.showFileList(files);
        EXPECT_EQ(restored.header()->sectionSize(0), 123);
        EXPECT_EQ(restored.header()->sortIndicatorSection(), 1);
        EXPECT_EQ(restored.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    }
}

// The Name column opens wide enough for the names a first listing shows, but takes no more than
// half the list; a width the user chose afterwards stays.
TEST(FileListTest, NameColumnOpensToItsNamesUpToHalfTheList)
{
    // The two lengths take the two branches: 40 letters fit in half of the 900 pixel list and set
    // the width themselves, while 400 letters do not fit and are cut to exactly half.
    for (const int length : {40, 400})
    {
        SCOPED_TRACE(length);
        const QString name(length, QLatin1Char('n'));
        // The temporary UTF-8 buffer lives until the end of this statement, and listing() copies
        // the name into the message before that.
        const SharedFileList files = listing({{name.toUtf8().constData(), false}, {"b", false}});

        FileList list;
        list.resize(900, 400);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        const int half = list.viewport()->width() / 2;
        list.showFileList(files);
        const int width = list.header()->sectionSize(0);
        if (length == 40)
        {
            EXPECT_GE(width, list.fontMetrics().horizontalAdvance(name));
            EXPECT_LT(width, half);
        }
        else
        {
            EXPECT_EQ(width, half);
        }

        // 80 pixels is too narrow for either name, so a second automatic fit would widen the
        // column again and be noticed.
        list.header()->resizeSection(0, 80);
        list.showFileList(files);
        EXPECT_EQ(list.header()->sectionSize(0), 80);
    }
}

// A refresh (the window lists both sides again after every copy) leaves the list where the user
// was in it, with its current row where that row is still there, for listings shown at once and
// for listings large enough to be filled across passes; another folder opens at its top.
TEST_F(FilePanelTest, RefreshKeepsTheListsPlaceAndAnotherFolderOpensAtItsTop)
{
    // Gives count + 1 rows, or one fewer when left_out names one of them. The numbers are padded
    // to five digits, 7 becoming "f00007.txt", so that the order by name is also the order by
    // number.
    const auto files = [](int count, const QString& left_out = QString())
    {
        proto::file_transfer::List list;
        list.add_item()->set_name("0 copied in.txt");  // Sorts ahead of all the others.
        for (int i = 0; i < count; ++i)
        {
            const QString name = QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            if (name != left_out)
                list.add_item()->set_name(name.toStdString());
        }
        return std::make_shared<const proto::file_transfer::List>(std::move(list));
    };
    // Number 150 exists in both the 300 and the 6000 file listing, so the same name serves both
    // rounds.
    const QString current = QStringLiteral("f00150.txt");
    FileList* list = left_->fileList();
    const auto listed = [&]
    {
        return test::waitFor([&] { return left_->isCurrentPathListed(); });
    };
    const auto currentName = [&]
    {
        return list->fileListModel()->nameAt(list->currentIndex());
    };

    // Past the 4096 rows a listing is shown at once.
    for (const int count : {300, 6000})
    {
        SCOPED_TRACE(count);
        reply_listing_ = files(count);
        open(left_, QStringLiteral("/home/u/"));
        ASSERT_TRUE(listed());
        // NoUpdate makes the row current without selecting it. This comes before the scroll bar is
        // moved, because a change of the current row can itself scroll the view to that row.
        list->selectionModel()->setCurrentIndex(list->fileListModel()->indexOf(current),
                                                QItemSelectionModel::NoUpdate);
        QScrollBar* bar = list->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int place = bar->value();
        // At position 0 a list that jumped to its top could not be told from one that kept its
        // place.
        ASSERT_GT(place, 0);

        left_->refresh();
        settle();
        ASSERT_TRUE(listed());
        EXPECT_EQ(bar->value(), place);
        EXPECT_EQ(currentName(), current);

        // The same folder comes back without the current file. The scroll position must hold,
        // while the current row becomes invalid instead of passing to a neighbour.
        reply_listing_ = files(count, current);
        left_->refresh();
        settle();
        ASSERT_TRUE(listed());
        EXPECT_EQ(bar->value(), place);
        EXPECT_FALSE(list->currentIndex().isValid());

        // The long listing answers for this folder too, so the list could be scrolled here as
        // well. The 0 thus shows a fresh start at the top rather than a list too short to scroll.
        open(left_, QStringLiteral("/home/u/x/"));
        ASSERT_TRUE(listed());
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(FilePanelTest, ComputerRootShowsDrivesWithEveryCommandOff)
{
    EXPECT_TRUE(left_->isEnabled());
    EXPECT_EQ(left_->currentPath(), QStringLiteral(":computer"));
    EXPECT_TRUE(left_->isCurrentPathListed());
    EXPECT_TRUE(left_->fileList()->isDriveListShown());
    EXPECT_EQ(left_->fileList()->model()->rowCount(left_->fileList()->rootIndex()), 2);
    for (const char* name : {"action_up", "action_add_folder", "action_delete", "action_send"})
        EXPECT_FALSE(action(left_, name)->isEnabled()) << name;
    EXPECT_EQ(status(left_), QString());

    const QList<FileTransfer::Item> drives = left_->items();
    ASSERT_EQ(drives.size(), 2);
    EXPECT_EQ(drives[1].name, QStringLiteral("/home/u/"));
    EXPECT_TRUE(drives[1].is_directory);
    // A drive cannot be selected by name as an item can: the name comes back as not taken although
    // a drive with that path is listed.
    EXPECT_EQ(left_->selectItems({QStringLiteral("/")}), QStringList({QStringLiteral("/")}));

    // Opening a drive by double click.
    QSignalSpy listed(left_, &FilePanel::sig_fileList);
    FileList* list = left_->fileList();
    // Drives hang below the view's root index, so that index has to be passed as the parent to
    // reach row 1, the home folder.
    const QModelIndex home = list->model()->index(1, 0, list->rootIndex());
    const QPoint centre = list->visualRect(home).center();
    ASSERT_FALSE(list->visualRect(home).isEmpty());
    // A right-button double click opens nothing. (A widget double click in QTest is the
    // second click alone.)
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::RightButton, {}, centre);
    settle();
    EXPECT_EQ(listed.count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    settle();
    ASSERT_EQ(listed.count(), 1);
    EXPECT_EQ(listed.at(0).at(0).toString(), QStringLiteral("/home/u/"));
    EXPECT_TRUE(list->isFileListShown());
}

TEST_F(FilePanelTest, UpGoesToTheParentOnADriveElseToTheComputer)
{
    struct Case
    {
        const char* from;
        const char* to;
    };
    // Up stays within a drive from the list: "/home/u/docs/" lies on one and goes to "/home/u/".
    // "/" is itself a drive and has no parent to show. "C:/data/" lies on neither listed drive, so
    // the panel goes to the drives and not to "C:/".
    for (const Case& c : QList<Case>{{"/home/u/docs/", "/home/u/"},
                                     {"/home/u/", "/home/"},
                                     {"/", ":computer"},
                                     {"C:/data/", ":computer"}})
    {
        open(left_, text(c.from));
        ASSERT_EQ(left_->currentPath(), text(c.from));
        QTest::keyClick(left_->fileList(), Qt::Key_Backspace);
        settle();
        EXPECT_EQ(left_->currentPath(), text(c.to)) << c.from;
    }
    // At the computer root Up is off and does nothing.
    left_->toParentFolder();
    EXPECT_EQ(left_->currentPath(), QStringLiteral(":computer"));
}

TEST_F(FilePanelTest, RefusedListingWarnsAndReturnsToThePreviousPath)
{
    open(left_, QStringLiteral("/home/u/"));
    // This is the path toChildFolder("gone") builds from the current folder: "/home/u/" + "gone" +
    // "/".
    refused_paths_ = {QStringLiteral("/home/u/gone/")};

    const QString message = messageOf(
        [&]()
        {
            left_->toChildFolder(QStringLiteral("gone"));
            settle();
        });
    // The box opens while the refused reply is being handled, inside the settle() above. The
    // listing of the folder returned to may still be queued when that ends, so it is let in here.
    settle();
    EXPECT_EQ(message,
              QStringLiteral("Failed to get list of files: ") + QStringLiteral("Path not found"));
    EXPECT_EQ(left_->currentPath(), QStringLiteral("/home/u/"));
    EXPECT_TRUE(left_->isCurrentPathListed());
    EXPECT_TRUE(action(left_, "action_add_folder")->isEnabled());

    // When the way back fails too, the panel goes to the drives instead of bouncing (a few
    // refusals stand for a folder that cannot be listed for good).
    refused_paths_.append(QStringLiteral("/home/u/"));
    // Two refusals are used when all goes well: the one for "gone" leaves 5, the one for
    // "/home/u/" leaves 4, and the drive list is not refused. A panel bouncing between the two
    // folders would use up the rest and open more than two boxes, yet the limit still lets the
    // test end.
    refusals_left_ = 6;
    const QStringList boxes = test::answerMessageBoxes(
        [&]()
        {
            left_->toChildFolder(QStringLiteral("gone"));
            // Each refusal sets off another request and box, so the chain is given more passes
            // than a single settle() provides.
            for (int i = 0; i < 4; ++i) settle();
        });
    settle();
    EXPECT_EQ(boxes.size(), 2) << boxes.join(u'|').toStdString();
    EXPECT_EQ(left_->currentPath(), QStringLiteral(":computer"));
    EXPECT_TRUE(left_->isCurrentPathListed());

    // A listing that works again goes back as before.
    refused_paths_ = {QStringLiteral("/home/u/gone/")};
    refusals_left_ = -1;
    // A listing that succeeds ends the state of being on the way back, so the next refusal returns
    // to this folder again and not to the drives.
    open(left_, QStringLiteral("/home/u/"));
    messageOf(
        [&]()
        {
            left_->toChildFolder(QStringLiteral("gone"));
            settle();
        });
    settle();
    EXPECT_EQ(left_->currentPath(), QStringLiteral("/home/u/"));
}

// A folder of 100,000 files: the reply is filled into the list across passes, the folder counts
// as listed only once the rows are whole, and then it sorts, selects and sends as usual.
TEST_F(FilePanelTest, LargeFolderIsListedWholeThenSelectsAndSends)
{
    open(left_, QStringLiteral("/home/u/"));
    // The right panel must show a folder, or the left one would not be allowed to send at the end
    // of the test.
    open(right_, QStringLiteral("/home/u/"));

    proto::file_transfer::List big;
    for (int i = 0; i < 100000; ++i)
    {
        proto::file_transfer::List::Item* item = big.add_item();
        item->set_name("file " + std::to_string(i) + ".txt");
        item->set_size(static_cast<uint64_t>(i));
    }
    // The reply is handed over directly, without a request. The panel takes it as the listing of
    // the folder it is in, here "/home/u/".
    left_->onFileList(kSuccess, std::make_shared<const proto::file_transfer::List>(std::move(big)));
    // Checked before the event loop runs again: the rows are still incomplete, and a panel that
    // claimed the folder was listed would let commands act on part of it.
    EXPECT_FALSE(left_->isCurrentPathListed());
    ASSERT_TRUE(QTest::qWaitFor([this] { return left_->isCurrentPathListed(); }, 120000));
    ASSERT_EQ(left_->items().size(), 100000);
    // By name: "file 0.txt", "file 1.txt", "file 10.txt", ...
    EXPECT_EQ(left_->items()[2].name, QStringLiteral("file 10.txt"));

    FileList* list = left_->findChild<FileList*>(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
    list->sortByColumn(1, Qt::DescendingOrder);
    // Sorting this many rows also finishes later, so the order may be read only once the model is
    // no longer busy. The size equals the number in the name, which puts file 99999 first.
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->fileListModel()->isBusy(); }, 120000));
    EXPECT_EQ(left_->items().first().name, QStringLiteral("file 99999.txt"));

    select(left_, {QStringLiteral("file 5.txt"), QStringLiteral("file 77777.txt")});
    QSignalSpy sent(left_, &FilePanel::sig_sendItems);
    EXPECT_TRUE(left_->sendSelection());
    ASSERT_EQ(sent.count(), 1);
    const auto items = sent.at(0).at(1).value<QList<FileTransfer::Item>>();
    ASSERT_EQ(items.size(), 2);
    // Items go out in the order shown, not the order asked for: with sizes descending, file 77777
    // comes before file 5.
    EXPECT_EQ(items[0].name, QStringLiteral("file 77777.txt"));
    EXPECT_EQ(items[1].size, 5);
}

// A folder of 100,000 files, a click on a row and a name typed after it: before anything else
// is handled (a click on Send that waited behind the keys), the row found is the one shown
// highlighted, and Send and Delete take it. So after the fill, on the same rows again, after the
// listing came anew and after two header clicks, for a search that wraps past the end and for
// one that finds nothing.
TEST_F(FilePanelTest, TypeAheadInALargeFolderActsOnTheRowItShows)
{
    open(left_, QStringLiteral("/home/u/"));
    open(right_, QStringLiteral("/home/u/"));
    FileList* list = left_->fileList();

    proto::file_transfer::List big;
    for (int i = 0; i < 100000; ++i)
    {
        char name[32];
        // With six digits the order by name is the order by number, so row 13 holds
        // "file-000013.txt" and a row number can stand for a file.
        std::snprintf(name, sizeof(name), "file-%06d.txt", i);
        proto::file_transfer::List::Item* item = big.add_item();
        item->set_name(name);
        item->set_size(static_cast<uint64_t>(i));
    }
    // Kept in a shared pointer because fill() delivers the same listing twice, once for the first
    // case and again for "after the listing came anew".
    const SharedFileList shared = std::make_shared<const proto::file_transfer::List>(std::move(big));
    const auto fill = [&]
    {
        left_->onFileList(kSuccess, shared);
        ASSERT_TRUE(QTest::qWaitFor([this] { return left_->isCurrentPathListed(); }, 120000));
    };
    // Waits until the sort is done, so the rows clicked afterwards are in their final places.
    // Sorting by size descending and then by name ascending ends in the original order, but by way
    // of two reorderings.
    const auto sortBy = [list](int column, Qt::SortOrder order)
    {
        list->sortByColumn(column, order);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->fileListModel()->isBusy(); }, 120000));
    };

    struct Case
    {
        const char* what;
        // Left empty for a case that goes on with the rows as the case before it left them, so the
        // order of the cases matters.
        std::function<void()> before;
        int clicked_row;
        const char* typed;
        const char* found;
    };
    // Each search runs on from the clicked row. From row 13, "file-08" first matches number 80000.
    // From row 99990, "file-00001" has no match before the end, wraps to the top and finds number
    // 10. "zz" matches nothing, so the clicked row 13 must stay selected.
    const QList<Case> cases = {
        {"after the fill", fill, 13, "file-08", "file-080000.txt"},
        {"on the same rows again", nullptr, 13, "file-08", "file-080000.txt"},
        {"after the listing came anew", fill, 13, "file-08", "file-080000.txt"},
        {"after two header clicks",
         [&]
         {
             sortBy(1, Qt::DescendingOrder);
             sortBy(0, Qt::AscendingOrder);
         },
         13, "file-08", "file-080000.txt"},
        {"past the end", nullptr, 99990, "file-00001", "file-000010.txt"},
        {"nothing found", nullptr, 13, "zz", "file-000013.txt"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.before)
            c.before();
        ASSERT_EQ(list->model()->rowCount(), 100000);

        const QModelIndex clicked = list->model()->index(c.clicked_row, 0);
        // A row far outside the viewport has no place to click, so it is scrolled into view before
        // its rectangle is taken.
        list->scrollTo(clicked);
        settle();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(clicked).center());
        settle();
        const QString clicked_name = clicked.data().toString();
        // The probe sees what is painted: the row clicked, once the window has painted it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return shownSelected(list) == QStringList{clicked_name}; }, 10000));
        // Typed after a pause, the name starts a search of its own.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);

        // There is deliberately no settle() between the keys and the checks. Painting or selection
        // put off to a later pass of the event loop would fail here, since a click already waiting
        // in the queue would act before it.
        QTest::keyClicks(list, QString::fromUtf8(c.typed));
        const QString found = QString::fromUtf8(c.found);
        EXPECT_EQ(shownSelected(list), QStringList{found});
        EXPECT_EQ(status(left_), QStringLiteral("1 object(s) selected"));

        QSignalSpy sent(left_, &FilePanel::sig_sendItems);
        EXPECT_TRUE(left_->sendSelection());
        ASSERT_EQ(sent.count(), 1);
        const auto items = sent.at(0).at(1).value<QList<FileTransfer::Item>>();
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].name, found);
        // Delete is checked beside Send because both must take the row that is shown highlighted,
        // not the one clicked earlier.
        const FileRemover::TaskList tasks = left_->selectedRemoveTasks();
        ASSERT_EQ(tasks.size(), 1);
        EXPECT_EQ(tasks[0].path, QStringLiteral("/home/u/") + found);
    }
}

TEST_F(FilePanelTest, SendFollowsTheSelectionHereAndAFolderThere)
{
    QAction* send = action(left_, "action_send");
    open(left_, QStringLiteral("/home/u/"));
    select(left_, {QStringLiteral("a.txt")});
    EXPECT_EQ(status(left_), QStringLiteral("1 object(s) selected"));
    EXPECT_FALSE(send->isEnabled());  // the right panel is at the computer root
    EXPECT_FALSE(left_->sendSelection());

    // The left selection is not touched here: the right panel's change of path alone is enough to
    // turn Send on.
    open(right_, QStringLiteral("/"));
    EXPECT_TRUE(send->isEnabled());

    QSignalSpy sent(left_, &FilePanel::sig_sendItems);
    // The new selection replaces "a.txt", so two items are sent and not three.
    select(left_, {QStringLiteral("x"), QStringLiteral("b.txt")});
    QTest::keyClick(left_->fileList(), Qt::Key_F11);
    ASSERT_EQ(sent.count(), 1);
    const auto items = sent.at(0).at(1).value<QList<FileTransfer::Item>>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, QStringLiteral("x"));
    EXPECT_TRUE(items[0].is_directory);
    EXPECT_EQ(items[1].size, 100);

    select(left_, {});
    EXPECT_FALSE(send->isEnabled());
    EXPECT_EQ(status(left_), QStringLiteral("0 object(s) selected"));

    // Moving elsewhere drops the selection's right to send.
    select(left_, {QStringLiteral("a.txt")});
    // The row stays selected on the left, but the drives are no place to receive files, so Send
    // goes off.
    open(right_, QStringLiteral(":computer"));
    EXPECT_FALSE(send->isEnabled());
}

TEST_F(FilePanelTest, SelectItemsTakesEachNameOnceAndChangesNothingOnAMiss)
{
    open(left_, QStringLiteral("/home/u/"));
    select(left_, {QStringLiteral("y")});
    // A name asked for twice needs two rows, and there is one, so the second "a.txt" is returned
    // as not taken. "x" could have been selected, but after a miss the whole request is dropped
    // and "y" remains the selection.
    const QStringList left =
        left_->selectItems({QStringLiteral("a.txt"), QStringLiteral("a.txt"), QStringLiteral("x")});
    EXPECT_EQ(left, QStringList({QStringLiteral("a.txt")}));
    const QModelIndexList rows = left_->fileList()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(left_->fileList()->fileListModel()->nameAt(rows.first()), QStringLiteral("y"));

    const QList<FileTransfer::Item> items = left_->items();
    ASSERT_EQ(items.size(), 4);
    // Folders come before files and each group is sorted by name: x, y, a.txt, b.txt. Other tests
    // use these row numbers, such as row 2 for "a.txt".
    EXPECT_EQ(items[0].name, QStringLiteral("x"));
    EXPECT_EQ(items[3].name, QStringLiteral("b.txt"));
}

TEST_F(FilePanelTest, DeleteAsksAndOnlyYesRemoves)
{
    open(left_, QStringLiteral("/home/u/"));
    QSignalSpy removed(left_, &FilePanel::sig_removeItems);

    // Nothing selected: no question.
    QTest::keyClick(left_->fileList(), Qt::Key_Delete);
    EXPECT_EQ(removed.count(), 0);

    select(left_, {QStringLiteral("x"), QStringLiteral("a.txt")});
    EXPECT_EQ(
        messageOf([&]() { QTest::keyClick(left_->fileList(), Qt::Key_Delete); }, QMessageBox::No),
        QStringLiteral("Are you sure you want to delete the selected items?"));
    EXPECT_EQ(removed.count(), 0);

    messageOf([&]() { left_->removeSelected(); }, QMessageBox::Yes);
    ASSERT_EQ(removed.count(), 1);
    const auto tasks = removed.at(0).at(1).value<FileRemover::TaskList>();
    ASSERT_EQ(tasks.size(), 2);
    // The folder's path has no trailing slash; that it is a folder is told by is_directory alone.
    EXPECT_EQ(tasks[0].path, QStringLiteral("/home/u/x"));
    EXPECT_TRUE(tasks[0].is_directory);
    EXPECT_EQ(tasks[1].path, QStringLiteral("/home/u/a.txt"));
    EXPECT_FALSE(tasks[1].is_directory);
}

TEST_F(FilePanelTest, NamesAreCheckedBeforeAnyRequest)
{
    // Opened without a trailing slash on purpose: the paths checked below need exactly one
    // separator between folder and name, as in "/data/c.txt".
    open(left_, QStringLiteral("/data"));
    QSignalSpy renamed(left_, &FilePanel::sig_rename);
    QSignalSpy created(left_, &FilePanel::sig_createDirectory);

    struct Case
    {
        const char* new_name;
        const char* message;  // empty: no box
    };
    // "A.TXT" differs from "a.txt" in letter case alone and is dropped without a box or a request.
    // ".." is refused as a name even though dots are otherwise allowed, since it would point to
    // the parent folder.
    for (const Case& c : QList<Case>{{"", "Folder name can not be empty."},
                                     {"A.TXT", ""},
                                     {"a:b", "Name contains invalid characters."},
                                     {"..", "Name contains invalid characters."}})
    {
        // messageOf() counts on a box being opened, so the silent case is called directly instead.
        if (*c.message)
        {
            EXPECT_EQ(messageOf(
                          [&]() {
                              left_->onNameChangeRequest(QStringLiteral("a.txt"), text(c.new_name));
                          }),
                      text(c.message))
                << c.new_name;
        }
        else
        {
            left_->onNameChangeRequest(QStringLiteral("a.txt"), text(c.new_name));
        }
    }
    EXPECT_EQ(renamed.count(), 0);

    left_->onNameChangeRequest(QStringLiteral("a.txt"), QStringLiteral("c.txt"));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), QStringLiteral("/data/a.txt"));
    EXPECT_EQ(renamed.at(0).at(1).toString(), QStringLiteral("/data/c.txt"));

    EXPECT_EQ(messageOf([&]() { left_->onCreateFolderRequest(QString()); }),
              QStringLiteral("Folder name can not be empty."));
    left_->onCreateFolderRequest(QStringLiteral("new"));
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(0).toString(), QStringLiteral("/data/new"));

    EXPECT_EQ(messageOf([&]() { left_->onRename(proto::file_transfer::ERROR_CODE_ACCESS_DENIED); }),
              QStringLiteral("Failed to rename item: Access denied"));
}

TEST_F(FilePanelTest, NameEditorRefusesForbiddenCharactersAndEveryCloseRefreshes)
{
    open(left_, QStringLiteral("/data"));
    // A refresh begins by asking for the drive list, so counting that signal counts the refreshes.
    QSignalSpy refreshed(left_, &FilePanel::sig_driveList);
    QSignalSpy renamed(left_, &FilePanel::sig_rename);
    FileList* list = left_->fileList();

    // F2 with two rows opens nothing.
    select(left_, {QStringLiteral("x"), QStringLiteral("y")});
    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_EQ(list->findChild<FileItemDelegate::Editor*>(), nullptr);

    select(left_, {QStringLiteral("a.txt")});
    QTest::keyClick(list, Qt::Key_F2);
    FileItemDelegate::Editor* editor = list->findChild<FileItemDelegate::Editor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("a.txt"));
    EXPECT_FALSE(editor->pixmap().isNull());
    EXPECT_EQ(editor->textMargins().left(), 20);

    // The old name is selected so that typing replaces it. Of "c?" the "c" is accepted and the "?"
    // is refused at once with a tooltip, instead of being reported after the edit.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("c?"));
    EXPECT_EQ(editor->text(), QStringLiteral("c"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("The name can not contain characters /, \\, :, *, ?, \", <, >, |."));

    // Escape commits nothing but still ends the edit.
    QTest::keyClick(editor, Qt::Key_Escape);
    // Also deletes the closed editor, so that the next findChild() finds the one for the new
    // folder and not this one.
    settle();
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(refreshed.count(), 1);

    // A new folder: commit through the editor.
    QSignalSpy created(left_, &FilePanel::sig_createDirectory);
    action(left_, "action_add_folder")->trigger();
    editor = list->findChild<FileItemDelegate::Editor*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("new"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(0).toString(), QStringLiteral("/data/new"));
    // One refresh from Escape and one from the commit: ending an edit refreshes the list whether
    // or not a name was sent.
    EXPECT_EQ(refreshed.count(), 2);
}

TEST_F(FilePanelTest, DropsFromTheSiblingPanelLandInTheFolderUnderThem)
{
    open(left_, QStringLiteral("/src"));
    open(right_, QStringLiteral("/data"));
    QSignalSpy received(right_, &FilePanel::sig_receiveItems);

    FileList* source = left_->fileList();
    // A dragged row brings the cells of all four columns. They must add up to one item, not four.
    QModelIndexList cells;
    for (int column = 0; column < 4; ++column)
        cells.append(source->fileListModel()->index(2, column));  // a.txt
    std::unique_ptr<QMimeData> data(source->fileListModel()->mimeData(cells));
    ASSERT_NE(data, nullptr);

    FileList* target = right_->fileList();
    auto drop = [&](const QPoint& point, const QMimeData* mime)
    {
        // A drop is preceded by an enter and a move, as in a real drag, because the view decides
        // in those steps whether it accepts the data and which row is the target.
        QDragEnterEvent enter(point, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &move);
        QDropEvent event(point, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &event);
    };

    // Column 2 is taken rather than the name column: a drop on any cell of that size in the
    // folder's row has to go into the folder.
    const QModelIndex x = target->model()->index(0, 2);
    drop(target->visualRect(x).center(), data.get());
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(1).toString(), QStringLiteral("/data/x"));
    const auto items = received.at(0).at(2).value<QList<FileTransfer::Item>>();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].name, QStringLiteral("a.txt"));

    // The point lies in the blank area below the four rows, so the target is the folder the panel
    // itself shows.
    drop(QPoint(20, target->viewport()->height() - 5), data.get());
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(1).toString(), QStringLiteral("/data/"));

    // From a panel of another window: refused.
    FilePanel stranger;
    stranger.setMimeType(FileMimeData::createMimeType());
    stranger.onDriveList(kSuccess, driveList());
    stranger.openPath(QStringLiteral("/"));
    stranger.onFileList(kSuccess, listing({{"a.txt", false}}));
    std::unique_ptr<QMimeData> foreign(stranger.fileList()->fileListModel()->mimeData(
        {stranger.fileList()->model()->index(0, 0)}));
    drop(target->visualRect(x).center(), foreign.get());
    EXPECT_EQ(received.count(), 2);
}

TEST_F(FilePanelTest, RightToLeftSwapsTheSendButtonOfEachPanel)
{
    auto sendButton = [](FilePanel* panel)
    {
        for (IconTextButton* button : panel->findChildren<IconTextButton*>())
        {
            if (button->defaultAction()->objectName() == QStringLiteral("action_send"))
                return button;
        }
        // The cast gives both return statements the same type, which the lambda needs to deduce
        // its result.
        return static_cast<IconTextButton*>(nullptr);
    };
    auto direction = [](FilePanel* panel)
    {
        return panel->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))->direction();
    };

    ASSERT_NE(sendButton(left_), nullptr);
    // The left panel is not mirrored and the right one is, so the two start out opposite to each
    // other.
    EXPECT_TRUE(sendButton(left_)->isIconOnRight());
    EXPECT_FALSE(sendButton(right_)->isIconOnRight());
    EXPECT_EQ(direction(left_), QBoxLayout::LeftToRight);
    EXPECT_EQ(direction(right_), QBoxLayout::RightToLeft);

    // Set on the window and passed on to its children, so each panel has to react to the change by
    // itself. The mirrored setting and the text direction cancel out: the right panel, mirrored
    // under right-to-left, looks as the left one did before.
    window_.setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sendButton(left_)->isIconOnRight());
    EXPECT_TRUE(sendButton(right_)->isIconOnRight());
    EXPECT_EQ(direction(left_), QBoxLayout::RightToLeft);
    EXPECT_EQ(direction(right_), QBoxLayout::LeftToRight);
    // QIcon has no comparison of its own, so both icons are drawn at the same size and their
    // pixels compared.
    const QImage arrow = action(right_, "action_send")->icon().pixmap(24, 24).toImage();
    EXPECT_EQ(arrow, QIcon(QStringLiteral(":/img/arrow-right.svg")).pixmap(24, 24).toImage());
}
