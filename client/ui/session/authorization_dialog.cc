#include "client/ui/session/authorization_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/settings/user_settings.h"
#include "client/ui/credentials/credential_combo_box.h"
#include "common/ui/msg_box.h"
#include "ui_authorization_dialog.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

AuthorizationDialog::AuthorizationDialog(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui_AuthorizationDialog>()),
      one_time_password_checked_(UserSettings().isOneTimePasswordChecked())
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);

    ui_->edit_password->setShowPasswordButtonVisible(true);
    ui_->edit_one_time_password->setShowPasswordButtonVisible(true);
    ui_->edit_one_time_password->setShowPassword(true);

    connect(ui_->buttonbox, &QDialogButtonBox::clicked, this,
            &AuthorizationDialog::onButtonBoxClicked);
    for (QRadioButton* radio :
         {ui_->radio_user_password, ui_->radio_one_time_password, ui_->radio_saved_credentials})
    {
        connect(radio, &QRadioButton::toggled, this, &AuthorizationDialog::onModeToggled);
        connect(radio, &QRadioButton::clicked, this, &AuthorizationDialog::onModeClicked);
    }

    connect(ui_->combo_credential, &CredentialComboBox::sig_reloaded, this,
            [this]()
            {
                if (ui_->combo_credential->currentIndex() < 0)
                {
                    // The chosen entry went away: fall back to typing, with the first entry
                    // ready for when the user comes back.
                    if (ui_->radio_saved_credentials->isChecked())
                        ui_->radio_user_password->setChecked(true);
                    if (ui_->combo_credential->count() > 0)
                        ui_->combo_credential->setCurrentIndex(0);
                }
                updateModes();
            });

    ui_->combo_credential->onReload();
    updateModes();
}

AuthorizationDialog::~AuthorizationDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setOneTimePasswordChecked(one_time_password_checked_);
}

void AuthorizationDialog::setOneTimePasswordEnabled(bool enabled)
{
    DCHECK_ON_OBJECT_THREAD(this);
    one_time_password_enabled_ = enabled;
    if (enabled && one_time_password_checked_)
        ui_->radio_one_time_password->setChecked(true);
    updateModes();
}

void AuthorizationDialog::setOneTimePasswordOnly(bool only)
{
    DCHECK_ON_OBJECT_THREAD(this);
    one_time_password_only_ = only;
    updateModes();
}

void AuthorizationDialog::setSaveCredentialsVisible(bool visible)
{
    DCHECK_ON_OBJECT_THREAD(this);
    save_credentials_visible_ = visible;
    updateModes();
}

void AuthorizationDialog::setUserName(const QString& user_name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->edit_username->setText(user_name);
    if (!user_name.isEmpty())
        ui_->radio_user_password->setChecked(true);
    updateModes();
}

void AuthorizationDialog::setPassword(const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->edit_password->setPassword(password);
}

bool AuthorizationDialog::isOneTimePasswordOffered() const
{
    return one_time_password_enabled_ || one_time_password_only_;
}

bool AuthorizationDialog::usesOneTimePassword() const
{
    return isOneTimePasswordOffered() && ui_->radio_one_time_password->isChecked();
}

bool AuthorizationDialog::hasSavedCredentials() const
{
    return ui_->combo_credential->count() > 0;
}

bool AuthorizationDialog::usesSavedCredentials() const
{
    return hasSavedCredentials() && ui_->radio_saved_credentials->isChecked();
}

bool AuthorizationDialog::isSaveCredentialsOffered() const
{
    return save_credentials_visible_ && !usesOneTimePassword();
}

bool AuthorizationDialog::isSaveCredentialsChecked() const
{
    return isSaveCredentialsOffered() && ui_->checkbox_save_credentials->isChecked();
}

const CredentialConfig* AuthorizationDialog::selectedCredential() const
{
    if (!usesSavedCredentials())
        return nullptr;
    return ui_->combo_credential->currentCredential();
}

qint64 AuthorizationDialog::credentialId() const
{
    const CredentialConfig* credential = selectedCredential();
    return credential ? credential->id : 0;
}

QString AuthorizationDialog::userName() const
{
    if (usesOneTimePassword())
        return QString();
    if (const CredentialConfig* credential = selectedCredential())
        return credential->username;
    return ui_->edit_username->text();
}

SecureString AuthorizationDialog::password() const
{
    if (usesOneTimePassword())
        return ui_->edit_one_time_password->password();
    if (const CredentialConfig* credential = selectedCredential())
        return credential->password;
    return ui_->edit_password->password();
}

void AuthorizationDialog::showEvent(QShowEvent* event)
{
    LOG(LS_INFO) << "Show event detected";
    QWidget* focus = ui_->edit_password;
    if (usesSavedCredentials())
        focus = ui_->combo_credential;
    else if (usesOneTimePassword())
        focus = ui_->edit_one_time_password;
    else if (ui_->edit_username->text().isEmpty())
        focus = ui_->edit_username;
    focus->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void AuthorizationDialog::onModeToggled(bool /* checked */)
{
    updateModes();
}

void AuthorizationDialog::onModeClicked(bool /* checked */)
{
    // Only the user's own clicks count as a choice to remember.
    one_time_password_checked_ = ui_->radio_one_time_password->isChecked();
    LOG(LS_INFO) << "[ACTION] One time password chosen:"
                 << (one_time_password_checked_ ? "true" : "false");
}

void AuthorizationDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui_->buttonbox->standardButton(button) != QDialogButtonBox::Ok)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        reject();
        close();
        return;
    }

    LOG(LS_INFO) << "[ACTION] Accepted by user";
    if (usesOneTimePassword())
    {
        if (ui_->edit_one_time_password->text().isEmpty())
        {
            warn("Empty password", tr("Password cannot be empty."));
            return;
        }
    }
    else if (!usesSavedCredentials())
    {
        if (ui_->edit_username->text().isEmpty())
        {
            warn("Empty user name", tr("User name cannot be empty."));
            return;
        }
        if (ui_->edit_password->text().isEmpty())
        {
            warn("Empty password", tr("Password cannot be empty."));
            return;
        }
    }
    accept();
    close();
}

void AuthorizationDialog::warn(const char* log_text, const QString& text)
{
    LOG(LS_ERROR) << log_text;
    MsgBox::warning(this, text);
}

void AuthorizationDialog::updateModes()
{
    const bool offered = isOneTimePasswordOffered();
    const bool saved = hasSavedCredentials();

    // The chosen mode must be one that is offered; checked with the other buttons quiet, so that
    // the correction does not come back here half done.
    auto check = [this](QRadioButton* radio)
    {
        const QSignalBlocker block_user(ui_->radio_user_password);
        const QSignalBlocker block_one_time(ui_->radio_one_time_password);
        const QSignalBlocker block_saved(ui_->radio_saved_credentials);
        radio->setChecked(true);
    };
    if (one_time_password_only_)
    {
        if (!ui_->radio_one_time_password->isChecked())
            check(ui_->radio_one_time_password);
    }
    else if ((ui_->radio_one_time_password->isChecked() && !offered) ||
             (ui_->radio_saved_credentials->isChecked() && !saved))
    {
        check(ui_->radio_user_password);
    }

    ui_->radio_user_password->setVisible(offered || saved);
    ui_->radio_one_time_password->setVisible(offered);
    ui_->label_one_time_password->setVisible(offered);
    ui_->edit_one_time_password->setVisible(offered);
    ui_->radio_saved_credentials->setVisible(saved);
    ui_->label_credential->setVisible(saved);
    ui_->combo_credential->setVisible(saved);

    ui_->radio_user_password->setEnabled(!one_time_password_only_);
    ui_->radio_saved_credentials->setEnabled(!one_time_password_only_);

    const bool one_time = usesOneTimePassword();
    const bool saved_entry = usesSavedCredentials();
    const bool typed = !one_time && !saved_entry;
    ui_->label_username->setEnabled(typed);
    ui_->edit_username->setEnabled(typed);
    ui_->label_password->setEnabled(typed);
    ui_->edit_password->setEnabled(typed);
    ui_->label_one_time_password->setEnabled(one_time);
    ui_->edit_one_time_password->setEnabled(one_time);
    ui_->label_credential->setEnabled(saved_entry);
    ui_->combo_credential->setEnabled(saved_entry);

    ui_->checkbox_save_credentials->setVisible(isSaveCredentialsOffered());
    fitSize();
}

void AuthorizationDialog::fitSize()
{
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}
