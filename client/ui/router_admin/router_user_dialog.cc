/*
 * Runs the form that adds a router user or edits an existing one through asynchronous requests to
 * the current RouterSession. The constructor builds the widgets, subscribes to the controller and
 * starts the load; replies go into model_, which keeps the router's snapshot apart from the
 * operator's edits, and the widgets are refreshed from it. OK goes through local checks, a name
 * look-up if the account data changed, then the add or modify request. Device tokens take their
 * own path through tokens_ and the tree. Message boxes block in a nested event loop, so replies
 * can arrive while one is open.
 */
#include "client/ui/router_admin/router_user_dialog.h"

#include "base/logging.h"
#include "client/config/router_config.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "common/text/formatter.h"
#include "common/text/router_error_text.h"
#include "common/ui/dialog_button_box.h"
#include "common/ui/msg_box.h"
#include "common/ui/password_edit.h"
#include "messages/router_admin.pb.h"
#include "messages/router_constants.h"
#include "ui_router_user_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace
{

constexpr int kMaxNameLength = 64;
constexpr int kMaxEmailLength = 254;
// Used here to choose and fill in the error text; whether a password is accepted is decided by
// User::isValidPassword, so the two have to agree.
constexpr int kMinPasswordLength = 8;
constexpr int kMaxPasswordLength = 64;
// Appears in the wording of the weak-password question only; the decision itself is
// User::isSafePassword's.
constexpr int kSafePasswordLength = 10;
// The account with this id keeps its access level and its enabled state: updateLoadingState()
// leaves both controls disabled for it.
constexpr qint64 kBuiltInUserId = 1;

bool isDigitsOnly(const QString& name)
{
    // The empty check matters because std::all_of is true for an empty range. "123" gives true,
    // "a123" and "" give false. QChar::isDigit accepts decimal digits of other scripts too, not
    // just 0-9.
    return !name.isEmpty() &&
           std::all_of(name.begin(), name.end(), [](QChar ch) { return ch.isDigit(); });
}

}  // namespace

// The order matters: the widgets must exist before they are connected, and the controller's
// signals are connected before the first fetch. A new user has nothing to fetch and is ready when
// the constructor returns; an existing one stays locked until onUserListReceived() has applied a
// snapshot.
RouterUserDialog::RouterUserDialog(qint64 user_id, QWidget* parent)
    : QDialog(parent), userId_(user_id), model_(user_id)
{
    LOG(LS_INFO) << "Ctor";
    buildForm();

    connect(buttonbox_, &QDialogButtonBox::clicked, this, &RouterUserDialog::onButtonBoxClicked);
    // textEdited, unlike textChanged, is not emitted by setText(), so filling in a loaded name
    // does not count as an edit. The same holds below for clicked on the check box and activated
    // on the combo box: they report the operator's actions and not the refreshes done by
    // onUserListReceived().
    connect(edit_username_, &QLineEdit::textEdited, this, [this] { setAccountChanged(true); });
    // The box says "disabled" while the model stores "enabled", hence the negation here and again
    // where the box is refreshed from the model.
    connect(checkbox_disable_, &QCheckBox::clicked, this,
            [this](bool checked) { model_.setEnabledIntent(!checked); });
    connect(combo_access_level_, &QComboBox::activated, this,
            [this](int index)
            {
                // The item data is the enum value stored as an int by buildForm(), so the order of
                // the entries can change without touching this conversion.
                model_.setAccessLevelIntent(static_cast<proto::router::SessionType>(
                    combo_access_level_->itemData(index).toInt()));
            });
    // Trimmed before it reaches the model, so an address typed with spaces around it is checked
    // and sent without them, and a field of spaces counts as empty.
    connect(edit_email_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setEmailIntent(text.trimmed()); });
    connect(button_reset_otp_, &QPushButton::clicked, this, &RouterUserDialog::onResetOtpClicked);
    connect(button_revoke_token_, &QPushButton::clicked, this,
            &RouterUserDialog::onRevokeTokenClicked);
    connect(button_revoke_all_tokens_, &QPushButton::clicked, this,
            &RouterUserDialog::onRevokeAllTokensClicked);
    connect(tree_tokens_, &QTreeWidget::itemSelectionChanged, this,
            &RouterUserDialog::onTokenSelectionChanged);
    connect(tree_tokens_, &QTreeWidget::currentItemChanged, this,
            &RouterUserDialog::onTokenSelectionChanged);

    button_reset_otp_->setVisible(userId_ > 0);
    // A user that does not exist yet has no device tokens. For an existing user the tab stays
    // enabled unless the first token list fails.
    if (userId_ <= 0)
        tab_sessions_->setEnabled(false);

    // With tokens_ still empty this leaves both revoke buttons disabled until a list arrives.
    updateTokenTree();
    updateLoadingState();

    if (RouterController* controller = RouterController::instance())
    {
        // The dialog's requests need a live session, so leaving ONLINE in whatever way closes it
        // as rejected and drops unsaved edits.
        connect(controller, &RouterController::sig_statusChanged, this,
                [this](RouterStatus status)
                {
                    if (status != RouterStatus::ONLINE)
                        reject();
                });
        // Reloads both the user and the tokens. For a new user fetchUser() returns at once, so the
        // notice has no effect there.
        connect(controller, &RouterController::sig_usersChanged, this,
                &RouterUserDialog::fetchUser);
    }

    if (userId_ < 1)
    {
        // Marks the model as loaded with an empty snapshot; without it OK would stay disabled,
        // since no reply is ever going to come for a new user. The return value, which reports a
        // vanished user, has no meaning here.
        model_.applySnapshot(RouterUser(), false);
        updateLoadingState();
    }
    else
    {
        fetchUser();
    }
}

RouterUserDialog::~RouterUserDialog()
{
    LOG(LS_INFO) << "Dtor";
}

// Creates the form and copies its widget pointers into members for the rest of the class. The
// widgets belong to the Qt parent tree under this dialog, so the raw pointers are not deleted
// here.
void RouterUserDialog::buildForm()
{
    ui = std::make_unique<Ui::RouterUserDialog>();
    ui->setupUi(this);
    tab_widget_ = ui->tab_widget;
    tab_general_ = ui->tab_general;
    edit_username_ = ui->edit_username;
    edit_password_ = ui->edit_password;
    edit_password_retry_ = ui->edit_password_retry;
    combo_access_level_ = ui->combo_access_level;
    edit_email_ = ui->edit_email;
    checkbox_disable_ = ui->checkbox_disable;
    button_reset_otp_ = ui->button_reset_otp;
    tab_sessions_ = ui->tab_sessions;
    tree_tokens_ = ui->tree_tokens;
    button_revoke_token_ = ui->button_revoke_token;
    button_revoke_all_tokens_ = ui->button_revoke_all_tokens;
    buttonbox_ = ui->buttonbox;

    edit_username_->setMaxLength(kMaxNameLength);
    edit_email_->setMaxLength(kMaxEmailLength);
    checkbox_disable_->setChecked(false);
    for (auto level : {proto::router::SESSION_TYPE_ADMIN, proto::router::SESSION_TYPE_MANAGER,
                       proto::router::SESSION_TYPE_OPERATOR})
    {
        // The enum value goes in as item data; setAccessLevel() searches for it and the activated
        // handler reads it back. The first entry is the administrator level.
        combo_access_level_->addItem(sessionTypeToString(level), static_cast<int>(level));
    }
    // The two time columns take the width of their text and the last column, the address, gets
    // whatever is left.
    tree_tokens_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_tokens_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree_tokens_->header()->setStretchLastSection(true);
    tab_widget_->setCurrentIndex(0);

    // Shows the model's starting level before any load. For a new user this is the value that will
    // be saved if the combo box is left alone.
    setAccessLevel(model_.desiredAccessLevel());
}

// static
QString RouterUserDialog::sessionTypeToString(proto::router::SessionType level)
{
    switch (level)
    {
        case proto::router::SESSION_TYPE_ADMIN:
            return tr("Administrator");
        case proto::router::SESSION_TYPE_MANAGER:
            return tr("Manager");
        case proto::router::SESSION_TYPE_OPERATOR:
            return tr("Operator");
        default:
            // A level outside the three offered in the combo box has no display name and gives an
            // empty string.
            return QString();
    }
}

// static
QString RouterUserDialog::formatTimestamp(qint64 seconds)
{
    if (seconds <= 0)
        return tr("Never");
    return Formatter::timeToString(seconds);
}

// Lets a double-click on a locked password field switch the dialog into account-change mode.
// setAccountChanged(true) enables the field first, because a disabled widget cannot take the focus
// given to it next. The event is passed on in either case.
bool RouterUserDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The fields are disabled outside account-change mode; the filter sees their mouse events
    // before the disabled widget drops them.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == edit_password_ || watched == edit_password_retry_))
    {
        setAccountChanged(true);
        static_cast<QWidget*>(watched)->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

// Sends two independent requests whose replies may come in either order, and a users-changed
// notice can start another pair while the first is still open. The reply handlers therefore have
// to cope with a late or repeated answer.
void RouterUserDialog::fetchUser()
{
    RouterSession* session = RouterController::session();
    if (!session || userId_ <= 0)
        return;

    RouterCallback<proto::router::UserList> users;
    users.owner = this;
    users.handler = [this](const proto::router::UserList& list)
    {
        onUserListReceived(list);
    };
    session->findUser(userId_, std::move(users));

    RouterCallback<proto::router::UserTokenList> tokens;
    tokens.owner = this;
    tokens.handler = [this](const proto::router::UserTokenList& list)
    {
        onTokenListReceived(list);
    };
    session->listUserTokens(userId_, std::move(tokens));
}

// Serves both the first load and each reload. The first reply to arrive counts as the load,
// whichever request it answers; later ones refresh the snapshot but leave alone what the operator
// has edited.
void RouterUserDialog::onUserListReceived(const proto::router::UserList& list)
{
    if (list.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the list of the users:"
                      << QString::fromStdString(list.error_code());
        // A failed reload is only logged, because the form still holds usable data. Without a
        // first load there is nothing to edit, so the dialog closes.
        if (model_.isLoaded() || closing_)
            return;
        // Set before the box opens: the box runs an event loop in which another reply can arrive,
        // and the flag keeps that reply from showing a second box or rejecting again.
        closing_ = true;
        MsgBox::warning(this, tr("Failed to get list of users."), MsgBox::Ok);
        reject();
        return;
    }
    if (closing_)
        return;

    // Has to be read before applySnapshot(), after which the model counts as loaded and a first
    // load could no longer be told from a reload.
    const bool reload = model_.isLoaded();
    const bool found = list.user_size() > 0;
    const RouterUser user = found ? RouterUser::parseFrom(list.user(0)) : RouterUser();
    // False means the edited user is gone from the router, so there is nothing left to save to and
    // the dialog is closed after a warning.
    if (!model_.applySnapshot(user, found))
    {
        LOG(LS_ERROR) << "Edited user" << userId_ << "no longer exists";
        closing_ = true;
        MsgBox::warning(this, tr("The user was deleted from another console."), MsgBox::Ok);
        reject();
        return;
    }

    if (userId_ > 0)
    {
        // Taken from the desired values, not the raw snapshot: an edit made by the operator wins,
        // otherwise the router's current value shows.
        checkbox_disable_->setChecked(!model_.desiredEnabled());
        setAccessLevel(model_.desiredAccessLevel());
        // On a reload the name is replaced only while the account data is untouched. If the
        // operator has typed "alicia" over "alice", a reload leaves "alicia" in place.
        if (!reload || !model_.accountChanged())
            edit_username_->setText(model_.snapshot().name);
        if (!model_.hasEmailIntent())
            edit_email_->setText(model_.desiredEmail());
        // Restricted to the first load, because leaving account-change mode clears both password
        // fields and a reload would wipe what has been typed.
        if (!reload)
            setAccountChanged(false);
    }
    updateLoadingState();
}

// Derives what can be edited from the model's loaded state, the account-change mode and the
// built-in id. Has to be called again after the model becomes loaded; OK stays disabled until
// then, so no save can start from an empty snapshot.
void RouterUserDialog::updateLoadingState()
{
    const bool loaded = model_.isLoaded();
    edit_username_->setEnabled(loaded);
    checkbox_disable_->setEnabled(loaded && userId_ != kBuiltInUserId);
    combo_access_level_->setEnabled(loaded && userId_ != kBuiltInUserId);
    edit_password_->setEnabled(loaded && model_.accountChanged());
    edit_password_retry_->setEnabled(loaded && model_.accountChanged());
    if (QPushButton* ok = buttonbox_->button(QDialogButtonBox::Ok))
        ok->setEnabled(loaded);
}

void RouterUserDialog::setAccessLevel(proto::router::SessionType level)
{
    const int index = combo_access_level_->findData(static_cast<int>(level));
    // findData() gives -1 for a level the combo box does not offer; the current entry then stays.
    // setCurrentIndex() does not emit activated, so no intent is recorded in the model.
    if (index >= 0)
        combo_access_level_->setCurrentIndex(index);
}

// Switches between "name and password stay" and "name and password are replaced". The password
// belongs to the account data, so changing the name also requires a new password. Entering the
// mode unlocks the two password fields; leaving it empties and locks them and shows the hint about
// double-clicking.
void RouterUserDialog::setAccountChanged(bool changed)
{
    // Needed because this runs on each edit of the user name: without the early return a further
    // keystroke there would clear passwords already typed.
    if (changed == model_.accountChanged())
        return;

    model_.setAccountChanged(changed);
    for (PasswordEdit* field : {edit_password_, edit_password_retry_})
    {
        field->setEnabled(changed);
        field->clear();
        field->setShowPassword(!changed);
        field->setPlaceholderText(changed ? QString() : tr("Double-click to change"));
        // The filter sees a double-click on the locked field. Installing it again on the same
        // field does not make it run twice, as Qt keeps one entry for each filter object.
        if (!changed)
            field->installEventFilter(this);
    }
}

void RouterUserDialog::warnAndSelect(const QString& text, QLineEdit* field)
{
    // The box blocks until it is closed; selecting and focusing come afterwards so that the next
    // key typed replaces the refused value.
    MsgBox::warning(this, text, MsgBox::Ok);
    field->selectAll();
    field->setFocus();
}

// Handles the buttons of the box. Anything but OK rejects. For OK the checks run in a fixed order,
// and the first failure shows one message and stops: e-mail, user name, matching passwords,
// password length, password strength. Without an account change it submits straight after the
// e-mail check.
void RouterUserDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (buttonbox_->standardButton(button) != QDialogButtonBox::Ok)
    {
        LOG(LS_INFO) << "[ACTION] Action rejected";
        reject();
        return;
    }

    // An empty address cannot travel (empty means unchanged), so clearing a stored one changes
    // nothing on the router: say so before the save instead of reporting a change that is not.
    if (userId_ > 0 && model_.hasEmailIntent() && model_.desiredEmail().isEmpty() &&
        !model_.snapshotEmail().isEmpty())
    {
        MsgBox::plainInformation(
            this,
            tr("The router keeps the stored email address: an address can be changed, but not "
               "removed."),
            MsgBox::Ok);
    }

    // Comes after the notice above, so clearing the e-mail as the sole change shows the notice and
    // then closes as accepted without a request.
    if (model_.isNoOpSave())
    {
        LOG(LS_INFO) << "[ACTION] No changes - closing without a request";
        accept();
        return;
    }

    // This is the stored address when the field was not edited, so an address on the router that
    // fails the check blocks a save of other changes until it is corrected or cleared. An empty
    // one passes.
    const QString email = model_.desiredEmail();
    if (!email.isEmpty() && !RouterUser::isValidEmail(email))
    {
        LOG(LS_ERROR) << "Invalid email address:" << email;
        warnAndSelect(tr("The email address is invalid."), edit_email_);
        return;
    }

    if (!model_.accountChanged())
    {
        // Name and group are repeated from the snapshot and no salt or verifier is filled in, so
        // the request carries no new credentials.
        RouterUser user;
        user.entry_id = model_.snapshot().entry_id;
        user.name = model_.snapshot().name;
        user.group = model_.snapshot().group;
        user.sessions = model_.sessionsForSave();
        user.flags = model_.flagsForSave();
        user.email = model_.emailForSave();
        submitUser(user);
        return;
    }

    const QString name = edit_username_->text();
    // Adds two rules to the general name check: no leading '#', and not digits alone. "#abc" and
    // "123" are refused here, "carol.2" passes.
    if (!User::isValidUserName(name) || name.startsWith(QLatin1Char('#')) || isDigitsOnly(name))
    {
        LOG(LS_ERROR) << "Invalid user name:" << name;
        warnAndSelect(tr("The user name can not be empty and can contain only alphabet characters, "
                         "numbers and _, -, ., @ characters. It can not consist of digits only."),
                      edit_username_);
        return;
    }

    const SecureString password = edit_password_->password();
    // Compared before the length is checked, so "short" against "shorter" is reported as a
    // mismatch although both are also too short.
    if (password != edit_password_retry_->password())
    {
        LOG(LS_INFO) << "Passwords do not match";
        warnAndSelect(tr("The passwords you entered do not match."), edit_password_);
        return;
    }

    if (!User::isValidPassword(password))
    {
        LOG(LS_INFO) << "Invalid password";
        // isValidPassword() does not say which limit was broken, so the length decides the text:
        // an empty password gets the "shorter than 8" message, one of 70 characters the "longer
        // than 64" message.
        const QString text =
            edit_password_->text().size() >= kMinPasswordLength
                ? tr("The password can not be longer than %n characters.", "", kMaxPasswordLength)
                : tr("The password can not be shorter than %n characters.", "", kMinPasswordLength);
        warnAndSelect(text, edit_password_);
        return;
    }

    if (!User::isSafePassword(password))
    {
        const QString text =
            QStringLiteral("<b>%1</b><br/>%2<br/>%3")
                .arg(tr("Password you entered does not meet the security requirements!"),
                     tr("The password must contain lowercase and uppercase characters, numbers "
                        "and should not be shorter than %n characters.",
                        "", kSafePasswordLength),
                     tr("Do you want to enter a different password?"));
        // Yes means the operator wants to choose another password, so both fields are emptied. Any
        // other answer goes on and saves the weak one.
        if (MsgBox::warning(this, text, MsgBox::Yes | MsgBox::No) == MsgBox::Yes)
        {
            edit_password_->clear();
            edit_password_retry_->clear();
            edit_password_->setFocus();
            return;
        }
    }

    RouterUser user = RouterUser::create(name, password);
    // Zero for a new user, the existing id otherwise; this id tells the router which account to
    // modify.
    user.entry_id = userId_;
    if (!user.isValid())
    {
        LOG(LS_ERROR) << "Unable to create user";
        MsgBox::warning(this, tr("Unknown internal error when creating or modifying a user."),
                        MsgBox::Ok);
        return;
    }
    // create() is given the name and password alone, so level, flags and e-mail have to be added
    // before submitting.
    user.sessions = model_.sessionsForSave();
    user.flags = model_.flagsForSave();
    user.email = model_.emailForSave();
    submitWithNameCheck(user, name);
}

// Asks the router who holds the name before the user is sent. The user is captured by value
// because the reply comes after the caller's object is gone.
void RouterUserDialog::submitWithNameCheck(const RouterUser& user, const QString& name)
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }

    // Locks the whole form so that nothing can be edited or submitted twice while the look-up is
    // open. The failure branches of the reply unlock it; on success it stays locked through
    // submitUser().
    setEnabled(false);
    RouterCallback<proto::router::UserList> callback;
    callback.owner = this;
    callback.handler = [this, user](const proto::router::UserList& list)
    {
        if (list.error_code() != proto::router::kErrorOk)
        {
            LOG(LS_ERROR) << "Unable to check the user name:"
                          << QString::fromStdString(list.error_code());
            setEnabled(true);
            MsgBox::plainWarning(this, routerErrorText(list.error_code()), MsgBox::Ok);
            return;
        }
        // Finding the edited user itself is no conflict: with userId_ 5, a reply holding entry 5
        // passes and one holding entry 9 is refused. For a new user, whose id is 0, another
        // account's positive id is a conflict.
        if (list.user_size() > 0 && list.user(0).entry_id() != userId_)
        {
            LOG(LS_ERROR) << "User name already exists";
            // Must come before warnAndSelect(), because a field inside a disabled dialog cannot
            // take the focus.
            setEnabled(true);
            warnAndSelect(tr("The user name you entered already exists."), edit_username_);
            return;
        }
        submitUser(user);
    };
    session->findUser(name, std::move(callback));
}

// Sends the add or the modify request, chosen by userId_. It is reached directly when the account
// data is unchanged and from the name look-up otherwise. The three handlers all end in
// onUserResultReceived().
void RouterUserDialog::submitUser(const RouterUser& user)
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }

    setEnabled(false);
    LOG(LS_INFO) << "[ACTION] Submitting user (entry_id:" << user.entry_id << ")";

    RouterCallback<proto::router::UserResult> callback;
    callback.owner = this;
    if (userId_ <= 0)
    {
        callback.handler = [this](const proto::router::UserResult& result)
        {
            onUserResultReceived(result);
        };
        session->addUser(user.serialize(), std::move(callback));
        return;
    }

    // Applies just to an edit of one's own name or password; changing one's own level or e-mail
    // takes the ordinary path at the end, as the stored credentials remain right.
    if (model_.accountChanged() && userId_ == session->userId())
    {
        // The signed-in account: its stored credentials change only once the router has taken the
        // new ones, so a refusal or a cut connection leaves the old ones working.
        const QString name = edit_username_->text();
        // Copied into the handler, so the values stored later are those read at submission and do
        // not depend on the fields when the reply arrives.
        const SecureString password = edit_password_->password();
        callback.handler = [this, name, password](const proto::router::UserResult& result)
        {
            if (result.error_code() == proto::router::kErrorOk)
            {
                // Looked up afresh, since the session used for sending may have been replaced by
                // the time the reply arrives.
                if (RouterSession* current = RouterController::session())
                    current->storeCredentials(name, password);
            }
            else if (result.error_code() == proto::router::kErrorLostConnection)
            {
                // The connection broke before the outcome was known, so the router may or may not
                // have taken the new password. The warning goes to the controller's event list,
                // which outlives this dialog.
                if (RouterController* controller = RouterController::instance())
                {
                    controller->addEvent(RouterEvent::WARNING,
                                         RouterSession::passwordNotConfirmedText());
                }
            }
            onUserResultReceived(result);
        };
        session->modifyUser(user.serialize(), std::move(callback));
        return;
    }

    callback.handler = [this](const proto::router::UserResult& result)
    {
        onUserResultReceived(result);
    };
    session->modifyUser(user.serialize(), std::move(callback));
}

void RouterUserDialog::onUserResultReceived(const proto::router::UserResult& result)
{
    // The dialog is already being closed behind a message box, so the result must not accept it or
    // open another box.
    if (closing_)
        return;
    if (result.error_code() == proto::router::kErrorOk)
    {
        LOG(LS_INFO) << "[ACTION] User saved";
        accept();
        return;
    }
    LOG(LS_ERROR) << "User save failed:" << QString::fromStdString(result.error_code());
    setEnabled(true);
    MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
}

// Asks first, with different wording for the signed-in account, then sends the reset and leaves
// the rest to onResetOtpResultReceived().
void RouterUserDialog::onResetOtpClicked()
{
    if (userId_ <= 0)
        return;
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }

    const QString question =
        userId_ == session->userId()
            ? tr("Resetting two-factor authentication will sign you out of all sessions and force "
                 "you to enroll again on next login. Continue?")
            : tr("Resetting two-factor authentication will sign this user out of all sessions and "
                 "force them to enroll again on next login. Continue?");
    if (MsgBox::question(this, question, MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
        return;

    // The question ran an event loop in which the session may have ended, so the pointer taken
    // before it cannot be used any more.
    session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }
    // Stays disabled until the reply, so one confirmation leads to one request.
    button_reset_otp_->setEnabled(false);
    LOG(LS_INFO) << "[ACTION] Resetting OTP for user" << userId_;
    RouterCallback<proto::router::UserResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::UserResult& result)
    {
        onResetOtpResultReceived(result);
    };
    session->resetUserOtp(userId_, std::move(callback));
}

void RouterUserDialog::onResetOtpResultReceived(const proto::router::UserResult& result)
{
    if (closing_)
        return;
    button_reset_otp_->setEnabled(true);
    if (result.error_code() == proto::router::kErrorOk)
    {
        // A reset signs the user out everywhere, so the list can be emptied locally without asking
        // the router for it again.
        tokens_.clear();
        updateTokenTree();
        return;
    }
    LOG(LS_ERROR) << "OTP reset failed:" << QString::fromStdString(result.error_code());
    MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
}

//--------------------------------------------------------------------------------------------------
// Device tokens.

void RouterUserDialog::onTokenListReceived(const proto::router::UserTokenList& list)
{
    if (list.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the device tokens:"
                      << QString::fromStdString(list.error_code());
        // Before a first successful list there is nothing to show, so the tab is locked. After
        // one, a failed reload keeps the old rows and the tab usable.
        if (!tokensLoaded_)
            tab_sessions_->setEnabled(false);
        return;
    }

    // The tab is re-enabled on the first successful list alone. A later list must not touch it,
    // because revokeTokens() may be holding it disabled for a request still open.
    if (!tokensLoaded_)
    {
        tokensLoaded_ = true;
        tab_sessions_->setEnabled(true);
    }
    tokens_.clear();
    for (const proto::router::UserToken& token : list.token())
    {
        tokens_.append({token.token_id(), token.created_at(), token.last_used_at(),
                        QString::fromStdString(token.address())});
    }
    currentTokenId_ = list.current_token_id();
    updateTokenTree();
}

// Rebuilds all rows from tokens_ and restores the current row by its token id, since clear()
// deletes the old items and pointers to them become invalid. If that token is gone no row is
// current, and the single-revoke button goes disabled.
void RouterUserDialog::updateTokenTree()
{
    bool had_current = false;
    qint64 current_id = 0;
    if (QTreeWidgetItem* current = tree_tokens_->currentItem())
    {
        had_current = true;
        current_id = current->data(0, Qt::UserRole).toLongLong();
    }
    const int scroll = tree_tokens_->verticalScrollBar()->value();

    tree_tokens_->clear();
    for (const Token& token : std::as_const(tokens_))
    {
        auto* item = new QTreeWidgetItem();
        item->setText(0, formatTimestamp(token.createdAt));
        item->setText(1, formatTimestamp(token.lastUsedAt));
        item->setText(2, token.address);
        // The id is kept with the row itself, so the handlers read it from the item and do not
        // depend on row numbers matching tokens_.
        item->setData(0, Qt::UserRole, token.tokenId);
        if (token.tokenId == currentTokenId_)
        {
            for (int column = 0; column < tree_tokens_->columnCount(); ++column)
            {
                QFont font = item->font(column);
                font.setWeight(QFont::Bold);
                item->setFont(column, font);
                item->setToolTip(column, tr("The token of your current session."));
            }
        }
        tree_tokens_->addTopLevelItem(item);
        if (had_current && token.tokenId == current_id)
            tree_tokens_->setCurrentItem(item);
    }
    tree_tokens_->verticalScrollBar()->setValue(scroll);

    button_revoke_token_->setEnabled(tree_tokens_->currentItem() != nullptr);
    button_revoke_all_tokens_->setEnabled(!tokens_.isEmpty());
}

void RouterUserDialog::onTokenSelectionChanged()
{
    // Follows the current item, the same one onRevokeTokenClicked() acts on, and not the
    // selection.
    button_revoke_token_->setEnabled(tree_tokens_->currentItem() != nullptr);
}

void RouterUserDialog::onRevokeTokenClicked()
{
    QTreeWidgetItem* current = tree_tokens_->currentItem();
    if (!current)
        return;
    // Read before the question is shown: a reload during it can rebuild the tree and delete the
    // item, while the id stays usable.
    const qint64 token_id = current->data(0, Qt::UserRole).toLongLong();
    if (token_id <= 0)
        return;

    const QString question =
        token_id == currentTokenId_
            ? tr("This is the token of your current session. Revoking it will disconnect you. "
                 "Continue?")
            : tr("Are you sure you want to sign this user out of this session?");
    if (MsgBox::question(this, question, MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
        return;

    LOG(LS_INFO) << "[ACTION] Revoking device token" << token_id << "of user" << userId_;
    revokeTokens({token_id});
}

void RouterUserDialog::onRevokeAllTokensClicked()
{
    if (tokens_.isEmpty())
        return;
    if (MsgBox::question(this, tr("Are you sure you want to sign this user out of all sessions?"),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        return;
    }

    QList<long long> ids;
    // Collected after the question, so a list that arrived while it was open is the one revoked.
    for (const Token& token : std::as_const(tokens_)) ids.append(token.tokenId);
    LOG(LS_INFO) << "[ACTION] Revoking all device tokens of user" << userId_;
    revokeTokens(ids);
}

void RouterUserDialog::revokeTokens(const QList<long long>& ids)
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }
    // One member is enough for the ids in flight because the tab, and with it both revoke buttons,
    // is disabled until the reply.
    pendingRevoke_ = ids;
    tab_sessions_->setEnabled(false);
    RouterCallback<proto::router::UserTokenResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::UserTokenResult& result)
    {
        onRevokeResultReceived(result);
    };
    session->revokeUserTokens(userId_, pendingRevoke_, std::move(callback));
}

void RouterUserDialog::onRevokeResultReceived(const proto::router::UserTokenResult& result)
{
    if (closing_)
        return;
    // Takes the ids and empties the member in one step, on failure as well, so the next revoke
    // starts clean.
    const QList<long long> ids = std::exchange(pendingRevoke_, {});
    tab_sessions_->setEnabled(true);

    if (result.error_code() == proto::router::kErrorOk)
    {
        for (long long id : ids)
        {
            const auto it = std::find_if(tokens_.begin(), tokens_.end(),
                                         [id](const Token& token) { return token.tokenId == id; });
            // A reload may have removed the token from the list already; such an id is skipped.
            // With tokens 3, 1, 2 and ids {1}, the rows 3 and 2 remain in that order.
            if (it != tokens_.end())
                tokens_.erase(it);
        }
        updateTokenTree();
        return;
    }
    LOG(LS_ERROR) << "Token revoke failed:" << QString::fromStdString(result.error_code());
    MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
}
