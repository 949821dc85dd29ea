/*
 * Carries a page's state across events that would lose it: the column layout goes into a map and
 * back, and the selection and current row are reduced to ids before a model is refilled and looked
 * up again afterwards. keepSelection() must therefore run before the refill and restoreSelection()
 * after it. Nothing is remembered here between calls; it is returned to the caller or written to
 * the caller's PageCut, whose counts later decide whether the page's count text gets a notice.
 */
#include "client/ui/router_admin/router_page_frame.h"

#include "client/config/router_config.h"
#include "client/router/router_controller.h"
#include "client/router/router_page_cut.h"
#include "client/router/router_session.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

const QString RouterPageFrame::kColumnsKey = QStringLiteral("columns");

QString RouterPageFrame::PageCut::appendTo(const QString& count) const
{
    if (!isCut())
        return count;
    // The second arg() fills both %2 places: 26 rows for a page of 25 end in "only the first 25
    // are shown".
    return count + QStringLiteral("  ") +
           QCoreApplication::translate("RouterPageFrame",
                                       "The router sent %1 rows for a page of %2; only the first "
                                       "%2 are shown.")
               .arg(received)
               .arg(asked);
}

// static
qsizetype RouterPageFrame::pageRowCount(qsizetype received, qint64 asked, const char* what,
                                        PageCut* cut)
{
    cut->received = received;
    // A negative page size is recorded as zero, so 5 rows for -1 asked count as cut and the text
    // speaks of a page of 0.
    cut->asked = std::max<qint64>(asked, 0);
    return routerPageRowCount(received, asked, what);
}

QVariantMap RouterPageFrame::saveColumns(QHeaderView* header)
{
    QVariantMap state;
    state.insert(kColumnsKey, header->saveState());
    return state;
}

bool RouterPageFrame::restoreColumns(QHeaderView* header, const QVariantMap& state,
                                     bool reenable_sorting)
{
    const QVariant value = state.value(kColumnsKey);
    // A value of another type is refused, not converted: toByteArray() would turn a string into
    // bytes.
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray columns = value.toByteArray();
    if (columns.isEmpty() || !header->restoreState(columns))
        return false;
    if (reenable_sorting)
    {
        header->setSectionsClickable(true);
        header->setSortIndicatorShown(true);
    }
    return true;
}

void RouterPageFrame::copyCurrentRow(QAbstractItemView* view, QHeaderView* header, bool skip_hidden)
{
    const QModelIndex current = view->currentIndex();
    const QAbstractItemModel* model = view->model();
    if (!current.isValid() || !model)
        return;

    QString text;
    const int columns = model->columnCount(current.parent());
    for (int column = 0; column < columns; ++column)
    {
        // Without a header no column counts as hidden, even with |skip_hidden|.
        if (skip_hidden && header && header->isSectionHidden(column))
            continue;
        const QString cell =
            model->index(current.row(), column, current.parent()).data().toString();
        if (cell.isEmpty())
            continue;
        text += cell;
        text += QLatin1Char(' ');
    }
    // Drops the space after the last cell; chopping an empty text leaves it empty.
    text.chop(1);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void RouterPageFrame::copyCurrentColumn(QAbstractItemView* view, int column)
{
    const QModelIndex current = view->currentIndex();
    const QAbstractItemModel* model = view->model();
    if (column < 0 || !current.isValid() || !model ||
        column >= model->columnCount(current.parent()))
        return;
    const QString text = model->index(current.row(), column, current.parent()).data().toString();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

RouterSession* RouterPageFrame::session(bool admin_only)
{
    RouterSession* session = RouterController::session();
    if (!session)
        return nullptr;
    // A session without a config counts as not being an administrator's.
    if (admin_only && (!session->config() ||
                       session->config()->session_type != proto::router::SESSION_TYPE_ADMIN))
        return nullptr;
    return session;
}

RouterPageFrame::KeptSelection RouterPageFrame::keepSelection(QAbstractItemView* view,
                                                              const IdOfRow& id_of)
{
    KeptSelection kept;
    if (QItemSelectionModel* selection = view->selectionModel())
    {
        for (const QModelIndex& index : selection->selectedRows())
        {
            quint64 id = 0;
            // A row that |id_of| does not know is left out, so |kept.selected| can be shorter than
            // the selection.
            if (id_of(index.row(), &id))
                kept.selected.append(id);
        }
    }
    const QModelIndex current = view->currentIndex();
    if (current.isValid())
        kept.has_current = id_of(current.row(), &kept.current);
    return kept;
}

void RouterPageFrame::restoreSelection(QAbstractItemView* view, const KeptSelection& kept,
                                       const RowOfId& row_of, bool current_only)
{
    QItemSelectionModel* selection = view->selectionModel();
    const QAbstractItemModel* model = view->model();
    if (!selection || !model)
        return;

    if (!current_only)
    {
        QItemSelection rows;
        for (quint64 id : kept.selected)
        {
            const int row = row_of(id);
            if (row < 0)
                continue;
            const QModelIndex index = model->index(row, 0);
            rows.select(index, index);
        }
        // Runs even when no kept id has a row any more, which then clears the selection. It comes
        // before the current row is set, as that step must leave these rows selected.
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    if (!kept.has_current)
        return;
    const int row = row_of(kept.current);
    if (row < 0)
        return;
    const QModelIndex current = model->index(row, 0);
    // Only with |current_only| does the current row also become the selected one; otherwise
    // NoUpdate leaves the selection made above as it is.
    if (current_only)
        selection->setCurrentIndex(current,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

// static
QModelIndex RouterPageFrame::prepareRowMenu(QTreeView* tree, const QPoint& pos)
{
    const QModelIndex index = tree->indexAt(pos);
    // A click inside a selection of several rows keeps all of them for the menu; outside it, the
    // clicked row becomes current. Off the rows nothing changes.
    if (index.isValid() && !tree->selectionModel()->isRowSelected(index.row(), index.parent()))
        tree->setCurrentIndex(index);
    return index;
}
