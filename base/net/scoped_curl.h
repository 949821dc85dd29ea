#ifndef BASE_NET_SCOPED_CURL_H
#define BASE_NET_SCOPED_CURL_H

#include "base/net/proxy_settings.h"

#include <QUrl>

typedef void CURL;

// Owns one libcurl easy handle. Every handle trusts the system's CA bundle for the server and
// for an HTTPS proxy, with peer and host verification left on. One thread at a time.
class ScopedCURL
{
public:
    ScopedCURL();
    ~ScopedCURL();

    CURL* get() const { return curl_; }

    // Cleans the handle up now (its callbacks may still need their owner's state); get() is
    // null afterwards.
    void reset();

    // Applies |settings| to the transfer; false when the proxy address does not form a URL.
    bool setProxy(const ProxySettings& settings);

    // The proxy's URL ("socks5h://10.0.0.5:1080"), or an empty URL.
    static QUrl proxyUrl(const ProxySettings& settings);

    // The CA file every later handle trusts instead of the system bundle; tests point it at a
    // CA they made. An empty path goes back to the system bundle.
    static void setCaBundleForTesting(const QString& path);

private:
    CURL* curl_;
    Q_DISABLE_COPY(ScopedCURL)
};

#endif  // BASE_NET_SCOPED_CURL_H
