// The desktop window's input: pointer events coalesced before they leave, scrolling at the
// edges of a picture larger than the view, keys, text and the clipboard pasted as keystrokes.

#include "client/ui/desktop/desktop_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "client/ui/desktop/input_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

void DesktopWindow::onMouseEvent(const QPoint& pos, quint32 mask)
{
    DCHECK_ON_OBJECT_THREAD(this);
    autoScroll(pos);

    if (desktop_widget_->hasFrame())
    {
        const QSize frame = desktop_widget_->frameSize();
        const QPoint frame_pos = DesktopGeometry::toFrame(pos, desktop_widget_->size(), frame);
        const MouseCoalescer::Event event{mask, frame_pos.x(), frame_pos.y(), frame.width(),
                                          frame.height()};
        if (const std::optional<MouseCoalescer::Event> now = mouse_.add(event))
            sendMouseEvent(*now);
        else if (!mouse_flush_timer_->isActive())
            mouse_flush_timer_->start();
    }

    if (!tool_bar_->isPanelHidden() && !tool_bar_->isPanelPinned() &&
        !QRect(QPoint(0, 0), tool_bar_->size()).contains(pos))
    {
        QCoreApplication::postEvent(tool_bar_, new QEvent(QEvent::Leave));
    }
}

void DesktopWindow::autoScroll(const QPoint& pos)
{
    if (!tool_bar_->autoScrolling() || tool_bar_->scale() == DesktopGeometry::kFitWindow)
    {
        if (scroll_timer_->isActive())
            scroll_timer_->stop();
        return;
    }

    const QPoint p = desktop_widget_->mapTo(scroll_area_, pos);
    int w = scroll_area_->width();
    int h = scroll_area_->height();
    if (!scroll_area_->verticalScrollBar()->isHidden())
        w -= scroll_area_->verticalScrollBar()->width();
    if (!scroll_area_->horizontalScrollBar()->isHidden())
        h -= scroll_area_->horizontalScrollBar()->height();

    scroll_step_ = QPoint();
    if (desktop_widget_->width() > w)
    {
        if (p.x() > w - kScrollEdge)
            scroll_step_.setX(kScrollStep);
        else if (p.x() < kScrollEdge)
            scroll_step_.setX(-kScrollStep);
    }
    if (desktop_widget_->height() > h)
    {
        if (p.y() > h - kScrollEdge)
            scroll_step_.setY(kScrollStep);
        else if (p.y() < kScrollEdge)
            scroll_step_.setY(-kScrollStep);
    }

    if (!scroll_step_.isNull())
    {
        if (!scroll_timer_->isActive())
            scroll_timer_->start(kScrollInterval);
    }
    else if (scroll_timer_->isActive())
    {
        scroll_timer_->stop();
    }
}

void DesktopWindow::onMouseFlushTimer()
{
    MouseCoalescer::Event event;
    switch (mouse_.flush(&event))
    {
        case MouseCoalescer::Flush::STOP_TIMER:
            mouse_flush_timer_->stop();
            break;
        case MouseCoalescer::Flush::SEND:
            sendMouseEvent(event);
            break;
        case MouseCoalescer::Flush::DROPPED:
            break;
    }
}

void DesktopWindow::sendMouseEvent(const MouseCoalescer::Event& event)
{
    mouse_.sent(event);
    proto::input::MouseEvent* mouse_event = mouse_message_.mutable_mouse_event();
    mouse_event->set_mask(event.mask);
    mouse_event->set_x(event.x);
    mouse_event->set_y(event.y);
    mouse_event->set_width(event.width);
    mouse_event->set_height(event.height);
    sendInput(mouse_message_);
}

void DesktopWindow::mcpSendMouseEvent(const proto::input::MouseEvent& event)
{
    DCHECK_ON_OBJECT_THREAD(this);
    sendMouseEvent(
        MouseCoalescer::Event{event.mask(), event.x(), event.y(), event.width(), event.height()});
}

void DesktopWindow::onKeyEvent(quint32 usb_keycode, quint32 flags)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ++key_events_sent_;
    proto::input::KeyEvent* key_event = key_message_.mutable_key_event();
    key_event->set_usb_keycode(usb_keycode);
    key_event->set_flags(flags);
    sendInput(key_message_);
}

void DesktopWindow::mcpSendKeyEvent(quint32 usb_keycode, bool pressed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    desktop_widget_->doKeyEvent(usb_keycode, pressed);
}

void DesktopWindow::onTextEvent(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ++text_events_sent_;
    text_message_.mutable_text_event()->set_text(cutInputText(text).toStdString());
    sendInput(text_message_);
}

void DesktopWindow::mcpSendText(const QString& text)
{
    onTextEvent(text);
}

void DesktopWindow::onPasteKeystrokes()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
    {
        LOG(LS_ERROR) << "QApplication::clipboard failed";
        return;
    }
    const QString text = clipboard->text(QClipboard::Clipboard);
    if (text.isEmpty())
    {
        LOG(LS_INFO) << "Empty clipboard";
        return;
    }
    onTextEvent(text);
}

void DesktopWindow::sendInput(const proto::input::ClientToHost& message)
{
    sendMessage(kInputChannel, input_serializer_.serialize(message));
}

void DesktopWindow::onScrollTimer()
{
    if (scroll_step_.x() != 0)
    {
        QScrollBar* bar = scroll_area_->horizontalScrollBar();
        bar->setSliderPosition(
            std::clamp(bar->sliderPosition() + scroll_step_.x(), bar->minimum(), bar->maximum()));
    }
    if (scroll_step_.y() != 0)
    {
        QScrollBar* bar = scroll_area_->verticalScrollBar();
        bar->setSliderPosition(
            std::clamp(bar->sliderPosition() + scroll_step_.y(), bar->minimum(), bar->maximum()));
    }
}
