// The desktop window's picture: new frames and their errors, the remote cursor, the scale, the
// size a detached window takes from the remote screen and the size the host is told, and the
// screenshot.

#include "client/ui/desktop/desktop_window.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_sanitizer.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"
#include "messages/desktop_cursor.h"
#include "messages/desktop_screen.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <algorithm>

void DesktopWindow::onFrameChanged(const QSize& screen_size, const SharedFrame& frame)
{
    DCHECK_ON_OBJECT_THREAD(this);
    remote_screen_size_ = screen_size;
    LOG(LS_INFO) << "Screen size changed:" << screen_size;

    const bool had_frame = desktop_widget_->hasFrame();
    desktop_widget_->setDesktopFrame(frame);
    onScaleDesktop();

    if (!had_frame)
    {
        LOG(LS_INFO) << "Resize window (first frame)";
        onAutosizeWindow();
        if (config_.record_sessions())
        {
            LOG(LS_INFO) << "Auto-recording enabled";
            tool_bar_->startRecording(true);
        }
    }
}

void DesktopWindow::onDrawFrame(const QList<QRect>& dirty_rects)
{
    desktop_widget_->drawDesktopFrame(dirty_rects);
    tool_bar_->update();
}

void DesktopWindow::onFrameError(proto::video::ErrorCode error_code)
{
    if (!desktop_widget_->hasFrame())
        desktop_widget_->resize(scroll_area_->viewport()->size());
    desktop_widget_->setDesktopFrameError(error_code);
    desktop_widget_->update();
}

void DesktopWindow::onMouseCursorChanged(const std::shared_ptr<MouseCursor>& mouse_cursor)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!mouse_cursor)
        return;
    // Made on the video worker's thread.
    FYREL_TSAN_ACQUIRE(mouse_cursor.get());
    const QSize size = mouse_cursor->size();
    if (size.width() <= 0 || size.height() <= 0 ||
        mouse_cursor->image().size() <
            static_cast<qsizetype>(mouse_cursor->stride()) * size.height())
    {
        LOG(LS_ERROR) << "Invalid cursor image";
        return;
    }

    // Wraps the cursor's bytes; the shared cursor outlives this function.
    QImage image(reinterpret_cast<const uchar*>(mouse_cursor->image().constData()), size.width(),
                 size.height(), mouse_cursor->stride(), QImage::Format_ARGB32);

    const DesktopGeometry::Cursor scaled =
        DesktopGeometry::cursor(size, mouse_cursor->hotspot(), mouse_cursor->dpi());
    if (scaled.scaled)
        image = image.scaled(scaled.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    desktop_widget_->setCursorShape(QPixmap::fromImage(image), scaled.hotspot);
}

void DesktopWindow::onCursorPositionChanged(const proto::cursor::Position& position)
{
    if (!desktop_widget_->hasFrame())
        return;
    const QSize frame = desktop_widget_->frameSize();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    desktop_widget_->setCursorPosition(QPointF(static_cast<double>(position.x()) / frame.width(),
                                               static_cast<double>(position.y()) / frame.height()));
    desktop_widget_->update();
}

void DesktopWindow::onScaleDesktop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (remote_screen_size_.width() <= 0 || remote_screen_size_.height() <= 0)
    {
        LOG(LS_INFO) << "No screen size";
        return;
    }

    const int scale = static_cast<int>(tool_bar_->scale());
    const QSize target = DesktopGeometry::scaleTarget(remote_screen_size_, size(), scale);
    if (scale != DesktopGeometry::kFitWindow)
    {
        LOG(LS_INFO) << "Scaling enabled (source_size=" << remote_screen_size_
                     << "target_size=" << target << "scale=" << scale << ")";
    }
    desktop_widget_->resize(remote_screen_size_.scaled(target, Qt::KeepAspectRatio));

    if (config_.disable_preferred_size())
        return;
    if (resize_timer_->isActive())
    {
        resize_timer_->stop();
        LOG(LS_INFO) << "Resize timer stopped";
    }
    LOG(LS_INFO) << "Starting resize timer (scale=" << scale << "size=" << size()
                 << "target_size=" << target << ")";
    if (resize_timer_->interval() <= 0)
        resize_timer_->setInterval(kResizeInterval);
    resize_timer_->start();
}

void DesktopWindow::onResizeTimer()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QSize desktop_size = desktop_widget_->size();

    QWidget* top_level = window();
    QWindow* native = top_level ? top_level->windowHandle() : nullptr;
    if (native && native->screen())
        desktop_size =
            DesktopGeometry::devicePixels(desktop_size, native->screen()->devicePixelRatio());

    LOG(LS_INFO) << "Resize timer timeout (desktop_size=" << desktop_size << ")";

    proto::video::ClientToHost message;
    proto::video::PreferredSize* preferred = message.mutable_preferred_size();
    preferred->set_width(desktop_size.width());
    preferred->set_height(desktop_size.height());
    sendMessage(kVideoChannel, serialize(message));
    resize_timer_->stop();
}

void DesktopWindow::onAutosizeWindow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!isWindow())
        return;
    if (remote_screen_size_.width() <= 0 || remote_screen_size_.height() <= 0)
    {
        LOG(LS_INFO) << "Empty screen size";
        return;
    }

    QScreen* current_screen = screen();
    if (!current_screen)
        return;
    const QRect available = current_screen->availableGeometry();
    const QSize decorations = frameSize() - size();
    const DesktopGeometry::Autosize autosize = DesktopGeometry::autosize(
        remote_screen_size_, available, decorations, static_cast<int>(tool_bar_->scale()));

    if (!autosize.maximize)
    {
        LOG(LS_INFO) << "Show normal (screen_size:" << remote_screen_size_
                     << "local_screen_rect:" << available << "window_size:" << size()
                     << "remote_screen_size:" << autosize.size << ")";
        showNormal();
        resize(autosize.size);
        move(autosize.pos);
    }
    else
    {
        LOG(LS_INFO) << "Show maximized (screen_size:" << remote_screen_size_
                     << "local_screen_rect:" << available << ")";
        showMaximized();
    }
}

void DesktopWindow::onTakeScreenshot()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QString selected_filter;
    const QString file_path = FileDialog::getSaveFileName(
        this, tr("Save File"), tr("PNG Image (*.png);;BMP Image (*.bmp)"), &selected_filter);
    if (file_path.isEmpty() || selected_filter.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] File path not selected";
        return;
    }

    const QImage image = desktop_widget_->frameImage();
    if (image.isNull())
    {
        LOG(LS_INFO) << "No desktop frame";
        return;
    }

    const char* format = nullptr;
    if (selected_filter.contains(QLatin1String("*.png")))
        format = "PNG";
    else if (selected_filter.contains(QLatin1String("*.bmp")))
        format = "BMP";
    if (!format)
    {
        LOG(LS_INFO) << "File format not selected";
        return;
    }

    if (!image.save(file_path, format))
    {
        LOG(LS_ERROR) << "Unable to save image";
        MsgBox::warning(this, tr("Could not save image"));
        return;
    }
    LOG(LS_INFO) << "Image saved to file:" << file_path;
}

QSize DesktopWindow::mcpFrameSize() const
{
    return desktop_widget_->frameSize();
}

QImage DesktopWindow::mcpScreenshot() const
{
    return desktop_widget_->frameImage();
}
