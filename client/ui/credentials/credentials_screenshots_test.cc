// Pictures of the credentials tab and of the vault's dialogs, in the light and the dark theme,
// for a person to look at; the test checks only that each picture exists and follows its theme.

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
#include <QTest>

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

    CredentialImportDialog import_dialog(nullptr);
    test::takeThemePictures(&import_dialog, QStringLiteral("credential-import"));
}

}  // namespace
