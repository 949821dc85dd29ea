#ifndef CLIENT_FILE_TRANSFER_FILE_WALK_H
#define CLIENT_FILE_TRANSFER_FILE_WALK_H

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <vector>

// The entries a copy or a removal finds as it lists the chosen folders, in the order it finds
// them. Each entry keeps only its own name and the index of the folder that holds it; a path is
// made when a step needs it. Kept whole, every path of a tree that is one folder deeper at each
// level would repeat all the names above it, and the walk would grow by the square of the depth.
//
// A walk also stops at bounds that no honest tree reaches, on its paths and on itself as a
// whole, so that what a side lists cannot fill this computer's memory.
//
// Not thread-safe; used on the file worker's thread and moved between its engines.
class FileWalk
{
public:
    // The longest path a host's file system takes (the extended form of Windows paths), in
    // UTF-16 code units.
    static constexpr qsizetype kMaxPathLength = 32767;
    // The most entries one copy or removal takes, chosen items included.
    static constexpr qsizetype kMaxEntries = 1000000;
    // The most UTF-16 code units that the names of one walk take together.
    static constexpr qsizetype kMaxNameLength = 32 * 1024 * 1024;

    enum class Limit
    {
        NONE,
        PATH_LENGTH,
        ENTRIES,
        NAME_LENGTH,
    };

    using Index = qsizetype;
    // The parent of a chosen item: the folder the walk starts in.
    static constexpr Index kRoot = -1;

    // |root_length|: how many code units the folder that the walk starts in adds before the
    // entries' own path; a path is that much and the entry's path below it.
    explicit FileWalk(qsizetype root_length = 0);

    // Adds an entry found in the folder |parent| (an entry added before, or kRoot). Gives the
    // bound it would pass, or Limit::NONE once it is added.
    Limit add(Index parent, QStringView name, bool is_directory, qint64 size);

    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    bool isDirectory(Index index) const { return entries_[size_t(index)].is_directory; }
    qint64 entrySize(Index index) const { return entries_[size_t(index)].size; }
    // The names of the entry's folders and its own, each after a "/" but the first.
    QString path(Index index) const;

    void clear();

private:
    struct Entry
    {
        qint64 size;
        Index parent;
        quint32 name_offset;
        quint32 name_length;
        quint32 path_length;  // Of path(), without the root.
        bool is_directory;
    };

    qsizetype root_length_;
    std::vector<Entry> entries_;
    QString names_;  // Every entry's name, one after the other.
};

Q_DECLARE_METATYPE(FileWalk::Limit)

#endif  // CLIENT_FILE_TRANSFER_FILE_WALK_H
