/*
 * Owns one libcurl easy handle and prepares it for use. The constructor creates the handle and
 * points it at a CA bundle, setProxy() adds the proxy options, and reset() or the destructor frees
 * it. The bundle is the one set for testing, if any, else the first known system file that exists.
 */
#include "base/net/scoped_curl.h"

#include "base/logging.h"

#include <QFile>

#include <curl/curl.h>

#include <mutex>

namespace
{

// libcurl's any-method set without Digest-IE and without bit 8: curl picks among the methods
// the proxy offers.
constexpr unsigned long kProxyAuthMethods = 0xFFFFFEEF;

// Guards g_ca_override, which may be replaced while another thread is creating a handle.
std::mutex g_ca_mutex;
QByteArray g_ca_override;

// Searched once per process, on first use; a bundle installed later is not noticed. The first
// existing path wins, and an empty result means that none was found.
const QByteArray& systemCaBundle()
{
    static const QByteArray bundle = []()
    {
        const char* const kCandidates[] = {
            "/etc/ssl/certs/ca-certificates.crt",
            "/etc/pki/tls/certs/ca-bundle.crt",
            "/etc/ssl/ca-bundle.pem",
            "/etc/pki/tls/cacert.pem",
            "/etc/ssl/cert.pem",
        };
        for (const char* candidate : kCandidates)
        {
            if (QFile::exists(QString::fromLatin1(candidate)))
                return QByteArray(candidate);
        }
        return QByteArray();
    }();
    return bundle;
}

// Returns a copy made under the lock, so the caller can use the path while the override is being
// changed.
QByteArray caBundle()
{
    std::lock_guard lock(g_ca_mutex);
    if (!g_ca_override.isEmpty())
        return g_ca_override;
    return systemCaBundle();
}

}  // namespace

ScopedCURL::ScopedCURL() : curl_(curl_easy_init())
{
    CHECK(curl_);

    const QByteArray bundle = caBundle();
    // The handle stays usable without a bundle; its CA options are then left as libcurl set them.
    if (bundle.isEmpty())
    {
        LOG(LS_ERROR) << "System has no known certificate authorities";
        return;
    }
    // libcurl copies string options, so the local array may go away. The certificates of the
    // server and of an HTTPS proxy are checked against separate settings, hence the two calls.
    curl_easy_setopt(curl_, CURLOPT_CAINFO, bundle.constData());
    curl_easy_setopt(curl_, CURLOPT_PROXY_CAINFO, bundle.constData());
}

ScopedCURL::~ScopedCURL()
{
    reset();
}

void ScopedCURL::reset()
{
    if (curl_)
        curl_easy_cleanup(curl_);
    // Makes a second call, or the destructor after reset(), do nothing instead of freeing the
    // handle twice.
    curl_ = nullptr;
}

// static
void ScopedCURL::setCaBundleForTesting(const QString& path)
{
    std::lock_guard lock(g_ca_mutex);
    // Only handles created afterwards see the change. An empty path brings the system bundle back.
    g_ca_override = QFile::encodeName(path);
}

// static
QUrl ScopedCURL::proxyUrl(const ProxySettings& settings)
{
    QString scheme;
    switch (settings.type)
    {
        case ProxySettings::Type::HTTPS:
            scheme = QStringLiteral("https");
            break;
        case ProxySettings::Type::SOCKS4:
            scheme = QStringLiteral("socks4");
            break;
        case ProxySettings::Type::SOCKS4A:
            scheme = QStringLiteral("socks4a");
            break;
        case ProxySettings::Type::SOCKS5:
            scheme = QStringLiteral("socks5");
            break;
        case ProxySettings::Type::SOCKS5H:
            scheme = QStringLiteral("socks5h");
            break;
        default:
            scheme = QStringLiteral("http");
            break;
    }

    QUrl url;
    url.setScheme(scheme);
    // The address is taken as plain text, so a percent sign in it is not read as the start of an
    // escape.
    url.setHost(settings.address, QUrl::DecodedMode);
    url.setPort(settings.port);

    // A URL can be valid without a host, so the host is checked as well. The empty URL is how
    // setProxy() learns of a bad address.
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

bool ScopedCURL::setProxy(const ProxySettings& settings)
{
    // A disabled proxy counts as success and leaves the handle unchanged.
    if (!settings.enabled)
        return true;

    const QUrl url = proxyUrl(settings);
    if (url.isEmpty())
    {
        LOG(LS_ERROR) << "Invalid address of the proxy:" << settings.address << ":"
                      << settings.port;
        return false;
    }

    curl_easy_setopt(curl_, CURLOPT_PROXY, url.toEncoded(QUrl::FullyEncoded).constData());

    // Without a user name the password is not passed on either.
    if (!settings.user_name.isEmpty())
    {
        curl_easy_setopt(curl_, CURLOPT_PROXYAUTH, kProxyAuthMethods);
        // Given as an option of its own and not inside the URL, so characters such as ":" or "@"
        // in the name need no escaping.
        curl_easy_setopt(curl_, CURLOPT_PROXYUSERNAME, settings.user_name.toUtf8().constData());

        // libcurl keeps its own copy; ours is wiped when it goes out of scope. The bytes are
        // NUL-terminated, as every byte array's are.
        SecureByteArray password = settings.password.toUtf8();
        curl_easy_setopt(curl_, CURLOPT_PROXYPASSWORD, password.constData());
        password.clear();
    }
    return true;
}
