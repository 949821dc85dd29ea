#ifndef CLIENT_UI_DESKTOP_DESKTOP_TOOL_BAR_H
#define CLIENT_UI_DESKTOP_DESKTOP_TOOL_BAR_H

#include "base/memory/scoped_qpointer.h"
#include "client/ui/desktop/host_os.h"
#include "client/ui/main_window/tab.h"
#include "messages/desktop_control.pb.h"
#include "messages/desktop_power.pb.h"
#include "messages/desktop_screen.pb.h"
#include "messages/desktop_tools.pb.h"
#include "messages/peer.pb.h"

#include <QFrame>
#include <QKeyCombination>
#include <QList>
#include <QSize>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <utility>

class PanelAutoHide;
class QActionGroup;
class QMenu;
namespace Ui
{
class DesktopToolBar;
}

// The session panel of the desktop window: a raised frame laid over the top edge of the remote
// picture, with the session's commands and, under them, a handle. It collapses to the handle a
// second after the pointer left it, unless pinned or while one of its menus is open. It never
// talks to the host: every command leaves as a signal, and the window feeds it the host's system,
// capabilities, screens, user sessions and tools through the setters. In a tab of the main window
// it hides itself and hands its actions to the main window in groups.
//
// Its parts sit in files of their own: the power commands (desktop_tool_bar_power.cc), the
// screens and user sessions (desktop_tool_bar_host_lists.cc), the Tools menu
// (desktop_tool_bar_tools.cc) and the panel's menu with the scale (desktop_tool_bar_menu.cc).
//
// GUI thread; a child of the desktop window.
class DesktopToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit DesktopToolBar(QWidget* parent);
    ~DesktopToolBar() override;

    void setTabbedMode(bool tabbed);
    Tab::ActionGroupList tabActionGroups() const;

    QVariantMap saveState() const;
    void restoreState(const QVariantMap& state);

    bool isPanelHidden() const;
    bool isPanelPinned() const;
    bool autoScrolling() const;
    qint64 scale() const { return scale_; }

    void setSendKeyCombinations(bool enable);
    void setHostOs(HostOs os);

    void enableTextChat(bool enable);
    void enableTerminal(bool enable);
    void enableSystemInfo(bool enable);
    void enableTaskManager(bool enable);
    void enableRebootInSafeMode(bool enable);
    void enableCtrlAltDelFeature(bool enable);
    void enablePasteAsKeystrokesFeature(bool enable);
    void enablePowerControl(bool enable);
    void enableWaitForHost(bool enable);
    void enableScreenSelect(bool enable);

    void setScreenList(const proto::screen::ScreenList& screen_list);
    void setSessionList(const proto::control::SessionList& session_list);
    void setToolList(const proto::tools::ToolList& tool_list);
    void startRecording(bool enable);
    QString scriptName(int id) const;

    // For tests: shorter collapse delays.
    void setHideDelays(std::chrono::milliseconds hide, std::chrono::milliseconds menu_check);

Q_SIGNALS:
    void sig_pasteAsKeystrokes();
    void sig_keyCombination(QKeyCombination key_secuence);
    void sig_sendKeyCombinationsChanged(bool enable);
    void sig_switchToFullscreen(bool fullscreen);
    void sig_switchToAutosize();
    void sig_screenSelected(const proto::screen::Screen& screen);
    void sig_scaleChanged();
    void sig_takeScreenshot();
    void sig_startSession(proto::peer::SessionType session_type);
    void sig_powerControl(proto::power::Control_Action action, bool wait);
    void sig_startTaskManager();
    void sig_executeTool(int tool_id);
    void sig_executeScript(int script_id);
    void sig_startStatistics();
    void sig_minimizeSession();
    void sig_closeSession();
    void sig_showHidePanel();
    void sig_recordingStateChanged(bool enable);
    void sig_switchSession(quint32 session_id);
    void sig_actionsChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private Q_SLOTS:
    void onHideTimer();
    void onFullscreenButton(bool checked);
    void onAutosizeButton();
    void onCtrlAltDel();
    void onPowerControl(QAction* action);
    void onChangeResolutionAction(QAction* action);
    void onChangeScreenAction(QAction* action);
    void onSwitchSessionAction(QAction* action);
    void onKeyCombinationAction(QAction* action);
    void onMenuShow();
    void onMenuHide();

private:
    void createAdditionalMenu();
    void updateScaleMenu();
    void onScaleAction(QAction* action);
    void onFitWindowToggled(bool checked);
    void onToolAction(QAction* action);
    // The six percentages of the Scale menu with their values.
    QList<std::pair<QAction*, qint64>> scaleEntries() const;
    void showFullScreenButtons(bool show);
    void updateKeyCombinationsVisibility();
    void updateSize();
    void showAction(QAction* action, bool show);
    // Yes only: any other end of the box is a refusal.
    bool askPowerQuestion(const QString& text);
    // Yes only; |wait| gets the "Wait for host" choice.
    bool askRebootQuestion(const QString& text, bool* wait);
    // Opens the menu of |action|'s button on the press, not after a hold.
    void setInstantPopup(QAction* action);
    void connectMenu(QMenu* menu);

    std::unique_ptr<Ui::DesktopToolBar> ui_;

    PanelAutoHide* auto_hide_;  // A child.
    bool is_tabbed_ = false;
    bool wait_for_host_ = true;
    bool wait_for_host_enabled_ = true;
    qint64 scale_ = -1;
    bool recording_ = false;
    QSize current_resolution_{-1, -1};
    qint64 current_screen_id_ = -1;

    QList<QAction*> screen_actions_;   // Children of the tool bar.
    QActionGroup* screens_group_;      // A child.
    QMenu* resolutions_menu_;          // A child.
    QActionGroup* resolutions_group_;  // A child of the menu.
    QMenu* sessions_menu_;             // A child.
    QActionGroup* sessions_group_;     // A child of the menu.
    QList<QAction*> session_actions_;  // Children of the panel.
    QMenu* key_combinations_menu_;     // A child.
    ScopedQPointer<QMenu> power_menu_;
    ScopedQPointer<QMenu> tools_menu_;
    QMenu* additional_menu_ = nullptr;     // A child.
    QMenu* scale_menu_ = nullptr;          // A child of the advanced menu.
    QActionGroup* scale_group_ = nullptr;  // A child of the advanced menu.

    Q_DISABLE_COPY(DesktopToolBar)
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_TOOL_BAR_H
