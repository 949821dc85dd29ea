#ifndef CLIENT_UI_MAIN_WINDOW_TAB_ACTION_LAYOUT_H
#define CLIENT_UI_MAIN_WINDOW_TAB_ACTION_LAYOUT_H

#include "client/ui/main_window/tab.h"

#include <QAction>
#include <QList>
#include <QPointer>
#include <QSet>

#include <functional>

// The rules by which the main window merges the current tab's action groups into its tool bar
// and menus, as plain code over actions: which actions reach the tool bar and where separators
// go, where a group goes in a menu, and which separators and menus have anything to show.
//
// No state; used on the GUI thread, where the actions live.
class TabActionLayout
{
public:
    // An action with this dynamic property set to true is shown in its menu only.
    static constexpr char kMenuOnlyProperty[] = "fyrelMenuOnly";

    // The tool bar's part of |groups|, in order: each group's actions that are not menu-only,
    // followed by a separator from |make_separator|. A group with no such action gets none.
    static QList<QAction*> toolbarActions(const Tab::ActionGroupList& groups,
                                          const std::function<QAction*()>& make_separator);

    // Where the next group goes in a menu that holds |menu_actions|: in front of the first
    // action that is not among |installed| (what earlier groups put there), so that the tab's
    // groups lead the menu in their order. Null, meaning the end, when there is no such action.
    static QAction* menuInsertionPoint(const QList<QAction*>& menu_actions,
                                       const QSet<QAction*>& installed);

    // Shows each separator of |sequence| exactly when a visible action stands between it and the
    // previous separator (or the start). Entries whose action is gone are skipped.
    static void updateSeparators(const QList<QPointer<QAction>>& sequence);

    // Whether a menu holding |actions| has a visible action that is not a separator.
    static bool hasVisibleAction(const QList<QAction*>& actions);

private:
    TabActionLayout() = delete;
};

#endif  // CLIENT_UI_MAIN_WINDOW_TAB_ACTION_LAYOUT_H
