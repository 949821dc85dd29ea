#include "client/ui/credentials/credential_panel.h"

#include "base/gui/gui_application.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/credentials/credential_combo_box.h"
#include "client/ui/credentials/credential_test_util.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

class CredentialPanelTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
        window_ = std::make_unique<QWidget>();
        window_->resize(640, 400);
        // Something else in the window that can hold the focus.
        other_ = new QLineEdit(window_.get());
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        panel_ = new CredentialPanel(window_.get());
    }
    void TearDown() override
    {
        window_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    static qint64 add(const QString& name, CredentialConfig::Type type = CredentialConfig::Type::OS)
    {
        return test::addCredential(name, type);
    }

    CredentialComboBox* box() const { return panel_->findChild<CredentialComboBox*>(); }
    QLabel* label() const { return panel_->findChild<QLabel*>(); }
    QToolButton* button(const QString& tip) const
    {
        for (QToolButton* button : panel_->findChildren<QToolButton*>())
        {
            if (button->toolTip() == tip)
                return button;
        }
        return nullptr;
    }
    QToolButton* signInButton() const { return button(QStringLiteral("Sign In")); }

    // The panel's place that leaves it centred with 16 free rows under it.
    QPoint expectedPlace() const
    {
        return QPoint((window_->width() - 1) / 2 - panel_->width() / 2,
                      window_->height() - 1 - panel_->height() - 16);
    }

    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<QWidget> window_;
    QLineEdit* other_ = nullptr;
    CredentialPanel* panel_ = nullptr;  // owned by window_
};

TEST_F(CredentialPanelTest, PreselectionOfNothingOrAnotherTypeShowsPlaceholder)
{
    const qint64 root = add(QStringLiteral("root"));
    add(QStringLiteral("admin"));
    const qint64 product = add(QStringLiteral("product"), CredentialConfig::Type::ACCESS);

    for (const qint64 id : {qint64(0), product, qint64(987654)})
    {
        SCOPED_TRACE(id);
        panel_->popup(id, QString());
        ASSERT_TRUE(panel_->isVisible());
        EXPECT_EQ(box()->count(), 2);  // OS entries only.
        EXPECT_EQ(box()->currentIndex(), -1);
        EXPECT_EQ(box()->placeholderText(), QStringLiteral("Not Selected"));
        EXPECT_FALSE(signInButton()->isEnabled());
    }

    box()->setCurrentIndex(box()->findText(QStringLiteral("root")));
    EXPECT_TRUE(signInButton()->isEnabled());

    // A second popup refills and preselects.
    panel_->popup(root, QStringLiteral("Wrong user name or password."));
    EXPECT_EQ(box()->currentCredentialId(), root);
    EXPECT_TRUE(signInButton()->isEnabled());
}

TEST_F(CredentialPanelTest, NothingUsableLeavesItHidden)
{
    add(QStringLiteral("product"), CredentialConfig::Type::ACCESS);
    const qint64 damaged = add(QStringLiteral("damaged"));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE credentials SET data=X'00112233' WHERE id=%1").arg(damaged)));

    QSignalSpy selected(panel_, &CredentialPanel::sig_credentialSelected);
    panel_->popup(damaged, QStringLiteral("reason"));
    EXPECT_FALSE(panel_->isVisible());
    EXPECT_EQ(box()->count(), 0);
    EXPECT_FALSE(panel_->signIn());
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(CredentialPanelTest, SignInWithNothingSelectedChangesNothing)
{
    add(QStringLiteral("root"));
    panel_->popup(0, QStringLiteral("reason"));
    QSignalSpy selected(panel_, &CredentialPanel::sig_credentialSelected);
    EXPECT_FALSE(panel_->signIn());
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_EQ(box()->count(), 1);
    EXPECT_EQ(label()->text(), QStringLiteral("reason"));
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(CredentialPanelTest, SignInHidesAndEmptiesBeforeHandingOverTheEntry)
{
    const qint64 root = add(QStringLiteral("root"));
    panel_->popup(root, QString());

    bool hidden_at_signal = false;
    int count_at_signal = -1;
    qint64 got_id = 0;
    QString got_user;
    QString got_password;
    QObject::connect(panel_, &CredentialPanel::sig_credentialSelected,
                     [&](qint64 id, const QString& user, const SecureString& password)
                     {
                         hidden_at_signal = panel_->isHidden();
                         count_at_signal = box()->count();
                         got_id = id;
                         got_user = user;
                         got_password = password.toString();
                     });
    signInButton()->click();
    EXPECT_TRUE(hidden_at_signal);
    EXPECT_EQ(count_at_signal, 0);
    EXPECT_EQ(got_id, root);
    EXPECT_EQ(got_user, QStringLiteral("root user"));
    EXPECT_EQ(got_password, QStringLiteral("root password"));
}

TEST_F(CredentialPanelTest, HidesWhenSynchronisationTakesTheLastEntry)
{
    const qint64 root = add(QStringLiteral("root"));
    const qint64 admin = add(QStringLiteral("admin"));
    panel_->popup(admin, QString());

    ASSERT_TRUE(CredentialStore(db()).remove(admin));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_EQ(box()->count(), 1);
    EXPECT_FALSE(signInButton()->isEnabled());

    ASSERT_TRUE(CredentialStore(db()).remove(root));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_FALSE(panel_->isVisible());
    EXPECT_EQ(box()->count(), 0);

    // Hidden, the box no longer follows the vault.
    add(QStringLiteral("later"));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(box()->count(), 0);
}

TEST_F(CredentialPanelTest, StaysCentredAboveTheBottomEdgeThroughResizes)
{
    add(QStringLiteral("root"));
    panel_->popup(0, QString());
    EXPECT_EQ(panel_->pos(), expectedPlace());

    for (const QSize& size : {QSize(800, 600), QSize(333, 257), QSize(1024, 300)})
    {
        SCOPED_TRACE(size.width());
        window_->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window_->size(), size);
        EXPECT_EQ(panel_->pos(), expectedPlace());
        EXPECT_EQ(panel_->geometry().bottom(), size.height() - 1 - 16 - 1);
    }
}

TEST_F(CredentialPanelTest, ClosingGivesTheFocusBackOnlyWhenItWasInside)
{
    add(QStringLiteral("root"));

    panel_->popup(0, QString());
    box()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box());
    button(QStringLiteral("Close"))->click();
    EXPECT_FALSE(panel_->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window_.get());

    panel_->popup(0, QString());
    other_->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), other_);
    panel_->onDismiss();
    EXPECT_FALSE(panel_->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), other_);
}

TEST_F(CredentialPanelTest, MessageLineShownOnlyForAText)
{
    add(QStringLiteral("root"));
    panel_->popup(0, QStringLiteral("<b>Wrong</b> password"));
    EXPECT_TRUE(label()->isVisible());
    EXPECT_EQ(label()->text(), QStringLiteral("<b>Wrong</b> password"));
    EXPECT_EQ(label()->textFormat(), Qt::PlainText);
    EXPECT_LT(label()->geometry().bottom(), box()->geometry().top());
    EXPECT_TRUE(label()->styleSheet().contains(QStringLiteral("#e5484d")));
    const int with_text = panel_->height();

    panel_->popup(0, QString());
    EXPECT_FALSE(label()->isVisible());
    EXPECT_LT(panel_->height(), with_text);
    EXPECT_EQ(panel_->pos(), expectedPlace());
}

TEST_F(CredentialPanelTest, PicturesInBothThemes)
{
    add(QStringLiteral("Administrator"));
    test::takeThemePictures(
        panel_, QStringLiteral("credential-panel"),
        [this]() { panel_->popup(0, QStringLiteral("The user name or password is incorrect.")); });
}

}  // namespace
