#include "base/update/curl_debug_text.h"

#include "base/net/proxy_settings.h"

#include <curl/curl.h>

namespace
{

constexpr char kMask[] = "***";

bool startsWith(std::string_view text, const SecureByteArray& secret)
{
    return !secret.isEmpty() &&
           text.starts_with(std::string_view(secret.constData(), size_t(secret.size())));
}

}  // namespace

CurlDebugText::CurlDebugText(LoggingSeverity severity, const ProxySettings& proxy)
    : severity_(severity)
{
    if (proxy.enabled)
    {
        user_name_ = SecureByteArray(proxy.user_name.toUtf8());
        password_ = SecureByteArray(proxy.password.toUtf8());
    }
    // Made by the transfer's owner; bound to the transfer's thread on first use.
    thread_checker_.detach();
}

CurlDebugText::~CurlDebugText() = default;

void CurlDebugText::install(CURL* curl)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &CurlDebugText::callback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
}

QString CurlDebugText::redacted(std::string_view text) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);

    // Built piece by piece so that no copy of the text ever holds a credential. The longer
    // secret is tried first, so that a user name inside the password leaves no part of it.
    const bool password_first = password_.size() >= user_name_.size();
    const SecureByteArray& first = password_first ? password_ : user_name_;
    const SecureByteArray& second = password_first ? user_name_ : password_;

    QByteArray result;
    result.reserve(qsizetype(text.size()));
    while (!text.empty())
    {
        const SecureByteArray* found = startsWith(text, first)    ? &first
                                       : startsWith(text, second) ? &second
                                                                  : nullptr;
        if (found)
        {
            result.append(kMask);
            text.remove_prefix(size_t(found->size()));
            continue;
        }
        result.append(text.front());
        text.remove_prefix(1);
    }
    return QString::fromUtf8(result);
}

// static
int CurlDebugText::callback(CURL* /* curl */, int type, char* data, size_t size, void* self)
{
    if (type != CURLINFO_TEXT)
        return 0;
    const CurlDebugText* receiver = static_cast<const CurlDebugText*>(self);
    if (!FYREL_LOG_IS_ON(receiver->severity_))
        return 0;
    LogMessage(__FILE__, __LINE__, __func__, receiver->severity_).stream().noquote()
        << receiver->redacted(std::string_view(data, size));
    return 0;
}
