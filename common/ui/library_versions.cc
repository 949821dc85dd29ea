/*
 * Gathers version strings, from run-time calls or header macros, into a list ordered by library
 * name. Both libavformat functions go through AvFormatLibrary::get() and have their own answer for
 * a null result.
 */
#include "common/ui/library_versions.h"

#include "base/codec/av_format_library.h"

#include <asio/version.hpp>
#include <curl/curl.h>
#include <enet/enet.h>
#include <google/protobuf/stubs/common.h>
#include <libyuv/version.h>
#include <openssl/crypto.h>
#include <opus/opus.h>
#include <sqlite3.h>
#include <vpx/vpx_codec.h>
#include <zstd.h>

#include <QtGlobal>

namespace
{

// The muxer is opened only when asked; asking for its version opens it.
QString avformatVersion()
{
    if (const AvFormatLibrary* av = AvFormatLibrary::get())
        return QString::fromUtf8(av->av_version_info());
    // The version of the headers compiled against stands in, so the list keeps its libavformat
    // row.
    return QStringLiteral(AV_STRINGIFY(LIBAVFORMAT_VERSION));
}

}  // namespace

QList<QPair<QString, QString>> libraryVersions()
{
    auto triple = [](int major, int minor, int patch)
    {
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    };

    // ASIO_VERSION packs three decimal fields: 102801 gives 1, then 1028 % 1000 = 28, then 1, so
    // "1.28.1". libyuv has a single number and needs no triple.
    return {
        {QStringLiteral("asio"),
         triple(ASIO_VERSION / 100000, ASIO_VERSION / 100 % 1000, ASIO_VERSION % 100)},
        {QStringLiteral("curl"), QString::fromUtf8(curl_version())},
        {QStringLiteral("enet"),
         triple(ENET_VERSION_MAJOR, ENET_VERSION_MINOR, ENET_VERSION_PATCH)},
        {QStringLiteral("libavformat"), avformatVersion()},
        {QStringLiteral("libvpx"), QString::fromUtf8(vpx_codec_version_str())},
        {QStringLiteral("libyuv"), QString::number(LIBYUV_VERSION)},
        {QStringLiteral("openssl"), QString::fromUtf8(OpenSSL_version(OPENSSL_VERSION))},
        {QStringLiteral("opus"), QString::fromUtf8(opus_get_version_string())},
        {QStringLiteral("protobuf"),
         QString::fromStdString(
             google::protobuf::internal::VersionString(GOOGLE_PROTOBUF_VERSION))},
        {QStringLiteral("qt"), QString::fromUtf8(qVersion())},
        {QStringLiteral("sqlite"), QStringLiteral(SQLITE_VERSION)},
        {QStringLiteral("zstd"), QString::fromUtf8(ZSTD_versionString())},
    };
}

QString libavformatLicense()
{
    if (const AvFormatLibrary* av = AvFormatLibrary::get())
        return QString::fromUtf8(av->avformat_license());
    // Unlike the version, the licence has no compiled-in substitute: the headers do not tell how
    // the installed library was built.
    return QString();
}
