#include "client/ui/session/status_overlay.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"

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
}

StatusOverlay::~StatusOverlay() = default;

void StatusOverlay::showMessage(const QString& text, bool busy)
{
    DCHECK_ON_OBJECT_THREAD(this);
    message_label_->setText(text);
    progress_bar_->setVisible(busy);
    close_button_->show();
    show();
    raise();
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
            raise();
    }
    return QWidget::eventFilter(object, event);
}
