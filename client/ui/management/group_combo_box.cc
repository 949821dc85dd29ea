#include "client/ui/management/group_combo_box.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>

namespace
{

const QString kSeparator = QStringLiteral("separator");

bool isSeparator(const QModelIndex& index)
{
    return index.data(Qt::AccessibleDescriptionRole).toString() == kSeparator;
}

QIcon folderIcon()
{
    return QIcon(QStringLiteral(":/img/folder.svg"));
}

// Draws the separator row as a thin line across the pop-up; every other row as usual.
class ItemDelegate : public QStyledItemDelegate
{
public:
    ItemDelegate(QComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (!isSeparator(index))
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QRect rect = option.rect;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            rect.setWidth(view->viewport()->width());
        QStyleOption separator;
        separator.rect = rect;
        combo_->style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &separator, painter,
                                       combo_);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (isSeparator(index))
        {
            const int side =
                combo_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, combo_);
            return QSize(side, side);
        }
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    QComboBox* combo_;  // Not owned; the delegate's view is the combo box's child.
};

}  // namespace

GroupComboBox::GroupComboBox(QWidget* parent) : QComboBox(parent) {}

GroupComboBox::~GroupComboBox() = default;

void GroupComboBox::loadGroups(const QString& root_title, const QIcon& root_icon,
                               const QList<Entry>& entries, qint64 exclude_id)
{
    auto* model = new QStandardItemModel(this);
    auto* root = new QStandardItem(root_icon, root_title);
    root->setData(qint64(0), kGroupIdRole);
    model->appendRow(root);
    addGroups(root, entries, exclude_id);
    setGroupModel(model);
}

void GroupComboBox::loadGroupsWithNone(const QString& none_title, const QList<Entry>& entries)
{
    auto* model = new QStandardItemModel(this);
    auto* none = new QStandardItem(folderIcon(), none_title);
    none->setData(qint64(0), kGroupIdRole);
    model->appendRow(none);
    if (!entries.isEmpty())
    {
        auto* separator = new QStandardItem();
        separator->setData(kSeparator, Qt::AccessibleDescriptionRole);
        separator->setFlags(Qt::NoItemFlags);
        model->appendRow(separator);
    }
    addGroups(model->invisibleRootItem(), entries, -1);
    setGroupModel(model);
}

void GroupComboBox::selectGroup(qint64 group_id)
{
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    if (!model)
        return;

    std::function<QStandardItem*(QStandardItem*)> find = [&](QStandardItem* parent)
    {
        for (int row = 0; row < parent->rowCount(); ++row)
        {
            QStandardItem* item = parent->child(row);
            if (!isSeparator(item->index()) && item->data(kGroupIdRole).toLongLong() == group_id)
                return item;
            if (QStandardItem* found = find(item))
                return found;
        }
        return static_cast<QStandardItem*>(nullptr);
    };

    QStandardItem* item = find(model->invisibleRootItem());
    if (!item)
        return;
    setRootModelIndex(item->index().parent());
    setCurrentIndex(item->row());
}

qint64 GroupComboBox::currentGroupId() const
{
    // The current row is held as a model index, valid under whatever root is set.
    return currentData(kGroupIdRole).toLongLong();
}

void GroupComboBox::clearGroups()
{
    setRootModelIndex(QModelIndex());
    clear();
}

void GroupComboBox::showPopup()
{
    // The current row is remembered as a model index, so it survives the root reset.
    setRootModelIndex(QModelIndex());
    QComboBox::showPopup();
    if (auto* tree = qobject_cast<QTreeView*>(view()))
        tree->expandAll();
}

// static
void GroupComboBox::addGroups(QStandardItem* parent_item, const QList<Entry>& entries,
                              qint64 exclude_id)
{
    QHash<qint64, QList<const Entry*>> by_parent;
    for (const Entry& entry : entries) by_parent[entry.parent_id].append(&entry);

    // A loop cannot be entered from the top level, but a repeated id could revisit a subtree.
    QSet<qint64> visited;
    std::function<void(qint64, QStandardItem*)> walk = [&](qint64 parent_id, QStandardItem* item)
    {
        for (const Entry* entry : by_parent.value(parent_id))
        {
            if (entry->id == exclude_id || visited.contains(entry->id))
                continue;
            visited.insert(entry->id);
            auto* child = new QStandardItem(folderIcon(), entry->name);
            child->setData(entry->id, kGroupIdRole);
            item->appendRow(child);
            walk(entry->id, child);
        }
    };
    walk(0, parent_item);
}

void GroupComboBox::setGroupModel(QStandardItemModel* model)
{
    auto* view = new QTreeView(this);
    view->setHeaderHidden(true);
    view->setItemsExpandable(false);
    view->setRootIsDecorated(false);
    view->setExpandsOnDoubleClick(false);
    view->setItemDelegate(new ItemDelegate(this, view));

    // The previous model, a child of the combo box, goes with the call.
    setRootModelIndex(QModelIndex());
    setModel(model);
    setView(view);
    view->expandAll();
    setCurrentIndex(0);
}
