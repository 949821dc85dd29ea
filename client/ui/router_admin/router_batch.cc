#include "client/ui/router_admin/router_batch.h"

#include "common/text/router_error_text.h"
#include "messages/router_constants.h"

bool RouterBatch::onAnswer(const std::string& error_code)
{
    if (error_code != proto::router::kErrorOk)
    {
        ++failed;
        last_error_code = error_code;
    }
    --remaining;
    return remaining == 0;
}

QString RouterBatch::failureText(const std::function<QString(int)>& plural_text) const
{
    if (count == 1)
        return routerErrorText(last_error_code);
    return plural_text(failed);
}
