#ifndef CLIENT_MCP_GROUP_PATHS_H
#define CLIENT_MCP_GROUP_PATHS_H

#include <QHash>
#include <QString>

#include <vector>

// The paths ("Top/Middle/Group") of groups that nest through parent ids: local groups and the
// router's groups alike. Each path is worked out once and extended by the groups below it, so the
// paths of all groups cost time in proportion to the groups and their text.
//
// A walk up ends at the top (parent 0), at a parent id that names no group, or at the first group
// it meets again, so a cycle of parents gives each group on it the names of the cycle once. A path
// holds at most kMaxDepth names, the innermost ones: a nesting deeper than that is cut there and
// logged once per object, which keeps each path, and the answer made of them, bounded by what the
// groups hold.
//
// Not thread-safe; one object serves one answer.
class GroupPaths
{
public:
    static constexpr qsizetype kMaxDepth = 256;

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
    // Whether some path was cut at kMaxDepth names.
    bool wasCut() const { return cut_; }

private:
    struct Node
    {
        qint64 id = 0;
        qint64 parent_id = 0;
        QString name;
        Node* parent = nullptr;  // Null at the top and for a parent id that names no group.
        // The path, once known.
        bool known = false;
        // Whether the groups below may extend |path|: false for a cut path and for a group on a
        // cycle, whose children see the cycle from another group.
        bool extendable = false;
        qsizetype depth = 0;  // Names in |path|.
        QString path;
        // The walk that last passed the group, and where on it.
        quint64 walk = 0;
        qsizetype step = 0;
    };

    void linkParents();

    std::vector<Node> nodes_;
    QHash<qint64, Node*> by_id_;
    std::vector<Node*> chain_;
    quint64 walks_ = 0;
    bool cut_ = false;

    Q_DISABLE_COPY(GroupPaths)
};

#endif  // CLIENT_MCP_GROUP_PATHS_H
