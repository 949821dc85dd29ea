#ifndef CLIENT_UI_MAIN_WINDOW_TAB_BAR_H
#define CLIENT_UI_MAIN_WINDOW_TAB_BAR_H

#include <QTabBar>
#include <QTimer>

#include <chrono>

// The main window's tab bar. Beyond Qt's own it gives every tab a close button of its own,
// recognises the gesture that drags a tab out of the bar (a press on a tab, then the pointer more
// than kDetachBand pixels above or below the bar) and draws a pulsing frame around the tab that a
// dragged window would drop onto. Under a style named "windows11" it tints the bar so that the
// current tab stands out. What detaching means is the main window's business.
//
// GUI thread only; owned by its TabWidget.
class TabBar : public QTabBar
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPulseTick{33};
    static constexpr std::chrono::milliseconds kPulsePeriod{800};
    static constexpr int kDetachBand = 30;

    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;

    // A negative index shows no drop target.
    void setDropTarget(int index);
    int dropTarget() const { return drop_target_; }
    bool isPulsing() const { return pulse_timer_.isActive(); }
    qint64 pulsePhase() const { return pulse_phase_; }

    // Whether a pointer at local height |y| has left the band of kDetachBand pixels above and
    // below a bar |bar_height| high, which a drag must leave to detach a tab.
    static bool isOutsideDetachBand(int y, int bar_height);

    // The frame's alpha, 0..220, for a phase of the pulse (0..799 ms): up to 220 at the half
    // period and back down.
    static int pulseAlpha(qint64 phase_ms);

Q_SIGNALS:
    // |global_pos| is the pointer's global position, rounded.
    void sig_tabDetachRequested(int index, const QPoint& global_pos);

protected:
    void tabInserted(int index) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onPulseTick();

private:
    void doCloseButtonClicked(QObject* button);
    void doPaintTint();
    void doPaintDropFrame();

    int press_index_ = -1;
    int drop_target_ = -1;
    qint64 pulse_phase_ = 0;  // ms, 0..799
    QTimer pulse_timer_;

    Q_DISABLE_COPY(TabBar)
};

#endif  // CLIENT_UI_MAIN_WINDOW_TAB_BAR_H
