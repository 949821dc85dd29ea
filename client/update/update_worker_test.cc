#include "client/update/update_worker.h"

#include "base/crypto/data_cryptor.h"
#include "base/net/scoped_curl.h"
#include "base/update/package_tools.h"
#include "base/update/update_checker.h"
#include "client/config/proxy_config.h"
#include "client/settings/system_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"
#include "tests/peers/test_signing_key.h"
#include "tests/peers/update_server.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// An address book and the user's settings in private folders, the system-wide settings file in
// another, and the update server on loopback. The build's own update key is replaced by a test
// key for the run, so "signed with the default key" can be played without its private half.
class UpdateWorkerTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        server_ = UpdateServer::start();
        if (!server_)
            GTEST_SKIP() << "update server not available: "
                         << UpdateServer::lastError().toStdString();
        ScopedCURL::setCaBundleForTesting(server_->caFile());

        const QString scratch = server_->scratchDir();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch + q("/user"));
        UserSettings::resetVersionCheckForTesting();
        system_dir_ = scratch + q("/system");

        default_key_ = TestSigningKey::create(scratch, q("default"));
        other_key_ = TestSigningKey::create(scratch, q("other"));
        ASSERT_TRUE(default_key_ && other_key_);
        UpdateChecker::setDefaultPublicKeyForTesting(default_key_->publicKey());

        PackageTools::Paths paths;
        paths.apt_get = scratch + q("/apt-get");
        paths.dnf = scratch + q("/no-dnf");
        paths.alt_linux_release = scratch + q("/no-altlinux-release");
        QFile apt_get(paths.apt_get);
        ASSERT_TRUE(apt_get.open(QIODevice::WriteOnly));
        apt_get.write("#!/bin/sh\n");
        apt_get.close();
        QFile::setPermissions(paths.apt_get, QFile::ReadOwner | QFile::ExeOwner);
        PackageTools::setForTesting(paths);

        ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *default_key_));
        setSystemSettings(server_->url(q("/r")), QByteArray());
    }

    void TearDown() override
    {
        if (server_)
        {
            PackageTools::setForTesting(PackageTools::Paths());
            UpdateChecker::setDefaultPublicKeyForTesting(QByteArray());
            ScopedCURL::setCaBundleForTesting(QString());
        }
        AddressBookTest::TearDown();
    }

    void setSystemSettings(const QString& server, const QByteArray& key)
    {
        SystemSettings settings(system_dir_);
        settings.setUpdateServer(server);
        settings.setUpdatePublicKey(key);
        ASSERT_TRUE(settings.sync());
    }

    // Starts an update worker in a manager of its own; offers it announces land in offers_.
    void startWorker()
    {
        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<UpdateWorker>(system_dir_);
        QObject::connect(worker.get(), &UpdateWorker::sig_updateAvailable, &receiver_,
                         [this](const UpdateInfo& info) { offers_.append(info); });
        manager_->add(std::move(worker));
        manager_->start();
    }

    // The server saw |path|, and a moment later the check has had time to end.
    void waitForRequest(const QString& path)
    {
        ASSERT_TRUE(test::waitFor([&] { return server_->requests().contains(path); }));
        test::waitFor([] { return false; }, std::chrono::milliseconds(500));
    }

    void expectNoRequestSoon()
    {
        test::waitFor([this] { return !server_->requests().isEmpty(); },
                      std::chrono::milliseconds(500));
        EXPECT_TRUE(server_->requests().isEmpty()) << server_->requests().join(u' ').toStdString();
    }

    std::unique_ptr<UpdateServer> server_;
    std::unique_ptr<TestSigningKey> default_key_;
    std::unique_ptr<TestSigningKey> other_key_;
    QString system_dir_;
    QObject receiver_;
    QList<UpdateInfo> offers_;
    std::unique_ptr<WorkerManager> manager_;
};

TEST_F(UpdateWorkerTest, AnnouncesAnOfferedReleaseOnce)
{
    startWorker();
    ASSERT_TRUE(test::waitFor([&] { return !offers_.isEmpty(); }, std::chrono::seconds(15)));
    EXPECT_TRUE(offers_.first().has_update);
    EXPECT_EQ(offers_.first().version, QVersionNumber(3, 7, 0));
    EXPECT_EQ(offers_.first().format, q("deb"));

    manager_.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(offers_.size(), 1);
    EXPECT_EQ(server_->requests().count(q("/r/stable.json")), 1);
}

TEST_F(UpdateWorkerTest, TurnedOffByTheUserMakesNoRequest)
{
    UserSettings().setCheckUpdatesEnabled(false);
    startWorker();
    expectNoRequestSoon();
    manager_.reset();
    EXPECT_TRUE(offers_.isEmpty());
}

TEST_F(UpdateWorkerTest, UnreadableStoredProxySkipsTheCheck)
{
    ProxyConfig proxy;
    proxy.enabled = true;
    proxy.address = q("127.0.0.1");
    proxy.port = 3128;
    ASSERT_TRUE(SettingsStore(db()).setProxyConfig(proxy));
    // Sealed under another key, the stored proxy can no longer be opened.
    DataCryptor::instance().setKey(randomKey());

    testing::internal::CaptureStderr();
    startWorker();
    expectNoRequestSoon();
    manager_.reset();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_NE(log.find("No readable proxy config, update check is skipped"), std::string::npos)
        << log;
    EXPECT_TRUE(offers_.isEmpty());
}

TEST_F(UpdateWorkerTest, SystemWideKeyReplacesTheDefaultKey)
{
    setSystemSettings(server_->url(q("/r")), other_key_->publicKey());

    testing::internal::CaptureStderr();
    startWorker();
    waitForRequest(q("/r/stable.json.sig"));
    manager_.reset();
    QCoreApplication::processEvents();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(offers_.isEmpty());
    EXPECT_NE(log.find("File is not signed with a key we know:"), std::string::npos) << log;
    EXPECT_NE(log.find("Error while retrieving update information"), std::string::npos) << log;
    // A failed check is not tried again.
    EXPECT_EQ(server_->requests().count(q("/r/stable.json")), 1);
}

TEST_F(UpdateWorkerTest, StoppingDuringADownloadEmitsNothing)
{
    QByteArray rules = UpdateServer::rulesDocument(q("3.6.1"), q("3.7.0"));
    rules.append(QByteArray(512 * 1024, ' '));
    ASSERT_TRUE(server_->publish(q("r/stable.json"), rules, *default_key_));
    setSystemSettings(server_->url(q("/stall/r")), QByteArray());

    startWorker();
    ASSERT_TRUE(test::waitFor([&] { return !server_->requests().isEmpty(); }));

    // The checker sees the cancellation within one poll of its transfer loop; a lost one would
    // wait for the 60 s transfer limit.
    QElapsedTimer timer;
    timer.start();
    manager_.reset();
    EXPECT_LT(timer.elapsed(), 15000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(offers_.isEmpty());
}

}  // namespace
