#ifndef CLIENT_UI_PROGRESS_RUNNER_H
#define CLIENT_UI_PROGRESS_RUNNER_H

#include "base/sliced_runner.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>

class Database;
class QWidget;

// Runs one long operation behind a progress box: the backup and restore, the credentials files,
// the removal of many hosts. The operation runs on a thread of its own with that thread's own
// connection to the address book (closed when the thread ends); the GUI thread goes on painting
// and serving its sockets and timers in a nested event loop meanwhile.
//
// For the first moment (kDelay) no box shows, so that a small job does not flash one, and the
// window takes no clicks, keys or wheel turns: nothing of the window may start while the job
// runs. Then a modal box shows the job's stage text and its done of total, and a Cancel button
// that is enabled exactly while the job allows a cancel. The box keeps one width from the start,
// wide enough for its title and every text it can show, so Cancel never moves under the pointer.
//
// A quit of the application (the user's session ends, the system or another part of the program
// asks to quit) while the box shows is never lost and never turns silently into a cancel: when
// the job allows a cancel and has changed nothing yet, it is cancelled, a log line says so, and
// the quit goes ahead as soon as the job has stopped (the user asked to leave; a question now
// would hold up the end of the desktop session, and nothing is lost). Otherwise the box says that
// the application quits when the job is done, and the quit goes ahead then. A quit that ends the
// nested loop from outside (QCoreApplication::exit) is handled the same way, without a loop:
// the job is cancelled where it may be, and waited for.
//
// After the operation, |then| (if given) runs on the GUI thread in slices between turns of the
// loop, the box still up (rows of a view built from the operation's results); run() returns when
// it says it is done, so the caller never sees half-built results. A quit skips it.
//
// GUI thread only; a value on the caller's stack for the length of one job. At most one job runs
// at a time in the process (isRunning()); the box is modal to the whole application.
class ProgressRunner
{
    Q_DECLARE_TR_FUNCTIONS(ProgressRunner)

public:
    // What the box reads of a job and asks of it. The runner's own Progress is one; a job that
    // already keeps progress of its own (a service below the window) can hand the runner an
    // adapter instead (setSource). Read on the GUI thread while the job writes it on its own:
    // every implementation must be safe for that.
    class Source
    {
    public:
        virtual ~Source() = default;

        // The job's own numbering of its stages, handed back to the text function.
        virtual int stage() const = 0;
        // Units done of the stage's |total|; total 0 shows a busy bar.
        virtual qint64 done() const = 0;
        virtual qint64 total() const = 0;
        // Whether Cancel is offered now.
        virtual bool cancelAllowed() const = 0;
        // Whether the job has begun to change what it works on (a quit then waits for it).
        virtual bool hasChanges() const = 0;
        virtual bool isCancelled() const = 0;
        // Asks the job to stop; false when it may not stop now. With |unchanged_only| (a quit)
        // only a job that has changed nothing yet may stop.
        virtual bool cancel(bool unchanged_only) = 0;
    };

    // The job's side of the box: lock-free, written from the job's thread.
    class Progress final : public Source
    {
    public:
        // Enters |stage| with |total| units to go (0 when not known yet); done starts at 0.
        void setStage(int stage, qint64 total = 0);
        void setTotal(qint64 total);
        void setDone(qint64 done);
        // |count| units more; false once a cancel was asked for (stop at the next safe point).
        bool step(qint64 count = 1);
        // Whether the user may cancel from now on.
        void setCancelAllowed(bool allowed);
        // The job is about to change what it works on: from here a quit waits for it. |allowed|
        // says whether a Cancel by the user may still stop it (between records of an import)
        // or not (a write that must run to its end). False, and nothing changes, when a cancel
        // came first: the job then stops having changed nothing.
        bool beginChanges(bool cancel_allowed);

        int stage() const override;
        qint64 done() const override;
        qint64 total() const override;
        bool cancelAllowed() const override;
        bool hasChanges() const override;
        bool isCancelled() const override;
        bool cancel(bool unchanged_only) override;

    private:
        static constexpr quint32 kCancelAllowed = 0x1;
        static constexpr quint32 kChanges = 0x2;
        static constexpr quint32 kCancelled = 0x4;

        // The flags in one word, so that a cancel and the step into the changes cannot both
        // succeed.
        std::atomic<quint32> state_{kCancelAllowed};
        std::atomic<int> stage_{0};
        std::atomic<qint64> done_{0};
        std::atomic<qint64> total_{0};
    };

    // The box's text for a stage with its counts; called on the GUI thread.
    using Text = std::function<QString(int stage, qint64 done, qint64 total)>;
    // The job; runs on the runner's thread, with that thread's connection to the address book.
    using Operation = std::function<void(Database& database, Progress* progress)>;

    enum class Outcome
    {
        // The operation ran to its end (it may have failed on its own terms, which it reports
        // through the caller's variables).
        FINISHED = 0,
        // The user cancelled, or a quit cancelled it before it changed anything.
        CANCELLED = 1
    };

    // How long a job runs before its box shows. Tests shorten it.
    static constexpr std::chrono::milliseconds kDelay{500};
    static void setDelayForTesting(std::chrono::milliseconds delay);
    // Runs on the job's thread before each operation, with the box's source (tests; empty: none).
    static void setOperationStartForTesting(std::function<void(Source* source)> start);

    // The box is modal to |parent|'s window (not owned; may be null) and titled |title|; its
    // label shows |text| of the source's stage and counts.
    ProgressRunner(QWidget* parent, const QString& title, Text text);
    ~ProgressRunner();

    // Where the box reads the job's progress from, instead of the runner's Progress (not owned;
    // must outlive run()).
    void setSource(Source* source);
    // The stages the job can enter and the largest count its texts can show: the box's width is
    // fixed from these before it shows. Without them only the first stage is measured.
    void setStages(QList<int> stages, qint64 largest_count);
    // Whether Cancel is offered from the start (true by default); the job may change it.
    void setCancelAllowed(bool allowed);
    // GUI-thread work after the operation, under the same box (see above).
    void setThen(SlicedRunner::Step then);

    // Runs |operation| and returns when it has ended (and |then| with it).
    Outcome run(const Operation& operation);

    // Whether a quit arrived during run(); the quit goes ahead once run() has returned. A caller
    // then shows no more boxes (it logs what it would have said).
    bool quitRequested() const { return quit_requested_; }

    // Whether a job runs now (something that would start a second one answers that it is busy).
    static bool isRunning();

    // The width the box takes for |texts| and |title| (for tests).
    static int boxWidthFor(const QString& title, const QStringList& texts);

private:
    class Box;
    class QuitWatcher;

    QStringList widthTexts() const;

    QWidget* const parent_;
    const QString title_;
    const Text text_;
    Source* source_ = nullptr;
    QList<int> stages_;
    qint64 largest_count_ = 0;
    bool cancel_allowed_ = true;
    SlicedRunner::Step then_;
    bool quit_requested_ = false;

    Q_DISABLE_COPY_MOVE(ProgressRunner)
};

#endif  // CLIENT_UI_PROGRESS_RUNNER_H
