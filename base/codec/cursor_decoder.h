#ifndef BASE_CODEC_CURSOR_DECODER_H
#define BASE_CODEC_CURSOR_DECODER_H

#include "base/codec/mouse_cursor.h"
#include "base/codec/zstd_dstream_deleter.h"
#include "base/threading/thread_checker.h"
#include "messages/desktop_cursor.pb.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <memory>
#include <optional>

// Turns the host's cursor shapes into shared cursors and keeps the cache of images that host
// and client number alike: first in, first out, index 0 the oldest, emptied by every reset. A
// cache hit gives the very same cursor object again.
//
// Used on one thread (the video worker's); owned by the video worker while cursor shapes are
// wanted, so a new decoder always waits for a fresh cache reset.
class CursorDecoder
{
public:
    CursorDecoder();
    ~CursorDecoder();

    // Null when the shape is stale, refers to nothing, or carries a wrong image or cache size.
    std::shared_ptr<MouseCursor> decode(const proto::cursor::Shape& shape);

    int cachedCursors() const;
    int takenCursorsFromCache() const;

private:
    // The image of exactly width × height × 4 bytes, or empty.
    QByteArray decompressCursor(const proto::cursor::Shape& shape);

    QList<std::shared_ptr<MouseCursor>> cache_;
    std::optional<size_t> capacity_;
    uint64_t reset_timestamp_ = 0;
    ScopedZstdDStream stream_;
    uint32_t taken_from_cache_ = 0;
    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(CursorDecoder)
};

#endif  // BASE_CODEC_CURSOR_DECODER_H
