#ifndef CLIENT_UI_MAIN_WINDOW_TAB_H
#define CLIENT_UI_MAIN_WINDOW_TAB_H

#include "client/config/host_config.h"
#include "messages/peer.pb.h"

#include <QAction>
#include <QList>
#include <QPoint>
#include <QVariantMap>
#include <QWidget>

#include <utility>

// A page of the main window's tab widget. The main window deals with every page only through
// this class: the kind of the page, the groups of actions it wants in the window's menus and tool
// bar, activation, its saved state (per database, under "tab_state/<object name>"), detaching into
// a window of its own, and closing. The page asks things of the main window through its signals.
//
// GUI thread only; owned by the main window's tab widget once added.
class Tab : public QWidget
{
    Q_OBJECT

public:
    // Also decides whether the user may close the tab: only the management tab may not.
    enum Type : int
    {
        TYPE_MANAGEMENT = 0,
        TYPE_SESSION = 1,
        TYPE_SETTINGS = 2,
        TYPE_CREDENTIALS = 3,
        TYPE_PROFILES = 4
    };
    Q_ENUM(Type)

    // The main-window menu a group of actions goes to, in menu-bar order. Any other value puts
    // the group in the tool bar only (the fixed type makes every int a valid role).
    enum ActionRole : int
    {
        ROLE_FILE = 0,
        ROLE_EDIT = 1,
        ROLE_VIEW = 2,
        ROLE_ACTIONS = 3,
        ROLE_SESSION_TYPE = 4,
        ROLE_HELP = 5
    };
    Q_ENUM(ActionRole)

    // The actions belong to the tab or its children, never to the list or the main window.
    using ActionGroup = std::pair<ActionRole, QList<QAction*>>;
    using ActionGroupList = QList<ActionGroup>;

    Tab(Type type, const QString& object_name, QWidget* parent);
    ~Tab() override;

    Type tabType() const { return type_; }
    bool isClosable() const;

    bool isVisibleBeforeFullscreen() const { return visible_before_fullscreen_; }
    void setVisibleBeforeFullscreen(bool visible) { visible_before_fullscreen_ = visible; }

    // For subclass constructors. Raises no sig_actionsChanged.
    void addActions(ActionRole role, const QList<QAction*>& actions);

    virtual bool isDetachable() const;
    virtual bool isDetached() const;
    virtual void detachToWindow();
    virtual void attachToTab();
    virtual QWidget* detachedWindow() const;
    virtual QVariantMap saveState() = 0;
    virtual void restoreState(const QVariantMap& state) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    // False keeps the tab open.
    virtual bool confirmClose();
    virtual QString searchText() const;
    virtual void searchTextChanged(const QString& text);
    virtual ActionGroupList actionGroups() const;

Q_SIGNALS:
    void sig_titleChanged(const QString& title);
    void sig_closeRequested();
    void sig_dragMove(const QPoint& global_pos);
    void sig_dragFinished(const QPoint& global_release_pos);
    void sig_fullscreenRequested(bool enabled);
    void sig_minimizeRequested();
    void sig_showRequested();
    void sig_actionsChanged();
    void sig_connectRequested(const HostConfig& host, proto::peer::SessionType session_type);
    void sig_clearSearch();

private:
    const Type type_;
    ActionGroupList action_groups_;
    bool visible_before_fullscreen_ = false;

    Q_DISABLE_COPY(Tab)
};

#endif  // CLIENT_UI_MAIN_WINDOW_TAB_H
