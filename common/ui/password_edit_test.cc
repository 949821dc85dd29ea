/*
 * Checks the password field through its public calls and Qt signals: what textChanged reports
 * while the field is cleared or destroyed, the hidden default, and the eye button's agreement with
 * the echo mode. Each test builds its own field, so no state passes between them.
 */
#include "common/ui/password_edit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

namespace
{

QList<QAction*> eyeButtons(PasswordEdit& edit)
{
    return edit.actions();
}

}  // namespace

// The buffer that held the password is overwritten before the field empties.
TEST(PasswordEditTest, ClearWritesZerosFirst)
{
    PasswordEdit edit;
    edit.setPassword(SecureString(QStringLiteral("abc")));
    QSignalSpy spy(&edit, &QLineEdit::textChanged);
    edit.clear();
    // "abc" gives two signals: three U+0000 characters from the overwrite, then the empty text.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QString(3, QChar(u'\0')));
    EXPECT_EQ(spy.at(1).at(0).toString(), QString());
    EXPECT_TRUE(edit.text().isEmpty());

    // An empty field has nothing to overwrite, so clearing it again must stay silent.
    spy.clear();
    edit.clear();
    EXPECT_EQ(spy.count(), 0);
}

TEST(PasswordEditTest, DestructionEmitsNoTextChanged)
{
    auto edit = std::make_unique<PasswordEdit>();
    edit->setPassword(SecureString(QStringLiteral("secret")));
    int changes = 0;
    QObject::connect(edit.get(), &QLineEdit::textChanged, [&]() { ++changes; });
    // The destructor clears the field with signals blocked, so the lambda must not run although
    // the text was not empty.
    edit.reset();
    EXPECT_EQ(changes, 0);
}

TEST(PasswordEditTest, HiddenByDefaultAndHandsOutASecureString)
{
    PasswordEdit edit;
    EXPECT_FALSE(edit.isShowPassword());
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit.inputMethodHints() & Qt::ImhSensitiveData);

    edit.setText(QStringLiteral("pa55"));
    const SecureString password = edit.password();
    EXPECT_EQ(password.toString(), QStringLiteral("pa55"));
    // A private copy: clearing the field does not touch it.
    edit.clear();
    EXPECT_EQ(password.toString(), QStringLiteral("pa55"));
}

TEST(PasswordEditTest, EyeButtonMirrorsTheModeAndExistsOnce)
{
    PasswordEdit edit;
    EXPECT_TRUE(eyeButtons(edit).isEmpty());
    edit.setShowPasswordButtonVisible(true);
    // The second request finds the existing action and returns, which keeps the count at one.
    edit.setShowPasswordButtonVisible(true);
    ASSERT_EQ(eyeButtons(edit).size(), 1);
    QAction* eye = eyeButtons(edit).first();
    EXPECT_TRUE(eye->isCheckable());
    EXPECT_FALSE(eye->isChecked());
    // Icons are compared as rendered pixels, since QIcon has no equality operator.
    const QImage hidden_icon = eye->icon().pixmap(16, 16).toImage();

    // Toggling the action, not the field, exercises the connection from the button to
    // setShowPassword().
    eye->toggle();
    EXPECT_TRUE(edit.isShowPassword());
    EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(edit.inputMethodHints(), Qt::ImhNone);
    EXPECT_NE(eye->icon().pixmap(16, 16).toImage(), hidden_icon);

    // Switching from code keeps the button in step.
    edit.setShowPassword(false);
    EXPECT_FALSE(eye->isChecked());
    EXPECT_EQ(eye->icon().pixmap(16, 16).toImage(), hidden_icon);

    edit.setShowPasswordButtonVisible(false);
    EXPECT_TRUE(eyeButtons(edit).isEmpty());
}
