// The panel's power commands: the Power menu, the confirmation each command asks for and the
// remembered "Wait for host" choice of the reboots. Part of DesktopToolBar (desktop_tool_bar.h).

#include "client/ui/desktop/desktop_tool_bar.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "common/ui/msg_box.h"
#include "messages/desktop_power.h"
#include "ui_desktop_tool_bar.h"

#include <QCheckBox>
#include <QMenu>

// Offers the power commands and lets one out only after the user has confirmed it. Enabling builds
// the Power menu, a pick in it reaches onPowerControl through the event loop, and a Yes there ends
// in sig_powerControl with the command and a wait flag. Only the two reboots can send the flag as
// true. Two members stand behind it: one says whether waiting is offered at all, the other
// remembers the last confirmed choice for the next reboot.
void DesktopToolBar::enablePowerControl(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enablePowerControl:" << enable;
    ui_->action_power_control->setVisible(enable);
    ui_->action_power_control->setEnabled(enable);

    if (enable)
    {
        // Made without a parent because power_menu_ owns it. Enabling twice replaces the menu
        // instead of adding the entries again.
        QMenu* menu = new QMenu();
        power_menu_.reset(menu);
        // The menu only borrows these actions from ui_, so they survive its deletion and can go
        // into the next one.
        menu->addAction(ui_->action_shutdown);
        menu->addAction(ui_->action_reboot);
        menu->addAction(ui_->action_reboot_safe_mode);
        menu->addSeparator();
        menu->addAction(ui_->action_logoff);
        menu->addAction(ui_->action_lock);
        ui_->action_power_control->setMenu(menu);
        setInstantPopup(ui_->action_power_control);
        // The confirmation opens once the menu has closed and the hide rules have seen it close.
        connect(menu, &QMenu::triggered, this, &DesktopToolBar::onPowerControl,
                Qt::QueuedConnection);
        connectMenu(menu);
    }
    else
    {
        // Detached first, so the action does not point to a menu that is being deleted.
        ui_->action_power_control->setMenu(nullptr);
        power_menu_.reset();
    }
    updateSize();
}

// Takes effect when the next reboot box opens. The remembered choice is left alone and is back
// when waiting is offered again.
void DesktopToolBar::enableWaitForHost(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "enableWaitForHost:" << enable;
    wait_for_host_enabled_ = enable;
}

// Tells the commands apart by the action's pointer; an action that is none of the five does
// nothing. Shutdown, logoff and lock always send wait as false.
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
        // askRebootQuestion writes this only on a Yes, and the refusal below returns without
        // reading it.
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

bool DesktopToolBar::askPowerQuestion(const QString& text)
{
    return MsgBox::question(this, text) == MsgBox::Yes;
}

bool DesktopToolBar::askRebootQuestion(const QString& text, bool* wait)
{
    // The box is a child of the panel and dies with it, even while it is open. On the stack it
    // would then be destroyed a second time; this pointer becomes null instead.
    AutoQPointer<MsgBox> box(
        new MsgBox(MsgBox::Question, tr("Confirmation"), text, MsgBox::Yes | MsgBox::No, this));
    // Escape counts as No.
    box->setEscapeButton(MsgBox::No);
    if (wait_for_host_enabled_)
    {
        // Starts from the choice made at the last confirmed reboot.
        QCheckBox* check_box = new QCheckBox(tr("Wait for host"), box.get());
        check_box->setChecked(wait_for_host_);
        box->setCheckBox(check_box);
    }

    // Kept in a local, because no member may be touched before the box is known to have survived.
    const int result = box->exec();
    // The panel may have gone inside the box's loop together with its box.
    if (!box || result != MsgBox::Yes)
        return false;

    // The choice is remembered only on a Yes: unticking it and pressing No changes nothing. The
    // check box is tested too, since enableWaitForHost may have been called while the box was
    // open. If waiting is not offered, |wait| becomes false even when the remembered choice is
    // true.
    if (wait_for_host_enabled_ && box->checkBox())
        wait_for_host_ = box->checkBox()->isChecked();
    *wait = wait_for_host_enabled_ && wait_for_host_;
    return true;
}
