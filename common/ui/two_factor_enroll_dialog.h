#ifndef COMMON_UI_TWO_FACTOR_ENROLL_DIALOG_H
#define COMMON_UI_TWO_FACTOR_ENROLL_DIALOG_H

#include <QDialog>
#include <QImage>

#include <memory>

class Ui_TwoFactorEnrollDialog;

// Sets up two-factor authentication when the router requires it before sign-in: shows the
// provisioning URI ("otpauth://...") as a QR code for the authenticator app, its secret as a
// grouped setup key for typing by hand (showing it is what this dialog is for), and asks for the
// first code.
//
// GUI thread only; the caller opens it without blocking and lets it delete itself when closed.
class TwoFactorEnrollDialog : public QDialog
{
    Q_OBJECT

public:
    TwoFactorEnrollDialog(const QString& provisioning_uri, bool retry, QWidget* parent = nullptr);
    ~TwoFactorEnrollDialog() override;

    // The entered code without surrounding white space.
    QString code() const;

    // The URI's "secret" in groups of four characters separated by single spaces; empty when
    // the URI has none.
    static QString setupKey(const QString& provisioning_uri);
    // The pixels per module of a code of |modules| per side with its four-module quiet zone in
    // a 220-pixel square; at least 1.
    static int qrScale(int modules);
    // The URI as a black-on-white QR code (error correction medium) with its quiet zone; a null
    // image with |error| set when the text does not fit any QR version.
    static QImage qrImage(const QString& provisioning_uri, QString* error);

private:
    std::unique_ptr<Ui_TwoFactorEnrollDialog> ui;
};

#endif  // COMMON_UI_TWO_FACTOR_ENROLL_DIALOG_H
