#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_BATCH_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_BATCH_H

#include "base/logging.h"
#include "base/memory/shared_pointer.h"
#include "client/router/router_callback.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class RouterSession;

// The tally of one bulk command: one request per selected row goes out at once, and the reply
// callbacks share this record (through a SharedPointer) so that the last answer can sum up the
// whole batch in one message. A batch whose page is gone is never completed: its callbacks are
// dropped with the page and the record with the last of them.
//
// GUI thread only.
struct RouterBatch
{
    explicit RouterBatch(int count) : count(count), remaining(count) {}

    // Counts one answer; true when it was the last one awaited.
    bool onAnswer(const std::string& error_code);

    // The single row's router text, or the plural text of the failure count.
    QString failureText(const std::function<QString(int)>& plural_text) const;

    // Sends one request per id of |ids| at once through |send_one|, which hands the id and the
    // reply callback (owned by |page|) to a session method. Each refusal goes to |log_refusal|;
    // after the last answer a warning over |page| says |failure_text| of the batch when any was
    // refused, and |done| runs if the page is still there.
    template <class Result, class Id>
    static void send(QWidget* page, const QList<Id>& ids,
                     const std::function<void(Id, RouterCallback<Result>)>& send_one,
                     const std::function<void(Id, const Result&)>& log_refusal,
                     const std::function<QString(const RouterBatch&)>& failure_text,
                     const std::function<void()>& done)
    {
        SharedPointer<RouterBatch> batch(new RouterBatch(static_cast<int>(ids.size())));
        for (const Id id : ids)
        {
            send_one(id,
                     {page, [page, batch, id, log_refusal, failure_text, done](const Result& result)
                      {
                          if (result.error_code() != proto::router::kErrorOk)
                              log_refusal(id, result);
                          if (!batch->onAnswer(result.error_code()))
                              return;
                          const QPointer<QWidget> alive(page);
                          if (batch->failed > 0)
                              MsgBox::warning(page, failure_text(*batch), MsgBox::Ok);
                          if (alive)
                              done();
                      }});
        }
    }

    // The clients and relays pages' disconnect of their selected rows, |ids|: asks |question| over
    // |page|, and on Yes, with the page and an administrator's session still there, sends one
    // |disconnect| per id through that session as send() does. |rows| and |row| name the rows in
    // the log ("[ACTION] Disconnect <rows> accepted by user: <count>", "<Row> <id> was not
    // disconnected: <code>"); |failure_text| says how many of several were refused.
    template <class Result>
    static void disconnect(QWidget* page, const QList<qint64>& ids, const QString& question,
                           const char* rows, const char* row,
                           void (RouterSession::*disconnect)(qint64, RouterCallback<Result>),
                           const std::function<QString(int failed)>& failure_text,
                           const std::function<void()>& done)
    {
        RouterSession* session =
            confirmDisconnect(page, question, rows, static_cast<int>(ids.size()));
        if (!session)
            return;
        send<Result, qint64>(
            page, ids,
            [session, disconnect](qint64 id, RouterCallback<Result> callback)
            { (session->*disconnect)(id, std::move(callback)); },
            [row](qint64 id, const Result& result)
            {
                LOG(LS_ERROR) << row << id << "was not disconnected:"
                              << QString::fromStdString(result.error_code());
            },
            [failure_text](const RouterBatch& batch) { return batch.failureText(failure_text); },
            done);
    }

    const int count;
    int remaining;
    int failed = 0;
    std::string last_error_code;

private:
    // The question and its answer in the log; the administrator's session on Yes, else null.
    static RouterSession* confirmDisconnect(QWidget* page, const QString& question,
                                            const char* rows, int count);
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_BATCH_H
