#ifndef CLIENT_MCP_DESKTOP_CLIENT_INPUT_H
#define CLIENT_MCP_DESKTOP_CLIENT_INPUT_H

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The arithmetic of the desktop tool, kept apart from the window so that it is checked by
// tables: the picture the agent sees, how its points reach the host's frame, a drag's path, the
// key names and the cutting of typed text. Pure functions, any thread.

// The largest side of the picture the agent sees.
inline constexpr int kMaxPictureSide = 1280;
// The most UTF-16 units of one text event.
inline constexpr int kMaxTextEventLength = 128;

// The frame's size when it fits kMaxPictureSide, else the largest size with its aspect ratio that
// does. A frame far taller than wide gives a picture 0 pixels wide, in which no point lies.
QSize desktopPictureSize(const QSize& frame);

// A point of the picture in frame pixels (truncating); the point unchanged for an empty picture.
QPoint pictureToFrame(const QPoint& point, const QSize& picture, const QSize& frame);

// The ten points a drag passes through after the press, the last being |end|: start plus a tenth
// of the way more each time, rounded half away from zero.
QList<QPoint> dragPath(const QPoint& start, const QPoint& end);

// The USB codes of "mod+mod+key" (case and blanks around the names do not matter); nothing when
// a name is unknown, a part is empty or a key other than a modifier comes before the last.
std::optional<QList<quint32>> parseKeys(const QString& keys);

// |text| in pieces of at most kMaxTextEventLength UTF-16 units, none ending in the first half
// of a surrogate pair, which together are the whole text.
QStringList splitInputText(const QString& text);

#endif  // CLIENT_MCP_DESKTOP_CLIENT_INPUT_H
