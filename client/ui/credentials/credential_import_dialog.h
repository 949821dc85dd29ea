#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_IMPORT_DIALOG_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_IMPORT_DIALOG_H

#include "client/config/credential_config.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QPushButton;
class QTreeWidgetItem;
class Ui_CredentialImportDialog;

// Opens an exported credentials file, shows which of its entries are new to the vault and which
// already exist there (matched by guid), and imports the checked ones: a new guid adds an entry,
// a known one replaces the stored entry's name, user name and password. A replaced entry keeps
// its stored type, whatever the file says.
//
// GUI thread only; made on demand, run with exec() and deleted by the caller.
class CredentialImportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CredentialImportDialog(QWidget* parent);
    ~CredentialImportDialog() override;

    // Runs on the writing thread before each entry of an import, with the number written so far
    // (tests; empty: none).
    static void setEntryStartForTesting(std::function<void(qsizetype written)> start);

private Q_SLOTS:
    void onBrowseButtonPressed();
    void onOpenButtonPressed();
    void onCheckAllButtonPressed();
    void onCheckNoneButtonPressed();
    void onButtonBoxClicked(QAbstractButton* button);
    void onItemChanged(QTreeWidgetItem* item, int column);

private:
    void clearCredentials();
    void countChecked();
    void updateButtons();
    void setCheckState(Qt::CheckState state);

    std::unique_ptr<Ui_CredentialImportDialog> ui_;
    QPushButton* import_button_;  // owned by the button box
    QList<CredentialConfig> credentials_;
    // Whether each loaded entry's box is checked, and how many are: a group's box changes each
    // of its entries with a signal of its own, and looking for a checked entry at each of them
    // would take the square of the group's size.
    std::vector<bool> checked_;
    qsizetype checked_count_ = 0;

    Q_DISABLE_COPY(CredentialImportDialog)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_IMPORT_DIALOG_H
