#include "base/serialization.h"

#include "base/logging.h"

#include <google/protobuf/stubs/logging.h>

#include <limits>
#include <string_view>

namespace
{

// "void DesktopWindow::onScreenMessage(const QByteArray&)" -> "onScreenMessage", as LOG() names
// the function of its line.
std::string_view shortFunctionName(std::string_view pretty)
{
    const std::string_view head = pretty.substr(0, pretty.find('('));
    const size_t start = head.find_last_of(": ");
    return start == std::string_view::npos ? head : head.substr(start + 1);
}

}  // namespace

bool parseFromBytes(const void* data, size_t size, google::protobuf::MessageLite* message)
{
    CHECK(message);

    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
    {
        message->Clear();
        return false;
    }
    google::protobuf::LogSilencer silencer;
    return message->ParseFromArray(data, static_cast<int>(size));
}

bool parseMessage(const QByteArray& payload, google::protobuf::MessageLite* message,
                  const char* error_text, const Location& where)
{
    CHECK(message);

    // The reader's own line below is the one that counts.
    if (parseFromBytes(payload, message))
        return true;

    // Nothing half-parsed may linger in a message the reader keeps between payloads.
    message->Clear();
    if (shouldCreateLogMessage(LOG_LS_ERROR))
    {
        LogMessage(where.fileName(), where.lineNumber(),
                   shortFunctionName(where.functionName()), LOG_LS_ERROR)
                .stream()
            << error_text;
    }
    return false;
}
