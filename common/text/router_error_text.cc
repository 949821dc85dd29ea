/*
 * Turns a router's error code into a translated sentence through a fixed table. The table holds
 * English source texts that are only marked for translation; routerErrorText translates the
 * matching one at the call, so a newly installed translator takes effect on the next call. Success
 * is dealt with before the table, and a code without an entry gets a general sentence.
 */
#include "common/text/router_error_text.h"

#include "messages/router_constants.h"

#include <QCoreApplication>

namespace
{

struct ErrorText
{
    // Address of the constant, which is itself a pointer to the code's characters; the lookup
    // reads it through *entry.code.
    const char* const* code;
    // Source text and also the key into the translation file: after a change of wording here the
    // old translation is no longer found.
    const char* text;
};

// Pointers to the constants rather than copies, so this table cannot drift from the codes the
// router session compares against.
const ErrorText kErrorTexts[] = {
    {&proto::router::kErrorInvalidRequest,
     QT_TRANSLATE_NOOP("RouterError", "The router rejected the request.")},
    {&proto::router::kErrorInternalError,
     QT_TRANSLATE_NOOP("RouterError", "Unknown internal error.")},
    {&proto::router::kErrorInvalidEntryId, QT_TRANSLATE_NOOP("RouterError", "Invalid entry id.")},
    {&proto::router::kErrorInvalidData,
     QT_TRANSLATE_NOOP("RouterError", "Invalid data was passed.")},
    {&proto::router::kErrorAlreadyExists,
     QT_TRANSLATE_NOOP("RouterError", "A record with the specified name already exists.")},
    {&proto::router::kErrorNotFound,
     QT_TRANSLATE_NOOP("RouterError", "Record not found. The list may be out of date.")},
    {&proto::router::kErrorAccessDenied, QT_TRANSLATE_NOOP("RouterError", "Access denied.")},
    {&proto::router::kErrorConflict,
     QT_TRANSLATE_NOOP("RouterError",
                       "The data has changed on the router. Refresh the list and try again.")},
    {&proto::router::kErrorLostConnection,
     QT_TRANSLATE_NOOP("RouterError", "Connection to the router lost.")},
    {&proto::router::kErrorHostOffline,
     QT_TRANSLATE_NOOP("RouterError", "The host with the specified ID is not online.")},
    {&proto::router::kErrorKeyPoolEmpty,
     QT_TRANSLATE_NOOP("RouterError", "There are no relays available or the key pool is empty.")},
    {&proto::router::kErrorTooManyRequests,
     QT_TRANSLATE_NOOP("RouterError", "Too many connection requests. Try again later.")},
    {&proto::router::kErrorLimitExceeded,
     QT_TRANSLATE_NOOP("RouterError", "The limit on the number of records has been reached.")},
};

}  // namespace

QString routerErrorText(std::string_view code)
{
    // Success has no sentence, whatever a translation file says about "ok".
    if (code == std::string_view(proto::router::kErrorOk))
        return QString();

    for (const ErrorText& entry : kErrorTexts)
    {
        // Comparing as std::string_view takes in the length, so "not_foun" does not match
        // "not_found".
        if (code == std::string_view(*entry.code))
            return QCoreApplication::translate("RouterError", entry.text);
    }
    return QCoreApplication::translate("RouterError", "Unknown error type.");
}
