#ifndef CLIENT_UI_MAIN_WINDOW_SESSION_WINDOW_FACTORY_H
#define CLIENT_UI_MAIN_WINDOW_SESSION_WINDOW_FACTORY_H

#include "messages/desktop_control.pb.h"
#include "messages/peer.pb.h"

#include <QSize>

#include <functional>

class ClientWindow;

// Makes the session window of a session type, for the main window: one row per kind of window.
// A type without a row opens nothing. Tests put windows of their own in a row.
//
// GUI thread only. The windows it makes have no parent; the caller owns them.
class SessionWindowFactory
{
public:
    // |desktop_config| is the configuration a desktop window starts with; other windows ignore it.
    using Maker = std::function<ClientWindow*(const proto::control::Config& desktop_config)>;

    // Null when |type| has no window.
    static ClientWindow* create(proto::peer::SessionType type,
                                const proto::control::Config& desktop_config);
    // Replaces the row of |type|; an empty maker removes it.
    static void setMaker(proto::peer::SessionType type, Maker maker);
    // The row of |type|; empty when there is none (for tests that put it back after them).
    static Maker maker(proto::peer::SessionType type);

    // The desktop configuration for a session that opens in a tab whose pages measure
    // |page_size| (empty when the tab widget has none) at |pixel_ratio|: the host is asked for
    // that area in device pixels, unless the profile turned it off or the session opens detached.
    static proto::control::Config desktopConfig(const proto::control::Config& profile_config,
                                                bool detached, const QSize& page_size,
                                                qreal pixel_ratio);
};

#endif  // CLIENT_UI_MAIN_WINDOW_SESSION_WINDOW_FACTORY_H
