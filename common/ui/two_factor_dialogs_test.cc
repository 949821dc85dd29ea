/*
 * Exercises the sign-in and enrolment dialogs with real key presses, the clipboard and their named
 * child widgets. One shared check proves that both apply the same code entry rules. The other
 * tests cover the repeated prompt, the grouping of the setup key, and the QR image from its pixel
 * size to decoding by an external program. The last one makes sure that enrolment still works when
 * no image can be made.
 */
#include "common/ui/two_factor_code_dialog.h"
#include "common/ui/two_factor_enroll_dialog.h"

#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// A URI of the usual shape whose length puts it at the given QR size.
QString uriOfLength(int length)
{
    // The base text is already 60 characters long, so a request for 60 or fewer returns it as it
    // is. Longer requests add "x" to the end of the issuer value and leave the secret alone.
    QString uri = QStringLiteral("otpauth://totp/Fyrel:op?secret=JBFHX9CSUMMI2IFV&issuer=Fyrel");
    while (uri.size() < length) uri += QLatin1Char('x');
    return uri;
}

// A template, because code() is called on the concrete dialog type. Both dialogs must name their
// widgets "edit_code" and "buttonbox" for the lookups to work.
template <typename Dialog>
void checkCodeEntry(Dialog& dialog)
{
    auto* edit = dialog.template findChild<QLineEdit*>(QStringLiteral("edit_code"));
    auto* box = dialog.template findChild<QDialogButtonBox*>(QStringLiteral("buttonbox"));
    ASSERT_NE(edit, nullptr);
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    dialog.show();
    // The focus widget can be checked only once the window is really up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), edit);

    EXPECT_FALSE(ok->isEnabled());
    // The validator refuses the letters one key at a time, leaving five digits, one short of
    // enabling OK.
    QTest::keyClicks(edit, QStringLiteral("12a34b5"));
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("6"));
    EXPECT_TRUE(ok->isEnabled());
    // A seventh digit must be refused, not replace an earlier one.
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("123456"));

    // Digits separated by spaces are not digits.
    edit->clear();
    // A paste is validated as a whole: the space makes all of it invalid, so not even the first
    // three digits stay.
    QApplication::clipboard()->setText(QStringLiteral("123 456"));
    edit->paste();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(ok->isEnabled());

    QTest::keyClicks(edit, QStringLiteral("654321"));
    ok->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // Accepting closes the dialog but does not destroy it here, so the code can still be read.
    EXPECT_EQ(dialog.code(), QStringLiteral("654321"));
}

}  // namespace

TEST(TwoFactorDialogsTest, OkAtExactlySixDigits)
{
    TwoFactorCodeDialog code_dialog(false);
    checkCodeEntry(code_dialog);
    TwoFactorEnrollDialog enroll_dialog(uriOfLength(60), false);
    checkCodeEntry(enroll_dialog);
}

TEST(TwoFactorDialogsTest, RetryPutsTheRefusalFirst)
{
    TwoFactorCodeDialog first(false);
    TwoFactorCodeDialog retry(true);
    EXPECT_EQ(first.findChild<QLabel*>(QStringLiteral("label_prompt"))->text(),
              QStringLiteral("Enter the 6-digit code from your authenticator app."));
    EXPECT_EQ(retry.findChild<QLabel*>(QStringLiteral("label_prompt"))->text(),
              QStringLiteral("The previous code was not accepted. Enter the 6-digit code from "
                             "your authenticator app."));

    // The enrolment dialog puts the same refusal sentence before its own introduction, so only the
    // start of the label is compared.
    TwoFactorEnrollDialog enroll(uriOfLength(60), true);
    EXPECT_TRUE(enroll.findChild<QLabel*>(QStringLiteral("label_intro"))
                    ->text()
                    .startsWith(QStringLiteral("The previous code was not accepted. Open a TOTP")));
}

TEST(TwoFactorDialogsTest, SetupKeyIsGroupedByFour)
{
    struct Case
    {
        const char* uri;
        const char* key;
    };
    // The secret is percent-decoded before it is grouped: "AB%20CD" becomes the five characters
    // "AB CD", whose first four are "AB C", giving "AB C D". The last group may be short, and no
    // trailing space follows a full one. A missing secret or a text that is no such URI gives an
    // empty key.
    const Case cases[] = {
        {"otpauth://totp/Fyrel:op?secret=JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI&issuer=Fyrel",
         "JBSW Y3DP EHPK 3PXP JBSW Y3DP EHPK 3PXP"},
        {"otpauth://totp/x?secret=ABCDEFGHIJ", "ABCD EFGH IJ"},
        {"otpauth://totp/x?secret=ABCD", "ABCD"},
        {"otpauth://totp/x?secret=AB%20CD", "AB C D"},
        {"otpauth://totp/x?issuer=Fyrel", ""},
        {"not a uri at all", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TwoFactorEnrollDialog::setupKey(QString::fromUtf8(c.uri)),
                  QString::fromUtf8(c.key))
            << c.uri;
    }
    TwoFactorEnrollDialog dialog(QString::fromUtf8(cases[1].uri), false);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edit_secret"))->text(),
              QStringLiteral("ABCD EFGH IJ"));
}

// The image is read back by an independent decoder (zbarimg) and gives the exact URI.
TEST(TwoFactorDialogsTest, QrCodeGeometryAndReadBack)
{
    struct Case
    {
        int uri_length;
        int modules;
        int side;
    };
    // Medium error correction holds up to 14 bytes in version 1 (21 modules) and up to 42 in
    // version 3 (29 modules).
    const Case cases[] = {{14, 21, 203}, {42, 29, 185}};
    EXPECT_EQ(TwoFactorEnrollDialog::qrScale(21), 7);
    EXPECT_EQ(TwoFactorEnrollDialog::qrScale(29), 5);
    // The largest QR version has 177 modules, so the scale must still be at least one pixel there.
    EXPECT_EQ(TwoFactorEnrollDialog::qrScale(177), 1);

    QTemporaryDir dir;
    for (const Case& c : cases)
    {
        // The prefix has 12 characters, so 14 is reached with two "a" and 42 with thirty.
        const QString uri =
            QStringLiteral("otpauth://t?") + QString(c.uri_length - 12, QLatin1Char('a'));
        ASSERT_EQ(uri.size(), c.uri_length);
        QString error;
        const QImage image = TwoFactorEnrollDialog::qrImage(uri, &error);
        ASSERT_FALSE(image.isNull()) << error.toStdString();
        EXPECT_EQ(image.size(), QSize(c.side, c.side));
        const int scale = TwoFactorEnrollDialog::qrScale(c.modules);
        // Quiet zone white, the top-left finder's corner black.
        EXPECT_EQ(image.pixelColor(4 * scale - 1, 4 * scale - 1), QColor(Qt::white));
        // The quiet zone covers pixels 0 to 4 * scale - 1. At scale 7 pixel 27 is the last white
        // one and 28 the first of the code.
        EXPECT_EQ(image.pixelColor(4 * scale, 4 * scale), QColor(Qt::black));

        // PNG is lossless, so the decoder sees exactly the pixels checked above.
        const QString path = dir.filePath(QStringLiteral("qr%1.png").arg(c.modules));
        ASSERT_TRUE(image.save(path));
        QProcess zbar;
        // Needs zbarimg at this path. With --raw it prints the decoded data without a type prefix,
        // and trimmed() removes the line end.
        zbar.start(QStringLiteral("/usr/bin/zbarimg"),
                   {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
        ASSERT_TRUE(zbar.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), uri);
    }

    // 12 + 2 = 14 characters again give version 1, so the label must show the image at its own 203
    // pixels, unscaled.
    TwoFactorEnrollDialog dialog(QStringLiteral("otpauth://t?") + QString(2, QLatin1Char('a')),
                                 false);
    const QPixmap shown = dialog.findChild<QLabel*>(QStringLiteral("label_qr"))->pixmap();
    EXPECT_EQ(shown.size(), QSize(203, 203));
}

TEST(TwoFactorDialogsTest, TooLongForAnyVersionStillOpensWithoutTheImage)
{
    // 4000 bytes of padding exceed what even the largest QR version can hold, while the short
    // secret stays readable.
    const QString uri =
        QStringLiteral("otpauth://totp/x?secret=ABCD&pad=") + QString(4000, QLatin1Char('z'));
    QString error;
    EXPECT_TRUE(TwoFactorEnrollDialog::qrImage(uri, &error).isNull());
    EXPECT_FALSE(error.isEmpty());

    // The dialog renders the code while it is constructed, so the capture must surround the
    // constructor to see the logged error.
    testing::internal::CaptureStderr();
    TwoFactorEnrollDialog dialog(uri, false);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Failed to render enrollment QR code: \"" + error.toStdString()),
              std::string::npos)
        << log;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A child is never visible before its window is shown, so this means something only after
    // show(). The visible code field below confirms that the image label alone is hidden.
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("label_qr"))->isVisible());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edit_secret"))->text(),
              QStringLiteral("ABCD"));
    EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("edit_code"))->isVisible());
}
