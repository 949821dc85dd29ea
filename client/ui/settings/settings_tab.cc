#include "client/ui/settings/settings_tab.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "common/ui/msg_box.h"
#include "ui_settings_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QToolButton>

namespace
{

constexpr int kMaxPageWidth = 960;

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

    general_saved_ = std::make_unique<FieldSnapshot>(QList<QWidget*>{
        ui_->combo_language, ui_->combo_theme, ui_->edit_display_name, ui_->checkbox_confirm_close,
        ui_->combo_proxy_type, ui_->edit_proxy_address, ui_->spinbox_proxy_port,
        ui_->edit_proxy_username, ui_->edit_proxy_password, ui_->checkbox_backup_on_startup,
        ui_->edit_backup_dir, ui_->combo_backup_retention, ui_->combo_lock_timeout,
        ui_->checkbox_auto_unlock});
    router_saved_ = std::make_unique<FieldSnapshot>(QList<QWidget*>{
        ui_->edit_router_address, ui_->combo_router_session_type, ui_->edit_router_username,
        ui_->edit_router_password, ui_->checkbox_router_enabled, ui_->checkbox_router_sync});

    loadGeneral();
    general_saved_->take();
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
    onGeneralChanged();

    category_group_->button(0)->setChecked(true);
    onCategoryChanged(0);
}

SettingsTab::~SettingsTab()
{
    LOG(LS_INFO) << "Dtor";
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

    // Reloading takes the stored account as the new baseline; it is no edit.
    loadRouter();
    onGeneralChanged();
}

void SettingsTab::deactivate()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

bool SettingsTab::hasUnsavedChanges() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return general_saved_->differs() || router_changed_;
}

bool SettingsTab::confirmClose()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!hasUnsavedChanges())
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
    ui_->button_save_general->setEnabled(hasUnsavedChanges());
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

// static
const char* SettingsTab::boolText(bool value)
{
    return value ? "true" : "false";
}

// static
void SettingsTab::selectByData(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    if (index != -1)
        combo->setCurrentIndex(index);
}
