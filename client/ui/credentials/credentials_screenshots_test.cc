// Pictures of the credentials tab and of the vault's dialogs, in the light and the dark theme,
// for a person to look at; the test checks that each picture exists and follows its theme, and
// that the export list's check boxes show.

#include "base/gui/gui_application.h"
#include "client/ui/credentials/credential_dialog.h"
#include "client/ui/credentials/credential_export_dialog.h"
#include "client/ui/credentials/credential_import_dialog.h"
#include "client/ui/credentials/credential_test_util.h"
#include "client/ui/credentials/credentials_tab.h"
#include "client/ui/sync_ui_test.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/ui_test_util.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using CredentialsScreenshotsTest = SyncUiTest;

TEST_F(CredentialsScreenshotsTest, TabAndDialogsInBothThemes)
{
    test::addCredential(QStringLiteral("Office"));
    test::addCredential(QStringLiteral("Server 10"));
    test::addCredential(QStringLiteral("Domain admin"), CredentialConfig::Type::OS);
    const qint64 broken = test::addCredential(QStringLiteral("Old laptop"));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE credentials SET data=X'0011' WHERE id=%1").arg(broken)));

    CredentialsTab tab(nullptr);
    tab.resize(640, 300);
    test::takeThemePictures(&tab, QStringLiteral("credentials-tab"), [&]() { tab.activate(); });

    CredentialDialog add(-1, nullptr);
    add.findChild<QComboBox*>(QStringLiteral("combo_type"))->setCurrentIndex(1);
    test::takeThemePictures(&add, QStringLiteral("credential-dialog-os"));

    CredentialExportDialog export_dialog(nullptr);
    test::takeThemePictures(&export_dialog, QStringLiteral("credential-export"));
    // What the user ticks must show on the dark palette too: the empty check box of the first
    // host row stands out from the list (3:1, the floor for graphics). Only the box is measured:
    // the row's branch arrow lies before it and its icon after. The light theme is Fusion's own.
    auto* tree = export_dialog.findChild<QTreeWidget*>(QStringLiteral("tree_credentials"));
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    ASSERT_GT(tree->topLevelItem(0)->childCount(), 0);
    QTreeWidgetItem* first = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(first->checkState(0), Qt::Unchecked);
    GuiApplication::instance()->setTheme(QStringLiteral("dark"));
    export_dialog.show();
    QTest::qWait(50);
    const QRect row = tree->visualItemRect(first);
    const int box = tree->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, tree);
    EXPECT_GE(test::contrastInArea(tree->viewport()->grab().toImage(),
                                   QRect(row.left(), row.top(), box + 4, row.height())),
              3.0);
    GuiApplication::instance()->setTheme(QStringLiteral("auto"));

    CredentialImportDialog import_dialog(nullptr);
    test::takeThemePictures(&import_dialog, QStringLiteral("credential-import"));
}

}  // namespace
