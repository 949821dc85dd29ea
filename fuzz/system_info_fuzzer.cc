// Feeds arbitrary bytes to the system-information reply and request: parsing must never crash,
// a parsed message must survive a write and re-read unchanged (unknown fields included), and its
// printers must handle whatever the parse produced, in both spacing modes.

#include "base/serialization.h"
#include "messages/system_info.h"

#include <QDebug>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

template <typename Message>
void parseWriteAndPrint(const uint8_t* data, size_t size)
{
    Message message;
    if (!parseFromBytes(data, size, &message))
        return;

    const std::string first = message.SerializeAsString();
    if (first.size() != message.ByteSizeLong())
        abort();
    Message again;
    if (!parseFromBytes(first.data(), first.size(), &again) || again.SerializeAsString() != first)
        abort();

    QString text;
    QDebug(&text) << message;
    QDebug(&text).nospace().noquote() << message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{

    parseWriteAndPrint<proto::system_info::SystemInfo>(data, size);
    parseWriteAndPrint<proto::system_info::SystemInfoRequest>(data, size);
    return 0;
}
