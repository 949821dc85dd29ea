#ifndef CLIENT_UI_DESKTOP_DESKTOP_WIDGET_H
#define CLIENT_UI_DESKTOP_DESKTOP_WIDGET_H

#include "base/codec/shared_frame.h"
#include "client/ui/desktop/frame_error_state.h"
#include "client/ui/desktop/host_os.h"
#include "client/ui/desktop/key_tracker.h"
#include "client/ui/desktop/mouse_tracker.h"
#include "messages/desktop_video.pb.h"

#include <QImage>
#include <QKeyCombination>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class KeyboardHook;
class QTimer;

// The drawing surface of the desktop window. Its picture side paints the frame that the video
// worker decodes (shared, never copied for display; only the changed rectangles are repainted),
// the remote cursor, and a card with the host's video error. Its input side turns mouse, wheel,
// keys and input-method text into what the window sends: positions with button masks, USB key
// codes with lock and pressed flags, text for hosts that take typed text. It remembers the keys
// and buttons it reported held and releases them whenever it loses the keyboard or the pointer,
// and it grabs the keyboard while it has the focus so that system key combinations go to the host.
//
// GUI thread only; a child of the desktop window (then the scroll area's widget).
class DesktopWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DesktopWidget(QWidget* parent);
    ~DesktopWidget() override;

    // Picture.
    void setDesktopFrame(SharedFrame frame);
    void drawDesktopFrame(const QList<QRect>& dirty_rects);
    void setDesktopFrameError(proto::video::ErrorCode error_code);
    bool hasFrame() const { return !frame_image_.isNull(); }
    QSize frameSize() const { return frame_.size(); }
    // A copy of the whole frame, or a null image without one.
    QImage frameImage() const;

    void setCursorShape(QPixmap cursor_shape, const QPoint& hotspot);
    void setCursorPosition(const QPointF& cursor_position);

    // Input.
    void doMouseEvent(QEvent::Type event_type, Qt::MouseButtons buttons, const QPoint& pos,
                      const QPoint& wheel_delta = QPoint());
    void doKeyEvent(QKeyEvent* event);
    void doKeyEvent(quint32 usb_keycode, bool pressed);
    void setHostOs(HostOs host_os);
    HostOs hostOs() const { return host_os_; }
    bool keyCombinationsEnabled() const { return key_combinations_enabled_; }
    void releaseMouseButtons();
    void releaseKeyboardButtons();

    KeyboardHook* keyboardHook() const { return keyboard_hook_; }

    // For tests: a shorter error delay, and lock flags from elsewhere than the X server.
    void setErrorDelay(std::chrono::milliseconds delay);
    void setLockFlagsReader(std::function<quint32()> reader);
    proto::video::ErrorCode shownError() const { return error_state_.shown(); }
    bool hasErrorSnapshot() const { return error_snapshot_ != nullptr; }

    // The Caps Lock (1) and Num Lock (2) state of this computer's keyboard now.
    quint32 lockFlags() const;

public Q_SLOTS:
    void enableRemoteCursorPosition(bool enable);
    void executeKeyCombination(QKeyCombination key_sequence);
    void enableKeyCombinations(bool enable);
    void userLeftFromWindow();
    void onHookKeyEvent(quint32 usb_keycode, bool pressed, const QList<quint32>& modifiers);

Q_SIGNALS:
    void sig_mouseEvent(const QPoint& pos, quint32 mask);
    void sig_keyEvent(quint32 usb_keycode, quint32 flags);
    void sig_textEvent(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void onErrorTimer();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void mouseEvent(QMouseEvent* event);
    void executeKeyEvent(quint32 usb_keycode, quint32 flags);
    void emitKeys(const KeyTracker::Keys& keys);
    void updateKeyboardHook(bool asked);
    void drawCard(QPainter* painter);
    void drawRemoteCursor(QPainter* painter);

    // Picture.
    SharedFrame frame_;
    // Wraps the frame's pixels; touched only under the frame's lock.
    QImage frame_image_;
    QTimer* error_timer_;  // A child.
    std::chrono::milliseconds error_delay_ = FrameErrorState::kDelay;
    FrameErrorState error_state_;
    std::unique_ptr<QImage> error_snapshot_;
    QPixmap cursor_pixmap_;
    QPoint cursor_hotspot_;
    QPointF remote_cursor_pos_;
    bool remote_cursor_shown_ = false;

    // Input.
    KeyboardHook* keyboard_hook_;  // A child.
    HostOs host_os_ = HostOs::UNKNOWN;
    bool key_combinations_enabled_ = true;
    KeyTracker keys_;
    MouseTracker mouse_;
    std::function<quint32()> lock_flags_reader_;

    Q_DISABLE_COPY_MOVE(DesktopWidget)
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_WIDGET_H
