#include "client/mcp/group_paths.h"

#include "base/logging.h"

namespace
{

const QString kCutMark = QStringLiteral("\u2026/");

}  // namespace

void GroupPaths::linkParents()
{
    by_id_.reserve(qsizetype(nodes_.size()));
    for (const Node& node : nodes_) by_id_.insert(node.id, &node);
    for (Node& node : nodes_)
    {
        if (node.parent_id != 0)
            node.parent = by_id_.value(node.parent_id, nullptr);
    }
}

QString GroupPaths::path(qint64 group_id)
{
    const Node* const start = group_id != 0 ? by_id_.value(group_id, nullptr) : nullptr;
    if (!start)
        return QString();

    // Up from the group, taking names while they fit: each walk costs at most kMaxDepth steps,
    // whatever the nesting.
    const quint64 walk = ++walks_;
    chain_.clear();
    qsizetype length = 0;  // Of the names taken, joined.
    bool cut = false;
    for (const Node* node = start; node && node->walk != walk; node = node->parent)
    {
        const qsizetype more = node->name.size() + (chain_.empty() ? 0 : 1);
        if (qsizetype(chain_.size()) == kMaxDepth ||
            (!chain_.empty() && length + more > kMaxLength))
        {
            cut = true;
            break;
        }
        node->walk = walk;
        chain_.push_back(node);
        length += more;
    }

    if (cut)
    {
        // Room for the mark, made by leaving out outer names.
        while (chain_.size() > 1 && length + kCutMark.size() > kMaxLength)
        {
            length -= chain_.back()->name.size() + 1;
            chain_.pop_back();
        }
    }
    // A name longer than a whole path gives its end.
    const bool too_long = length + (cut ? kCutMark.size() : 0) > kMaxLength;
    if ((cut || too_long) && !cut_)
    {
        cut_ = true;
        LOG(LS_WARNING) << "Groups nest deeper than" << kMaxDepth << "levels or" << kMaxLength
                        << "characters, their paths are cut";
    }
    if (too_long)
        return QStringLiteral("\u2026") + start->name.right(kMaxLength - 1);

    QString text;
    text.reserve(length + (cut ? kCutMark.size() : 0));
    if (cut)
        text += kCutMark;
    for (auto it = chain_.crbegin(); it != chain_.crend(); ++it)
    {
        if (it != chain_.crbegin())
            text += QLatin1Char('/');
        text += (*it)->name;
    }
    return text;
}
