#ifndef CLIENT_UI_MANAGEMENT_GROUP_COMBO_BOX_H
#define CLIENT_UI_MANAGEMENT_GROUP_COMBO_BOX_H

#include <QComboBox>
#include <QIcon>
#include <QList>
#include <QString>

class QStandardItem;
class QStandardItemModel;

// Picks one group out of a tree of groups: closed, it shows the chosen group's name; open, the
// whole tree, expanded. The host and group dialogs fill it from their records, either below a
// root entry (the top level) or after a none entry and a separator that cannot be picked.
// Groups whose parent chain does not reach the top level (missing parents, loops), and groups
// with the id 0 or that are their own parent, are not shown.
//
// GUI thread only; owned by its Qt parent, and owns its models and pop-up views.
class GroupComboBox : public QComboBox
{
    Q_OBJECT

public:
    // The data role of a row's group id.
    static constexpr int kGroupIdRole = Qt::UserRole + 1;
    // Groups nested deeper are left out (logged).
    static constexpr int kMaxDepth = 256;

    struct Entry
    {
        qint64 id = 0;
        qint64 parent_id = 0;
        QString name;
    };

    explicit GroupComboBox(QWidget* parent = nullptr);
    ~GroupComboBox() override;

    // |exclude_id| leaves that group and everything below it out; -1 leaves nothing out.
    void loadGroups(const QString& root_title, const QIcon& root_icon, const QList<Entry>& entries,
                    qint64 exclude_id);
    void loadGroupsWithNone(const QString& none_title, const QList<Entry>& entries);
    // Nothing changes when no row has |group_id|.
    void selectGroup(qint64 group_id);
    // 0 for the root or none entry, or when nothing is current.
    qint64 currentGroupId() const;
    void clearGroups();

    void showPopup() override;

private:
    static void addGroups(QStandardItem* parent_item, const QList<Entry>& entries,
                          qint64 exclude_id);
    void setGroupModel(QStandardItemModel* model);

    Q_DISABLE_COPY(GroupComboBox)
};

#endif  // CLIENT_UI_MANAGEMENT_GROUP_COMBO_BOX_H
