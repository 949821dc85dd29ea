#ifndef MESSAGES_ROUTER_CONSTANTS_H
#define MESSAGES_ROUTER_CONSTANTS_H

// The strings that router replies carry in error_code and that administration and manager
// requests carry in command_name. They are compared exactly and case-sensitively. Several command
// names share a string ("disconnect", "add", "modify", "delete"): the message type tells the
// operations apart.

namespace proto::router
{

// Error codes. Only kErrorOk means success; an empty code is a failure like any other.
extern const char* const kErrorOk;
extern const char* const kErrorInvalidRequest;
extern const char* const kErrorInternalError;
extern const char* const kErrorInvalidEntryId;
extern const char* const kErrorInvalidData;
extern const char* const kErrorAlreadyExists;
extern const char* const kErrorNotFound;
extern const char* const kErrorAccessDenied;
extern const char* const kErrorConflict;
// Never sent by the router: the client answers every pending request with it when the router
// session ends.
extern const char* const kErrorLostConnection;
extern const char* const kErrorHostOffline;
extern const char* const kErrorKeyPoolEmpty;
extern const char* const kErrorTooManyRequests;
extern const char* const kErrorLimitExceeded;

// Command names.
extern const char* const kCommandHostDisconnect;
extern const char* const kCommandHostRemove;
extern const char* const kCommandHostModify;
extern const char* const kCommandHostUpdate;
extern const char* const kCommandHostApprove;
extern const char* const kCommandRelayDisconnect;
extern const char* const kCommandClientDisconnect;
extern const char* const kCommandPeerDisconnect;
extern const char* const kCommandUserAdd;
extern const char* const kCommandUserModify;
extern const char* const kCommandUserDelete;
extern const char* const kCommandUserResetOtp;
extern const char* const kCommandUserTokenRevoke;
extern const char* const kCommandWorkspaceAdd;
extern const char* const kCommandWorkspaceModify;
extern const char* const kCommandWorkspaceDelete;
extern const char* const kCommandGroupAdd;
extern const char* const kCommandGroupModify;
extern const char* const kCommandGroupDelete;

}  // namespace proto::router

#endif  // MESSAGES_ROUTER_CONSTANTS_H
