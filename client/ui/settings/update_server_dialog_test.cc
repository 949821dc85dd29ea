/*
 * Drives the real update server dialog over a temporary folder and compares what the user sees
 * with what is then on disk. The cases go through run(), which types into the dialog, presses OK
 * and reports the warning and whether the dialog stayed open. Stored values are read back through
 * a new SystemSettings or a new dialog, so nothing the first dialog still holds in memory can
 * satisfy a check.
 */
#include "client/ui/settings/update_server_dialog.h"

#include "client/settings/system_settings.h"
#include "common/ui/ui_test_util.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// 64 hex digits, 32 bytes. The lower case matters: one test enters the key in upper case and
// expects the reopened dialog to show exactly this text.
const char kKey[] = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

class UpdateServerDialogTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Fills the dialog over |directory|, presses OK and gives the warning shown (empty when
    // none) and whether the dialog stayed open; on a warning, which field has the focus.
    struct Outcome
    {
        QString warning;
        bool open = false;
        QString focus;
    };

    Outcome run(const QString& directory, const QString& server, const QString& key)
    {
        UpdateServerDialog dialog(nullptr, directory);
        dialog.show();
        dialog.findChild<QLineEdit*>(q("edit_server"))->setText(server);
        dialog.findChild<QLineEdit*>(q("edit_public_key"))->setText(key);
        Outcome outcome;
        auto* ok =
            dialog.findChild<QDialogButtonBox*>(q("buttonbox"))->button(QDialogButtonBox::Ok);
        // click() runs the OK handler before it returns, so a warning box has to be answered while
        // the click is still under way.
        const QStringList warnings = test::answerMessageBoxes([&]() { ok->click(); });
        EXPECT_LE(warnings.size(), 1);
        // value(0) is an empty string for an empty list, which is how "no warning" reaches the
        // caller.
        outcome.warning = warnings.value(0);
        QApplication::processEvents();
        outcome.open = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        if (QWidget* focus = QApplication::focusWidget())
            outcome.focus = focus->objectName();
        return outcome;
    }

    QTemporaryDir dir_;
};

TEST_F(UpdateServerDialogTest, RefusedValuesWriteNothing)
{
    // The address cases lack a scheme, use a wrong one and lack a host; the fourth has a key
    // without an address. The keys are one digit short, 63, and then 64 characters with a last one
    // that is not hex, so both length and content are covered.
    const struct
    {
        const char* server;
        QString key;
        const char* warning;
    } cases[] = {
        {"updates.example.org", QString(), "An invalid update server address was entered."},
        {"ftp://updates.example.org", QString(), "An invalid update server address was entered."},
        {"https://", QString(), "An invalid update server address was entered."},
        {"", q(kKey), "Enter the update server address."},
        {"https://u.example", q(kKey).left(63), "An invalid public key was entered."},
        {"https://u.example", q(kKey).left(63) + q("x"), "An invalid public key was entered."},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = run(dir_.path(), q(c.server), c.key);
        EXPECT_EQ(outcome.warning, q(c.warning)) << c.server;
        EXPECT_TRUE(outcome.open) << c.server;
        EXPECT_FALSE(QFile::exists(SystemSettings(dir_.path()).filePath())) << c.server;
    }
}

TEST_F(UpdateServerDialogTest, AcceptedValuesAreStoredAndShownAgain)
{
    const Outcome saved = run(dir_.path(), q("  https://u.example/path  "), q(kKey).toUpper());
    EXPECT_TRUE(saved.warning.isEmpty()) << saved.warning.toStdString();
    EXPECT_FALSE(saved.open);
    SystemSettings settings(dir_.path());
    EXPECT_EQ(settings.updateServer(), q("https://u.example/path"));
    // The file holds the raw bytes, not the typed text, so the case of the entry is gone by now.
    EXPECT_EQ(settings.updatePublicKey(), QByteArray::fromHex(kKey));

    UpdateServerDialog reopened(nullptr, dir_.path());
    EXPECT_EQ(reopened.findChild<QLineEdit*>(q("edit_server"))->text(),
              q("https://u.example/path"));
    EXPECT_EQ(reopened.findChild<QLineEdit*>(q("edit_public_key"))->text(), q(kKey));

    // Both empty clears both.
    EXPECT_FALSE(run(dir_.path(), QString(), QString()).open);
    SystemSettings cleared(dir_.path());
    EXPECT_TRUE(cleared.updateServer().isEmpty());
    EXPECT_TRUE(cleared.updatePublicKey().isEmpty());
}

TEST_F(UpdateServerDialogTest, UnwritableFolderKeepsTheDialogOpen)
{
    // A file where the folder should be: the folder cannot be made, whoever runs the test.
    QFile blocker(dir_.filePath(q("blocker")));
    // Opening for writing creates the file; it needs no content to be in the way.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Outcome outcome =
        run(dir_.filePath(q("blocker/fyrel")), q("https://u.example"), QString());
    EXPECT_EQ(outcome.warning, q("Failed to save the update server."));
    EXPECT_TRUE(outcome.open);
}

}  // namespace
