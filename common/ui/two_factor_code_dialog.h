#ifndef COMMON_UI_TWO_FACTOR_CODE_DIALOG_H
#define COMMON_UI_TWO_FACTOR_CODE_DIALOG_H

#include <QDialog>

#include <memory>

class QDialogButtonBox;
class QLineEdit;
class Ui_TwoFactorCodeDialog;

// Asks for the current six-digit code of the user's authenticator app while signing in to the
// router. With |retry| the prompt says first that the previous code was not accepted. Whether
// the code is right is the router's decision.
//
// GUI thread only; the caller opens it without blocking and lets it delete itself when closed.
class TwoFactorCodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TwoFactorCodeDialog(bool retry, QWidget* parent = nullptr);
    ~TwoFactorCodeDialog() override;

    // The entered code without surrounding white space.
    QString code() const;

    // Digits only, at most six; OK is enabled exactly at six. Shared with the enrolment dialog.
    static void setUpCodeEntry(QLineEdit* edit, QDialogButtonBox* buttons);

private:
    std::unique_ptr<Ui_TwoFactorCodeDialog> ui;
};

#endif  // COMMON_UI_TWO_FACTOR_CODE_DIALOG_H
