#ifndef COMMON_TEXT_ROUTER_ERROR_TEXT_H
#define COMMON_TEXT_ROUTER_ERROR_TEXT_H

#include <QString>

#include <string_view>

// The user's sentence for the error code a router reply carries, translated in the context
// "RouterError". "ok" gives an empty text; a code the client does not know, the empty code
// included, gives "Unknown error type.". Codes are compared byte for byte, length included.
QString routerErrorText(std::string_view code);

#endif  // COMMON_TEXT_ROUTER_ERROR_TEXT_H
