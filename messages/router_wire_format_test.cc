/*
 * Pins the bytes that router messages have on the wire, so that both ends of a connection keep
 * understanding each other. Three functions build a table of named messages, one per envelope
 * member plus some payloads, which is compared with what an independent Python encoder produces.
 * Other tests spell out short encodings byte by byte, check that default messages take no bytes,
 * and feed the parser input that is unpacked, unknown, damaged or cut short. The fill helpers give
 * nested messages the same values wherever they appear, so changing one affects several entries
 * and the reference table along with them.
 */
#include "messages/reference_encoder_test_util.h"
#include "messages/router.pb.h"
#include "messages/router_admin.pb.h"
#include "messages/router_client.pb.h"
#include "messages/router_constants.h"
#include "messages/router_manager.pb.h"
#include "messages/router_peer.pb.h"
#include "messages/router_sync.pb.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

using namespace proto::router;

// Takes the length from the list, so zero bytes survive; a literal such as "\x0A\x00" passed as a
// C string would lose its last byte.
std::string bytes(std::initializer_list<uint8_t> list)
{
    return std::string(list.begin(), list.end());
}

// Comparisons go through hexadecimal text because a failed check on raw bytes would print
// unreadable characters.
QByteArray hex(const std::string& data)
{
    return QByteArray::fromStdString(data).toHex();
}

// 2^63 + 1, or 9223372036854775809, which does not fit a signed 64-bit integer. With bit 63 set
// its varint needs the full ten bytes, since each byte carries seven bits.
const uint64_t kAboveInt64 = (uint64_t{1} << 63) + 1;
// Parentheses matter: this is sixteen bytes of 0x07, while braces would make a string of the two
// characters 16 and 7.
const std::string kStorageId(16, '\x07');

// Leaves revision unset, so it takes no bytes in the encoded version.
void fillVersion(proto::peer::Version* v)
{
    v->set_major(2);
    v->set_minor(7);
    v->set_patch(1);
}

// Combines values that are easy to get wrong: a host id above the signed range, a negative group
// id and a name with a two-byte UTF-8 character.
void fillHost(Host* h)
{
    h->set_revision(4);
    h->set_host_id(kAboveInt64);
    h->set_workspace_id(2);
    h->set_group_id(-1);
    // The name has four characters but five bytes, and the length prefix on the wire counts bytes.
    // The escape \xBC ends before the r, which is no hexadecimal digit.
    h->set_display_name("B\xC3\xBCro");
    h->set_computer_name("pc");
    h->set_last_connect(1700000000);
    h->set_online(true);
}

// Leaves parent_id at its default, so the encoded group has no parent field.
void fillGroup(Group* g)
{
    g->set_revision(1);
    g->set_entry_id(5);
    g->set_name("Servers");
    g->set_comment("c");
}

// 300 needs two varint bytes, AC 02, so the packed list of members is three bytes long for two
// ids.
void fillWorkspace(Workspace* w)
{
    w->set_revision(2);
    w->set_entry_id(3);
    w->set_name("Main");
    w->add_user_id(1);
    w->add_user_id(300);
}

void fillUser(User* u)
{
    u->set_entry_id(6);
    u->set_name("ann");
    u->set_group("8192");
    u->set_salt(std::string(4, '\x01'));
    u->set_verifier(std::string(3, '\x02'));
    // sessions is a bit set, so several session types go into one number with |.
    u->set_sessions(SESSION_TYPE_ADMIN | SESSION_TYPE_MANAGER);
    u->set_flags(1);
    u->set_otp_active(true);
    u->set_email("a@b");
}

void fillPeer(Peer* p)
{
    p->set_peer_id(11);
    p->set_status(Peer::STATUS_ACTIVE);
    p->set_client_address("1.2.3.4");
    p->set_host_id(42);
    // 2^33 does not fit in 32 bits; a counter cut to that size would be written as nothing at all,
    // because its low 32 bits are zero.
    p->set_bytes_transferred(int64_t{1} << 33);
    p->set_duration(60);
    p->set_idle_time(-1);
}

// Each field has its own fill byte and length, so two fields swapped by mistake give different
// bytes.
void fillStorageKey(SyncStorageKey* k)
{
    k->set_salt(std::string(32, '\x01'));
    k->set_verifier(std::string(28, '\x02'));
    k->set_data(std::string(60, '\x03'));
}

// One entry per envelope member: |fill| sets the member of a fresh envelope.
template <typename Envelope>
void add(GoldenBuilders* b, const std::string& name, std::function<void(Envelope*)> fill)
{
    (*b)[name] = [fill]
    {
        // A new message for each call, so running an entry twice gives the same bytes. fill is
        // captured by copy because the closure stays in the map after add has returned.
        Envelope m;
        fill(&m);
        return m.SerializeAsString();
    };
}

// Covers what a client sends and what the router answers. The names are the keys shared with the
// reference encoder. Where a request has its answer here, both use the same request id, such as 2
// for connection_request and connection_offer, though nothing checks that pairing.
GoldenBuilders clientChannel()
{
    GoldenBuilders b;
    using Out = ClientToRouter;
    using In = RouterToClient;
    add<Out>(&b, "client.two_factor_response",
             [](Out* m) { m->mutable_two_factor_response()->set_token(std::string(32, '\x5a')); });
    add<Out>(&b, "client.change_password_request",
             [](Out* m)
             {
                 auto* r = m->mutable_change_password_request();
                 r->set_request_id(1);
                 r->set_salt(std::string(64, '\x11'));
                 r->set_verifier("\x12\x13\x14");
             });
    add<Out>(&b, "client.connection_request",
             [](Out* m)
             {
                 auto* r = m->mutable_connection_request();
                 r->set_request_id(2);
                 r->set_host_id(123456789);
                 // Session types come from the peer schema, not from the SessionType of
                 // proto::router that the using directive brings in.
                 r->set_session_type(proto::peer::SESSION_TYPE_FILE_TRANSFER);
             });
    add<Out>(&b, "client.check_host_status",
             [](Out* m)
             {
                 m->mutable_check_host_status()->set_request_id(3);
                 // The largest host id: nine bytes FF and a last byte 01 as a varint.
                 m->mutable_check_host_status()->set_host_id(UINT64_MAX);
             });
    add<Out>(&b, "client.host_list_request",
             [](Out* m)
             {
                 auto* r = m->mutable_host_list_request();
                 r->set_request_id(4);
                 r->set_mode(HostListRequest::MODE_ALL);
                 r->set_offset(100);
                 r->set_count(100);
                 r->set_group_id(-1);
                 // Calling mutable_filter() again returns the same sub-message, so both lines add
                 // to one filter; the same holds for sort.
                 r->mutable_filter()->add_workspace_id(7);
                 r->mutable_filter()->set_host_id("12 3");
                 r->mutable_sort()->set_field(HostSort::FIELD_LAST_CONNECT);
                 r->mutable_sort()->set_descending(true);
             });
    add<Out>(&b, "client.host_search_request",
             [](Out* m)
             {
                 auto* r = m->mutable_host_search_request();
                 r->set_request_id(5);
                 r->set_query("\xC3\xBC");
                 r->set_count(1);
             });
    add<Out>(&b, "client.temp_host_list_request",
             [](Out* m)
             {
                 auto* r = m->mutable_temp_host_list_request();
                 r->set_request_id(6);
                 r->set_count(50);
                 r->set_portable(true);
             });
    add<Out>(&b, "client.workspace_list_request",
             [](Out* m) { m->mutable_workspace_list_request()->set_request_id(7); });
    add<Out>(&b, "client.group_list_request",
             [](Out* m)
             {
                 m->mutable_group_list_request()->set_request_id(8);
                 m->mutable_group_list_request()->set_workspace_id(3);
             });

    add<In>(&b, "client.two_factor_challenge",
            [](In* m)
            {
                auto* r = m->mutable_two_factor_challenge();
                r->set_mode(TWO_FACTOR_MODE_ENROLL);
                r->set_otpauth_uri("otpauth://totp/x?secret=AB");
                r->set_code_rejected(true);
                r->set_blocked_seconds(-5);
            });
    add<In>(&b, "client.login_result",
            [](In* m)
            {
                auto* r = m->mutable_login_result();
                r->set_new_token(std::string(32, '\x33'));
                r->set_user_id(9);
                r->set_user_guid("0000-1");
            });
    add<In>(&b, "client.notification",
            [](In* m)
            {
                m->mutable_notification()->set_hosts_dirty(true);
                // Flags left false take no bytes; the parser reads them back as false.
                m->mutable_notification()->set_groups_dirty(true);
            });
    add<In>(&b, "client.change_password_result",
            [](In* m)
            {
                m->mutable_change_password_result()->set_request_id(1);
                m->mutable_change_password_result()->set_error_code(kErrorAccessDenied);
            });
    add<In>(&b, "client.connection_offer",
            [](In* m)
            {
                auto* r = m->mutable_connection_offer();
                r->set_request_id(2);
                r->set_error_code(kErrorOk);
                // relay, its key and stun_info are separate nested messages; each is created by
                // the first mutable_ call that touches it, so the relay is present as soon as its
                // host is set.
                r->mutable_relay()->set_host("relay.example");
                r->mutable_relay()->set_port(8060);
                auto* k = r->mutable_relay()->mutable_key();
                k->set_key_id(3);
                k->set_type(RelayKey::TYPE_X25519);
                k->set_encryption(RelayKey::ENCRYPTION_AES256_GCM);
                k->set_public_key(std::string(32, '\x44'));
                k->set_iv(std::string(12, '\x55'));
                r->mutable_relay()->set_secret(std::string(40, '\x66'));
                r->mutable_stun_info()->set_version(1);
                r->mutable_stun_info()->set_host("stun.example");
                r->mutable_stun_info()->set_port(3478);
            });
    add<In>(&b, "client.host_status",
            [](In* m)
            {
                m->mutable_host_status()->set_request_id(3);
                m->mutable_host_status()->set_error_code(kErrorOk);
                fillVersion(m->mutable_host_status()->mutable_version());
            });
    add<In>(&b, "client.host_list",
            [](In* m)
            {
                auto* r = m->mutable_host_list();
                r->set_request_id(4);
                r->set_error_code(kErrorOk);
                r->set_workspace_id(2);
                r->set_group_id(-1);
                // total_count is independent of how many hosts the message carries: 250 against
                // the two added below.
                r->set_total_count(250);
                fillHost(r->add_host());
                // A host without a single field set. As an element of a repeated field it is still
                // written, as a tag and a length of zero, so the receiver counts two hosts.
                r->add_host();
            });
    add<In>(&b, "client.host_search_result",
            [](In* m)
            {
                auto* r = m->mutable_host_search_result();
                r->set_request_id(5);
                r->set_error_code(kErrorOk);
                r->set_total_count(1);
                fillHost(r->add_host());
            });
    add<In>(&b, "client.temp_host_list",
            [](In* m)
            {
                auto* r = m->mutable_temp_host_list();
                r->set_request_id(6);
                r->set_error_code(kErrorOk);
                r->set_total_count(1);
                auto* t = r->add_host();
                t->set_temp_id(912345678);
                t->set_computer_name("qs");
                t->set_portable(true);
                t->set_connect_time(1700000001);
            });
    add<In>(&b, "client.workspace_list",
            [](In* m)
            {
                m->mutable_workspace_list()->set_request_id(7);
                m->mutable_workspace_list()->set_error_code(kErrorOk);
                fillWorkspace(m->mutable_workspace_list()->add_workspace());
            });
    add<In>(&b, "client.group_list",
            [](In* m)
            {
                auto* r = m->mutable_group_list();
                r->set_request_id(8);
                r->set_error_code(kErrorOk);
                r->set_workspace_id(3);
                fillGroup(r->add_group());
            });
    return b;
}

// The same pattern for the administration channel, thirteen requests and thirteen answers. The
// command texts come from the shared constants, so "disconnect" appears under relay_request,
// client_request and peer_request alike, and only the envelope member tells them apart.
GoldenBuilders adminChannel()
{
    GoldenBuilders b;
    using Out = AdminToRouter;
    using In = RouterToAdmin;
    add<Out>(&b, "admin.relay_list_request",
             [](Out* m) { m->mutable_relay_list_request()->set_request_id(5); });
    add<Out>(&b, "admin.relay_request",
             [](Out* m)
             {
                 m->mutable_relay_request()->set_request_id(7);
                 m->mutable_relay_request()->set_command_name(kCommandRelayDisconnect);
                 m->mutable_relay_request()->set_entry_id(3);
             });
    add<Out>(&b, "admin.host_request",
             [](Out* m)
             {
                 m->mutable_host_request()->set_request_id(9);
                 m->mutable_host_request()->set_command_name(kCommandHostApprove);
                 // An approval here names the host by id alone; the rest of the host message stays
                 // unset and unwritten.
                 m->mutable_host_request()->mutable_host()->set_host_id(912345678);
             });
    add<Out>(&b, "admin.client_list_request",
             [](Out* m)
             {
                 m->mutable_client_list_request()->set_request_id(4);
                 m->mutable_client_list_request()->set_count(50);
             });
    add<Out>(&b, "admin.client_request",
             [](Out* m)
             {
                 m->mutable_client_request()->set_request_id(10);
                 m->mutable_client_request()->set_command_name(kCommandClientDisconnect);
                 m->mutable_client_request()->set_entry_id(12);
             });
    add<Out>(&b, "admin.user_list_request",
             [](Out* m)
             {
                 m->mutable_user_list_request()->set_request_id(11);
                 m->mutable_user_list_request()->set_name("ann");
             });
    add<Out>(&b, "admin.user_request",
             [](Out* m)
             {
                 m->mutable_user_request()->set_request_id(12);
                 m->mutable_user_request()->set_command_name(kCommandUserAdd);
                 fillUser(m->mutable_user_request()->mutable_user());
             });
    add<Out>(&b, "admin.user_token_list_request",
             [](Out* m)
             {
                 m->mutable_user_token_list_request()->set_request_id(13);
                 m->mutable_user_token_list_request()->set_user_id(6);
             });
    add<Out>(&b, "admin.user_token_request",
             [](Out* m)
             {
                 auto* r = m->mutable_user_token_request();
                 r->set_request_id(9);
                 r->set_command_name(kCommandUserTokenRevoke);
                 r->set_user_id(2);
                 r->add_token_id(3);
                 r->add_token_id(300);
             });
    add<Out>(&b, "admin.peer_request",
             [](Out* m)
             {
                 auto* r = m->mutable_peer_request();
                 r->set_request_id(14);
                 r->set_command_name(kCommandPeerDisconnect);
                 r->set_relay_id(3);
                 r->set_peer_id(11);
             });
    add<Out>(&b, "admin.workspace_request",
             [](Out* m)
             {
                 m->mutable_workspace_request()->set_request_id(15);
                 m->mutable_workspace_request()->set_command_name(kCommandWorkspaceModify);
                 fillWorkspace(m->mutable_workspace_request()->mutable_workspace());
             });
    add<Out>(&b, "admin.host_telemetry_request",
             [](Out* m)
             {
                 m->mutable_host_telemetry_request()->set_request_id(1);
                 m->mutable_host_telemetry_request()->set_host_id(123456);
             });
    add<Out>(&b, "admin.access_log_list_request",
             [](Out* m)
             {
                 auto* r = m->mutable_access_log_list_request();
                 r->set_request_id(16);
                 r->set_offset(100);
                 r->set_count(100);
                 // The answer further down repeats this 999 in its own max_entry_id, with one
                 // entry whose id is exactly that.
                 r->set_max_entry_id(999);
                 auto* f = r->mutable_filter();
                 f->set_time_from(1700000000);
                 // One day, 86400 seconds, after time_from.
                 f->set_time_to(1700086400);
                 f->set_user_name("ann");
                 f->set_session_type(proto::peer::SESSION_TYPE_TERMINAL);
             });

    add<In>(&b, "admin.relay_list",
            [](In* m)
            {
                auto* r = m->mutable_relay_list();
                r->set_request_id(5);
                r->set_error_code(kErrorOk);
                auto* i = r->add_relay();
                i->set_entry_id(3);
                i->set_timepoint(1700000000);
                i->set_ip_address("10.0.0.1");
                fillVersion(i->mutable_version());
                i->set_os_name("Linux");
                i->set_computer_name("relay");
                i->set_architecture("x86_64");
                i->set_pool_size(64);
                // The peer is added before the uptime is set, but the order of the calls does not
                // matter: fields are written by field number.
                fillPeer(i->mutable_statistics()->add_peer());
                i->mutable_statistics()->set_uptime(3600);
                // A second relay with an id alone: its version and statistics are absent, not
                // empty, and leave no bytes.
                r->add_relay()->set_entry_id(4);
            });
    add<In>(&b, "admin.relay_result",
            [](In* m)
            {
                m->mutable_relay_result()->set_request_id(7);
                m->mutable_relay_result()->set_command_name(kCommandRelayDisconnect);
                m->mutable_relay_result()->set_error_code(kErrorOk);
            });
    add<In>(&b, "admin.host_result",
            [](In* m)
            {
                m->mutable_host_result()->set_request_id(9);
                m->mutable_host_result()->set_command_name(kCommandHostApprove);
                m->mutable_host_result()->set_error_code(kErrorNotFound);
            });
    add<In>(&b, "admin.client_list",
            [](In* m)
            {
                auto* r = m->mutable_client_list();
                r->set_request_id(4);
                r->set_error_code(kErrorOk);
                r->set_total_count(1);
                auto* c = r->add_client();
                c->set_entry_id(12);
                c->set_timepoint(1);
                c->set_ip_address("::1");
                fillVersion(c->mutable_version());
                c->set_os_name("Debian");
                c->set_computer_name("ws");
                c->set_architecture("arm64");
                c->set_user_name("ann");
            });
    add<In>(&b, "admin.client_result",
            [](In* m)
            {
                m->mutable_client_result()->set_request_id(10);
                m->mutable_client_result()->set_command_name(kCommandClientDisconnect);
                m->mutable_client_result()->set_error_code(kErrorOk);
            });
    add<In>(&b, "admin.user_list",
            [](In* m)
            {
                m->mutable_user_list()->set_request_id(11);
                m->mutable_user_list()->set_error_code(kErrorOk);
                m->mutable_user_list()->set_total_count(1);
                fillUser(m->mutable_user_list()->add_user());
            });
    add<In>(&b, "admin.user_result",
            [](In* m)
            {
                m->mutable_user_result()->set_request_id(12);
                m->mutable_user_result()->set_command_name(kCommandUserAdd);
                m->mutable_user_result()->set_error_code(kErrorAlreadyExists);
            });
    add<In>(&b, "admin.user_token_list",
            [](In* m)
            {
                auto* r = m->mutable_user_token_list();
                r->set_request_id(13);
                r->set_error_code(kErrorOk);
                r->set_user_id(6);
                // Refers to the first token listed below; token_id 3 is the other one.
                r->set_current_token_id(300);
                auto* t = r->add_token();
                t->set_token_id(300);
                t->set_created_at(1);
                t->set_address("::1");
                r->add_token()->set_token_id(3);
            });
    add<In>(&b, "admin.user_token_result",
            [](In* m)
            {
                m->mutable_user_token_result()->set_request_id(9);
                m->mutable_user_token_result()->set_command_name(kCommandUserTokenRevoke);
                m->mutable_user_token_result()->set_error_code(kErrorOk);
            });
    add<In>(&b, "admin.peer_result",
            [](In* m)
            {
                m->mutable_peer_result()->set_request_id(14);
                // No error code is set. The field is then missing on the wire and reads back as an
                // empty string, which is not kErrorOk.
                m->mutable_peer_result()->set_command_name(kCommandPeerDisconnect);
            });
    add<In>(&b, "admin.workspace_result",
            [](In* m)
            {
                auto* r = m->mutable_workspace_result();
                r->set_request_id(15);
                // The request with id 15 used the modify command. These entries test encodings one
                // by one and need not form a valid exchange.
                r->set_command_name(kCommandWorkspaceAdd);
                r->set_error_code(kErrorOk);
                r->set_entry_id(8);
            });
    add<In>(&b, "admin.host_telemetry_result",
            [](In* m)
            {
                auto* r = m->mutable_host_telemetry_result();
                r->set_request_id(1);
                r->set_error_code(kErrorOk);
                r->set_host_id(123456);
                // The JSON travels as one string of nine bytes; the message layer does not look
                // inside it.
                r->set_json("{\"cpu\":1}");
            });
    add<In>(&b, "admin.access_log_list",
            [](In* m)
            {
                auto* r = m->mutable_access_log_list();
                r->set_request_id(16);
                r->set_error_code(kErrorOk);
                // Takes three varint bytes, since it lies between 2^14 and 2^21.
                r->set_total_count(1000001);
                r->set_max_entry_id(999);
                auto* e = r->add_entry();
                e->set_entry_id(999);
                e->set_time(1700000000);
                e->set_user_id(6);
                e->set_user_name("ann");
                e->set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
                e->set_client_address("::1");
                e->set_client_computer_name("ws");
                e->set_client_os_name("Debian");
                // Here the version is text, unlike the Version message used for relays and
                // connected clients.
                e->set_client_version("2.7.1");
                e->set_host_id(kAboveInt64);
                e->set_host_computer_name("pc");
                e->set_host_address("10.0.0.2");
            });
    return b;
}

// The three channel functions return separate tables that are merged later, so the name prefixes
// must keep them apart. Two channels and five bare payloads share this one; add takes the message
// type as its template argument, which is why a payload without an envelope fits as well.
GoldenBuilders managerAndSyncChannels()
{
    GoldenBuilders b;
    add<ManagerToRouter>(&b, "manager.host_request",
                         [](ManagerToRouter* m)
                         {
                             m->mutable_host_request()->set_request_id(17);
                             m->mutable_host_request()->set_command_name(kCommandHostModify);
                             fillHost(m->mutable_host_request()->mutable_host());
                         });
    add<ManagerToRouter>(&b, "manager.group_request",
                         [](ManagerToRouter* m)
                         {
                             auto* r = m->mutable_group_request();
                             r->set_request_id(18);
                             r->set_command_name(kCommandGroupDelete);
                             r->set_workspace_id(3);
                             // The group holds its entry id alone; FixedVectors spells out a
                             // message of the same shape byte by byte.
                             r->mutable_group()->set_entry_id(5);
                         });
    add<RouterToManager>(&b, "manager.host_result",
                         [](RouterToManager* m)
                         {
                             m->mutable_host_result()->set_request_id(17);
                             m->mutable_host_result()->set_command_name(kCommandHostModify);
                             m->mutable_host_result()->set_error_code(kErrorConflict);
                         });
    add<RouterToManager>(&b, "manager.group_result",
                         [](RouterToManager* m)
                         {
                             auto* r = m->mutable_group_result();
                             r->set_request_id(18);
                             r->set_command_name(kCommandGroupDelete);
                             r->set_error_code(kErrorOk);
                             r->set_entry_id(5);
                         });

    add<SyncToRouter>(&b, "sync.storage_info_request",
                      [](SyncToRouter* m)
                      { m->mutable_storage_info_request()->set_request_id(1); });
    add<SyncToRouter>(&b, "sync.storage_key_request",
                      [](SyncToRouter* m)
                      {
                          auto* r = m->mutable_storage_key_request();
                          r->set_request_id(2);
                          r->set_mode(SyncStorageKeyRequest::MODE_MODIFY);
                          r->set_storage_id(kStorageId);
                          r->set_key_revision(4);
                          fillStorageKey(r->mutable_key());
                      });
    add<SyncToRouter>(&b, "sync.record_list_request",
                      [](SyncToRouter* m)
                      {
                          auto* r = m->mutable_record_list_request();
                          r->set_request_id(3);
                          r->set_storage_id(kStorageId);
                          r->set_type(SYNC_DATA_TYPE_LOCAL_GROUPS);
                          r->set_revision(12);
                          r->set_count(100);
                      });
    add<SyncToRouter>(&b, "sync.record_request",
                      [](SyncToRouter* m)
                      {
                          auto* r = m->mutable_record_request();
                          r->set_request_id(4);
                          r->set_storage_id(kStorageId);
                          // One live and one deleted record in the same request. The live one has
                          // no revision set, which leaves the field off the wire; the deleted one
                          // has a revision but no data.
                          auto* live = r->add_record();
                          live->set_type(SYNC_DATA_TYPE_LOCAL_HOSTS);
                          live->set_id("guid-1");
                          // Not valid text: a zero byte and FF. The data field is bytes, so
                          // neither is rejected or cut off.
                          live->set_data(bytes({0x00, 0xFF}));
                          auto* deleted = r->add_record();
                          deleted->set_revision(7);
                          deleted->set_type(SYNC_DATA_TYPE_CREDENTIALS);
                          deleted->set_id("guid-2");
                          deleted->set_deleted(true);
                      });
    add<RouterToSync>(&b, "sync.storage_info",
                      [](RouterToSync* m)
                      {
                          auto* r = m->mutable_storage_info();
                          r->set_request_id(1);
                          r->set_error_code(kErrorOk);
                          r->set_storage_id(kStorageId);
                          r->set_reset(true);
                          r->set_revision(40);
                          r->set_key_revision(4);
                          fillStorageKey(r->mutable_key());
                      });
    add<RouterToSync>(&b, "sync.record_list",
                      [](RouterToSync* m)
                      {
                          auto* r = m->mutable_record_list();
                          r->set_request_id(3);
                          r->set_error_code(kErrorOk);
                          r->set_revision(41);
                          r->set_current_time(1700000000);
                          r->set_has_more(true);
                          auto* record = r->add_record();
                          record->set_revision(13);
                          record->set_time(1700000000);
                          record->set_type(SYNC_DATA_TYPE_LOCAL_GROUPS);
                          record->set_id("g");
                          record->set_data("\x10");
                      });
    add<RouterToSync>(&b, "sync.record_result",
                      [](RouterToSync* m)
                      {
                          auto* r = m->mutable_record_result();
                          r->set_request_id(4);
                          r->set_error_code(kErrorOk);
                          r->set_revision(42);
                          r->add_record_revision(43);
                          // A zero inside a repeated field is written, as one byte 00. Only a
                          // single field at its default is left out, so the positions of the
                          // revisions are kept.
                          r->add_record_revision(0);
                          // 2^40 takes six varint bytes, 80 five times and then 20, so the packed
                          // field holds eight bytes in all.
                          r->add_record_revision(int64_t{1} << 40);
                      });
    add<RouterToSync>(&b, "sync.storage_notification",
                      [](RouterToSync* m) { m->mutable_storage_notification()->set_revision(44); });

    // From here the messages are encoded on their own, without an envelope.
    add<SyncCredential>(&b, "sync.credential",
                        [](SyncCredential* m)
                        {
                            m->set_type(1);
                            m->set_display_name("Admin");
                            m->set_username("root");
                            m->set_password("p\xC3\xA4ss");
                        });
    add<SyncProfile>(&b, "sync.profile",
                     [](SyncProfile* m)
                     {
                         m->set_udp_methods(31);
                         // The chain creates desktop and then preferred_size inside it; the calls
                         // below go to the same desktop.
                         m->mutable_desktop()->mutable_preferred_size()->set_width(1920);
                         m->mutable_desktop()->set_audio(true);
                         m->mutable_desktop()->set_quality(10);
                     });
    add<SyncRouterHost>(&b, "sync.router_host",
                        [](SyncRouterHost* m)
                        {
                            m->set_username("admin");
                            m->set_password("pw");
                            m->set_credential_guid("c1");
                            m->set_os_credential_guid("c2");
                            m->set_profile_guid("p1");
                        });
    add<SyncLocalGroup>(&b, "sync.local_group",
                        [](SyncLocalGroup* m)
                        {
                            m->set_name("Servers");
                            m->set_comment("rack 2");
                        });
    add<SyncLocalHost>(&b, "sync.local_host",
                       [](SyncLocalHost* m)
                       {
                           m->set_group_guid("g1");
                           m->set_name("web");
                           m->set_address("10.0.0.5:8050");
                           m->set_username("root");
                           m->set_password("pw");
                           m->set_credential_guid("c1");
                           m->set_os_credential_guid("c2");
                           m->set_profile_guid("p1");
                           m->set_create_time(-1);
                       });
    return b;
}

TEST(RouterMessagesWireTest, EnvelopesAndPayloadsMatchIndependentEncoder)
{
    GoldenBuilders all = clientChannel();
    // merge() moves over only entries whose name is not there yet. A clash would stay behind
    // without notice, and the count below would then fall short of 63.
    all.merge(adminChannel());
    all.merge(managerAndSyncChannels());
    // 20 client, 26 administration, 4 manager and 8 sync members make 58. A failed count ends the
    // test before the reference encoder is started.
    ASSERT_EQ(all.size(), 63u);  // 58 envelope members and the 5 payloads
    expectSameAsReferenceEncoder("router", all);
}

// Takes the base class, so one function serves the different message types in the cases below.
std::string serialized(const google::protobuf::MessageLite& message)
{
    return message.SerializeAsString();
}

// The expected bytes are written out here, so this test needs no Python. A one-byte tag is the
// field number times eight plus the wire type, 0 for a varint and 2 for anything with a length
// prefix: 0x12 is field 2 with a length. What is left out matters as much as what is written,
// since a reader cannot tell a plain field at its default from a missing one.
TEST(RouterMessagesWireTest, FixedVectors)
{
    struct Vector
    {
        const char* name;
        std::function<std::string()> build;
        std::string expected;
    };
    // Ten characters, which is the 0x0A in front of it in the expected bytes.
    const std::string disconnect = "disconnect";
    const std::vector<Vector> vectors = {
        {"relay list request 5",
         []
         {
             AdminToRouter m;
             // 0A 02 opens field 1 with two bytes inside; 08 05 is the request id.
             m.mutable_relay_list_request()->set_request_id(5);
             return serialized(m);
         },
         bytes({0x0A, 0x02, 0x08, 0x05})},
        {"relay list request 0: the member is still written",
         []
         {
             AdminToRouter m;
             // Creating the member is enough: it goes out as a tag and a zero length, and the
             // receiver can still see which request was made.
             m.mutable_relay_list_request();
             return serialized(m);
         },
         bytes({0x0A, 0x00})},
        {"relay disconnect",
         []
         {
             AdminToRouter m;
             // The length 0x10 covers sixteen bytes: two for the request id, two for the command's
             // tag and length, ten of text and two for the entry id.
             m.mutable_relay_request()->set_request_id(7);
             m.mutable_relay_request()->set_command_name(kCommandRelayDisconnect);
             m.mutable_relay_request()->set_entry_id(3);
             return serialized(m);
         },
         bytes({0x12, 0x10, 0x08, 0x07, 0x12, 0x0A}) + disconnect + bytes({0x18, 0x03})},
        {"first page of clients: offset 0 not written",
         []
         {
             ClientListRequest m;
             m.set_request_id(4);
             // Setting zero explicitly has the same effect as not setting it: the bytes go from
             // field 1 straight to field 3.
             m.set_offset(0);
             m.set_count(50);
             return serialized(m);
         },
         bytes({0x08, 0x04, 0x18, 0x32})},
        {"revoke two tokens: one packed field 4 last",
         []
         {
             UserTokenRequest m;
             m.set_request_id(9);
             m.set_command_name(kCommandUserTokenRevoke);
             m.set_user_id(2);
             m.add_token_id(3);
             // 300 is 2 * 128 + 44. The low seven bits go first with the continuation bit added,
             // 44 + 128 = 0xAC, then 02. With 03 before it the packed length is 3.
             m.add_token_id(300);
             return serialized(m);
         },
         bytes({0x08, 0x09, 0x12, 0x06}) + "revoke" +
             bytes({0x18, 0x02, 0x22, 0x03, 0x03, 0xAC, 0x02})},
        {"revoke nothing: an empty list is not written",
         []
         {
             UserTokenRequest m;
             m.set_request_id(9);
             return serialized(m);
         },
         bytes({0x08, 0x09})},
        {"access log filter with every filter off is still written",
         []
         {
             AccessLogListRequest m;
             // Calling the accessor marks the filter as present, so 2A 00 is written; an absent
             // filter would leave no bytes.
             m.mutable_filter();
             return serialized(m);
         },
         bytes({0x2A, 0x00})},
        {"session type -1 as a ten-byte varint",
         []
         {
             AccessLogEntry m;
             // A negative enum number is widened to 64 bits before encoding, so it costs nine
             // bytes FF and one 01 instead of five bytes.
             m.set_session_type(static_cast<proto::peer::SessionType>(-1));
             return serialized(m);
         },
         bytes({0x28, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"telemetry of host 123456",
         []
         {
             HostTelemetryRequest m;
             m.set_request_id(1);
             // 123456 in groups of seven bits, lowest first, is 64, 68 and 7; the first two get
             // the continuation bit and become C0 and C4.
             m.set_host_id(123456);
             return serialized(m);
         },
         bytes({0x08, 0x01, 0x10, 0xC0, 0xC4, 0x07})},
        {"empty two-factor response inside its envelope",
         []
         {
             ClientToRouter m;
             m.mutable_two_factor_response();
             return serialized(m);
         },
         bytes({0x0A, 0x00})},
        {"group delete carries the group with its entry id alone",
         []
         {
             ManagerToRouter m;
             m.mutable_group_request()->set_command_name(kCommandGroupDelete);
             // Length 0x0C is eight bytes for the command and four for the group: 22 02 for the
             // group itself and 10 05 for its entry id.
             m.mutable_group_request()->mutable_group()->set_entry_id(5);
             return serialized(m);
         },
         bytes({0x12, 0x0C, 0x12, 0x06}) + "delete" + bytes({0x22, 0x02, 0x10, 0x05})},
        {"a default group is written when set",
         []
         {
             GroupRequest m;
             m.mutable_group();
             return serialized(m);
         },
         bytes({0x22, 0x00})},
        {"new workspace: no entry id, no members",
         []
         {
             Workspace m;
             m.set_name("W");
             return serialized(m);
         },
         bytes({0x1A, 0x01, 'W'})},
        {"offer with an empty stun server",
         []
         {
             ConnectionOffer m;
             m.set_error_code(kErrorOk);
             // relay is not touched, so field 3 is missing, while the empty stun_info still
             // appears as 22 00.
             m.mutable_stun_info();
             return serialized(m);
         },
         bytes({0x12, 0x02, 'o', 'k', 0x22, 0x00})},
        {"record list of credentials from revision 0 writes the type only",
         []
         {
             SyncRecordListRequest m;
             m.set_type(SYNC_DATA_TYPE_CREDENTIALS);
             // The type is written because credentials is number 1, not the default 0. Revision 0
             // leaves no bytes, so asking from the start looks like not naming a revision.
             m.set_revision(0);
             return serialized(m);
         },
         bytes({0x18, 0x01})},
        {"creating the storage writes no storage id and no key revision",
         []
         {
             SyncStorageKeyRequest m;
             m.set_mode(SyncStorageKeyRequest::MODE_CREATE);
             // Nested lengths: 2A 03 wraps the key, and 0A 01 inside it wraps the one-byte salt.
             m.mutable_key()->set_salt("s");
             return serialized(m);
         },
         bytes({0x10, 0x01, 0x2A, 0x03, 0x0A, 0x01, 's'})},
        {"a deleted record has no data; revision 0 is not written",
         []
         {
             SyncRecord m;
             m.set_type(SYNC_DATA_TYPE_LOCAL_HOSTS);
             m.set_id("x");
             // true is written as 28 01; for a live record the field would be missing altogether.
             m.set_deleted(true);
             return serialized(m);
         },
         bytes({0x18, 0x05, 0x22, 0x01, 'x', 0x28, 0x01})},
        {"three record revisions packed in one field 4",
         []
         {
             SyncRecordResult m;
             m.add_record_revision(1);
             // The zero in the middle stays as 00, or the third revision would move to the second
             // place.
             m.add_record_revision(0);
             m.add_record_revision(300);
             return serialized(m);
         },
         bytes({0x22, 0x04, 0x01, 0x00, 0xAC, 0x02})},
        {"no record revisions write nothing", [] { return serialized(SyncRecordResult()); }, ""},
    };
    // An expected string of zero length is compared as well, which is how the last case checks
    // that nothing is written.
    for (const Vector& vector : vectors)
        EXPECT_EQ(hex(vector.build()), hex(vector.expected)) << vector.name;
}

TEST(RouterMessagesWireTest, DefaultsSerializeToNothingAndParseBackEqual)
{
    // Held through the base class so that one loop can handle unrelated types; New() then makes an
    // empty message of the same concrete type.
    std::vector<std::unique_ptr<google::protobuf::MessageLite>> all;
    all.push_back(std::make_unique<ClientToRouter>());
    all.push_back(std::make_unique<RouterToClient>());
    all.push_back(std::make_unique<AdminToRouter>());
    all.push_back(std::make_unique<RouterToAdmin>());
    all.push_back(std::make_unique<ManagerToRouter>());
    all.push_back(std::make_unique<RouterToManager>());
    all.push_back(std::make_unique<SyncToRouter>());
    all.push_back(std::make_unique<RouterToSync>());
    all.push_back(std::make_unique<Peer>());
    all.push_back(std::make_unique<RelayInfo>());
    all.push_back(std::make_unique<SyncLocalHost>());
    for (const auto& message : all)
    {
        EXPECT_EQ(message->ByteSizeLong(), 0u) << message->GetTypeName();
        // New() hands ownership to the caller, so the result goes straight into a unique_ptr.
        std::unique_ptr<google::protobuf::MessageLite> back(message->New());
        // An empty input is valid and gives a message with every field at its default.
        EXPECT_TRUE(back->ParseFromString(message->SerializeAsString()));
        EXPECT_EQ(back->ByteSizeLong(), 0u) << message->GetTypeName();
    }

    // Absent sub-messages read as their empty defaults, and both envelopes of a channel parse
    // with none or both of their members set.
    RelayInfo relay;
    // These two bytes set field 1 to 3 and nothing else.
    ASSERT_TRUE(relay.ParseFromString(bytes({0x08, 0x03})));
    EXPECT_FALSE(relay.has_statistics());
    // Reading through statistics() of an absent member returns a shared default and does not
    // create it, unlike mutable_statistics().
    EXPECT_EQ(relay.statistics().peer_size(), 0);
    EXPECT_EQ(relay.statistics().uptime(), 0);
    EXPECT_EQ(relay.version().major(), 0u);

    RouterToManager both;
    // 0A 02 08 01 is a host result with request id 1, 12 02 08 02 a group result with id 2. Both
    // must survive: in a oneof the second would have replaced the first.
    ASSERT_TRUE(both.ParseFromString(bytes({0x0A, 0x02, 0x08, 0x01, 0x12, 0x02, 0x08, 0x02})));
    EXPECT_TRUE(both.has_host_result());
    EXPECT_TRUE(both.has_group_result());
    EXPECT_EQ(both.group_result().request_id(), 2);
}

// What became of some bytes parsed as one message type.
struct Parsed
{
    // Stays false when the parser refuses the input, and the two fields below then keep their
    // defaults.
    bool parsed = false;
    bool as_expected = false;  // the check of the case held
    std::string written_back;  // the message serialised again
};

struct ParseCase
{
    const char* name;
    std::string input;
    // Hides the message type, so cases for different types can stand in one vector.
    std::function<Parsed(const std::string&)> parse;
    // Whether the parser is expected to accept the input.
    bool parses;
    std::string written_back;  // compared when not empty
};

// Wraps a check on a concrete message into an untyped ParseCase. The function it stores parses the
// input, runs the check and serialises the message again, so a case covers both reading and what
// would be passed on.
template <typename Message>
ParseCase parseCase(const char* name, const std::string& input,
                    std::function<bool(const Message&)> check, bool parses,
                    const std::string& written_back = std::string())
{
    // check is copied into the closure, since the parameter is gone by the time the test runs the
    // case.
    auto parse = [check](const std::string& in)
    {
        Parsed out;
        Message message;
        out.parsed = message.ParseFromString(in);
        // After a failed parse the message may be partly filled, so neither the check nor the
        // second encoding uses it.
        if (out.parsed)
        {
            out.as_expected = check(message);
            // A copy, not the parsed object: unknown fields travel with copies too.
            const Message copy = message;
            out.written_back = copy.SerializeAsString();
        }
        return out;
    };
    return {name, input, parse, parses, written_back};
}

// Covers what the parser accepts, keeps and refuses. Repeated numbers are accepted in the unpacked
// form and written back packed. The truncated member claims five bytes but brings two, 0x0F asks
// for field 1 with the invalid wire type 7, and bad text inside a nested message makes the
// outermost parse fail.
TEST(RouterMessagesWireTest, ParsingBehaviour)
{
    // C3 announces a two-byte character, but 28 is no continuation byte, which would have to lie
    // between 80 and BF.
    const std::string bad_utf8 = bytes({0xC3, 0x28});
    const std::string relay = bytes({0x0A, 0x02}) + bad_utf8;  // RelayCredentials.host
    // Built from the inside out: two bad bytes, four with the host's tag and length, six with the
    // relay's. The envelope case below puts 2A 06 in front.
    const std::string offer = bytes({0x1A, 0x04}) + relay;     // ConnectionOffer.relay
    // 99 times eight is 792, which as a varint tag is 98 06: 24 with the continuation bit, then 6.
    const std::string unknown_99 = bytes({0x98, 0x06, 0x07});  // field 99, varint 7
    // 5A is 11 * 8 + 2, a field 11 holding three bytes of text.
    const std::string field_11 = bytes({0x5A, 0x03, 'n', 'e', 'w'});
    // -1 as a 64-bit varint: the first nine bytes carry 63 bits and the tenth the last one.
    const std::string minus_one =
        bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});

    const std::vector<ParseCase> cases = {
        parseCase<SyncRecordResult>(
            "unpacked record revisions", bytes({0x20, 0x01, 0x20, 0x00, 0x20, 0xAC, 0x02}),
            [](const SyncRecordResult& m)
            {
                // Each value came with its own tag 20. The order and the zero are kept, and the
                // second encoding gathers them under one tag 22.
                return m.record_revision_size() == 3 && m.record_revision(0) == 1 &&
                       m.record_revision(1) == 0 && m.record_revision(2) == 300;
            },
            true, bytes({0x22, 0x04, 0x01, 0x00, 0xAC, 0x02})),
        parseCase<UserTokenRequest>(
            "unpacked token ids", bytes({0x20, 0x03, 0x20, 0xAC, 0x02}),
            [](const UserTokenRequest& m)
            { return m.token_id_size() == 2 && m.token_id(0) == 3 && m.token_id(1) == 300; },
            true, bytes({0x22, 0x03, 0x03, 0xAC, 0x02})),
        parseCase<Workspace>(
            "unpacked workspace members", bytes({0x28}) + minus_one + bytes({0x28, 0x02}),
            [](const Workspace& m)
            { return m.user_id_size() == 2 && m.user_id(0) == -1 && m.user_id(1) == 2; },
            true, bytes({0x2A, 0x0B}) + minus_one + bytes({0x02})),
        parseCase<HostFilter>(
            "unpacked filter workspaces", bytes({0x08, 0x07}),
            [](const HostFilter& m)
            { return m.workspace_id_size() == 1 && m.workspace_id(0) == 7; },
            true, bytes({0x0A, 0x01, 0x07})),
        parseCase<HostResult>(
            "unknown field 99 of a host result is written back after the known ones",
            bytes({0x08, 0x01}) + unknown_99 + bytes({0x1A, 0x02, 'o', 'k'}),
            [](const HostResult& m) { return m.request_id() == 1 && m.error_code() == "ok"; }, true,
            bytes({0x08, 0x01, 0x1A, 0x02, 'o', 'k'}) + unknown_99),
        parseCase<SyncLocalHost>(
            "field 11 of a newer local host payload", bytes({0x12, 0x03, 'w', 'e', 'b'}) + field_11,
            [](const SyncLocalHost& m) { return m.name() == "web"; }, true,
            bytes({0x12, 0x03, 'w', 'e', 'b'}) + field_11),
        parseCase<Peer>(
            "unknown field of a peer", bytes({0x08, 0x0B}) + unknown_99,
            [](const Peer& m) { return m.peer_id() == 11; }, true,
            bytes({0x08, 0x0B}) + unknown_99),
        parseCase<RouterToClient>(
            "invalid UTF-8 in the relay host fails the whole envelope",
            bytes({0x2A, static_cast<uint8_t>(offer.size())}) + offer,
            [](const RouterToClient&) { return true; }, false),
        parseCase<SyncLocalGroup>(
            "invalid UTF-8 in a payload string fails the payload", bytes({0x12, 0x02}) + bad_utf8,
            [](const SyncLocalGroup&) { return true; }, false),
        parseCase<SyncRecord>(
            "bytes are never checked", bytes({0x32, 0x02}) + bad_utf8,
            [](const SyncRecord& m) { return m.data() == std::string("\xC3\x28"); }, true),
        parseCase<SyncRecord>(
            "a record of type 9 keeps 9", bytes({0x18, 0x09}),
            [](const SyncRecord& m) { return static_cast<int>(m.type()) == 9; }, true,
            bytes({0x18, 0x09})),
        parseCase<RelayKey>(
            "an encryption of 1 is kept and is not AES-256-GCM", bytes({0x18, 0x01}),
            [](const RelayKey& m)
            {
                // The number is kept although it has no name, so code that switches on the
                // encryption has to expect values outside the named ones.
                return static_cast<int>(m.encryption()) == 1 &&
                       m.encryption() != RelayKey::ENCRYPTION_AES256_GCM;
            },
            true, bytes({0x18, 0x01})),
        parseCase<AccessLogEntry>(
            "session type -1 reads back", bytes({0x28}) + minus_one,
            [](const AccessLogEntry& m) { return static_cast<int>(m.session_type()) == -1; }, true,
            bytes({0x28}) + minus_one),
        parseCase<RouterToAdmin>(
            "a truncated member fails", bytes({0x0A, 0x05, 0x08, 0x01}),
            [](const RouterToAdmin&) { return true; }, false),
        // The runtime keeps a known number with another wire type as an unknown field: the
        // member stays absent, so the receiver sees a message with nothing it handles.
        parseCase<RouterToSync>(
            "a varint where a member is expected is kept aside", bytes({0x08, 0x01}),
            [](const RouterToSync& m) { return !m.has_storage_info(); }, true, bytes({0x08, 0x01})),
        parseCase<RouterToSync>(
            "an invalid wire type fails", bytes({0x0F, 0x01}),
            [](const RouterToSync&) { return true; }, false),
    };

    for (const ParseCase& c : cases)
    {
        const Parsed result = c.parse(c.input);
        EXPECT_EQ(result.parsed, c.parses) << c.name;
        // A refusal ends the case here; whether it was expected has just been checked.
        if (!result.parsed)
            continue;
        EXPECT_TRUE(result.as_expected) << c.name;
        if (!c.written_back.empty())
        {
            EXPECT_EQ(hex(result.written_back), hex(c.written_back)) << c.name;
        }
    }
}

TEST(RouterMessagesWireTest, ConstantStrings)
{
    // The texts are spelled out again so that an edit to the constants alone fails here: they are
    // compared exactly, and a renamed code would no longer be recognised by an end that still uses
    // the old text.
    const std::pair<const char*, const char*> constants[] = {
        {kErrorOk, "ok"},
        {kErrorInvalidRequest, "invalid_request"},
        {kErrorInternalError, "internal_error"},
        {kErrorInvalidEntryId, "invalid_entry_id"},
        {kErrorInvalidData, "invalid_data"},
        {kErrorAlreadyExists, "already_exists"},
        {kErrorNotFound, "not_found"},
        {kErrorAccessDenied, "access_denied"},
        {kErrorConflict, "conflict"},
        {kErrorLostConnection, "lost_connection"},
        {kErrorHostOffline, "host_offline"},
        {kErrorKeyPoolEmpty, "key_pool_empty"},
        {kErrorTooManyRequests, "too_many_requests"},
        {kErrorLimitExceeded, "limit_exceeded"},
        {kCommandHostDisconnect, "disconnect"},
        {kCommandHostRemove, "remove"},
        {kCommandHostModify, "modify"},
        {kCommandHostUpdate, "update"},
        {kCommandHostApprove, "approve"},
        {kCommandRelayDisconnect, "disconnect"},
        {kCommandClientDisconnect, "disconnect"},
        {kCommandPeerDisconnect, "disconnect"},
        {kCommandUserAdd, "add"},
        {kCommandUserModify, "modify"},
        {kCommandUserDelete, "delete"},
        {kCommandUserResetOtp, "reset_otp"},
        {kCommandUserTokenRevoke, "revoke"},
        {kCommandWorkspaceAdd, "add"},
        {kCommandWorkspaceModify, "modify"},
        {kCommandWorkspaceDelete, "delete"},
        {kCommandGroupAdd, "add"},
        {kCommandGroupModify, "modify"},
        {kCommandGroupDelete, "delete"},
    };
    // EXPECT_STREQ compares characters; EXPECT_EQ on two char pointers would compare addresses.
    for (const auto& [constant, text] : constants) EXPECT_STREQ(constant, text);
}

}  // namespace
