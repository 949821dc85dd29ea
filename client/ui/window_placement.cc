#include "client/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace
{

QScreen* screenOf(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

// static
QRect WindowPlacement::fitted(const QRect& geometry, const QRect& available, const QMargins& frame)
{
    if (available.isEmpty())
        return geometry;
    const QRect room = available.marginsRemoved(frame);
    const int width = std::clamp(geometry.width(), 1, std::max(1, room.width()));
    const int height = std::clamp(geometry.height(), 1, std::max(1, room.height()));
    const int left =
        std::clamp(geometry.x(), room.left(), std::max(room.left(), room.right() + 1 - width));
    const int top =
        std::clamp(geometry.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    return QRect(left, top, width, height);
}

// static
QMargins WindowPlacement::frameMargins(const QWidget* window)
{
    if (!window)
        return QMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->isVisible() && frame != client)
    {
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    // Window managers draw borders of a few pixels, often a thicker handle at the bottom.
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = std::max(1, title / 4);
    return QMargins(border, title, border, border);
}

// static
void WindowPlacement::fitIntoScreen(QWidget* window)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    window->setMinimumSize(window->minimumSize().boundedTo(available.marginsRemoved(frame).size()));

    const QRect fit = fitted(window->geometry(), available, frame);
    if (window->testAttribute(Qt::WA_Moved))
        window->setGeometry(fit);
    else if (fit.size() != window->size())
        window->resize(fit.size());
}

// static
void WindowPlacement::centerOver(QWidget* window, const QWidget* over)
{
    QScreen* screen = screenOf(over ? over->window() : window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect area = over ? over->window()->frameGeometry() : available;
    QRect geometry(QPoint(), window->size());
    geometry.moveCenter(area.center());
    window->setGeometry(fitted(geometry, available, frameMargins(window)));
}
