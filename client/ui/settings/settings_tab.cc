#include "client/ui/settings/settings_tab.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/process_util.h"
#include "base/threading/thread_checker.h"
#include "base/update/elevate_util.h"
#include "client/config/proxy_config.h"
#include "client/mcp/mcp_worker.h"
#include "client/router/router_controller.h"
#include "client/settings/system_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/auto_backup.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"
#include "client/ui/main_window/app_lock.h"
#include "client/ui/settings/general_settings_saver.h"
#include "client/ui/settings/router_fields.h"
#include "client/ui/settings/update_server_dialog.h"
#include "common/text/session_name.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"
#include "common/ui/update_dialog.h"
#include "ui_settings_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QToolButton>

namespace
{

constexpr int kMaxPageWidth = 960;
constexpr std::chrono::seconds kResetSyncDelay(10);

QString& systemSettingsDirectory()
{
    static QString directory;
    return directory;
}

std::unique_ptr<SystemSettings> openSystemSettings()
{
    const QString& directory = systemSettingsDirectory();
    return directory.isEmpty() ? std::make_unique<SystemSettings>()
                               : std::make_unique<SystemSettings>(directory);
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// The content of a page no wider than a comfortable reading width, centred in wide tabs.
void centreContent(QBoxLayout* outer, QWidget* content)
{
    content->setMaximumWidth(kMaxPageWidth);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, content->sizePolicy().verticalPolicy());
    outer->removeWidget(content);
    outer->addStretch(1);
    outer->addWidget(content, 2);
    outer->addStretch(1);
}

void selectByData(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    if (index != -1)
        combo->setCurrentIndex(index);
}

}  // namespace

SettingsTab::SettingsTab(QWidget* parent)
    : Tab(TYPE_SETTINGS, QStringLiteral("settings"), parent),
      ui_(std::make_unique<Ui_SettingsTab>())
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);

    category_group_ = new QButtonGroup(this);
    category_group_->setExclusive(true);
    applyCategoryStyle();

    const struct
    {
        QString text;
        const char* icon;
    } categories[] = {
        {tr("General"), ":/img/gear.svg"},
        {QStringLiteral("MCP"), ":/img/ai.svg"},
        {tr("Update"), ":/img/restart.svg"},
    };
    int id = 0;
    for (const auto& category : categories)
    {
        auto* button = new QToolButton(ui_->category_panel);
        button->setText(category.text);
        button->setIcon(QIcon(QString::fromLatin1(category.icon)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFixedSize(120, 64);
        category_group_->addButton(button, id);
        ui_->category_layout->insertWidget(ui_->category_layout->count() - 1, button, 0,
                                           Qt::AlignHCenter);
        ++id;
    }

    centreContent(ui_->layout_general_outer, ui_->page_general_content);
    centreContent(ui_->layout_general_footer_outer, ui_->page_general_footer_content);
    centreContent(ui_->layout_mcp_outer, ui_->page_mcp_content);
    centreContent(ui_->layout_update_outer, ui_->page_update_content);

    for (QScrollArea* area : {ui_->scroll_general, ui_->page_mcp, ui_->page_update})
    {
        area->viewport()->setAutoFillBackground(false);
        if (area->widget())
            area->widget()->setAutoFillBackground(false);
    }

    loadGeneral();
    loadMcp();
    loadUpdate();

    // General page.
    for (QComboBox* combo : {ui_->combo_language, ui_->combo_theme, ui_->combo_backup_retention,
                             ui_->combo_lock_timeout})
    {
        connect(combo, &QComboBox::currentIndexChanged, this, &SettingsTab::onGeneralChanged);
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(ui_->edit_display_name), ui_->edit_backup_dir,
                            ui_->edit_proxy_address, ui_->edit_proxy_username,
                            static_cast<QLineEdit*>(ui_->edit_proxy_password)})
    {
        connect(edit, &QLineEdit::textChanged, this, &SettingsTab::onGeneralChanged);
    }
    connect(ui_->checkbox_confirm_close, &QCheckBox::toggled, this, &SettingsTab::onGeneralChanged);
    connect(ui_->checkbox_backup_on_startup, &QCheckBox::toggled, this,
            &SettingsTab::onGeneralChanged);
    connect(ui_->spinbox_proxy_port, &QSpinBox::valueChanged, this, &SettingsTab::onGeneralChanged);
    connect(ui_->combo_proxy_type, &QComboBox::currentIndexChanged, this,
            &SettingsTab::onProxyTypeChanged);
    connect(ui_->button_select_backup_dir, &QToolButton::clicked, this,
            &SettingsTab::onSelectBackupPath);
    connect(ui_->button_save_general, &QPushButton::clicked, this, &SettingsTab::onSaveGeneral);

    // Router group.
    for (QLineEdit* edit : {ui_->edit_router_address, ui_->edit_router_username,
                            static_cast<QLineEdit*>(ui_->edit_router_password)})
    {
        connect(edit, &QLineEdit::textChanged, this, &SettingsTab::onRouterChanged);
    }
    connect(ui_->combo_router_session_type, &QComboBox::currentIndexChanged, this,
            &SettingsTab::onRouterChanged);
    connect(ui_->checkbox_router_sync, &QCheckBox::toggled, this, &SettingsTab::onRouterChanged);
    connect(ui_->checkbox_router_enabled, &QCheckBox::toggled, this,
            &SettingsTab::onRouterEnabledChanged);
    connect(ui_->button_router_sync_reset, &QPushButton::clicked, this,
            &SettingsTab::onResetSyncClicked);
    connect(RouterController::instance(), &RouterController::sig_statusChanged, this,
            &SettingsTab::onRouterStatusChanged);

    // Security group.
    connect(ui_->checkbox_auto_unlock, &QCheckBox::toggled, this,
            &SettingsTab::onAutoUnlockToggled);
    connect(ui_->button_change_master_password, &QPushButton::clicked, this,
            &SettingsTab::onChangeMasterPassword);

    // MCP page.
    connect(ui_->checkbox_mcp_enabled, &QCheckBox::toggled, this,
            &SettingsTab::onMcpEnabledChanged);
    connect(ui_->checkbox_mcp_auto_confirm, &QCheckBox::toggled, this,
            &SettingsTab::onMcpAutoConfirmChanged);
    connect(ui_->checkbox_mcp_sign_in, &QCheckBox::toggled, this, &SettingsTab::onMcpSignInChanged);
    connect(session_types_group_, &QButtonGroup::idToggled, this,
            &SettingsTab::onMcpSessionTypesChanged);
    connect(ui_->button_copy_mcp_command, &QToolButton::clicked, this,
            &SettingsTab::onCopyMcpCommand);

    // Update page.
    connect(ui_->checkbox_check_updates, &QCheckBox::toggled, this,
            &SettingsTab::onCheckUpdatesChanged);
    connect(ui_->combobox_update_channel, &QComboBox::currentIndexChanged, this,
            &SettingsTab::onUpdateChannelChanged);
    connect(ui_->button_check_for_updates, &QPushButton::clicked, this,
            &SettingsTab::onCheckForUpdatesClicked);
    connect(ui_->button_update_server, &QPushButton::clicked, this,
            &SettingsTab::onUpdateServerClicked);

    connect(category_group_, &QButtonGroup::idClicked, this, &SettingsTab::onCategoryChanged);

    // Loading never counts as an edit.
    ui_->button_save_general->setEnabled(false);

    category_group_->button(0)->setChecked(true);
    onCategoryChanged(0);
}

SettingsTab::~SettingsTab()
{
    LOG(LS_INFO) << "Dtor";
}

// static
void SettingsTab::setSystemSettingsDirectoryForTesting(const QString& directory)
{
    systemSettingsDirectory() = directory;
}

QVariantMap SettingsTab::saveState()
{
    DCHECK_ON_OBJECT_THREAD(this);
    return QVariantMap();
}

void SettingsTab::restoreState(const QVariantMap& /* state */)
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void SettingsTab::activate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (router_changed_)
        return;

    const bool dirty = ui_->button_save_general->isEnabled();
    loadRouter();
    ui_->button_save_general->setEnabled(dirty);
}

void SettingsTab::deactivate()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

bool SettingsTab::confirmClose()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!ui_->button_save_general->isEnabled())
        return true;

    if (MsgBox::question(this,
                         tr("The settings have unsaved changes. Close the tab without saving?"),
                         MsgBox::Yes | MsgBox::No) == MsgBox::Yes)
    {
        return true;
    }

    LOG(LS_INFO) << "[ACTION] Closing the settings rejected";
    return false;
}

void SettingsTab::changeEvent(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::ApplicationPaletteChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            applyCategoryStyle();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void SettingsTab::onCategoryChanged(int id)
{
    if (id >= 0 && id < ui_->page_stack->count())
        ui_->page_stack->setCurrentIndex(id);
}

void SettingsTab::onGeneralChanged()
{
    ui_->button_save_general->setEnabled(true);
}

void SettingsTab::onRouterChanged()
{
    router_changed_ = true;
    onGeneralChanged();
}

void SettingsTab::applyCategoryStyle()
{
    const QPalette& palette = this->palette();
    QColor hover = palette.color(QPalette::Current, QPalette::Midlight);
    hover.setAlpha(128);
    QColor checked = palette.color(QPalette::Current, QPalette::Highlight);
    checked.setAlpha(64);
    const QColor text = palette.color(QPalette::Current, QPalette::Text);

    // Setting the sheet raises a StyleChange of its own: skip when nothing changes.
    const QString sheet = QStringLiteral(
                              "QToolButton {  border: 1px solid transparent;  border-radius: 4px;  "
                              "padding: 4px;}QToolButton:hover { background-color: %1; }"
                              "QToolButton:checked { background-color: %2; color: %3; }")
                              .arg(hover.name(QColor::HexArgb), checked.name(QColor::HexArgb),
                                   text.name(QColor::HexArgb));
    if (ui_->category_panel->styleSheet() != sheet)
        ui_->category_panel->setStyleSheet(sheet);
}

void SettingsTab::loadGeneral()
{
    GuiApplication* application = GuiApplication::instance();
    const UserSettings user_settings;
    SettingsStore store(Database::instance());

    const QString locale = user_settings.locale();
    for (const auto& entry : application->localeList())
    {
        ui_->combo_language->addItem(entry.second, entry.first);
        if (entry.first == locale)
            ui_->combo_language->setCurrentIndex(ui_->combo_language->count() - 1);
    }

    for (const QString& theme : application->availableThemes())
        ui_->combo_theme->addItem(GuiApplication::themeName(theme), theme);
    selectByData(ui_->combo_theme, user_settings.theme());

    ui_->edit_display_name->setText(store.displayName());
    ui_->checkbox_confirm_close->setChecked(user_settings.isConfirmCloseEnabled());

    ui_->checkbox_backup_on_startup->setChecked(store.isBackupOnStartupEnabled());
    ui_->edit_backup_dir->setText(store.backupPath());
    const struct
    {
        QString text;
        AutoBackup::Retention retention;
    } retentions[] = {
        {tr("1 week"), AutoBackup::Retention::ONE_WEEK},
        {tr("2 weeks"), AutoBackup::Retention::TWO_WEEKS},
        {tr("1 month"), AutoBackup::Retention::ONE_MONTH},
        {tr("6 months"), AutoBackup::Retention::SIX_MONTHS},
        {tr("1 year"), AutoBackup::Retention::ONE_YEAR},
    };
    for (const auto& retention : retentions)
        ui_->combo_backup_retention->addItem(retention.text, int(retention.retention));
    selectByData(ui_->combo_backup_retention, int(store.backupRetention()));

    ui_->combo_router_session_type->addItem(tr("Administrator"),
                                            uint32_t(proto::router::SESSION_TYPE_ADMIN));
    ui_->combo_router_session_type->addItem(tr("Manager"),
                                            uint32_t(proto::router::SESSION_TYPE_MANAGER));
    ui_->combo_router_session_type->addItem(tr("Operator"),
                                            uint32_t(proto::router::SESSION_TYPE_OPERATOR));
    ui_->edit_router_password->setShowPasswordButtonVisible(true);
    loadRouter();

    const struct
    {
        QString text;
        int minutes;
    } timeouts[] = {
        {tr("Do not lock"), 0}, {tr("1 minute"), 1},    {tr("5 minutes"), 5},
        {tr("10 minutes"), 10}, {tr("30 minutes"), 30}, {tr("1 hour"), 60},
    };
    for (const auto& timeout : timeouts)
        ui_->combo_lock_timeout->addItem(timeout.text, timeout.minutes);
    ui_->combo_lock_timeout->setCurrentIndex(0);
    selectByData(ui_->combo_lock_timeout, int(store.lockTimeout().count()));

    ui_->checkbox_auto_unlock->setChecked(
        MasterPassword(Database::instance()).isAutoUnlockEnabled());
    ui_->checkbox_auto_unlock->setVisible(false);
    ui_->combo_lock_timeout->setEnabled(!ui_->checkbox_auto_unlock->isChecked());

    ui_->combo_proxy_type->addItem(tr("No proxy"), GeneralSettingsSaver::kNoProxy);
    const char* proxy_types[] = {"HTTP", "HTTPS", "SOCKS4", "SOCKS4A", "SOCKS5", "SOCKS5H"};
    for (int type = 0; type < int(std::size(proxy_types)); ++type)
        ui_->combo_proxy_type->addItem(QString::fromLatin1(proxy_types[type]), type);

    ProxyConfig proxy;
    store.proxyConfig(&proxy);
    ui_->combo_proxy_type->setCurrentIndex(0);
    if (proxy.enabled)
        selectByData(ui_->combo_proxy_type, int(proxy.type));
    ui_->edit_proxy_address->setText(proxy.address);
    if (proxy.port != 0)
        ui_->spinbox_proxy_port->setValue(proxy.port);
    ui_->edit_proxy_username->setText(proxy.user_name);
    ui_->edit_proxy_password->setPassword(proxy.password);
    ui_->edit_proxy_password->setShowPasswordButtonVisible(true);
    updateProxyFields();
}

void SettingsTab::updateProxyFields()
{
    const bool enabled =
        ui_->combo_proxy_type->currentData().toInt() != GeneralSettingsSaver::kNoProxy;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->label_proxy_address, ui_->edit_proxy_address, ui_->label_proxy_port,
             ui_->spinbox_proxy_port, ui_->label_proxy_username, ui_->edit_proxy_username,
             ui_->label_proxy_password, ui_->edit_proxy_password})
    {
        widget->setEnabled(enabled);
    }
}

void SettingsTab::onProxyTypeChanged()
{
    updateProxyFields();
    onGeneralChanged();
}

void SettingsTab::onSelectBackupPath()
{
    LOG(LS_INFO) << "[ACTION] Select backup path";
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("Choose path"), ui_->edit_backup_dir->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (path.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] Backup path selection rejected";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Backup path selected:" << path;
    ui_->edit_backup_dir->setText(path);
}

void SettingsTab::onSaveGeneral()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Save general settings";

    std::optional<RouterConfig> router;
    const bool router_step = router_changed_;
    if (router_step && !routerFromUi(&router))
        return;

    const ProxyConfig proxy = GeneralSettingsSaver::proxyFromFields(
        ui_->combo_proxy_type->currentData().toInt(), ui_->edit_proxy_address->text(),
        ui_->spinbox_proxy_port->value(), ui_->edit_proxy_username->text(),
        ui_->edit_proxy_password->password());
    if (!GeneralSettingsSaver::isProxyAddressValid(proxy))
    {
        LOG(LS_ERROR) << "Invalid proxy address entered";
        showRouterError(ui_->edit_proxy_address, tr("An invalid proxy address was entered."));
        return;
    }

    GeneralSettingsSaver::Outcome outcome;
    {
        SettingsStore store(Database::instance());
        UserSettings user_settings;

        GeneralSettingsSaver::Values values;
        values.locale = ui_->combo_language->currentData().toString();
        values.theme = ui_->combo_theme->currentData().toString();
        values.confirm_close = ui_->checkbox_confirm_close->isChecked();
        values.display_name = ui_->edit_display_name->text();
        values.backup_on_startup = ui_->checkbox_backup_on_startup->isChecked();
        values.backup_path = ui_->edit_backup_dir->text();
        values.backup_retention =
            static_cast<AutoBackup::Retention>(ui_->combo_backup_retention->currentData().toInt());
        values.proxy = proxy;
        GeneralSettingsSaver::save(values, store, user_settings, &outcome);

        if (outcome.theme_changed)
            GuiApplication::instance()->setTheme(values.theme);
        if (values.backup_path.isEmpty())
        {
            const QSignalBlocker blocker(ui_->edit_backup_dir);
            ui_->edit_backup_dir->setText(store.backupPath());
        }

        doAutoUnlockStep();
        if (MasterPassword(Database::instance()).isAutoUnlockEnabled())
            selectByData(ui_->combo_lock_timeout, 0);

        GeneralSettingsSaver::saveLockTimeout(
            std::chrono::minutes(ui_->combo_lock_timeout->currentData().toInt()), store, &outcome);
    }
    if (outcome.lock_timeout_changed)
        Q_EMIT sig_lockTimeoutChanged();

    if (!outcome.success)
        MsgBox::warning(this, tr("Failed to save the settings."));

    if (router.has_value())
    {
        if (saveRouter(*router))
        {
            Q_EMIT sig_routerChanged();
            loadRouter();
            ui_->button_save_general->setEnabled(!outcome.success);
        }
        else
        {
            ui_->button_save_general->setEnabled(true);
        }
    }
    else
    {
        loadRouter();
        ui_->button_save_general->setEnabled(!outcome.success);
    }

    if (outcome.locale_changed)
    {
        MsgBox::information(
            this, tr("The new language will be applied after the application is restarted."));
    }
}

void SettingsTab::loadRouter()
{
    RouterConfig router;
    const Database::FindResult result = RouterStore(Database::instance()).find(&router);
    if (result == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        MsgBox::warning(this, tr("Failed to read the router."));
    }

    {
        // Filling the fields is not an edit.
        const QSignalBlocker address(ui_->edit_router_address);
        const QSignalBlocker level(ui_->combo_router_session_type);
        const QSignalBlocker user(ui_->edit_router_username);
        const QSignalBlocker password(ui_->edit_router_password);
        const QSignalBlocker enabled(ui_->checkbox_router_enabled);
        const QSignalBlocker sync(ui_->checkbox_router_sync);

        ui_->edit_router_address->setText(router.address);
        loaded_session_type_ = result == Database::FindResult::NOT_FOUND
                                   ? uint32_t(proto::router::SESSION_TYPE_OPERATOR)
                                   : uint32_t(router.session_type);
        ui_->combo_router_session_type->setCurrentIndex(
            ui_->combo_router_session_type->findData(loaded_session_type_));
        ui_->edit_router_username->setText(router.username);
        ui_->edit_router_password->setPassword(router.password);
        ui_->checkbox_router_enabled->setChecked(router.enabled);
        ui_->checkbox_router_sync->setChecked(router.sync_enabled);
    }
    updateRouterFields();

    if (result == Database::FindResult::UNREADABLE)
        LOG(LS_ERROR) << "Data of the router could not be read";
    ui_->label_router_damaged->setVisible(result == Database::FindResult::UNREADABLE);

    router_changed_ = false;
    onRouterStatusChanged();
}

bool SettingsTab::routerFromUi(std::optional<RouterConfig>* router)
{
    RouterFields::Input input;
    input.address = ui_->edit_router_address->text();
    input.user_name = ui_->edit_router_username->text();
    input.password = ui_->edit_router_password->password();
    const QVariant level = ui_->combo_router_session_type->currentData();
    input.session_type = level.isValid() ? level.toUInt() : loaded_session_type_;
    input.enabled = ui_->checkbox_router_enabled->isChecked();
    input.sync = ui_->checkbox_router_sync->isChecked();

    switch (RouterFields::build(input, Database::instance(), router))
    {
        case RouterFields::Result::RECORD:
        case RouterFields::Result::NOTHING:
            return true;
        case RouterFields::Result::READ_FAILED:
            MsgBox::warning(this, tr("Failed to read the router."));
            return false;
        case RouterFields::Result::INVALID_ADDRESS:
            showRouterError(ui_->edit_router_address, tr("An invalid router address was entered."));
            return false;
        case RouterFields::Result::INVALID_USER_NAME:
            showRouterError(ui_->edit_router_username,
                            tr("The user name can not be empty and can contain only alphabet "
                               "characters, numbers and _, -, . characters."));
            return false;
        case RouterFields::Result::EMPTY_PASSWORD:
            showRouterError(ui_->edit_router_password, tr("Password cannot be empty."));
            return false;
    }
    return false;
}

bool SettingsTab::saveRouter(RouterConfig router)
{
    RouterStore store(Database::instance());
    RouterConfig stored;
    const Database::FindResult result = store.find(&stored);
    if (result == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Failed to re-read the router";
        MsgBox::warning(this, tr("Failed to save the router."));
        return false;
    }
    if (result == Database::FindResult::FOUND)
        RouterFields::carryDeviceToken(stored, &router);
    else
        stored = RouterConfig();

    if (stored.isSyncConfirmationNeeded(router))
    {
        const QString question = tr("The synchronized data of this device will be sent to the "
                                    "storage of the account \"%1\". Continue?")
                                     .arg(router.username);
        if (MsgBox::question(this, question, MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
        {
            LOG(LS_INFO) << "[ACTION] Saving the router rejected";
            return false;
        }
    }

    if (!store.save(router))
    {
        LOG(LS_ERROR) << "Failed to write router to database";
        MsgBox::warning(this, tr("Failed to save the router."));
        return false;
    }
    return true;
}

void SettingsTab::showRouterError(QLineEdit* edit, const QString& message)
{
    MsgBox::warning(this, message, MsgBox::Ok);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void SettingsTab::updateRouterFields()
{
    const bool enabled = ui_->checkbox_router_enabled->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->label_router_address, ui_->edit_router_address, ui_->label_router_session_type,
             ui_->combo_router_session_type, ui_->label_router_username, ui_->edit_router_username,
             ui_->label_router_password, ui_->edit_router_password, ui_->checkbox_router_sync})
    {
        widget->setEnabled(enabled);
    }
}

void SettingsTab::onRouterEnabledChanged()
{
    updateRouterFields();
    onRouterChanged();
}

void SettingsTab::onRouterStatusChanged()
{
    RouterConfig stored;
    if (RouterStore(Database::instance()).find(&stored) != Database::FindResult::FOUND)
    {
        ui_->button_router_sync_reset->setEnabled(false);
        return;
    }

    if (!router_changed_)
    {
        const QSignalBlocker blocker(ui_->checkbox_router_sync);
        ui_->checkbox_router_sync->setChecked(stored.sync_enabled);
    }
    ui_->button_router_sync_reset->setEnabled(stored.sync_enabled &&
                                              RouterController::status() == RouterStatus::ONLINE);
}

void SettingsTab::onResetSyncClicked()
{
    LOG(LS_INFO) << "[ACTION] Reset synchronization";
    const MsgBox::StandardButton answer = MsgBox::importantQuestion(
        this,
        tr("The synchronized data on the router and on the other devices of the account will be "
           "replaced with the data of this device. Reset the synchronization?"),
        kResetSyncDelay);
    if (answer != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }
    if (!RouterController::resetSyncStorage())
        MsgBox::warning(this, tr("Failed to reset the synchronization."));
}

void SettingsTab::onAutoUnlockToggled()
{
    ui_->combo_lock_timeout->setEnabled(!ui_->checkbox_auto_unlock->isChecked());
    onGeneralChanged();
}

void SettingsTab::doAutoUnlockStep()
{
    MasterPassword master_password(Database::instance());
    const bool wanted = ui_->checkbox_auto_unlock->isChecked();
    if (wanted == master_password.isAutoUnlockEnabled())
        return;

    LOG(LS_INFO) << "Auto unlock changed:" << boolText(wanted);
    const bool done = wanted ? enableAutoUnlock() : master_password.setAutoUnlockEnabled(false);
    if (!done)
    {
        const QSignalBlocker blocker(ui_->checkbox_auto_unlock);
        ui_->checkbox_auto_unlock->setChecked(master_password.isAutoUnlockEnabled());
        ui_->combo_lock_timeout->setEnabled(!ui_->checkbox_auto_unlock->isChecked());
    }
}

bool SettingsTab::enableAutoUnlock()
{
    AutoQPointer<CredentialsDialog> dialog(
        new CredentialsDialog(CredentialsDialog::ENTER_PASSWORD, this));
    dialog->setWindowTitle(tr("Unlock Automatically"));
    dialog->setHeaderIcon(QStringLiteral(":/img/lock.svg"));
    dialog->setHeaderText(
        tr("Enter the master password to unlock the application automatically on startup."));
    dialog->setShowPasswordButtonVisible(true);
    dialog->setValidator(
        [](CredentialsDialog* self)
        {
            switch (MasterPassword(Database::instance()).unlock(self->password()))
            {
                case MasterPassword::Result::DONE:
                    return true;
                case MasterPassword::Result::INVALID_PASSWORD:
                    MsgBox::warning(self, tr("Invalid master password."));
                    return false;
                default:
                    MsgBox::warning(self, tr("Unable to unlock the database."));
                    return false;
            }
        });

    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Auto unlock password entry rejected";
        return false;
    }
    if (!MasterPassword(Database::instance()).setAutoUnlockEnabled(true))
    {
        LOG(LS_ERROR) << "Unable to turn on auto unlock";
        MsgBox::warning(this, tr("Unable to turn on the automatic unlock."));
        return false;
    }
    LOG(LS_INFO) << "Auto unlock turned on";
    return true;
}

void SettingsTab::onChangeMasterPassword()
{
    LOG(LS_INFO) << "[ACTION] Change master password";
    AutoQPointer<CredentialsDialog> dialog(
        new CredentialsDialog(CredentialsDialog::CHANGE_PASSWORD, this));
    dialog->setWindowTitle(tr("Change Master Password"));
    dialog->setHeaderIcon(QStringLiteral(":/img/lock.svg"));
    dialog->setHeaderText(tr("Enter your current password and choose a new one."));
    dialog->setValidator(
        [](CredentialsDialog* self)
        {
            // The length is a hard limit; a weak password is taken when the user insists.
            const SecureString password = self->password();
            if (!AppLock::checkNewPassword(self, password))
                return false;
            switch (MasterPassword(Database::instance()).change(self->currentPassword(), password))
            {
                case MasterPassword::Result::DONE:
                    return true;
                case MasterPassword::Result::INVALID_PASSWORD:
                    MsgBox::warning(self, tr("Invalid current password."));
                    return false;
                case MasterPassword::Result::UNREADABLE_RECORD:
                    MsgBox::warning(self, tr("Some records of the database are damaged. Fix or "
                                             "delete them and try again."));
                    return false;
                default:
                    MsgBox::warning(self, tr("Unable to change the password."));
                    return false;
            }
        });
    dialog->exec();
}

void SettingsTab::loadMcp()
{
    const UserSettings user_settings;
    ui_->checkbox_mcp_enabled->setChecked(user_settings.isMcpEnabled());
    ui_->checkbox_mcp_auto_confirm->setChecked(user_settings.isMcpAutoConfirmEnabled());
    ui_->checkbox_mcp_sign_in->setChecked(user_settings.isMcpSignInEnabled());

    session_types_group_ = new QButtonGroup(this);
    session_types_group_->setExclusive(false);
    const uint32_t allowed = user_settings.mcpSessionTypes();
    for (proto::peer::SessionType type :
         {proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_FILE_TRANSFER,
          proto::peer::SESSION_TYPE_SYSTEM_INFO, proto::peer::SESSION_TYPE_CHAT,
          proto::peer::SESSION_TYPE_TERMINAL})
    {
        auto* box = new QCheckBox(sessionName(type), ui_->groupbox_mcp_session_types);
        box->setChecked((allowed & uint32_t(type)) != 0);
        ui_->layout_mcp_session_types->addWidget(box);
        session_types_group_->addButton(box, int(type));
    }

    ui_->edit_mcp_command->setText(McpWorker::commandLine(QCoreApplication::applicationFilePath()));
    updateMcpControls();
}

void SettingsTab::updateMcpControls()
{
    const bool enabled = ui_->checkbox_mcp_enabled->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->label_mcp_command, ui_->edit_mcp_command, ui_->button_copy_mcp_command,
             ui_->groupbox_mcp_session_types, ui_->groupbox_mcp_actions})
    {
        widget->setEnabled(enabled);
    }
}

void SettingsTab::onMcpEnabledChanged()
{
    const bool enabled = ui_->checkbox_mcp_enabled->isChecked();
    LOG(LS_INFO) << "[ACTION] MCP enabled changed:" << boolText(enabled);
    UserSettings().setMcpEnabled(enabled);
    updateMcpControls();

    const bool running = GuiApplication::instance()->findWorker<McpWorker>() != nullptr;
    if (enabled != running)
        MsgBox::information(this,
                            tr("The settings will be applied after the application is restarted."));
}

void SettingsTab::onMcpAutoConfirmChanged()
{
    LOG(LS_INFO) << "[ACTION] MCP auto confirm changed";
    UserSettings().setMcpAutoConfirmEnabled(ui_->checkbox_mcp_auto_confirm->isChecked());
}

void SettingsTab::onMcpSignInChanged()
{
    LOG(LS_INFO) << "[ACTION] MCP sign in changed";
    UserSettings().setMcpSignInEnabled(ui_->checkbox_mcp_sign_in->isChecked());
}

void SettingsTab::onMcpSessionTypesChanged()
{
    LOG(LS_INFO) << "[ACTION] MCP session types changed";
    uint32_t types = 0;
    for (QAbstractButton* button : session_types_group_->buttons())
    {
        if (button->isChecked())
            types |= uint32_t(session_types_group_->id(button));
    }
    UserSettings().setMcpSessionTypes(types);
}

void SettingsTab::onCopyMcpCommand()
{
    LOG(LS_INFO) << "[ACTION] Copy MCP command";
    QGuiApplication::clipboard()->setText(ui_->edit_mcp_command->text(), QClipboard::Clipboard);
}

void SettingsTab::loadUpdate()
{
    const UserSettings user_settings;
    ui_->checkbox_check_updates->setChecked(user_settings.isCheckUpdatesEnabled());

    ui_->combobox_update_channel->addItem(tr("Stable"), QStringLiteral("stable"));
    ui_->combobox_update_channel->addItem(tr("Beta"), QStringLiteral("beta"));
    ui_->combobox_update_channel->addItem(tr("Alpha"), QStringLiteral("alpha"));
    ui_->combobox_update_channel->setCurrentIndex(0);
    selectByData(ui_->combobox_update_channel, user_settings.updateChannel());

    loadUpdateServer();
}

void SettingsTab::loadUpdateServer()
{
    const std::unique_ptr<SystemSettings> settings = openSystemSettings();
    const QString server = settings->updateServer();
    const QByteArray key = settings->updatePublicKey();

    ui_->label_update_server_value->setText(server);
    ui_->label_update_public_key_value->setText(QString::fromLatin1(key.toHex()));

    const bool has_server = !server.isEmpty();
    const bool has_key = has_server && !key.isEmpty();
    ui_->label_update_server->setVisible(has_server);
    ui_->label_update_server_value->setVisible(has_server);
    ui_->label_update_public_key->setVisible(has_key);
    ui_->label_update_public_key_value->setVisible(has_key);
}

void SettingsTab::onCheckUpdatesChanged()
{
    LOG(LS_INFO) << "[ACTION] Check updates changed";
    UserSettings().setCheckUpdatesEnabled(ui_->checkbox_check_updates->isChecked());
}

void SettingsTab::onUpdateChannelChanged()
{
    const QString channel = ui_->combobox_update_channel->currentData().toString();
    LOG(LS_INFO) << "[ACTION] Update channel changed:" << channel;
    UserSettings().setUpdateChannel(channel);
}

void SettingsTab::onCheckForUpdatesClicked()
{
    LOG(LS_INFO) << "[ACTION] Check for updates";

    ProxyConfig proxy;
    if (SettingsStore(Database::instance()).proxyConfig(&proxy) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config";
        MsgBox::warning(this, tr("Unable to read the proxy settings."));
        return;
    }

    const std::unique_ptr<SystemSettings> settings = openSystemSettings();
    AutoQPointer<UpdateDialog> dialog(new UpdateDialog(
        settings->updateServer(), settings->updatePublicKey(),
        ui_->combobox_update_channel->currentData().toString(), QStringLiteral("client"), proxy,
        QVersionNumber(), UpdateDialog::CHECK_AND_OFFER, this));
    dialog->exec();
}

void SettingsTab::onUpdateServerClicked()
{
    LOG(LS_INFO) << "[ACTION] Update server";

    if (ProcessUtil::isPrivileged())
    {
        AutoQPointer<UpdateServerDialog> dialog(
            new UpdateServerDialog(this, systemSettingsDirectory()));
        dialog->exec();
        loadUpdateServer();
        return;
    }

    QWidget* top = window();
    QPointer<ElevateUtil> elevate = ElevateUtil::create(top);
    if (!elevate)
        return;

    ui_->button_update_server->setEnabled(false);
    const QStringList arguments = {
        QStringLiteral("--update-server"),
        QStringLiteral("--locale=") + GuiApplication::instance()->currentLocale()};
    QPointer<SettingsTab> self(this);
    const bool started = elevate->runElevated(arguments, top->winId(), QByteArray(),
                                              [self, elevate](int exit_code)
                                              {
                                                  LOG(LS_INFO)
                                                      << "Update server editor ended:" << exit_code;
                                                  if (elevate)
                                                      elevate->deleteLater();
                                                  if (!self)
                                                      return;
                                                  self->ui_->button_update_server->setEnabled(true);
                                                  self->loadUpdateServer();
                                              });
    if (!started)
    {
        elevate->deleteLater();
        ui_->button_update_server->setEnabled(true);
    }
}
