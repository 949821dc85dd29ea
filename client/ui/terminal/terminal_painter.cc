/*
 * Draws a terminal frame row by row over one background fill, then the cursor, then the bell's
 * flash. The constructor fixes the cell size and looks up the ASCII glyphs once per font style, so
 * repaints need no text shaping for them. While cells are visited, backgrounds and ASCII glyphs
 * collect in run_ and reach the painter when a cell does not continue them. Whatever draws text
 * must flush the pending fill first, or that fill would later cover the glyphs.
 */
#include "client/ui/terminal/terminal_painter.h"

#include "client/ui/terminal/terminal_cell.h"
#include "client/ui/terminal/terminal_scrollback.h"
#include "client/ui/terminal/terminal_selection.h"
#include "client/ui/terminal/terminal_widget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace
{

constexpr int kFontPointSize = 11;

QString fontFamily()
{
    // A static local, so the font is registered once, on the first call, and later calls reuse the
    // family name.
    static const QString family = []
    {
        const int id =
            QFontDatabase::addApplicationFont(QString::fromLatin1(TerminalWidget::kFontResource));
        // A font that cannot be loaded gives a negative id; the generic family then keeps the
        // terminal usable.
        if (id < 0)
            return QStringLiteral("monospace");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("monospace") : families.first();
    }();
    return family;
}

}  // namespace

// static
QFont TerminalPainter::terminalFont()
{
    QFont font(fontFamily(), kFontPointSize);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

TerminalPainter::TerminalPainter(const QFont& font) : font_(font)
{
    // The index is a set of bits: 1 bold, 2 italic, 4 underline, so 5 is bold and underlined.
    // drawCell() builds font_index the same way, and both must change together.
    for (int i = 0; i < 8; ++i)
    {
        cell_fonts_[i] = font;
        cell_fonts_[i].setWeight((i & 1) ? QFont::Bold : QFont::Normal);
        cell_fonts_[i].setItalic(i & 2);
        cell_fonts_[i].setUnderline(i & 4);
        ascii_glyphs_[i].font = QRawFont::fromFont(cell_fonts_[i]);
        QString ascii;
        // 0x20 to 0x7E are 95 (0x5F) characters, and a glyph is found at c - 0x20: 'A' (0x41) is
        // at 0x21.
        for (char16_t c = 0x20; c < 0x7F; ++c) ascii.append(QChar(c));
        const QList<quint32> indexes = ascii_glyphs_[i].font.glyphIndexesForString(ascii);
        for (qsizetype k = 0; k < indexes.size() && k < 0x5F; ++k)
            ascii_glyphs_[i].indexes[k] = indexes[k];
    }

    const QFontMetrics metrics(font);
    // In a fixed-pitch font the advance of one letter serves as the width of a cell.
    cell_width_ = metrics.horizontalAdvance(QLatin1Char('M'));
    cell_height_ = metrics.height();
    ascent_ = metrics.ascent();
}

void TerminalPainter::setSelectionColors(const QColor& foreground, const QColor& background)
{
    selection_foreground_ = foreground;
    selection_background_ = background;
}

QColor TerminalPainter::toColor(const VTermScreen* screen, VTermColor color,
                                const QColor& fallback) const
{
    // The default flags are tested first, since a default colour also carries an RGB or index
    // value that would otherwise replace the painter's own. The caller picks the fallback that
    // fits the colour's role.
    if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color))
        return fallback;
    // Converts the by-value parameter in place; the cell keeps its index.
    if (VTERM_COLOR_IS_INDEXED(&color))
        vterm_screen_convert_color_to_rgb(screen, &color);
    return QColor(color.rgb.red, color.rgb.green, color.rgb.blue);
}

void TerminalPainter::paint(QPainter* painter, const Frame& frame, int margin)
{
    painter->fillRect(frame.rect, background_);
    painter->setFont(font_);

    const int scrollback = frame.scrollback->size();
    VTermScreenCell cell;
    for (int i = 0; i < frame.rows; ++i)
    {
        const int line = scrollback - frame.scroll_offset + i;
        if (line < scrollback)
            frame.scrollback->cells(line, &line_cells_);
        for (int j = 0; j < frame.columns; ++j)
        {
            if (line < scrollback)
            {
                // A stored line can hold fewer cells than the view has columns; the remainder
                // keeps the background filled above.
                if (j >= static_cast<int>(line_cells_.size()))
                    break;
                drawCell(painter, frame, margin, j, i, line_cells_[static_cast<size_t>(j)],
                         frame.selection->contains(line, j));
            }
            else if (vterm_screen_get_cell(frame.screen, VTermPos{i - frame.scroll_offset, j},
                                           &cell))
            {
                drawCell(painter, frame, margin, j, i, cell, frame.selection->contains(line, j));
            }
        }
        // A text run stays within its row. A pending fill may outlast it, as the next row's
        // different top keeps the two from merging.
        flushTextRun(painter);
    }
    // A fill with no text after it is still pending here, and has to be painted before the cursor
    // or it would cover it.
    flushFill(painter);

    drawCursor(painter, frame, margin);

    if (frame.bell_flash)
    {
        QColor flash = foreground_;
        flash.setAlpha(64);
        painter->fillRect(frame.rect, flash);
    }
}

void TerminalPainter::drawCell(QPainter* painter, const Frame& frame, int margin, int column,
                               int row, const VTermScreenCell& cell, bool selected)
{
    // The second column of a wide character: the cell to its left paints both the background and
    // the glyph.
    if (cell.chars[0] == TerminalCell::kWideContinuation)
        return;

    QColor fg = toColor(frame.screen, cell.fg, foreground_);
    QColor bg = toColor(frame.screen, cell.bg, background_);
    // Swapped after defaults are resolved, so reversed default text gets the painter's two colours
    // exchanged. The selection comes later and overrides both.
    if (cell.attrs.reverse)
        std::swap(fg, bg);
    if (selected)
    {
        fg = selection_foreground_;
        bg = selection_background_;
    }

    const int x = margin + column * cell_width_;
    const int y = margin + row * cell_height_;
    // The default background is already there from the fill in paint(), so cells that have it need
    // no rectangle.
    if (selected || bg != background_)
    {
        fillBackground(painter,
                       QRect(x, y, cell_width_ * std::max<int>(cell.width, 1), cell_height_), bg);
    }

    const uint32_t c = cell.chars[0];
    // Returning here leaves the run open, but the gap ends it: after 'a' in column 0 and an empty
    // column 1, a 'b' in column 2 does not match next_column 1 and starts a new run.
    if (c == 0 || (frame.hide_saved_names && TerminalCell::isSavedName(cell)))
        return;
    const int font_index =
        (cell.attrs.bold ? 1 : 0) | (cell.attrs.italic ? 2 : 0) | (cell.attrs.underline ? 4 : 0);

    // Plain ASCII cells in a row that share colour and font are drawn as one text: every glyph
    // of the monospace font advances by one cell, so the result is the same as cell by cell.
    const bool ascii = c >= 0x20 && c < 0x7F && cell.width == 1;
    if (ascii && run_.row == row && run_.next_column == column && run_.font == font_index &&
        run_.color == fg)
    {
        run_.glyphs.append(ascii_glyphs_[font_index].indexes[c - 0x20]);
        ++run_.next_column;
        return;
    }
    flushTextRun(painter);
    if (ascii)
    {
        if (c == ' ' && !cell.attrs.underline)
            return;  // Nothing to draw; a run starts at the next glyph.
        // The run's origin is on the baseline of its first cell, hence the ascent.
        run_.x = x;
        run_.y = y + ascent_;
        run_.row = row;
        run_.next_column = column + 1;
        run_.font = font_index;
        run_.color = fg;
        run_.glyphs.append(ascii_glyphs_[font_index].indexes[c - 0x20]);
        return;
    }
    // This character is drawn immediately, so the background queued for it must be painted first.
    flushFill(painter);
    painter->setFont(cell_fonts_[font_index]);
    painter->setPen(fg);
    const char32_t character = c;
    painter->drawText(x, y + ascent_, QString::fromUcs4(&character, 1));
}

void TerminalPainter::fillBackground(QPainter* painter, const QRect& rect, const QColor& color)
{
    // Cell backgrounds never overlap, so one rectangle over adjacent cells of one colour paints
    // what filling them one by one would.
    if (!run_.fill.isEmpty() && run_.fill.top() == rect.top() &&
        run_.fill.right() + 1 == rect.left() && run_.fill_color == color)
    {
        run_.fill.setRight(rect.right());
        return;
    }
    flushFill(painter);
    run_.fill = rect;
    run_.fill_color = color;
}

void TerminalPainter::flushFill(QPainter* painter)
{
    if (run_.fill.isEmpty())
        return;
    painter->fillRect(run_.fill, run_.fill_color);
    // An empty rectangle marks that nothing is pending, so a second flush does nothing.
    run_.fill = QRect();
}

void TerminalPainter::flushTextRun(QPainter* painter)
{
    if (!run_.glyphs.isEmpty())
    {
        // The pending fill can lie under these glyphs, so it goes first.
        flushFill(painter);
        // Glyphs placed cell by cell from a table made once: no text shaping on every repaint.
        const qsizetype count = run_.glyphs.size();
        run_.positions.resize(count);
        // Offsets are multiples of the cell width, 0, 9, 18 for a width of 9, which keeps glyphs
        // on the grid whatever advance the font itself reports.
        for (qsizetype i = 0; i < count; ++i) run_.positions[i] = QPointF(i * cell_width_, 0);
        {
            QGlyphRun glyph_run;
            glyph_run.setRawFont(ascii_glyphs_[run_.font].font);
            glyph_run.setGlyphIndexes(run_.glyphs);
            glyph_run.setPositions(run_.positions);
            glyph_run.setUnderline(run_.font & 4);
            painter->setPen(run_.color);
            // Positions relative to the run's origin: the underline starts at that origin.
            painter->drawGlyphRun(QPointF(run_.x, run_.y), glyph_run);
        }
        // The glyph run no longer shares the lists: clearing them keeps their memory.
        run_.glyphs.clear();
    }
    // No cell has row -1, so the next ASCII glyph has to start a run of its own.
    run_.row = -1;
}

void TerminalPainter::drawCursor(QPainter* painter, const Frame& frame, int margin)
{
    if (frame.scroll_offset != 0 || !frame.cursor_visible)
        return;
    const bool focused = frame.focused;
    // Blinking applies with focus only; the unfocused outline stays steady.
    if (focused && frame.cursor_blink && !frame.blink_on)
        return;

    const int x = margin + frame.cursor_column * cell_width_;
    const int y = margin + frame.cursor_row * cell_height_;
    if (!focused)
    {
        painter->setPen(foreground_);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws an outline one pixel larger than the given size, so the
        // subtraction keeps it inside the cell.
        painter->drawRect(x, y, cell_width_ - 1, cell_height_ - 1);
        return;
    }
    if (frame.cursor_shape == VTERM_PROP_CURSORSHAPE_UNDERLINE)
    {
        // Two pixels at least, then a tenth of the height: 20 gives 2, 40 gives 4.
        const int thickness = cell_height_ < 30 ? 2 : cell_height_ / 10;
        painter->fillRect(x, y + cell_height_ - thickness, cell_width_, thickness, foreground_);
        return;
    }
    if (frame.cursor_shape == VTERM_PROP_CURSORSHAPE_BAR_LEFT)
    {
        const int thickness = cell_width_ < 18 ? 2 : cell_width_ / 6;
        painter->fillRect(x, y, thickness, cell_height_, foreground_);
        return;
    }
    // The block covers the character beneath, so that is drawn again in the background colour.
    // Hidden saved names are left out here too, or the cursor would reveal a character that
    // drawCell() kept blank.
    painter->fillRect(x, y, cell_width_, cell_height_, foreground_);
    VTermScreenCell cell;
    if (vterm_screen_get_cell(frame.screen, VTermPos{frame.cursor_row, frame.cursor_column},
                              &cell) &&
        cell.chars[0] != 0 && cell.chars[0] != TerminalCell::kWideContinuation &&
        !(frame.hide_saved_names && TerminalCell::isSavedName(cell)))
    {
        painter->setFont(font_);
        painter->setPen(background_);
        const char32_t c = cell.chars[0];
        painter->drawText(x, y + ascent_, QString::fromUcs4(&c, 1));
    }
}
