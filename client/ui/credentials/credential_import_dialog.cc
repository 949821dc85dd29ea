#include "client/ui/credentials/credential_import_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_file.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/credentials/credential_tree.h"
#include "client/ui/file_dialog.h"
#include "client/ui/progress_runner.h"
#include "common/ui/msg_box.h"
#include "ui_credential_import_dialog.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include <optional>
#include <vector>

namespace
{

QString openErrorText(CredentialFile::Result result)
{
    switch (result)
    {
        case CredentialFile::Result::FILE_ERROR:
            return CredentialImportDialog::tr("Unable to read the file.");
        case CredentialFile::Result::INVALID_FILE:
        case CredentialFile::Result::INVALID_RECORD:
            return CredentialImportDialog::tr("The file is not a valid credentials file.");
        case CredentialFile::Result::UNSUPPORTED_VERSION:
            return CredentialImportDialog::tr("Unsupported file format version.");
        case CredentialFile::Result::WRONG_PASSWORD:
            return CredentialImportDialog::tr(
                "Unable to decrypt the file with the specified password.");
        default:
            return CredentialImportDialog::tr("Failed to import the credentials.");
    }
}

std::function<void(qsizetype written)> g_entry_start;

}  // namespace

CredentialImportDialog::CredentialImportDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_CredentialImportDialog>())
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);
    ui_->edit_password->setShowPasswordButtonVisible(true);

    import_button_ = ui_->button_box->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import_button_->setAutoDefault(false);
    ui_->button_open->setDefault(true);

    connect(ui_->button_browse, &QToolButton::clicked, this,
            &CredentialImportDialog::onBrowseButtonPressed);
    connect(ui_->button_open, &QPushButton::clicked, this,
            &CredentialImportDialog::onOpenButtonPressed);
    connect(ui_->button_check_all, &QPushButton::clicked, this,
            &CredentialImportDialog::onCheckAllButtonPressed);
    connect(ui_->button_check_none, &QPushButton::clicked, this,
            &CredentialImportDialog::onCheckNoneButtonPressed);
    connect(ui_->button_box, &QDialogButtonBox::clicked, this,
            &CredentialImportDialog::onButtonBoxClicked);
    connect(ui_->edit_file, &QLineEdit::textChanged, this,
            &CredentialImportDialog::clearCredentials);
    connect(ui_->edit_password, &QLineEdit::textEdited, this,
            &CredentialImportDialog::updateButtons);
    connect(ui_->tree_credentials, &QTreeWidget::itemChanged, this,
            &CredentialImportDialog::onItemChanged);

    updateButtons();
}

CredentialImportDialog::~CredentialImportDialog()
{
    LOG(LS_TRACE) << "Dtor";
}

void CredentialImportDialog::onBrowseButtonPressed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QString path =
        FileDialog::getOpenFileName(this, tr("Import Credentials"),
                                    tr("Fyrel Credentials (*.fyrel-credentials);;All files (*)"));
    if (path.isEmpty())
        return;

    ui_->edit_file->setText(path);
    ui_->edit_password->setFocus(Qt::OtherFocusReason);
}

void CredentialImportDialog::onOpenButtonPressed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Open credentials file";
    clearCredentials();

    // The key derivation, the file's records and a vault look-up for each run off the GUI thread;
    // the tree is made here once they are all in, in slices, under the same progress box.
    const QString path = ui_->edit_file->text();
    const SecureString password = ui_->edit_password->password();
    CredentialFile::Result result = CredentialFile::Result::FILE_ERROR;
    QList<CredentialConfig> credentials;
    std::vector<bool> is_new;
    QList<int> order;
    bool stopped = false;
    auto read_file = [&](Database& database, ProgressRunner::Progress* progress)
    {
        result = CredentialFile::importFromFile(path, password, &credentials);
        if (result != CredentialFile::Result::OK)
            return;
        progress->setTotal(credentials.size());
        CredentialStore store(database);
        is_new.reserve(static_cast<size_t>(credentials.size()));
        for (const CredentialConfig& credential : credentials)
        {
            CredentialConfig stored;
            // A failed lookup counts as existing: the import will not add a second entry.
            is_new.push_back(store.findByGuid(credential.guid, &stored) ==
                             Database::FindResult::NOT_FOUND);
            if (!progress->step())
            {
                stopped = true;
                return;
            }
        }
        order = CredentialTree::rowOrder(credentials);
    };

    const QIcon new_icon(QStringLiteral(":/img/key-normal.svg"));
    const QIcon exists_icon(QStringLiteral(":/img/key-warning.svg"));
    const QString new_text = tr("New");
    const QString exists_text = tr("Exists");
    auto make_item = [&](const CredentialConfig& credential, int index)
    {
        const bool new_entry = is_new[static_cast<size_t>(index)];
        auto* item = new QTreeWidgetItem();
        item->setText(0, credential.name);
        item->setText(1, credential.username);
        item->setText(2, new_entry ? new_text : exists_text);
        item->setIcon(0, new_entry ? new_icon : exists_icon);
        item->setData(0, Qt::UserRole, index);
        item->setCheckState(0, Qt::Checked);
        return item;
    };
    std::optional<CredentialTree::Filler> filler;
    auto fill_tree = [&](const QDeadlineTimer& deadline)
    {
        if (result != CredentialFile::Result::OK || stopped)
            return true;
        if (!filler)
        {
            // The groups pass their state down by hand (onItemChanged), not as Qt's
            // auto-tristate groups do, which announce each entry's change on its own.
            filler.emplace(ui_->tree_credentials, credentials, order, make_item);
        }
        return filler->fillUntil(deadline);
    };
    {
        const QSignalBlocker blocker(ui_->tree_credentials);
        // Nothing changes while the file is read: the user may stop it, and so may a quit.
        ProgressRunner runner(this, windowTitle(),
                              [](int, qint64, qint64)
                              { return tr("Reading the credentials file..."); });
        runner.setThen(fill_tree);
        if (runner.run(read_file) == ProgressRunner::Outcome::CANCELLED || stopped ||
            runner.quitRequested())
        {
            // A quit or the user stopped it: nothing was opened, and nothing needs saying.
            ui_->tree_credentials->clear();
            return;
        }
    }
    if (result != CredentialFile::Result::OK)
    {
        MsgBox::warning(this, openErrorText(result));
        if (result == CredentialFile::Result::WRONG_PASSWORD)
        {
            ui_->edit_password->setFocus(Qt::OtherFocusReason);
            ui_->edit_password->selectAll();
        }
        return;
    }

    credentials_ = std::move(credentials);
    countChecked();
    updateButtons();
}

void CredentialImportDialog::onCheckAllButtonPressed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Check all button pressed";
    setCheckState(Qt::Checked);
}

void CredentialImportDialog::onCheckNoneButtonPressed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Check none button pressed";
    setCheckState(Qt::Unchecked);
}

void CredentialImportDialog::onButtonBoxClicked(QAbstractButton* button)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (button != import_button_)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        reject();
        return;
    }

    LOG(LS_INFO) << "[ACTION] Import credentials";
    const QList<int> checked =
        CredentialTree::checkedIndexes(ui_->tree_credentials, credentials_.size());
    // Shared, not copied: the entries are read, each copied in its turn, by the writing thread.
    const QList<CredentialConfig> credentials = credentials_;
    CredentialStore::ImportCounts counts;
    CredentialStore::ImportEnd end = CredentialStore::ImportEnd::FAILED;
    int failed = -1;
    // Written off the GUI thread through that thread's own connection, in few transactions with
    // a savepoint per entry: what was written before a failure or a cancel stays. The user may
    // stop it between entries; a quit stops it only before the first, and otherwise waits.
    auto write_entries = [&](Database& database, ProgressRunner::Progress* progress)
    {
        progress->setStage(0, checked.size());
        bool changing = false;
        auto next = [&](qsizetype written)
        {
            progress->setDone(written);
            if (g_entry_start)
                g_entry_start(written);
            if (!changing)
            {
                if (!progress->beginChanges(true))
                    return false;
                changing = true;
            }
            return !progress->isCancelled();
        };
        end = CredentialStore(database).importEntries(credentials, checked, next, &counts, &failed);
    };
    const QLocale locale;
    ProgressRunner runner(this, windowTitle(),
                          [locale](int, qint64 done, qint64 total)
                          {
                              if (total <= 0)
                                  return tr("Importing the credentials...");
                              return tr("Importing the credentials: %1 of %2")
                                  .arg(locale.toString(done), locale.toString(total));
                          });
    runner.setStages({0}, CredentialFile::kMaxRecords);
    runner.run(write_entries);

    const QString added = QLocale().toString(counts.added);
    const QString replaced = QLocale().toString(counts.replaced);
    if (counts.added + counts.replaced > 0 || end != CredentialStore::ImportEnd::CANCELLED)
        RouterController::startSyncRecordExchange();

    if (runner.quitRequested())
    {
        // The application quits now: what the box would have said goes to the log.
        LOG(LS_INFO) << "Credentials import ended while quitting:" << static_cast<int>(end)
                     << "added:" << counts.added << "replaced:" << counts.replaced;
        reject();
        return;
    }

    switch (end)
    {
        case CredentialStore::ImportEnd::DONE:
            MsgBox::information(this, tr("Import completed successfully.\nCredentials added: "
                                         "%1\nCredentials replaced: %2")
                                          .arg(added, replaced));
            accept();
            return;
        case CredentialStore::ImportEnd::FAILED:
            // The name comes from the file: show it as it is written, never as markup.
            MsgBox::plainWarning(this, tr("Unable to write credentials \"%1\". The import was "
                                          "interrupted.\nCredentials added: %2\nCredentials "
                                          "replaced: %3")
                                           .arg(failed >= 0 ? credentials[failed].name : QString(),
                                                added, replaced));
            break;
        case CredentialStore::ImportEnd::CANCELLED:
            MsgBox::information(this, tr("The import was cancelled.\nCredentials added: "
                                         "%1\nCredentials replaced: %2")
                                          .arg(added, replaced));
            break;
    }
    reject();
}

// static
void CredentialImportDialog::setEntryStartForTesting(std::function<void(qsizetype written)> start)
{
    g_entry_start = std::move(start);
}

void CredentialImportDialog::onItemChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0)
        return;
    if (CredentialTree::passCheckState(ui_->tree_credentials, item))
    {
        // A group's entries changed with it, unannounced.
        countChecked();
        updateButtons();
        return;
    }
    const QVariant data = item->data(0, Qt::UserRole);
    if (data.isValid())
    {
        const int index = data.toInt();
        if (index >= 0 && static_cast<size_t>(index) < checked_.size())
        {
            const bool checked = item->checkState(0) == Qt::Checked;
            if (checked != checked_[static_cast<size_t>(index)])
            {
                checked_[static_cast<size_t>(index)] = checked;
                checked_count_ += checked ? 1 : -1;
            }
        }
    }
    updateButtons();
}

void CredentialImportDialog::clearCredentials()
{
    ui_->tree_credentials->clear();
    credentials_.clear();
    countChecked();
    updateButtons();
}

void CredentialImportDialog::countChecked()
{
    checked_.assign(static_cast<size_t>(credentials_.size()), false);
    checked_count_ = 0;
    for (const int index :
         CredentialTree::checkedIndexes(ui_->tree_credentials, credentials_.size()))
    {
        if (!checked_[static_cast<size_t>(index)])
        {
            checked_[static_cast<size_t>(index)] = true;
            ++checked_count_;
        }
    }
}

void CredentialImportDialog::updateButtons()
{
    ui_->button_open->setEnabled(!ui_->edit_file->text().isEmpty() &&
                                 !ui_->edit_password->text().isEmpty());
    import_button_->setEnabled(checked_count_ > 0);
}

void CredentialImportDialog::setCheckState(Qt::CheckState state)
{
    // Announces no row: counted again once.
    CredentialTree::setCheckState(ui_->tree_credentials, state);
    countChecked();
    updateButtons();
}
