/*
 * Paints the remote desktop and turns local input into signals for the host. A new frame is first
 * handed over with setDesktopFrame(), which wraps its pixels in an image, and then announced with
 * drawDesktopFrame(), which schedules the repaint and clears a video error. Errors pass through a
 * small state object and a timer, so a short interruption doesn't bring up the card. Mouse and key
 * events run through two trackers that know what is held down, which lets the release methods undo
 * it when focus, pointer or application activity is lost. The keyboard hook feeds the same key
 * path as ordinary key events.
 */
#include "client/ui/desktop/desktop_widget.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/keyboard_hook.h"
#include "client/ui/desktop/lock_key_state.h"
#include "common/keyboard/keycode_converter.h"
#include "messages/desktop_video.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Rounds each axis to the nearest integer, halves away from zero: 4.5 becomes 5 and -0.5 becomes
// -1. The clamp is done in double, before the cast, because converting a double outside int's
// range is undefined behaviour.
QPoint roundedPoint(const QPointF& pos)
{
    auto axis = [](double value)
    {
        const double rounded = std::round(value);
        return static_cast<int>(std::clamp(rounded,
                                           static_cast<double>(std::numeric_limits<int>::min()),
                                           static_cast<double>(std::numeric_limits<int>::max())));
    };
    return QPoint(axis(pos.x()), axis(pos.y()));
}

}  // namespace

DesktopWidget::DesktopWidget(QWidget* parent)
    : QWidget(parent), error_timer_(new QTimer(this)), keyboard_hook_(KeyboardHook::create(this))
{
    LOG(LS_INFO) << "Ctor";

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Qt doesn't erase the background before a paint with these two attributes, which avoids
    // flicker, so paintEvent() can't count on a cleared surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves just while a button is held, and the host's pointer
    // wouldn't follow a plain hover.
    setAttribute(Qt::WA_MouseTracking);

    connect(error_timer_, &QTimer::timeout, this, &DesktopWidget::onErrorTimer);
    connect(keyboard_hook_, &KeyboardHook::sig_keyEvent, this, &DesktopWidget::onHookKeyEvent);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &DesktopWidget::onApplicationStateChanged);
}

// The hook is switched off here, while this object is still whole; as a child it isn't deleted
// until the base class destructor runs.
DesktopWidget::~DesktopWidget()
{
    LOG(LS_INFO) << "Dtor";
    keyboard_hook_->setEnabled(false);
}

// The image points into the frame's own pixels, so the two must be replaced together: an image
// kept past its frame would refer to memory it doesn't own. An empty frame clears both and makes
// hasFrame() false. No repaint is requested here; that is the part of drawDesktopFrame().
void DesktopWidget::setDesktopFrame(SharedFrame frame)
{
    DCHECK_ON_OBJECT_THREAD(this);

    frame_ = std::move(frame);
    if (frame_.isEmpty())
    {
        frame_image_ = QImage();
        return;
    }
    // The guard holds the frame's lock while its address, size and stride are read.
    const SharedFrame::Guard<const Frame> guard = frame_.read();
    // The const constructor keeps the image from ever detaching into a copy of its own.
    frame_image_ = QImage(static_cast<const uchar*>(guard->data()), guard->size().width(),
                          guard->size().height(), guard->stride(), QImage::Format_RGB32);
}

// Counts as the arrival of a frame even with an empty list, so it also cancels an error that is
// still waiting for its delay.
void DesktopWidget::drawDesktopFrame(const QList<QRect>& dirty_rects)
{
    DCHECK_ON_OBJECT_THREAD(this);

    error_timer_->stop();
    // The card was on the screen, and the changed rectangles needn't cover it, so the whole widget
    // is repainted and the grey snapshot dropped.
    if (error_state_.frameArrived())
    {
        error_snapshot_.reset();
        update();
        return;
    }
    if (!hasFrame() || dirty_rects.isEmpty())
    {
        update();
        return;
    }
    const QSize frame_size = frame_.size();
    for (const QRect& rect : dirty_rects)
    {
        // The rectangles are in frame pixels and the picture is stretched to the widget: with a
        // 400 x 200 frame in a 200 x 100 widget, a change at (100, 50) belongs at about (50, 25).
        const QRect widget_rect = DesktopGeometry::dirtyWidgetRect(rect, size(), frame_size);
        if (!widget_rect.isEmpty())
            update(widget_rect);
    }
}

// The state object decides what a code leads to. With a frame on display an error first waits for
// error_delay_; without one there is nothing worth keeping in view, and it shows at once. A
// repeated code gives NONE and so doesn't restart a running delay.
void DesktopWidget::setDesktopFrameError(proto::video::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);

    const FrameErrorState::Action action = error_state_.report(error_code, hasFrame());
    if (action == FrameErrorState::Action::NONE)
        return;
    LOG(LS_INFO) << "Video error detected:" << error_code;
    if (action == FrameErrorState::Action::START_TIMER)
    {
        error_timer_->start(error_delay_);
        return;
    }
    error_timer_->stop();
    update();
}

QImage DesktopWidget::frameImage() const
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (frame_image_.isNull())
        return QImage();
    // The lock is held during the deep copy, so the result is one consistent picture that stays
    // valid after the frame is replaced.
    const SharedFrame::Guard<const Frame> guard = frame_.read();
    return frame_image_.copy();
}

void DesktopWidget::setCursorShape(QPixmap cursor_shape, const QPoint& hotspot)
{
    DCHECK_ON_OBJECT_THREAD(this);

    cursor_pixmap_ = std::move(cursor_shape);
    cursor_hotspot_ = hotspot;
    if (cursor_pixmap_.isNull())
        setCursor(Qt::ArrowCursor);
    else
        setCursor(QCursor(cursor_pixmap_, hotspot.x(), hotspot.y()));
}

// The position is a fraction of the picture, not pixels, so it stays right when the widget is
// resized. Values outside are pulled to the edge: (0.5, 2.0) is stored as (0.5, 1.0).
void DesktopWidget::setCursorPosition(const QPointF& cursor_position)
{
    DCHECK_ON_OBJECT_THREAD(this);
    remote_cursor_pos_ = QPointF(std::clamp(cursor_position.x(), 0.0, 1.0),
                                 std::clamp(cursor_position.y(), 0.0, 1.0));
}

void DesktopWidget::enableRemoteCursorPosition(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    remote_cursor_shown_ = enable;
    update();
}

// The tracker compares the event with the previous one and says how often to send the mask. An
// identical move gives 0, while a wheel turn of 360 gives 3 equal events, one for each step of
// 120. Without a frame there is no picture the position could refer to, so the event is dropped
// before the tracker sees it.
void DesktopWidget::doMouseEvent(QEvent::Type event_type, Qt::MouseButtons buttons,
                                 const QPoint& pos, const QPoint& wheel_delta)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!hasFrame())
        return;
    const MouseTracker::Output out = mouse_.event(event_type, buttons, pos, wheel_delta);
    for (int i = 0; i < out.count; ++i) Q_EMIT sig_mouseEvent(pos, out.mask);
}

void DesktopWidget::doKeyEvent(QKeyEvent* event)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Their states travel in every key event's flags instead.
    const int key = event->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock)
        return;

    const bool pressed = event->type() == QEvent::KeyPress;
    // Printable presses leave as text and skip the key tracker. The release has no such branch and
    // goes on as a key event.
    if (pressed && host_os_ == HostOs::ANDROID)
    {
        const QString text = KeycodeConverter::printableText(*event);
        if (!text.isEmpty())
        {
            Q_EMIT sig_textEvent(text);
            return;
        }
    }

    const quint32 lock_flags = lockFlags();
    // Qt key values depend on the layout, whereas the native scan code names the physical key,
    // which is what a USB code describes. Keys without a USB code end here.
    const quint32 usb_keycode =
        KeycodeConverter::nativeKeycodeToUsbKeycode(static_cast<int>(event->nativeScanCode()));
    if (usb_keycode == KeycodeConverter::invalidUsbKeycode())
        return;

    // With combinations switched off, the Meta keys stay with the local system; other keys, Ctrl
    // among them, are still sent.
    if (!key_combinations_enabled_ &&
        (usb_keycode == KeyTracker::kLeftGui || usb_keycode == KeyTracker::kRightGui))
    {
        return;
    }

    executeKeyEvent(usb_keycode, pressed ? lock_flags | KeyTracker::kPressedFlag : lock_flags);
}

// For callers that already have a USB code. It skips the lock key, text and Meta filters of the
// other overload, but the key is tracked and released in the same way.
void DesktopWidget::doKeyEvent(quint32 usb_keycode, bool pressed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const quint32 lock_flags = lockFlags();
    executeKeyEvent(usb_keycode, pressed ? lock_flags | KeyTracker::kPressedFlag : lock_flags);
}

void DesktopWidget::setHostOs(HostOs host_os)
{
    DCHECK_ON_OBJECT_THREAD(this);
    host_os_ = host_os;
    // Only an Android host types text; everywhere else keys travel as keys.
    setAttribute(Qt::WA_InputMethodEnabled, host_os == HostOs::ANDROID);
    updateKeyboardHook(key_combinations_enabled_ && hasFocus());
}

void DesktopWidget::enableKeyCombinations(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    key_combinations_enabled_ = enable;
    updateKeyboardHook(enable && hasFocus());
}

// The presses and releases come as one complete sequence and bypass keys_, so nothing is left to
// release later and keys held by the user don't change it. A key without a USB code yields an
// empty list, and then not even the modifiers are sent.
void DesktopWidget::executeKeyCombination(QKeyCombination key_sequence)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const KeyTracker::Keys keys = KeyTracker::combination(key_sequence, lockFlags());
    for (const KeyTracker::Key& k : keys) Q_EMIT sig_keyEvent(k.usb_keycode, k.flags);
}

void DesktopWidget::userLeftFromWindow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    releaseMouseButtons();
    releaseKeyboardButtons();
}

void DesktopWidget::releaseMouseButtons()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const MouseTracker::Output out = mouse_.release();
    if (out.count)
        Q_EMIT sig_mouseEvent(mouse_.lastPos(), out.mask);
}

// Callers overlap, since losing focus and deactivating the application can both lead here; the
// second call finds the tracker empty and sends nothing. Held Alt or Meta without Ctrl gets a Ctrl
// press and release first, so Alt alone gives Ctrl down, Ctrl up, Alt up.
void DesktopWidget::releaseKeyboardButtons()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (keys_.empty())
        return;
    bool ctrl_added = false;
    const KeyTracker::Keys keys = keys_.releaseAll(lockFlags(), &ctrl_added);
    if (ctrl_added)
        LOG(LS_INFO) << "Alt or Meta is released without Ctrl, Ctrl is pressed and released first";
    for (const KeyTracker::Key& k : keys) Q_EMIT sig_keyEvent(k.usb_keycode, k.flags);
}

// The hook names the modifiers that were down with the key. Those the tracker doesn't know as
// pressed are sent first, or the host would get the bare key: Tab with Ctrl and Alt, where Ctrl
// was already sent, gives Alt down, then Tab down.
void DesktopWidget::onHookKeyEvent(quint32 usb_keycode, bool pressed,
                                   const QList<quint32>& modifiers)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const quint32 lock_flags = lockFlags();
    for (const quint32 modifier : modifiers)
    {
        if (!keys_.isPressed(modifier))
            executeKeyEvent(modifier, lock_flags | KeyTracker::kPressedFlag);
    }
    executeKeyEvent(usb_keycode, pressed ? lock_flags | KeyTracker::kPressedFlag : lock_flags);
}

void DesktopWidget::setErrorDelay(std::chrono::milliseconds delay)
{
    error_delay_ = delay;
}

void DesktopWidget::setLockFlagsReader(std::function<quint32()> reader)
{
    lock_flags_reader_ = std::move(reader);
}

quint32 DesktopWidget::lockFlags() const
{
    if (lock_flags_reader_)
        return lock_flags_reader_();
    return readLockKeyFlags();
}

bool DesktopWidget::event(QEvent* event)
{
    // No shortcut of this application may fire while the keys belong to the remote computer.
    if (event->type() == QEvent::ShortcutOverride)
    {
        // Accepting the override makes Qt deliver the combination as an ordinary key press, which
        // then reaches doKeyEvent().
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void DesktopWidget::paintEvent(QPaintEvent* /* event */)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    if (error_state_.isCardShown())
    {
        drawCard(&painter);
        return;
    }
    if (frame_image_.isNull())
        return;
    {
        // The inner block ends the lock right after the frame is drawn, so the cursor isn't
        // painted while the frame is held.
        const SharedFrame::Guard<const Frame> guard = frame_.read();
        painter.drawImage(rect(), frame_image_, frame_image_.rect());
    }
    if (remote_cursor_shown_)
        drawRemoteCursor(&painter);
}

void DesktopWidget::mouseMoveEvent(QMouseEvent* event)
{
    mouseEvent(event);
}

void DesktopWidget::mousePressEvent(QMouseEvent* event)
{
    mouseEvent(event);
}

void DesktopWidget::mouseReleaseEvent(QMouseEvent* event)
{
    mouseEvent(event);
}

void DesktopWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    mouseEvent(event);
}

void DesktopWidget::keyPressEvent(QKeyEvent* event)
{
    doKeyEvent(event);
}

void DesktopWidget::keyReleaseEvent(QKeyEvent* event)
{
    doKeyEvent(event);
}

// Takes just the committed text; composition that is still in progress is not sent.
void DesktopWidget::inputMethodEvent(QInputMethodEvent* event)
{
    const QString text = event->commitString();
    if (!text.isEmpty())
        Q_EMIT sig_textEvent(text);
    event->accept();
}

void DesktopWidget::focusInEvent(QFocusEvent* event)
{
    updateKeyboardHook(key_combinations_enabled_);
    QWidget::focusInEvent(event);
}

void DesktopWidget::focusOutEvent(QFocusEvent* event)
{
    // The grab ends before the held keys are released, in that order, so the hook isn't left
    // active for a widget without focus.
    updateKeyboardHook(false);
    userLeftFromWindow();
    QWidget::focusOutEvent(event);
}

// Releases the buttons alone: the keyboard focus doesn't depend on where the pointer is, so held
// keys stay held.
void DesktopWidget::leaveEvent(QEvent* event)
{
    releaseMouseButtons();
    QWidget::leaveEvent(event);
}

void DesktopWidget::onErrorTimer()
{
    // delayExpired() must stay on the left of the test: it moves the waiting error to the shown
    // one, which has to happen with or without a frame. It returns false when no error is waiting
    // any more.
    if (error_state_.delayExpired() && hasFrame())
    {
        const SharedFrame::Guard<const Frame> guard = frame_.read();
        // The conversion makes an image with its own pixels, so the card's background stays as it
        // was even if the frame is replaced.
        error_snapshot_ =
            std::make_unique<QImage>(frame_image_.convertToFormat(QImage::Format_Grayscale8));
    }
    // The timer isn't single-shot, so it would fire again after another delay.
    error_timer_->stop();
    update();
}

void DesktopWidget::onApplicationStateChanged(Qt::ApplicationState state)
{
    LOG(LS_INFO) << "Application state changed:"
                 << QMetaEnum::fromType<Qt::ApplicationState>().valueToKey(state);
    if (state != Qt::ApplicationActive)
    {
        releaseKeyboardButtons();
        releaseMouseButtons();
    }
}

void DesktopWidget::mouseEvent(QMouseEvent* event)
{
    doMouseEvent(event->type(), event->buttons(), roundedPoint(event->position()));
}

void DesktopWidget::executeKeyEvent(quint32 usb_keycode, quint32 flags)
{
    // The tracker records the key before the signal goes out, and its answer is what gets sent.
    const KeyTracker::Key key = keys_.track(usb_keycode, flags);
    Q_EMIT sig_keyEvent(key.usb_keycode, key.flags);
}

// The one gate to the hook: callers say whether focus and settings ask for it, and an Android host
// overrules them.
void DesktopWidget::updateKeyboardHook(bool asked)
{
    keyboard_hook_->setEnabled(asked && host_os_ != HostOs::ANDROID);
}

void DesktopWidget::drawCard(QPainter* painter)
{
    const int cx = width() / 2;
    const int cy = height() / 2;

    if (error_snapshot_)
        painter->drawImage(rect(), *error_snapshot_, error_snapshot_->rect());

    // The bands stack without a gap. In a 640 x 360 widget the centre is (320, 180), the title
    // covers y 131 to 160 and the message y 161 to 228, both x 81 to 558.
    const QRect title_band(cx - 239, cy - 49, 478, 30);
    const QRect message_band(cx - 239, cy - 19, 478, 68);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(167, 167, 167));
    // The grey shows as the card's one-pixel border around the two bands.
    painter->drawRoundedRect(QRect(cx - 240, cy - 50, 480, 100), 8, 8);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(cx - 239, cy - 49, 478, 98), 7, 7);
    QPainterPath title_path;
    title_path.addRect(title_band);
    QPainterPath message_path;
    message_path.addRect(message_band);
    // Each band is cut with the rounded inner shape, so its outer corners follow the border while
    // the edge between the bands stays straight.
    painter->fillPath(inner.intersected(title_path), QColor(207, 207, 207));
    painter->fillPath(inner.intersected(message_path), Qt::white);
    painter->restore();

    const QImage icon =
        GuiApplication::svgImage(QStringLiteral(":/img/computer.svg"), QSize(24, 24));
    painter->drawImage(title_band.left() + 8, title_band.top() + 15 - icon.height() / 2, icon);

    painter->setPen(Qt::black);
    // Text starts 8 pixels after the icon: 81 + 8 + 24 + 8 = 121 in the example above.
    // QRect::right() is the last pixel inside, hence the + 1 in the width, 558 - 121 + 1 = 438.
    const int text_left = title_band.left() + 8 + icon.width() + 8;
    painter->drawText(
        QRect(text_left, title_band.top(), title_band.right() - text_left + 1, title_band.height()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fyrel"));
    painter->drawText(message_band, Qt::AlignCenter,
                      FrameErrorState::message(error_state_.shown()));
}

void DesktopWidget::drawRemoteCursor(QPainter* painter)
{
    const int x = static_cast<int>(width() * remote_cursor_pos_.x());
    const int y = static_cast<int>(height() * remote_cursor_pos_.y());
    if (cursor_pixmap_.isNull())
    {
        painter->setPen(Qt::white);
        painter->setBrush(Qt::black);
        // 6 x 6 pixels filled, (x - 3, y - 3) to (x + 2, y + 2); the pen's outline is the
        // outermost pixel ring.
        painter->drawEllipse(QRect(x - 3, y - 3, 5, 5));
        return;
    }
    // The hot spot is shifted onto the position: an 8 x 8 image with hot spot (2, 2) at (100, 50)
    // covers (98, 48) to (105, 55). The image keeps its own size, however far the frame is scaled.
    painter->drawPixmap(x - cursor_hotspot_.x(), y - cursor_hotspot_.y(), cursor_pixmap_);
}
