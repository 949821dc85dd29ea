#include "client/ui/credentials/credential_export_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/storage/credential_file.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/credentials/credential_tree.h"
#include "client/ui/file_dialog.h"
#include "client/ui/progress_runner.h"
#include "client/ui/main_window/app_lock.h"
#include "common/ui/msg_box.h"
#include "ui_credential_export_dialog.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <optional>

CredentialExportDialog::CredentialExportDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_CredentialExportDialog>())
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);
    ui_->edit_password->setShowPasswordButtonVisible(true);
    ui_->button_box->button(QDialogButtonBox::Save)->setEnabled(false);

    connect(ui_->button_check_all, &QPushButton::clicked, this,
            &CredentialExportDialog::onCheckAllButtonPressed);
    connect(ui_->button_check_none, &QPushButton::clicked, this,
            &CredentialExportDialog::onCheckNoneButtonPressed);
    connect(ui_->button_box, &QDialogButtonBox::clicked, this,
            &CredentialExportDialog::onButtonBoxClicked);
    connect(ui_->tree_credentials, &QTreeWidget::itemChanged, this,
            &CredentialExportDialog::onItemChanged);

    QTimer::singleShot(0, this, &CredentialExportDialog::onLoadData);
}

CredentialExportDialog::~CredentialExportDialog()
{
    LOG(LS_TRACE) << "Dtor";
}

void CredentialExportDialog::onLoadData()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QList<CredentialConfig> credentials;
    Database::ReadResult read = Database::ReadResult::FAILED;
    // A large vault takes a while to read and unseal: that runs off the GUI thread, through that
    // thread's own connection. Its rows are made after it, in slices, under the same box.
    QList<int> order;
    auto read_vault = [&](Database& database, ProgressRunner::Progress*)
    {
        read = CredentialStore(database).list(&credentials);
        order = CredentialTree::rowOrder(credentials);
    };

    // One icon of each kind for all rows: an icon of its own per row would be loaded and
    // measured again for every row.
    const QIcon access_icon(CredentialTree::iconPath(CredentialConfig::Type::ACCESS));
    const QIcon os_icon(CredentialTree::iconPath(CredentialConfig::Type::OS));
    const QIcon damaged_icon(QStringLiteral(":/img/key-corrupted.svg"));
    auto make_item = [&](const CredentialConfig& credential, int index)
    {
        auto* item = new QTreeWidgetItem();
        item->setText(0, credential.name);
        item->setText(1, credential.username);
        item->setData(0, Qt::UserRole, index);
        if (credential.isValid())
        {
            item->setIcon(0, credential.type == CredentialConfig::Type::OS ? os_icon : access_icon);
            item->setCheckState(0, Qt::Unchecked);
        }
        else
        {
            item->setIcon(0, damaged_icon);
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        return item;
    };
    std::optional<CredentialTree::Filler> filler;
    auto fill_tree = [&](const QDeadlineTimer& deadline)
    {
        if (read == Database::ReadResult::FAILED)
            return true;
        if (!filler)
            filler.emplace(ui_->tree_credentials, credentials, order, make_item);
        return filler->fillUntil(deadline);
    };
    {
        const QSignalBlocker blocker(ui_->tree_credentials);
        // Reading changes nothing, but the read itself cannot stop half-way: no Cancel. A quit
        // waits for it (a moment) and then skips the rows.
        ProgressRunner runner(this, windowTitle(),
                              [](int, qint64, qint64) { return tr("Reading the credentials..."); });
        runner.setCancelAllowed(false);
        runner.setThen(fill_tree);
        runner.run(read_vault);
        if (runner.quitRequested())
        {
            ui_->tree_credentials->clear();
            reject();
            return;
        }
    }
    // Entries that fail to open arrive without secrets and are shown as damaged.
    if (read == Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the list of credentials";
        MsgBox::warning(this, tr("Failed to read the credentials."));
        reject();
        return;
    }
    credentials_ = std::move(credentials);
}

void CredentialExportDialog::onItemChanged(QTreeWidgetItem* item, int column)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (column == 0)
        CredentialTree::passCheckState(ui_->tree_credentials, item);
    updateSaveButton();
}

void CredentialExportDialog::onCheckAllButtonPressed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Check all button pressed";
    setCheckState(Qt::Checked);
}

void CredentialExportDialog::onCheckNoneButtonPressed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Check none button pressed";
    setCheckState(Qt::Unchecked);
}

void CredentialExportDialog::onButtonBoxClicked(QAbstractButton* button)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (ui_->button_box->standardButton(button) != QDialogButtonBox::Save)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        reject();
        return;
    }

    const QList<int> checked =
        CredentialTree::checkedIndexes(ui_->tree_credentials, credentials_.size());
    if (checked.isEmpty() || !checkPassword())
        return;

    const QString path =
        FileDialog::getSaveFileName(this, tr("Export Credentials"),
                                    tr("Fyrel Credentials (*.fyrel-credentials);;All files (*)"));
    if (path.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] Cancelled by user";
        return;
    }

    const SecureString password = ui_->edit_password->password();
    // Shared, not copied: the writing thread picks the checked entries out.
    const QList<CredentialConfig> loaded = credentials_;
    CredentialFile::Result result = CredentialFile::Result::FILE_ERROR;
    // The file is written whole or not at all, and once begun it runs to its end: a quit waits.
    ProgressRunner runner(this, windowTitle(),
                          [](int, qint64, qint64)
                          { return tr("Writing the credentials file..."); });
    runner.setCancelAllowed(false);
    runner.run(
        [&](Database&, ProgressRunner::Progress* progress)
        {
            progress->beginChanges(false);
            QList<CredentialConfig> credentials;
            credentials.reserve(checked.size());
            for (const int index : checked) credentials.append(loaded[index]);
            result = CredentialFile::exportToFile(credentials, path, password);
        });
    if (runner.quitRequested())
    {
        // The application quits now: what the box would have said goes to the log.
        LOG(LS_INFO) << "Credentials export ended while quitting:" << static_cast<int>(result);
        if (result == CredentialFile::Result::OK)
            accept();
        return;
    }
    switch (result)
    {
        case CredentialFile::Result::OK:
            MsgBox::information(
                this,
                tr("Export completed successfully.\nCredentials exported: %1").arg(checked.size()));
            accept();
            break;
        case CredentialFile::Result::FILE_ERROR:
            MsgBox::warning(this, tr("Unable to write the file."));
            break;
        default:
            MsgBox::warning(this, tr("Failed to export the credentials."));
            break;
    }
}

void CredentialExportDialog::setCheckState(Qt::CheckState state)
{
    CredentialTree::setCheckState(ui_->tree_credentials, state);
    updateSaveButton();
}

void CredentialExportDialog::updateSaveButton()
{
    // Only whether one is checked, up to the first: this runs at every change of a box.
    ui_->button_box->button(QDialogButtonBox::Save)
        ->setEnabled(CredentialTree::hasCheckedIndex(ui_->tree_credentials, credentials_.size()));
}

bool CredentialExportDialog::checkPassword()
{
    // The same rules as for a new master password: a file may leave this computer.
    if (!AppLock::checkNewPassword(this, ui_->edit_password->password()))
    {
        ui_->edit_password->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
