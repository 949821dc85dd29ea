#include "client/ui/desktop/desktop_tool_bar.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/key_combinations.h"
#include "client/ui/desktop/panel_auto_hide.h"
#include "client/ui/desktop/screen_entries.h"
#include "client/ui/desktop/select_screen_action.h"
#include "client/ui/desktop/session_entries.h"
#include "client/ui/desktop/tool_bar_state.h"
#include "client/ui/desktop/tool_entries.h"
#include "common/ui/msg_box.h"
#include "messages/desktop_control.h"
#include "messages/desktop_power.h"
#include "messages/desktop_screen.h"
#include "ui_desktop_tool_bar.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace
{

const QSize kMenuIconSize(24, 24);

const char kScriptProperty[] = "is_script";
const char kConfirmProperty[] = "confirm";
// Read by the main window: such actions go into its menus, never onto its tool bar.
const char kMenuOnlyProperty[] = "fyrelMenuOnly";

void setInstantPopup(QToolBar* toolbar, QAction* action)
{
    if (QToolButton* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}

}  // namespace

DesktopToolBar::DesktopToolBar(QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::DesktopToolBar>()),
      auto_hide_(new PanelAutoHide(
          [this]() { return rect().contains(mapFromGlobal(QCursor::pos())); }, this))
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    // The grey one-colour icons, so that they show on a dark palette too.
    ui_->action_autosize->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/move.svg")));
    ui_->action_menu->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/menu.svg")));
    ui_->action_close->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/close-window.svg")));
    ui_->action_minimize->setIcon(
        GuiApplication::inkIcon(QStringLiteral(":/img/minimize-window.svg")));
    ui_->action_tools->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/tools.svg")));
    // Starts expanded; the handle shows only while collapsed.
    ui_->frame->hide();
    connect(auto_hide_, &PanelAutoHide::sig_collapse, this, &DesktopToolBar::onHideTimer);
    connect(ui_->action_pin, &QAction::toggled, auto_hide_, &PanelAutoHide::setPinned);

    screens_group_ = new QActionGroup(this);
    screens_group_->setExclusive(true);

    resolutions_menu_ = new QMenu(this);
    resolutions_group_ = new QActionGroup(resolutions_menu_);
    resolutions_group_->setExclusive(true);
    connectMenu(resolutions_menu_);
    connect(resolutions_group_, &QActionGroup::triggered, this,
            &DesktopToolBar::onChangeResolutionAction);

    sessions_menu_ = new QMenu(this);
    sessions_group_ = new QActionGroup(sessions_menu_);
    sessions_group_->setExclusive(true);
    ui_->action_switch_session->setMenu(sessions_menu_);
    setInstantPopup(ui_->toolbar, ui_->action_switch_session);
    connectMenu(sessions_menu_);
    connect(sessions_group_, &QActionGroup::triggered, this,
            &DesktopToolBar::onSwitchSessionAction);

    key_combinations_menu_ = new QMenu(this);
    ui_->action_key_combinations->setMenu(key_combinations_menu_);
    setInstantPopup(ui_->toolbar, ui_->action_key_combinations);
    connectMenu(key_combinations_menu_);
    connect(key_combinations_menu_, &QMenu::triggered, this,
            &DesktopToolBar::onKeyCombinationAction);

    connect(ui_->action_autosize, &QAction::triggered, this, &DesktopToolBar::onAutosizeButton);
    connect(ui_->action_fullscreen, &QAction::triggered, this, &DesktopToolBar::onFullscreenButton);
    connect(ui_->action_system_info, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] System info requested";
                Q_EMIT sig_startSession(proto::peer::SESSION_TYPE_SYSTEM_INFO);
            });
    connect(ui_->action_task_manager, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Task manager requested";
                Q_EMIT sig_startTaskManager();
            });
    connect(ui_->action_statistics, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Statistics requested";
                Q_EMIT sig_startStatistics();
            });
    connect(ui_->action_minimize, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Minimize session";
                Q_EMIT sig_minimizeSession();
            });
    connect(ui_->action_close, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Close session";
                Q_EMIT sig_closeSession();
            });

    createAdditionalMenu();

    connect(ui_->action_cad, &QAction::triggered, this, &DesktopToolBar::onCtrlAltDel);
    connect(ui_->action_send_key_combinations, &QAction::triggered, this,
            [this](bool checked)
            {
                LOG(LS_INFO) << "[ACTION] Send key combinations:" << checked;
                updateKeyCombinationsVisibility();
                Q_EMIT sig_sendKeyCombinationsChanged(checked);
            });
    connect(ui_->action_terminal, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Terminal requested";
                Q_EMIT sig_startSession(proto::peer::SESSION_TYPE_TERMINAL);
            });
    connect(ui_->action_file_transfer, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] File transfer requested";
                Q_EMIT sig_startSession(proto::peer::SESSION_TYPE_FILE_TRANSFER);
            });
    connect(ui_->action_text_chat, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Text chat requested";
                Q_EMIT sig_startSession(proto::peer::SESSION_TYPE_CHAT);
            });

    // Collapses on the first pass of the event loop.
    auto_hide_->collapseSoon();
    showFullScreenButtons(false);
    updateSize();
}

DesktopToolBar::~DesktopToolBar()
{
    LOG(LS_INFO) << "Dtor";
    qDeleteAll(session_actions_);
}

void DesktopToolBar::setTabbedMode(bool tabbed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "setTabbedMode:" << tabbed;
    if (tabbed == is_tabbed_)
        return;
    is_tabbed_ = tabbed;
    auto_hide_->setTabbed(tabbed);

    if (tabbed)
    {
        auto_hide_->stop();
        hide();
        return;
    }

    const bool pinned = ui_->action_pin->isChecked();
    ui_->toolbar->setVisible(pinned);
    ui_->frame->setVisible(!pinned);
    show();
    if (!pinned)
    {
        auto_hide_->stop();
        auto_hide_->collapseSoon();
    }
}

Tab::ActionGroupList DesktopToolBar::tabActionGroups() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QList<QAction*> menu_only = {ui_->action_start_recording,
                                       ui_->action_statistics,
                                       ui_->action_screenshot,
                                       ui_->action_autoscroll,
                                       ui_->action_send_key_combinations,
                                       scale_menu_->menuAction()};
    for (QAction* action : menu_only) action->setProperty(kMenuOnlyProperty, true);

    QList<QAction*> actions = screen_actions_;
    actions << ui_->action_switch_session << ui_->action_power_control << ui_->action_tools
            << ui_->action_key_combinations << ui_->action_cad
            << ui_->action_paste_clipboard_as_keystrokes;

    Tab::ActionGroupList groups;
    groups.append({Tab::ROLE_ACTIONS, actions});
    groups.append({Tab::ROLE_VIEW,
                   {ui_->action_fullscreen, scale_menu_->menuAction(), ui_->action_autoscroll,
                    ui_->action_send_key_combinations}});
    groups.append({Tab::ROLE_ACTIONS,
                   {ui_->action_terminal, ui_->action_file_transfer, ui_->action_text_chat,
                    ui_->action_task_manager, ui_->action_system_info}});
    groups.append({Tab::ROLE_FILE,
                   {ui_->action_start_recording, ui_->action_screenshot, ui_->action_statistics}});
    return groups;
}

QVariantMap DesktopToolBar::saveState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    ToolBarState state;
    state.scale = scale_;
    state.autoscroll = ui_->action_autoscroll->isChecked();
    state.pinned = ui_->action_pin->isChecked();
    state.wait_for_host = wait_for_host_;
    return state.toMap();
}

void DesktopToolBar::restoreState(const QVariantMap& map)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (map.isEmpty())
        return;

    const ToolBarState state = ToolBarState::fromMap(map);
    scale_ = state.scale;
    ui_->action_autoscroll->setChecked(state.autoscroll);
    wait_for_host_ = state.wait_for_host;

    ui_->action_pin->setChecked(state.pinned);
    ui_->toolbar->setVisible(state.pinned);
    ui_->frame->setVisible(!state.pinned);
    if (state.pinned)
        auto_hide_->stop();
    else
        auto_hide_->collapseSoon();

    updateScaleMenu();
}

bool DesktopToolBar::isPanelHidden() const
{
    return is_tabbed_ || ui_->toolbar->isHidden();
}

bool DesktopToolBar::isPanelPinned() const
{
    return ui_->action_pin->isChecked();
}

bool DesktopToolBar::autoScrolling() const
{
    return ui_->action_autoscroll->isChecked();
}

void DesktopToolBar::setSendKeyCombinations(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "setSendKeyCombinations:" << enable;
    ui_->action_send_key_combinations->setChecked(enable);
    updateKeyCombinationsVisibility();
}

void DesktopToolBar::setHostOs(HostOs os)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "setHostOs:" << static_cast<int>(os);
    key_combinations_menu_->clear();
    for (const KeyCombination& row : KeyCombinations::forHost(os))
    {
        QAction* action = key_combinations_menu_->addAction(QString::fromLatin1(row.text));
        action->setData(KeyCombinations::toData(row.combination));
    }
    updateKeyCombinationsVisibility();
}

void DesktopToolBar::enableTextChat(bool enable)
{
    LOG(LS_INFO) << "enableTextChat:" << enable;
    showAction(ui_->action_text_chat, enable);
}

void DesktopToolBar::enableTerminal(bool enable)
{
    LOG(LS_INFO) << "enableTerminal:" << enable;
    showAction(ui_->action_terminal, enable);
}

void DesktopToolBar::enableSystemInfo(bool enable)
{
    LOG(LS_INFO) << "enableSystemInfo:" << enable;
    showAction(ui_->action_system_info, enable);
}

void DesktopToolBar::enableTaskManager(bool enable)
{
    LOG(LS_INFO) << "enableTaskManager:" << enable;
    showAction(ui_->action_task_manager, enable);
}

void DesktopToolBar::enableRebootInSafeMode(bool enable)
{
    LOG(LS_INFO) << "enableRebootInSafeMode:" << enable;
    showAction(ui_->action_reboot_safe_mode, enable);
}

void DesktopToolBar::enableCtrlAltDelFeature(bool enable)
{
    LOG(LS_INFO) << "enableCtrlAltDelFeature:" << enable;
    showAction(ui_->action_cad, enable);
}

void DesktopToolBar::enablePasteAsKeystrokesFeature(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enablePasteAsKeystrokesFeature:" << enable;
    ui_->action_paste_clipboard_as_keystrokes->setEnabled(enable);
}

void DesktopToolBar::enablePowerControl(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enablePowerControl:" << enable;
    ui_->action_power_control->setVisible(enable);
    ui_->action_power_control->setEnabled(enable);

    if (enable)
    {
        QMenu* menu = new QMenu();
        power_menu_.reset(menu);
        menu->addAction(ui_->action_shutdown);
        menu->addAction(ui_->action_reboot);
        menu->addAction(ui_->action_reboot_safe_mode);
        menu->addSeparator();
        menu->addAction(ui_->action_logoff);
        menu->addAction(ui_->action_lock);
        ui_->action_power_control->setMenu(menu);
        setInstantPopup(ui_->toolbar, ui_->action_power_control);
        // The confirmation opens once the menu has closed and the hide rules have seen it close.
        connect(menu, &QMenu::triggered, this, &DesktopToolBar::onPowerControl,
                Qt::QueuedConnection);
        connectMenu(menu);
    }
    else
    {
        ui_->action_power_control->setMenu(nullptr);
        power_menu_.reset();
    }
    updateSize();
}

void DesktopToolBar::enableWaitForHost(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enableWaitForHost:" << enable;
    wait_for_host_enabled_ = enable;
}

void DesktopToolBar::enableScreenSelect(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enableScreenSelect:" << enable;
    updateSize();
}

void DesktopToolBar::setScreenList(const proto::screen::ScreenList& screen_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Setting up a new list of screens (screens:" << screen_list.screen_size()
                 << "resolutions:" << screen_list.resolution_size() << ")";

    qDeleteAll(screen_actions_);
    screen_actions_.clear();
    resolutions_menu_->clear();

    const ScreenEntries entries(screen_list);
    current_resolution_ = entries.currentResolution();
    current_screen_id_ = entries.currentScreenId();

    for (const ScreenEntries::Entry& entry : entries.entries())
    {
        QAction* action;
        if (entry.kind == ScreenEntries::Kind::RESOLUTION_SELECTION)
        {
            action = new QAction(ui_->toolbar);
            action->setText(tr("Resolution selection"));
            action->setToolTip(action->text());
        }
        else if (entry.kind == ScreenEntries::Kind::FULL_DESKTOP)
        {
            action = new SelectScreenAction(ui_->toolbar);
        }
        else
        {
            action =
                new SelectScreenAction(entry.screen, entry.number, entry.primary, ui_->toolbar);
        }
        action->setIcon(QIcon(entry.icon));

        if (entry.kind != ScreenEntries::Kind::RESOLUTION_SELECTION)
        {
            action->setCheckable(true);
            screens_group_->addAction(action);
            action->setChecked(entry.checked);
        }
        if (entry.has_resolutions_menu)
            action->setMenu(resolutions_menu_);
        if (!entry.visible)
            action->setVisible(false);

        ui_->toolbar->insertAction(ui_->action_power_control, action);
        screen_actions_.append(action);
        if (entry.has_resolutions_menu)
            setInstantPopup(ui_->toolbar, action);

        // Connected after the initial check, which is the host's state, not a choice.
        if (entry.kind != ScreenEntries::Kind::RESOLUTION_SELECTION)
        {
            connect(action, &QAction::toggled, this,
                    [this, action](bool checked)
                    {
                        if (checked)
                            onChangeScreenAction(action);
                    });
        }
    }

    for (const ScreenEntries::Resolution& resolution : entries.resolutions())
    {
        QAction* action =
            resolutions_menu_->addAction(ScreenEntries::resolutionText(resolution.size));
        action->setData(resolution.size);
        action->setCheckable(true);
        action->setChecked(resolution.checked);
        resolutions_group_->addAction(action);
    }

    updateSize();
    Q_EMIT sig_actionsChanged();
}

void DesktopToolBar::setSessionList(const proto::control::SessionList& session_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Received:" << session_list;

    const bool has_sessions = session_list.session_size() > 0;
    ui_->action_switch_session->setVisible(has_sessions);
    ui_->action_switch_session->setEnabled(has_sessions);

    qDeleteAll(session_actions_);
    session_actions_.clear();
    sessions_menu_->clear();

    for (const SessionEntries::Entry& entry : SessionEntries::build(session_list))
    {
        QAction* action = new QAction(entry.text, this);
        action->setData(entry.session_id);
        action->setCheckable(true);
        action->setChecked(entry.checked);
        sessions_group_->addAction(action);
        sessions_menu_->addAction(action);
        session_actions_.append(action);
    }

    updateSize();
}

void DesktopToolBar::setToolList(const proto::tools::ToolList& tool_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Setting up a new list of tools (tools:" << tool_list.tool_size()
                 << "scripts:" << tool_list.script_size() << ")";

    ui_->action_tools->setMenu(nullptr);
    tools_menu_.reset();

    const ToolEntries entries(tool_list);
    const bool has_scripts = !entries.scripts().isEmpty();
    const bool has_tools = !entries.tools().isEmpty();

    if (!has_tools && !has_scripts)
    {
        showAction(ui_->action_tools, false);
        Q_EMIT sig_actionsChanged();
        return;
    }
    ui_->action_tools->setVisible(true);
    ui_->action_tools->setEnabled(true);

    QMenu* menu = new QMenu();
    tools_menu_.reset(menu);

    if (has_scripts)
    {
        const QIcon terminal_icon =
            GuiApplication::svgIcon(QStringLiteral(":/img/terminal.svg"), kMenuIconSize);
        QMenu* scripts_menu = menu->addMenu(terminal_icon, tr("Scripts"));
        scripts_menu->setToolTipsVisible(true);
        for (const ToolEntries::Script& script : entries.scripts())
        {
            QAction* action = scripts_menu->addAction(terminal_icon, script.name);
            action->setData(script.id);
            action->setToolTip(script.description);
            action->setProperty(kScriptProperty, true);
            action->setProperty(kConfirmProperty, script.confirm);
        }
        if (has_tools)
            menu->addSeparator();
    }

    const QIcon fallback_icon =
        GuiApplication::svgIcon(QStringLiteral(":/img/application-window.svg"), kMenuIconSize);
    for (const ToolEntries::Tool& tool : entries.tools())
    {
        const QIcon icon =
            tool.icon.isNull() ? fallback_icon : QIcon(QPixmap::fromImage(tool.icon));
        QAction* action = menu->addAction(icon, tool.name);
        action->setData(tool.id);
    }

    ui_->action_tools->setMenu(menu);
    setInstantPopup(ui_->toolbar, ui_->action_tools);
    connect(menu, &QMenu::triggered, this, &DesktopToolBar::onToolAction);
    connectMenu(menu);

    updateSize();
    Q_EMIT sig_actionsChanged();
}

void DesktopToolBar::startRecording(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Start recording:" << enable;
    if (enable)
    {
        ui_->action_start_recording->setIcon(QIcon(QStringLiteral(":/img/stop.svg")));
        ui_->action_start_recording->setText(tr("Stop recording"));
    }
    else
    {
        ui_->action_start_recording->setIcon(QIcon(QStringLiteral(":/img/record.svg")));
        ui_->action_start_recording->setText(tr("Start recording"));
    }
    recording_ = enable;
    Q_EMIT sig_recordingStateChanged(enable);
}

QString DesktopToolBar::scriptName(int id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!tools_menu_)
        return QString();
    const QList<QAction*> actions = tools_menu_->findChildren<QAction*>();
    for (const QAction* action : actions)
    {
        if (action->property(kScriptProperty).toBool() && action->data().toInt() == id)
            return action->text();
    }
    return QString();
}

void DesktopToolBar::setHideDelays(std::chrono::milliseconds hide,
                                   std::chrono::milliseconds menu_check)
{
    auto_hide_->setDelays(hide, menu_check);
}

void DesktopToolBar::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (auto_hide_->onEnter(ui_->toolbar->isHidden()))
    {
        ui_->toolbar->show();
        ui_->frame->hide();
        Q_EMIT sig_showHidePanel();
    }
}

void DesktopToolBar::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    auto_hide_->onLeave();
}

void DesktopToolBar::onHideTimer()
{
    ui_->toolbar->hide();
    ui_->frame->show();
    Q_EMIT sig_showHidePanel();
    adjustSize();
}

void DesktopToolBar::onFullscreenButton(bool checked)
{
    LOG(LS_INFO) << "[ACTION] Full screen button clicked:" << checked;
    showFullScreenButtons(checked);
    Q_EMIT sig_switchToFullscreen(checked);
}

void DesktopToolBar::onAutosizeButton()
{
    LOG(LS_INFO) << "[ACTION] Autosize button clicked";
    if (ui_->action_fullscreen->isChecked())
    {
        // setChecked raises toggled only; the full-screen signal follows triggered.
        ui_->action_fullscreen->setChecked(false);
        showFullScreenButtons(false);
    }
    Q_EMIT sig_switchToAutosize();
}

void DesktopToolBar::onCtrlAltDel()
{
    LOG(LS_INFO) << "[ACTION] Ctrl+Alt+Del button clicked";
    Q_EMIT sig_keyCombination(Qt::CTRL | Qt::ALT | Qt::Key_Delete);
}

void DesktopToolBar::onPowerControl(QAction* action)
{
    if (action == ui_->action_shutdown)
    {
        LOG(LS_INFO) << "[ACTION] Shutdown";
        if (!askPowerQuestion(tr("Are you sure you want to shutdown the remote computer?")))
        {
            LOG(LS_INFO) << "[ACTION] Shutdown rejected by user";
            return;
        }
        LOG(LS_INFO) << "[ACTION] Shutdown accepted by user";
        Q_EMIT sig_powerControl(proto::power::Control::ACTION_SHUTDOWN, false);
    }
    else if (action == ui_->action_reboot)
    {
        LOG(LS_INFO) << "[ACTION] Reboot";
        bool wait = false;
        if (!askRebootQuestion(tr("Are you sure you want to reboot the remote computer?"), &wait))
        {
            LOG(LS_INFO) << "[ACTION] Reboot rejected by user";
            return;
        }
        LOG(LS_INFO) << "[ACTION] Reboot accepted by user (wait=" << wait << ")";
        Q_EMIT sig_powerControl(proto::power::Control::ACTION_REBOOT, wait);
    }
    else if (action == ui_->action_reboot_safe_mode)
    {
        LOG(LS_INFO) << "[ACTION] Reboot (safe mode)";
        bool wait = false;
        if (!askRebootQuestion(
                tr("Are you sure you want to reboot the remote computer in Safe Mode?"), &wait))
        {
            LOG(LS_INFO) << "[ACTION] Reboot (safe mode) rejected by user";
            return;
        }
        LOG(LS_INFO) << "[ACTION] Reboot (safe mode) accepted by user (wait=" << wait << ")";
        Q_EMIT sig_powerControl(proto::power::Control::ACTION_REBOOT_SAFE_MODE, wait);
    }
    else if (action == ui_->action_logoff)
    {
        LOG(LS_INFO) << "[ACTION] Logoff";
        if (!askPowerQuestion(
                tr("Are you sure you want to end the user session on the remote computer?")))
        {
            LOG(LS_INFO) << "[ACTION] Logoff rejected by user";
            return;
        }
        LOG(LS_INFO) << "[ACTION] Logoff accepted by user";
        Q_EMIT sig_powerControl(proto::power::Control::ACTION_LOGOFF, false);
    }
    else if (action == ui_->action_lock)
    {
        LOG(LS_INFO) << "[ACTION] Lock";
        if (!askPowerQuestion(
                tr("Are you sure you want to lock the user session on the remote computer?")))
        {
            LOG(LS_INFO) << "[ACTION] Lock rejected by user";
            return;
        }
        LOG(LS_INFO) << "[ACTION] Lock accepted by user";
        Q_EMIT sig_powerControl(proto::power::Control::ACTION_LOCK, false);
    }
}

void DesktopToolBar::onChangeResolutionAction(QAction* action)
{
    const QSize size = action->data().toSize();
    if (size == current_resolution_)
    {
        LOG(LS_INFO) << "Resolution not changed:" << size;
        return;
    }
    LOG(LS_INFO) << "[ACTION] Resolution selected:" << size;

    proto::screen::Screen screen;
    screen.set_id(current_screen_id_);
    screen.mutable_resolution()->set_width(size.width());
    screen.mutable_resolution()->set_height(size.height());
    Q_EMIT sig_screenSelected(screen);
}

void DesktopToolBar::onChangeScreenAction(QAction* action)
{
    SelectScreenAction* screen_action = qobject_cast<SelectScreenAction*>(action);
    if (!screen_action)
        return;
    const proto::screen::Screen& screen = screen_action->screen();
    LOG(LS_INFO) << "[ACTION] Screen selected (id=" << screen.id()
                 << "title=" << QString::fromStdString(screen.title()) << ")";
    Q_EMIT sig_screenSelected(screen);
}

void DesktopToolBar::onSwitchSessionAction(QAction* action)
{
    LOG(LS_INFO) << "[ACTION] Switch session action:" << action->text();
    Q_EMIT sig_switchSession(action->data().toUInt());
}

void DesktopToolBar::onKeyCombinationAction(QAction* action)
{
    LOG(LS_INFO) << "[ACTION] Key combination:" << action->text();
    Q_EMIT sig_keyCombination(KeyCombinations::fromData(action->data().toInt()));
}

void DesktopToolBar::onMenuShow()
{
    auto_hide_->onMenuShow();
}

void DesktopToolBar::onMenuHide()
{
    auto_hide_->onMenuHide();
}

void DesktopToolBar::createAdditionalMenu()
{
    LOG(LS_INFO) << "Create additional menu";

    additional_menu_ = new QMenu(this);
    scale_group_ = new QActionGroup(additional_menu_);
    scale_group_->setExclusive(true);
    for (QAction* action : {ui_->action_scale100, ui_->action_scale90, ui_->action_scale80,
                            ui_->action_scale70, ui_->action_scale60, ui_->action_scale50})
    {
        scale_group_->addAction(action);
    }

    scale_menu_ = additional_menu_->addMenu(tr("Scale"));
    scale_menu_->addAction(ui_->action_fit_window);
    scale_menu_->addSeparator();
    scale_menu_->addActions(scale_group_->actions());

    updateScaleMenu();

    additional_menu_->addAction(ui_->action_autoscroll);
    additional_menu_->addSeparator();
    additional_menu_->addAction(ui_->action_send_key_combinations);
    additional_menu_->addSeparator();
    additional_menu_->addAction(ui_->action_screenshot);
    additional_menu_->addAction(ui_->action_start_recording);
    additional_menu_->addSeparator();
    additional_menu_->addAction(ui_->action_statistics);

    ui_->action_menu->setMenu(additional_menu_);
    setInstantPopup(ui_->toolbar, ui_->action_menu);

    connect(ui_->action_paste_clipboard_as_keystrokes, &QAction::triggered, this,
            &DesktopToolBar::sig_pasteAsKeystrokes);
    connect(scale_group_, &QActionGroup::triggered, this, &DesktopToolBar::onScaleAction);
    // triggered, not toggled: the checks made by updateScaleMenu are not the user's choice.
    connect(ui_->action_fit_window, &QAction::triggered, this, &DesktopToolBar::onFitWindowToggled);
    connect(ui_->action_screenshot, &QAction::triggered, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Take screenshot";
                Q_EMIT sig_takeScreenshot();
            });
    connectMenu(additional_menu_);
    connect(ui_->action_start_recording, &QAction::triggered, this,
            [this]() { startRecording(!recording_); });
}

void DesktopToolBar::updateScaleMenu()
{
    if (scale_ == ToolBarState::kFitWindow)
    {
        ui_->action_autoscroll->setEnabled(false);
        ui_->action_fit_window->setChecked(true);
        scale_group_->setEnabled(false);
        return;
    }

    ui_->action_autoscroll->setEnabled(true);
    ui_->action_fit_window->setChecked(false);
    scale_group_->setEnabled(true);
    scale_ = ToolBarState::menuPercentage(scale_);
    for (const auto& [action, value] : scaleEntries())
    {
        if (value == scale_)
            action->setChecked(true);
    }
}

void DesktopToolBar::onScaleAction(QAction* action)
{
    for (const auto& [entry, value] : scaleEntries())
    {
        if (entry != action)
            continue;
        scale_ = value;
        LOG(LS_INFO) << "[ACTION] Scale changed:" << scale_;
        Q_EMIT sig_scaleChanged();
        return;
    }
}

void DesktopToolBar::onFitWindowToggled(bool checked)
{
    ui_->action_autoscroll->setEnabled(!checked);
    scale_group_->setEnabled(!checked);

    qint64 checked_percentage = 0;
    for (const auto& [action, value] : scaleEntries())
    {
        if (action->isChecked())
            checked_percentage = value;
    }
    scale_ = ToolBarState::scaleAfterFitWindow(checked, checked_percentage);

    LOG(LS_INFO) << "[ACTION] Fit window changed (checked=" << checked << "scale=" << scale_ << ")";
    Q_EMIT sig_scaleChanged();
}

void DesktopToolBar::onToolAction(QAction* action)
{
    const int id = action->data().toInt();
    if (!action->property(kScriptProperty).toBool())
    {
        LOG(LS_INFO) << "[ACTION] Tool requested:" << action->text() << "(id:" << id << ")";
        Q_EMIT sig_executeTool(id);
        return;
    }

    LOG(LS_INFO) << "[ACTION] Script requested:" << action->text() << "(id:" << id << ")";
    if (!action->property(kConfirmProperty).toBool())
    {
        Q_EMIT sig_executeScript(id);
        return;
    }

    // Asked once the menu has closed; bound to the panel, so nothing runs after it is gone.
    const QString name = action->text();
    QMetaObject::invokeMethod(
        this,
        [this, id, name]()
        {
            const QString text =
                tr("Are you sure you want to run \"%1\" on the remote computer?").arg(name);
            if (MsgBox::question(this, text) == MsgBox::Yes)
                Q_EMIT sig_executeScript(id);
            else
                LOG(LS_INFO) << "[ACTION] Script rejected by user";
        },
        Qt::QueuedConnection);
}

void DesktopToolBar::showFullScreenButtons(bool show)
{
    LOG(LS_INFO) << "Show full screen buttons:" << show;
    ui_->action_minimize->setVisible(show);
    ui_->action_minimize->setEnabled(show);
    ui_->action_close->setVisible(show);
    ui_->action_close->setEnabled(show);

    const QList<QAction*> actions = ui_->toolbar->actions();
    for (qsizetype i = actions.indexOf(ui_->action_minimize) - 1; i >= 0; --i)
    {
        if (actions[i]->isSeparator())
        {
            actions[i]->setVisible(show);
            actions[i]->setEnabled(show);
            break;
        }
    }
    updateSize();
}

QList<std::pair<QAction*, qint64>> DesktopToolBar::scaleEntries() const
{
    return {{ui_->action_scale100, 100}, {ui_->action_scale90, 90}, {ui_->action_scale80, 80},
            {ui_->action_scale70, 70},   {ui_->action_scale60, 60}, {ui_->action_scale50, 50}};
}

void DesktopToolBar::updateKeyCombinationsVisibility()
{
    const bool show =
        !key_combinations_menu_->isEmpty() && !ui_->action_send_key_combinations->isChecked();
    ui_->action_key_combinations->setVisible(show);
    ui_->action_key_combinations->setEnabled(show);
    updateSize();
}

void DesktopToolBar::updateSize()
{
    ui_->toolbar->adjustSize();
    adjustSize();
}

void DesktopToolBar::showAction(QAction* action, bool show)
{
    DCHECK_ON_OBJECT_THREAD(this);
    action->setVisible(show);
    action->setEnabled(show);
    updateSize();
}

bool DesktopToolBar::askPowerQuestion(const QString& text)
{
    return MsgBox::question(this, text) == MsgBox::Yes;
}

bool DesktopToolBar::askRebootQuestion(const QString& text, bool* wait)
{
    AutoQPointer<MsgBox> box(
        new MsgBox(MsgBox::Question, tr("Confirmation"), text, MsgBox::Yes | MsgBox::No, this));
    box->setEscapeButton(MsgBox::No);
    if (wait_for_host_enabled_)
    {
        QCheckBox* check_box = new QCheckBox(tr("Wait for host"), box.get());
        check_box->setChecked(wait_for_host_);
        box->setCheckBox(check_box);
    }

    const int result = box->exec();
    // The panel may have gone inside the box's loop together with its box.
    if (!box || result != MsgBox::Yes)
        return false;

    if (wait_for_host_enabled_ && box->checkBox())
        wait_for_host_ = box->checkBox()->isChecked();
    *wait = wait_for_host_enabled_ && wait_for_host_;
    return true;
}

void DesktopToolBar::connectMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &DesktopToolBar::onMenuShow);
    connect(menu, &QMenu::aboutToHide, this, &DesktopToolBar::onMenuHide);
}
