#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_FILE_WORK_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_FILE_WORK_H

#include "base/sliced_runner.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

class QWidget;

// Runs one long step of the credentials file dialogs (a file read or written, a pass over the
// vault) on a thread of its own while a modal progress box keeps the window answering, and
// returns when the step has ended. The step must not touch widgets; it reaches the address book
// through its own thread's connection (Database::instance() on that thread), which closes when
// the thread ends. What it hands back, it writes into variables of the caller, which reads them
// once run() has returned. What must be done on the GUI thread with those results (the rows of a
// tree made) may follow, in slices, with the box still up.
//
// Called on the GUI thread; the box belongs to the call.
class CredentialFileWork
{
public:
    // What the step has done so far, told by the step from its thread and shown by the box.
    class Progress
    {
    public:
        // |total| steps to go; 0 (the start) shows a busy bar.
        void setTotal(qint64 total) { total_.store(total, std::memory_order_relaxed); }
        void setDone(qint64 done) { done_.store(done, std::memory_order_relaxed); }

        qint64 total() const { return total_.load(std::memory_order_relaxed); }
        qint64 done() const { return done_.load(std::memory_order_relaxed); }

    private:
        std::atomic<qint64> total_{0};
        std::atomic<qint64> done_{0};
    };

    using Step = std::function<void(Progress* progress)>;

    // Shows |text| in a box modal to |parent| (not owned) while |step| runs, and returns when it
    // has ended. The box has no cancel button: the steps either change nothing until they end or
    // change what they are told to one record at a time, as the user asked.
    //
    // When |step| has ended, |then| (if any) runs on the GUI thread in slices between turns of
    // the loop, the box still up, and run() returns when it says it is done: what it builds from
    // the step's results is whole by then, and the user cannot reach the half-built parts
    // meanwhile.
    static void run(QWidget* parent, const QString& text, const Step& step,
                    const SlicedRunner::Step& then = {});

private:
    CredentialFileWork() = delete;
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_FILE_WORK_H
