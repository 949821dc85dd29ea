// The panel's menu: the Scale submenu (fit to the window or a percentage), auto scroll, sending
// key combinations, the screenshot, the recording and the statistics. Part of DesktopToolBar
// (desktop_tool_bar.h).

#include "client/ui/desktop/desktop_tool_bar.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/tool_bar_state.h"
#include "ui_desktop_tool_bar.h"

#include <QActionGroup>
#include <QMenu>

// Builds the panel's menu and keeps scale_, the Scale entries and the recording entry in step.
// scale_ holds either the fit-to-window value or a percentage. updateScaleMenu carries it into the
// checks, while the user's clicks take the other way through onScaleAction and onFitWindowToggled,
// which store the new value first and then emit a signal without arguments, so a receiver reads
// scale(). The menu has to be built before updateScaleMenu runs, because the scale group is null
// until then.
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
    setInstantPopup(ui_->action_menu);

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
    // One action both starts and stops: a click asks for the opposite of recording_, which
    // startRecording then updates.
    connect(ui_->action_start_recording, &QAction::triggered, this,
            [this]() { startRecording(!recording_); });
}

// Shows scale_ in the menu without emitting a signal. Fit to window excludes auto scroll and the
// percentages, so both are disabled; the percentage checked before keeps its check, and
// onFitWindowToggled can still find it.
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
    // scale_ itself is replaced, so that scale() and the checked entry agree. A result of 70
    // checks the 70 entry, and the exclusive group unchecks the one before it.
    scale_ = ToolBarState::menuPercentage(scale_);
    for (const auto& [action, value] : scaleEntries())
    {
        if (value == scale_)
            action->setChecked(true);
    }
}

// Looks the action up among the six entries. An action that is not there changes nothing and emits
// nothing.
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

// By the time triggered arrives the check has already changed, so |checked| is the new state.
void DesktopToolBar::onFitWindowToggled(bool checked)
{
    ui_->action_autoscroll->setEnabled(!checked);
    scale_group_->setEnabled(!checked);

    // Disabling the group does not uncheck its actions. With 70 checked, the loop finds 70 both
    // when the fit is switched on and when it is switched off again; 0 stands for no checked
    // percentage.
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

// The same six actions are listed in createAdditionalMenu, which puts them into the group and the
// submenu. A new percentage has to be added in both places, or it is either missing from the menu
// or ignored when clicked.
QList<std::pair<QAction*, qint64>> DesktopToolBar::scaleEntries() const
{
    return {{ui_->action_scale100, 100}, {ui_->action_scale90, 90}, {ui_->action_scale80, 80},
            {ui_->action_scale70, 70},   {ui_->action_scale60, 60}, {ui_->action_scale50, 50}};
}

// Does no recording itself: it sets what the next click will offer and announces the state. A call
// with the state already set emits the signal again.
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
    // Stored before the signal, so that a click triggered from a receiver already toggles from the
    // new state.
    recording_ = enable;
    Q_EMIT sig_recordingStateChanged(enable);
}
