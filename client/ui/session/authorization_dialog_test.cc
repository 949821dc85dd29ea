#include "client/ui/session/authorization_dialog.h"

#include "client/router/router_controller.h"
#include "client/settings/user_settings.h"
#include "client/storage/credential_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/credentials/credential_combo_box.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class AuthorizationDialogTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
    }
    void TearDown() override
    {
        dialog_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    qint64 addCredential(const QString& name)
    {
        CredentialConfig credential;
        credential.name = name;
        credential.username = QStringLiteral("vault user");
        credential.password = SecureString(QStringLiteral("vault password"));
        EXPECT_TRUE(CredentialStore(db()).add(credential));
        return credential.id;
    }

    // Configured the way the session window does it.
    AuthorizationDialog* make(bool one_time, bool one_time_only, bool save,
                              const QString& user = QString())
    {
        dialog_ = std::make_unique<AuthorizationDialog>(nullptr);
        dialog_->setOneTimePasswordEnabled(one_time);
        dialog_->setOneTimePasswordOnly(one_time_only);
        dialog_->setSaveCredentialsVisible(save);
        dialog_->setUserName(user);
        dialog_->setPassword(SecureString());
        return dialog_.get();
    }

    template <class T>
    T* child(const char* name) const
    {
        T* found = dialog_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QRadioButton* radio(const char* name) const { return child<QRadioButton>(name); }
    bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
    QPushButton* ok() const
    {
        return child<QDialogButtonBox>("buttonbox")->button(QDialogButtonBox::Ok);
    }

    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<AuthorizationDialog> dialog_;
};

TEST_F(AuthorizationDialogTest, ModesFollowWhatIsOffered)
{
    addCredential(QStringLiteral("Office"));
    struct Case
    {
        const char* name;
        bool one_time, only, save;
        bool otp_radio, save_box, user_enabled;
        bool uses_otp;
    };
    const Case cases[] = {
        {"typed address", false, false, false, false, false, true, false},
        {"local host", false, false, true, false, true, true, false},
        {"router host", true, false, true, true, true, true, false},
        {"quick support", true, true, false, true, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        make(c.one_time, c.only, c.save);
        EXPECT_EQ(shown("radio_one_time_password"), c.otp_radio);
        EXPECT_EQ(shown("checkbox_save_credentials"), c.save_box);
        EXPECT_EQ(child<QWidget>("edit_username")->isEnabled(), c.user_enabled);
        EXPECT_EQ(radio("radio_user_password")->isEnabled(), !c.only);
        EXPECT_EQ(dialog_->usesOneTimePassword(), c.uses_otp);
        // The vault has an entry: its mode is always there to choose.
        EXPECT_TRUE(shown("radio_saved_credentials"));
    }
}

TEST_F(AuthorizationDialogTest, OneTimePasswordGivesNoUserNameAndHidesTheSaveBox)
{
    make(true, false, true);
    radio("radio_one_time_password")->click();
    EXPECT_FALSE(shown("checkbox_save_credentials"));
    child<PasswordEdit>("edit_one_time_password")->setText(QStringLiteral(" 1234 "));
    EXPECT_TRUE(dialog_->userName().isEmpty());
    EXPECT_EQ(dialog_->password().toString(), QStringLiteral(" 1234 "));
    EXPECT_FALSE(dialog_->isSaveCredentialsChecked());

    radio("radio_user_password")->click();
    EXPECT_TRUE(shown("checkbox_save_credentials"));
}

TEST_F(AuthorizationDialogTest, RemembersTheOneTimePasswordChoiceOnlyWithoutAUserName)
{
    UserSettings().setOneTimePasswordChecked(true);

    make(true, false, true);
    dialog_->show();
    EXPECT_TRUE(dialog_->usesOneTimePassword());
    EXPECT_EQ(dialog_->focusWidget(), child<QWidget>("edit_one_time_password"));

    make(true, false, true, QStringLiteral("admin"));
    dialog_->show();
    EXPECT_FALSE(dialog_->usesOneTimePassword());
    EXPECT_EQ(dialog_->focusWidget(), child<QWidget>("edit_password"));

    // Cancel still stores the user's last click.
    make(true, false, true);
    radio("radio_user_password")->click();
    const int result = test::withModal(
        [&]() { return dialog_->exec(); }, [&](QWidget*)
        { child<QDialogButtonBox>("buttonbox")->button(QDialogButtonBox::Cancel)->click(); });
    EXPECT_EQ(result, QDialog::Rejected);
    dialog_.reset();
    EXPECT_FALSE(UserSettings().isOneTimePasswordChecked());
}

TEST_F(AuthorizationDialogTest, SavedEntryGivesItsSecretsAndFallsBackWhenRemoved)
{
    const qint64 id = addCredential(QStringLiteral("Office"));
    make(false, false, true);
    radio("radio_saved_credentials")->click();
    EXPECT_EQ(dialog_->credentialId(), id);
    EXPECT_EQ(dialog_->userName(), QStringLiteral("vault user"));
    EXPECT_EQ(dialog_->password().toString(), QStringLiteral("vault password"));

    ASSERT_TRUE(CredentialStore(db()).remove(id));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_TRUE(radio("radio_user_password")->isChecked());
    EXPECT_FALSE(shown("radio_saved_credentials"));
    EXPECT_FALSE(shown("radio_user_password"));
    EXPECT_EQ(dialog_->credentialId(), 0);
}

TEST_F(AuthorizationDialogTest, OkChecksTheFieldsOfTheMode)
{
    struct Case
    {
        const char* name;
        QString user, password;
        QString warning;  // Empty: accepted.
    };
    const Case cases[] = {
        {"no user name", QString(), QStringLiteral("secret"),
         QStringLiteral("User name cannot be empty.")},
        {"no password", QStringLiteral("admin"), QString(),
         QStringLiteral("Password cannot be empty.")},
        {"both", QStringLiteral(" admin"), QStringLiteral("secret "), QString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        make(false, false, false);
        child<QLineEdit>("edit_username")->setText(c.user);
        child<PasswordEdit>("edit_password")->setText(c.password);
        QString warning;
        const int result =
            test::withModal([&]() { return dialog_->exec(); },
                            [&](QWidget*)
                            {
                                if (!c.warning.isEmpty())
                                {
                                    // The warning box comes up over the dialog, which stays open
                                    // behind it.
                                    test::withModal(
                                        [&]()
                                        {
                                            ok()->click();
                                            return 0;
                                        },
                                        [&](QWidget* box)
                                        {
                                            warning = qobject_cast<QMessageBox*>(box)->text();
                                            qobject_cast<QMessageBox*>(box)->accept();
                                        });
                                    EXPECT_TRUE(dialog_->isVisible());
                                    dialog_->reject();
                                    return;
                                }
                                ok()->click();
                            });
        EXPECT_EQ(warning, c.warning);
        EXPECT_EQ(result, c.warning.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        if (c.warning.isEmpty())
        {
            // Spaces belong to what was typed.
            EXPECT_EQ(dialog_->userName(), c.user);
            EXPECT_EQ(dialog_->password().toString(), c.password);
        }
    }
}

TEST_F(AuthorizationDialogTest, HeightFollowsTheVisibleRows)
{
    make(true, false, true);
    dialog_->show();
    QTest::qWait(20);
    const int with_user = dialog_->height();
    EXPECT_EQ(dialog_->minimumHeight(), dialog_->maximumHeight());
    radio("radio_one_time_password")->click();
    QTest::qWait(20);
    EXPECT_LT(dialog_->height(), with_user);  // The save box went.
}

}  // namespace
