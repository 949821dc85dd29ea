#include "client/ui/credentials/credential_dialog.h"

#include "client/storage/credential_store.h"
#include "client/ui/credentials/credential_checks.h"
#include "client/ui/credentials/credential_test_util.h"
#include "client/ui/sync_ui_test.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using Problem = CredentialChecks::Problem;
using Type = CredentialConfig::Type;

TEST(CredentialChecksTest, FirstProblemInOrder)
{
    const QString n64(64, QLatin1Char('n'));
    const QString n65(65, QLatin1Char('n'));
    const SecureString password(QStringLiteral("pw"));
    struct Case
    {
        Type type;
        QString name;
        QString user;
        SecureString password;
        Problem expected;
    };
    const Case cases[] = {
        {Type::ACCESS, QString(), QString(), SecureString(), Problem::NAME_EMPTY},
        {Type::ACCESS, QStringLiteral(" "), QStringLiteral("bob"), password, Problem::NONE},
        {Type::ACCESS, n64, QStringLiteral("bob"), password, Problem::NONE},
        {Type::ACCESS, n65, QString(), SecureString(), Problem::NAME_TOO_LONG},
        {Type::ACCESS, n64, QStringLiteral("bob smith"), password, Problem::INVALID_USER_NAME},
        {Type::ACCESS, n64, QStringLiteral("DOM\\bob"), password, Problem::INVALID_USER_NAME},
        {Type::OS, n64, QStringLiteral("DOM\\bob"), password, Problem::NONE},
        {Type::OS, n64, QStringLiteral(".\\bob"), password, Problem::NONE},
        {Type::OS, n64, QString(), password, Problem::INVALID_USER_NAME},
        {Type::OS, n64, QStringLiteral("bob"), SecureString(), Problem::PASSWORD_EMPTY},
        {Type::ACCESS, n64, QStringLiteral("bob"), SecureString(), Problem::PASSWORD_EMPTY},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name.size());
        SCOPED_TRACE(c.user.toStdString());
        EXPECT_EQ(CredentialChecks::check(c.type, c.name, c.user, c.password), c.expected);
    }

    EXPECT_EQ(CredentialChecks::problemText(Problem::NAME_TOO_LONG, Type::ACCESS),
              QStringLiteral("Too long name. The maximum length of the name is 64 characters."));
    EXPECT_EQ(CredentialChecks::problemText(Problem::INVALID_USER_NAME, Type::OS),
              QStringLiteral("Invalid user name."));
    EXPECT_TRUE(CredentialChecks::problemText(Problem::INVALID_USER_NAME, Type::ACCESS)
                    .startsWith(QStringLiteral("The user name can not be empty")));
}

class CredentialDialogTest : public SyncUiTest
{
protected:
    void open(qint64 id)
    {
        dialog_ = std::make_unique<CredentialDialog>(id, nullptr);
        dialog_->show();
        QCoreApplication::processEvents();  // The loading step.
    }

    template <typename T>
    T* child(const char* name) const
    {
        return dialog_->findChild<T*>(QLatin1String(name));
    }
    QComboBox* type() const { return child<QComboBox>("combo_type"); }
    QLineEdit* name() const { return child<QLineEdit>("edit_name"); }
    QLineEdit* user() const { return child<QLineEdit>("edit_username"); }
    PasswordEdit* password() const { return child<PasswordEdit>("edit_password"); }
    QLabel* hint() const { return child<QLabel>("label_hint"); }

    // Presses OK; gives the texts of the message boxes it raised.
    QStringList pressOk()
    {
        auto* box = child<QDialogButtonBox>("button_box");
        return test::answerMessageBoxes([&]() { box->button(QDialogButtonBox::Ok)->click(); });
    }

    std::unique_ptr<CredentialDialog> dialog_;
};

TEST_F(CredentialDialogTest, AddModeAndTheHintFollowingTheType)
{
    open(-1);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Add Credentials"));
    EXPECT_EQ(type()->currentData().toInt(), 0);
    EXPECT_TRUE(type()->isEnabled());
    EXPECT_FALSE(hint()->isVisible());
    EXPECT_EQ(name()->maxLength(), 64);
    EXPECT_EQ(dialog_->focusWidget(), name());
    EXPECT_FALSE(dialog_->hasHeightForWidth());
    const int plain_height = dialog_->height();
    EXPECT_EQ(plain_height, dialog_->sizeHint().height());

    type()->setCurrentIndex(1);
    EXPECT_TRUE(hint()->isVisible());
    EXPECT_GT(dialog_->height(), plain_height);
    // The examples are markup; the sentences around them are not.
    EXPECT_TRUE(hint()->text().contains(QStringLiteral("<b>.\\jsmith</b>")));
    EXPECT_EQ(hint()->text().count(QStringLiteral("<tr>")), 3);

    // Narrower: the wrapped hint needs more rows.
    const int wide_height = dialog_->height();
    dialog_->resize(dialog_->width() - 120, dialog_->height());
    QCoreApplication::processEvents();
    EXPECT_GT(dialog_->height(), wide_height);

    type()->setCurrentIndex(0);
    EXPECT_FALSE(hint()->isVisible());
    EXPECT_EQ(dialog_->height(), dialog_->sizeHint().height());
}

TEST_F(CredentialDialogTest, EditModeFillsAndFixesTheType)
{
    const qint64 id = test::addCredential(QStringLiteral("Server"), Type::OS);
    open(id);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Edit Credentials"));
    EXPECT_EQ(type()->currentData().toInt(), 1);
    EXPECT_FALSE(type()->isEnabled());
    EXPECT_TRUE(hint()->isVisible());
    EXPECT_EQ(name()->text(), QStringLiteral("Server"));
    EXPECT_EQ(user()->text(), QStringLiteral("Server user"));
    EXPECT_EQ(password()->password().toString(), QStringLiteral("Server password"));

    name()->setText(QStringLiteral("Renamed"));
    user()->setText(QStringLiteral("CORP\\admin"));
    EXPECT_TRUE(pressOk().isEmpty());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(exchanges(), 1);

    CredentialConfig stored;
    ASSERT_EQ(CredentialStore(db()).find(id, &stored), Database::FindResult::FOUND);
    EXPECT_EQ(stored.type, Type::OS);
    EXPECT_EQ(stored.name, QStringLiteral("Renamed"));
    EXPECT_EQ(stored.username, QStringLiteral("CORP\\admin"));
}

TEST_F(CredentialDialogTest, MissingAndDamagedEntries)
{
    QStringList texts = test::answerMessageBoxes([&]() { open(4242); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("Failed to read the credentials.")});
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_->isVisible());

    const qint64 id = test::addCredential(QStringLiteral("Broken"));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE credentials SET data=X'00112233' WHERE id=%1").arg(id)));
    texts = test::answerMessageBoxes([&]() { open(id); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("The credentials are damaged. Enter them again.")});
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(name()->text(), QStringLiteral("Broken"));
    EXPECT_EQ(type()->currentData().toInt(), 0);
    EXPECT_TRUE(user()->text().isEmpty());
    EXPECT_TRUE(password()->password().isEmpty());

    // New values replace the damaged data.
    user()->setText(QStringLiteral("fresh"));
    password()->setPassword(SecureString(QStringLiteral("again")));
    EXPECT_TRUE(pressOk().isEmpty());
    CredentialConfig stored;
    ASSERT_EQ(CredentialStore(db()).find(id, &stored), Database::FindResult::FOUND);
    EXPECT_TRUE(stored.isValid());
    EXPECT_EQ(stored.username, QStringLiteral("fresh"));
}

TEST_F(CredentialDialogTest, RefusalsKeepTheDialogAndFocusTheField)
{
    open(-1);
    struct Step
    {
        const char* name;
        const char* user;
        const char* text;
        const char* focused;
        bool selected;
    };
    const QString n65(65, QLatin1Char('x'));
    const Step steps[] = {
        {"", "", "Name cannot be empty.", "edit_name", false},
        {nullptr, "", "Too long name. The maximum length of the name is 64 characters.",
         "edit_name", true},
        {"Office", "bob smith",
         "The user name can not be empty and can contain only alphabet characters, numbers and "
         "\"_\", \"-\", \".\" characters.",
         "edit_username", true},
        {"Office", "bob", "Password cannot be empty.", "edit_password", false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.text);
        // Typing stops at 64 characters; the program can still put in more.
        name()->setMaxLength(100);
        name()->setText(step.name ? QString::fromUtf8(step.name) : n65);
        user()->setText(QString::fromUtf8(step.user));
        EXPECT_EQ(pressOk(), QStringList{QString::fromUtf8(step.text)});
        EXPECT_TRUE(dialog_->isVisible());
        EXPECT_EQ(dialog_->focusWidget()->objectName(), QLatin1String(step.focused));
        if (step.selected)
        {
            EXPECT_TRUE(static_cast<QLineEdit*>(dialog_->focusWidget())->hasSelectedText());
        }
    }
    EXPECT_EQ(exchanges(), 0);
    QList<CredentialConfig> all;
    CredentialStore(db()).list(&all);
    EXPECT_TRUE(all.isEmpty());
}

TEST_F(CredentialDialogTest, AddStoresOnceAndReportsTheNewId)
{
    open(-1);
    type()->setCurrentIndex(1);
    name()->setText(QStringLiteral("Domain admin"));
    user()->setText(QStringLiteral("CORP\\admin"));
    password()->setPassword(SecureString(QStringLiteral("s3cret")));
    EXPECT_TRUE(pressOk().isEmpty());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(exchanges(), 1);

    CredentialConfig stored;
    ASSERT_EQ(CredentialStore(db()).find(dialog_->credentialId(), &stored),
              Database::FindResult::FOUND);
    EXPECT_EQ(stored.type, Type::OS);
    EXPECT_EQ(stored.name, QStringLiteral("Domain admin"));
    EXPECT_EQ(stored.password.toString(), QStringLiteral("s3cret"));
}

TEST_F(CredentialDialogTest, OnlyANewerReceivedVersionReplacesTheForm)
{
    const qint64 id = test::addCredential(QStringLiteral("Office"));
    open(id);
    name()->setText(QStringLiteral("typed"));

    // Same modification time: the form stays as typed.
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(name()->text(), QStringLiteral("typed"));

    CredentialConfig received;
    ASSERT_EQ(CredentialStore(db()).find(id, &received), Database::FindResult::FOUND);
    received.name = QStringLiteral("From router");
    ASSERT_TRUE(CredentialStore(db()).modify(received));
    ASSERT_TRUE(exec(
        QStringLiteral("UPDATE credentials SET modify_time=modify_time+100 WHERE id=%1").arg(id)));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(name()->text(), QStringLiteral("From router"));

    // A damaged received version leaves the form alone.
    name()->setText(QStringLiteral("typed again"));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE credentials SET data=X'0011', "
                                    "modify_time=modify_time+100 WHERE id=%1")
                         .arg(id)));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(name()->text(), QStringLiteral("typed again"));
}

}  // namespace
