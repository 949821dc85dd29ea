// The life of host scripts as the desktop window sees it, as one table of tools-channel events
// played against a stand-in for the tracked output window.

#include "client/ui/desktop/script_runs.h"

#include "messages/desktop_tools.pb.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;
using Outcome = ScriptRuns::Outcome;
using Target = ScriptRuns::Target;

constexpr int kFinished = proto::tools::ScriptResult::STATUS_FINISHED;
constexpr int kNotStarted = proto::tools::ScriptResult::STATUS_NOT_STARTED;
constexpr int kBusy = proto::tools::ScriptResult::STATUS_BUSY;

// The tracked output window as the desktop window keeps it.
struct Window
{
    int id = -1;
    bool finished = false;
    bool open = false;
    int opened = 0;  // Windows made so far.

    bool runs(int script) const { return open && id == script && !finished; }
    void apply(Target target, int script)
    {
        if (target == Target::NEW)
        {
            *this = {script, false, true, opened + 1};
        }
    }
};

enum class Event
{
    REQUEST,
    OUTPUT,
    RESULT,
    CLOSE,
    RESET
};

struct Step
{
    const char* what;
    Event event;
    int id = 0;
    int status = kFinished;
    // Expected:
    std::variant<std::monostate, Target, Outcome, bool> answer = {};
    QList<int> requested = {};
    int stopped = -1;
    int windows = 0;  // Windows opened so far.
    const char* log = nullptr;
};

void play(const std::vector<Step>& steps)
{
    ScriptRuns runs;
    Window window;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        std::variant<std::monostate, Target, Outcome, bool> answer;
        const QString log = test::capturedLog(
            [&]()
            {
                switch (step.event)
                {
                    case Event::REQUEST:
                        runs.request(step.id);
                        break;
                    case Event::OUTPUT:
                    {
                        const Target target = runs.output(step.id, window.runs(step.id));
                        window.apply(target, step.id);
                        answer = target;
                        break;
                    }
                    case Event::RESULT:
                    {
                        const Outcome outcome =
                            runs.result(step.id, step.status, window.runs(step.id));
                        if (outcome == Outcome::FINISH_NEW)
                            window.apply(Target::NEW, step.id);
                        if (outcome == Outcome::FINISH_NEW || outcome == Outcome::FINISH_CURRENT)
                            window.finished = true;
                        answer = outcome;
                        break;
                    }
                    case Event::CLOSE:
                        answer = runs.closed(window.id, window.finished);
                        window.open = false;
                        break;
                    case Event::RESET:
                        if (window.open)
                            runs.closed(window.id, window.finished);
                        window.open = false;
                        runs.reset();
                        break;
                }
            });
        EXPECT_EQ(answer, step.answer);
        // As vectors: comparing two empty QList<int> hands memcmp a null pointer.
        EXPECT_EQ(std::vector<int>(runs.requestedIds().begin(), runs.requestedIds().end()),
                  std::vector<int>(step.requested.begin(), step.requested.end()));
        EXPECT_EQ(runs.stoppedId(), step.stopped);
        EXPECT_EQ(window.opened, step.windows);
        if (step.log)
        {
            EXPECT_TRUE(log.contains(QString::fromUtf8(step.log))) << log.toStdString();
        }
    }
}

TEST(ScriptRunsTest, RunTwiceStopAndFinish)
{
    play({
        {"script 7 requested", Event::REQUEST, 7, kFinished, {}, {7}},
        {"requested again before any output", Event::REQUEST, 7, kFinished, {}, {7, 7}},
        {"first output opens one window", Event::OUTPUT, 7, kFinished, Target::NEW, {7}, -1, 1},
        {"more output goes to it", Event::OUTPUT, 7, kFinished, Target::CURRENT, {7}, -1, 1},
        {"output of a script never started",
         Event::OUTPUT,
         8,
         kFinished,
         Target::NONE,
         {7},
         -1,
         1,
         "Message for a script that was not requested: 8"},
        {"closed while running: stop",
         Event::CLOSE,
         7,
         kFinished,
         true,
         {7},
         7,
         1,
         "Script Output window closed, stopping script 7"},
        {"later output of the stopped script",
         Event::OUTPUT,
         7,
         kFinished,
         Target::NONE,
         {7},
         7,
         1},
        {"its end only clears the stop",
         Event::RESULT,
         7,
         kFinished,
         Outcome::STOP_COMPLETE,
         {7},
         -1,
         1,
         "Script 7 ended (status: 0 )"},
        {"the second run's output opens a window",
         Event::OUTPUT,
         7,
         kFinished,
         Target::NEW,
         {},
         -1,
         2},
        {"and its end finishes it",
         Event::RESULT,
         7,
         kFinished,
         Outcome::FINISH_CURRENT,
         {},
         -1,
         2},
        {"closing a finished window stops nothing", Event::CLOSE, 7, kFinished, false, {}, -1, 2},
        {"a late result of a finished script",
         Event::RESULT,
         7,
         kFinished,
         Outcome::IGNORED,
         {},
         -1,
         2,
         "Message for a script that was not requested: 7"},
    });
}

TEST(ScriptRunsTest, RefusalsAndResultsWithoutOutput)
{
    play({
        {"script 3 requested", Event::REQUEST, 3, kFinished, {}, {3}},
        {"finished without output: an empty finished window",
         Event::RESULT,
         3,
         kFinished,
         Outcome::FINISH_NEW,
         {},
         -1,
         1},
        {"script 4 requested", Event::REQUEST, 4, kFinished, {}, {4}, -1, 1},
        {"busy", Event::RESULT, 4, kBusy, Outcome::BUSY, {}, -1, 1},
        {"script 4 requested again", Event::REQUEST, 4, kFinished, {}, {4}, -1, 1},
        {"not started", Event::RESULT, 4, kNotStarted, Outcome::NOT_STARTED, {}, -1, 1},
        {"a refusal nobody asked for",
         Event::RESULT,
         4,
         kBusy,
         Outcome::IGNORED,
         {},
         -1,
         1,
         "Result of a script that was not requested: 4"},
        {"script 5 requested", Event::REQUEST, 5, kFinished, {}, {5}, -1, 1},
        {"an unknown status",
         Event::RESULT,
         5,
         9,
         Outcome::UNKNOWN_STATUS,
         {},
         -1,
         1,
         "Unknown script status:"},
    });
}

TEST(ScriptRunsTest, ResetForgetsWaitingAndStoppedScripts)
{
    play({
        {"script 1 requested", Event::REQUEST, 1, kFinished, {}, {1}},
        {"script 2 requested", Event::REQUEST, 2, kFinished, {}, {1, 2}},
        {"script 1 shows", Event::OUTPUT, 1, kFinished, Target::NEW, {2}, -1, 1},
        {"the session resets: its window closes, stopping it, then all is forgotten",
         Event::RESET,
         0,
         kFinished,
         {},
         {},
         -1,
         1,
         "Script Output window closed, stopping script 1"},
        {"output of script 2 after the reset",
         Event::OUTPUT,
         2,
         kFinished,
         Target::NONE,
         {},
         -1,
         1},
    });
}

}  // namespace
