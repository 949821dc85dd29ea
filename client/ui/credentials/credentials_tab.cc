/*
 * Shows the stored credentials in a sortable tree and runs the dialogs that add, edit, delete,
 * import and export them. The database is the source of truth: after a change reload() reads the
 * list again and gives it to the model whole, and no handler patches single rows. A selection is
 * therefore carried over a reload by entry id, not by row. Dialogs run their own event loops, in
 * which a change signalled by the router can reload the list, so handlers copy what they need from
 * the selected entry before opening one.
 */
#include "client/ui/credentials/credentials_tab.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/credentials/credential_dialog.h"
#include "client/ui/credentials/credential_export_dialog.h"
#include "client/ui/credentials/credential_import_dialog.h"
#include "client/ui/credentials/credential_list_model.h"
#include "common/ui/msg_box.h"
#include "ui_credentials_tab.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace
{

// saveState() and restoreState() must use the same key; with another one, columns saved earlier
// would be ignored.
const QString kColumnsKey = QStringLiteral("columns");
// Stands for no entry: reload() gets it when no row is to be selected, and the dialog when an
// entry is being added.
constexpr qint64 kNothing = -1;

}  // namespace

CredentialsTab::CredentialsTab(QWidget* parent)
    : Tab(TYPE_CREDENTIALS, QStringLiteral("credentials"), parent),
      ui_(std::make_unique<Ui_CredentialsTab>()),
      model_(new CredentialListModel(this))
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);
    // The form names itself; the main window keeps the tab's state under the tab's own name.
    setObjectName(QStringLiteral("credentials"));

    QTreeView* tree = ui_->tree_credentials;
    // The model has to be set before the selection signal is connected below, because setModel()
    // gives the view a new selection model.
    tree->setModel(model_);
    tree->setSortingEnabled(true);
    tree->sortByColumn(CredentialListModel::COLUMN_NAME, Qt::AscendingOrder);
    // Starting widths, which restoreState() replaces when there are saved columns.
    tree->header()->resizeSection(CredentialListModel::COLUMN_NAME, 200);
    tree->header()->resizeSection(CredentialListModel::COLUMN_USER_NAME, 150);

    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CredentialsTab::onSelectionChanged);
    connect(tree, &QTreeView::activated, this, &CredentialsTab::onEditAction);
    // Lets eventFilter() see F2 before the tree handles the key itself.
    tree->installEventFilter(this);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeView::customContextMenuRequested, this, &CredentialsTab::onContextMenu);

    connect(ui_->action_export, &QAction::triggered, this, &CredentialsTab::onExportAction);
    connect(ui_->action_import, &QAction::triggered, this, &CredentialsTab::onImportAction);
    connect(ui_->action_add, &QAction::triggered, this, &CredentialsTab::onAddAction);
    connect(ui_->action_edit, &QAction::triggered, this, &CredentialsTab::onEditAction);
    connect(ui_->action_delete, &QAction::triggered, this, &CredentialsTab::onDeleteAction);

    connect(RouterController::instance(), &RouterController::sig_credentialsChanged, this,
            &CredentialsTab::onCredentialsChanged);

    addActions(ROLE_FILE, {ui_->action_export, ui_->action_import});
    addActions(ROLE_EDIT, {ui_->action_add, ui_->action_edit, ui_->action_delete});

    // Nothing has been selected yet and so no signal has come; without this call the edit and
    // delete actions would stay as the form set them.
    onSelectionChanged();
}

CredentialsTab::~CredentialsTab()
{
    LOG(LS_TRACE) << "Dtor";
}

QVariantMap CredentialsTab::saveState()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QVariantMap state;
    // The header's state holds the sort column and direction as well as the widths, so these come
    // back together.
    state.insert(kColumnsKey, ui_->tree_credentials->header()->saveState());
    return state;
}

void CredentialsTab::restoreState(const QVariantMap& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QByteArray columns = state.value(kColumnsKey).toByteArray();
    // A missing key gives an empty array, and the defaults from the constructor stay.
    if (!columns.isEmpty())
        ui_->tree_credentials->header()->restoreState(columns);
}

void CredentialsTab::activate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    reloadKeepingSelection();
}

void CredentialsTab::deactivate() {}

bool CredentialsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->tree_credentials && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
    {
        onEditAction();
        // The key counts as handled even when nothing is selected and onEditAction() did nothing,
        // so the view never acts on F2.
        return true;
    }
    return Tab::eventFilter(watched, event);
}

void CredentialsTab::onExportAction()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Export credentials";
    AutoQPointer<CredentialExportDialog> dialog(new CredentialExportDialog(this));
    dialog->exec();
}

void CredentialsTab::onImportAction()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Import credentials";
    {
        // The block ends the use of the dialog before the list is read again and a warning may be
        // shown.
        AutoQPointer<CredentialImportDialog> dialog(new CredentialImportDialog(this));
        dialog->exec();
    }
    // Even an interrupted import may have written entries.
    reload(kNothing);
}

void CredentialsTab::onAddAction()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Add credentials";
    AutoQPointer<CredentialDialog> dialog(new CredentialDialog(kNothing, this));
    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }
    // The pointer is tested because the dialog is still needed after exec(), whose event loop may
    // have seen it destroyed; the id it returns selects the new row.
    if (dialog)
        reload(dialog->credentialId());
}

void CredentialsTab::onEditAction()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Edit credentials";
    const CredentialConfig* credential = selectedCredential();
    if (!credential)
        return;

    // Copied because the list may be reloaded while the dialog is open, after which the pointer
    // must not be used. The id also finds the row again if a new name has moved it.
    const qint64 id = credential->id;
    AutoQPointer<CredentialDialog> dialog(new CredentialDialog(id, this));
    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }
    reload(id);
}

void CredentialsTab::onDeleteAction()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Delete credentials";
    const CredentialConfig* credential = selectedCredential();
    if (!credential)
        return;

    // The question runs an event loop, in which a synchronisation may reload the list.
    const qint64 id = credential->id;
    const QString name = credential->name;
    if (MsgBox::question(this,
                         tr("Are you sure you want to delete credentials \"%1\"?").arg(name)) !=
        MsgBox::Yes)
    {
        return;
    }

    // On failure the method stops here: no exchange starts and the list stays as it is.
    if (!CredentialStore(Database::instance()).remove(id))
    {
        MsgBox::warning(this, tr("Unable to delete credentials."));
        return;
    }
    RouterController::startSyncRecordExchange();
    reload(kNothing);
}

// Besides the signal, the constructor and reload() call this directly, for the cases in which no
// signal comes.
void CredentialsTab::onSelectionChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const bool selected = selectedCredential() != nullptr;
    ui_->action_edit->setEnabled(selected);
    ui_->action_delete->setEnabled(selected);
}

void CredentialsTab::onContextMenu(const QPoint& pos)
{
    DCHECK_ON_OBJECT_THREAD(this);
    QTreeView* tree = ui_->tree_credentials;
    AutoQPointer<QMenu> menu(new QMenu(this));

    const QModelIndex index = tree->indexAt(pos);
    if (index.isValid())
    {
        // Edit and delete work on the selection and know nothing of the click's position, so the
        // row under the pointer is selected before the menu opens.
        tree->setCurrentIndex(index);
        menu->addAction(ui_->action_edit);
        menu->addAction(ui_->action_delete);
    }
    else
    {
        menu->addAction(ui_->action_add);
    }
    // The position is relative to the viewport, which begins below the header; mapping it from the
    // tree would put the menu too high.
    menu->exec(tree->viewport()->mapToGlobal(pos));
}

void CredentialsTab::onCredentialsChanged()
{
    // A tab in the background catches up when it is activated.
    if (isVisible())
        reloadKeepingSelection();
}

// A failed read keeps the old rows and warns the user. An incomplete one still shows the entries
// that were read and leaves a line in the log.
void CredentialsTab::reload(qint64 selected_id)
{
    QList<CredentialConfig> credentials;
    const Database::ReadResult result = CredentialStore(Database::instance()).list(&credentials);
    if (result == Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read credentials";
        MsgBox::warning(this, tr("Failed to read data. The list may be out of date."));
        return;
    }
    if (result == Database::ReadResult::INCOMPLETE)
        LOG(LS_ERROR) << "Unable to read some of the credentials";

    model_->setCredentials(std::move(credentials));

    // Looked up after the model has the new list, since the entry may now be in another row. The
    // result is -1 if it is gone, for example deleted elsewhere in the meantime, and then no row
    // is selected.
    const int row = model_->rowOf(selected_id);
    if (row != -1)
        ui_->tree_credentials->setCurrentIndex(model_->index(row, 0));

    // A model reset clears the selection without emitting selectionChanged, so the actions are
    // updated here.
    onSelectionChanged();
}

void CredentialsTab::reloadKeepingSelection()
{
    const CredentialConfig* selected = selectedCredential();
    // The id is passed by value, so the old entry is not touched once the model's list has been
    // replaced.
    reload(selected ? selected->id : kNothing);
}

// Null when nothing is selected; otherwise the entry of the first selected row. Use the pointer
// only until the next reload.
const CredentialConfig* CredentialsTab::selectedCredential() const
{
    const QModelIndexList rows = ui_->tree_credentials->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    return model_->credentialAt(rows.first().row());
}
