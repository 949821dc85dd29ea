#include "common/sys_info/sys_info_widget.h"

#include "base/memory/auto_qpointer.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>

#ifndef FYREL_WEB_SEARCH_BASE
#error "FYREL_WEB_SEARCH_BASE names the web search's https address"
#endif

namespace
{

// Chosen when the program is built, never from a setting or the host: only the query carries
// text from outside.
constexpr char kWebSearchBase[] = FYREL_WEB_SEARCH_BASE;

void putOnClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString columnText(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::DisplayRole).toString();
}

}  // namespace

SysInfoWidget::SysInfoWidget(QWidget* parent) : QWidget(parent) {}

SysInfoWidget::~SysInfoWidget() = default;

std::vector<proto::system_info::SystemInfoRequest> SysInfoWidget::requests() const
{
    const std::string page_category = category();
    if (page_category.empty())
        return {};
    proto::system_info::SystemInfoRequest request;
    request.set_category(page_category);
    return {request};
}

void SysInfoWidget::buildReport(SysInfoReport* report)
{
    report->addTree(QString(), treeWidget());
}

QVariantMap SysInfoWidget::saveState() const
{
    const QTreeWidget* tree = treeWidget();
    if (!tree)
        return {};
    QVariantMap state;
    state.insert(QStringLiteral("columns_fitted"), columns_fitted_);
    state.insert(QStringLiteral("columns"), tree->header()->saveState());
    return state;
}

void SysInfoWidget::restoreState(const QVariantMap& state)
{
    QTreeWidget* tree = treeWidget();
    if (state.isEmpty() || !tree)
        return;
    if (!tree->header()->restoreState(state.value(QStringLiteral("columns")).toByteArray()))
        return;
    const bool fitted = state.value(QStringLiteral("columns_fitted")).toBool();
    columns_fitted_ = fitted;
    columns_restored_ = fitted;
}

// static
QUrl SysInfoWidget::searchUrl(const QString& text)
{
    const QString address = QString::fromLatin1(kWebSearchBase) + QStringLiteral("/search?q=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(text));
    return QUrl(address, QUrl::TolerantMode);
}

// static
void SysInfoWidget::searchInGoogle(const QString& text)
{
    QDesktopServices::openUrl(searchUrl(text));
}

void SysInfoWidget::fitColumns(int count)
{
    QTreeWidget* tree = treeWidget();
    if (!tree || columns_restored_ || tree->topLevelItemCount() == 0)
        return;
    for (int column = 0; column < count; ++column) tree->resizeColumnToContents(column);
    columns_fitted_ = true;
}

void SysInfoWidget::copyRow(QTreeWidgetItem* item)
{
    if (!item)
        return;

    const int count = item->columnCount();
    if (count <= 2)
    {
        putOnClipboard(columnText(item, 0) + QStringLiteral(": ") + columnText(item, 1));
        return;
    }

    QStringList texts;
    for (int column = 0; column < count; ++column)
    {
        const QString text = columnText(item, column);
        if (!text.isEmpty())
            texts.append(text);
    }
    if (!texts.isEmpty())
        putOnClipboard(texts.join(QLatin1Char(' ')));
}

void SysInfoWidget::copyColumn(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const QString text = columnText(item, column);
    if (!text.isEmpty())
        putOnClipboard(text);
}

bool SysInfoWidget::updateTreeEnabled(const proto::system_info::SystemInfo& system_info)
{
    const bool carried = SysInfoRequester::carries(system_info, category());
    if (QTreeWidget* tree = treeWidget())
    {
        if (!carried)
            tree->clear();
        tree->setEnabled(carried);
    }
    return carried;
}

QTreeWidgetItem* SysInfoWidget::actionItem() const
{
    const QTreeWidget* tree = action_tree_ ? action_tree_ : first_tree_;
    return tree ? tree->currentItem() : nullptr;
}

void SysInfoWidget::connectParameterActions(const QList<QTreeWidget*>& trees, QAction* copy_row,
                                            QAction* copy_name, QAction* copy_value)
{
    if (!trees.isEmpty())
        first_tree_ = trees.first();
    connect(copy_row, &QAction::triggered, this, [this] { copyRow(actionItem()); });
    connect(copy_name, &QAction::triggered, this, [this] { copyColumn(actionItem(), 0); });
    connect(copy_value, &QAction::triggered, this, [this] { copyColumn(actionItem(), 1); });
    for (QTreeWidget* tree : trees)
    {
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* item, int /* column */) { copyRow(item); });
    }
}

void SysInfoWidget::connectListActions(QTreeWidget* tree, QAction* copy_row, QAction* copy_value)
{
    first_tree_ = tree;
    tree->setMouseTracking(true);
    connect(copy_row, &QAction::triggered, this, [this] { copyRow(actionItem()); });
    connect(copy_value, &QAction::triggered, this,
            [this] { copyColumn(actionItem(), current_column_); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int /* column */) { copyRow(item); });
    connect(tree, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem* /* item */, int column) { current_column_ = column; });
}

void SysInfoWidget::connectSearchAction(QTreeWidget* tree, QAction* action, int column)
{
    connect(action, &QAction::triggered, this,
            [tree, column]
            {
                const QTreeWidgetItem* item = tree->currentItem();
                if (!item)
                    return;
                const QString text = columnText(item, column);
                if (!text.isEmpty())
                    searchInGoogle(text);
            });
}

void SysInfoWidget::runContextMenu(QTreeWidget* tree, const QPoint& pos,
                                   const QList<QAction*>& actions)
{
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!item)
        return;
    tree->setCurrentItem(item);
    action_tree_ = tree;

    AutoQPointer<QMenu> menu(new QMenu(this));
    for (QAction* action : actions)
    {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    menu->exec(tree->viewport()->mapToGlobal(pos));
}
