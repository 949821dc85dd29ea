#ifndef CLIENT_UI_DESKTOP_SCREEN_ENTRIES_H
#define CLIENT_UI_DESKTOP_SCREEN_ENTRIES_H

#include "messages/desktop_screen.pb.h"

#include <QList>
#include <QSize>
#include <QString>

// The entries the desktop tool bar makes from the host's screen list: one per monitor when there
// are several (plus "Full Desktop" when the host can capture them all), else a single
// "Resolution selection" entry; and the resolutions of the captured screen. Only the first
// kMaxScreens screens and kMaxResolutions resolutions of a list count. Texts are left to
// the actions, so this stays plain and is tested without a window. Any thread.
class ScreenEntries
{
public:
    enum class Kind
    {
        MONITOR,
        FULL_DESKTOP,
        RESOLUTION_SELECTION
    };

    struct Entry
    {
        Kind kind = Kind::MONITOR;
        proto::screen::Screen screen;  // Only id -1 for the full desktop; empty for the selection.
        int number = 0;                // 1-based position in the host's list (monitors only).
        bool primary = false;
        QString icon;
        bool checked = false;
        bool visible = true;
        // Opens the resolutions menu.
        bool has_resolutions_menu = false;
    };

    struct Resolution
    {
        QSize size;
        bool checked = false;
    };

    static constexpr qint64 kFullDesktopId = -1;
    // Numbered icons exist for this many monitors; the rest share one.
    static constexpr int kNumberedIcons = 9;
    // More monitors than any computer drives, and more resolutions than any monitor offers: a
    // longer list is cut to these, so that the entries stay a tool bar's worth.
    static constexpr int kMaxScreens = 64;
    static constexpr int kMaxResolutions = 256;

    // Cuts a host's |list| to kMaxScreens screens and kMaxResolutions resolutions, with a log
    // line for each list that was longer.
    static void cut(proto::screen::ScreenList* list);

    explicit ScreenEntries(const proto::screen::ScreenList& list);

    const QList<Entry>& entries() const { return entries_; }
    const QList<Resolution>& resolutions() const { return resolutions_; }
    // The resolution of the captured screen; 0 x 0 when no listed screen is the captured one.
    QSize currentResolution() const { return current_resolution_; }
    qint64 currentScreenId() const { return current_screen_id_; }

    static QString monitorIcon(int number);
    static QString resolutionText(const QSize& size);

private:
    QList<Entry> entries_;
    QList<Resolution> resolutions_;
    QSize current_resolution_{0, 0};
    qint64 current_screen_id_ = kFullDesktopId;
};

#endif  // CLIENT_UI_DESKTOP_SCREEN_ENTRIES_H
