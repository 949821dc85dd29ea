#include "base/update/http_file_downloader.h"

#include "base/crypto/random.h"
#include "base/net/scoped_curl.h"
#include "tests/peers/update_server.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

struct Outcome
{
    QStringList errors;
    int completed = 0;
    QList<int> progress;

    int signals() const { return int(errors.size()) + completed; }
};

class HttpFileDownloaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        server_ = UpdateServer::start();
        if (!server_)
            GTEST_SKIP() << "update server not available: "
                         << UpdateServer::lastError().toStdString();
        ScopedCURL::setCaBundleForTesting(server_->caFile());
        target_ = server_->scratchDir() + q("/package");
    }

    void TearDown() override { ScopedCURL::setCaBundleForTesting(QString()); }

    static void watch(HttpFileDownloader* downloader, Outcome* outcome)
    {
        QObject::connect(downloader, &HttpFileDownloader::sig_downloadError, downloader,
                         [outcome](const QString& error) { outcome->errors.append(error); });
        QObject::connect(downloader, &HttpFileDownloader::sig_downloadCompleted, downloader,
                         [outcome] { ++outcome->completed; });
        QObject::connect(downloader, &HttpFileDownloader::sig_downloadProgress, downloader,
                         [outcome](int percentage) { outcome->progress.append(percentage); });
    }

    Outcome download(const QString& url, const std::function<void(HttpFileDownloader*)>& setup = {})
    {
        Outcome outcome;
        HttpFileDownloader downloader(url, target_);
        if (setup)
            setup(&downloader);
        watch(&downloader, &outcome);
        downloader.start();
        EXPECT_TRUE(
            test::waitFor([&] { return downloader.isFinished(); }, std::chrono::seconds(20)));
        test::waitFor([&] { return outcome.signals() > 1; }, std::chrono::milliseconds(100));
        return outcome;
    }

    std::unique_ptr<UpdateServer> server_;
    QString target_;
};

TEST_F(HttpFileDownloaderTest, StreamsThePackageIntoTheFile)
{
    const QByteArray package = Random::byteArray(3 * 1024 * 1024 + 17);
    server_->putFile(q("files/package.deb"), package);

    const Outcome outcome = download(server_->url(q("/redirect/2/files/package.deb")));
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_TRUE(outcome.errors.isEmpty());
    EXPECT_TRUE(readFile(target_) == package);
    ASSERT_FALSE(outcome.progress.isEmpty());
    EXPECT_EQ(outcome.progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
}

TEST_F(HttpFileDownloaderTest, AnUnknownLengthReportsNoProgressUntilTheEnd)
{
    const QByteArray package = Random::byteArray(300 * 1024);
    server_->putFile(q("files/package.deb"), package);

    const Outcome outcome = download(server_->url(q("/chunked/files/package.deb")));
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_TRUE(readFile(target_) == package);
    ASSERT_FALSE(outcome.progress.isEmpty());
    EXPECT_EQ(outcome.progress.count(0), outcome.progress.size());
}

TEST_F(HttpFileDownloaderTest, Failures)
{
    server_->putFile(q("files/package.deb"), Random::byteArray(100 * 1024));
    const QString ftp_redirect = server_->url(q("/scheme/files/package.deb"));

    ProxySettings no_address;
    no_address.enabled = true;
    no_address.address = QString();
    no_address.port = 3128;

    struct Case
    {
        const char* name;
        QString url;
        QString target;
        std::function<void(HttpFileDownloader*)> setup;
        QString error;                   // the signal's text
        const char* log;                 // in the error output, or nullptr
        std::optional<QByteArray> file;  // what the target holds afterwards, when checked
    } const cases[] = {
        {"not found",
         server_->url(q("/nowhere")),
         target_,
         {},
         q("HTTP 404"),
         nullptr,
         "no such file: /nowhere\n"},
        {"status 204", server_->url(q("/status/204/x")), target_, {}, q("HTTP 204"), nullptr, ""},
        {"redirect to another scheme",
         ftp_redirect,
         target_,
         {},
         q("Unsupported protocol"),
         nullptr,
         ""},
        {"16 redirects",
         server_->url(q("/redirect/16/files/package.deb")),
         target_,
         {},
         q("Number of redirects hit maximum amount"),
         nullptr,
         ""},
        {"proxy without an address", server_->url(q("/files/package.deb")), target_,
         [&](HttpFileDownloader* d) { d->setProxy(no_address); }, q("Couldn't resolve proxy name"),
         "Invalid address of the proxy:", "left alone"},
        {"target in a missing folder",
         server_->url(q("/files/package.deb")),
         server_->scratchDir() + q("/missing/package"),
         {},
         q("No such file or directory"),
         "Unable to open file: \"No such file or directory\"",
         ""},
        {"full disk",
         server_->url(q("/files/package.deb")),
         q("/dev/full"),
         {},
         q("Failed writing received data to disk/application"),
         "Unable to write file:",
         ""},
        {"trickle below the low-speed limit", server_->url(q("/trickle/200/files/package.deb")),
         target_,
         [](HttpFileDownloader* d)
         {
             HttpFileDownloader::Limits limits;
             limits.low_speed_time = std::chrono::seconds(1);
             d->setLimits(limits);
         },
         q("Timeout was reached"), nullptr, std::nullopt},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QFile::remove(target_);
        if (c.file == "left alone")
        {
            QFile file(target_);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("left alone");
        }

        Outcome outcome;
        testing::internal::CaptureStderr();
        {
            HttpFileDownloader downloader(c.url, c.target);
            if (c.setup)
                c.setup(&downloader);
            watch(&downloader, &outcome);
            downloader.start();
            EXPECT_TRUE(
                test::waitFor([&] { return downloader.isFinished(); }, std::chrono::seconds(20)));
            test::waitFor([&] { return outcome.signals() > 1; }, std::chrono::milliseconds(100));
        }
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(outcome.completed, 0);
        ASSERT_EQ(outcome.errors.size(), 1);
        EXPECT_EQ(outcome.errors.first(), c.error);
        if (c.log)
        {
            EXPECT_NE(log.find(c.log), std::string::npos) << log;
        }
        if (c.target == target_ && c.file)
        {
            EXPECT_EQ(readFile(target_), *c.file);
        }
    }
}

TEST_F(HttpFileDownloaderTest, CancelingMidTransferLeavesThePartialFileAndEmitsNothing)
{
    // 999 of 1,000 bytes arrive, then the server stalls.
    server_->putFile(q("files/package.deb"), QByteArray(1000, 'p'));

    Outcome outcome;
    {
        HttpFileDownloader downloader(server_->url(q("/stallat/999/files/package.deb")), target_);
        watch(&downloader, &outcome);
        downloader.start();
        ASSERT_TRUE(test::waitFor([&] { return outcome.progress.contains(99); }));
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(outcome.signals(), 0);
    EXPECT_FALSE(outcome.progress.contains(100));
    EXPECT_EQ(readFile(target_), QByteArray(999, 'p'));
}

}  // namespace
