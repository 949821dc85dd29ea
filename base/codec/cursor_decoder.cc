/*
 * Turns each host message into a cursor by one of two paths. A cache reference is answered from
 * the list by index, while an image is checked, decompressed, wrapped in a MouseCursor and
 * appended. A reset rides on an image message, so that image becomes entry 0 of the emptied cache.
 * Nothing is served or stored until a reset has been accepted, and a reset is applied only after
 * its image and size have passed, so a refused one leaves the earlier cache in place.
 */
#include "base/codec/cursor_decoder.h"

#include "base/logging.h"
#include "messages/desktop_cursor.h"

namespace
{

constexpr int kMaxCursorSide = 512;
// A cursor of 512 × 512 × 4 bytes needs no more history than this.
constexpr int kWindowLogMax = 22;
constexpr int kMaxDpi = 32767;
constexpr int kDefaultDpi = 96;
// Hosts that send no timestamp have five bits of cache index, the others six.
constexpr uint32_t kMaskWithoutTimestamp = 0x1F;
constexpr uint32_t kMaskWithTimestamp = 0x3F;
constexpr uint32_t kMinCacheSize = 2;
constexpr uint32_t kMaxCacheSizeWithoutTimestamp = 30;

bool isValidSide(int side)
{
    return side >= 1 && side <= kMaxCursorSide;
}

QDebug operator<<(QDebug out, const std::pair<int, int>& size)
{
    QDebugStateSaver saver(out);
    out.nospace() << size.first << "x" << size.second;
    return out;
}

}  // namespace

CursorDecoder::CursorDecoder() : stream_(ZSTD_createDStream())
{
    LOG(LS_INFO) << "Ctor";
    CHECK(stream_);
}

CursorDecoder::~CursorDecoder()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
}

std::shared_ptr<MouseCursor> CursorDecoder::decode(const proto::cursor::Shape& shape)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    const uint64_t timestamp = shape.timestamp();
    // A shape from before the last accepted reset refers to the numbering of a cache that is gone.
    // Zero means no timestamp, so such shapes are not compared.
    if (timestamp != 0 && timestamp < reset_timestamp_)
    {
        LOG(LS_INFO) << "Stale cursor shape is dropped";
        return nullptr;
    }
    const uint32_t mask = timestamp != 0 ? kMaskWithTimestamp : kMaskWithoutTimestamp;
    const uint32_t flags = shape.flags();

    if (flags & proto::cursor::Shape::CACHE)
    {
        if (!capacity_)
        {
            LOG(LS_ERROR) << "Host did not send cache reset command";
            return nullptr;
        }

        // Counted before the index is checked, so a reference to a missing entry counts too.
        ++taken_from_cache_;
        const uint32_t index = flags & mask;
        if (index < static_cast<uint32_t>(cache_.size()))
            return cache_.at(index);

        LOG(LS_ERROR) << "Invalid cache index:" << index;
        return nullptr;
    }

    if (!isValidSide(shape.width()) || !isValidSide(shape.height()))
    {
        LOG(LS_ERROR) << "Cursor dimensions are out of bounds for SetCursor:"
                      << std::make_pair(shape.width(), shape.height());
        return nullptr;
    }

    QByteArray image = decompressCursor(shape);
    if (image.isEmpty())
    {
        LOG(LS_ERROR) << "decompressCursor failed";
        return nullptr;
    }

    QPoint dpi(shape.dpi_x(), shape.dpi_y());
    // One bad value replaces both: 0 and 120 give 96 and 96, not a mix.
    if (dpi.x() < 1 || dpi.x() > kMaxDpi || dpi.y() < 1 || dpi.y() > kMaxDpi)
        dpi = QPoint(kDefaultDpi, kDefaultDpi);

    auto cursor =
        std::make_shared<MouseCursor>(std::move(image), QSize(shape.width(), shape.height()),
                                      QPoint(shape.hotspot_x(), shape.hotspot_y()), dpi);
    const int type = shape.type();
    // Compared as a number before the cast, so a value outside the known types leaves the cursor's
    // default type.
    if (type >= static_cast<int>(MouseCursor::Type::ARROW) &&
        type <= static_cast<int>(MouseCursor::Type::BUSY))
    {
        cursor->setType(static_cast<MouseCursor::Type>(type));
    }

    if (flags & proto::cursor::Shape::RESET_CACHE)
    {
        const uint32_t size = flags & mask;
        // With a timestamp the six-bit mask already caps the size at 63; without one, 31 still
        // fits the mask and has to be refused here.
        if (size < kMinCacheSize || (timestamp == 0 && size > kMaxCacheSizeWithoutTimestamp))
        {
            LOG(LS_ERROR) << "Invalid cache size:" << size;
            return nullptr;
        }

        capacity_ = size;
        reset_timestamp_ = timestamp;
        cache_.clear();
        cache_.reserve(static_cast<qsizetype>(size));
    }

    if (!capacity_)
    {
        LOG(LS_ERROR) << "Host did not send cache reset command";
        return nullptr;
    }

    cache_.append(std::move(cursor));
    // With a capacity of 2, adding C to A and B drops A and leaves B at 0 and C at 1. The capacity
    // is at least 2, so the new cursor itself is not the one removed.
    if (static_cast<size_t>(cache_.size()) > *capacity_)
        cache_.removeFirst();
    return cache_.last();
}

int CursorDecoder::cachedCursors() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return static_cast<int>(cache_.size());
}

int CursorDecoder::takenCursorsFromCache() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return static_cast<int>(taken_from_cache_);
}

QByteArray CursorDecoder::decompressCursor(const proto::cursor::Shape& shape)
{
    if (shape.data().empty())
    {
        LOG(LS_ERROR) << "No cursor data";
        return QByteArray();
    }

    if (!isValidSide(shape.width()) || !isValidSide(shape.height()))
    {
        LOG(LS_ERROR) << "Invalid cursor size:" << shape;
        return QByteArray();
    }

    // Widened before multiplying; the largest image is 512 × 512 × 4 = 1048576 bytes. The buffer
    // starts uninitialised and is returned only once it has been filled to the end.
    const qsizetype image_size = static_cast<qsizetype>(shape.width()) * shape.height() * 4;
    QByteArray image(image_size, Qt::Uninitialized);

    // One stream serves all shapes, so a session left half done by a failed shape is reset here.
    // The window limit comes after it because zstd refuses parameter changes in the middle of a
    // frame.
    size_t ret = ZSTD_initDStream(stream_.get());
    if (ZSTD_isError(ret))
    {
        LOG(LS_ERROR).nospace() << "ZSTD_initDStream failed: " << ZSTD_getErrorName(ret) << " ("
                                << ZSTD_getErrorCode(ret) << ")";
        return QByteArray();
    }

    ret = ZSTD_DCtx_setParameter(stream_.get(), ZSTD_d_windowLogMax, kWindowLogMax);
    if (ZSTD_isError(ret))
    {
        LOG(LS_ERROR).nospace() << "ZSTD_DCtx_setParameter failed: " << ZSTD_getErrorName(ret)
                                << " (" << ZSTD_getErrorCode(ret) << ")";
        return QByteArray();
    }

    ZSTD_inBuffer in = {shape.data().data(), shape.data().size(), 0};
    ZSTD_outBuffer out = {image.data(), static_cast<size_t>(image.size()), 0};

    // Runs until the frame is complete. A frame that still wants to write once the image is
    // full is longer than announced, even when its last input bytes were already taken in.
    while (true)
    {
        const size_t in_before = in.pos;
        const size_t out_before = out.pos;

        ret = ZSTD_decompressStream(stream_.get(), &out, &in);
        if (ZSTD_isError(ret))
        {
            LOG(LS_ERROR).nospace() << "ZSTD_decompressStream failed: " << ZSTD_getErrorName(ret)
                                    << " (" << ZSTD_getErrorCode(ret) << ")";
            return QByteArray();
        }

        if (ret == 0)
            break;

        // For a 4 × 4 cursor, 65 bytes of content fill the 64 and leave zstd with one to write,
        // which is an error. A call that moves nothing would repeat for ever, so it ends the loop
        // too.
        const bool moved = in.pos != in_before || out.pos != out_before;
        if (!moved || (out.pos == out.size && in.pos == in.size))
        {
            if (out.pos == out.size)
            {
                LOG(LS_ERROR) << "Cursor data expands beyond the expected image size";
                return QByteArray();
            }
            // The input ran out before the frame did.
            break;
        }
    }

    // Catches a complete frame that is too short, such as 63 bytes for 64, as well as input that
    // was cut off.
    if (out.pos != out.size)
    {
        LOG(LS_ERROR) << "Cursor decompressed size mismatch: produced" << out.pos << "expected"
                      << out.size;
        return QByteArray();
    }

    return image;
}
