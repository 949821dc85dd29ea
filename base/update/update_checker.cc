/*
 * Runs one update check from start to end on a worker thread. run() calls check(), which fetches
 * the channel's rules, compares the target with the running version and only then asks for that
 * version's manifest. Both documents come through downloadSigned(), which hands back bytes only
 * after a known key has verified them against the ".sig" file beside them. An empty byte array is
 * the failure value, so a cancellation is recognised by reading interrupted_ first. The worker
 * reads the configured members without a lock, so the setters must be done before start().
 */
#include "base/update/update_checker.h"

#include "base/crypto/signature.h"
#include "base/logging.h"
#include "base/net/scoped_curl.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "base/update/curl_debug_text.h"
#include "base/update/curl_multi_transfer.h"
#include "base/update/package_tools.h"
#include "base/version_constants.h"

#include <QMetaEnum>
#include <QScopeGuard>

#include <curl/curl.h>

#include <mutex>

namespace
{

const char kCanceledText[] = "Update check canceled";

std::mutex g_default_key_mutex;
QByteArray g_default_key_for_testing;

// The body of one document, refused once it would grow past the cap. libcurl's own size limit
// sees only an announced length, so a chunked answer is held to the cap here.
struct Body
{
    QByteArray data;
};

// libcurl calls this for each piece it receives. A return value other than the number of bytes
// given makes it abort the transfer with a write error.
size_t writeDataFunc(char* data, size_t size, size_t count, void* user_data)
{
    Body* body = static_cast<Body*>(user_data);
    const size_t bytes = size * count;
    // Compares with the room left, so no sum can overflow. With 1,048,000 bytes held, a piece of
    // 576 still fits the cap of 1,048,576, and one of 577 ends the transfer.
    if (qsizetype(bytes) > UpdateChecker::kMaxDocumentSize - body->data.size())
        return 0;
    body->data.append(data, qsizetype(bytes));
    return bytes;
}

QString proxyText(const ProxySettings& proxy)
{
    // The user name and password never go into the log.
    return QStringLiteral(" through %1 proxy %2:%3")
        .arg(QString::fromLatin1(
                 QMetaEnum::fromType<ProxySettings::Type>().valueToKey(int(proxy.type))),
             proxy.address)
        .arg(proxy.port);
}

}  // namespace

// Channel names match exactly, so "Beta" or an unknown name becomes "stable". The default key is
// copied here, so replacing it later does not affect this checker.
UpdateChecker::UpdateChecker(const QString& channel, const QString& package, QObject* parent)
    : QThread(parent),
      server_(defaultServer()),
      channel_(channel == QLatin1String("beta") || channel == QLatin1String("alpha")
                   ? channel
                   : QStringLiteral("stable")),
      package_(package),
      public_keys_({defaultPublicKey()})
{
    LOG(LS_INFO) << "Ctor";
    // The signals cross threads as queued copies of their arguments, which needs UpdateInfo
    // registered as a meta-type.
    qRegisterMetaType<UpdateInfo>();
}

UpdateChecker::~UpdateChecker()
{
    LOG(LS_INFO) << "Dtor";
    // The flag must be set before the wait, or the join would last until the check ended by
    // itself. The join belongs in this body because run() uses members that are destroyed right
    // after it.
    interrupted_ = true;
    wait();
    // Qt's join is invisible to the thread sanitizer; everything run() did is ordered before
    // this point (see the release at the end of run()).
    FYREL_TSAN_ACQUIRE(this);
}

void UpdateChecker::setServer(const QString& server)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Blanks go before slashes, since a trailing blank would hide a slash. The request paths add
    // their own slash, so one kept here would be doubled.
    QString trimmed = server.trimmed();
    while (trimmed.endsWith(u'/')) trimmed.chop(1);
    server_ = trimmed.isEmpty() ? defaultServer() : trimmed;
}

void UpdateChecker::setPublicKeys(const QList<QByteArray>& keys)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!keys.isEmpty())
        public_keys_ = keys;
}

void UpdateChecker::setProxy(const ProxySettings& proxy)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proxy_ = proxy;
}

void UpdateChecker::setMaximumVersion(const QVersionNumber& version)
{
    DCHECK_ON_OBJECT_THREAD(this);
    maximum_version_ = version;
}

void UpdateChecker::setLimits(const Limits& limits)
{
    DCHECK_ON_OBJECT_THREAD(this);
    limits_ = limits;
}

// static
QString UpdateChecker::defaultServer()
{
    return QStringLiteral(FYREL_DEFAULT_UPDATE_SERVER);
}

// static
QByteArray UpdateChecker::defaultPublicKey()
{
    std::lock_guard lock(g_default_key_mutex);
    if (!g_default_key_for_testing.isEmpty())
        return g_default_key_for_testing;
    return QByteArray::fromHex(FYREL_DEFAULT_UPDATE_PUBLIC_KEY);
}

// static
void UpdateChecker::setDefaultPublicKeyForTesting(const QByteArray& key)
{
    std::lock_guard lock(g_default_key_mutex);
    g_default_key_for_testing = key;
}

void UpdateChecker::run()
{
    // Fires after the last log line of run(), so the release covers all the work of the thread.
    const auto release = qScopeGuard([this] { FYREL_TSAN_RELEASE(this); });
    LOG(LS_TRACE) << "run BEGIN";
    // The flag is not cleared here: a checker deleted right after start() would otherwise
    // lose its cancellation to a thread that had not begun yet, and its owner would wait for
    // the whole check, time-outs included.
    check();
    LOG(LS_TRACE) << "run END";
}

void UpdateChecker::check()
{
    const QVersionNumber& current = kCurrentVersion;

    // Decided before any request: with the limit at or below the running version, no answer could
    // lead to an offer. This counts as a finished check, not as a failure.
    if (!maximum_version_.isNull() && maximum_version_ <= current)
    {
        LOG(LS_INFO) << "Version" << current.toString() << "is limited to version"
                     << maximum_version_.toString();
        Q_EMIT sig_checkFinished(UpdateInfo());
        return;
    }

    const QString os = QStringLiteral("linux");
    const QString arch = QStringLiteral("x86_64");
    const QString format = PackageTools::packageFormat();

    const QByteArray rules = downloadSigned(server_ + u'/' + channel_ + QStringLiteral(".json"));
    // Must come before the test for empty rules: a cancelled download is empty too and would be
    // reported as a failure.
    if (interrupted_)
        return;
    if (rules.isEmpty())
    {
        Q_EMIT sig_checkFailed();
        return;
    }

    // No value at all is a failure, while a null version, handled further down, means there is
    // nothing to move to.
    const std::optional<QVersionNumber> target = UpdateInfo::targetVersion(rules, current);
    if (!target)
    {
        Q_EMIT sig_checkFailed();
        return;
    }

    // The offer is withheld, not lowered: a limit of 3.6.9 with a target of 3.7.0 ends without an
    // update.
    if (!maximum_version_.isNull() && *target > maximum_version_)
    {
        LOG(LS_INFO) << "Version" << target->toString() << "is newer than allowed version"
                     << maximum_version_.toString();
        Q_EMIT sig_checkFinished(UpdateInfo());
        return;
    }

    if (target->isNull() || *target <= current)
    {
        LOG(LS_INFO) << "No updates for version" << current.toString();
        Q_EMIT sig_checkFinished(UpdateInfo());
        return;
    }

    const QByteArray manifest = downloadSigned(server_ + QStringLiteral("/versions/") +
                                               target->toString() + QStringLiteral(".json"));
    if (interrupted_)
        return;
    if (manifest.isEmpty())
    {
        Q_EMIT sig_checkFailed();
        return;
    }

    const std::optional<UpdateInfo> info =
        UpdateInfo::fromManifest(manifest, package_, os, arch, format);
    if (!info)
    {
        Q_EMIT sig_checkFailed();
        return;
    }

    // A signature proves who made the manifest, not which release it belongs to. Without this
    // comparison, a correctly signed manifest of another release stored under the target's name
    // would be offered. Segments count, so 3.7 does not match 3.7.0.
    if (info->has_update && info->version != *target)
    {
        LOG(LS_ERROR) << "Manifest of version" << target->toString() << "carries version"
                      << info->version.toString();
        Q_EMIT sig_checkFailed();
        return;
    }

    Q_EMIT sig_checkFinished(*info);
}

QByteArray UpdateChecker::downloadSigned(const QString& url)
{
    const QByteArray data = download(url);
    if (data.isEmpty())
        return QByteArray();

    const QByteArray signature = Signature::untagged(download(url + QStringLiteral(".sig")));
    if (!signature.isEmpty())
    {
        // One matching key is enough, so documents signed with an old or a new key both pass while
        // the two are listed.
        for (const QByteArray& key : std::as_const(public_keys_))
        {
            if (Signature::verify(key, data, signature))
                return data;
        }
        LOG(LS_ERROR) << "File is not signed with a key we know:" << url;
    }
    return QByteArray();
}

QByteArray UpdateChecker::download(const QString& url)
{
    if (proxy_.enabled)
        LOG(LS_INFO).noquote() << "Reading" << url + proxyText(proxy_);
    else
        LOG(LS_INFO).noquote() << "Reading" << url;

    ScopedCURL curl;
    if (!curl.setProxy(proxy_))
        return QByteArray();

    Body body;
    // libcurl writes its message here during the transfer. Zeroing keeps the log line below
    // well-formed when it writes none.
    char error_buffer[CURL_ERROR_SIZE] = {};
    CurlDebugText debug_text(LOG_LS_TRACE, proxy_);
    const QByteArray encoded_url = url.toUtf8();

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, encoded_url.constData());
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxDocumentSize));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(limits_.transfer_timeout.count()));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeDataFunc);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    CurlMultiTransfer::setCommonOptions(handle, limits_.connect_timeout);
    debug_text.install(handle);

    const CurlMultiTransfer::Result result =
        CurlMultiTransfer::run(handle, interrupted_, limits_.poll_interval, kCanceledText);
    // The callbacks point into this frame; the handle must not outlive it.
    curl.reset();

    if (result.interrupted || result.multi_error != CURLM_OK)
        return QByteArray();

    if (result.result != CURLE_OK)
    {
        LOG(LS_ERROR) << "Transfer failed:" << curl_easy_strerror(CURLcode(result.result)) << "("
                      << error_buffer << ")";
        return QByteArray();
    }

    // Only 200 counts. A 206 carries part of a document and a 204 none, though libcurl reports
    // both as successful transfers.
    if (result.response_code != 200)
    {
        LOG(LS_ERROR) << "Unexpected response code:" << result.response_code;
        return QByteArray();
    }

    return body.data;
}
