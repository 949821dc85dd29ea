#ifndef CLIENT_UI_SETTINGS_SETTINGS_TAB_H
#define CLIENT_UI_SETTINGS_SETTINGS_TAB_H

#include "client/config/router_config.h"
#include "client/ui/main_window/tab.h"
#include "client/ui/settings/field_snapshot.h"

#include <QVariant>

#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class Ui_SettingsTab;

// The main window's settings tab: the General page, whose edits are staged until "Save
// Settings", and the MCP and Update pages, whose changes are written at once. The tab writes the
// user's and the address book's settings itself; only the lock time-out and the router account
// are announced, because the main window hands them on.
//
// Each page sits in a file of its own: General (settings_tab_general.cc) with its router group
// (settings_tab_router.cc) and security group (settings_tab_security.cc), MCP
// (settings_tab_mcp.cc) and Update (settings_tab_update.cc).
//
// GUI thread only.
class SettingsTab : public Tab
{
    Q_OBJECT

public:
    explicit SettingsTab(QWidget* parent);
    ~SettingsTab() override;

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    void activate() override;
    void deactivate() override;
    bool confirmClose() override;

    // A field of the General page differs from what it was loaded or last saved with, so that
    // "Save Settings" has something to write; an edit taken back again does not count.
    bool hasUnsavedChanges() const;
    // What an update dialog asks before its install ends the program and drops unsaved edits.
    static QString installUpdateQuestion();

    // The folder of the system-wide settings the Update page reads and the in-process editor
    // writes; empty (the default) for the machine's own. Tests only.
    static void setSystemSettingsDirectoryForTesting(const QString& directory);

Q_SIGNALS:
    void sig_lockTimeoutChanged();
    void sig_routerChanged();

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void onCategoryChanged(int id);
    void onGeneralChanged();
    void onRouterChanged();
    void onRouterEnabledChanged();
    void onRouterStatusChanged();
    void onResetSyncClicked();
    void onSelectBackupPath();
    void onProxyTypeChanged();
    void onAutoUnlockToggled();
    void onSaveGeneral();
    void onMcpEnabledChanged();
    void onMcpAutoConfirmChanged();
    void onMcpSignInChanged();
    void onMcpSessionTypesChanged();
    void onCopyMcpCommand();
    void onChangeMasterPassword();
    void onCheckUpdatesChanged();
    void onUpdateChannelChanged();
    void onCheckForUpdatesClicked();
    void onUpdateServerClicked();

private:
    void applyCategoryStyle();
    void loadGeneral();
    void loadMcp();
    void loadUpdate();
    void updateProxyFields();
    void loadRouter();
    bool routerFromUi(std::optional<RouterConfig>* router);
    bool saveRouter(RouterConfig router);
    // Warns, then puts the focus on the refused field (a router or the proxy field) with its
    // text selected.
    void showRouterError(QLineEdit* edit, const QString& message);
    void updateRouterFields();
    void doAutoUnlockStep();
    bool enableAutoUnlock();
    void loadUpdateServer();
    void updateMcpControls();

    static const char* boolText(bool value);
    // Selects the entry that holds |data|; leaves the selection where none does.
    static void selectByData(QComboBox* combo, const QVariant& data);

    std::unique_ptr<Ui_SettingsTab> ui_;
    QButtonGroup* category_group_ = nullptr;
    QButtonGroup* session_types_group_ = nullptr;
    // The General page's fields apart from the router group, and the router group's, as loaded
    // or last saved.
    std::unique_ptr<FieldSnapshot> general_saved_;
    std::unique_ptr<FieldSnapshot> router_saved_;
    // The router fields differ from the stored account they were loaded with.
    bool router_changed_ = false;
    // The access level of the account as loaded; kept when the list shows no level for it.
    uint32_t loaded_session_type_ = proto::router::SESSION_TYPE_OPERATOR;

    Q_DISABLE_COPY(SettingsTab)
};

#endif  // CLIENT_UI_SETTINGS_SETTINGS_TAB_H
