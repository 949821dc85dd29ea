/*
 * Shows a terminal on top of libvterm: output handed to writeOutput() waits in output_, is parsed
 * in budgeted passes, and comes back through static callbacks that update the cursor, scrollback
 * and repaint flags. Input runs the other way: keys, mouse reports and pastes collect in
 * pending_input_, and flushInput() emits them as sig_input. mode_ decides what a key means: the
 * local prompt for user name and password comes first, then CONNECTED, while VIEW shows a fixed
 * grid and sends nothing. Lines are numbered with the scrollback first and the screen's rows after
 * it, and scroll_offset_ counts lines back from the newest output.
 */
#include "client/ui/terminal/terminal_widget.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/terminal/terminal_cell.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

const char TerminalWidget::kFontResource[] = ":/fonts/JetBrainsMono-Regular.ttf";

namespace
{

// Qt reports wheel rotation in eighths of a degree, so 120 is one 15 degree notch of a common
// mouse wheel.
constexpr int kWheelStep = 120;
constexpr int kWheelLines = 3;
// Qt's codes for keys without a character start at 0x01000000; a code up to this limit is taken as
// a Unicode value by sendKey().
constexpr int kMaxKeyCharacter = 0xFFFFFF;

// libvterm's blues, (0, 0, 224) and (64, 64, 255), are barely readable on the dark background
// (contrast 1.6 and 2.7 on #1e1e1e); these keep their hue and read at 5:1 and better.
constexpr uint8_t kBlue[3] = {59, 142, 234};
constexpr uint8_t kBrightBlue[3] = {110, 165, 255};
// Entries 4 and 12 of the 16 ANSI colors are blue and bright blue.
constexpr int kBlueIndex = 4;
constexpr int kBrightBlueIndex = 12;

void setReadableBlues(VTerm* vterm)
{
    VTermState* state = vterm_obtain_state(vterm);
    VTermColor color;
    vterm_color_rgb(&color, kBlue[0], kBlue[1], kBlue[2]);
    vterm_state_set_palette_color(state, kBlueIndex, &color);
    vterm_color_rgb(&color, kBrightBlue[0], kBrightBlue[1], kBrightBlue[2]);
    vterm_state_set_palette_color(state, kBrightBlueIndex, &color);
}

}  // namespace

// Members are initialized in the order the class declares them, not the order listed here: rows_
// and columns_ must be declared before vterm_, vterm_ before input_, and clock_ before output_.
// libvterm takes rows before columns, here and in vterm_set_size().
TerminalWidget::TerminalWidget(QWidget* parent)
    : QWidget(parent),
      scroll_bar_(new QScrollBar(Qt::Vertical, this)),
      painter_(TerminalPainter::terminalFont()),
      blink_timer_(new QTimer(this)),
      bell_timer_(new QTimer(this)),
      resize_timer_(new QTimer(this)),
      output_timer_(new QTimer(this)),
      clock_(&std::chrono::steady_clock::now),
      beep_(&QApplication::beep),
      output_(clock_),
      vterm_(vterm_new(rows_, columns_)),
      input_(vterm_)
{
    painter_.setSelectionColors(palette().color(QPalette::HighlightedText),
                                palette().color(QPalette::Highlight));
    setFont(painter_.font());

    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that paintEvent() covers each pixel it is asked to redraw.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a pressed button must arrive too, for hosts that ask for VTERM_PROP_MOUSE_MOVE
    // reports.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, painter_.background());
    setPalette(pal);
    setAutoFillBackground(true);

    scroll_bar_->hide();
    // The bar's value counts from the oldest line, scroll_offset_ from the newest, hence the
    // subtraction; updateScrollbar() does the reverse.
    connect(scroll_bar_, &QScrollBar::valueChanged, this,
            [this](int value) { setScrollOffset(scroll_bar_->maximum() - value); });

    blink_timer_->setInterval(kBlinkInterval);
    connect(blink_timer_, &QTimer::timeout, this,
            [this]
            {
                blink_on_ = !blink_on_;
                requestRepaint();
            });
    bell_timer_->setSingleShot(true);
    bell_timer_->setInterval(kBellDuration);
    connect(bell_timer_, &QTimer::timeout, this,
            [this]
            {
                bell_flash_ = false;
                repaintAll();
            });
    resize_timer_->setSingleShot(true);
    resize_timer_->setInterval(kResizeFinishDelay);
    connect(resize_timer_, &QTimer::timeout, this, &TerminalWidget::finishResize);
    // Zero-delay: after the window system's events, once per pass of the event loop.
    output_timer_->setSingleShot(true);
    output_timer_->setInterval(0);
    connect(output_timer_, &QTimer::timeout, this, &TerminalWidget::onOutputPass);

    // Static because libvterm keeps the pointer and does not copy the table, so it must outlive
    // the emulator. With no moverect handler, scrolled areas are reported as damage.
    static const VTermScreenCallbacks kCallbacks = {
        &TerminalWidget::onDamage,
        nullptr,  // moverect
        &TerminalWidget::onMoveCursor,
        &TerminalWidget::onSetTermProp,
        &TerminalWidget::onBell,
        nullptr,  // resize
        &TerminalWidget::onPushLine,
        &TerminalWidget::onPopLine,
    };
    vterm_set_utf8(vterm_, 1);
    vterm_screen_ = vterm_obtain_screen(vterm_);
    // Without this libvterm ignores the switch to the alternate screen, and full-screen programs
    // would draw over the main one.
    vterm_screen_enable_altscreen(vterm_screen_, 1);
    vterm_screen_set_callbacks(vterm_screen_, &kCallbacks, this);
    // Damage is only ever a request to repaint the whole widget: merged, it is reported once
    // per write instead of once per cell.
    vterm_screen_set_damage_merge(vterm_screen_, VTERM_DAMAGE_SCROLL);
    // The reset already reports cursor properties through onSetTermProp(), which uses blink_timer_
    // and scroll_bar_, so the widget's children and the callbacks have to be set up before it.
    vterm_screen_reset(vterm_screen_, 1);
    setReadableBlues(vterm_);
    vterm_output_set_callback(vterm_, &TerminalWidget::onOutput, this);

    startLoginPrompt();
}

// input_ was built on vterm_ and is destroyed after this body has run, so its destructor must not
// use the emulator. The timers and the scroll bar are children of the widget, and Qt deletes them.
TerminalWidget::~TerminalWidget()
{
    vterm_free(vterm_);
}

// Emulator callbacks --------------------------------------------------------------------------

// static
int TerminalWidget::onDamage(VTermRect /* rect */, void* user)
{
    // The rectangle is ignored because a repaint covers the whole grid anyway.
    static_cast<TerminalWidget*>(user)->requestRepaint();
    return 1;
}

// static
int TerminalWidget::onMoveCursor(VTermPos pos, VTermPos /* old_pos */, int visible, void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    self->cursor_visible_ = visible != 0;
    self->cursor_row_ = pos.row;
    self->cursor_col_ = pos.col;
    // A cursor that has just moved is shown at once and its blink period starts over, so it does
    // not vanish while the user types.
    self->blink_on_ = true;
    self->restartBlinkTimer();
    self->requestRepaint();
    return 1;
}

// static
int TerminalWidget::onSetTermProp(VTermProp prop, VTermValue* value, void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    switch (prop)
    {
        case VTERM_PROP_CURSORVISIBLE:
            self->cursor_visible_ = value->boolean != 0;
            self->requestRepaint();
            break;
        case VTERM_PROP_CURSORBLINK:
            self->blink_on_ = true;
            self->cursor_blink_ = value->boolean != 0;
            // The timer runs only with the focus; focusInEvent() starts it again from
            // cursor_blink_.
            if (self->cursor_blink_ && self->hasFocus())
                self->blink_timer_->start();
            else
                self->blink_timer_->stop();
            self->requestRepaint();
            break;
        // The alternate screen has no history, so the view returns to the bottom and
        // setScrollOffset() holds it there. alt_screen_ has to change before updateScrollbar(),
        // which hides the bar by it.
        case VTERM_PROP_ALTSCREEN:
            self->scroll_offset_ = 0;
            self->alt_screen_ = value->boolean != 0;
            self->updateScrollbar();
            self->requestRepaint();
            break;
        case VTERM_PROP_CURSORSHAPE:
            self->cursor_shape_ = value->number;
            self->requestRepaint();
            break;
        // Zero means the host wants no mouse events; mouseReportingActive() and mouseMoveEvent()
        // read the other values.
        case VTERM_PROP_MOUSE:
            self->mouse_mode_ = value->number;
            break;
        default:
            break;
    }
    // libvterm stores a new property value only if the callback accepts it, so the properties
    // ignored above are accepted as well.
    return 1;
}

// static
int TerminalWidget::onBell(void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    const auto now = self->clock_();
    // Time is measured from the last bell that sounded, not from the last one received. A steady
    // stream of bells therefore still beeps once per kBellInterval instead of falling silent for
    // good.
    if (self->last_bell_ && now - *self->last_bell_ < kBellInterval)
        return 1;
    self->last_bell_ = now;
    self->beep_();
    self->bell_flash_ = true;
    self->bell_timer_->start();
    self->repaintAll();
    return 1;
}

// static
int TerminalWidget::onPushLine(int cols, const VTermScreenCell* cells, void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    // finishResize() sets resizing_ while the emulator reflows; the line is reported as taken but
    // not stored.
    if (self->resizing_)
        return 1;
    self->scrollback_.push(cells, cols);
    // Keeps a scrolled-back view on the same text. With 200 lines and an offset of 10 the top line
    // is 190; after the push there are 201 lines, the offset is 11 and the top line is still 190.
    // The cap matters when the view is already at the oldest line.
    if (self->scroll_offset_ > 0)
        self->scroll_offset_ = std::min(self->scroll_offset_ + 1, self->scrollbackSize());
    self->clearSelection();
    self->scrollbackChanged();
    return 1;
}

// static
int TerminalWidget::onPopLine(int cols, VTermScreenCell* cells, void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    // Zero tells libvterm there is no line to take back, so it leaves the row blank.
    if (self->resizing_ || self->scrollback_.empty())
        return 0;
    self->scrollback_.popNewest(cells, cols);
    // The scrollback is one line shorter now, and an offset equal to the old size would point
    // above its first line.
    self->scroll_offset_ = std::min(self->scroll_offset_, self->scrollbackSize());
    self->scrollbackChanged();
    return 1;
}

// static
void TerminalWidget::onOutput(const char* bytes, size_t length, void* user)
{
    // Receives encoded keys and mouse reports as well as the emulator's own replies to queries in
    // the output. It runs inside libvterm calls, so it only collects; flushInput() emits the bytes
    // once those calls have returned.
    static_cast<TerminalWidget*>(user)->pending_input_.append(bytes,
                                                              static_cast<qsizetype>(length));
}

// Output ---------------------------------------------------------------------------------------

void TerminalWidget::requestRepaint()
{
    // The emulator reports damage cell by cell; one update per paint is enough. It leaves out a
    // shown scroll bar: nothing of the grid is under it, and it repaints itself when it changes
    // (a full repaint of its styled look costs a third of the grid's).
    if (repaint_requested_)
        return;
    // Stays set until paintEvent() clears it.
    repaint_requested_ = true;
    if (scroll_bar_->isVisible())
        update(0, 0, scroll_bar_->x(), height());
    else
        update();
}

// Calls update() even if a repaint is pending, since that one may have left out the scroll bar's
// strip.
void TerminalWidget::repaintAll()
{
    // The bell's flash covers the widget whole, scroll bar included.
    repaint_requested_ = true;
    update();
}

void TerminalWidget::restartBlinkTimer()
{
    // The cursor moves with every character of the output; the timer restarts once per write.
    if (writing_output_)
        blink_restart_pending_ = true;
    else if (cursor_blink_ && hasFocus())
        blink_timer_->start();
}

void TerminalWidget::scrollbackChanged()
{
    // A burst of output may push thousands of lines; the scroll bar follows once at its end.
    if (writing_output_)
        scroll_bar_dirty_ = true;
    else
        updateScrollbar();
}

void TerminalWidget::writeOutput(const QByteArray& data)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A refused chunk is dropped whole, but what is already queued is still drained below.
    if (!output_.append(data))
    {
        LOG(LS_ERROR) << "Output runs too far ahead of the screen, dropped" << data.size()
                      << "bytes";
    }
    drainOutput();
}

// Parses queued output until output_ ends the drain, then does once what the callbacks put off.
// Whatever is left waits for onOutputPass(), so a flood of output leaves the event loop room for
// keys and painting.
void TerminalWidget::drainOutput()
{
    // While this is set, restartBlinkTimer() and scrollbackChanged() only note that they were
    // called. It must be false again before the notes are handled below, or both would just be
    // noted once more.
    writing_output_ = true;
    output_.drain([this](const char* bytes, size_t size)
                  { parser_guard_.write(vterm_, bytes, size); });
    // Merged damage is held back by libvterm until it is flushed.
    vterm_screen_flush_damage(vterm_screen_);
    writing_output_ = false;
    if (std::exchange(scroll_bar_dirty_, false))
        updateScrollbar();
    if (std::exchange(blink_restart_pending_, false))
        restartBlinkTimer();
    // Parsing may have produced replies, such as a cursor position report. Before the login is
    // done they are discarded; left in the buffer, they would go out with the first key sent
    // later.
    if (mode_ == CONNECTED)
        flushInput();
    else
        pending_input_.clear();
    requestRepaint();
    // The next pass renews the budget and goes on with what is left.
    if (!output_timer_->isActive())
        output_timer_->start();
}

// Runs once per pass of the event loop while there is work. drainOutput() arms another pass each
// time, so output that writeOutput() parsed completely is still followed by one pass that emits
// the signal. A burst whose rest is finished here emits it twice: now, and from the pass armed by
// this drain.
void TerminalWidget::onOutputPass()
{
    output_.startPass();
    if (!output_.empty())
        drainOutput();
    if (output_.empty())
        Q_EMIT sig_outputWritten();
}

// Reaches the bell's interval and output_; the triple click check in mousePressEvent() still reads
// the real steady clock.
void TerminalWidget::setClockForTesting(Clock clock)
{
    clock_ = clock;
    output_.setClock(std::move(clock));
}

void TerminalWidget::setBeepForTesting(std::function<void()> beep)
{
    beep_ = std::move(beep);
}

// Writes text of the widget's own straight to the emulator, past the queue in output_. Clearing
// pending_input_ keeps replies to that text from being sent to the host.
void TerminalWidget::writeLocal(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    parser_guard_.write(vterm_, utf8.constData(), static_cast<size_t>(utf8.size()));
    vterm_screen_flush_damage(vterm_screen_);
    pending_input_.clear();
    requestRepaint();
}

void TerminalWidget::flushInput()
{
    if (pending_input_.isEmpty())
        return;
    // The buffer is emptied before the signal goes out, so a slot that calls back into the widget
    // cannot send the same bytes twice.
    const QByteArray data = std::exchange(pending_input_, QByteArray());
    Q_EMIT sig_input(data);
}

// Turns the widget into a view with a fixed grid: in VIEW mode resizeEvent() and finishResize()
// leave the grid alone, and the minimum size makes room for all its cells. Sizes below 1 become 1.
void TerminalWidget::startView(int columns, int rows)
{
    DCHECK_ON_OBJECT_THREAD(this);
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    mode_ = VIEW;
    resize_timer_->stop();
    vterm_set_size(vterm_, rows_, columns_);
    vterm_screen_reset(vterm_screen_, 1);
    setReadableBlues(vterm_);
    // resizing_ is not set here, so the resize above may have pushed lines through onPushLine();
    // the scrollback is emptied after it for that reason.
    scrollback_.clear();
    scroll_offset_ = 0;
    clearSelection();
    setMinimumSize(scroll_bar_->sizeHint().width() + columns_ * painter_.cellWidth() + 2 * kMargin,
                   rows_ * painter_.cellHeight() + 2 * kMargin);
    updateScrollbar();
    requestRepaint();
}

// Scrollback -----------------------------------------------------------------------------------

void TerminalWidget::setScrollOffset(int offset)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // 0 shows the newest output, scrollbackSize() puts the oldest line at the top. With 300 lines
    // stored, a request for 310 becomes 300 and one for -3 becomes 0.
    offset = alt_screen_ ? 0 : std::clamp(offset, 0, scrollbackSize());
    if (offset == scroll_offset_)
        return;
    scroll_offset_ = offset;
    updateScrollbar();
    requestRepaint();
}

void TerminalWidget::updateScrollbar()
{
    const int size = scrollbackSize();
    {
        // Without the blocker setRange() or setValue() could emit valueChanged, and the
        // constructor's handler would overwrite scroll_offset_ from a half-updated bar.
        const QSignalBlocker blocker(scroll_bar_);
        scroll_bar_->setRange(0, size);
        scroll_bar_->setPageStep(rows_);
        // With 300 lines and an offset of 20 the bar stands at 280, and at 300, its maximum, when
        // the view is at the bottom.
        scroll_bar_->setValue(size - scroll_offset_);
    }
    scroll_bar_->setVisible(size > 0 && !alt_screen_);
}

// Grid size ------------------------------------------------------------------------------------

QSize TerminalWidget::gridForSize(const QSize& size) const
{
    // The bar's width is taken off even while it is hidden, so the column count does not change
    // when it appears. With 8 pixel cells, a 16 pixel bar and a margin of 4, a width of 664 gives
    // (664 - 16 - 8) / 8 = 80 columns. A widget smaller than its margins still gets one cell.
    const int bar = scroll_bar_->sizeHint().width();
    return QSize(std::max(1, (size.width() - bar - 2 * kMargin) / painter_.cellWidth()),
                 std::max(1, (size.height() - 2 * kMargin) / painter_.cellHeight()));
}

void TerminalWidget::resizeEvent(QResizeEvent* event)
{
    const int bar = scroll_bar_->sizeHint().width();
    scroll_bar_->setGeometry(width() - bar, 0, bar, height());
    QWidget::resizeEvent(event);
    // gridForSize() divides by the cell size, so a zero there must not get past this line.
    if (mode_ == VIEW || painter_.cellWidth() <= 0 || painter_.cellHeight() <= 0)
        return;
    // The size is back to what the grid already fits, so a resize still waiting is called off.
    if (gridForSize(size()) == QSize(columns_, rows_))
    {
        resize_timer_->stop();
        return;
    }
    // Each further event restarts the delay; the emulator and the host see one resize after the
    // user stops dragging.
    resize_timer_->start();
    requestRepaint();
}

void TerminalWidget::finishResize()
{
    const QSize grid = gridForSize(size());
    // Checked again because the mode or the size may have changed since the timer was started.
    if (mode_ != VIEW && grid != QSize(columns_, rows_))
    {
        columns_ = grid.width();
        rows_ = grid.height();
        clearSelection();
        // Lines the emulator pushes out or pulls back while it reflows belong to no scrollback
        // position the user has seen; they are dropped.
        resizing_ = true;
        vterm_set_size(vterm_, rows_, columns_);
        resizing_ = false;
        // During the login prompt nobody is told; finishLogin() reports the size then current.
        if (mode_ == CONNECTED)
            Q_EMIT sig_resize(columns_, rows_);
        updateScrollbar();
    }
    requestRepaint();
}

// Painting -------------------------------------------------------------------------------------

void TerminalWidget::paintEvent(QPaintEvent* /* event */)
{
    // Cleared first, so that a change from here on can request the next paint.
    repaint_requested_ = false;
    // The frame points at the widget's scrollback, screen and selection instead of copying them,
    // so it is good only for this call.
    TerminalPainter::Frame frame;
    frame.rect = rect();
    frame.columns = columns_;
    frame.rows = rows_;
    frame.scroll_offset = scroll_offset_;
    frame.scrollback = &scrollback_;
    frame.screen = vterm_screen_;
    frame.selection = &selection_;
    frame.cursor_row = cursor_row_;
    frame.cursor_column = cursor_col_;
    frame.cursor_visible = cursor_visible_;
    frame.cursor_shape = cursor_shape_;
    frame.cursor_blink = cursor_blink_;
    frame.blink_on = blink_on_;
    frame.focused = hasFocus();
    frame.bell_flash = bell_flash_;
    frame.hide_saved_names = hide_saved_names_;
    QPainter painter(this);
    painter_.paint(&painter, frame, kMargin);
}

// Text -----------------------------------------------------------------------------------------

bool TerminalWidget::cellAtLine(int line, int column, VTermScreenCell* cell) const
{
    const int scrollback = scrollbackSize();
    if (line >= scrollback)
    {
        return vterm_screen_get_cell(vterm_screen_, VTermPos{line - scrollback, column}, cell) != 0;
    }
    return scrollback_.cell(line, column, cell);
}

QString TerminalWidget::lineText(int line, int from, int to) const
{
    return lineText(line, from, to, false);
}

QString TerminalWidget::lineText(int line, int from, int to, bool hide_saved_names) const
{
    QString text;
    if (from >= to)
        return text;
    VTermScreenCell cell;
    for (int column = from; column < columns_ && column != to; ++column)
    {
        // The second half of a wide character adds nothing; a space there would split the text
        // after each such character.
        if (!cellAtLine(line, column, &cell) || TerminalCell::isContinuation(cell))
            continue;
        // An empty cell, or each cell of a hidden name, becomes one space, so that the text after
        // it keeps its column.
        if (cell.chars[0] == 0 || (hide_saved_names && TerminalCell::isSavedName(cell)))
        {
            text.append(QLatin1Char(' '));
            continue;
        }
        // A cell holds a base character and any combining marks after it, ended by a zero unless
        // the array is full.
        for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && cell.chars[k] != 0; ++k)
        {
            const char32_t c = cell.chars[k];
            text.append(QString::fromUcs4(&c, 1));
        }
    }
    // Blank cells fill a row to its right edge, so trailing spaces are cut: "ab" in an 80 column
    // row gives "ab". Spaces the host really wrote at the end go too.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
}

QStringList TerminalWidget::lines(int n) const
{
    return lines(n, false);
}

QStringList TerminalWidget::linesWithoutSavedNames(int n) const
{
    return lines(n, true);
}

QStringList TerminalWidget::lines(int n, bool hide_saved_names) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const int scrollback = scrollbackSize();
    n = std::clamp(n, 0, scrollback);
    QStringList result;
    result.reserve(n + rows_);
    for (int line = scrollback - n; line < scrollback + rows_; ++line)
        result.append(lineText(line, 0, columns_, hide_saved_names));
    return result;
}

QImage TerminalWidget::pictureWithoutSavedNames()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // grab() paints through paintEvent() before it returns, and the flag is copied into that
    // frame. It has to be off again afterwards, or the names would vanish from the visible widget
    // as well.
    hide_saved_names_ = true;
    const QImage picture = grab().toImage();
    hide_saved_names_ = false;
    return picture;
}

// Input ----------------------------------------------------------------------------------------

void TerminalWidget::snapToBottom()
{
    setScrollOffset(0);
}

bool TerminalWidget::event(QEvent* event)
{
    // Accepting the override makes Qt deliver the key as an ordinary key press instead of
    // triggering a shortcut bound to it, so function keys and Tab reach the host.
    if (event->type() == QEvent::ShortcutOverride && mode_ != VIEW)
    {
        auto* key_event = static_cast<QKeyEvent*>(event);
        if (TerminalInput::isFunctionOrTab(key_event->key()))
        {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// Returning false keeps the focus here and lets Tab go on to keyPressEvent(); a view has no use
// for Tab and passes the focus on.
bool TerminalWidget::focusNextPrevChild(bool next)
{
    if (mode_ == VIEW)
        return QWidget::focusNextPrevChild(next);
    return false;
}

void TerminalWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus();
}

void TerminalWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The cursor starts its blink in the visible phase.
    blink_on_ = true;
    if (cursor_blink_)
        blink_timer_->start();
    requestRepaint();
}

void TerminalWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    blink_timer_->stop();
    requestRepaint();
}

void TerminalWidget::keyPressEvent(QKeyEvent* event)
{
    if (mode_ == VIEW)
    {
        if (event->matches(QKeySequence::Copy))
            copySelection();
        else
            QWidget::keyPressEvent(event);
        return;
    }
    if (mode_ == LOGIN_USER || mode_ == LOGIN_PASSWORD)
    {
        handleLoginKey(event);
        return;
    }

    // Other flags, such as the keypad's, are masked out so that the exact comparison below works.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = event->key();
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (key == Qt::Key_C || key == Qt::Key_V))
    {
        if (key == Qt::Key_C)
            copySelection();
        else
            paste();
        return;
    }

    // A modifier pressed alone neither moves the view nor drops the selection: the copy and
    // paste shortcuts start with one.
    const bool modifier_only = key == Qt::Key_Shift || key == Qt::Key_Control ||
                               key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
    if (!modifier_only)
    {
        // A key that may produce input brings the view back to the newest output, where its effect
        // will show.
        snapToBottom();
        if (selection_.active())
        {
            clearSelection();
            requestRepaint();
        }
    }

    // The encoded bytes land in pending_input_ through onOutput(). A key that input_ does not take
    // goes to the base class, which offers it to the parent widget.
    const bool sent = input_.sendKey(key, modifiers, event->text());
    if (!sent)
    {
        QWidget::keyPressEvent(event);
        return;
    }
    flushInput();
}

// Sends a key that was not pressed on this widget. Character codes go to the emulator directly;
// others, such as Qt::Key_F1 (0x01000030), are wrapped in an event and take the same path as a
// real key press.
void TerminalWidget::sendKey(int key, Qt::KeyboardModifiers modifiers)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mode_ != CONNECTED)
        return;
    if (key <= kMaxKeyCharacter)
    {
        snapToBottom();
        input_.sendUnichar(static_cast<uint32_t>(key), TerminalInput::modifiers(modifiers));
        flushInput();
        return;
    }
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString());
    keyPressEvent(&event);
}

void TerminalWidget::sendText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mode_ != CONNECTED)
        return;
    snapToBottom();
    // Bypasses the emulator: the text goes out without paste brackets, and control characters in
    // it are kept.
    pending_input_.append(TerminalInput::normalizeLineEnds(text).toUtf8());
    flushInput();
}

// static
QString TerminalWidget::pasteSafeText(const QString& text)
{
    // Removes the C0 controls except tab, CR and LF, and the C1 range, where U+009B alone starts a
    // control sequence. ESC followed by "[201~" is left as the plain text "[201~". Surrogates lie
    // far above both ranges, so pairs stay whole.
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
    {
        const char16_t u = c.unicode();
        const bool c0 = u < 0x20 && u != '\t' && u != '\r' && u != '\n';
        const bool c1 = u >= 0x80 && u <= 0x9F;
        if (!c0 && !c1)
            result.append(c);
    }
    return result;
}

void TerminalWidget::paste()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mode_ != CONNECTED)
        return;
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return;
    snapToBottom();
    // What the clipboard holds is not trusted to stay inside the bracketing: an ESC could end
    // the paste early and let the rest run as typed commands.
    const QByteArray utf8 = pasteSafeText(TerminalInput::normalizeLineEnds(text)).toUtf8();
    // The emulator adds the brackets through onOutput(), and only if the host has turned bracketed
    // paste on. Start, text and end must be appended in this order; they then leave as one
    // sig_input.
    vterm_keyboard_start_paste(vterm_);
    pending_input_.append(utf8);
    vterm_keyboard_end_paste(vterm_);
    flushInput();
}

void TerminalWidget::copySelection()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // With nothing selected the clipboard keeps what it held.
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// Mouse ----------------------------------------------------------------------------------------

QPoint TerminalWidget::cellAt(const QPoint& point) const
{
    // Points in the margins or outside the widget are clamped to the nearest cell. With a margin
    // of 4 and 8 pixel cells, x = 50 is column (50 - 4) / 8 = 5.
    const int column = std::clamp((point.x() - kMargin) / painter_.cellWidth(), 0, columns_ - 1);
    const int row = std::clamp((point.y() - kMargin) / painter_.cellHeight(), 0, rows_ - 1);
    return QPoint(column, row);
}

TerminalWidget::Position TerminalWidget::positionAt(const QPoint& point) const
{
    Position position;
    // Unlike cellAt(), this may return columns_, one past the last cell: a selection's end is
    // exclusive, so a drag could not take in the last column otherwise.
    position.column = std::clamp((point.x() - kMargin) / painter_.cellWidth(), 0, columns_);
    position.line = scrollbackSize() - scroll_offset_ + cellAt(point).y();
    return position;
}

bool TerminalWidget::mouseReportingActive() const
{
    // While the view is scrolled back, its rows are not the host's rows, so the mouse works
    // locally.
    return mode_ == CONNECTED && mouse_mode_ != 0 && scroll_offset_ == 0;
}

void TerminalWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    setFocus(Qt::MouseFocusReason);
    // Shift keeps the mouse for selecting and the context menu even if the host has asked for
    // reports.
    if (mouseReportingActive() && !shift)
    {
        if (const int button = TerminalInput::mouseButton(event->button()))
        {
            input_.reportButton(cellAt(point), button, true, event->modifiers());
            flushInput();
        }
        event->accept();
        return;
    }

    switch (event->button())
    {
        case Qt::RightButton:
            showContextMenu(event->globalPosition().toPoint());
            break;
        case Qt::MiddleButton:
            if (mode_ != VIEW)
                paste();
            break;
        case Qt::LeftButton:
        {
            const Position position = positionAt(point);
            // Qt has no triple click event: a press soon after a double click counts as the third
            // click and selects the line.
            const auto since = std::chrono::steady_clock::now() - last_double_click_;
            if (since < std::chrono::milliseconds(QApplication::doubleClickInterval()))
            {
                selectLineAt(position.line);
                break;
            }
            // The drag selects nothing until it moves, so a plain click drops the old selection.
            selection_.startDrag(position);
            requestRepaint();
            break;
        }
        default:
            QWidget::mousePressEvent(event);
            return;
    }
    event->accept();
}

void TerminalWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A drag that began locally also ends locally, even if the host turned reporting on or Shift
    // was let go in the meantime.
    if (mouseReportingActive() && !shift && !selection_.dragging())
    {
        if (const int button = TerminalInput::mouseButton(event->button()))
        {
            input_.reportButton(cellAt(event->position().toPoint()), button, false,
                                event->modifiers());
            flushInput();
            event->accept();
            return;
        }
    }
    if (selection_.dragging())
    {
        selection_.stopDrag();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TerminalWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->button() == Qt::LeftButton && (!mouseReportingActive() || shift))
    {
        selectWordAt(positionAt(event->position().toPoint()));
        // The button is still down; without this, a small move before its release would change the
        // selected word.
        selection_.stopDrag();
        last_double_click_ = std::chrono::steady_clock::now();
        event->accept();
        return;
    }
    // The base class passes the event to mousePressEvent(), so the host sees the second press of a
    // double click as well.
    QWidget::mouseDoubleClickEvent(event);
}

void TerminalWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (mouseReportingActive() && !selection_.dragging())
    {
        // One mode reports each move, the other only moves with a button held. In any other mode
        // the move is swallowed.
        if (mouse_mode_ == VTERM_PROP_MOUSE_MOVE ||
            (mouse_mode_ == VTERM_PROP_MOUSE_DRAG && event->buttons() != Qt::NoButton))
        {
            input_.reportMove(cellAt(point), event->modifiers());
            flushInput();
        }
        event->accept();
        return;
    }
    if (selection_.dragging())
    {
        selection_.dragTo(positionAt(point));
        requestRepaint();
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void TerminalWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    const int steps = delta / kWheelStep;
    event->accept();
    if (steps == 0)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (mouseReportingActive() && !shift)
    {
        input_.reportWheel(cellAt(event->position().toPoint()), steps, event->modifiers());
        flushInput();
        return;
    }
    // Turning the wheel away from the user is positive and goes back in the history: a delta of
    // 240 is 2 steps, or 6 lines.
    setScrollOffset(scroll_offset_ + kWheelLines * steps);
}

// Selection ------------------------------------------------------------------------------------

bool TerminalWidget::isSelected(int line, int column) const
{
    return selection_.contains(line, column);
}

void TerminalWidget::selectWordAt(const Position& position)
{
    DCHECK_ON_OBJECT_THREAD(this);
    VTermScreenCell cell;
    auto word_at = [&](int column)
    {
        return cellAtLine(position.line, column, &cell) &&
               TerminalCell::isWordCharacter(cell.chars[0]);
    };

    // Outside a word just the one cell is selected. The column may be columns_ when the click was
    // right of the grid; no cell is found there and this branch is taken.
    if (!word_at(position.column))
    {
        selection_.select(position, Position{position.line, position.column + 1});
    }
    else
    {
        // Grows the range both ways within the line. For a word in columns 4 to 6 and a click on
        // 5, first becomes 4 and last 6, and the selection ends at 7 because its end is exclusive.
        int first = position.column;
        while (first > 0 && word_at(first - 1)) --first;
        int last = position.column;
        while (last < columns_ - 1 && word_at(last + 1)) ++last;
        selection_.select(Position{position.line, first}, Position{position.line, last + 1});
    }
    requestRepaint();
}

void TerminalWidget::selectLineAt(int line)
{
    DCHECK_ON_OBJECT_THREAD(this);
    selection_.select(Position{line, 0}, Position{line, columns_});
    selection_.stopDrag();
    requestRepaint();
}

void TerminalWidget::selectAll()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // With 300 lines of scrollback and 24 rows the last line is 323; columns_ as the end takes in
    // its last cell.
    selection_.select(Position{0, 0}, Position{scrollbackSize() + rows_ - 1, columns_});
    requestRepaint();
}

void TerminalWidget::clearSelection()
{
    selection_.clear();
}

QString TerminalWidget::selectedText() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!selection_.active())
        return QString();
    const Position first = selection_.first();
    const Position last = selection_.last();
    QString text;
    for (int line = first.line; line <= last.line; ++line)
    {
        const int from = line == first.line ? first.column : 0;
        const int to = line == last.line ? last.column : columns_;
        text.append(lineText(line, from, to));
        if (line != last.line)
            text.append(QLatin1Char('\n'));
    }
    return text;
}

void TerminalWidget::showContextMenu(const QPoint& global_pos)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QIcon(QStringLiteral(":/img/copy.svg")), tr("Copy"));
    copy->setEnabled(selection_.active());
    QAction* paste_action = menu.addAction(QIcon(QStringLiteral(":/img/paste.svg")), tr("Paste"));
    // Whether the clipboard offers text, not the text itself: an owner that serves its data only
    // once would spend it here, and Paste would then find nothing.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    paste_action->setEnabled(mode_ != VIEW && clipboard && clipboard->hasText());
    QAction* select_all =
        menu.addAction(QIcon(QStringLiteral(":/img/select-all.svg")), tr("Select All"));

    // exec() runs its own event loop, so output may end the selection or the mode may change while
    // the menu is open; copySelection() and paste() check again. A dismissed menu returns null and
    // does nothing.
    QAction* chosen = menu.exec(global_pos);
    if (chosen == copy)
        copySelection();
    else if (chosen == paste_action)
        paste();
    else if (chosen == select_all)
        selectAll();
}

// The local prompt -----------------------------------------------------------------------------

void TerminalWidget::startLoginPrompt()
{
    mode_ = LOGIN_USER;
    writeLocal(tr("Enter your user name and password to authenticate on the remote computer."));
    writeLocal(QStringLiteral("\r\n\r\n"));
    writeLocal(tr("User name") + QStringLiteral(": "));
}

void TerminalWidget::handleLoginKey(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace)
    {
        if (mode_ == LOGIN_USER && !user_name_.isEmpty())
        {
            // Split into code points, so that a character stored as a surrogate pair is removed
            // whole.
            QList<uint> chars = user_name_.toUcs4();
            chars.removeLast();
            user_name_ = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()),
                                           chars.size());
            // Steps back, overwrites the character with a space and steps back again.
            writeLocal(QStringLiteral("\b \b"));
        }
        else if (mode_ == LOGIN_PASSWORD && !password_.isEmpty())
        {
            // The password was never echoed, so nothing is erased on the screen. Here the cut is
            // found on a view, without unpacking the password into a list.
            QStringView view = password_.view();
            qsizetype cut = view.size() - 1;
            if (cut > 0 && view.at(cut).isLowSurrogate() && view.at(cut - 1).isHighSurrogate())
                --cut;
            password_ = SecureString(view.left(cut).toString());
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        if (mode_ == LOGIN_USER)
        {
            writeLocal(QStringLiteral("\r\n") + tr("Password") + QStringLiteral(": "));
            mode_ = LOGIN_PASSWORD;
        }
        else
        {
            finishLogin();
        }
        return;
    }
    const QString text = event->text();
    if (text.isEmpty() || !TerminalInput::isPrintable(text.toUcs4().value(0)))
        return;
    if (mode_ == LOGIN_USER)
    {
        user_name_.append(text);
        writeLocal(text);
    }
    else
    {
        // Built in a buffer that the new SecureString takes over, so no copy stays unwiped.
        QString extended;
        // Reserved up front because a growing buffer would move and leave part of the password in
        // the memory it gave up.
        extended.reserve(password_.size() + text.size());
        extended.append(password_.view());
        extended.append(text);
        password_ = SecureString(std::move(extended));
    }
}

// Completes the prompt with credentials from the caller, as if they had been typed; does nothing
// once connected.
void TerminalWidget::login(const QString& user_name, const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mode_ == CONNECTED)
        return;
    if (mode_ == LOGIN_USER)
    {
        // One erase sequence per code point wipes what the user has typed so far, just as
        // Backspace would.
        const qsizetype count = user_name_.toUcs4().size();
        QString erase;
        for (qsizetype i = 0; i < count; ++i) erase.append(QStringLiteral("\b \b"));
        if (!erase.isEmpty())
            writeLocal(erase);
    }
    else
    {
        writeLocal(QStringLiteral("\r\n") + tr("User name") + QStringLiteral(": "));
    }
    user_name_ = user_name;
    password_ = password;
    // The markers make the emulator tag the name's cells, so that linesWithoutSavedNames() and
    // pictureWithoutSavedNames() can blank them.
    writeLocal(QLatin1String(TerminalCell::kSavedNameStart) + user_name_ +
               QLatin1String(TerminalCell::kSavedNameEnd) + QStringLiteral("\r\n") +
               tr("Password") + QStringLiteral(": "));
    finishLogin();
}

void TerminalWidget::finishLogin()
{
    writeLocal(QStringLiteral("\r\n"));
    // Set before the signals, so that output or keys arriving from their slots already find the
    // widget connected.
    mode_ = CONNECTED;
    Q_EMIT sig_credentials(user_name_, password_);
    // The host has the password now; nothing here needs it again until the next prompt.
    password_.clear();
    // Resizes during the prompt were not reported, so the host learns the grid's size here, after
    // the credentials.
    Q_EMIT sig_resize(columns_, rows_);
}

void TerminalWidget::onResult(int result_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Result 2 brings the prompt back; any other leaves the widget as it is.
    if (result_code != 2)
        return;
    user_name_.clear();
    password_.clear();
    // Keys go to the local prompt again, and login() works again because it refuses only while
    // connected.
    mode_ = LOGIN_USER;
    writeLocal(QStringLiteral("\r\n") + tr("Authentication failed.") + QStringLiteral("\r\n"));
    writeLocal(tr("User name") + QStringLiteral(": "));
}
