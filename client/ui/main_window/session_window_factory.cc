/*
 * Maps each session type to a function that makes its window, and computes the config a desktop
 * session starts with. create(), maker() and setMaker() share one table for the whole process,
 * filled on first use, so a replaced row affects every later create(). The table has no lock, so
 * these calls belong on one thread.
 */
#include "client/ui/main_window/session_window_factory.h"

#include "client/ui/chat/chat_window.h"
#include "client/ui/desktop/desktop_window.h"
#include "client/ui/file_transfer/file_transfer_window.h"
#include "client/ui/sys_info/system_info_window.h"
#include "client/ui/terminal/terminal_window.h"

#include <map>

namespace
{

// Only the desktop maker uses the config; the others take it so that all rows have one signature.
void addTerminalAndChatRows(std::map<int, SessionWindowFactory::Maker>* rows)
{
    (*rows)[proto::peer::SESSION_TYPE_TERMINAL] = [](const proto::control::Config&)
    {
        return static_cast<ClientWindow*>(new TerminalWindow());
    };
    (*rows)[proto::peer::SESSION_TYPE_CHAT] = [](const proto::control::Config&)
    {
        return static_cast<ClientWindow*>(new ChatWindow());
    };
}

void addSystemInfoRow(std::map<int, SessionWindowFactory::Maker>* rows)
{
    (*rows)[proto::peer::SESSION_TYPE_SYSTEM_INFO] = [](const proto::control::Config&)
    {
        return static_cast<ClientWindow*>(new SystemInfoWindow(nullptr));
    };
}

void addDesktopRow(std::map<int, SessionWindowFactory::Maker>* rows)
{
    (*rows)[proto::peer::SESSION_TYPE_DESKTOP] = [](const proto::control::Config& config)
    { return static_cast<ClientWindow*>(new DesktopWindow(config, nullptr)); };
}

void addFileTransferRow(std::map<int, SessionWindowFactory::Maker>* rows)
{
    (*rows)[proto::peer::SESSION_TYPE_FILE_TRANSFER] = [](const proto::control::Config&)
    {
        return static_cast<ClientWindow*>(new FileTransferWindow());
    };
}

// The rows: each kind of session window adds its maker here.
std::map<int, SessionWindowFactory::Maker>& makers()
{
    // Built on the first call, so the rows are there however early that comes. Callers get a
    // reference to this one map, which is how setMaker() changes last.
    static std::map<int, SessionWindowFactory::Maker> rows = []
    {
        std::map<int, SessionWindowFactory::Maker> made;
        addTerminalAndChatRows(&made);
        addSystemInfoRow(&made);
        addDesktopRow(&made);
        addFileTransferRow(&made);
        return made;
    }();
    return rows;
}

}  // namespace

// static
ClientWindow* SessionWindowFactory::create(proto::peer::SessionType type,
                                           const proto::control::Config& desktop_config)
{
    const auto it = makers().find(static_cast<int>(type));
    // Null tells the caller that the type has no window. The check for an empty maker matters
    // because calling an empty std::function throws.
    if (it == makers().end() || !it->second)
        return nullptr;
    return it->second(desktop_config);
}

// static
void SessionWindowFactory::setMaker(proto::peer::SessionType type, Maker maker)
{
    // An empty maker removes the row, so a value saved from maker() can be passed back even if the
    // type had none.
    if (maker)
        makers()[static_cast<int>(type)] = std::move(maker);
    else
        makers().erase(static_cast<int>(type));
}

// static
SessionWindowFactory::Maker SessionWindowFactory::maker(proto::peer::SessionType type)
{
    const auto it = makers().find(static_cast<int>(type));
    // Returns a copy, which stays usable after the row is replaced or erased.
    return it == makers().end() ? Maker() : it->second;
}

// static
proto::control::Config SessionWindowFactory::desktopConfig(
    const proto::control::Config& profile_config, bool detached, const QSize& page_size,
    qreal pixel_ratio)
{
    proto::control::Config config = profile_config;
    // The profile's own size stands when there is no tab area to match: a detached window, the
    // option turned off, or a page with a width or height of zero or less.
    if (detached || config.disable_preferred_size() || page_size.isEmpty())
        return config;
    proto::control::Size* size = config.mutable_preferred_size();
    // Scales to device pixels and drops the fraction: a page 1001 wide at 1.5 gives 1501.5, stored
    // as 1501.
    size->set_width(static_cast<int32_t>(page_size.width() * pixel_ratio));
    size->set_height(static_cast<int32_t>(page_size.height() * pixel_ratio));
    return config;
}
