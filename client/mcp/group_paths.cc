#include "client/mcp/group_paths.h"

#include "base/logging.h"

void GroupPaths::linkParents()
{
    by_id_.reserve(qsizetype(nodes_.size()));
    for (Node& node : nodes_) by_id_.insert(node.id, &node);
    for (Node& node : nodes_)
    {
        if (node.parent_id != 0)
            node.parent = by_id_.value(node.parent_id, nullptr);
    }
}

QString GroupPaths::path(qint64 group_id)
{
    Node* const start = group_id != 0 ? by_id_.value(group_id, nullptr) : nullptr;
    if (!start)
        return QString();
    if (start->known)
        return start->path;

    // Up from the group until the top, a parent id that names no group, a group whose path this
    // one can extend, a group met again on this walk, or the depth limit.
    const quint64 walk = ++walks_;
    chain_.clear();
    const Node* base = nullptr;
    qsizetype repeat = -1;  // Where on |chain_| the group met again stands.
    bool deep = false;
    for (Node* node = start; node; node = node->parent)
    {
        if (node->known && node->extendable &&
            node->depth + qsizetype(chain_.size()) <= kMaxDepth)
        {
            base = node;
            break;
        }
        if (node->walk == walk)
        {
            repeat = node->step;
            break;
        }
        if (qsizetype(chain_.size()) == kMaxDepth)
        {
            deep = true;
            break;
        }
        node->walk = walk;
        node->step = qsizetype(chain_.size());
        chain_.push_back(node);
    }

    if (deep && !cut_)
    {
        cut_ = true;
        LOG(LS_WARNING) << "Groups nest deeper than" << kMaxDepth << "levels, their paths are cut";
    }

    // Down again, naming each walked group whose own walk would have ended where this one did:
    // all of them at the top or at a known path; those up to the group met again on a cycle (the
    // others on the cycle see it from another start); only the first when the limit cut the walk.
    QString text = base ? base->path : QString();
    qsizetype depth = base ? base->depth : 0;
    for (qsizetype i = qsizetype(chain_.size()) - 1; i >= 0; --i)
    {
        if (depth > 0)
            text += QLatin1Char('/');
        text += chain_[size_t(i)]->name;
        ++depth;

        bool own = true;
        bool extendable = true;
        if (deep)
        {
            own = i == 0;
            extendable = false;
        }
        else if (repeat >= 0)
        {
            own = i <= repeat;
            extendable = i < repeat;
        }
        if (own)
        {
            Node* node = chain_[size_t(i)];
            node->known = true;
            node->extendable = extendable;
            node->depth = depth;
            node->path = text;
        }
    }
    return text;
}
