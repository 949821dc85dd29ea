/*
 * Marks matches by letting the style draw the cell without its text and then drawing the text over
 * it as a small HTML document. paint hands cells without a match to the base class; for the others
 * it elides the text, has highlightHtml wrap the matches and centres the result in the text area.
 * The search text is the only state, and setting it does not repaint anything, so the view has to
 * be updated separately.
 */
#include "client/ui/management/search_highlight_delegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace
{

const char kSpanOpen[] = "<span style=\"background-color:#ffeb3b;color:#000000\">";
const char kSpanClose[] = "</span>";

}  // namespace

SearchHighlightDelegate::SearchHighlightDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

SearchHighlightDelegate::~SearchHighlightDelegate() = default;

// static
QString SearchHighlightDelegate::highlightHtml(const QString& text, const QString& highlight)
{
    // An empty pattern is found at every position with length 0, so the loop below would never
    // advance.
    if (highlight.isEmpty())
        return text.toHtmlEscaped();

    QString html;
    html.reserve(text.size() * 2);
    qsizetype pos = 0;
    while (pos < text.size())
    {
        // For "Abacus lab" and "ab" the first match is at 0 and moves pos to 2, the next is at 8
        // and moves pos to 10, which ends the loop.
        const qsizetype found = text.indexOf(highlight, pos, Qt::CaseInsensitive);
        if (found < 0)
            break;
        // The search runs on the raw text and each piece is escaped on its own. Escaping first
        // would let a search for "amp" match inside "&amp;" and break the entity.
        html += text.mid(pos, found - pos).toHtmlEscaped();
        html += QLatin1String(kSpanOpen);
        html += text.mid(found, highlight.size()).toHtmlEscaped();
        html += QLatin1String(kSpanClose);
        pos = found + highlight.size();
    }
    html += text.mid(pos).toHtmlEscaped();
    return html;
}

void SearchHighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // The test uses the full text, so a match that is later elided away still takes the path below
    // and simply shows no mark.
    if (highlight_text_.isEmpty() || !text.contains(highlight_text_, Qt::CaseInsensitive))
    {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // Cleared after initStyleOption has filled it in, or the style would draw the plain text
    // beneath the marked one.
    item.text.clear();

    QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    // The style draws plain cells inside this margin; marked cells line up with them.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget)
                           .adjusted(margin, 0, -margin, 0);
    // Elided before the markup is added, because a cut through HTML could split a tag or an
    // entity.
    const QString elided =
        QFontMetrics(item.font).elidedText(text, item.textElideMode, rect.width());

    QPalette::ColorGroup group = QPalette::Disabled;
    if (item.state & QStyle::State_Enabled)
        group = (item.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QColor color = item.palette.color(group, role);

    QTextDocument document;
    document.setDefaultFont(item.font);
    document.setDocumentMargin(0);
    QTextOption text_option;
    text_option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(text_option);
    // Has to come before setHtml: a default style sheet does not affect content that is already in
    // the document.
    document.setDefaultStyleSheet(
        QStringLiteral("body { color: %1; }").arg(color.name(QColor::HexRgb)));
    document.setHtml(highlightHtml(elided, highlight_text_));
    document.setTextWidth(rect.width());

    // A text area 30 high and a document 16 high give an offset of 7. A document taller than the
    // area starts at the top instead of above it.
    const qreal offset = std::max<qreal>((rect.height() - document.size().height()) / 2, 0);

    // The view paints other cells with the same painter, so the clip and the translation must not
    // outlive this call. The clip is set first because rect is in the untranslated coordinates.
    painter->save();
    painter->setClipRect(rect);
    painter->translate(rect.left(), rect.top() + offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.palette = QPalette();
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
