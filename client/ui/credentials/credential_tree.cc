#include "client/ui/credentials/credential_tree.h"

#include "base/logging.h"
#include "client/ui/credentials/credential_list_model.h"
#include "common/text/display_text.h"

#include <QCollator>
#include <QDeadlineTimer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

// The view lays out every text of a row it shows, and a file may carry a user name of millions
// of characters: the row shows what a cell can, the entry keeps the whole.
void cutTexts(QTreeWidgetItem* item)
{
    for (int column = 0; column < item->columnCount(); ++column)
    {
        const QString text = item->text(column);
        if (text.size() > kMaxDisplayTextLength)
            item->setText(column, cutDisplayText(text));
    }
}

}  // namespace

// static
void CredentialTree::fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                          const MakeItem& make_item, Qt::ItemFlags group_flags)
{
    fill(tree, credentials, rowOrder(credentials), make_item, group_flags);
}

// static
void CredentialTree::fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                          const QList<int>& order, const MakeItem& make_item,
                          Qt::ItemFlags group_flags)
{
    Filler(tree, credentials, order, make_item, group_flags)
        .fillUntil(QDeadlineTimer(QDeadlineTimer::Forever));
}

CredentialTree::Filler::Filler(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                               const QList<int>& order, const MakeItem& make_item,
                               Qt::ItemFlags group_flags)
    : tree_(tree),
      credentials_(credentials),
      order_(order),
      make_item_(make_item),
      group_flags_(group_flags)
{
    DCHECK(tree_);
    DCHECK_EQ(order_.size(), credentials_.size());

    // Every row is one line of text beside an icon; measuring each of a large vault's rows for
    // its height would hold the window for seconds.
    tree_->setUniformRowHeights(true);

    const CredentialConfig::Type types[2] = {CredentialConfig::Type::ACCESS,
                                             CredentialConfig::Type::OS};
    for (int i = 0; i < 2; ++i)
    {
        groups_[i] = std::make_unique<QTreeWidgetItem>();
        groups_[i]->setText(0, groupText(types[i]));
        groups_[i]->setIcon(0, QIcon(iconPath(types[i])));
        groups_[i]->setFlags(groups_[i]->flags() | group_flags_);
    }
}

// Groups not yet in the tree take their rows with them.
CredentialTree::Filler::~Filler() = default;

bool CredentialTree::Filler::fillUntil(const QDeadlineTimer& deadline)
{
    if (done_)
        return true;

    // Rows between two looks at the clock.
    constexpr qsizetype kRowsPerCheck = 64;

    // A slice's rows join their groups, still outside the tree, in one call per group.
    QList<QTreeWidgetItem*> children[2];
    const bool made_rows = next_ < order_.size();
    while (next_ < order_.size())
    {
        const qsizetype end = std::min(next_ + kRowsPerCheck, order_.size());
        for (; next_ < end; ++next_)
        {
            const int index = order_[next_];
            const bool os = credentials_[index].type == CredentialConfig::Type::OS;
            QTreeWidgetItem* item = make_item_(credentials_[index], index);
            cutTexts(item);
            children[os ? 1 : 0].append(item);
        }
        if (deadline.hasExpired())
            break;
    }
    for (int i = 0; i < 2; ++i)
    {
        if (!children[i].isEmpty())
            groups_[i]->addChildren(children[i]);
    }

    // The insertion, a walk of the view over every row, gets a slice of its own.
    if (next_ < order_.size() || (made_rows && !deadline.isForever()))
        return false;
    finish();
    return true;
}

void CredentialTree::Filler::finish()
{
    done_ = true;

    // The rows enter the tree together: one insertion for the view instead of one per row.
    QList<QTreeWidgetItem*> shown;
    for (std::unique_ptr<QTreeWidgetItem>& group : groups_)
    {
        if (group->childCount() == 0)
            group.reset();
        else
            shown.append(group.release());
    }
    tree_->addTopLevelItems(shown);

    for (QTreeWidgetItem* group : shown)
    {
        group->setFirstColumnSpanned(true);
        // An auto-tristate group shows its children's state by itself; setting it would set
        // every child again.
        if (!(group_flags_ & Qt::ItemIsAutoTristate))
            updateGroupCheckState(group);
        // Only the groups have children: expanding them is expanding all, without a walk over
        // every row.
        group->setExpanded(true);
    }

    // The view measures at most a bounded number of rows for this (its header's
    // resizeContentsPrecision), whatever the size of the tree.
    tree_->resizeColumnToContents(0);
}

// static
QList<int> CredentialTree::rowOrder(const QList<CredentialConfig>& credentials)
{
    // One collation key per entry, made once: comparing names afresh at every step of the sort
    // is what made a large tree slow to fill.
    QCollator collator;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(credentials.size()));
    for (const CredentialConfig& credential : credentials)
        keys.push_back(collator.sortKey(credential.name));

    QList<int> order(credentials.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b)
                     {
                         const bool a_os = credentials[a].type == CredentialConfig::Type::OS;
                         const bool b_os = credentials[b].type == CredentialConfig::Type::OS;
                         if (a_os != b_os)
                             return b_os;
                         return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) <
                                0;
                     });
    return order;
}

// static
void CredentialTree::updateGroupCheckState(QTreeWidgetItem* group)
{
    int enabled = 0;
    int checked = 0;
    for (int i = 0; i < group->childCount(); ++i)
    {
        const QTreeWidgetItem* child = group->child(i);
        if (!(child->flags() & Qt::ItemIsEnabled))
            continue;
        ++enabled;
        if (child->checkState(0) == Qt::Checked)
            ++checked;
    }
    if (enabled == 0)
        return;

    if (checked == 0)
        group->setCheckState(0, Qt::Unchecked);
    else if (checked == enabled)
        group->setCheckState(0, Qt::Checked);
    else
        group->setCheckState(0, Qt::PartiallyChecked);
}

// static
bool CredentialTree::hasCheckedIndex(const QTreeWidget* tree, qsizetype count)
{
    for (QTreeWidgetItemIterator it(
             const_cast<QTreeWidget*>(tree),
             QTreeWidgetItemIterator::Checked | QTreeWidgetItemIterator::NoChildren);
         *it; ++it)
    {
        const int index = (*it)->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < count)
            return true;
    }
    return false;
}

namespace
{

// Sets the entries' boxes with the model's notices held back; the caller repaints the view.
void setEntriesUnannounced(QTreeWidgetItem* group, Qt::CheckState state)
{
    for (int i = 0; i < group->childCount(); ++i)
    {
        QTreeWidgetItem* child = group->child(i);
        // An item without a box has no check-state data at all.
        if ((child->flags() & Qt::ItemIsEnabled) && child->data(0, Qt::CheckStateRole).isValid())
            child->setCheckState(0, state);
    }
}

}  // namespace

// static
void CredentialTree::setCheckState(QTreeWidget* tree, Qt::CheckState state)
{
    {
        const QSignalBlocker blocker(tree->model());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
        {
            QTreeWidgetItem* group = tree->topLevelItem(i);
            if (!group->data(0, Qt::CheckStateRole).isValid())
                continue;
            // An auto-tristate group passes its state down to all its entries by itself.
            group->setCheckState(0, state);
            if (!(group->flags() & Qt::ItemIsAutoTristate))
                setEntriesUnannounced(group, state);
        }
    }
    tree->viewport()->update();
}

// static
bool CredentialTree::passCheckState(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QSignalBlocker blocker(tree);
    if (item->childCount() > 0)
    {
        const Qt::CheckState state = item->checkState(0);
        if (state == Qt::PartiallyChecked)
            return false;
        {
            const QSignalBlocker model_blocker(tree->model());
            setEntriesUnannounced(item, state);
        }
        tree->viewport()->update();
        return true;
    }
    if (item->parent())
        updateGroupCheckState(item->parent());
    return false;
}

// static
QList<int> CredentialTree::checkedIndexes(const QTreeWidget* tree, qsizetype count)
{
    QList<int> result;
    for (QTreeWidgetItemIterator it(
             const_cast<QTreeWidget*>(tree),
             QTreeWidgetItemIterator::Checked | QTreeWidgetItemIterator::NoChildren);
         *it; ++it)
    {
        const int index = (*it)->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < count)
            result.append(index);
    }
    return result;
}

// static
QString CredentialTree::groupText(CredentialConfig::Type type)
{
    return CredentialListModel::typeText(type);
}

// static
QString CredentialTree::iconPath(CredentialConfig::Type type)
{
    return type == CredentialConfig::Type::OS ? QStringLiteral(":/img/key-os.svg")
                                              : QStringLiteral(":/img/keys.svg");
}
