#ifndef CLIENT_UI_MANAGEMENT_CONTENT_WIDGET_H
#define CLIENT_UI_MANAGEMENT_CONTENT_WIDGET_H

#include <QAction>
#include <QVariantMap>
#include <QWidget>

class QHeaderView;

// A page of the management tab's page area. Gives each page its fixed kind, the view state the
// tab saves with its own, the optional Reload and Save behind the tab's actions, and the column
// menu with which a list page lets the user hide and show columns. Shows nothing itself.
//
// GUI thread only; made by the management tab with the tab as parent and destroyed with it.
class ContentWidget : public QWidget
{
    Q_OBJECT

public:
    // Not the numbering of the sidebar's item kinds: the tab maps those explicitly.
    enum Type
    {
        LOCAL_GROUP = 0,
        ROUTER_STATUS = 1,
        ROUTER_GROUP = 2,
        SEARCH = 3,
        ROUTER_USERS = 4,
        ROUTER_CLIENTS = 5,
        ROUTER_RELAYS = 6,
        ROUTER_HOSTS = 7,
        ROUTER_TEMP_HOSTS = 8,
        ROUTER_QS_HOSTS = 9,
        ROUTER_ACCESS_LOG = 10
    };

    ContentWidget(Type type, QWidget* parent);
    ~ContentWidget() override;

    Type contentType() const { return type_; }

    virtual QVariantMap saveState() = 0;
    virtual void restoreState(const QVariantMap& state) = 0;
    virtual bool canReload() const;
    virtual void reload();
    virtual bool canSave() const;
    virtual void save();

protected:
    // The column menu of a list page's header at |pos| (header viewport coordinates): one
    // checkable entry per column but the first, which always stays visible.
    void execColumnMenu(QHeaderView* header, const QPoint& pos);

private:
    const Type type_;

    Q_DISABLE_COPY(ContentWidget)
};

#endif  // CLIENT_UI_MANAGEMENT_CONTENT_WIDGET_H
