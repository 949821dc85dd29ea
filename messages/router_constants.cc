/*
 * Gives the router's error codes and command names their single definition, so that code which
 * includes the header shares one set of strings. The include is needed for linking: a const object
 * at namespace scope has internal linkage unless an earlier extern declaration gives it external
 * linkage.
 */
#include "messages/router_constants.h"

namespace proto::router
{

// These exact texts are what the ConstantStrings wire test expects, so a changed spelling fails
// there. Pointers to equal text need not be equal, so comparisons must look at the characters.
const char* const kErrorOk = "ok";
const char* const kErrorInvalidRequest = "invalid_request";
const char* const kErrorInternalError = "internal_error";
const char* const kErrorInvalidEntryId = "invalid_entry_id";
const char* const kErrorInvalidData = "invalid_data";
const char* const kErrorAlreadyExists = "already_exists";
const char* const kErrorNotFound = "not_found";
const char* const kErrorAccessDenied = "access_denied";
const char* const kErrorConflict = "conflict";
const char* const kErrorLostConnection = "lost_connection";
const char* const kErrorHostOffline = "host_offline";
const char* const kErrorKeyPoolEmpty = "key_pool_empty";
const char* const kErrorTooManyRequests = "too_many_requests";
const char* const kErrorLimitExceeded = "limit_exceeded";

const char* const kCommandHostDisconnect = "disconnect";
const char* const kCommandHostRemove = "remove";
const char* const kCommandHostModify = "modify";
const char* const kCommandHostUpdate = "update";
const char* const kCommandHostApprove = "approve";
const char* const kCommandRelayDisconnect = "disconnect";
const char* const kCommandClientDisconnect = "disconnect";
const char* const kCommandPeerDisconnect = "disconnect";
const char* const kCommandUserAdd = "add";
const char* const kCommandUserModify = "modify";
const char* const kCommandUserDelete = "delete";
const char* const kCommandUserResetOtp = "reset_otp";
const char* const kCommandUserTokenRevoke = "revoke";
const char* const kCommandWorkspaceAdd = "add";
const char* const kCommandWorkspaceModify = "modify";
const char* const kCommandWorkspaceDelete = "delete";
const char* const kCommandGroupAdd = "add";
const char* const kCommandGroupModify = "modify";
const char* const kCommandGroupDelete = "delete";

}  // namespace proto::router
