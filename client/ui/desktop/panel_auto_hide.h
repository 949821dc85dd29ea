#ifndef CLIENT_UI_DESKTOP_PANEL_AUTO_HIDE_H
#define CLIENT_UI_DESKTOP_PANEL_AUTO_HIDE_H

#include <QObject>

#include <chrono>
#include <functional>

class QTimer;

// When the desktop tool bar collapses to its handle: a second after the pointer left it, unless
// it is pinned or one of its menus is open; when a menu closes with the pointer outside, half a
// second later it counts as left. Expanding is the panel's own business (the pointer entered);
// this only says whether it may. No widgets, so the rules are tested with shortened delays.
//
// GUI thread; a child of the panel.
class PanelAutoHide : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kHideDelay{1000};
    static constexpr std::chrono::milliseconds kMenuCheckDelay{500};

    // |pointer_inside| is asked once a menu has closed; it is not called after the object dies.
    PanelAutoHide(std::function<bool()> pointer_inside, QObject* parent);
    ~PanelAutoHide() override;

    void setDelays(std::chrono::milliseconds hide, std::chrono::milliseconds menu_check);

    void setPinned(bool pinned) { pinned_ = pinned; }
    bool isPinned() const { return pinned_; }
    void setTabbed(bool tabbed) { tabbed_ = tabbed; }

    bool allowHide() const { return allow_hide_; }
    bool pointerOutside() const { return pointer_outside_; }
    bool isHidePending() const;

    // Collapses as soon as the event loop runs (0 ms), unless a collapse is pending already.
    void collapseSoon();
    void stop();

    // The pointer entered the panel; true when the panel is to expand now (it is collapsed and no
    // menu holds it).
    bool onEnter(bool collapsed);
    void onLeave();
    void onMenuShow();
    void onMenuHide();

Q_SIGNALS:
    void sig_collapse();

private:
    void doDelayedHide();
    void onTimeout();

    std::function<bool()> pointer_inside_;
    QTimer* hide_timer_;  // A child.
    std::chrono::milliseconds hide_delay_ = kHideDelay;
    std::chrono::milliseconds menu_check_delay_ = kMenuCheckDelay;
    bool allow_hide_ = true;
    bool pointer_outside_ = true;
    bool pinned_ = false;
    bool tabbed_ = false;

    Q_DISABLE_COPY(PanelAutoHide)
};

#endif  // CLIENT_UI_DESKTOP_PANEL_AUTO_HIDE_H
