#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_BATCH_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_BATCH_H

#include <QString>

#include <functional>
#include <string>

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

    const int count;
    int remaining;
    int failed = 0;
    std::string last_error_code;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_BATCH_H
