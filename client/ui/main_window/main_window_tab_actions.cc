// The current tab's actions in the main window: the groups a tab hands over go into the menus
// and the tool bar while the tab is current, and leave with it.

#include "client/ui/main_window/main_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/main_window/tab_action_layout.h"
#include "ui_main_window.h"

#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QToolButton>

QMenu* MainWindow::menuForActionGroup(Tab::ActionRole role) const
{
    switch (role)
    {
        case Tab::ROLE_FILE:
            return ui_->menu_file;
        case Tab::ROLE_EDIT:
            return ui_->menu_edit;
        case Tab::ROLE_VIEW:
            return ui_->menu_view;
        case Tab::ROLE_ACTIONS:
            return ui_->menu_action;
        case Tab::ROLE_SESSION_TYPE:
            return ui_->menu_session_type;
        case Tab::ROLE_HELP:
            return ui_->menu_help;
    }
    return nullptr;
}

void MainWindow::installTabActions(Tab* tab)
{
    const Tab::ActionGroupList groups = tab->actionGroups();

    // The tab's actions lead the tool bar, ahead of the window's own.
    const QList<QAction*> own_toolbar_actions = ui_->toolbar->actions();
    QAction* anchor = own_toolbar_actions.isEmpty() ? nullptr : own_toolbar_actions.first();
    const QList<QAction*> toolbar_actions =
        TabActionLayout::toolbarActions(groups,
                                        [this]()
                                        {
                                            QAction* separator = new QAction(this);
                                            separator->setSeparator(true);
                                            return separator;
                                        });
    for (QAction* action : toolbar_actions)
    {
        ui_->toolbar->insertAction(anchor, action);
        tab_toolbar_actions_.append(action);
        if (action->isSeparator())
            continue;
        connect(action, &QAction::changed, this, &MainWindow::onTabActionChanged,
                Qt::UniqueConnection);
    }
    updateMenuButtons();

    for (const Tab::ActionGroup& group : groups)
    {
        QMenu* menu = menuForActionGroup(group.first);
        if (!menu)
            continue;

        QSet<QAction*> installed;
        for (const MenuActions& entry : std::as_const(tab_menu_actions_))
        {
            if (entry.first != menu)
                continue;
            for (const QPointer<QAction>& action : entry.second) installed.insert(action.data());
        }
        QAction* point = TabActionLayout::menuInsertionPoint(menu->actions(), installed);

        // Every group, also an empty one, ends with a separator in its menu.
        QList<QPointer<QAction>> inserted;
        for (QAction* action : group.second)
        {
            if (!action)
                continue;
            menu->insertAction(point, action);
            inserted.append(action);
        }
        inserted.append(menu->insertSeparator(point));
        tab_menu_actions_.append(MenuActions(menu, inserted));
        menu->menuAction()->setVisible(true);
    }

    updateSeparatorVisibility();
}

void MainWindow::removeTabActions()
{
    // Only the separators made here are deleted; the tab's own actions, separators included,
    // stay the tab's.
    for (const QPointer<QAction>& action : std::as_const(tab_toolbar_actions_))
    {
        if (!action)
            continue;
        if (!action->isSeparator())
            disconnect(action, &QAction::changed, this, &MainWindow::onTabActionChanged);
        ui_->toolbar->removeAction(action);
        if (action->isSeparator() && action->parent() == this)
            delete action.data();
    }
    tab_toolbar_actions_.clear();

    for (const MenuActions& entry : std::as_const(tab_menu_actions_))
    {
        QMenu* menu = entry.first;
        for (const QPointer<QAction>& action : entry.second)
        {
            if (!action)
                continue;
            menu->removeAction(action);
            if (action->isSeparator() && action->parent() == menu)
                delete action.data();
        }
        if (menu->actions().isEmpty())
            menu->menuAction()->setVisible(false);
    }
    tab_menu_actions_.clear();
}

void MainWindow::onTabActionChanged()
{
    updateMenuButtons();
    updateSeparatorVisibility();
}

void MainWindow::updateMenuButtons()
{
    // A click on an action with a menu opens the menu at once, also when the tab gives the
    // action its menu after the install (a desktop session's power menu comes with the host's
    // capabilities): Qt's own mode would wait for a long press.
    for (const QPointer<QAction>& action : std::as_const(tab_toolbar_actions_))
    {
        if (!action || action->isSeparator() || !action->menu())
            continue;
        if (auto* button = qobject_cast<QToolButton*>(ui_->toolbar->widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
    }
}

void MainWindow::updateSeparatorVisibility()
{
    TabActionLayout::updateSeparators(tab_toolbar_actions_);

    QSet<QMenu*> menus;
    for (const MenuActions& entry : std::as_const(tab_menu_actions_)) menus.insert(entry.first);
    for (QMenu* menu : std::as_const(menus))
        menu->menuAction()->setVisible(TabActionLayout::hasVisibleAction(menu->actions()));
}
