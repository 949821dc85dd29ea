#include "client/ui/session/status_overlay.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

StatusOverlay::StatusOverlay(QWidget* parent)
    : QWidget(parent),
      message_label_(new QLabel(this)),
      progress_bar_(new QProgressBar(this)),
      close_button_(new QPushButton(tr("Close"), this))
{
    CHECK(parent);
    setAutoFillBackground(true);

    message_label_->setObjectName(QStringLiteral("label_message"));
    message_label_->setAlignment(Qt::AlignCenter);
    message_label_->setWordWrap(true);
    message_label_->setTextFormat(Qt::PlainText);

    progress_bar_->setObjectName(QStringLiteral("progress_bar"));
    progress_bar_->setRange(0, 0);
    progress_bar_->setTextVisible(false);
    progress_bar_->setFixedWidth(240);

    close_button_->setObjectName(QStringLiteral("button_close"));
    connect(close_button_, &QPushButton::clicked, this, &StatusOverlay::sig_closeRequested);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(message_label_);
    layout->addWidget(progress_bar_, 0, Qt::AlignHCenter);
    layout->addWidget(close_button_, 0, Qt::AlignHCenter);
    layout->addStretch();

    parent->installEventFilter(this);
    setGeometry(QRect(QPoint(0, 0), parent->size()));

    // Covered widgets may still reach for the focus (a click through, Tab along the focus
    // chain); while the overlay shows they do not keep it.
    connect(qApp, &QApplication::focusChanged, this, [this]() { keepFocus(); });
}

StatusOverlay::~StatusOverlay()
{
    // QWidget's destructor deletes the children, which may move the focus: by then this overlay
    // is half gone and must no longer answer.
    disconnect(qApp, nullptr, this, nullptr);
}

void StatusOverlay::showMessage(const QString& text, bool busy)
{
    DCHECK_ON_OBJECT_THREAD(this);
    message_label_->setText(text);
    progress_bar_->setVisible(busy);
    close_button_->show();
    show();
    raise();
    keepFocus();
}

void StatusOverlay::setProgress(const QString& text)
{
    showMessage(text, true);
}

void StatusOverlay::setError(const QString& text)
{
    showMessage(text, false);
}

QString StatusOverlay::message() const
{
    return message_label_->text();
}

bool StatusOverlay::isBusy() const
{
    return !progress_bar_->isHidden();
}

bool StatusOverlay::eventFilter(QObject* object, QEvent* event)
{
    if (object == parentWidget())
    {
        if (event->type() == QEvent::Resize)
            setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
        else if (event->type() == QEvent::Show)
        {
            // The window's children are shown before it, and some take the focus as they show.
            raise();
            keepFocus();
        }
    }
    return QWidget::eventFilter(object, event);
}

void StatusOverlay::setVisible(bool visible)
{
    // Only when the owner hides the overlay itself, not when the whole window goes.
    const bool hiding = !visible && !isHidden();
    QWidget* focus = window()->focusWidget();
    const bool had_focus = focus && (focus == this || isAncestorOf(focus));

    QWidget::setVisible(visible);
    if (!hiding)
        return;

    QWidget* covered = covered_focus_;
    covered_focus_.clear();
    if (had_focus && covered && parentWidget()->isAncestorOf(covered))
        covered->setFocus(Qt::OtherFocusReason);
}

void StatusOverlay::keepFocus()
{
    if (isHidden())
        return;
    QWidget* focus = window()->focusWidget();
    if (!focus || focus == this || isAncestorOf(focus) || !parentWidget()->isAncestorOf(focus))
        return;
    covered_focus_ = focus;
    setFocus(Qt::OtherFocusReason);
}
