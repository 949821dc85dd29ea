// The settings tab's router group: the account's fields, checking and saving them (with the
// question before synchronized data goes to another account), and resetting the
// synchronization.

#include "client/ui/settings/settings_tab.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/settings/router_fields.h"
#include "common/ui/msg_box.h"
#include "ui_settings_tab.h"

#include <QSignalBlocker>

#include <chrono>

namespace
{

constexpr std::chrono::seconds kResetSyncDelay(10);

}  // namespace

// The flag is worked out afresh from the snapshot in router_saved_ instead of just being set, so
// typing a value back to what was loaded clears it again. onRouterStatusChanged() reads it to
// decide whether it may touch the fields.
void SettingsTab::onRouterChanged()
{
    router_changed_ = router_saved_->differs();
    onGeneralChanged();
}

void SettingsTab::loadRouter()
{
    RouterConfig router;
    const Database::FindResult result = RouterStore(Database::instance()).find(&router);
    if (result == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        MsgBox::warning(this, tr("Failed to read the router."));
    }

    {
        // Filling the fields is not an edit.
        const QSignalBlocker address(ui_->edit_router_address);
        const QSignalBlocker level(ui_->combo_router_session_type);
        const QSignalBlocker user(ui_->edit_router_username);
        const QSignalBlocker password(ui_->edit_router_password);
        const QSignalBlocker enabled(ui_->checkbox_router_enabled);
        const QSignalBlocker sync(ui_->checkbox_router_sync);

        ui_->edit_router_address->setText(router.address);
        // The raw level is remembered because the box may have no item for it. For a stored level
        // of 4 without an item, findData() gives -1, the box shows no choice, and routerFromUi()
        // falls back to the remembered 4 instead of replacing it. Without a record the operator
        // level is preselected.
        loaded_session_type_ = result == Database::FindResult::NOT_FOUND
                                   ? uint32_t(proto::router::SESSION_TYPE_OPERATOR)
                                   : uint32_t(router.session_type);
        ui_->combo_router_session_type->setCurrentIndex(
            ui_->combo_router_session_type->findData(loaded_session_type_));
        ui_->edit_router_username->setText(router.username);
        ui_->edit_router_password->setPassword(router.password);
        ui_->checkbox_router_enabled->setChecked(router.enabled);
        ui_->checkbox_router_sync->setChecked(router.sync_enabled);
    }
    // The blocked signals kept onRouterEnabledChanged() from running, so the fields are enabled or
    // disabled by hand here.
    updateRouterFields();

    if (result == Database::FindResult::UNREADABLE)
        LOG(LS_ERROR) << "Data of the router could not be read";
    ui_->label_router_damaged->setVisible(result == Database::FindResult::UNREADABLE);

    // The snapshot must come after the fields are filled, and the flag must be clear before the
    // call below, which would otherwise take the loaded values for an edit of the user.
    router_saved_->take();
    router_changed_ = false;
    onRouterStatusChanged();
}

// True means that the save may go on, either with a record or with nothing to write; false means
// that the user has already been told the reason.
bool SettingsTab::routerFromUi(std::optional<RouterConfig>* router)
{
    RouterFields::Input input;
    input.address = ui_->edit_router_address->text();
    input.user_name = ui_->edit_router_username->text();
    input.password = ui_->edit_router_password->password();
    const QVariant level = ui_->combo_router_session_type->currentData();
    input.session_type = level.isValid() ? level.toUInt() : loaded_session_type_;
    input.enabled = ui_->checkbox_router_enabled->isChecked();
    input.sync = ui_->checkbox_router_sync->isChecked();

    switch (RouterFields::build(input, Database::instance(), router))
    {
        case RouterFields::Result::RECORD:
        case RouterFields::Result::NOTHING:
            return true;
        case RouterFields::Result::READ_FAILED:
            MsgBox::warning(this, tr("Failed to read the router."));
            return false;
        case RouterFields::Result::INVALID_ADDRESS:
            showRouterError(ui_->edit_router_address, tr("An invalid router address was entered."));
            return false;
        case RouterFields::Result::INVALID_USER_NAME:
            showRouterError(ui_->edit_router_username,
                            tr("The user name can not be empty and can contain only alphabet "
                               "characters, numbers and _, -, . characters."));
            return false;
        case RouterFields::Result::EMPTY_PASSWORD:
            showRouterError(ui_->edit_router_password, tr("Password cannot be empty."));
            return false;
    }
    // The switch has no default, so compilers can warn about a result that is not handled; one
    // that gets here counts as a refusal.
    return false;
}

// The record is read again because the device token has no field on the page and has to come from
// the database. The question comes before the write, so that answering No leaves the stored router
// as it was.
bool SettingsTab::saveRouter(RouterConfig router)
{
    RouterStore store(Database::instance());
    RouterConfig stored;
    const Database::FindResult result = store.find(&stored);
    if (result == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Failed to re-read the router";
        MsgBox::warning(this, tr("Failed to save the router."));
        return false;
    }
    // A missing or unreadable record is replaced by a blank one, so the check below compares the
    // new account with no previous account.
    if (result == Database::FindResult::FOUND)
        RouterFields::carryDeviceToken(stored, &router);
    else
        stored = RouterConfig();

    if (stored.isSyncConfirmationNeeded(router))
    {
        const QString question = tr("The synchronized data of this device will be sent to the "
                                    "storage of the account \"%1\". Continue?")
                                     .arg(router.username);
        if (MsgBox::question(this, question, MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
        {
            LOG(LS_INFO) << "[ACTION] Saving the router rejected";
            return false;
        }
    }

    if (!store.save(router))
    {
        LOG(LS_ERROR) << "Failed to write router to database";
        MsgBox::warning(this, tr("Failed to save the router."));
        return false;
    }
    return true;
}

void SettingsTab::showRouterError(QLineEdit* edit, const QString& message)
{
    // The box is modal, so the focus moves only after it is closed. Selecting the text lets the
    // next key typed replace the refused value.
    MsgBox::warning(this, message, MsgBox::Ok);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// The checkbox that turns the router on is not in the list, since it has to stay usable while the
// rest is disabled. Disabled fields keep their text, and routerFromUi() still reads it.
void SettingsTab::updateRouterFields()
{
    const bool enabled = ui_->checkbox_router_enabled->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->label_router_address, ui_->edit_router_address, ui_->label_router_session_type,
             ui_->combo_router_session_type, ui_->label_router_username, ui_->edit_router_username,
             ui_->label_router_password, ui_->edit_router_password, ui_->checkbox_router_sync})
    {
        widget->setEnabled(enabled);
    }
}

void SettingsTab::onRouterEnabledChanged()
{
    updateRouterFields();
    onRouterChanged();
}

// Decides about the reset button by the stored account, not by the fields: with synchronization
// ticked but not yet saved, the button stays disabled.
void SettingsTab::onRouterStatusChanged()
{
    RouterConfig stored;
    if (RouterStore(Database::instance()).find(&stored) != Database::FindResult::FOUND)
    {
        ui_->button_router_sync_reset->setEnabled(false);
        return;
    }

    // With an edit pending the box is left alone, or a tick not yet saved would be lost to the
    // stored value. The new snapshot keeps the refreshed box from counting as an edit, and the
    // blocker keeps onRouterChanged() from comparing while box and snapshot still differ.
    if (!router_changed_)
    {
        // The stored flag moved, not the user: the fields still hold the stored account.
        const QSignalBlocker blocker(ui_->checkbox_router_sync);
        ui_->checkbox_router_sync->setChecked(stored.sync_enabled);
        router_saved_->take();
    }
    ui_->button_router_sync_reset->setEnabled(stored.sync_enabled &&
                                              RouterController::status() == RouterStatus::ONLINE);
}

void SettingsTab::onResetSyncClicked()
{
    LOG(LS_INFO) << "[ACTION] Reset synchronization";
    const MsgBox::StandardButton answer = MsgBox::importantQuestion(
        this,
        tr("The synchronized data on the router and on the other devices of the account will be "
           "replaced with the data of this device. Reset the synchronization?"),
        kResetSyncDelay);
    if (answer != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }
    if (!RouterController::resetSyncStorage())
        MsgBox::warning(this, tr("Failed to reset the synchronization."));
}
