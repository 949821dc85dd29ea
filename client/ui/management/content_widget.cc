/*
 * Supplies the defaults for a page without Reload or Save: both actions do nothing and report
 * themselves unavailable, so a page offering one overrides its pair together.
 */
#include "client/ui/management/content_widget.h"

#include "client/ui/column_action.h"

#include <QHeaderView>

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
    ColumnAction::execMenu(header, pos, this);
}
