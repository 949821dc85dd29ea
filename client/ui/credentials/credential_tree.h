#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_TREE_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_TREE_H

#include "client/config/credential_config.h"

#include <QList>

#include <functional>
#include <memory>

class QDeadlineTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The tree in which the export and import dialogs let the user pick vault entries: one group per
// credential type, the product's first, each left out when empty, children by name, and group
// check boxes that show whether all, some or none of their usable entries are checked.
// GUI thread.
class CredentialTree
{
public:
    using MakeItem = std::function<QTreeWidgetItem*(const CredentialConfig&, int)>;

    // Fills a tree as fill() does, a slice at a time: making the rows of a large list takes
    // longer than one pass of the event loop may. The rows are gathered under groups that are not
    // in the tree yet and enter it together with the last slice, so the tree is either as it was
    // or complete. A filler dropped before its end leaves the tree as it was.
    class Filler
    {
    public:
        Filler(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
               const QList<int>& order, const MakeItem& make_item,
               Qt::ItemFlags group_flags = Qt::ItemFlags());
        ~Filler();

        Filler(const Filler&) = delete;
        Filler& operator=(const Filler&) = delete;

        // Makes rows until |deadline| (a few at least, so that every call gets on); once the
        // last is made, puts them all into the tree, in a call of its own unless |deadline| is
        // forever. True when the tree is filled.
        bool fillUntil(const QDeadlineTimer& deadline);

    private:
        void finish();

        QTreeWidget* const tree_;
        const QList<CredentialConfig> credentials_;
        const QList<int> order_;
        const MakeItem make_item_;
        const Qt::ItemFlags group_flags_;
        // ACCESS, then OS.
        std::unique_ptr<QTreeWidgetItem> groups_[2];
        qsizetype next_ = 0;
        bool done_ = false;
    };

    // Fills |tree| with one entry item per element of |credentials|, made by |make_item| from
    // the element and its index, which the item keeps under Qt::UserRole in column 0. Texts too
    // long for a cell are cut on the made items; the elements stay whole.
    // |group_flags| are added to the groups' default flags.
    static void fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                     const MakeItem& make_item, Qt::ItemFlags group_flags = Qt::ItemFlags());
    // The same with the rows' order worked out beforehand by rowOrder(), which a large list
    // takes a while to sort: items are made in that order and need no sorting in the tree.
    static void fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                     const QList<int>& order, const MakeItem& make_item,
                     Qt::ItemFlags group_flags = Qt::ItemFlags());

    // The indexes of |credentials| in the order of the tree's rows: each group's entries by
    // name, compared as the tree's own sort compares them (locale-aware, equal names in list
    // order). Any thread.
    static QList<int> rowOrder(const QList<CredentialConfig>& credentials);

    // Sets |group|'s box from its enabled children; a group without any keeps its state (a group
    // of damaged entries only has no box).
    static void updateGroupCheckState(QTreeWidgetItem* group);

    // Whether an entry whose loaded-list index is under |count| is checked; stops at the first.
    static bool hasCheckedIndex(const QTreeWidget* tree, qsizetype count);

    // Gives every top-level item that has a box |state|, and so every usable entry under it.
    // The view is told of it once, not once a row, and no itemChanged is emitted: a large vault's
    // rows would each make a pass over the view and the dialog's handlers.
    static void setCheckState(QTreeWidget* tree, Qt::CheckState state);
    // After the box of |item| changed: a group's checked or unchecked state goes down to its
    // usable entries, unannounced as setCheckState() does it, and an entry's change goes up
    // into its group's box. True when |item| was a group whose entries were set.
    static bool passCheckState(QTreeWidget* tree, QTreeWidgetItem* item);

    // The loaded-list indexes under |count| of the checked entries, in tree order.
    static QList<int> checkedIndexes(const QTreeWidget* tree, qsizetype count);

    static QString groupText(CredentialConfig::Type type);
    static QString iconPath(CredentialConfig::Type type);

private:
    CredentialTree() = delete;
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_TREE_H
