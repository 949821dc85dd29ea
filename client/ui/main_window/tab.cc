/*
 * Supplies the base behaviour of a page: it keeps the page's type and action groups, and its
 * virtual methods answer as a page that cannot be detached, has no search text and agrees to
 * close.
 */
#include "client/ui/main_window/tab.h"

#include "base/threading/thread_checker.h"

Tab::Tab(Type type, const QString& object_name, QWidget* parent) : QWidget(parent), type_(type)
{
    setAutoFillBackground(true);
    setObjectName(object_name);
}

Tab::~Tab() = default;

bool Tab::isClosable() const
{
    // A range test on the enum's order, so a new closable type must fall between these two values.
    return type_ >= TYPE_SESSION && type_ <= TYPE_PROFILES;
}

void Tab::addActions(ActionRole role, const QList<QAction*>& actions)
{
    DCHECK_ON_OBJECT_THREAD(this);
    action_groups_.append(ActionGroup(role, actions));
}

bool Tab::isDetachable() const
{
    return false;
}

bool Tab::isDetached() const
{
    return false;
}

void Tab::detachToWindow() {}

void Tab::attachToTab() {}

QWidget* Tab::detachedWindow() const
{
    return nullptr;
}

bool Tab::confirmClose()
{
    return true;
}

QString Tab::searchText() const
{
    return QString();
}

void Tab::searchTextChanged(const QString& /* text */) {}

Tab::ActionGroupList Tab::actionGroups() const
{
    return action_groups_;
}
