#ifndef CLIENT_ROUTER_ROUTER_DIRECTORY_LIMITS_H
#define CLIENT_ROUTER_ROUTER_DIRECTORY_LIMITS_H

#include <QtGlobal>

// How much of the router's directory the client takes in at most, wherever it reads it (the
// management tab's tree, the agent tools). Far beyond any site's directory; the router is a peer,
// and what it sends past these is left out, with a note.
inline constexpr qsizetype kMaxRouterWorkspaces = 10000;
inline constexpr qsizetype kMaxRouterGroups = 100000;
// Group lists asked for at a time, so that a directory of many workspaces is read a few lists
// at a time rather than with one request per workspace at once.
inline constexpr int kRouterGroupListsInFlight = 4;

#endif  // CLIENT_ROUTER_ROUTER_DIRECTORY_LIMITS_H
