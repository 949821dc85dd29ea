#include "common/ui/credentials_dialog.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/ui/msg_box.h"
#include "ui_credentials_dialog.h"

#include <QPushButton>
#include <QTimer>

CredentialsDialog::CredentialsDialog(Type type, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_CredentialsDialog>()), type_(type)
{
    LOG(LS_INFO) << "Ctor";
    ui->setupUi(this);

    ui->label_icon->hide();
    ui->label_description->hide();
    ui->label_link->hide();

    switch (type_)
    {
        case ENTER_PASSWORD:
            ui->formLayout->setRowVisible(ui->edit_current, false);
            ui->formLayout->setRowVisible(ui->edit_confirm, false);
            ui->label_password->setText(tr("Password:"));
            break;
        case SET_PASSWORD:
            ui->formLayout->setRowVisible(ui->edit_current, false);
            ui->label_password->setText(tr("New password:"));
            break;
        case CHANGE_PASSWORD:
            ui->label_password->setText(tr("New password:"));
            break;
    }

    connect(ui->label_link, &QLabel::linkActivated, this, [this]() { done(link_result_); });
    connect(ui->button_box, &QDialogButtonBox::clicked, this, &CredentialsDialog::onButtonClicked);
    fitHeight();
}

CredentialsDialog::~CredentialsDialog()
{
    LOG(LS_INFO) << "Dtor";
}

void CredentialsDialog::setHeaderText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!text.isEmpty())
        ui->label_description->setText(text);
    ui->label_description->setVisible(!text.isEmpty());
    fitHeight();
}

void CredentialsDialog::setHeaderIcon(const QString& resource_path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!resource_path.isEmpty())
        ui->label_icon->setPixmap(GuiApplication::svgPixmap(resource_path, QSize(48, 48)));
    ui->label_icon->setVisible(!resource_path.isEmpty());
    fitHeight();
}

void CredentialsDialog::setValidator(Validator validator)
{
    DCHECK_ON_OBJECT_THREAD(this);
    validator_ = std::move(validator);
}

void CredentialsDialog::setShowPasswordButtonVisible(bool visible)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui->edit_current->setShowPasswordButtonVisible(visible);
    ui->edit_password->setShowPasswordButtonVisible(visible);
    ui->edit_confirm->setShowPasswordButtonVisible(visible);
}

SecureString CredentialsDialog::password() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui->edit_password->password();
}

SecureString CredentialsDialog::currentPassword() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (type_ != CHANGE_PASSWORD)
        return SecureString();
    return ui->edit_current->password();
}

void CredentialsDialog::doRefuse(const QString& message, QWidget* focus)
{
    MsgBox::warning(this, message);
    focus->setFocus(Qt::OtherFocusReason);
}

bool CredentialsDialog::defaultValidate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (type_ == CHANGE_PASSWORD && ui->edit_current->text().isEmpty())
    {
        doRefuse(tr("Enter the current password."), ui->edit_current);
        return false;
    }
    if (ui->edit_password->text().isEmpty())
    {
        doRefuse(tr("Password cannot be empty."), ui->edit_password);
        return false;
    }
    if (type_ == ENTER_PASSWORD)
        return true;
    if (ui->edit_confirm->text() != ui->edit_password->text())
    {
        doRefuse(tr("Passwords do not match."), ui->edit_confirm);
        return false;
    }
    return true;
}

void CredentialsDialog::fitHeight()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}

void CredentialsDialog::showEvent(QShowEvent* event)
{
    PasswordEdit* fields[] = {type_ == CHANGE_PASSWORD ? ui->edit_current : nullptr,
                              ui->edit_password,
                              type_ != ENTER_PASSWORD ? ui->edit_confirm : nullptr};
    for (PasswordEdit* field : fields)
    {
        if (field && field->text().isEmpty())
        {
            field->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    QDialog::showEvent(event);
}

void CredentialsDialog::onButtonClicked(QAbstractButton* button)
{
    if (ui->button_box->standardButton(button) != QDialogButtonBox::Ok)
    {
        reject();
        return;
    }
    if (!defaultValidate())
        return;
    if (validator_ && !validator_(this))
        return;
    accept();
}
