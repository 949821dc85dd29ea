#ifndef CLIENT_FILE_TRANSFER_FILE_ERROR_TEXT_H
#define CLIENT_FILE_TRANSFER_FILE_ERROR_TEXT_H

#include "messages/file_transfer.pb.h"

#include <QString>

// The user text of a file request's result, translated. Any thread.
QString fileErrorToString(proto::file_transfer::ErrorCode error_code);

#endif  // CLIENT_FILE_TRANSFER_FILE_ERROR_TEXT_H
