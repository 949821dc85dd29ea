#ifndef BASE_UPDATE_CURL_MULTI_TRANSFER_H
#define BASE_UPDATE_CURL_MULTI_TRANSFER_H

#include <atomic>
#include <chrono>

typedef void CURL;

// Runs one prepared libcurl easy handle to its end through a multi handle of its own, looking at
// a cancellation flag after every poll. Both the update checker and the package downloader run
// their transfers this way, on their own threads; nothing here is shared between threads except
// the flag the caller passes.
class CurlMultiTransfer
{
public:
    struct Result
    {
        int result = 0;       // CURLcode of the transfer; CURLE_OK when it never completed
        int multi_error = 0;  // CURLMcode that ended the loop, CURLM_OK when none did
        bool interrupted = false;
        long response_code = 0;
    };

    // Sets the options every update transfer shares: http and https only (redirects too), at
    // most 15 redirects followed, peer verification on, |connect_timeout| to connect.
    static void setCommonOptions(CURL* curl, std::chrono::milliseconds connect_timeout);

    // Runs |curl| with curl_multi_poll waits of |poll_interval|. When |interrupted| is seen set
    // after a poll the loop ends and |canceled_text| is logged at INFO; a multi failure is logged
    // at ERROR. The handle is taken out of the multi handle before returning.
    static Result run(CURL* curl, const std::atomic_bool& interrupted,
                      std::chrono::milliseconds poll_interval, const char* canceled_text);

private:
    CurlMultiTransfer() = delete;
};

#endif  // BASE_UPDATE_CURL_MULTI_TRANSFER_H
