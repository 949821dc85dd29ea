#ifndef BASE_UPDATE_CURL_DEBUG_TEXT_H
#define BASE_UPDATE_CURL_DEBUG_TEXT_H

#include "base/crypto/secure_byte_array.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QString>

#include <string_view>

class ProxySettings;
typedef void CURL;

// Passes libcurl's informational text about one transfer to the log. Headers, body and TLS
// records are left out, and so is the proxy's user name and password wherever libcurl names them
// ("Proxy auth using Basic with user ..."): they are replaced by "***".
//
// Lives on the transfer's thread and must outlive the handle it is installed on.
class CurlDebugText
{
public:
    CurlDebugText(LoggingSeverity severity, const ProxySettings& proxy);
    ~CurlDebugText();

    // Turns on libcurl's verbose mode for |curl| with this object as its receiver.
    void install(CURL* curl);

    // |text| without its line end and with the proxy's credentials masked.
    QString redacted(std::string_view text) const;

private:
    static int callback(CURL* curl, int type, char* data, size_t size, void* self);

    const LoggingSeverity severity_;
    SecureByteArray user_name_;
    SecureByteArray password_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(CurlDebugText)
};

#endif  // BASE_UPDATE_CURL_DEBUG_TEXT_H
