#ifndef CLIENT_ROUTER_ROUTER_HOSTS_CLEANER_H
#define CLIENT_ROUTER_ROUTER_HOSTS_CLEANER_H

#include "base/threading/thread_checker.h"

#include <QObject>

// A one-shot job after each sign-in: asks the router about a small batch of router hosts whose
// locally kept data has not been checked for a week, and removes that data for the hosts the
// router answers "not_found" (handing the removal to synchronisation). Every other answer,
// "lost_connection" included, leaves a host alone; its check time was renewed before it was
// asked, so it comes up again a week later. sig_finished ends the run exactly once.
//
// Lives on the GUI thread; a child of the router controller, which deletes it on sig_finished.
// Answers that arrive after it is gone are dropped.
class RouterHostsCleaner : public QObject
{
    Q_OBJECT

public:
    explicit RouterHostsCleaner(QObject* parent = nullptr);
    ~RouterHostsCleaner() override;

    // Called once; a second call only logs.
    void start();

Q_SIGNALS:
    void sig_finished();

private:
    void onHostStatus(quint64 host_id, const std::string& error_code);

    qint64 remaining_ = 0;
    bool started_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(RouterHostsCleaner)
};

#endif  // CLIENT_ROUTER_ROUTER_HOSTS_CLEANER_H
