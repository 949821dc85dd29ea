#include "client/ui/router_admin/router_batch.h"

#include "client/ui/router_admin/router_page_frame.h"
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

// static
RouterSession* RouterBatch::confirmDisconnect(QWidget* page, const QString& question,
                                              const char* rows, int count)
{
    const QPointer<QWidget> alive(page);
    const MsgBox::StandardButton answer =
        MsgBox::question(page, question, MsgBox::Yes | MsgBox::No);
    if (!alive)
        return nullptr;
    if (answer != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Disconnect" << rows << "rejected by user";
        return nullptr;
    }

    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return nullptr;
    LOG(LS_INFO) << "[ACTION] Disconnect" << rows << "accepted by user:" << count;
    return session;
}
