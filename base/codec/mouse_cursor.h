#ifndef BASE_CODEC_MOUSE_CURSOR_H
#define BASE_CODEC_MOUSE_CURSOR_H

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

// One decoded image of the remote mouse cursor: width × height pixels of 0xAARRGGBB in host
// order with straight alpha, rows without gaps, with its hot spot, the resolution it was drawn
// for (96 means unscaled) and its kind. Handed out as a shared pointer and never changed after.
//
// Not bound to a thread.
class MouseCursor
{
    Q_GADGET

public:
    // The values match the host's cursor kinds on the wire.
    enum class Type
    {
        UNKNOWN = 0,
        ARROW = 1,
        UP_ARROW = 2,
        CROSS = 3,
        WAIT = 4,
        IBEAM = 5,
        SIZE_VERTICAL = 6,
        SIZE_HORIZONTAL = 7,
        SIZE_BDIAG = 8,
        SIZE_FDIAG = 9,
        SIZE_ALL = 10,
        POINTING_HAND = 11,
        FORBIDDEN = 12,
        WHATS_THIS = 13,
        BUSY = 14
    };
    Q_ENUM(Type)

    MouseCursor() = default;
    MouseCursor(QByteArray&& image, const QSize& size, const QPoint& hotspot, const QPoint& dpi);

    // The source is left as a default cursor.
    MouseCursor(MouseCursor&& other) noexcept;
    MouseCursor& operator=(MouseCursor&& other) noexcept;

    int stride() const;

    const QByteArray& image() const { return image_; }
    const QSize& size() const { return size_; }
    const QPoint& hotspot() const { return hotspot_; }
    const QPoint& dpi() const { return dpi_; }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }

private:
    QByteArray image_;
    QSize size_{-1, -1};
    QPoint hotspot_{0, 0};
    QPoint dpi_{0, 0};
    Type type_ = Type::UNKNOWN;

    Q_DISABLE_COPY(MouseCursor)
};

Q_DECLARE_METATYPE(std::shared_ptr<MouseCursor>)

#endif  // BASE_CODEC_MOUSE_CURSOR_H
