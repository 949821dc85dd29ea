#include "client/update/update_worker.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/update/update_checker.h"
#include "client/config/proxy_config.h"
#include "client/settings/system_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/settings_store.h"

#include <memory>

namespace
{

const char kPackage[] = "client";

}  // namespace

UpdateWorker::UpdateWorker() : UpdateWorker(QString()) {}

UpdateWorker::UpdateWorker(const QString& system_settings_directory)
    : Worker(Thread::ASIO, std::chrono::milliseconds(0)),
      system_settings_directory_(system_settings_directory)
{
    LOG(LS_INFO) << "Ctor";
}

UpdateWorker::~UpdateWorker()
{
    LOG(LS_INFO) << "Dtor";
    // onStop has let the checker go; one still held here (the worker never ran) goes with the
    // worker as its child, which cancels and joins it.
    if (checker_)
        checker_->disconnect(this);
}

void UpdateWorker::onPrepare()
{
    DCHECK_ON_OBJECT_THREAD(this);

    UserSettings user_settings;
    if (!user_settings.isCheckUpdatesEnabled())
    {
        LOG(LS_INFO) << "Update check is disabled";
        return;
    }

    ProxyConfig proxy;
    if (SettingsStore(Database::instance()).proxyConfig(&proxy) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config, update check is skipped";
        return;
    }

    std::unique_ptr<SystemSettings> system_settings =
        system_settings_directory_.isEmpty()
            ? std::make_unique<SystemSettings>()
            : std::make_unique<SystemSettings>(system_settings_directory_);
    const QByteArray public_key = system_settings->updatePublicKey();

    if (checker_)
        doDiscardChecker(false);
    checker_ =
        new UpdateChecker(user_settings.updateChannel(), QString::fromLatin1(kPackage), this);
    checker_->setServer(system_settings->updateServer());
    checker_->setProxy(proxy);
    // A key of the machine's own replaces the built-in one: the default key is no longer taken.
    if (!public_key.isEmpty())
        checker_->setPublicKeys({public_key});

    connect(checker_.data(), &UpdateChecker::sig_checkFinished, this,
            &UpdateWorker::onUpdateCheckFinished);
    connect(checker_.data(), &UpdateChecker::sig_checkFailed, this,
            &UpdateWorker::onUpdateCheckFailed);
}

void UpdateWorker::onStart()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!checker_)
        return;
    LOG(LS_INFO) << "Start checking for updates";
    checker_->start(QThread::InheritPriority);
}

void UpdateWorker::onStop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The event loop is ending, so a deferred delete might never run: the checker goes now,
    // which interrupts a check still under way and waits for its thread.
    if (checker_)
        doDiscardChecker(true);
}

void UpdateWorker::onUpdateCheckFinished(const UpdateInfo& update_info)
{
    DCHECK_ON_OBJECT_THREAD(this);
    doDiscardChecker(false);

    if (update_info.has_update)
    {
        LOG(LS_INFO) << "New version available:" << update_info.version.toString();
        Q_EMIT sig_updateAvailable(update_info);
        return;
    }
    LOG(LS_INFO) << "No updates available";
}

void UpdateWorker::onUpdateCheckFailed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    doDiscardChecker(false);
    LOG(LS_ERROR) << "Error while retrieving update information";
}

void UpdateWorker::doDiscardChecker(bool now)
{
    UpdateChecker* checker = checker_.data();
    checker_.clear();
    if (!checker)
        return;
    checker->disconnect(this);
    if (now)
        delete checker;
    else
        checker->deleteLater();
}
