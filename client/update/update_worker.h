#ifndef CLIENT_UPDATE_UPDATE_WORKER_H
#define CLIENT_UPDATE_UPDATE_WORKER_H

#include "base/threading/worker.h"
#include "base/update/update_info.h"

#include <QPointer>
#include <QString>

class UpdateChecker;

// The client's one update check per start. In its prepare phase it reads whether the user wants
// checks, the address book's proxy and the system-wide update server and key; in its start phase
// it starts one UpdateChecker, and when that check offers a release it emits
// sig_updateAvailable, on which the main window opens the update dialog. No periodic check, no
// retry after a failure.
//
// An application-wide worker: made without a parent, owned by the application's WorkerManager;
// its hooks, slots and the checker it owns live on the worker's own thread.
class UpdateWorker : public Worker
{
    Q_OBJECT

public:
    UpdateWorker();
    // Reads the system-wide settings file of |system_settings_directory| instead of the
    // machine's own (tests use a private folder).
    explicit UpdateWorker(const QString& system_settings_directory);
    ~UpdateWorker() override;

Q_SIGNALS:
    // Emitted on the worker's thread, only for a value whose has_update is true.
    void sig_updateAvailable(const UpdateInfo& update_info);

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;

private Q_SLOTS:
    void onUpdateCheckFinished(const UpdateInfo& update_info);
    void onUpdateCheckFailed();

private:
    // Disconnects the checker and lets it go; deleting a running one cancels its check.
    void doDiscardChecker(bool now);

    const QString system_settings_directory_;  // empty: the machine's own file
    QPointer<UpdateChecker> checker_;

    Q_DISABLE_COPY(UpdateWorker)
};

#endif  // CLIENT_UPDATE_UPDATE_WORKER_H
