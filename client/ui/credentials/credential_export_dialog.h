#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_EXPORT_DIALOG_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_EXPORT_DIALOG_H

#include "client/config/credential_config.h"

#include <QDialog>
#include <QList>

#include <memory>

class QAbstractButton;
class QTreeWidgetItem;
class Ui_CredentialExportDialog;

// Lets the user pick vault entries and a file password and writes the picked entries into a
// sealed credentials file. Damaged entries are shown but can never be picked. The vault is read
// once, when the dialog's loop first turns, and is never changed.
//
// GUI thread only; made on demand, run with exec() and deleted by the caller.
class CredentialExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CredentialExportDialog(QWidget* parent);
    ~CredentialExportDialog() override;

private Q_SLOTS:
    void onLoadData();
    void onItemChanged(QTreeWidgetItem* item, int column);
    void onCheckAllButtonPressed();
    void onCheckNoneButtonPressed();
    void onButtonBoxClicked(QAbstractButton* button);

private:
    void setCheckState(Qt::CheckState state);
    void updateSaveButton();
    bool checkPassword();

    std::unique_ptr<Ui_CredentialExportDialog> ui_;
    QList<CredentialConfig> credentials_;

    Q_DISABLE_COPY(CredentialExportDialog)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_EXPORT_DIALOG_H
