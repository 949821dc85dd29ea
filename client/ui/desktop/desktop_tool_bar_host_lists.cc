// The panel's menus made from the host's lists: the screens with the resolutions of the captured
// one, and the user sessions to switch to. Part of DesktopToolBar (desktop_tool_bar.h).

#include "client/ui/desktop/desktop_tool_bar.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/screen_entries.h"
#include "client/ui/desktop/select_screen_action.h"
#include "client/ui/desktop/session_entries.h"
#include "messages/desktop_control.h"
#include "messages/desktop_screen.h"
#include "ui_desktop_tool_bar.h"

#include <QActionGroup>
#include <QHash>
#include <QIcon>
#include <QMenu>

// Turns the host's screen list and session list into actions of the panel, and turns the user's
// picks among them into signals. Each setter throws away the actions of the previous list before
// it makes new ones, so a pointer to such an action must not be kept across a call. Applying a
// screen list also stores the current screen id and resolution, which the resolution handler later
// compares with and sends. The ids and sizes travel inside the actions, and the handlers read them
// back from there. Nothing changes on the panel when a pick is made: the signal goes out, and the
// next list brings the new state.
void DesktopToolBar::setScreenList(const proto::screen::ScreenList& screen_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Setting up a new list of screens (screens:" << screen_list.screen_size()
                 << "resolutions:" << screen_list.resolution_size() << ")";

    // A deleted QAction leaves its tool bar and its group by itself, so neither needs cleaning.
    // The list holds dangling pointers until it is cleared.
    qDeleteAll(screen_actions_);
    screen_actions_.clear();
    // The resolution actions belong to this menu, so clear() deletes them. The menu itself
    // outlives the deleted action that opened it, because an action does not own its menu.
    resolutions_menu_->clear();

    const ScreenEntries entries(screen_list);
    // Kept in members because onChangeResolutionAction needs them after |entries| is gone.
    current_resolution_ = entries.currentResolution();
    current_screen_id_ = entries.currentScreenId();

    // Entries of one kind share their icon: from the tenth monitor on they all show the same.
    QHash<QString, QIcon> icons;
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
        auto icon = icons.find(entry.icon);
        if (icon == icons.end())
            icon = icons.insert(entry.icon, QIcon(entry.icon));
        action->setIcon(*icon);

        if (entry.kind != ScreenEntries::Kind::RESOLUTION_SELECTION)
        {
            action->setCheckable(true);
            screens_group_->addAction(action);
            action->setChecked(entry.checked);
        }
        // The menu is still empty here. It is filled further down, which works because the action
        // holds a pointer to the same menu.
        if (entry.has_resolutions_menu)
            action->setMenu(resolutions_menu_);
        // A hidden entry is still inserted and listed, so it is deleted with the others on the
        // next call.
        if (!entry.visible)
            action->setVisible(false);
        screen_actions_.append(action);

        // Connected after the initial check, which is the host's state, not a choice.
        if (entry.kind != ScreenEntries::Kind::RESOLUTION_SELECTION)
        {
            // toggled also fires for an entry that loses its check. Without the filter below, the
            // screen being left would be selected again.
            connect(action, &QAction::toggled, this,
                    [this, action](bool checked)
                    {
                        if (checked)
                            onChangeScreenAction(action);
                    });
        }
    }
    // Into the tool bar together, once every entry is made.
    ui_->toolbar->insertActions(ui_->action_power_control, screen_actions_);
    // Only now do the buttons exist: a tool bar makes the button of an action when the action is
    // inserted.
    for (QAction* action : std::as_const(screen_actions_))
    {
        if (action->menu())
            setInstantPopup(action);
    }

    for (const ScreenEntries::Resolution& resolution : entries.resolutions())
    {
        QAction* action =
            resolutions_menu_->addAction(ScreenEntries::resolutionText(resolution.size));
        // The handler reads this size back, so the text of the entry can change freely.
        action->setData(resolution.size);
        action->setCheckable(true);
        action->setChecked(resolution.checked);
        resolutions_group_->addAction(action);
    }

    updateSize();
    // The screen actions handed out before this call are deleted by now, so whoever shows them has
    // to fetch the new ones.
    Q_EMIT sig_actionsChanged();
}

// Sends the current screen's id with the new size. With 1920x1080 current, picking 1280x1024 emits
// that id with 1280x1024, while picking 1920x1080 emits nothing. current_resolution_ is not
// touched here and follows with the next screen list.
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
    // A plain QAction, such as the "Resolution selection" entry, fails the cast and selects
    // nothing.
    SelectScreenAction* screen_action = qobject_cast<SelectScreenAction*>(action);
    if (!screen_action)
        return;
    const proto::screen::Screen& screen = screen_action->screen();
    LOG(LS_INFO) << "[ACTION] Screen selected (id=" << screen.id()
                 << "title=" << QString::fromStdString(screen.title()) << ")";
    Q_EMIT sig_screenSelected(screen);
}

void DesktopToolBar::setSessionList(const proto::control::SessionList& session_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A list longer than the menu is not printed whole: it could fill the log.
    if (session_list.session_size() > SessionEntries::kMaxEntries)
    {
        LOG(LS_WARNING) << "Session list cut to" << SessionEntries::kMaxEntries << "of"
                        << session_list.session_size() << "sessions";
    }
    else
    {
        LOG(LS_INFO) << "Received:" << session_list;
    }

    // An empty list hides the button and leaves the menu without entries.
    const bool has_sessions = session_list.session_size() > 0;
    ui_->action_switch_session->setVisible(has_sessions);
    ui_->action_switch_session->setEnabled(has_sessions);

    // These actions are children of the panel, not of the menu, so clearing the menu would only
    // detach them and they would pile up with each list.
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

// The id comes from the action's data, where setSessionList put it. There is no comparison with
// the current session here.
void DesktopToolBar::onSwitchSessionAction(QAction* action)
{
    LOG(LS_INFO) << "[ACTION] Switch session action:" << action->text();
    Q_EMIT sig_switchSession(action->data().toUInt());
}
