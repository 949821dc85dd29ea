#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_TABLE_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_TABLE_MODEL_H

#include "client/ui/keyed_table_model.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QList>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace proto::peer
{
class Version;
}  // namespace proto::peer

// What the router tables that sort on the client share: a case-insensitive numeric collator, the
// sort column and order, and a re-sort that keeps the view's current and selected rows on the
// same items by their ids. Subclasses hold the rows and say how a column orders them.
//
// GUI thread only; a child of its page.
class RouterTableModel : public KeyedTableModel
{
    Q_OBJECT

public:
    explicit RouterTableModel(QObject* parent);
    ~RouterTableModel() override;

    int sortColumn() const { return sort_column_; }
    Qt::SortOrder sortOrder() const { return sort_order_; }

    // A column outside the model is ignored: nothing is stored and nothing moves.
    void sort(int column, Qt::SortOrder order) override;

    // Seconds since the epoch as a local date and time in the program's locale, in |format|.
    static QString localTime(qint64 seconds, QLocale::FormatType format);
    // "major.minor.patch"; "0.0.0" without a version.
    static QString versionText(const proto::peer::Version& version);

protected:
    // Orders the rows by the stored column and order; the rows stay as received without one.
    virtual void applySort() = 0;
    // The id of |row|; 0 when there is none.
    virtual qint64 idAt(int row) const = 0;
    // The first row with |id|; -1 when none.
    virtual int rowOfId(qint64 id) const = 0;

    // A stable sort of |rows| by |less|; descending exchanges the operands, so equal keys keep
    // their previous relative order in both directions.
    template <class T>
    void sortRows(QList<T>* rows, const std::function<bool(const T&, const T&)>& less) const
    {
        if (sort_order_ == Qt::AscendingOrder)
            std::stable_sort(rows->begin(), rows->end(), less);
        else
            std::stable_sort(rows->begin(), rows->end(),
                             [&less](const T& a, const T& b) { return less(b, a); });
    }

    bool collatorLess(const QString& a, const QString& b) const
    {
        return collator_.compare(a, b) < 0;
    }

    // The same order with the key of every row made once, not twice per comparison; |less|
    // compares two keys.
    template <class T, class Key>
    void sortRowsByKey(QList<T>* rows, const std::function<Key(const T&)>& key,
                       const std::function<bool(const Key&, const Key&)>& less) const
    {
        std::vector<Key> keys;
        keys.reserve(static_cast<size_t>(rows->size()));
        for (const T& row : *rows) keys.push_back(key(row));
        std::vector<size_t> order(keys.size());
        std::iota(order.begin(), order.end(), size_t(0));
        if (sort_order_ == Qt::AscendingOrder)
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return less(keys[a], keys[b]); });
        else
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return less(keys[b], keys[a]); });
        QList<T> sorted;
        sorted.reserve(rows->size());
        for (size_t row : order) sorted.append(std::move((*rows)[static_cast<qsizetype>(row)]));
        *rows = std::move(sorted);
    }

    // By the collator's order of |text| of each row, through one collation key per row (keys
    // order exactly as the collator's comparison does).
    template <class T>
    void sortRowsByCollation(QList<T>* rows, const std::function<QString(const T&)>& text) const
    {
        sortRowsByKey<T, QCollatorSortKey>(
            rows, [&](const T& row) { return collator_.sortKey(text(row)); },
            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    }

    // By |text| of each row compared case-sensitively, as UTF-16 units.
    template <class T>
    void sortRowsByText(QList<T>* rows, const std::function<QString(const T&)>& text) const
    {
        sortRowsByKey<T, QString>(rows, text,
                                  [](const QString& a, const QString& b)
                                  { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    }

private:
    QCollator collator_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;

    Q_DISABLE_COPY(RouterTableModel)
};

// A RouterTableModel over a list of rows of |Row|, each known by the id |id_of| gives it, with
// one column per header. Subclasses say what a cell shows; the row and column checks, the display
// role and the header titles are here.
template <class Row>
class RouterRowsModel : public RouterTableModel
{
public:
    using IdOf = qint64 (*)(const Row&);

    // |headers| are the column titles in column order, marked for translation in the subclass's
    // context (QT_TRANSLATE_NOOP with its class name) and translated there, as its tr() would.
    RouterRowsModel(QObject* parent, QList<const char*> headers, IdOf id_of)
        : RouterTableModel(parent), headers_(std::move(headers)), id_of_(id_of)
    {
    }

    // Replaces the rows in one reset and sorts them by the stored column.
    void setRows(QList<Row> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        applySort();
        endResetModel();
    }

    void clear()
    {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }

    // Null outside the rows.
    const Row* rowAt(int row) const
    {
        if (row < 0 || row >= rows_.size())
            return nullptr;
        return &rows_[row];
    }

    qint64 idOf(const Row& row) const { return id_of_(row); }

    // The first row with |id|; -1 when none.
    int rowOf(qint64 id) const
    {
        for (qsizetype row = 0; row < rows_.size(); ++row)
        {
            if (id_of_(rows_[row]) == id)
                return static_cast<int>(row);
        }
        return -1;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headers_.size());
    }

    // The display role is the cell's text; other roles are what cellData gives. Nothing outside
    // the rows and columns.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        const Row* item = rowAt(index.row());
        if (!item || index.column() < 0 || index.column() >= headers_.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return cellText(*item, index.column());
        return cellData(*item, index.column(), role);
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= headers_.size())
            return QVariant();
        return metaObject()->tr(headers_[section], nullptr);
    }

protected:
    // The text |row| shows in |column|, a column of the model.
    virtual QString cellText(const Row& row, int column) const = 0;
    // What |row| gives in |column| for a role other than the display role; nothing by default.
    virtual QVariant cellData(const Row& /*row*/, int /*column*/, int /*role*/) const
    {
        return QVariant();
    }

    qint64 idAt(int row) const override
    {
        const Row* item = rowAt(row);
        return item ? id_of_(*item) : 0;
    }
    int rowOfId(qint64 id) const override { return rowOf(id); }

    QList<Row> rows_;

private:
    const QList<const char*> headers_;
    const IdOf id_of_;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_TABLE_MODEL_H
