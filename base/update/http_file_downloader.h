#ifndef BASE_UPDATE_HTTP_FILE_DOWNLOADER_H
#define BASE_UPDATE_HTTP_FILE_DOWNLOADER_H

#include "base/net/proxy_settings.h"

#include <QFile>
#include <QString>
#include <QThread>

#include <curl/system.h>

#include <atomic>
#include <chrono>

// Fetches one HTTP or HTTPS address into a local file on a thread of its own, streaming the body
// to the file as it arrives (packages of any size), reporting progress in percent and the outcome
// as one signal. There is no overall time limit: a transfer that stays below a minimum speed for
// too long fails instead. The file is never deleted here; after a failure or a cancellation the
// owner removes what is left.
//
// Made, started and deleted on its owner's thread; the signals come from the download thread and
// reach receivers elsewhere queued. Deleting a running downloader cancels it without an outcome
// signal and waits for its thread. Owned by its Qt parent or its maker.
class HttpFileDownloader : public QThread
{
    Q_OBJECT

public:
    // Durations and speeds of the transfer; tests shorten them.
    struct Limits
    {
        std::chrono::milliseconds connect_timeout{std::chrono::seconds(30)};
        long low_speed_limit = 1024;  // bytes per second
        std::chrono::seconds low_speed_time{60};
        std::chrono::milliseconds poll_interval{100};
    };

    HttpFileDownloader(const QString& url, const QString& file_path, QObject* parent = nullptr);
    ~HttpFileDownloader() override;

    void setProxy(const ProxySettings& proxy);
    void setLimits(const Limits& limits);

Q_SIGNALS:
    void sig_downloadError(const QString& error);
    void sig_downloadCompleted();
    void sig_downloadProgress(int percentage);

protected:
    void run() override;

private:
    static size_t writeDataCallback(char* data, size_t size, size_t count, void* self);
    static int progressCallback(void* self, curl_off_t total, curl_off_t downloaded,
                                curl_off_t upload_total, curl_off_t uploaded);

    std::atomic_bool interrupted_{false};
    const QString url_;
    const QString file_path_;
    ProxySettings proxy_;
    Limits limits_;
    QFile file_;

    Q_DISABLE_COPY(HttpFileDownloader)
};

#endif  // BASE_UPDATE_HTTP_FILE_DOWNLOADER_H
