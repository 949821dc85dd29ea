#include "client/ui/desktop/screen_entries.h"

#include "base/logging.h"

#include <algorithm>

namespace
{

const char kComputerIcon[] = ":/img/computer.svg";

}  // namespace

ScreenEntries::ScreenEntries(const proto::screen::ScreenList& list)
    : current_screen_id_(list.current_screen())
{
    const int screens = std::min(list.screen_size(), kMaxScreens);
    // The last match wins, as with a host that lists one id twice.
    for (int i = 0; i < screens; ++i)
    {
        const proto::screen::Screen& screen = list.screen(i);
        if (screen.id() == list.current_screen())
        {
            current_resolution_ = QSize(screen.resolution().width(), screen.resolution().height());
        }
    }

    const bool has_resolutions = list.resolution_size() > 0;

    if (screens >= 2)
    {
        for (int i = 0; i < screens; ++i)
        {
            const proto::screen::Screen& screen = list.screen(i);
            Entry entry;
            entry.kind = Kind::MONITOR;
            entry.screen = screen;
            entry.number = i + 1;
            entry.primary = screen.id() == list.primary_screen();
            entry.icon = monitorIcon(i + 1);
            entry.checked = screen.id() == list.current_screen();
            entry.has_resolutions_menu = entry.checked && has_resolutions;
            entries_.append(entry);
        }

        if (list.full_desktop_supported())
        {
            Entry entry;
            entry.kind = Kind::FULL_DESKTOP;
            entry.screen.set_id(kFullDesktopId);
            entry.icon = QLatin1String(kComputerIcon);
            entry.checked = list.current_screen() == kFullDesktopId;
            entries_.append(entry);
        }
    }
    else
    {
        Entry entry;
        entry.kind = Kind::RESOLUTION_SELECTION;
        entry.icon = QLatin1String(kComputerIcon);
        entry.visible = has_resolutions;
        entry.has_resolutions_menu = true;
        entries_.append(entry);
    }

    for (int i = 0; i < std::min(list.resolution_size(), kMaxResolutions); ++i)
    {
        const proto::screen::Size& size = list.resolution(i);
        Resolution resolution;
        resolution.size = QSize(size.width(), size.height());
        resolution.checked = resolution.size == current_resolution_;
        resolutions_.append(resolution);
    }
}

// static
void ScreenEntries::cut(proto::screen::ScreenList* list)
{
    if (list->screen_size() > kMaxScreens)
    {
        LOG(LS_WARNING) << "Screen list cut to" << kMaxScreens << "of" << list->screen_size()
                        << "screens";
        list->mutable_screen()->DeleteSubrange(kMaxScreens, list->screen_size() - kMaxScreens);
    }
    if (list->resolution_size() > kMaxResolutions)
    {
        LOG(LS_WARNING) << "Resolution list cut to" << kMaxResolutions << "of"
                        << list->resolution_size() << "resolutions";
        list->mutable_resolution()->DeleteSubrange(kMaxResolutions,
                                                   list->resolution_size() - kMaxResolutions);
    }
}

// static
QString ScreenEntries::monitorIcon(int number)
{
    if (number >= 1 && number <= kNumberedIcons)
        return QStringLiteral(":/img/monitor-%1.svg").arg(number);
    return QStringLiteral(":/img/monitor-n.svg");
}

// static
QString ScreenEntries::resolutionText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
