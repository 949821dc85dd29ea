#include "client/ui/desktop/tool_bar_state.h"

const char ToolBarState::kScaleKey[] = "scale";
const char ToolBarState::kAutoScrollKey[] = "autoscroll";
const char ToolBarState::kWaitForHostKey[] = "wait_for_host";
const char ToolBarState::kPinnedKey[] = "pinned";

// static
bool ToolBarState::isPercentage(qint64 scale)
{
    if (scale == kDefaultScale)
        return true;
    for (qint64 value : kScales)
    {
        if (value == scale)
            return true;
    }
    return false;
}

// static
ToolBarState ToolBarState::fromMap(const QVariantMap& map)
{
    ToolBarState state;
    const qint64 scale =
        map.value(QLatin1String(kScaleKey), QVariant::fromValue<qint64>(kFitWindow)).toLongLong();
    state.scale = isPercentage(scale) ? scale : kFitWindow;
    state.autoscroll = map.value(QLatin1String(kAutoScrollKey), true).toBool();
    state.wait_for_host = map.value(QLatin1String(kWaitForHostKey), true).toBool();
    state.pinned = map.value(QLatin1String(kPinnedKey), false).toBool();
    return state;
}

QVariantMap ToolBarState::toMap() const
{
    QVariantMap map;
    map.insert(QLatin1String(kScaleKey), QVariant::fromValue<qint64>(scale));
    map.insert(QLatin1String(kAutoScrollKey), autoscroll);
    map.insert(QLatin1String(kPinnedKey), pinned);
    map.insert(QLatin1String(kWaitForHostKey), wait_for_host);
    return map;
}

// static
qint64 ToolBarState::menuPercentage(qint64 scale)
{
    return isPercentage(scale) ? scale : kDefaultScale;
}

// static
qint64 ToolBarState::scaleAfterFitWindow(bool fit_window, qint64 checked_percentage)
{
    if (fit_window)
        return kFitWindow;
    for (qint64 value : kScales)
    {
        if (value == checked_percentage)
            return value;
    }
    return kDefaultScale;
}
