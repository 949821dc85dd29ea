#include "client/ui/desktop/desktop_tool_bar.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/key_combinations.h"
#include "client/ui/desktop/panel_auto_hide.h"
#include "client/ui/desktop/tool_bar_state.h"
#include "ui_desktop_tool_bar.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QToolButton>

namespace
{

// Read by the main window: such actions go into its menus, never onto its tool bar.
const char kMenuOnlyProperty[] = "fyrelMenuOnly";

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
    setInstantPopup(ui_->action_switch_session);
    connectMenu(sessions_menu_);
    connect(sessions_group_, &QActionGroup::triggered, this,
            &DesktopToolBar::onSwitchSessionAction);

    key_combinations_menu_ = new QMenu(this);
    ui_->action_key_combinations->setMenu(key_combinations_menu_);
    setInstantPopup(ui_->action_key_combinations);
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

void DesktopToolBar::enableScreenSelect(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enableScreenSelect:" << enable;
    updateSize();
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

void DesktopToolBar::setInstantPopup(QAction* action)
{
    if (QToolButton* button = qobject_cast<QToolButton*>(ui_->toolbar->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}

void DesktopToolBar::connectMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &DesktopToolBar::onMenuShow);
    connect(menu, &QMenu::aboutToHide, this, &DesktopToolBar::onMenuHide);
}
