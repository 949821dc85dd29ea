#include "client/ui/desktop/panel_auto_hide.h"

#include "base/threading/thread_checker.h"

#include <QTimer>

PanelAutoHide::PanelAutoHide(std::function<bool()> pointer_inside, QObject* parent)
    : QObject(parent), pointer_inside_(std::move(pointer_inside)), hide_timer_(new QTimer(this))
{
    connect(hide_timer_, &QTimer::timeout, this, &PanelAutoHide::onTimeout);
}

PanelAutoHide::~PanelAutoHide() = default;

void PanelAutoHide::setDelays(std::chrono::milliseconds hide, std::chrono::milliseconds menu_check)
{
    DCHECK_ON_OBJECT_THREAD(this);
    hide_delay_ = hide;
    menu_check_delay_ = menu_check;
}

bool PanelAutoHide::isHidePending() const
{
    return hide_timer_->isActive();
}

void PanelAutoHide::collapseSoon()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!hide_timer_->isActive())
        hide_timer_->start(0);
}

void PanelAutoHide::stop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    hide_timer_->stop();
}

bool PanelAutoHide::onEnter(bool collapsed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (tabbed_)
        return false;
    pointer_outside_ = false;
    hide_timer_->stop();
    return allow_hide_ && collapsed;
}

void PanelAutoHide::onLeave()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (tabbed_)
        return;
    pointer_outside_ = true;
    if (allow_hide_)
        doDelayedHide();
}

void PanelAutoHide::onMenuShow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    allow_hide_ = false;
}

void PanelAutoHide::onMenuHide()
{
    DCHECK_ON_OBJECT_THREAD(this);
    allow_hide_ = true;
    // The menu swallowed the leave event: look where the pointer went once it is gone. Bound to
    // this object, so the check dies with the panel.
    QTimer::singleShot(menu_check_delay_, this,
                       [this]()
                       {
                           if (!allow_hide_)
                               return;
                           if (!pointer_inside_())
                               pointer_outside_ = true;
                           if (pointer_outside_)
                               doDelayedHide();
                       });
}

void PanelAutoHide::doDelayedHide()
{
    if (pinned_ || hide_timer_->isActive())
        return;
    hide_timer_->start(hide_delay_);
}

void PanelAutoHide::onTimeout()
{
    hide_timer_->stop();
    Q_EMIT sig_collapse();
}
