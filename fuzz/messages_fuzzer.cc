// Feeds arbitrary bytes to every message a peer, relay, STUN server, the router, a stored file or
// a synchronised record can hand us: parsing must never crash, a parsed message must survive a
// write and re-read unchanged, and its printer must handle whatever the parse produced.

#include "base/serialization.h"
#include "messages/chat.h"
#include "messages/desktop_audio.h"
#include "messages/desktop_clipboard.h"
#include "messages/desktop_control.h"
#include "messages/desktop_cursor.h"
#include "messages/desktop_file.h"
#include "messages/desktop_input.pb.h"
#include "messages/desktop_power.h"
#include "messages/desktop_screen.h"
#include "messages/desktop_tools.h"
#include "messages/desktop_user.pb.h"
#include "messages/desktop_video.h"
#include "messages/file_transfer.h"
#include "messages/key_exchange.h"
#include "messages/peer.h"
#include "messages/relay_peer.pb.h"
#include "messages/router_admin.h"
#include "messages/router_client.h"
#include "messages/router_manager.h"
#include "messages/router_sync.h"
#include "messages/storage.pb.h"
#include "messages/stun.pb.h"
#include "messages/task_manager.pb.h"
#include "messages/terminal.pb.h"

#include <QDebug>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

// Turns one input into a message, and is the step both wrappers below share. Rejected bytes yield
// a default-constructed message rather than an error, so a caller cannot tell the two apart and a
// printer then runs on an empty message.
template <typename Message>
Message parsed(const uint8_t* data, size_t size)
{
    Message message;
    // Rejection is an ordinary outcome for arbitrary bytes, not a failure. Returning a new object
    // drops whatever fields the parser had filled in before it gave up.
    if (!parseFromBytes(data, size, &message))
        return Message();

    // What we write back must read back the same (unknown fields included).
    const std::string first = message.SerializeAsString();
    Message again;
    // The comparison is between two serialisations, never with the input, because valid input need
    // not be in the form the writer produces. For example, 08 81 00 holds the value 1 in an
    // overlong varint and is written back as 08 01; the second write must then give 08 01 again.
    // abort() ends the process, so libFuzzer reports the input as a crash, and unlike assert() it
    // stays active when NDEBUG is defined.
    if (!parseFromBytes(first.data(), first.size(), &again) || again.SerializeAsString() != first)
        abort();
    return message;
}

// Instantiates only for a type that has a QDebug stream operator; one without it fails to compile
// here and belongs in parseOnly.
template <typename Message>
void parseAndPrint(const uint8_t* data, size_t size)
{
    const Message message = parsed<Message>(data, size);
    QString text;
    // Printing goes to a local string, which keeps the log quiet. The QDebug is a temporary, so it
    // is destroyed at the end of this statement, while the string it writes to still exists.
    QDebug(&text) << message;
}

template <typename Message>
void parseOnly(const uint8_t* data, size_t size)
{
    // The result is dropped on purpose: the round-trip check has already run inside the call.
    parsed<Message>(data, size);
}

}  // namespace

// Every type gets the same complete input, with no selector byte, so one corpus entry exercises
// all the parsers. C linkage keeps the name unmangled for libFuzzer to link against.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{

    parseAndPrint<proto::peer::HostToClient>(data, size);
    parseAndPrint<proto::peer::ClientToHost>(data, size);
    parseAndPrint<proto::key_exchange::ClientHello>(data, size);
    parseAndPrint<proto::key_exchange::ServerHello>(data, size);
    parseAndPrint<proto::key_exchange::SrpIdentify>(data, size);
    parseAndPrint<proto::key_exchange::SrpServerKeyExchange>(data, size);
    parseAndPrint<proto::key_exchange::SrpClientKeyExchange>(data, size);
    parseAndPrint<proto::key_exchange::SessionChallenge>(data, size);
    parseAndPrint<proto::key_exchange::SessionResponse>(data, size);
    parseAndPrint<proto::control::HostToClient>(data, size);
    parseAndPrint<proto::control::ClientToHost>(data, size);
    parseAndPrint<proto::screen::HostToClient>(data, size);
    parseAndPrint<proto::screen::ClientToHost>(data, size);
    parseAndPrint<proto::video::HostToClient>(data, size);
    parseAndPrint<proto::video::ClientToHost>(data, size);
    parseAndPrint<proto::cursor::HostToClient>(data, size);
    parseAndPrint<proto::clipboard::HostToClient>(data, size);
    parseAndPrint<proto::clipboard::ClientToHost>(data, size);
    // A nested message, named Outer_Inner by protoc. Parsing it directly spares the fuzzer from
    // first having to build a valid outer message around it.
    parseAndPrint<proto::clipboard::Event_FileList>(data, size);
    parseAndPrint<proto::audio::HostToClient>(data, size);
    parseAndPrint<proto::audio::ClientToHost>(data, size);
    parseAndPrint<proto::power::ClientToHost>(data, size);
    parseAndPrint<proto::file::Message>(data, size);
    parseAndPrint<proto::tools::HostToClient>(data, size);
    parseAndPrint<proto::tools::ClientToHost>(data, size);
    parseAndPrint<proto::file_transfer::Request>(data, size);
    parseAndPrint<proto::file_transfer::Reply>(data, size);
    parseAndPrint<proto::chat::Chat>(data, size);
    parseAndPrint<proto::router::ClientToRouter>(data, size);
    parseAndPrint<proto::router::RouterToClient>(data, size);
    parseAndPrint<proto::router::AdminToRouter>(data, size);
    parseAndPrint<proto::router::RouterToAdmin>(data, size);
    parseAndPrint<proto::router::ManagerToRouter>(data, size);
    parseAndPrint<proto::router::RouterToManager>(data, size);
    parseAndPrint<proto::router::SyncToRouter>(data, size);
    parseAndPrint<proto::router::RouterToSync>(data, size);
    parseAndPrint<proto::router::SyncCredential>(data, size);
    parseAndPrint<proto::router::SyncProfile>(data, size);
    parseAndPrint<proto::router::SyncRouterHost>(data, size);
    parseAndPrint<proto::router::SyncLocalGroup>(data, size);
    parseAndPrint<proto::router::SyncLocalHost>(data, size);
    // From here on the types come from plain generated .pb.h headers, so they get the round-trip
    // check without printing.
    parseOnly<proto::input::ClientToHost>(data, size);
    parseOnly<proto::user::ClientToHost>(data, size);
    parseOnly<proto::task_manager::HostToClient>(data, size);
    parseOnly<proto::task_manager::ClientToHost>(data, size);
    parseOnly<proto::terminal::HostToClient>(data, size);
    parseOnly<proto::terminal::ClientToHost>(data, size);
    parseOnly<proto::relay::PeerToRelay>(data, size);
    parseOnly<proto::relay::PeerToRelay_Secret>(data, size);
    parseOnly<proto::stun::PeerToStun>(data, size);
    parseOnly<proto::stun::StunToPeer>(data, size);
    parseOnly<proto::storage::HostBlob>(data, size);
    parseOnly<proto::storage::CredentialBlob>(data, size);
    parseOnly<proto::storage::RouterBlob>(data, size);
    parseOnly<proto::storage::ProxyBlob>(data, size);
    parseOnly<proto::storage::ProfileData>(data, size);
    parseOnly<proto::storage::GroupData>(data, size);
    parseOnly<proto::storage::BackupFile>(data, size);
    parseOnly<proto::storage::BackupFile_Content>(data, size);
    parseOnly<proto::storage::CredentialFile>(data, size);
    parseOnly<proto::storage::CredentialFile_Content>(data, size);
    // Zero lets libFuzzer keep the input in its corpus, including input that every parser
    // rejected.
    return 0;
}
