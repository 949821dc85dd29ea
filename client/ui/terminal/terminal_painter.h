#ifndef CLIENT_UI_TERMINAL_TERMINAL_PAINTER_H
#define CLIENT_UI_TERMINAL_TERMINAL_PAINTER_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>

#include <vterm.h>

#include <vector>

class QPainter;
class TerminalScrollback;
class TerminalSelection;

// Paints a terminal's grid: the rows of the scrollback and the screen in view, with the cells'
// colours and attributes, the selection, the cursor and the bell's flash. It owns the cell
// fonts and the cell metrics that follow from them, and the colours of the default text.
// Adjacent cells are drawn together where that gives the pixels of drawing them one by one
// (one rectangle for a run of one background, one glyph run for a run of plain ASCII).
//
// GUI thread only; a member of the terminal widget, which paints through it in its paintEvent.
class TerminalPainter
{
public:
    // The terminal's font at its point size.
    static QFont terminalFont();

    // What one picture shows. The pointers are not owned and only read while paint() runs.
    struct Frame
    {
        QRect rect;  // The widget's whole area.
        int columns = 0;
        int rows = 0;
        int scroll_offset = 0;  // Lines scrolled back; the cursor shows only at 0.
        const TerminalScrollback* scrollback = nullptr;
        const VTermScreen* screen = nullptr;
        const TerminalSelection* selection = nullptr;

        int cursor_row = 0;
        int cursor_column = 0;
        bool cursor_visible = true;
        int cursor_shape = 1;
        bool cursor_blink = false;
        bool blink_on = true;
        bool focused = false;  // An unfocused terminal shows its cursor as an outline.

        bool bell_flash = false;
        bool hide_saved_names = false;  // Leaves blank the cells that echo a saved user name.
    };

    explicit TerminalPainter(const QFont& font);

    // The font of plain cells, bold, italic and underline left out.
    const QFont& font() const { return font_; }
    int cellWidth() const { return cell_width_; }
    int cellHeight() const { return cell_height_; }
    const QColor& foreground() const { return foreground_; }
    const QColor& background() const { return background_; }
    void setSelectionColors(const QColor& foreground, const QColor& background);

    // Paints |frame| with its top-left cell |margin| pixels from the corner.
    void paint(QPainter* painter, const Frame& frame, int margin);

private:
    // What a row's cells leave to be drawn together: the backgrounds of adjacent cells of one
    // colour as one rectangle, and the glyphs of adjacent ASCII cells of one colour and font as
    // one glyph run. The fill is always drawn before anything else, so that the pixels are
    // those of drawing cell by cell.
    struct TextRun
    {
        int x = 0;
        int y = 0;
        int row = -1;
        int next_column = -1;
        int font = 0;
        QColor color;
        QList<quint32> glyphs;  // Indexes into the font's glyphs; kept to reuse their memory.
        QList<QPointF> positions;

        QRect fill;
        QColor fill_color;
    };

    QColor toColor(const VTermScreen* screen, VTermColor color, const QColor& fallback) const;
    void drawCell(QPainter* painter, const Frame& frame, int margin, int column, int row,
                  const VTermScreenCell& cell, bool selected);
    void fillBackground(QPainter* painter, const QRect& rect, const QColor& color);
    void flushFill(QPainter* painter);
    void flushTextRun(QPainter* painter);
    void drawCursor(QPainter* painter, const Frame& frame, int margin);

    QFont font_;
    int cell_width_ = 0;
    int cell_height_ = 0;
    int ascent_ = 0;

    QColor foreground_{0xd4, 0xd4, 0xd4};
    QColor background_{0x1e, 0x1e, 0x1e};
    QColor selection_foreground_;
    QColor selection_background_;
    QFont cell_fonts_[8];  // By bold, italic and underline bits.
    // The glyphs of the printable ASCII characters in each of cell_fonts_.
    struct AsciiGlyphs
    {
        QRawFont font;
        quint32 indexes[0x5F] = {};
    };
    AsciiGlyphs ascii_glyphs_[8];

    TextRun run_;                              // Only while paint() runs.
    std::vector<VTermScreenCell> line_cells_;  // A scrollback line being painted.
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_PAINTER_H
