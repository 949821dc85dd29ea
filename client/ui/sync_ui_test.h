#ifndef CLIENT_UI_SYNC_UI_TEST_H
#define CLIENT_UI_SYNC_UI_TEST_H

#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <algorithm>

// An unlocked address book with its settings files, a router controller and a sync worker that
// records the record exchanges asked of it: the surroundings of the vault's and the profiles'
// windows.
class SyncUiTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
        // The controller looks for the sync worker only beside a router worker.
        startWorkers();
        makeController();
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
    }

    // The record exchanges asked for so far. A marker call queued behind them shows when every
    // earlier request has reached the worker.
    int exchanges()
    {
        router_test::RecordingSyncWorker* worker = sync_worker_;
        worker->post([worker]() { worker->onSyncEnabledChanged(); });
        const size_t markers = ++markers_;
        EXPECT_TRUE(test::waitFor(
            [&]()
            {
                const std::vector<std::string> calls = syncCalls();
                return size_t(std::count(calls.begin(), calls.end(), "sync_enabled")) >= markers;
            }));
        const std::vector<std::string> calls = syncCalls();
        return int(std::count(calls.begin(), calls.end(), "exchange"));
    }

private:
    size_t markers_ = 0;
};

#endif  // CLIENT_UI_SYNC_UI_TEST_H
