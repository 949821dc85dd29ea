#ifndef CLIENT_UI_SESSION_TEST_CLIENT_WINDOW_H
#define CLIENT_UI_SESSION_TEST_CLIENT_WINDOW_H

#include "client/session/session_state.h"
#include "client/ui/session/client_window.h"

#include <QCloseEvent>
#include <QList>

#include <memory>

// A session window for tests: no session road, but it records what its tab and the main window
// ask of it and keeps a state map of its own.
class TestClientWindow : public ClientWindow
{
public:
    explicit TestClientWindow(proto::peer::SessionType type = proto::peer::SESSION_TYPE_DESKTOP)
        : ClientWindow(type, nullptr)
    {
        resize(640, 480);
    }

    void setTabbedMode(bool tabbed) override { tabbed_calls.append(tabbed); }
    void applySettings() override { ++apply_settings_calls; }
    QVariantMap saveState() const override { return state; }
    void restoreState(const QVariantMap& restored) override { restored_states.append(restored); }

    void startFakeSession(const HostConfig& host)
    {
        setSessionState(std::make_shared<SessionState>(host, ProfileConfig(), sessionType(),
                                                       QStringLiteral("operator")));
    }
    using ClientWindow::onErrorOccurred;

    QList<bool> tabbed_calls;
    int apply_settings_calls = 0;
    int close_events = 0;
    // Counted also where the window itself is gone by the time the test looks.
    int* close_events_outside = nullptr;
    int reset_calls = 0;
    QVariantMap state;
    QList<QVariantMap> restored_states;

protected:
    void onInternalReset() override { ++reset_calls; }
    void onRegisterWorkers() override {}
    void onSessionStarted() override {}
    void closeEvent(QCloseEvent* event) override
    {
        ++close_events;
        if (close_events_outside)
            ++*close_events_outside;
        ClientWindow::closeEvent(event);
    }
};

#endif  // CLIENT_UI_SESSION_TEST_CLIENT_WINDOW_H
