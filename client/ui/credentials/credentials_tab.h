#ifndef CLIENT_UI_CREDENTIALS_CREDENTIALS_TAB_H
#define CLIENT_UI_CREDENTIALS_CREDENTIALS_TAB_H

#include "client/config/credential_config.h"
#include "client/ui/main_window/tab.h"

#include <memory>

class CredentialListModel;
class Ui_CredentialsTab;

// The main window's tab of the credentials vault: one sortable list of every stored entry of
// both types, damaged ones included, with commands to add, edit, delete, import and export.
// It reads the vault when it becomes current and, while it is shown, when synchronisation
// changed it; it asks for a record exchange after every change it makes itself.
//
// GUI thread only; owned by the main window's tab widget once added.
class CredentialsTab : public Tab
{
    Q_OBJECT

public:
    explicit CredentialsTab(QWidget* parent);
    ~CredentialsTab() override;

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    void activate() override;
    void deactivate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onExportAction();
    void onImportAction();
    void onAddAction();
    void onEditAction();
    void onDeleteAction();
    void onSelectionChanged();
    void onContextMenu(const QPoint& pos);

private:
    void onCredentialsChanged();
    // -1 selects nothing afterwards.
    void reload(qint64 selected_id);
    void reloadKeepingSelection();
    // Null when nothing is selected; valid until the next reload.
    const CredentialConfig* selectedCredential() const;

    std::unique_ptr<Ui_CredentialsTab> ui_;
    CredentialListModel* model_;  // owned by this tab

    Q_DISABLE_COPY(CredentialsTab)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIALS_TAB_H
