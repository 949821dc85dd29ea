#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_PAGE_FRAME_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_PAGE_FRAME_H

#include "client/ui/router_admin/router_table_model.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariantMap>

#include <functional>

class QAbstractItemView;
class QHeaderView;
class QPoint;
class QTreeView;
class RouterSession;

// The steps every router administration page shares, written once: the header state the
// management tab keeps, copying a row or a cell, the session a fetch may use, and keeping the
// selection by item id across a list reply. Pages keep their own members and call these; there is
// nothing to instantiate.
//
// GUI thread only.
class RouterPageFrame
{
public:
    // The key of the header state in a page's state map.
    static const QString kColumnsKey;

    // {"columns": the header's saved state}.
    static QVariantMap saveColumns(QHeaderView* header);
    // Restores a non-empty "columns" value (absent or not bytes: nothing) and, with
    // |reenable_sorting|, makes the sections clickable with the indicator shown again, as a
    // restored state may carry other values. True when a state was restored.
    static bool restoreColumns(QHeaderView* header, const QVariantMap& state,
                               bool reenable_sorting = true);

    // The current row's non-empty cells, in model order, joined by single spaces, onto the
    // clipboard; nothing without a current row or for an empty text. With |skip_hidden| the
    // header's hidden sections are left out.
    static void copyCurrentRow(QAbstractItemView* view, QHeaderView* header = nullptr,
                               bool skip_hidden = false);
    // The current row's text in |column| onto the clipboard; nothing for a negative or too large
    // column, no current row or an empty text.
    static void copyCurrentColumn(QAbstractItemView* view, int column);

    // The signed-in session, or null; with |admin_only| also null unless the account is an
    // administrator.
    static RouterSession* session(bool admin_only);

    // What a list reply must restore: the ids of the selected rows and of the current row.
    struct KeptSelection
    {
        QList<quint64> selected;
        quint64 current = 0;
        bool has_current = false;
    };
    using IdOfRow = std::function<bool(int row, quint64* id)>;
    using RowOfId = std::function<int(quint64 id)>;

    static KeptSelection keepSelection(QAbstractItemView* view, const IdOfRow& id_of);
    // Selects the rows of the kept ids still present (whole rows, clear and select) and makes the
    // kept current row current again without touching the selection. With |current_only| only the
    // current row is restored.
    static void restoreSelection(QAbstractItemView* view, const KeptSelection& kept,
                                 const RowOfId& row_of, bool current_only = false);

    // The same for a view over |model|, whose rows are known by their ids.
    template <class Row>
    static KeptSelection keepSelection(QAbstractItemView* view, const RouterRowsModel<Row>& model)
    {
        return keepSelection(view,
                             [&model](int row, quint64* id)
                             {
                                 const Row* item = model.rowAt(row);
                                 if (item)
                                     *id = static_cast<quint64>(model.idOf(*item));
                                 return item != nullptr;
                             });
    }
    template <class Row>
    static void restoreSelection(QAbstractItemView* view, const KeptSelection& kept,
                                 const RouterRowsModel<Row>& model, bool current_only = false)
    {
        restoreSelection(
            view, kept, [&model](quint64 id) { return model.rowOf(static_cast<qint64>(id)); },
            current_only);
    }

    // What became of the last page reply of a page: how many rows came for how many asked.
    struct PageCut
    {
        qsizetype received = 0;
        qint64 asked = 0;

        bool isCut() const { return received > asked; }
        // |count| (the page's count text), and after a cut page the line that says so.
        QString appendTo(const QString& count) const;
    };

    // The rows of a page reply to show, |asked| at most: a router that sends more has its page
    // cut to what was asked for, with a log line naming |what|, so that the table holds a page
    // and no more. |cut| learns what came.
    template <class Row, class Rows>
    static QList<Row> pageRows(const Rows& rows, qint64 asked, const char* what, PageCut* cut)
    {
        const qsizetype count = pageRowCount(static_cast<qsizetype>(rows.size()), asked, what, cut);
        return QList<Row>(rows.begin(), rows.begin() + count);
    }
    static qsizetype pageRowCount(qsizetype received, qint64 asked, const char* what, PageCut* cut);

    // Before a row's context menu: the row under |pos| becomes current unless it is one of the
    // selected rows, which stay selected. The index under |pos|; invalid off the rows.
    static QModelIndex prepareRowMenu(QTreeView* tree, const QPoint& pos);

private:
    RouterPageFrame() = delete;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_PAGE_FRAME_H
