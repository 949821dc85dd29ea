#ifndef BASE_BACKGROUND_RELEASE_H
#define BASE_BACKGROUND_RELEASE_H

#include <memory>

// Drops |data|, a reference to something large a peer sent (a parsed reply of 100,000 entries),
// on a thread of the program's own, so that freeing it costs the caller's pass of the event loop
// nothing: freeing hundreds of thousands of small blocks takes a good part of a pass. What it
// points to is destroyed there once the last other reference goes, so it must not care which
// thread destroys it (plain data, not a QObject or a GUI resource).
//
// Any thread. The thread starts with the first call; what is still queued when the program
// exits is dropped before it goes.
void releaseInBackground(std::shared_ptr<const void> data);

#endif  // BASE_BACKGROUND_RELEASE_H
