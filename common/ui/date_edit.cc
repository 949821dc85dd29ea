#include "common/ui/date_edit.h"

#include "base/gui/gui_application.h"
#include "base/threading/thread_checker.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), date_(QDate::currentDate())
{
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    setInputMethodHints(Qt::ImhDate);
    setText(dateText(date_));

    calendar_action_ = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    connect(calendar_action_, &QAction::triggered, this, &DateEdit::onShowCalendar);
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::onEditingFinished);
}

DateEdit::~DateEdit() = default;

QString DateEdit::dateText(const QDate& date) const
{
    return locale().toString(date, QLocale::ShortFormat);
}

void DateEdit::setDate(const QDate& date)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!date.isValid() || date == date_)
        return;
    date_ = date;
    setText(dateText(date_));
    Q_EMIT sig_dateChanged(date_);
}

void DateEdit::onEditingFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QString format = locale().dateFormat(QLocale::ShortFormat);
    QDate parsed = locale().toDate(text(), format);
    // Qt reads two-digit years in the century that begins at 1900, so that re-reading the short
    // form of a date in this century, which the field itself wrote, would move it back a hundred
    // years: such a year is taken in the hundred years around today instead.
    if (parsed.isValid() && !format.contains(QLatin1String("yyyy")) &&
        format.contains(QLatin1String("yy")))
    {
        const int earliest = QDate::currentDate().year() - 50;
        int year = parsed.year();
        while (year < earliest) year += 100;
        parsed = QDate(year, parsed.month(), parsed.day());
    }
    if (parsed.isValid())
        setDate(parsed);
    setText(dateText(date_));
}

// static
QPoint DateEdit::popupPosition(const QRect& field, const QSize& popup, const QRect& available,
                               Qt::LayoutDirection direction)
{
    int x;
    if (direction == Qt::RightToLeft)
        x = field.right() - popup.width();
    else
        x = field.left();
    // The left limit wins when the pop-up is wider than the screen.
    x = std::max(std::min(x, available.right() - popup.width()), available.left());

    int y = field.bottom();
    if (y + popup.height() > available.bottom())
        y = field.top() - popup.height();
    return QPoint(x, y);
}

void DateEdit::onShowCalendar()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!calendar_)
    {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        auto pick = [this](const QDate& date)
        {
            calendar_->hide();
            setDate(date);
        };
        connect(calendar_, &QCalendarWidget::clicked, this, pick);
        connect(calendar_, &QCalendarWidget::activated, this, pick);
    }
    calendar_->setSelectedDate(date_);

    const QRect field(mapToGlobal(QPoint(0, 0)), size());
    QScreen* screen = this->screen();
    const QRect available =
        screen ? screen->availableGeometry() : QRect(field.topLeft(), QSize(1 << 20, 1 << 20));
    calendar_->move(popupPosition(field, calendar_->sizeHint(), available, layoutDirection()));
    calendar_->show();
    calendar_->setFocus(Qt::OtherFocusReason);
}

QSize DateEdit::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint();
    const QFontMetrics metrics(font());
    // QLineEdit reserves room for 17 'x'; a date field needs room for a wide date instead.
    const int width = base.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
                      metrics.horizontalAdvance(dateText(QDate(2000, 12, 28)) + QLatin1Char(' ')) +
                      2;
    return QSize(width, base.height());
}

QSize DateEdit::minimumSizeHint() const
{
    return sizeHint();
}

QIcon DateEdit::calendarIcon() const
{
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    QPixmap pixmap = GuiApplication::svgPixmap(QStringLiteral(":/img/material/calendar_month.svg"),
                                               QSize(size, size));
    if (pixmap.isNull())
        return QIcon();

    // Recoloured to the text colour, keeping the shape's transparency, so that it reads on light
    // and dark palettes alike.
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()),
                     palette().brush(QPalette::Text));
    painter.end();
    return QIcon(pixmap);
}

void DateEdit::changeEvent(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::ApplicationPaletteChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            if (calendar_action_)
                calendar_action_->setIcon(calendarIcon());
            break;
        default:
            break;
    }
    QLineEdit::changeEvent(event);
}
