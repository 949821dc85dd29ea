// Any bytes as the update server's rules file and as a release manifest. Nothing may crash, and
// whatever is accepted must hold the limits every later step relies on.

#include "base/logging.h"
#include "base/update/update_info.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    // Every refusal logs a line; the fuzzer wants speed, not the reasons.
    LoggingSettings settings;
    settings.destinations = 0;
    settings.min_log_level = LOG_LS_FATAL;
    initLogging(settings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::optional<QVersionNumber> target =
        UpdateInfo::targetVersion(input, QVersionNumber(3, 6, 1));
    if (target && !target->isNull() && target->segments().first() < 0)
        abort();

    for (const char* format : {"", "deb", "rpm"})
    {
        const std::optional<UpdateInfo> info =
            UpdateInfo::fromManifest(input, QStringLiteral("client"), QStringLiteral("linux"),
                                     QStringLiteral("x86_64"), QString::fromLatin1(format));
        if (!info || !info->has_update)
        {
            if (info && (!info->url.isEmpty() || !info->version.isNull()))
                abort();
            continue;
        }
        if (info->version.isNull() ||
            info->description.size() > UpdateInfo::kMaxDescriptionLength ||
            info->url.size() < UpdateInfo::kMinUrlLength ||
            info->url.size() > UpdateInfo::kMaxUrlLength || info->sha256.size() != 64 ||
            info->format.isEmpty())
        {
            abort();
        }
        for (const QChar c : info->sha256)
        {
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
                abort();
        }
    }
    return 0;
}
