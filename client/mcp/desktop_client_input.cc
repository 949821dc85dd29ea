#include "client/mcp/desktop_client_input.h"

#include "common/keyboard/keycode_converter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

struct NamedCode
{
    const char* name;
    quint32 code;
};

// Given directly: the converter knows the left and right keys of each and gives the left.
constexpr NamedCode kModifiers[] = {
    {"ctrl", 0x700E0}, {"shift", 0x700E1}, {"alt", 0x700E2}, {"win", 0x700E3},
    {"meta", 0x700E3}, {"super", 0x700E3}, {"cmd", 0x700E3},
};
constexpr quint32 kFirstModifier = 0x700E0;
constexpr quint32 kLastModifier = 0x700E3;

struct NamedKey
{
    const char* name;
    int qt_key;
};

// Through the converter, whose first match is the key of the main block.
constexpr NamedKey kKeys[] = {
    {"escape", Qt::Key_Escape},       {"tab", Qt::Key_Tab},
    {"backspace", Qt::Key_Backspace}, {"enter", Qt::Key_Return},
    {"insert", Qt::Key_Insert},       {"delete", Qt::Key_Delete},
    {"home", Qt::Key_Home},           {"end", Qt::Key_End},
    {"left", Qt::Key_Left},           {"up", Qt::Key_Up},
    {"right", Qt::Key_Right},         {"down", Qt::Key_Down},
    {"pageup", Qt::Key_PageUp},       {"pagedown", Qt::Key_PageDown},
    {"space", Qt::Key_Space},         {"printscreen", Qt::Key_Print},
    {"pause", Qt::Key_Pause},
};

// Given directly: the keypad's Qt codes are those of the main block.
constexpr NamedCode kNumpadKeys[] = {
    {"numpad0", 0x70062},        {"numpad1", 0x70059},        {"numpad2", 0x7005A},
    {"numpad3", 0x7005B},        {"numpad4", 0x7005C},        {"numpad5", 0x7005D},
    {"numpad6", 0x7005E},        {"numpad7", 0x7005F},        {"numpad8", 0x70060},
    {"numpad9", 0x70061},        {"numpaddecimal", 0x70063},  {"numpadadd", 0x70057},
    {"numpadsubtract", 0x70056}, {"numpadmultiply", 0x70055}, {"numpaddivide", 0x70054},
    {"numpadenter", 0x70058},
};

quint32 keyCode(const QString& name)
{
    for (const NamedCode& entry : kModifiers)
    {
        if (name == QLatin1String(entry.name))
            return entry.code;
    }
    if (name.size() == 1)
        return KeycodeConverter::qtKeycodeToUsbKeycode(name.at(0).toUpper().unicode());
    if (name.startsWith(QLatin1Char('f')))
    {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok, 10);
        if (ok && n >= 1 && n <= 24)
            return KeycodeConverter::qtKeycodeToUsbKeycode(Qt::Key_F1 + n - 1);
    }
    for (const NamedKey& entry : kKeys)
    {
        if (name == QLatin1String(entry.name))
            return KeycodeConverter::qtKeycodeToUsbKeycode(entry.qt_key);
    }
    for (const NamedCode& entry : kNumpadKeys)
    {
        if (name == QLatin1String(entry.name))
            return entry.code;
    }
    return KeycodeConverter::invalidUsbKeycode();
}

int clampToInt(double value)
{
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

}  // namespace

QSize desktopPictureSize(const QSize& frame)
{
    const qint64 width = frame.width();
    const qint64 height = frame.height();
    if (width <= kMaxPictureSide && height <= kMaxPictureSide)
        return frame;
    if (width < 1 || height < 1)
        return QSize(0, 0);
    const qint64 scaled_width = kMaxPictureSide * width / height;
    if (scaled_width <= kMaxPictureSide)
        return QSize(static_cast<int>(scaled_width), kMaxPictureSide);
    return QSize(kMaxPictureSide, static_cast<int>(kMaxPictureSide * height / width));
}

QPoint pictureToFrame(const QPoint& point, const QSize& picture, const QSize& frame)
{
    if (picture.width() < 1 || picture.height() < 1)
        return point;
    // In 64 bits: the product of a picture point and a frame side need not fit 32.
    return QPoint(static_cast<int>(qint64(point.x()) * frame.width() / picture.width()),
                  static_cast<int>(qint64(point.y()) * frame.height() / picture.height()));
}

QList<QPoint> dragPath(const QPoint& start, const QPoint& end)
{
    const double dx = double(end.x()) - start.x();
    const double dy = double(end.y()) - start.y();
    QList<QPoint> path;
    path.reserve(10);
    for (int i = 1; i <= 10; ++i)
    {
        path.append(QPoint(clampToInt(start.x() + std::round(dx * i / 10.0)),
                           clampToInt(start.y() + std::round(dy * i / 10.0))));
    }
    return path;
}

std::optional<QList<quint32>> parseKeys(const QString& keys)
{
    const QStringList parts = keys.toLower().split(QLatin1Char('+'), Qt::KeepEmptyParts);
    QList<quint32> codes;
    for (int i = 0; i < parts.size(); ++i)
    {
        const quint32 code = keyCode(parts[i].trimmed());
        if (code == KeycodeConverter::invalidUsbKeycode())
            return std::nullopt;
        const bool modifier = code >= kFirstModifier && code <= kLastModifier;
        if (i + 1 < parts.size() && !modifier)
            return std::nullopt;
        codes.append(code);
    }
    return codes;
}

QStringList splitInputText(const QString& text)
{
    QStringList pieces;
    qsizetype position = 0;
    while (position < text.size())
    {
        qsizetype length = std::min<qsizetype>(kMaxTextEventLength, text.size() - position);
        if (length == kMaxTextEventLength && text.at(position + length - 1).isHighSurrogate())
            --length;
        pieces.append(text.mid(position, length));
        position += length;
    }
    return pieces;
}
