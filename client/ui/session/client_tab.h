#ifndef CLIENT_UI_SESSION_CLIENT_TAB_H
#define CLIENT_UI_SESSION_CLIENT_TAB_H

#include "client/ui/main_window/tab.h"

#include <QPointer>

class ClientWindow;

// The tab that hosts one session window, and the only tab that can leave the tab bar: it hands
// its window out as a top-level window and takes it back. It passes the window's requests on to
// the main window as Tab signals, turns the window's closing into a request to close the tab,
// and takes its action groups and saved state from the window. All session tabs of one session
// type share one saved state.
//
// GUI thread only; owned by the main window's tab widget. The window is a child of the tab while
// attached and a top-level window while detached; the tab's destructor closes and deletes it
// either way.
class ClientTab : public Tab
{
    Q_OBJECT

public:
    static constexpr char kWindowKey[] = "window";

    ClientTab(ClientWindow* client_window, QWidget* parent);
    ~ClientTab() override;

    // Null once the window is gone.
    ClientWindow* clientWindow() const { return client_window_; }

    bool isDetachable() const override;
    bool isDetached() const override;
    void detachToWindow() override;
    void attachToTab() override;
    QWidget* detachedWindow() const override;
    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    void activate() override;
    void deactivate() override;
    ActionGroupList actionGroups() const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void scheduleRepaint();

    QPointer<ClientWindow> client_window_;
    // The same window as a plain object, only to recognise its events: while the window is being
    // destroyed it is no ClientWindow any more, and the guarded pointer must not be read then.
    const QObject* const watched_window_;
    bool destroying_ = false;
    bool repaint_pending_ = false;

    Q_DISABLE_COPY(ClientTab)
};

#endif  // CLIENT_UI_SESSION_CLIENT_TAB_H
