#include "client/ui/file_transfer/file_path_label.h"

#include "base/threading/thread_checker.h"

#include <QLabel>

#include <algorithm>

FilePathLabel::FilePathLabel(QLabel* label) : QObject(label), label_(label), metrics_(label->font())
{
    timer_.setSingleShot(true);
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this,
            [this]
            {
                if (has_pending_)
                    showPending();
            });
}

void FilePathLabel::setPath(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    pending_ = path;
    has_pending_ = true;
    if (!timer_.isActive())
        showPending();
}

void FilePathLabel::setText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    pending_.clear();
    has_pending_ = false;
    timer_.stop();
    label_->setText(text);
}

// static
QString FilePathLabel::elide(const QFontMetrics& metrics, const QString& path, int width)
{
    // Laying out a whole path of tens of thousands of characters takes milliseconds. No
    // character that takes room is narrower than a pixel, so |width| characters from each end
    // are more than the label can show of either.
    const qsizetype keep = std::max(width, 0) + 1;
    if (path.size() <= 2 * keep + 1)
        return metrics.elidedText(path, Qt::ElideMiddle, width);

    qsizetype head = keep;
    if (path.at(head - 1).isHighSurrogate())
        ++head;
    qsizetype tail = path.size() - keep;
    if (path.at(tail).isLowSurrogate())
        --tail;
    return metrics.elidedText(path.left(head) + QChar(0x2026) + path.mid(tail), Qt::ElideMiddle,
                              width);
}

void FilePathLabel::showPending()
{
    label_->setText(elide(metrics_, pending_, label_->width()));
    pending_.clear();
    has_pending_ = false;
    timer_.start();
}
