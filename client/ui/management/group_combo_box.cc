#include "client/ui/management/group_combo_box.h"

#include "base/logging.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <utility>
#include <vector>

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

    // Depth first with a stack of its own: the groups may come from a peer and nest deeply.
    QStandardItem* item = nullptr;
    std::vector<std::pair<QStandardItem*, int>> stack{{model->invisibleRootItem(), 0}};
    while (!stack.empty() && !item)
    {
        auto& [parent, row] = stack.back();
        if (row >= parent->rowCount())
        {
            stack.pop_back();
            continue;
        }
        QStandardItem* child = parent->child(row++);
        if (!isSeparator(child->index()) && child->data(kGroupIdRole).toLongLong() == group_id)
            item = child;
        else
            stack.emplace_back(child, 0);
    }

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
    qsizetype malformed = 0;
    for (const Entry& entry : entries)
    {
        // The id 0 is the root's or the none entry's; a group that is its own parent would take
        // every sibling not yet listed as its child.
        if (entry.id == 0 || entry.id == entry.parent_id)
            ++malformed;
        else
            by_parent[entry.parent_id].append(&entry);
    }
    if (malformed > 0)
        LOG(LS_WARNING) << malformed
                        << "groups have the id 0 or are their own parent; they are not listed";

    // A loop cannot be entered from the top level, but a repeated id could revisit a subtree.
    // Level by level with a stack of its own, down to kMaxDepth: a router's groups may nest
    // without end, and the items and the view recurse per level.
    QSet<qint64> visited;
    bool cut_logged = false;
    struct Level
    {
        qint64 parent_id;
        QStandardItem* item;
        int depth;
    };
    std::vector<Level> stack{{0, parent_item, 0}};
    while (!stack.empty())
    {
        const Level level = stack.back();
        stack.pop_back();
        const auto children = by_parent.constFind(level.parent_id);
        if (children == by_parent.cend())
            continue;
        if (level.depth >= kMaxDepth)
        {
            if (!cut_logged)
                LOG(LS_WARNING) << "Groups nest deeper than" << kMaxDepth
                                << "levels; the deeper ones are not listed";
            cut_logged = true;
            continue;
        }
        for (const Entry* entry : *children)
        {
            if (entry->id == exclude_id || visited.contains(entry->id))
                continue;
            visited.insert(entry->id);
            auto* child = new QStandardItem(folderIcon(), entry->name);
            child->setData(entry->id, kGroupIdRole);
            level.item->appendRow(child);
            stack.push_back({entry->id, child, level.depth + 1});
        }
    }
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
