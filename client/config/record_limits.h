#ifndef CLIENT_CONFIG_RECORD_LIMITS_H
#define CLIENT_CONFIG_RECORD_LIMITS_H

#include "base/crypto/secure_string.h"

#include <QString>
#include <QtGlobal>

#include <string>

// Lengths of record names and comments, in UTF-16 code units.
inline constexpr qsizetype kMaxNameLength = 64;
inline constexpr qsizetype kMaxCommentLength = 2048;

// A new random guid in the one form the address book accepts: lower case, no braces.
QString makeGuid();
// Whether |guid| is exactly the canonical text of a UUID (lower case, 8-4-4-4-12, no braces).
bool isCanonicalGuid(const QString& guid);

// Password text in and out of the storage messages, which carry it as UTF-8.
std::string secureToStdString(const SecureString& str);
SecureString secureFromStdString(const std::string& str);

#endif  // CLIENT_CONFIG_RECORD_LIMITS_H
