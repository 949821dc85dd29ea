#include "base/update/curl_multi_transfer.h"

#include "base/logging.h"
#include "base/net/scoped_curlm.h"

#include <curl/curl.h>

namespace
{

constexpr long kMaxRedirects = 15;
constexpr char kProtocols[] = "http,https";

}  // namespace

// static
void CurlMultiTransfer::setCommonOptions(CURL* curl, std::chrono::milliseconds connect_timeout)
{
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connect_timeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The transfer runs on a thread of its own; libcurl must not use signals for its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

// static
CurlMultiTransfer::Result CurlMultiTransfer::run(CURL* curl, const std::atomic_bool& interrupted,
                                                 std::chrono::milliseconds poll_interval,
                                                 const char* canceled_text)
{
    Result result;
    ScopedCURLM multi;
    CURLMcode code = curl_multi_add_handle(multi.get(), curl);

    int running = 1;
    while (code == CURLM_OK && running)
    {
        code = curl_multi_perform(multi.get(), &running);
        if (code != CURLM_OK || !running)
            break;
        code = curl_multi_poll(multi.get(), nullptr, 0, int(poll_interval.count()), nullptr);
        if (code != CURLM_OK)
            break;
        if (interrupted.load())
        {
            LOG(LS_INFO) << canceled_text;
            result.interrupted = true;
            break;
        }
    }

    if (code != CURLM_OK)
    {
        LOG(LS_ERROR) << "curl_multi_poll failed:" << curl_multi_strerror(code) << "(" << code
                      << ")";
        result.multi_error = code;
    }

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
    {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            result.result = message->data.result;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.response_code);
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}
