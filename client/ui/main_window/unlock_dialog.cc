/*
 * Shows one form in three views, unlocking, creating and renaming, and tells them apart by which
 * rows are visible instead of by a stored flag. reload() reads the databases, fills the combo box
 * in the same order, so one index serves both, and picks the first view. The OK button then runs
 * unlock(), create() or rename() for the view on screen. setCreating(false) leads back to the
 * unlock view from either of the others and forgets new_password_id_, which otherwise makes
 * create() work on an existing database.
 */
#include "client/ui/main_window/unlock_dialog.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/master_password.h"
#include "client/storage/settings_store.h"
#include "client/ui/main_window/app_lock.h"
#include "client/ui/main_window/unlock_rules.h"
#include "client/ui/main_window/window_activation.h"
#include "common/ui/msg_box.h"
#include "ui_unlock_dialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QUuid>

#include <chrono>

namespace
{

const QSize kButtonIconSize(24, 24);
constexpr std::chrono::seconds kDeleteQuestionDelay{10};

}  // namespace

UnlockDialog::UnlockDialog(Mode mode, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_UnlockDialog>()), mode_(mode)
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);

    ui_->button_create->setIcon(
        GuiApplication::svgIcon(QStringLiteral(":/img/add.svg"), kButtonIconSize));
    ui_->button_rename->setIcon(
        GuiApplication::svgIcon(QStringLiteral(":/img/pencil-drawing.svg"), kButtonIconSize));
    ui_->button_delete->setIcon(
        GuiApplication::svgIcon(QStringLiteral(":/img/cancel.svg"), kButtonIconSize));
    ui_->button_create->setIconSize(kButtonIconSize);
    ui_->button_rename->setIconSize(kButtonIconSize);
    ui_->button_delete->setIconSize(kButtonIconSize);
    if (mode_ == STARTUP)
        setWindowTitle(tr("Open Database"));

    ui_->label_icon->setPixmap(
        GuiApplication::svgPixmap(QStringLiteral(":/img/lock.svg"), QSize(48, 48)));
    ui_->edit_name->setMaxLength(UnlockRules::kMaxNameLength);
    ui_->edit_password->setShowPasswordButtonVisible(true);
    ui_->edit_confirm->setShowPasswordButtonVisible(true);

    ui_->combo_database->setEnabled(mode_ == STARTUP);

    // A password typed for one database must not be tried on the next, so a change of row empties
    // the field. reload() blocks this signal and gets to onDatabaseChanged() through setCreating()
    // instead.
    connect(ui_->combo_database, &QComboBox::currentIndexChanged, this,
            [this]()
            {
                ui_->edit_password->clear();
                onDatabaseChanged();
            });
    connect(ui_->button_create, &QToolButton::clicked, this, &UnlockDialog::onCreate);
    connect(ui_->button_rename, &QToolButton::clicked, this, &UnlockDialog::onRename);
    connect(ui_->button_delete, &QToolButton::clicked, this, &UnlockDialog::onDelete);
    connect(ui_->button_box, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton* button)
            {
                if (ui_->button_box->standardButton(button) != QDialogButtonBox::Ok)
                {
                    reject();
                    return;
                }
                if (isCreating())
                    create();
                else if (isRenaming())
                    rename();
                else
                    unlock();
            });

    reload();
}

UnlockDialog::~UnlockDialog()
{
    LOG(LS_TRACE) << "Dtor";
}

// Leaves the current view before it leaves the dialog: from the create or rename view it goes back
// to the unlock view, and from there it closes. The create view closes at once when UnlockRules
// does not let it go back.
void UnlockDialog::reject()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (isCreating())
    {
        if (UnlockRules::canLeaveCreateView(databases_))
        {
            // The unlock view shares this field, so a half-typed new password would turn up there.
            ui_->edit_password->clear();
            ui_->edit_confirm->clear();
            setCreating(false);
            return;
        }
    }
    else if (isRenaming())
    {
        setCreating(false);
        return;
    }
    QDialog::reject();
}

void UnlockDialog::onDatabaseChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const Database::Info* info = currentDatabase();
    if (!info)
        return;

    if (open_ids_.contains(info->id))
    {
        ui_->button_rename->setEnabled(false);
        ui_->button_delete->setEnabled(false);
        setPasswordVisible(false);
        ui_->label_description->setText(tr("The database is already open."));
        return;
    }

    ui_->button_rename->setEnabled(true);
    ui_->button_delete->setEnabled(true);
    // A remembered key hides the password row at STARTUP, while LOCK asks for the password even
    // then.
    setPasswordVisible(UnlockRules::isPasswordAsked(*info, mode_ == LOCK));
    if (!info->hasMasterPassword)
        ui_->label_description->setText(tr("The master password of this database is not set."));
}

// new_password_id_ is empty here, as the button is hidden in the view that sets it and
// setCreating(false) clears it, so create() will make a new database.
void UnlockDialog::onCreate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->edit_name->clear();
    ui_->edit_password->clear();
    ui_->edit_confirm->clear();
    setCreating(true);
    ui_->edit_name->setFocus();
}

void UnlockDialog::onRename()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const Database::Info* info = currentDatabase();
    if (!info)
        return;
    // The button only reflects the last reload(); another process may have taken the database
    // since, so it is asked again.
    if (isHeldElsewhere(info->id))
    {
        MsgBox::warning(
            this, tr("The database is open in another window. Close it to rename the database."));
        return;
    }

    // Row 0 is the database list. Hiding it keeps its current index, from which rename() learns
    // the database to change.
    ui_->layout_form->setRowVisible(0, false);
    ui_->layout_form->setRowVisible(ui_->edit_name, true);
    setPasswordVisible(false);
    ui_->label_description->setText(tr("Enter the new name of the database."));
    ui_->edit_name->setText(info->name);
    ui_->edit_name->selectAll();
    ui_->edit_name->setFocus();
}

// Asks first, then tries the trash, and deletes for good only after a second consent. The settings
// go last, so a refused or failed delete keeps them.
void UnlockDialog::onDelete()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const Database::Info* current = currentDatabase();
    if (!current)
        return;
    // The list is reloaded below; keep what is needed of the entry.
    const Database::Info info = *current;
    if (isHeldElsewhere(info.id))
    {
        MsgBox::warning(
            this, tr("The database is open in another window. Close it to delete the database."));
        return;
    }

    const QString question =
        tr("The database \"%1\" with all its records and settings will be deleted.\n"
           "Delete the database?")
            .arg(UnlockRules::displayName(info));
    if (MsgBox::importantQuestion(this, question, kDeleteQuestionDelay) != MsgBox::Yes)
        return;

    if (!Database::moveToTrash(info.id))
    {
        if (MsgBox::question(
                this, tr("Unable to move the database to the trash. Delete it permanently?")) !=
            MsgBox::Yes)
        {
            return;
        }
        if (!Database::remove(info.id))
        {
            LOG(LS_ERROR) << "Unable to delete the database";
            MsgBox::warning(this, tr("Unable to delete the database."));
            return;
        }
    }

    InstanceSettings::remove(info.id);
    LOG(LS_INFO) << "Database deleted by user";
    // reload() blocks the signal that would clear this, so a password meant for the deleted
    // database would stay for the next one.
    ui_->edit_password->clear();
    reload();
}

void UnlockDialog::closeEvent(QCloseEvent* event)
{
    // A spontaneous close comes from the window system; QDialog::closeEvent() passes it to the
    // overridden reject(), so it may only step back a view. A close() from the program calls
    // QDialog::reject() directly and ends the dialog whatever the view.
    if (event->spontaneous())
    {
        QDialog::closeEvent(event);
        return;
    }
    QDialog::reject();
    event->accept();
}

void UnlockDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (isCreating() && ui_->edit_name->text().isEmpty())
        ui_->edit_name->setFocus();
    else if (ui_->layout_form->isRowVisible(ui_->edit_password))
        ui_->edit_password->setFocus();
}

// Rereads the databases and chooses the view: create for an empty list, a first password for a
// lone database without one, unlock otherwise.
void UnlockDialog::reload()
{
    databases_ = Database::list();
    open_ids_.clear();

    QString current_id = QFileInfo(Database::filePath()).completeBaseName();
    if (Database::selectedId().isEmpty())
        current_id = UserSettings().lastDatabase();

    {
        // Filling the box would otherwise fire currentIndexChanged and clear the password field
        // while the rows and databases_ do not match yet.
        const QSignalBlocker blocker(ui_->combo_database);
        ui_->combo_database->clear();
        const QIcon icon =
            GuiApplication::svgIcon(QStringLiteral(":/img/database.svg"), QSize(16, 16));
        int current_index = 0;
        for (int i = 0; i < databases_.size(); ++i)
        {
            const Database::Info& info = databases_.at(i);
            const bool open = mode_ == STARTUP && isHeldElsewhere(info.id);
            if (open)
                open_ids_.insert(info.id);
            ui_->combo_database->addItem(icon, UnlockRules::itemText(info, open));
            // An id that is not in the list leaves row 0 current; with ids a, b, c and current_id
            // c the result is 2.
            if (info.id == current_id && current_index == 0)
                current_index = i;
        }
        ui_->combo_database->setCurrentIndex(databases_.isEmpty() ? -1 : current_index);
    }

    if (databases_.size() == 1 && !databases_.front().hasMasterPassword)
    {
        requestNewPassword(databases_.front());
        return;
    }
    if (databases_.isEmpty())
        ui_->edit_name->setText(tr("Database #1"));
    setCreating(databases_.isEmpty());
}

// Each OK moves one step: a database held elsewhere is handed over or reread, one without a master
// password gets its first one, a hidden password row tries the remembered key, and a visible one
// is checked. Only DONE or a working remembered key accepts the dialog.
void UnlockDialog::unlock()
{
    const Database::Info* current = currentDatabase();
    if (!current)
        return;
    const QString id = current->id;

    if (open_ids_.contains(id))
    {
        if (isHeldElsewhere(id))
        {
            LOG(LS_INFO) << "The database is already open, activating its window";
            // The key selects the instance that send() talks to, so it has to be set first.
            GuiApplication::instance()->setInstanceKey(id);
            WindowActivation::send();
            QDialog::reject();
        }
        else
        {
            LOG(LS_INFO) << "The database is no longer open";
            // Selecting it makes reload() keep this row current; the user then goes on with
            // another OK.
            Database::select(id);
            reload();
        }
        return;
    }

    if (mode_ == STARTUP)
        Database::select(id);

    Database& database = Database::instance();
    if (!database.isValid())
    {
        LOG(LS_ERROR) << "Unable to open the database";
        MsgBox::warning(this, tr("Unable to open the database."));
        return;
    }

    MasterPassword master_password(database);
    if (!master_password.isSet())
    {
        requestNewPassword(*current);
        return;
    }

    if (!ui_->layout_form->isRowVisible(ui_->edit_password))
    {
        if (master_password.autoUnlock())
        {
            accept();
            return;
        }
        setPasswordVisible(true);
        ui_->edit_password->setFocus();
        return;
    }

    switch (master_password.unlock(ui_->edit_password->password()))
    {
        case MasterPassword::Result::DONE:
            accept();
            return;
        case MasterPassword::Result::INVALID_PASSWORD:
            MsgBox::warning(this, tr("Invalid master password."));
            ui_->edit_password->selectAll();
            ui_->edit_password->setFocus();
            return;
        default:
            LOG(LS_ERROR) << "Unable to unlock the database";
            MsgBox::warning(this, tr("Unable to unlock the database."));
            return;
    }
}

// Serves both a new database and the first password of an existing one, told apart by
// new_password_id_. Name, match and strength are checked before anything is selected, so a refused
// entry leaves no file.
void UnlockDialog::create()
{
    const QString name = ui_->edit_name->text().trimmed();
    if (!isNameAccepted(name, new_password_id_))
    {
        ui_->edit_name->setFocus();
        return;
    }

    const SecureString password = ui_->edit_password->password();
    if (!(password == ui_->edit_confirm->password()))
    {
        MsgBox::warning(this, tr("Passwords do not match."));
        ui_->edit_confirm->setFocus();
        return;
    }

    if (!AppLock::checkNewPassword(this, password))
    {
        ui_->edit_password->setFocus();
        return;
    }

    const bool is_new = new_password_id_.isEmpty();
    const QString id =
        is_new ? QUuid::createUuid().toString(QUuid::WithoutBraces) : new_password_id_;

    // Selecting an id without a file makes the database, which is why a failure below has to clean
    // up.
    Database::select(id);
    bool created = false;
    if (Database::instance().isValid() &&
        MasterPassword(Database::instance()).setNew(password) == MasterPassword::Result::DONE)
    {
        created = SettingsStore(Database::instance()).setName(name);
    }

    if (created)
    {
        LOG(LS_INFO) << "Database created";
        accept();
        return;
    }

    LOG(LS_ERROR) << "Unable to create the database";
    // A database that was there before may hold records, so a failed first password leaves it
    // alone.
    if (is_new)
    {
        // Leave no half-made address book behind: close it first so that its file can go.
        Database::select(QString());
        Database::remove(id);
    }
    MsgBox::warning(this, tr("Unable to create the database."));
}

void UnlockDialog::rename()
{
    const Database::Info* current = currentDatabase();
    if (!current)
        return;
    const QString id = current->id;

    const QString name = ui_->edit_name->text().trimmed();
    // Its own id is left out of the comparison: "Work" may become "WORK", but "home" is refused
    // beside "Home".
    if (!isNameAccepted(name, id))
    {
        ui_->edit_name->setFocus();
        return;
    }

    // The name is stored inside the database, so it has to be open, though no password is needed.
    Database::select(id);
    if (!Database::instance().isValid() || !SettingsStore(Database::instance()).setName(name))
    {
        LOG(LS_ERROR) << "Unable to rename the database";
        MsgBox::warning(this, tr("Unable to rename the database."));
        return;
    }

    LOG(LS_INFO) << "Database renamed by user";
    reload();
}

// Also sets the matching description, so a caller with a text of its own sets it afterwards.
void UnlockDialog::setPasswordVisible(bool visible)
{
    ui_->layout_form->setRowVisible(ui_->edit_password, visible);
    if (visible)
        ui_->label_description->setText(tr("Enter the master password to unlock the database."));
    else
        ui_->label_description->setText(
            tr("The master password of this database is remembered on this computer."));
    fitHeightLater();
}

// A false value also ends the rename view, since it restores every row that onRename() changed.
void UnlockDialog::setCreating(bool creating)
{
    if (creating)
    {
        ui_->layout_form->setRowVisible(0, false);
        ui_->layout_form->setRowVisible(ui_->edit_name, true);
        ui_->layout_form->setRowVisible(ui_->edit_confirm, true);
        ui_->button_create->hide();
        ui_->button_rename->hide();
        ui_->button_delete->hide();
        setPasswordVisible(true);
        ui_->label_description->setText(
            tr("Enter the name and the master password of the new database."));
        return;
    }

    ui_->layout_form->setRowVisible(0, true);
    ui_->layout_form->setRowVisible(ui_->edit_name, false);
    ui_->layout_form->setRowVisible(ui_->edit_confirm, false);
    const bool buttons_visible = mode_ == STARTUP;
    ui_->button_create->setVisible(buttons_visible);
    ui_->button_rename->setVisible(buttons_visible);
    ui_->button_delete->setVisible(buttons_visible);
    // Left set, this would make the next create() put its password on the old database.
    new_password_id_.clear();
    onDatabaseChanged();
}

bool UnlockDialog::isCreating() const
{
    return UnlockRules::viewOf(ui_->layout_form->isRowVisible(ui_->edit_name),
                               ui_->layout_form->isRowVisible(ui_->edit_confirm)) ==
           UnlockRules::View::CREATE;
}

bool UnlockDialog::isRenaming() const
{
    return UnlockRules::viewOf(ui_->layout_form->isRowVisible(ui_->edit_name),
                               ui_->layout_form->isRowVisible(ui_->edit_confirm)) ==
           UnlockRules::View::RENAME;
}

// Reuses the create view for a database that exists but has no master password; create() then
// works on this id instead of a new one.
void UnlockDialog::requestNewPassword(const Database::Info& info)
{
    // |info| may be an entry of the list that setCreating leaves alone; copy what is kept.
    const QString id = info.id;
    const QString name = info.name;
    ui_->edit_name->setText(name);
    ui_->edit_password->clear();
    ui_->edit_confirm->clear();
    setCreating(true);
    new_password_id_ = id;
    if (!name.isEmpty())
        ui_->edit_password->setFocus();
    else
        ui_->edit_name->setFocus();
}

bool UnlockDialog::isNameAccepted(const QString& name, const QString& excluded_id)
{
    const UnlockRules::NameProblem problem = UnlockRules::checkName(name, databases_, excluded_id);
    if (problem == UnlockRules::NameProblem::NONE)
        return true;
    MsgBox::warning(this, UnlockRules::nameProblemText(problem));
    return false;
}

// The pointer goes into databases_ and is good only until the next reload().
const Database::Info* UnlockDialog::currentDatabase() const
{
    const int index = ui_->combo_database->currentIndex();
    if (index < 0 || index >= databases_.size())
        return nullptr;
    return &databases_.at(index);
}

void UnlockDialog::fitHeightLater()
{
    // Waits for the event loop so that the layout has taken in the row changes; with this as
    // context, the call is dropped if the dialog is gone by then.
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}

// static
bool UnlockDialog::isHeldElsewhere(const QString& id)
{
    GuiApplication* application = GuiApplication::instance();
    return application && application->hasInstance(id);
}
