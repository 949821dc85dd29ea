#ifndef CLIENT_UI_DESKTOP_SCRIPT_RUNS_H
#define CLIENT_UI_DESKTOP_SCRIPT_RUNS_H

#include <QList>

// The life of the scripts a desktop window starts on the host, as the client sees it: a run is
// requested (its id waits, once per request), shown (its first output or result opens an output
// window and takes one waiting id), then finished, stopped by closing its window while it runs
// (its later output is dropped until the host reports the end), or refused by the host. Decides
// what each message of the tools channel does; the window carries the decisions out.
//
// GUI thread; a member of the desktop window.
class ScriptRuns
{
public:
    // Where a script's output or finish goes.
    enum class Target
    {
        NONE,     // Dropped.
        CURRENT,  // The tracked output window, which shows this script and still runs.
        NEW       // A new output window for the script, tracked from now on.
    };

    enum class Outcome
    {
        IGNORED,         // Not requested: dropped with a warning.
        STOP_COMPLETE,   // The stopped script ended; nothing to show.
        FINISH_CURRENT,  // The tracked window is set finished.
        FINISH_NEW,      // A new window opens, already finished.
        NOT_STARTED,     // Warn that the host could not run the script.
        BUSY,            // Warn that another script runs on the host.
        UNKNOWN_STATUS   // Logged only.
    };

    void request(int id);

    // |current_runs|: the tracked output window exists, shows |id| and has not finished.
    Target output(int id, bool current_runs);
    Outcome result(int id, int status, bool current_runs);
    // The output window of |id| closed; true when the script still ran, so it is to be stopped.
    bool closed(int id, bool finished);

    // A new connection: nothing is waiting, nothing is stopped.
    void reset();

    int stoppedId() const { return stopped_id_; }
    const QList<int>& requestedIds() const { return requested_; }

private:
    Target target(int id, bool current_runs);

    QList<int> requested_;
    int stopped_id_ = -1;
};

#endif  // CLIENT_UI_DESKTOP_SCRIPT_RUNS_H
