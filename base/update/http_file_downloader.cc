#include "base/update/http_file_downloader.h"

#include "base/logging.h"
#include "base/net/scoped_curl.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "base/update/curl_debug_text.h"
#include "base/update/curl_multi_transfer.h"

#include <QMetaEnum>
#include <QScopeGuard>

#include <curl/curl.h>

namespace
{

constexpr long kReceiveBufferSize = 256 * 1024;

QString curlText(int code)
{
    return QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
}

}  // namespace

HttpFileDownloader::HttpFileDownloader(const QString& url, const QString& file_path,
                                       QObject* parent)
    : QThread(parent), url_(url), file_path_(file_path)
{
    LOG(LS_INFO) << "Ctor";
}

HttpFileDownloader::~HttpFileDownloader()
{
    LOG(LS_INFO) << "Dtor";
    interrupted_ = true;
    wait();
    // Qt's join is invisible to the thread sanitizer; everything run() did is ordered before
    // this point (see the release at the end of run()).
    FYREL_TSAN_ACQUIRE(this);
}

void HttpFileDownloader::setProxy(const ProxySettings& proxy)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proxy_ = proxy;
}

void HttpFileDownloader::setLimits(const Limits& limits)
{
    DCHECK_ON_OBJECT_THREAD(this);
    limits_ = limits;
}

void HttpFileDownloader::run()
{
    const auto release = qScopeGuard([this] { FYREL_TSAN_RELEASE(this); });
    if (proxy_.enabled)
    {
        // The user name and password never go into the log.
        LOG(LS_INFO) << "Starting http file downloader:" << url_ << "through"
                     << QMetaEnum::fromType<ProxySettings::Type>().valueToKey(int(proxy_.type))
                     << "proxy" << proxy_.address << ":" << proxy_.port;
    }
    else
    {
        LOG(LS_INFO) << "Starting http file downloader:" << url_;
    }

    ScopedCURL curl;
    if (!curl.setProxy(proxy_))
    {
        Q_EMIT sig_downloadError(curlText(CURLE_COULDNT_RESOLVE_PROXY));
        return;
    }

    file_.setFileName(file_path_);
    // Unbuffered, so that a write the disk refuses fails in the write callback, where it ends
    // the transfer, rather than at close.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    {
        LOG(LS_ERROR) << "Unable to open file:" << file_.errorString();
        Q_EMIT sig_downloadError(file_.errorString());
        return;
    }

    CurlDebugText debug_text(LOG_LS_INFO, proxy_);
    const QByteArray encoded_url = url_.toUtf8();

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, encoded_url.constData());
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    // Larger pieces per write callback: each is one write to the unbuffered file.
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits_.low_speed_limit);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(limits_.low_speed_time.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpFileDownloader::writeDataCallback);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &HttpFileDownloader::progressCallback);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    CurlMultiTransfer::setCommonOptions(handle, limits_.connect_timeout);
    debug_text.install(handle);

    const CurlMultiTransfer::Result result =
        CurlMultiTransfer::run(handle, interrupted_, limits_.poll_interval, "Downloading canceled");
    // The callbacks point at this object and this frame; the handle goes first.
    curl.reset();

    const qint64 size = file_.size();
    file_.close();
    const bool file_failed = file_.error() != QFileDevice::NoError;

    if (interrupted_)
    {
        // Canceled by the owner: no outcome.
    }
    else if (result.multi_error != CURLM_OK)
    {
        Q_EMIT sig_downloadError(
            QString::fromUtf8(curl_multi_strerror(CURLMcode(result.multi_error))));
    }
    else if (result.result != CURLE_OK)
    {
        Q_EMIT sig_downloadError(curlText(result.result));
    }
    else if (result.response_code == 200 && file_failed)
    {
        Q_EMIT sig_downloadError(file_.errorString());
    }
    else if (result.response_code == 200)
    {
        LOG(LS_INFO) << "Download is finished:" << size << "bytes";
        Q_EMIT sig_downloadCompleted();
    }
    else
    {
        Q_EMIT sig_downloadError(QStringLiteral("HTTP %1").arg(result.response_code));
    }

    LOG(LS_INFO) << "run END";
}

// static
size_t HttpFileDownloader::writeDataCallback(char* data, size_t size, size_t count, void* self)
{
    HttpFileDownloader* downloader = static_cast<HttpFileDownloader*>(self);
    if (downloader->interrupted_)
    {
        LOG(LS_INFO) << "Interrupted by user";
        return 0;
    }

    const qint64 bytes = qint64(size * count);
    if (downloader->file_.write(data, bytes) != bytes)
    {
        LOG(LS_ERROR) << "Unable to write file:" << downloader->file_.errorString();
        return 0;
    }
    return size_t(bytes);
}

// static
int HttpFileDownloader::progressCallback(void* self, curl_off_t total, curl_off_t downloaded,
                                         curl_off_t /* upload_total */, curl_off_t /* uploaded */)
{
    HttpFileDownloader* downloader = static_cast<HttpFileDownloader*>(self);
    if (!downloader->interrupted_)
        Q_EMIT downloader->sig_downloadProgress(total > 0 ? int(downloaded * 100 / total) : 0);
    return 0;
}
