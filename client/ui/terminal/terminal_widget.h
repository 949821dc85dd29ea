#ifndef CLIENT_UI_TERMINAL_TERMINAL_WIDGET_H
#define CLIENT_UI_TERMINAL_TERMINAL_WIDGET_H

#include "base/crypto/secure_string.h"
#include "client/ui/terminal/terminal_input.h"
#include "client/ui/terminal/terminal_output_queue.h"
#include "client/ui/terminal/terminal_painter.h"
#include "client/ui/terminal/terminal_parser_guard.h"
#include "client/ui/terminal/terminal_scrollback.h"
#include "client/ui/terminal/terminal_selection.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <vterm.h>

#include <chrono>
#include <functional>
#include <optional>

class QScrollBar;
class QTimer;

// The terminal emulator of a remote shell: libvterm turns the host's byte stream into a grid of
// cells; the widget adds what libvterm leaves to its user: up to kMaxScrollback lines that
// scrolled off the top, a grid that follows the widget's size, painting with colours and a
// cursor, selection and the clipboard, and a local prompt that collects a user name and a
// password before anything reaches the host. Every byte for the host leaves through sig_input,
// and only once signed in (mode CONNECTED); the view mode only shows output. The widget drives
// the emulator and decides what input means; TerminalPainter paints the grid, TerminalSelection
// keeps the selected stretch and TerminalInput turns keys and mouse reports into bytes.
//
// Output goes into the emulator in slices across event-loop passes (TerminalOutputQueue): a
// host's burst, or a hostile frame that expands to megabytes of screen fills, is shown as fast
// as the emulator goes while the window keeps repainting and taking input between slices.
//
// GUI thread only; owned by its parent widget (the terminal window or the script output window).
class TerminalWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        LOGIN_USER = 0,
        LOGIN_PASSWORD = 1,
        CONNECTED = 2,
        VIEW = 3
    };
    Q_ENUM(Mode)

    // An absolute position: the scrollback's lines first (0 the oldest), the screen's rows after.
    using Position = TerminalSelection::Position;

    static constexpr int kMaxScrollback = 5000;
    static constexpr int kMargin = 6;
    static constexpr std::chrono::milliseconds kResizeFinishDelay{150};
    static constexpr std::chrono::milliseconds kBlinkInterval{530};
    static constexpr std::chrono::milliseconds kBellDuration{120};
    // A host may ring the bell thousands of times a second: it beeps and flashes at most once
    // in this time.
    static constexpr std::chrono::milliseconds kBellInterval{250};
    static const char kFontResource[];

    explicit TerminalWidget(QWidget* parent = nullptr);
    ~TerminalWidget() override;

    Mode mode() const { return mode_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // x: column, y: row of the emulator's cursor on the screen.
    QPoint cursorPosition() const { return QPoint(cursor_col_, cursor_row_); }
    int scrollbackSize() const { return scrollback_.size(); }
    int scrollOffset() const { return scroll_offset_; }
    bool isAltScreen() const { return alt_screen_; }
    QScrollBar* scrollBar() const { return scroll_bar_; }
    int cellWidth() const { return painter_.cellWidth(); }
    int cellHeight() const { return painter_.cellHeight(); }

    // The host's output, already decompressed: as much as this event-loop pass allows goes into
    // the emulator at once, the rest on the next passes, in order.
    void writeOutput(const QByteArray& data);
    // Whether output handed over is still waiting for a later pass.
    bool hasPendingOutput() const { return !output_.empty(); }
    // Bytes of it that wait.
    qsizetype pendingOutputSize() const { return output_.size(); }
    // Whether output handed over now would go into the emulator at once: nothing is waiting and
    // this pass has time left. A writer that holds more waits for sig_outputWritten otherwise.
    bool readyForOutput() const { return output_.empty() && !output_.passSpent(); }
    // View-only display with a fixed grid; for good.
    void startView(int columns, int rows);

    // The last |n| scrollback lines (n bounded to 0 … S), then every screen row.
    QStringList lines(int n) const;
    QString lineText(int line, int from, int to) const;
    // What an agent may read and see: as lines() and the widget's picture, with the user name
    // that login() echoed from a saved credential left blank.
    QStringList linesWithoutSavedNames(int n) const;
    QImage pictureWithoutSavedNames();
    bool cellAtLine(int line, int column, VTermScreenCell* cell) const;

    // Input for the host, only while CONNECTED.
    void sendText(const QString& text);
    void sendKey(int key, Qt::KeyboardModifiers modifiers);
    void paste();
    void copySelection();

    // Completes the local prompt with a stored credential.
    void login(const QString& user_name, const SecureString& password);

    QString selectedText() const;
    void selectWordAt(const Position& position);
    void selectLineAt(int line);
    void selectAll();
    void clearSelection();
    bool isSelected(int line, int column) const;
    bool hasSelection() const { return selection_.active(); }
    void setScrollOffset(int offset);

    // Removes from text for a paste the controls with which it could leave the bracketed paste
    // and run as commands: C0 and C1 controls except TAB, CR and LF.
    static QString pasteSafeText(const QString& text);

    using Clock = TerminalOutputQueue::Clock;
    // The time the output's slices and the bell's pace are measured by, and the beep itself.
    void setClockForTesting(Clock clock);
    void setBeepForTesting(std::function<void()> beep);

public Q_SLOTS:
    void onResult(int result_code);

Q_SIGNALS:
    void sig_credentials(const QString& user_name, const SecureString& password);
    void sig_input(const QByteArray& data);
    void sig_resize(int columns, int rows);
    // All output handed over is in the emulator and a new pass has begun: a writer may hand more.
    void sig_outputWritten();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static int onDamage(VTermRect rect, void* user);
    static int onMoveCursor(VTermPos pos, VTermPos old_pos, int visible, void* user);
    static int onSetTermProp(VTermProp prop, VTermValue* value, void* user);
    static int onBell(void* user);
    static int onPushLine(int cols, const VTermScreenCell* cells, void* user);
    static int onPopLine(int cols, VTermScreenCell* cells, void* user);
    static void onOutput(const char* bytes, size_t length, void* user);

    void requestRepaint();
    void repaintAll();
    void drainOutput();
    void onOutputPass();
    void writeLocal(const QString& text);
    void flushInput();
    void updateScrollbar();
    QSize gridForSize(const QSize& size) const;
    void finishResize();
    void scrollbackChanged();
    void restartBlinkTimer();

    QPoint cellAt(const QPoint& point) const;
    Position positionAt(const QPoint& point) const;
    bool mouseReportingActive() const;
    void snapToBottom();
    QStringList lines(int n, bool hide_saved_names) const;
    QString lineText(int line, int from, int to, bool hide_saved_names) const;
    void showContextMenu(const QPoint& global_pos);

    void startLoginPrompt();
    void handleLoginKey(QKeyEvent* event);
    void finishLogin();

    Mode mode_ = LOGIN_USER;
    int columns_ = 80;
    int rows_ = 24;
    int cursor_row_ = 0;
    int cursor_col_ = 0;
    bool cursor_visible_ = true;
    int cursor_shape_ = 1;
    bool cursor_blink_ = false;
    bool blink_on_ = true;
    bool alt_screen_ = false;
    int mouse_mode_ = 0;
    bool bell_flash_ = false;
    bool resizing_ = false;
    bool repaint_requested_ = false;
    bool writing_output_ = false;
    bool scroll_bar_dirty_ = false;
    bool blink_restart_pending_ = false;
    bool hide_saved_names_ = false;  // While pictureWithoutSavedNames() paints.

    QString user_name_;
    SecureString password_;
    QByteArray pending_input_;

    TerminalScrollback scrollback_{kMaxScrollback};
    int scroll_offset_ = 0;
    QScrollBar* scroll_bar_;  // A child.

    TerminalSelection selection_;
    std::chrono::steady_clock::time_point last_double_click_{};

    TerminalPainter painter_;
    QTimer* blink_timer_;   // A child.
    QTimer* bell_timer_;    // A child.
    QTimer* resize_timer_;  // A child.
    QTimer* output_timer_;  // A child; the next pass of the output.

    Clock clock_;
    std::function<void()> beep_;
    std::optional<std::chrono::steady_clock::time_point> last_bell_;
    TerminalOutputQueue output_;

    VTerm* vterm_ = nullptr;               // Owned; freed in the destructor.
    VTermScreen* vterm_screen_ = nullptr;  // Part of vterm_.
    TerminalParserGuard parser_guard_;     // Everything written to vterm_ goes through it.
    TerminalInput input_;                  // Bound to vterm_.

    Q_DISABLE_COPY(TerminalWidget)
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_WIDGET_H
