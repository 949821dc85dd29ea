/*
 * Builds a menu of checkable entries from a header's columns, runs it, and applies the chosen
 * entry's new check state to the header. The header's hidden sections are the only state: each
 * menu is built from them anew.
 */
#include "client/ui/column_action.h"

#include "base/memory/auto_qpointer.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>

ColumnAction::ColumnAction(const QString& text, int column, QObject* parent)
    : QAction(text, parent), column_(column)
{
    setCheckable(true);
}

ColumnAction::~ColumnAction() = default;

// static
void ColumnAction::execMenu(QHeaderView* header, const QPoint& pos, QWidget* parent)
{
    if (!header)
        return;

    QPointer<QHeaderView> guarded_header(header);
    AutoQPointer<QMenu> menu(new QMenu(parent));
    QAbstractItemModel* model = header->model();

    // Starts at 1, so column 0 gets no entry and can't be hidden here.
    for (int section = 1; section < header->count(); ++section)
    {
        const QString text =
            model ? model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString()
                  : QString();
        auto* action = new ColumnAction(text, section, menu.get());
        action->setChecked(!header->isSectionHidden(section));
        menu->addAction(action);
    }

    // The menu runs its own event loop: the header may go meanwhile.
    QAction* chosen = menu->exec(header->viewport()->mapToGlobal(pos));
    // Null when the menu was closed without a choice.
    auto* column_action = dynamic_cast<ColumnAction*>(chosen);
    if (!column_action || !guarded_header)
        return;
    // The click has already toggled the entry: choosing a visible column leaves it unchecked, so
    // it is hidden.
    guarded_header->setSectionHidden(column_action->columnIndex(), !column_action->isChecked());
}
