#ifndef CLIENT_UI_MANAGEMENT_SEARCH_HIGHLIGHT_DELEGATE_H
#define CLIENT_UI_MANAGEMENT_SEARCH_HIGHLIGHT_DELEGATE_H

#include <QStyledItemDelegate>

// Paints the cells of the search page's list with every occurrence of the search text on a
// yellow background, in the case in which it stands in the cell. Cells without the text are
// painted the standard way.
//
// GUI thread only; a child of the search page.
class SearchHighlightDelegate : public QStyledItemDelegate
{
public:
    explicit SearchHighlightDelegate(QObject* parent);
    ~SearchHighlightDelegate() override;

    const QString& highlightText() const { return highlight_text_; }
    void setHighlightText(const QString& text) { highlight_text_ = text; }

    // |text| as rich text with every occurrence of |highlight| (found without regard to case, not
    // overlapping) wrapped in a highlighting span; everything escaped. An empty |highlight| marks
    // nothing.
    static QString highlightHtml(const QString& text, const QString& highlight);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QString highlight_text_;

    Q_DISABLE_COPY(SearchHighlightDelegate)
};

#endif  // CLIENT_UI_MANAGEMENT_SEARCH_HIGHLIGHT_DELEGATE_H
