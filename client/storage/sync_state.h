#ifndef CLIENT_STORAGE_SYNC_STATE_H
#define CLIENT_STORAGE_SYNC_STATE_H

#include <QtGlobal>

// The sync_state column of every synchronised table. The numbers are stored.
enum class SyncState : qint64
{
    // A record the user sees.
    LIVE = 0,
    // Removed here after the router had it: kept until the router confirms the removal.
    REMOVED = 1,
    // A row that only holds the guid of a record another one refers to before it arrives.
    EMPTY = 2,
    // Received below a group that has not arrived yet; hidden until it does.
    WAITING = 3
};

// The value bound to or compared with the sync_state column.
constexpr qint64 sqlValue(SyncState state)
{
    return static_cast<qint64>(state);
}

// One row with changes the router has not confirmed yet: the record (only its keys for a
// tombstone) and what the exchange needs to send it.
template <class Config>
struct Unsynced
{
    Config config;
    bool removed = false;
    // The row is live but its data did not open or parse; the plain columns are filled.
    bool unreadable = false;
    qint64 sync_revision = 0;
    qint64 sync_dirty = 0;
    // The row's rowid: the rows are walked in its order.
    qint64 row = 0;
};

#endif  // CLIENT_STORAGE_SYNC_STATE_H
