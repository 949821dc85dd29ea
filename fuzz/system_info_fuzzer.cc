// Feeds arbitrary bytes to the system-information reply and request: parsing must never crash,
// a parsed message must survive a write and re-read unchanged (unknown fields included), and its
// printers must handle whatever the parse produced, in both spacing modes.

#include "messages/system_info.h"

#include <QDebug>
#include <QString>

#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

template <typename Message>
void parseWriteAndPrint(const uint8_t* data, size_t size)
{
    Message message;
    if (!message.ParseFromArray(data, static_cast<int>(size)))
        return;

    const std::string first = message.SerializeAsString();
    if (first.size() != message.ByteSizeLong())
        abort();
    Message again;
    if (!again.ParseFromString(first) || again.SerializeAsString() != first)
        abort();

    QString text;
    QDebug(&text) << message;
    QDebug(&text).nospace().noquote() << message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An object, not a pointer nobody reads: the optimiser drops such a pointer and the leak
    // checker then reports the silencer it pointed to.
    static google::protobuf::LogSilencer silencer;

    parseWriteAndPrint<proto::system_info::SystemInfo>(data, size);
    parseWriteAndPrint<proto::system_info::SystemInfoRequest>(data, size);
    return 0;
}
