/*
 * Moves a cursor picture between objects and works out its row length; move construction goes
 * through move assignment, so both leave the source in the same default state.
 */
#include "base/codec/mouse_cursor.h"

#include <utility>

MouseCursor::MouseCursor(QByteArray&& image, const QSize& size, const QPoint& hotspot,
                         const QPoint& dpi)
    : image_(std::move(image)), size_(size), hotspot_(hotspot), dpi_(dpi)
{
}

MouseCursor::MouseCursor(MouseCursor&& other) noexcept
{
    *this = std::move(other);
}

MouseCursor& MouseCursor::operator=(MouseCursor&& other) noexcept
{
    if (this == &other)
        return *this;

    image_ = std::exchange(other.image_, QByteArray());
    size_ = std::exchange(other.size_, QSize(-1, -1));
    hotspot_ = std::exchange(other.hotspot_, QPoint(0, 0));
    dpi_ = std::exchange(other.dpi_, QPoint(0, 0));
    type_ = std::exchange(other.type_, Type::UNKNOWN);
    return *this;
}

int MouseCursor::stride() const
{
    // Four bytes for a pixel and no padding: a width of 32 gives 128, while a default cursor,
    // whose width is -1, gives -4.
    return size_.width() * 4;
}
