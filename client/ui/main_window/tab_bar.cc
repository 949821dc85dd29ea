/*
 * Adds close buttons, a detach gesture and two extra layers of painting to Qt's tab bar. A left
 * press remembers the tab under it, and the first move outside the band turns that into one detach
 * request, after Qt's own drag has been ended. The drop target drives a timer whose phase sets the
 * alpha of the frame; each tick only advances the phase and asks for a repaint. Painting goes from
 * Qt's bar to the tint to the frame, so the tint never dims the frame.
 */
#include "client/ui/main_window/tab_bar.h"

#include "base/gui/gui_application.h"
#include "base/threading/thread_checker.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QToolButton>

namespace
{

const char kCloseButtonStyle[] =
    "QToolButton { border: none; margin: 0px; padding: 0px; }"
    "QToolButton:hover { background-color: rgba(0, 0, 0, 40); border-radius: 2px; }"
    "QToolButton:pressed { background-color: rgba(0, 0, 0, 80); }";

// A proxy style has an object name of its own, so the name is read from the style it wraps. One
// layer is unwrapped.
bool isTintedStyle(QStyle* style)
{
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style &&
           style->objectName().compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent), pulse_timer_(this)
{
    pulse_timer_.setInterval(kPulseTick);
    connect(&pulse_timer_, &QTimer::timeout, this, &TabBar::onPulseTick);
}

TabBar::~TabBar() = default;

void TabBar::setDropTarget(int index)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // All negative values become -1, so going from -1 to -5 counts as no change below.
    if (index < 0)
        index = -1;
    // Setting the same target again, as may happen on every move of a drag, must not restart the
    // pulse.
    if (index == drop_target_)
        return;

    drop_target_ = index;
    if (index < 0)
    {
        pulse_timer_.stop();
    }
    else
    {
        // A new target starts from alpha 0. When the target moves from one tab to another the
        // timer is already running and only the phase starts over.
        pulse_phase_ = 0;
        if (!pulse_timer_.isActive())
            pulse_timer_.start();
    }
    update();
}

// static
bool TabBar::isOutsideDetachBand(int y, int bar_height)
{
    return y < -kDetachBand || y > bar_height + kDetachBand;
}

// static
int TabBar::pulseAlpha(qint64 phase_ms)
{
    // A triangle wave: at 200 ms t is 0.25 and k is 0.5, giving 110; at 600 ms t is 0.75 and k is
    // 0.5 again. The cast drops the fraction, so 799 ms gives 0.
    const double t = double(phase_ms) / double(kPulsePeriod.count());
    const double k = t < 0.5 ? 2.0 * t : 2.0 * (1.0 - t);
    return int(k * 220.0);
}

void TabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);

    QToolButton* button = new QToolButton(this);
    button->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/close-window.svg")));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(16, 16);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QLatin1String(kCloseButtonStyle));
    // The lambda holds the button rather than its index, which would go stale as soon as a tab
    // before it closed.
    connect(button, &QToolButton::clicked, this,
            [this, button]() { doCloseButtonClicked(button); });

    setTabButton(index, QTabBar::LeftSide, nullptr);
    setTabButton(index, QTabBar::RightSide, button);
}

void TabBar::doCloseButtonClicked(QObject* button)
{
    // Tabs move and close, so the index is looked up at the time of the click.
    for (int i = 0; i < count(); ++i)
    {
        if (tabButton(i, QTabBar::RightSide) == button || tabButton(i, QTabBar::LeftSide) == button)
        {
            Q_EMIT tabCloseRequested(i);
            return;
        }
    }
}

void TabBar::mousePressEvent(QMouseEvent* event)
{
    // Other buttons leave the remembered tab alone. A press on the empty part stores -1, since
    // tabAt finds no tab there, and so arms nothing.
    if (event->button() == Qt::LeftButton)
        press_index_ = tabAt(event->position().toPoint());
    QTabBar::mousePressEvent(event);
}

void TabBar::mouseReleaseEvent(QMouseEvent* event)
{
    press_index_ = -1;
    QTabBar::mouseReleaseEvent(event);
}

void TabBar::mouseMoveEvent(QMouseEvent* event)
{
    // Qt sees the move first, so its own handling of a drag along the bar goes on as usual.
    QTabBar::mouseMoveEvent(event);

    if (!(event->buttons() & Qt::LeftButton) || press_index_ < 0)
        return;

    // Only leaving the band above or below the bar detaches; moving sideways reorders.
    if (!isOutsideDetachBand(qRound(event->position().y()), height()))
        return;

    // Cleared before the signal goes out, so further moves of the same press request nothing more.
    const int index = press_index_;
    press_index_ = -1;

    // End Qt's own drag of the tab before the tab leaves the bar.
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                        event->globalPosition(), Qt::LeftButton, Qt::NoButton, event->modifiers(),
                        QPointingDevice::primaryPointingDevice());
    // Calls the base directly, passing by the override above; press_index_ is already cleared by
    // then.
    QTabBar::mouseReleaseEvent(&release);

    Q_EMIT sig_tabDetachRequested(index, event->globalPosition().toPoint());
}

void TabBar::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    doPaintTint();
    doPaintDropFrame();
}

void TabBar::doPaintTint()
{
    if (!isTintedStyle(style()))
        return;

    // A dark window gets twice the alpha, as black shows less on a dark ground.
    const bool light = palette().color(QPalette::Window).lightness() > 127;
    const QColor tint(0, 0, 0, light ? 20 : 40);

    QRegion region(rect());
    const int current = currentIndex();
    // The current tab is cut out of the tint, less 2 px at the left, top and right. Without a
    // visible current tab the whole bar is tinted.
    if (current >= 0 && isTabVisible(current))
        region -= tabRect(current).adjusted(2, 2, -2, 0);

    QPainter painter(this);
    painter.setClipRegion(region);
    painter.fillRect(rect(), tint);
}

void TabBar::doPaintDropFrame()
{
    // setDropTarget takes any index, and tabs can go while a target is set, so the range is tested
    // at each paint.
    if (drop_target_ < 0 || drop_target_ >= count() || !isTabVisible(drop_target_))
        return;
    const QRect tab_rect = tabRect(drop_target_);
    if (!tab_rect.isValid())
        return;

    QColor color = palette().color(QPalette::Highlight);
    color.setAlpha(pulseAlpha(pulse_phase_));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The 2 px pen straddles the rectangle's edge; the inset keeps the whole stroke inside the
    // tab.
    painter.drawRect(tab_rect.adjusted(2, 2, -2, -2));
}

void TabBar::onPulseTick()
{
    // Wraps within the period and keeps the remainder: 792 + 33 = 825 becomes 25.
    pulse_phase_ = (pulse_phase_ + kPulseTick.count()) % kPulsePeriod.count();
    update();
}
