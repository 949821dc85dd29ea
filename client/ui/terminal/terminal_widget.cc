#include "client/ui/terminal/terminal_widget.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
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
#include <cstring>

const char TerminalWidget::kFontResource[] = ":/fonts/JetBrainsMono-Regular.ttf";

namespace
{

// libvterm 0.1.4 marks the second half of a double-width character with this code point (and
// width 1), where later versions leave the cell empty with width 0.
constexpr uint32_t kWideContinuation = 0xFFFFFFFF;

constexpr int kFontPointSize = 11;
constexpr int kWheelStep = 120;
constexpr int kWheelLines = 3;
constexpr int kMaxKeyCharacter = 0xFFFFFF;

// libvterm's blues, (0, 0, 224) and (64, 64, 255), are barely readable on the dark background
// (contrast 1.6 and 2.7 on #1e1e1e); these keep their hue and read at 5:1 and better.
constexpr uint8_t kBlue[3] = {59, 142, 234};
constexpr uint8_t kBrightBlue[3] = {110, 165, 255};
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

// The emulator's alternative font 9 (SGR 19 … SGR 10) marks the cells that echo the user name
// of a saved credential. Fonts are not painted, so the person at the screen sees the name as
// before; what an agent reads or sees of the terminal shows those cells blank. The mark lives
// in the cells, so it scrolls, wraps and is overwritten with them.
constexpr unsigned int kSavedNameFont = 9;
const char kSavedNameStart[] = "\x1b[19m";
const char kSavedNameEnd[] = "\x1b[10m";

bool isSavedName(const VTermScreenCell& cell)
{
    return cell.attrs.font == kSavedNameFont;
}

bool isContinuation(const VTermScreenCell& cell)
{
    return cell.width == 0 || cell.chars[0] == kWideContinuation;
}

QString fontFamily()
{
    static const QString family = []
    {
        const int id =
            QFontDatabase::addApplicationFont(QString::fromLatin1(TerminalWidget::kFontResource));
        if (id < 0)
            return QStringLiteral("monospace");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("monospace") : families.first();
    }();
    return family;
}

VTermKey vtermKey(int key)
{
    switch (key)
    {
        case Qt::Key_Escape:
            return VTERM_KEY_ESCAPE;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VTERM_KEY_TAB;
        case Qt::Key_Backspace:
            return VTERM_KEY_BACKSPACE;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VTERM_KEY_ENTER;
        case Qt::Key_Insert:
            return VTERM_KEY_INS;
        case Qt::Key_Delete:
            return VTERM_KEY_DEL;
        case Qt::Key_Home:
            return VTERM_KEY_HOME;
        case Qt::Key_End:
            return VTERM_KEY_END;
        case Qt::Key_Left:
            return VTERM_KEY_LEFT;
        case Qt::Key_Up:
            return VTERM_KEY_UP;
        case Qt::Key_Right:
            return VTERM_KEY_RIGHT;
        case Qt::Key_Down:
            return VTERM_KEY_DOWN;
        case Qt::Key_PageUp:
            return VTERM_KEY_PAGEUP;
        case Qt::Key_PageDown:
            return VTERM_KEY_PAGEDOWN;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return static_cast<VTermKey>(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
    return VTERM_KEY_NONE;
}

bool isFunctionOrTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

int vtermModifiers(Qt::KeyboardModifiers modifiers)
{
    int result = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        result |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        result |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        result |= VTERM_MOD_CTRL;
    return result;
}

bool isPrintable(uint32_t c)
{
    return c != 0 && QChar::isPrint(static_cast<char32_t>(c));
}

bool isWordCharacter(uint32_t c)
{
    switch (c)
    {
        case 0:
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case 0x85:
        case 0xA0:
        case kWideContinuation:
            return false;
        default:
            break;
    }
    return c <= 127 || !QChar::isSpace(static_cast<char32_t>(c));
}

QString normalizeLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

}  // namespace

TerminalWidget::TerminalWidget(QWidget* parent)
    : QWidget(parent),
      scroll_bar_(new QScrollBar(Qt::Vertical, this)),
      blink_timer_(new QTimer(this)),
      bell_timer_(new QTimer(this)),
      resize_timer_(new QTimer(this))
{
    selection_background_ = palette().color(QPalette::Highlight);
    selection_foreground_ = palette().color(QPalette::HighlightedText);

    QFont font(fontFamily(), kFontPointSize);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    setFont(font);
    for (int i = 0; i < 8; ++i)
    {
        cell_fonts_[i] = font;
        cell_fonts_[i].setWeight((i & 1) ? QFont::Bold : QFont::Normal);
        cell_fonts_[i].setItalic(i & 2);
        cell_fonts_[i].setUnderline(i & 4);
        ascii_glyphs_[i].font = QRawFont::fromFont(cell_fonts_[i]);
        QString ascii;
        for (char16_t c = 0x20; c < 0x7F; ++c) ascii.append(QChar(c));
        const QList<quint32> indexes = ascii_glyphs_[i].font.glyphIndexesForString(ascii);
        for (qsizetype k = 0; k < indexes.size() && k < 0x5F; ++k)
            ascii_glyphs_[i].indexes[k] = indexes[k];
    }

    const QFontMetrics metrics(font);
    cell_width_ = metrics.horizontalAdvance(QLatin1Char('M'));
    cell_height_ = metrics.height();
    ascent_ = metrics.ascent();

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background_);
    setPalette(pal);
    setAutoFillBackground(true);

    scroll_bar_->hide();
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
    vterm_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vterm_, 1);
    vterm_screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(vterm_screen_, 1);
    vterm_screen_set_callbacks(vterm_screen_, &kCallbacks, this);
    // Damage is only ever a request to repaint the whole widget: merged, it is reported once
    // per write instead of once per cell.
    vterm_screen_set_damage_merge(vterm_screen_, VTERM_DAMAGE_SCROLL);
    vterm_screen_reset(vterm_screen_, 1);
    setReadableBlues(vterm_);
    vterm_output_set_callback(vterm_, &TerminalWidget::onOutput, this);

    startLoginPrompt();
}

TerminalWidget::~TerminalWidget()
{
    vterm_free(vterm_);
}

// Emulator callbacks --------------------------------------------------------------------------

// static
int TerminalWidget::onDamage(VTermRect /* rect */, void* user)
{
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
            if (self->cursor_blink_ && self->hasFocus())
                self->blink_timer_->start();
            else
                self->blink_timer_->stop();
            self->requestRepaint();
            break;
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
        case VTERM_PROP_MOUSE:
            self->mouse_mode_ = value->number;
            break;
        default:
            break;
    }
    return 1;
}

// static
int TerminalWidget::onBell(void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    QApplication::beep();
    self->bell_flash_ = true;
    self->bell_timer_->start();
    self->repaintAll();
    return 1;
}

// static
int TerminalWidget::onPushLine(int cols, const VTermScreenCell* cells, void* user)
{
    auto* self = static_cast<TerminalWidget*>(user);
    if (self->resizing_)
        return 1;
    self->scrollback_.push(cells, cols);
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
    if (self->resizing_ || self->scrollback_.empty())
        return 0;
    self->scrollback_.popNewest(cells, cols);
    self->scroll_offset_ = std::min(self->scroll_offset_, self->scrollbackSize());
    self->scrollbackChanged();
    return 1;
}

// static
void TerminalWidget::onOutput(const char* bytes, size_t length, void* user)
{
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
    repaint_requested_ = true;
    if (scroll_bar_->isVisible())
        update(0, 0, scroll_bar_->x(), height());
    else
        update();
}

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
    writing_output_ = true;
    vterm_input_write(vterm_, data.constData(), static_cast<size_t>(data.size()));
    vterm_screen_flush_damage(vterm_screen_);
    writing_output_ = false;
    if (std::exchange(scroll_bar_dirty_, false))
        updateScrollbar();
    if (std::exchange(blink_restart_pending_, false))
        restartBlinkTimer();
    if (mode_ == CONNECTED)
        flushInput();
    else
        pending_input_.clear();
    requestRepaint();
}

void TerminalWidget::writeLocal(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    vterm_input_write(vterm_, utf8.constData(), static_cast<size_t>(utf8.size()));
    vterm_screen_flush_damage(vterm_screen_);
    pending_input_.clear();
    requestRepaint();
}

void TerminalWidget::flushInput()
{
    if (pending_input_.isEmpty())
        return;
    const QByteArray data = std::exchange(pending_input_, QByteArray());
    Q_EMIT sig_input(data);
}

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
    scrollback_.clear();
    scroll_offset_ = 0;
    clearSelection();
    setMinimumSize(scroll_bar_->sizeHint().width() + columns_ * cell_width_ + 2 * kMargin,
                   rows_ * cell_height_ + 2 * kMargin);
    updateScrollbar();
    requestRepaint();
}

// Scrollback -----------------------------------------------------------------------------------

void TerminalWidget::setScrollOffset(int offset)
{
    DCHECK_ON_OBJECT_THREAD(this);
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
        const QSignalBlocker blocker(scroll_bar_);
        scroll_bar_->setRange(0, size);
        scroll_bar_->setPageStep(rows_);
        scroll_bar_->setValue(size - scroll_offset_);
    }
    scroll_bar_->setVisible(size > 0 && !alt_screen_);
}

// Grid size ------------------------------------------------------------------------------------

QSize TerminalWidget::gridForSize(const QSize& size) const
{
    const int bar = scroll_bar_->sizeHint().width();
    return QSize(std::max(1, (size.width() - bar - 2 * kMargin) / cell_width_),
                 std::max(1, (size.height() - 2 * kMargin) / cell_height_));
}

void TerminalWidget::resizeEvent(QResizeEvent* event)
{
    const int bar = scroll_bar_->sizeHint().width();
    scroll_bar_->setGeometry(width() - bar, 0, bar, height());
    QWidget::resizeEvent(event);
    if (mode_ == VIEW || cell_width_ <= 0 || cell_height_ <= 0)
        return;
    if (gridForSize(size()) == QSize(columns_, rows_))
    {
        resize_timer_->stop();
        return;
    }
    resize_timer_->start();
    requestRepaint();
}

void TerminalWidget::finishResize()
{
    const QSize grid = gridForSize(size());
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
        if (mode_ == CONNECTED)
            Q_EMIT sig_resize(columns_, rows_);
        updateScrollbar();
    }
    requestRepaint();
}

// Painting -------------------------------------------------------------------------------------

QColor TerminalWidget::toColor(VTermColor color, const QColor& fallback) const
{
    if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color))
        return fallback;
    if (VTERM_COLOR_IS_INDEXED(&color))
        vterm_screen_convert_color_to_rgb(vterm_screen_, &color);
    return QColor(color.rgb.red, color.rgb.green, color.rgb.blue);
}

void TerminalWidget::paintEvent(QPaintEvent* /* event */)
{
    repaint_requested_ = false;
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setFont(font());

    const int scrollback = scrollbackSize();
    VTermScreenCell cell;
    TextRun run;
    for (int i = 0; i < rows_; ++i)
    {
        const int line = scrollback - scroll_offset_ + i;
        if (line < scrollback)
            scrollback_.cells(line, &line_cells_);
        for (int j = 0; j < columns_; ++j)
        {
            if (line < scrollback)
            {
                if (j >= static_cast<int>(line_cells_.size()))
                    break;
                drawCell(&painter, j, i, line_cells_[static_cast<size_t>(j)], isSelected(line, j),
                         &run);
            }
            else if (vterm_screen_get_cell(vterm_screen_, VTermPos{i - scroll_offset_, j}, &cell))
            {
                drawCell(&painter, j, i, cell, isSelected(line, j), &run);
            }
        }
        flushTextRun(&painter, &run);
    }
    flushFill(&painter, &run);

    drawCursor(&painter);

    if (bell_flash_)
    {
        QColor flash = foreground_;
        flash.setAlpha(64);
        painter.fillRect(rect(), flash);
    }
}

void TerminalWidget::drawCell(QPainter* painter, int column, int row, const VTermScreenCell& cell,
                              bool selected, TextRun* run)
{
    if (cell.chars[0] == kWideContinuation)
        return;

    QColor fg = toColor(cell.fg, foreground_);
    QColor bg = toColor(cell.bg, background_);
    if (cell.attrs.reverse)
        std::swap(fg, bg);
    if (selected)
    {
        fg = selection_foreground_;
        bg = selection_background_;
    }

    const int x = kMargin + column * cell_width_;
    const int y = kMargin + row * cell_height_;
    if (selected || bg != background_)
    {
        fillBackground(painter,
                       QRect(x, y, cell_width_ * std::max<int>(cell.width, 1), cell_height_), bg,
                       run);
    }

    const uint32_t c = cell.chars[0];
    if (c == 0 || (hide_saved_names_ && isSavedName(cell)))
        return;
    const int font_index =
        (cell.attrs.bold ? 1 : 0) | (cell.attrs.italic ? 2 : 0) | (cell.attrs.underline ? 4 : 0);

    // Plain ASCII cells in a row that share colour and font are drawn as one text: every glyph
    // of the monospace font advances by one cell, so the result is the same as cell by cell.
    const bool ascii = c >= 0x20 && c < 0x7F && cell.width == 1;
    if (ascii && run->row == row && run->next_column == column && run->font == font_index &&
        run->color == fg)
    {
        run->glyphs.append(ascii_glyphs_[font_index].indexes[c - 0x20]);
        ++run->next_column;
        return;
    }
    flushTextRun(painter, run);
    if (ascii)
    {
        if (c == ' ' && !cell.attrs.underline)
            return;  // Nothing to draw; a run starts at the next glyph.
        run->x = x;
        run->y = y + ascent_;
        run->row = row;
        run->next_column = column + 1;
        run->font = font_index;
        run->color = fg;
        run->glyphs.append(ascii_glyphs_[font_index].indexes[c - 0x20]);
        return;
    }
    flushFill(painter, run);
    painter->setFont(cell_fonts_[font_index]);
    painter->setPen(fg);
    const char32_t character = c;
    painter->drawText(x, y + ascent_, QString::fromUcs4(&character, 1));
}

void TerminalWidget::fillBackground(QPainter* painter, const QRect& rect, const QColor& color,
                                    TextRun* run)
{
    // Cell backgrounds never overlap, so one rectangle over adjacent cells of one colour paints
    // what filling them one by one would.
    if (!run->fill.isEmpty() && run->fill.top() == rect.top() &&
        run->fill.right() + 1 == rect.left() && run->fill_color == color)
    {
        run->fill.setRight(rect.right());
        return;
    }
    flushFill(painter, run);
    run->fill = rect;
    run->fill_color = color;
}

void TerminalWidget::flushFill(QPainter* painter, TextRun* run)
{
    if (run->fill.isEmpty())
        return;
    painter->fillRect(run->fill, run->fill_color);
    run->fill = QRect();
}

void TerminalWidget::flushTextRun(QPainter* painter, TextRun* run)
{
    if (!run->glyphs.isEmpty())
    {
        flushFill(painter, run);
        // Glyphs placed cell by cell from a table made once: no text shaping on every repaint.
        const qsizetype count = run->glyphs.size();
        run->positions.resize(count);
        for (qsizetype i = 0; i < count; ++i) run->positions[i] = QPointF(i * cell_width_, 0);
        {
            QGlyphRun glyph_run;
            glyph_run.setRawFont(ascii_glyphs_[run->font].font);
            glyph_run.setGlyphIndexes(run->glyphs);
            glyph_run.setPositions(run->positions);
            glyph_run.setUnderline(run->font & 4);
            painter->setPen(run->color);
            // Positions relative to the run's origin: the underline starts at that origin.
            painter->drawGlyphRun(QPointF(run->x, run->y), glyph_run);
        }
        // The glyph run no longer shares the lists: clearing them keeps their memory.
        run->glyphs.clear();
    }
    run->row = -1;
}

void TerminalWidget::drawCursor(QPainter* painter)
{
    if (scroll_offset_ != 0 || !cursor_visible_)
        return;
    const bool focused = hasFocus();
    if (focused && cursor_blink_ && !blink_on_)
        return;

    const int x = kMargin + cursor_col_ * cell_width_;
    const int y = kMargin + cursor_row_ * cell_height_;
    if (!focused)
    {
        painter->setPen(foreground_);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(x, y, cell_width_ - 1, cell_height_ - 1);
        return;
    }
    if (cursor_shape_ == VTERM_PROP_CURSORSHAPE_UNDERLINE)
    {
        const int thickness = cell_height_ < 30 ? 2 : cell_height_ / 10;
        painter->fillRect(x, y + cell_height_ - thickness, cell_width_, thickness, foreground_);
        return;
    }
    if (cursor_shape_ == VTERM_PROP_CURSORSHAPE_BAR_LEFT)
    {
        const int thickness = cell_width_ < 18 ? 2 : cell_width_ / 6;
        painter->fillRect(x, y, thickness, cell_height_, foreground_);
        return;
    }
    painter->fillRect(x, y, cell_width_, cell_height_, foreground_);
    VTermScreenCell cell;
    if (vterm_screen_get_cell(vterm_screen_, VTermPos{cursor_row_, cursor_col_}, &cell) &&
        cell.chars[0] != 0 && cell.chars[0] != kWideContinuation &&
        !(hide_saved_names_ && isSavedName(cell)))
    {
        painter->setFont(font());
        painter->setPen(background_);
        const char32_t c = cell.chars[0];
        painter->drawText(x, y + ascent_, QString::fromUcs4(&c, 1));
    }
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
        if (!cellAtLine(line, column, &cell) || isContinuation(cell))
            continue;
        if (cell.chars[0] == 0 || (hide_saved_names && isSavedName(cell)))
        {
            text.append(QLatin1Char(' '));
            continue;
        }
        for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && cell.chars[k] != 0; ++k)
        {
            const char32_t c = cell.chars[k];
            text.append(QString::fromUcs4(&c, 1));
        }
    }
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

void TerminalWidget::sendUnichar(uint32_t c, int modifiers)
{
    vterm_keyboard_unichar(vterm_, c, static_cast<VTermModifier>(modifiers));
}

bool TerminalWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && mode_ != VIEW)
    {
        auto* key_event = static_cast<QKeyEvent*>(event);
        if (isFunctionOrTab(key_event->key()))
        {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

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
        snapToBottom();
        if (has_selection_)
        {
            clearSelection();
            requestRepaint();
        }
    }

    const int mod = vtermModifiers(modifiers);
    const VTermKey vterm_key = vtermKey(key);
    if (vterm_key != VTERM_KEY_NONE)
    {
        vterm_keyboard_key(vterm_, vterm_key, static_cast<VTermModifier>(mod));
        flushInput();
        return;
    }

    const QList<uint> text = event->text().toUcs4();
    const bool alt = modifiers & Qt::AltModifier;
    const bool control = modifiers & Qt::ControlModifier;
    bool sent = false;
    if (alt && !control)
    {
        if (!text.isEmpty() && isPrintable(text.first()))
        {
            sendUnichar(text.first(), VTERM_MOD_ALT);
            sent = true;
        }
        else if (key >= 32 && key <= 126)
        {
            uint32_t c = static_cast<uint32_t>(key);
            if (!(modifiers & Qt::ShiftModifier))
                c = static_cast<uint32_t>(QChar::toLower(static_cast<char32_t>(c)));
            sendUnichar(c, VTERM_MOD_ALT);
            sent = true;
        }
    }
    if (!sent && !text.isEmpty())
    {
        for (uint c : text) sendUnichar(c, VTERM_MOD_NONE);
        sent = true;
    }
    if (!sent)
    {
        QWidget::keyPressEvent(event);
        return;
    }
    flushInput();
}

void TerminalWidget::sendKey(int key, Qt::KeyboardModifiers modifiers)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mode_ != CONNECTED)
        return;
    if (key <= kMaxKeyCharacter)
    {
        snapToBottom();
        sendUnichar(static_cast<uint32_t>(key), vtermModifiers(modifiers));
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
    pending_input_.append(normalizeLineEnds(text).toUtf8());
    flushInput();
}

// static
QString TerminalWidget::pasteSafeText(const QString& text)
{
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
    const QByteArray utf8 = pasteSafeText(normalizeLineEnds(text)).toUtf8();
    vterm_keyboard_start_paste(vterm_);
    pending_input_.append(utf8);
    vterm_keyboard_end_paste(vterm_);
    flushInput();
}

void TerminalWidget::copySelection()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// Mouse ----------------------------------------------------------------------------------------

QPoint TerminalWidget::cellAt(const QPoint& point) const
{
    const int column = std::clamp((point.x() - kMargin) / cell_width_, 0, columns_ - 1);
    const int row = std::clamp((point.y() - kMargin) / cell_height_, 0, rows_ - 1);
    return QPoint(column, row);
}

TerminalWidget::Position TerminalWidget::positionAt(const QPoint& point) const
{
    Position position;
    position.column = std::clamp((point.x() - kMargin) / cell_width_, 0, columns_);
    position.line = scrollbackSize() - scroll_offset_ + cellAt(point).y();
    return position;
}

bool TerminalWidget::mouseReportingActive() const
{
    return mode_ == CONNECTED && mouse_mode_ != 0 && scroll_offset_ == 0;
}

// static
int TerminalWidget::mouseButton(Qt::MouseButton button)
{
    switch (button)
    {
        case Qt::LeftButton:
            return 1;
        case Qt::MiddleButton:
            return 2;
        case Qt::RightButton:
            return 3;
        default:
            return 0;
    }
}

void TerminalWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    setFocus(Qt::MouseFocusReason);
    if (mouseReportingActive() && !shift)
    {
        if (const int button = mouseButton(event->button()))
        {
            const QPoint cell = cellAt(point);
            const auto mod = static_cast<VTermModifier>(vtermModifiers(event->modifiers()));
            vterm_mouse_move(vterm_, cell.y(), cell.x(), mod);
            vterm_mouse_button(vterm_, button, true, mod);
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
            const auto since = std::chrono::steady_clock::now() - last_double_click_;
            if (since < std::chrono::milliseconds(QApplication::doubleClickInterval()))
            {
                selectLineAt(position.line);
                break;
            }
            clearSelection();
            selection_anchor_ = position;
            selection_end_ = position;
            selecting_ = true;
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
    if (mouseReportingActive() && !shift && !selecting_)
    {
        if (const int button = mouseButton(event->button()))
        {
            const QPoint cell = cellAt(event->position().toPoint());
            const auto mod = static_cast<VTermModifier>(vtermModifiers(event->modifiers()));
            vterm_mouse_move(vterm_, cell.y(), cell.x(), mod);
            vterm_mouse_button(vterm_, button, false, mod);
            flushInput();
            event->accept();
            return;
        }
    }
    if (selecting_)
    {
        selecting_ = false;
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
        selecting_ = false;
        last_double_click_ = std::chrono::steady_clock::now();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TerminalWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (mouseReportingActive() && !selecting_)
    {
        if (mouse_mode_ == VTERM_PROP_MOUSE_MOVE ||
            (mouse_mode_ == VTERM_PROP_MOUSE_DRAG && event->buttons() != Qt::NoButton))
        {
            const QPoint cell = cellAt(point);
            vterm_mouse_move(vterm_, cell.y(), cell.x(),
                             static_cast<VTermModifier>(vtermModifiers(event->modifiers())));
            flushInput();
        }
        event->accept();
        return;
    }
    if (selecting_)
    {
        selection_end_ = positionAt(point);
        has_selection_ = selection_end_ != selection_anchor_;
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
        const QPoint cell = cellAt(event->position().toPoint());
        const auto mod = static_cast<VTermModifier>(vtermModifiers(event->modifiers()));
        const int button = delta >= kWheelStep ? 4 : 5;
        for (int i = 0; i < std::abs(steps); ++i)
        {
            vterm_mouse_move(vterm_, cell.y(), cell.x(), mod);
            vterm_mouse_button(vterm_, button, true, mod);
        }
        flushInput();
        return;
    }
    setScrollOffset(scroll_offset_ + kWheelLines * steps);
}

// Selection ------------------------------------------------------------------------------------

bool TerminalWidget::isSelected(int line, int column) const
{
    if (!has_selection_)
        return false;
    const Position first = std::min(selection_anchor_, selection_end_);
    const Position last = std::max(selection_anchor_, selection_end_);
    if (line < first.line || line > last.line)
        return false;
    if (line == first.line && column < first.column)
        return false;
    if (line == last.line && column >= last.column)
        return false;
    return true;
}

void TerminalWidget::selectWordAt(const Position& position)
{
    DCHECK_ON_OBJECT_THREAD(this);
    VTermScreenCell cell;
    auto word_at = [&](int column)
    {
        return cellAtLine(position.line, column, &cell) && isWordCharacter(cell.chars[0]);
    };

    if (!word_at(position.column))
    {
        selection_anchor_ = position;
        selection_end_ = Position{position.line, position.column + 1};
    }
    else
    {
        int first = position.column;
        while (first > 0 && word_at(first - 1)) --first;
        int last = position.column;
        while (last < columns_ - 1 && word_at(last + 1)) ++last;
        selection_anchor_ = Position{position.line, first};
        selection_end_ = Position{position.line, last + 1};
    }
    has_selection_ = true;
    requestRepaint();
}

void TerminalWidget::selectLineAt(int line)
{
    DCHECK_ON_OBJECT_THREAD(this);
    selection_anchor_ = Position{line, 0};
    selection_end_ = Position{line, columns_};
    selecting_ = false;
    has_selection_ = true;
    requestRepaint();
}

void TerminalWidget::selectAll()
{
    DCHECK_ON_OBJECT_THREAD(this);
    selection_anchor_ = Position{0, 0};
    selection_end_ = Position{scrollbackSize() + rows_ - 1, columns_};
    has_selection_ = true;
    requestRepaint();
}

void TerminalWidget::clearSelection()
{
    selecting_ = false;
    has_selection_ = false;
}

QString TerminalWidget::selectedText() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!has_selection_)
        return QString();
    const Position first = std::min(selection_anchor_, selection_end_);
    const Position last = std::max(selection_anchor_, selection_end_);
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
    copy->setEnabled(has_selection_);
    QAction* paste_action = menu.addAction(QIcon(QStringLiteral(":/img/paste.svg")), tr("Paste"));
    // Whether the clipboard offers text, not the text itself: an owner that serves its data only
    // once would spend it here, and Paste would then find nothing.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    paste_action->setEnabled(mode_ != VIEW && clipboard && clipboard->hasText());
    QAction* select_all =
        menu.addAction(QIcon(QStringLiteral(":/img/select-all.svg")), tr("Select All"));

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
            QList<uint> chars = user_name_.toUcs4();
            chars.removeLast();
            user_name_ = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()),
                                           chars.size());
            writeLocal(QStringLiteral("\b \b"));
        }
        else if (mode_ == LOGIN_PASSWORD && !password_.isEmpty())
        {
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
    if (text.isEmpty() || !isPrintable(text.toUcs4().value(0)))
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
        extended.reserve(password_.size() + text.size());
        extended.append(password_.view());
        extended.append(text);
        password_ = SecureString(std::move(extended));
    }
}

void TerminalWidget::login(const QString& user_name, const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mode_ == CONNECTED)
        return;
    if (mode_ == LOGIN_USER)
    {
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
    writeLocal(QLatin1String(kSavedNameStart) + user_name_ + QLatin1String(kSavedNameEnd) +
               QStringLiteral("\r\n") + tr("Password") + QStringLiteral(": "));
    finishLogin();
}

void TerminalWidget::finishLogin()
{
    writeLocal(QStringLiteral("\r\n"));
    mode_ = CONNECTED;
    Q_EMIT sig_credentials(user_name_, password_);
    // The host has the password now; nothing here needs it again until the next prompt.
    password_.clear();
    Q_EMIT sig_resize(columns_, rows_);
}

void TerminalWidget::onResult(int result_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (result_code != 2)
        return;
    user_name_.clear();
    password_.clear();
    mode_ = LOGIN_USER;
    writeLocal(QStringLiteral("\r\n") + tr("Authentication failed.") + QStringLiteral("\r\n"));
    writeLocal(tr("User name") + QStringLiteral(": "));
}
