#include "common/ui/credentials_dialog.h"

#include "common/ui/msg_box.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

struct Fields
{
    PasswordEdit* current;
    PasswordEdit* password;
    PasswordEdit* confirm;
    QPushButton* ok;
};

Fields fieldsOf(CredentialsDialog& dialog)
{
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("button_box"));
    return {dialog.findChild<PasswordEdit*>(QStringLiteral("edit_current")),
            dialog.findChild<PasswordEdit*>(QStringLiteral("edit_password")),
            dialog.findChild<PasswordEdit*>(QStringLiteral("edit_confirm")),
            box ? box->button(QDialogButtonBox::Ok) : nullptr};
}

// Clicks OK; returns the text of the warning it raised (empty when none) after closing it.
QString clickOk(CredentialsDialog& dialog)
{
    QString warning;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
                         if (box && box->isVisible())
                         {
                             warning = box->text();
                             box->button(QMessageBox::Ok)->click();
                         }
                     });
    poll.start(10);
    QTest::mouseClick(fieldsOf(dialog).ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    return warning;
}

}  // namespace

// Built-in refusals come in a fixed order, each with the focus on the field it names.
TEST(CredentialsDialogTest, RefusalsComeInOrderWithTheirFocus)
{
    struct Case
    {
        const char* name;
        CredentialsDialog::Type type;
        const char* current;
        const char* password;
        const char* confirm;
        const char* warning;  // empty: accepted
        const char* focus;
    };
    const Case cases[] = {
        {"change, all empty", CredentialsDialog::CHANGE_PASSWORD, "", "", "",
         "Enter the current password.", "edit_current"},
        {"change, no new one", CredentialsDialog::CHANGE_PASSWORD, "old", "", "",
         "Password cannot be empty.", "edit_password"},
        {"change, mismatch", CredentialsDialog::CHANGE_PASSWORD, "old", "new", "nEw",
         "Passwords do not match.", "edit_confirm"},
        {"change, fine", CredentialsDialog::CHANGE_PASSWORD, "old", "new", "new", "", ""},
        {"set, empty", CredentialsDialog::SET_PASSWORD, "", "", "x", "Password cannot be empty.",
         "edit_password"},
        {"set, case differs", CredentialsDialog::SET_PASSWORD, "", "Secret", "secret",
         "Passwords do not match.", "edit_confirm"},
        {"set, fine", CredentialsDialog::SET_PASSWORD, "", "Secret", "Secret", "", ""},
        {"enter, empty", CredentialsDialog::ENTER_PASSWORD, "", "", "", "Password cannot be empty.",
         "edit_password"},
        {"enter, no confirmation needed", CredentialsDialog::ENTER_PASSWORD, "", "pw", "", "", ""},
    };
    for (const Case& c : cases)
    {
        CredentialsDialog dialog(c.type);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const Fields fields = fieldsOf(dialog);
        QTest::keyClicks(fields.current, QString::fromUtf8(c.current));
        QTest::keyClicks(fields.password, QString::fromUtf8(c.password));
        QTest::keyClicks(fields.confirm, QString::fromUtf8(c.confirm));
        fields.ok->setFocus();

        const QString warning = clickOk(dialog);
        EXPECT_EQ(warning, QString::fromUtf8(c.warning)) << c.name;
        if (*c.warning)
        {
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            EXPECT_EQ(dialog.result(), 0) << c.name;
            ASSERT_NE(dialog.focusWidget(), nullptr) << c.name;
            EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.focus)) << c.name;
        }
        else
        {
            EXPECT_EQ(dialog.result(), int(QDialog::Accepted)) << c.name;
            EXPECT_EQ(dialog.password().toString(), QString::fromUtf8(c.password)) << c.name;
        }
    }
}

// The validator runs only once the built-in checks pass, and its refusal keeps the dialog open
// without a message of the dialog's own.
TEST(CredentialsDialogTest, ValidatorRunsAfterTheBuiltInChecks)
{
    CredentialsDialog dialog(CredentialsDialog::SET_PASSWORD);
    int calls = 0;
    bool answer = false;
    dialog.setValidator(
        [&](CredentialsDialog* d)
        {
            ++calls;
            EXPECT_EQ(d, &dialog);
            return answer;
        });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const Fields fields = fieldsOf(dialog);

    QTest::keyClicks(fields.password, QStringLiteral("abc"));
    EXPECT_EQ(clickOk(dialog), QStringLiteral("Passwords do not match."));
    EXPECT_EQ(calls, 0);

    QTest::keyClicks(fields.confirm, QStringLiteral("abc"));
    EXPECT_EQ(clickOk(dialog), QString());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialog.isVisible());

    answer = true;
    clickOk(dialog);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST(CredentialsDialogTest, ShowFocusesTheFirstEmptyField)
{
    CredentialsDialog dialog(CredentialsDialog::CHANGE_PASSWORD);
    fieldsOf(dialog).current->setPassword(SecureString(QStringLiteral("old")));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), fieldsOf(dialog).password);
}

TEST(CredentialsDialogTest, RowsAndHeaderFollowTheTypeAndTheHeight)
{
    CredentialsDialog enter(CredentialsDialog::ENTER_PASSWORD);
    enter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&enter));
    EXPECT_FALSE(fieldsOf(enter).current->isVisible());
    EXPECT_FALSE(fieldsOf(enter).confirm->isVisible());
    EXPECT_EQ(enter.findChild<QLabel*>(QStringLiteral("label_password"))->text(),
              QStringLiteral("Password:"));
    // A hidden field typed into from code still gives no current password.
    fieldsOf(enter).current->setText(QStringLiteral("typed"));
    EXPECT_TRUE(enter.currentPassword().isEmpty());

    CredentialsDialog change(CredentialsDialog::CHANGE_PASSWORD);
    change.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&change));
    EXPECT_EQ(change.findChild<QLabel*>(QStringLiteral("label_password"))->text(),
              QStringLiteral("New password:"));
    ASSERT_TRUE(test::waitFor([&]() { return change.height() == change.sizeHint().height(); }));
    const int plain_height = change.height();

    change.setHeaderText(
        QStringLiteral("Enter a new master password. It protects every "
                       "stored password, so choose it with care."));
    change.setHeaderIcon(QStringLiteral(":/img/lock.svg"));
    auto* description = change.findChild<QLabel*>(QStringLiteral("label_description"));
    EXPECT_TRUE(description->isVisible());
    ASSERT_TRUE(test::waitFor([&]() { return change.height() > plain_height; }));

    change.setHeaderText(QString());
    change.setHeaderIcon(QString());
    EXPECT_FALSE(description->isVisible());
    EXPECT_TRUE(test::waitFor([&]() { return change.height() == plain_height; }));
}
