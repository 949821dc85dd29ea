#ifndef FUZZ_ZSTD_PATTERN_H
#define FUZZ_ZSTD_PATTERN_H

// Compressed input for the targets whose readers decompress zstd: a pattern the fuzzer chooses,
// repeated as often as it says and compressed by libzstd into one real frame, so that a frame of
// a few bytes may stand for megabytes of output, as a host's may. Mutating raw zstd bytes almost
// never gets that far, and raw blocks never expand at all.

#include "fuzz/record_reader.h"

#include <zstd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// |recipe| is a little-endian 24-bit repeat count and the pattern; the output is the pattern that
// many times (a missing pattern is one 'x'), cut to |limit| bytes, as one frame. |output_size|,
// when given, learns how large the output is.
inline std::string zstdPatternFrame(std::string_view recipe, size_t limit,
                                    size_t* output_size = nullptr)
{
    size_t count = 0;
    for (size_t i = 0; i < 3 && i < recipe.size(); ++i)
        count |= static_cast<size_t>(static_cast<uint8_t>(recipe[i])) << (8 * i);
    const QByteArray pattern =
        recipe.size() > 3 ? QByteArray(recipe.data() + 3, static_cast<qsizetype>(recipe.size() - 3))
                          : QByteArray("x");
    const QByteArray output = repeatedBytes(pattern, count, limit);
    if (output_size)
        *output_size = static_cast<size_t>(output.size());

    std::string frame(ZSTD_compressBound(static_cast<size_t>(output.size())), '\0');
    const size_t size = ZSTD_compress(frame.data(), frame.size(), output.constData(),
                                      static_cast<size_t>(output.size()), 3);
    if (ZSTD_isError(size))
        abort();
    frame.resize(size);
    return frame;
}

#endif  // FUZZ_ZSTD_PATTERN_H
