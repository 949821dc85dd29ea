#include "client/ui/credentials/credential_import_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_file.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/credentials/credential_tree.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"
#include "ui_credential_import_dialog.h"

#include <QPushButton>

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
            &CredentialImportDialog::updateButtons);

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

    QList<CredentialConfig> credentials;
    const CredentialFile::Result result = CredentialFile::importFromFile(
        ui_->edit_file->text(), ui_->edit_password->password(), &credentials);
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

    CredentialStore store(Database::instance());
    {
        const QSignalBlocker blocker(ui_->tree_credentials);
        CredentialTree::fill(
            ui_->tree_credentials, credentials,
            [&](const CredentialConfig& credential, int index)
            {
                CredentialConfig stored;
                // A failed lookup counts as existing: the import will not add a second entry.
                const bool is_new =
                    store.findByGuid(credential.guid, &stored) == Database::FindResult::NOT_FOUND;
                auto* item = new QTreeWidgetItem();
                item->setText(0, credential.name);
                item->setText(1, credential.username);
                item->setText(2, is_new ? tr("New") : tr("Exists"));
                item->setIcon(0, QIcon(is_new ? QStringLiteral(":/img/key-normal.svg")
                                              : QStringLiteral(":/img/key-warning.svg")));
                item->setData(0, Qt::UserRole, index);
                item->setCheckState(0, Qt::Checked);
                return item;
            },
            Qt::ItemIsAutoTristate);
    }
    credentials_ = std::move(credentials);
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
    CredentialStore store(Database::instance());
    int added = 0;
    int replaced = 0;
    for (const CredentialConfig& entry : checkedCredentials())
    {
        CredentialConfig copy = entry;
        CredentialConfig stored;
        bool written = false;
        switch (store.findByGuid(copy.guid, &stored))
        {
            case Database::FindResult::NOT_FOUND:
                written = store.add(copy);
                if (written)
                    ++added;
                break;
            case Database::FindResult::FOUND:
            case Database::FindResult::UNREADABLE:
                copy.id = stored.id;
                // A file must not turn an entry of one kind into the other: a host's product
                // credentials would otherwise be sent as an operating-system login, or back.
                if (copy.type != stored.type)
                {
                    LOG(LS_WARNING)
                        << "Imported credentials" << stored.id << "keep their stored type";
                    copy.type = stored.type;
                }
                written = store.modify(copy);
                if (written)
                    ++replaced;
                break;
            case Database::FindResult::FAILED:
                break;
        }

        if (!written)
        {
            // The name comes from the file: show it as it is written, never as markup.
            MsgBox::plainWarning(
                this, tr("Unable to write credentials \"%1\". The import was "
                         "interrupted.\nCredentials added: %2\nCredentials "
                         "replaced: %3")
                          .arg(copy.name, QString::number(added), QString::number(replaced)));
            RouterController::startSyncRecordExchange();
            reject();
            return;
        }
    }

    RouterController::startSyncRecordExchange();
    MsgBox::information(this, tr("Import completed successfully.\nCredentials added: "
                                 "%1\nCredentials replaced: %2")
                                  .arg(added)
                                  .arg(replaced));
    accept();
}

void CredentialImportDialog::clearCredentials()
{
    ui_->tree_credentials->clear();
    credentials_.clear();
    updateButtons();
}

void CredentialImportDialog::updateButtons()
{
    ui_->button_open->setEnabled(!ui_->edit_file->text().isEmpty() &&
                                 !ui_->edit_password->text().isEmpty());
    import_button_->setEnabled(!checkedCredentials().isEmpty());
}

void CredentialImportDialog::setCheckState(Qt::CheckState state)
{
    CredentialTree::setCheckState(ui_->tree_credentials, state);
}

QList<CredentialConfig> CredentialImportDialog::checkedCredentials() const
{
    QList<CredentialConfig> result;
    for (const int index : CredentialTree::checkedIndexes(ui_->tree_credentials))
    {
        if (index >= 0 && index < credentials_.size())
            result.append(credentials_[index]);
    }
    return result;
}
