// Pictures of the search page with marked matches and of the search dialog, in the light and the
// dark theme, for a person to look at; the test checks that each picture exists, follows its
// theme and (for the page) shows the yellow marks.

#include "base/gui/gui_application.h"
#include "client/router/router_controller.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/management/search_dialog.h"
#include "client/ui/management/search_widget.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The theme belongs to the whole application, so it goes back to "auto" after the test. Otherwise
// later tests in the same process would run in the dark theme.
class SearchScreenshotsTest : public ClientUiTest
{
protected:
    void TearDown() override
    {
        GuiApplication::instance()->setTheme(u"auto"_s);
        ClientUiTest::TearDown();
    }
};

TEST_F(SearchScreenshotsTest, SearchPageAndDialogInBothThemes)
{
    const QString out_dir = test::binaryDir() + u"/test_artifacts/gui"_s;
    // mkpath also succeeds when the directory already exists, so repeated runs write to the same
    // place.
    ASSERT_TRUE(QDir().mkpath(out_dir));
    RouterController controller;

    LocalGroupConfig group;
    group.name = u"Laboratory"_s;
    // The group is stored before the table below is built, because two of the hosts take their
    // group from group.id.
    ASSERT_TRUE(LocalGroupStore(db()).add(group));
    // Each host contains "ab" in its name, in varying case, and some also in the address or the
    // comment, so marks appear in several columns. "Abacus lab" has two matches in one cell.
    const struct
    {
        const char* name;
        const char* address;
        const char* comment;
        qint64 group;
    } hosts[] = {
        {"Abacus lab", "10.0.0.10", "Front desk, cabinet AB", group.id},
        {"Lab server", "lab.example:8050", "", group.id},
        {"Stable", "192.168.1.20", "Backup of the slab", 0},
        {"Cabinet", "cab.example", "", 0},
    };
    for (const auto& h : hosts)
    {
        LocalHostConfig host;
        host.name = QString::fromLatin1(h.name);
        host.address = QString::fromLatin1(h.address);
        host.comment = QString::fromLatin1(h.comment);
        host.group_id = h.group;
        ASSERT_TRUE(LocalHostStore(db()).add(host));
    }

    for (const QString& theme : {u"light"_s, u"dark"_s})
    {
        SCOPED_TRACE(theme.toStdString());
        // Set before the page and the dialog are made, so that both are built under the theme they
        // are checked against.
        GuiApplication::instance()->setTheme(theme);

        SearchWidget page(nullptr);
        page.resize(860, 260);
        page.search(u"ab"_s);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // Lets events that are still pending after the window is exposed run before the picture is
        // taken.
        QTest::qWait(50);
        const QImage page_image = page.grab().toImage();

        SearchDialog dialog(nullptr);
        dialog.setSearchText(u"ab"_s);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(50);
        const QImage dialog_image = dialog.grab().toImage();

        int marks = 0;
        for (int y = 0; y < page_image.height(); ++y)
        {
            // The comparison adds 0 or 1 per pixel. The colour has to equal the background #ffeb3b
            // in the highlight delegate's span, so a change there must be repeated here.
            for (int x = 0; x < page_image.width(); ++x)
                marks += page_image.pixelColor(x, y) == QColor(0xff, 0xeb, 0x3b);
        }
        // The limit is far above a few stray pixels, so real marked areas are needed to pass.
        EXPECT_GT(marks, 100);

        for (const auto& [name, image] :
             {std::pair{u"search-page"_s, page_image}, std::pair{u"search-dialog"_s, dialog_image}})
        {
            SCOPED_TRACE(name.toStdString());
            ASSERT_FALSE(image.isNull());
            // Gives names such as search-page-light.png, four pictures in all. A later run
            // replaces them.
            EXPECT_TRUE(image.save(u"%1/%2-%3.png"_s.arg(out_dir, name, theme)));
            // The two limits leave a gap from 110 to 150 in which neither theme passes, so a
            // picture drawn in the wrong theme cannot slip through on a borderline value.
            if (theme == u"light"_s)
                EXPECT_GT(test::averageLightness(image), 150);
            else
                EXPECT_LT(test::averageLightness(image), 110);
        }
    }
}

}  // namespace
