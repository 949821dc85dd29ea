#ifndef CLIENT_UI_ROUTER_ADMIN_PAGE_NUMBER_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_PAGE_NUMBER_MODEL_H

#include <QAbstractListModel>

class QComboBox;
class QFontMetrics;

// The page numbers "1" … "n" of a paging bar's page combo, made on demand: a list of 40,000 pages
// costs the same as a list of 4, where a combo filled item by item would cost one item per page
// on every reply. It also sizes such a combo for its widest number, from the count's digits alone,
// since a combo that measures its items costs one step per page.
//
// GUI thread only; a child of the combo's page.
class PageNumberModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PageNumberModel(QObject* parent);
    ~PageNumberModel() override;

    // Resets the model only when the count changes; counts beyond what a view can index are cut.
    void setPageCount(qint64 page_count);
    qint64 pageCount() const { return page_count_; }

    // The width of the widest of the numbers 1 … |page_count| in |metrics|, or more: as many of
    // the font's widest digit as the count has digits.
    static int widestNumberWidth(const QFontMetrics& metrics, qint64 page_count);
    // Makes |combo| at least wide enough to show the widest number of |page_count| pages whole,
    // however a layout squeezes it, and asks for that much room besides.
    static void fitCombo(QComboBox* combo, qint64 page_count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int page_count_ = 0;

    Q_DISABLE_COPY(PageNumberModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_PAGE_NUMBER_MODEL_H
