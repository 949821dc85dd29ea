/*
 * Stores a tree as one array of entries and one string holding all names end to end. add() checks
 * the bounds before it changes anything, so a refused entry leaves the walk as it was; path()
 * rebuilds a path by following parent indexes up to kRoot.
 */
#include "client/file_transfer/file_walk.h"

#include "base/logging.h"

#include <algorithm>

FileWalk::FileWalk(qsizetype root_length) : root_length_(root_length) {}

FileWalk::Limit FileWalk::add(Index parent, QStringView name, bool is_directory, qint64 size)
{
    DCHECK(parent == kRoot || (parent >= 0 && parent < this->size()));

    if (this->size() >= kMaxEntries)
    {
        LOG(LS_ERROR) << "Too many entries:" << this->size();
        return Limit::ENTRIES;
    }
    // Written as a subtraction so that a huge name cannot overflow the sum.
    if (name.size() > kMaxNameLength - names_.size())
    {
        LOG(LS_ERROR) << "Names too long:" << names_.size() << "+" << name.size();
        return Limit::NAME_LENGTH;
    }

    // The extra one is the slash: "bc" inside "a" has 1 + 1 + 2 = 4 units.
    const qsizetype above = parent == kRoot ? 0 : entries_[size_t(parent)].path_length + 1;
    const qsizetype path_length = above + name.size();
    if (path_length > kMaxPathLength - root_length_)
    {
        LOG(LS_ERROR) << "Path too long:" << root_length_ + path_length;
        return Limit::PATH_LENGTH;
    }

    // The offset is the length of |names_| before the append below, so the order matters.
    entries_.push_back({size, parent, static_cast<quint32>(names_.size()),
                        static_cast<quint32>(name.size()), static_cast<quint32>(path_length),
                        is_directory});
    names_.append(name);
    return Limit::NONE;
}

QString FileWalk::path(Index index) const
{
    const Entry* entry = &entries_[size_t(index)];
    QString path(entry->path_length, Qt::Uninitialized);
    QChar* end = path.data() + path.size();
    // From the entry up to its chosen item, each name written before the ones below it.
    for (;;)
    {
        end -= entry->name_length;
        std::copy_n(names_.constData() + entry->name_offset, entry->name_length, end);
        if (entry->parent == kRoot)
            break;
        *--end = QLatin1Char('/');
        entry = &entries_[size_t(entry->parent)];
    }
    DCHECK(end == path.constData());
    return path;
}

void FileWalk::clear()
{
    entries_ = {};
    names_ = QString();
}
