#ifndef CLIENT_FILE_TRANSFER_FILE_ERROR_TEXT_H
#define CLIENT_FILE_TRANSFER_FILE_ERROR_TEXT_H

#include "client/file_transfer/file_walk.h"
#include "messages/file_transfer.pb.h"

#include <QString>

// The user text of a file request's result, translated. Any thread.
QString fileErrorToString(proto::file_transfer::ErrorCode error_code);

// The user text that names a bound of a copy's or a removal's walk, translated; empty for
// FileWalk::Limit::NONE. Any thread.
QString fileWalkLimitToString(FileWalk::Limit limit);

#endif  // CLIENT_FILE_TRANSFER_FILE_ERROR_TEXT_H
