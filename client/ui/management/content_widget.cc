#include "client/ui/management/content_widget.h"

#include "base/memory/auto_qpointer.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>

ContentWidget::ContentWidget(Type type, QWidget* parent) : QWidget(parent), type_(type) {}

ContentWidget::~ContentWidget() = default;

bool ContentWidget::canReload() const
{
    return false;
}

void ContentWidget::reload() {}

bool ContentWidget::canSave() const
{
    return false;
}

void ContentWidget::save() {}

void ContentWidget::execColumnMenu(QHeaderView* header, const QPoint& pos)
{
    if (!header)
        return;

    QPointer<QHeaderView> guarded_header(header);
    AutoQPointer<QMenu> menu(new QMenu(this));
    QAbstractItemModel* model = header->model();

    for (int section = 1; section < header->count(); ++section)
    {
        const QString text =
            model ? model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString()
                  : QString();
        auto* action = new ColumnAction(text, section, menu.get());
        action->setCheckable(true);
        action->setChecked(!header->isSectionHidden(section));
        menu->addAction(action);
    }

    QAction* chosen = menu->exec(header->viewport()->mapToGlobal(pos));
    auto* column_action = dynamic_cast<ColumnAction*>(chosen);
    if (!column_action || !guarded_header)
        return;
    guarded_header->setSectionHidden(column_action->columnIndex(), !column_action->isChecked());
}
