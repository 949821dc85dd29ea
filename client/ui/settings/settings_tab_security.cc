// The settings tab's security group: unlocking automatically at start-up and changing the
// master password.

#include "client/ui/settings/settings_tab.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"
#include "client/ui/main_window/app_lock.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"
#include "ui_settings_tab.h"

#include <QSignalBlocker>

// The lock time-out has no say while automatic unlocking is on, so its box can be used only while
// the checkbox is off.
void SettingsTab::onAutoUnlockToggled()
{
    ui_->combo_lock_timeout->setEnabled(!ui_->checkbox_auto_unlock->isChecked());
    onGeneralChanged();
}

// Works on the difference between the checkbox and the stored state, so a save that did not touch
// the checkbox asks for nothing. Turning the option on needs the master password, turning it off
// does not.
void SettingsTab::doAutoUnlockStep()
{
    MasterPassword master_password(Database::instance());
    const bool wanted = ui_->checkbox_auto_unlock->isChecked();
    if (wanted == master_password.isAutoUnlockEnabled())
        return;

    LOG(LS_INFO) << "Auto unlock changed:" << boolText(wanted);
    const bool done = wanted ? enableAutoUnlock() : master_password.setAutoUnlockEnabled(false);
    if (!done)
    {
        // The checkbox goes back to what the database says, not simply to the opposite of what was
        // wanted. Its signal is blocked so that this correction is not handled as an edit, which
        // is why the time-out box has to be updated here as well.
        const QSignalBlocker blocker(ui_->checkbox_auto_unlock);
        ui_->checkbox_auto_unlock->setChecked(master_password.isAutoUnlockEnabled());
        ui_->combo_lock_timeout->setEnabled(!ui_->checkbox_auto_unlock->isChecked());
    }
}

bool SettingsTab::enableAutoUnlock()
{
    AutoQPointer<CredentialsDialog> dialog(
        new CredentialsDialog(CredentialsDialog::ENTER_PASSWORD, this));
    dialog->setWindowTitle(tr("Unlock Automatically"));
    dialog->setHeaderIcon(QStringLiteral(":/img/lock.svg"));
    dialog->setHeaderText(
        tr("Enter the master password to unlock the application automatically on startup."));
    dialog->setShowPasswordButtonVisible(true);
    // The password is proved by unlocking the database with it. Returning false keeps the dialog
    // open for another try, so exec() gives Accepted only after a successful unlock.
    dialog->setValidator(
        [](CredentialsDialog* self)
        {
            switch (MasterPassword(Database::instance()).unlock(self->password()))
            {
                case MasterPassword::Result::DONE:
                    return true;
                case MasterPassword::Result::INVALID_PASSWORD:
                    MsgBox::warning(self, tr("Invalid master password."));
                    return false;
                default:
                    MsgBox::warning(self, tr("Unable to unlock the database."));
                    return false;
            }
        });

    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Auto unlock password entry rejected";
        return false;
    }
    // A correct password is not yet success: the write can still fail, and false then makes
    // doAutoUnlockStep() put the checkbox back.
    if (!MasterPassword(Database::instance()).setAutoUnlockEnabled(true))
    {
        LOG(LS_ERROR) << "Unable to turn on auto unlock";
        MsgBox::warning(this, tr("Unable to turn on the automatic unlock."));
        return false;
    }
    LOG(LS_INFO) << "Auto unlock turned on";
    return true;
}

// Takes effect as soon as the dialog is accepted and does not wait for the page's save. The
// validator makes the change itself, so the result of exec() is not needed.
void SettingsTab::onChangeMasterPassword()
{
    LOG(LS_INFO) << "[ACTION] Change master password";
    AutoQPointer<CredentialsDialog> dialog(
        new CredentialsDialog(CredentialsDialog::CHANGE_PASSWORD, this));
    dialog->setWindowTitle(tr("Change Master Password"));
    dialog->setHeaderIcon(QStringLiteral(":/img/lock.svg"));
    dialog->setHeaderText(tr("Enter your current password and choose a new one."));
    dialog->setValidator(
        [](CredentialsDialog* self)
        {
            // The length is a hard limit; a weak password is taken when the user insists.
            const SecureString password = self->password();
            // The new password is checked before the current one is tried. With a new password
            // that is too short and a wrong current one, the user hears about the length first,
            // and the database is not touched.
            if (!AppLock::checkNewPassword(self, password))
                return false;
            // A damaged record has its own message because retyping the password would not help:
            // the change is refused until the record is fixed or deleted.
            switch (MasterPassword(Database::instance()).change(self->currentPassword(), password))
            {
                case MasterPassword::Result::DONE:
                    return true;
                case MasterPassword::Result::INVALID_PASSWORD:
                    MsgBox::warning(self, tr("Invalid current password."));
                    return false;
                case MasterPassword::Result::UNREADABLE_RECORD:
                    MsgBox::warning(self, tr("Some records of the database are damaged. Fix or "
                                             "delete them and try again."));
                    return false;
                default:
                    MsgBox::warning(self, tr("Unable to change the password."));
                    return false;
            }
        });
    dialog->exec();
}
