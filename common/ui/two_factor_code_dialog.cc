/*
 * Builds the sign-in code prompt from its generated form and ties the OK button to the length of
 * the entry. setUpCodeEntry() is static and works on whatever field and button box it is given,
 * which lets another dialog use the same rules.
 */
#include "common/ui/two_factor_code_dialog.h"

#include "base/gui/gui_application.h"
#include "base/threading/thread_checker.h"
#include "ui_two_factor_code_dialog.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

TwoFactorCodeDialog::TwoFactorCodeDialog(bool retry, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_TwoFactorCodeDialog>())
{
    ui->setupUi(this);
    if (retry)
    {
        ui->label_prompt->setText(tr("The previous code was not accepted.") + QLatin1Char(' ') +
                                  ui->label_prompt->text());
    }
    ui->label_icon->setPixmap(
        GuiApplication::svgPixmap(QStringLiteral(":/img/lock.svg"), QSize(48, 48)));
    setUpCodeEntry(ui->edit_code, ui->buttonbox);

    connect(ui->buttonbox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonbox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs once the event loop is reached, when the size hint can reflect the final prompt. With
    // |this| as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}

TwoFactorCodeDialog::~TwoFactorCodeDialog() = default;

QString TwoFactorCodeDialog::code() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui->edit_code->text().trimmed();
}

// static
void TwoFactorCodeDialog::setUpCodeEntry(QLineEdit* edit, QDialogButtonBox* buttons)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));

    // The box must contain an OK button, as the result is used unchecked.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // textChanged fires only on a change, so the empty field needs its disabled state set here.
    ok->setEnabled(false);
    connect(edit, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(text.trimmed().length() == 6); });
    edit->setFocus(Qt::OtherFocusReason);
}
