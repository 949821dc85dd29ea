#ifndef CLIENT_UI_DESKTOP_TOOL_BAR_STATE_H
#define CLIENT_UI_DESKTOP_TOOL_BAR_STATE_H

#include <QList>
#include <QVariantMap>

// What the desktop tool bar keeps between sessions, its map form in the session window's
// state, and the rules of its scale: -1 fits the picture to the window, else one of six
// percentages. A plain value; any thread.
struct ToolBarState
{
    static constexpr qint64 kFitWindow = -1;
    // Also the order in which unchecking "Fit window" looks for the percentage to go back to;
    // 100 is the fall-back when none of them is checked.
    static constexpr qint64 kScales[] = {90, 80, 70, 60, 50};
    static constexpr qint64 kDefaultScale = 100;

    static const char kScaleKey[];
    static const char kAutoScrollKey[];
    static const char kWaitForHostKey[];
    static const char kPinnedKey[];

    qint64 scale = kFitWindow;
    bool autoscroll = true;
    bool pinned = false;
    bool wait_for_host = true;

    static bool isPercentage(qint64 scale);
    // Missing keys take the defaults; a scale other than the six percentages fits the window.
    static ToolBarState fromMap(const QVariantMap& map);
    QVariantMap toMap() const;

    // The percentage the menu shows for a scale: unchanged for the six, 100 for anything else
    // (fit window included, where the menu keeps its last percentage checked).
    static qint64 menuPercentage(qint64 scale);
    // The scale after "Fit window" is unchecked, from the percentage checked in the menu (0 when
    // none is).
    static qint64 scaleAfterFitWindow(bool fit_window, qint64 checked_percentage);
};

#endif  // CLIENT_UI_DESKTOP_TOOL_BAR_STATE_H
