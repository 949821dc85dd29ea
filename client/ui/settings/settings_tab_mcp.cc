// The settings tab's MCP page: the connector switch, the session types and actions an agent may
// use, and the command line that starts the connector. Its changes are written at once.

#include "client/ui/settings/settings_tab.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/mcp/mcp_worker.h"
#include "client/settings/user_settings.h"
#include "common/text/session_name.h"
#include "common/ui/msg_box.h"
#include "ui_settings_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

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
