/*
 * Turns the current tab's action groups into a flat tool bar list, finds where a group enters a
 * menu, and settles which separators and menus have something to show. Results depend on the
 * arguments alone; updateSeparators is the one that changes the actions it is given.
 */
#include "client/ui/main_window/tab_action_layout.h"

// static
QList<QAction*> TabActionLayout::toolbarActions(const Tab::ActionGroupList& groups,
                                                const std::function<QAction*()>& make_separator)
{
    QList<QAction*> result;
    for (const Tab::ActionGroup& group : groups)
    {
        bool any = false;
        for (QAction* action : group.second)
        {
            if (!action || action->property(kMenuOnlyProperty).toBool())
                continue;
            result.append(action);
            any = true;
        }
        if (any)
            result.append(make_separator());
    }
    return result;
}

// static
QAction* TabActionLayout::menuInsertionPoint(const QList<QAction*>& menu_actions,
                                             const QSet<QAction*>& installed)
{
    for (QAction* action : menu_actions)
    {
        if (!installed.contains(action))
            return action;
    }
    return nullptr;
}

// static
void TabActionLayout::updateSeparators(const QList<QPointer<QAction>>& sequence)
{
    for (qsizetype i = 0; i < sequence.size(); ++i)
    {
        // A QPointer reads as null once its action is deleted, so a separator that is gone is
        // skipped here like an ordinary action.
        QAction* separator = sequence[i];
        if (!separator || !separator->isSeparator())
            continue;
        bool visible = false;
        for (qsizetype j = i - 1; j >= 0; --j)
        {
            QAction* action = sequence[j];
            if (!action)
                continue;
            // A hidden separator ends the search too: in a, s1, b, s2 with only a visible, s1
            // shows and s2 does not.
            if (action->isSeparator())
                break;
            if (action->isVisible())
            {
                visible = true;
                break;
            }
        }
        separator->setVisible(visible);
    }
}

// static
bool TabActionLayout::hasVisibleAction(const QList<QAction*>& actions)
{
    for (const QAction* action : actions)
    {
        // Entries must not be null, as each is dereferenced untested.
        if (!action->isSeparator() && action->isVisible())
            return true;
    }
    return false;
}
