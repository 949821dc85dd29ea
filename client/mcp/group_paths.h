#ifndef CLIENT_MCP_GROUP_PATHS_H
#define CLIENT_MCP_GROUP_PATHS_H

#include <QHash>
#include <QString>

#include <vector>

// The paths ("Top/Middle/Group") of groups that nest through parent ids: local groups and the
// router's groups alike.
//
// A walk up ends at the top (parent 0), at a parent id that names no group, or at the first group
// it meets again, so a cycle of parents gives each group on it the names of the cycle once. A path
// holds at most kMaxDepth names and kMaxLength characters, the innermost ones, and a cut path
// starts with "…/": each path, and so an answer made of them, stays in proportion to the names a
// group can have, however deep the groups nest. The first cut is logged once per object.
//
// Not thread-safe; one object serves one answer, on any one thread.
class GroupPaths
{
public:
    static constexpr qsizetype kMaxDepth = 256;
    static constexpr qsizetype kMaxLength = 1024;

    // |groups| by id; each value has |name| and |parent_id|.
    template <class Group>
    explicit GroupPaths(const QHash<qint64, Group>& groups)
    {
        nodes_.reserve(size_t(groups.size()));
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        {
            Node& node = nodes_.emplace_back();
            node.id = it.key();
            node.parent_id = it->parent_id;
            node.name = it->name;
        }
        linkParents();
    }

    // Empty for 0 and for an id that names no group.
    QString path(qint64 group_id);
    // Whether some path was cut.
    bool wasCut() const { return cut_; }

private:
    struct Node
    {
        qint64 id = 0;
        qint64 parent_id = 0;
        QString name;
        const Node* parent = nullptr;  // Null at the top and for a parent id that names no group.
        // The walk that last passed the group.
        mutable quint64 walk = 0;
    };

    void linkParents();

    std::vector<Node> nodes_;
    QHash<qint64, const Node*> by_id_;
    std::vector<const Node*> chain_;
    quint64 walks_ = 0;
    bool cut_ = false;

    Q_DISABLE_COPY(GroupPaths)
};

#endif  // CLIENT_MCP_GROUP_PATHS_H
