#include "client/ui/desktop/script_runs.h"

#include "base/logging.h"
#include "messages/desktop_tools.h"

void ScriptRuns::request(int id)
{
    requested_.append(id);
}

ScriptRuns::Target ScriptRuns::target(int id, bool current_runs)
{
    if (current_runs)
        return Target::CURRENT;
    if (requested_.removeOne(id))
        return Target::NEW;
    LOG(LS_WARNING) << "Message for a script that was not requested:" << id;
    return Target::NONE;
}

ScriptRuns::Target ScriptRuns::output(int id, bool current_runs)
{
    if (id == stopped_id_)
        return Target::NONE;
    return target(id, current_runs);
}

ScriptRuns::Outcome ScriptRuns::result(int id, int status, bool current_runs)
{
    LOG(LS_INFO) << "Script" << id << "ended (status:" << status << ")";
    if (status == proto::tools::ScriptResult::STATUS_FINISHED)
    {
        if (id == stopped_id_)
        {
            stopped_id_ = -1;
            return Outcome::STOP_COMPLETE;
        }
        switch (target(id, current_runs))
        {
            case Target::CURRENT:
                return Outcome::FINISH_CURRENT;
            case Target::NEW:
                return Outcome::FINISH_NEW;
            case Target::NONE:
                return Outcome::IGNORED;
        }
    }

    if (!requested_.removeOne(id))
    {
        LOG(LS_WARNING) << "Result of a script that was not requested:" << id;
        return Outcome::IGNORED;
    }
    switch (status)
    {
        case proto::tools::ScriptResult::STATUS_NOT_STARTED:
            return Outcome::NOT_STARTED;
        case proto::tools::ScriptResult::STATUS_BUSY:
            return Outcome::BUSY;
        default:
            LOG(LS_WARNING) << "Unknown script status:"
                            << static_cast<proto::tools::ScriptResult_Status>(status);
            return Outcome::UNKNOWN_STATUS;
    }
}

bool ScriptRuns::closed(int id, bool finished)
{
    if (finished)
        return false;
    LOG(LS_INFO) << "Script Output window closed, stopping script" << id;
    stopped_id_ = id;
    return true;
}

void ScriptRuns::reset()
{
    stopped_id_ = -1;
    requested_.clear();
}
