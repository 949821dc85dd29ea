#include "messages/desktop_control.pb.h"
#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"
#include "messages/relay_peer.pb.h"
#include "messages/storage.pb.h"
#include "messages/stun.pb.h"
#include "tests/support/test_util.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string bytes(std::initializer_list<uint8_t> list)
{
    return std::string(list.begin(), list.end());
}

std::string range(int first, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<char>(first + i));
    return out;
}

QByteArray hex(const std::string& data)
{
    return QByteArray::fromStdString(data).toHex();
}

// The messages of the golden table, built the way the client builds them. The Python reference
// builds the same ones with an independent encoder.
std::map<std::string, std::function<std::string()>> goldenBuilders()
{
    std::map<std::string, std::function<std::string()>> b;

    b["client_hello"] = [] {
        proto::key_exchange::ClientHello m;
        m.set_encryption(proto::key_exchange::ENCRYPTION_AES256_GCM);
        m.set_identify(proto::key_exchange::IDENTIFY_SRP);
        m.set_public_key(range(0, 32));
        m.set_iv(range(0xA0, 12));
        return m.SerializeAsString();
    };
    b["session_response"] = [] {
        proto::key_exchange::SessionResponse m;
        m.mutable_version()->set_major(3);
        m.mutable_version()->set_minor(6);
        m.mutable_version()->set_patch(1);
        m.mutable_version()->set_revision(8764);
        m.set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
        m.set_cpu_cores(8);
        m.set_os_name("Debian GNU/Linux 12 (bookworm)");
        m.set_computer_name("w\xC3\xB6rk-\xE7\x94\xB5\xE8\x84\x91");
        m.set_arch("x86_64");
        m.set_probe(true);
        return m.SerializeAsString();
    };
    b["srp_server_key_exchange"] = [] {
        proto::key_exchange::SrpServerKeyExchange m;
        m.set_number(std::string(512, '\xff'));
        m.set_generator("\x05");
        m.set_salt(std::string(64, '\x11'));
        m.set_b(bytes({ 0, 1, 2 }));
        m.set_iv(std::string(12, '\x22'));
        return m.SerializeAsString();
    };
    b["peer_host_to_client"] = [] {
        proto::peer::HostToClient m;
        auto* r = m.mutable_direct_udp_request();
        r->set_request_id(4000000000u);
        r->add_address("192.168.1.10");
        r->add_address("fe80::1");
        r->add_address("");
        r->set_port(54321);
        r->set_encryptions(4);
        r->set_public_key(std::string(32, '\x42'));
        r->set_iv(std::string(12, '\x24'));
        r->set_gateway(true);
        m.mutable_metrics()->set_bandwidth((uint64_t{ 1 } << 40) + 7);
        return m.SerializeAsString();
    };
    b["peer_client_to_host"] = [] {
        proto::peer::ClientToHost m;
        m.mutable_receive_rate()->set_bytes(123456789012ull);
        m.mutable_receive_rate()->set_interval_ms(1000);
        m.mutable_udp_switch()->set_dummy(1);
        return m.SerializeAsString();
    };
    b["stun_request"] = [] {
        proto::stun::PeerToStun m;
        m.mutable_endpoint_request()->set_magic(0xA0B1C2D3);
        m.mutable_endpoint_request()->set_transaction_id(1);
        return m.SerializeAsString();
    };
    b["stun_reply"] = [] {
        proto::stun::StunToPeer m;
        m.mutable_endpoint()->set_transaction_id(0xFFFFFFFF);
        m.mutable_endpoint()->set_ip_address("2001:db8::2");
        m.mutable_endpoint()->set_port(65535);
        return m.SerializeAsString();
    };
    b["peer_to_relay"] = [] {
        proto::relay::PeerToRelay m;
        m.set_key_id(17);
        m.set_public_key(std::string(32, '\x01'));
        m.set_secret(std::string(40, '\x02'));
        m.set_encryption(proto::relay::ENCRYPTION_AES256_GCM);
        return m.SerializeAsString();
    };
    b["default_config"] = [] {
        proto::control::Config m;
        m.set_audio(true);
        m.set_cursor_shape(true);
        m.set_clipboard(true);
        return m.SerializeAsString();
    };
    b["feedback_false_member"] = [] {
        proto::control::ClientToHost m;
        m.mutable_feedback()->set_command_name("cmd");
        m.mutable_feedback()->set_boolean(false);
        return m.SerializeAsString();
    };
    b["session_list"] = [] {
        proto::control::HostToClient m;
        auto* list = m.mutable_session_list();
        auto* s = list->add_session();
        s->set_session_id(7);
        s->set_is_active(true);
        s->set_user_name("admin");
        list->add_session()->set_session_id(8);
        list->add_session()->set_session_id(9);
        list->set_current_session_id(9);
        list->set_console_session_id(9);
        return m.SerializeAsString();
    };
    b["router_blob"] = [] {
        proto::storage::RouterBlob m;
        m.set_address("router.example:8062");
        m.set_username("operator");
        m.set_password("p\xC3\xA4ss");
        m.set_device_token(std::string(20, '\x99'));
        m.set_session_type(2);
        m.set_enabled(true);
        m.set_user_guid("00000000-0000-0000-0000-000000000001");
        m.mutable_sync()->set_enabled(true);
        m.mutable_sync()->set_storage_id(std::string(16, '\x07'));
        m.mutable_sync()->set_reset_pending(true);
        return m.SerializeAsString();
    };
    b["backup_content"] = [] {
        proto::storage::BackupFile_Content m;
        m.mutable_router()->set_address("r");
        m.mutable_router()->set_enabled(true);
        auto* h = m.add_router_hosts();
        h->set_host_id((uint64_t{ 1 } << 63) + 5);
        h->set_profile_guid("p");
        auto* g = m.add_local_groups();
        g->set_guid("g1");
        g->set_name("Servers");
        auto* lh = m.add_local_hosts();
        lh->set_guid("h1");
        lh->set_create_time(-5);
        lh->set_modify_time(1700000000);
        auto* c = m.add_credentials();
        c->set_guid("c1");
        c->set_type(2);
        c->set_display_name("Admin");
        c->set_username("root");
        c->set_password("secret");
        auto* p = m.add_profiles();
        p->set_guid("00000000-0000-0000-0000-000000000000");
        p->set_udp_methods(31);
        p->mutable_desktop()->set_audio(true);
        p->mutable_desktop()->mutable_preferred_resolution()->set_width(1920);
        p->mutable_desktop()->mutable_preferred_resolution()->set_height(-1080);
        return m.SerializeAsString();
    };
    b["credential_file"] = [] {
        proto::storage::CredentialFile m;
        m.set_salt(std::string(32, '\x05'));
        m.set_version(1);
        return m.SerializeAsString();
    };
    return b;
}

TEST(MessagesWireTest, MatchesIndependentEncoder)
{
    QProcess python;
    python.start(test::python3(), { test::sourceDir() + "/tests/reference/messages_reference.py",
                                    test::binaryDir() });
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    const auto builders = goldenBuilders();
    size_t seen = 0;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
    {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const std::string name = parts[0].toStdString();
        auto it = builders.find(name);
        ASSERT_NE(it, builders.end()) << name;
        EXPECT_EQ(hex(it->second()), parts[1]) << name;
        ++seen;
    }
    EXPECT_EQ(seen, builders.size());
}

TEST(MessagesWireTest, ClientHelloIsFiftyBytes)
{
    proto::key_exchange::ClientHello m;
    m.set_encryption(2);
    m.set_identify(proto::key_exchange::IDENTIFY_SRP);
    m.set_public_key(std::string(32, '\xAB'));
    m.set_iv(std::string(12, '\xCD'));

    const std::string expected =
        bytes({ 0x08, 0x02, 0x1A, 0x20 }) + std::string(32, '\xAB') + bytes({ 0x22, 0x0C }) +
        std::string(12, '\xCD');
    EXPECT_EQ(m.SerializeAsString(), expected);
    EXPECT_EQ(m.ByteSizeLong(), 50u);
}

TEST(MessagesWireTest, FixedVectors)
{
    proto::stun::PeerToStun stun;
    stun.mutable_endpoint_request()->set_magic(0xA0B1C2D3);
    stun.mutable_endpoint_request()->set_transaction_id(1);
    EXPECT_EQ(hex(stun.SerializeAsString()), "0a0808d385c7850a1001");

    // A zero transaction id is not written at all.
    stun.mutable_endpoint_request()->set_transaction_id(0);
    EXPECT_EQ(hex(stun.SerializeAsString()), "0a0608d385c7850a");

    proto::control::Config config;
    config.set_audio(true);
    config.set_cursor_shape(true);
    config.set_clipboard(true);
    EXPECT_EQ(hex(config.SerializeAsString()), "180120013001");

    // A sub-message is written when present, even with all numbers zero.
    proto::key_exchange::SessionResponse response;
    response.mutable_version();
    EXPECT_EQ(hex(response.SerializeAsString()), "0a00");

    proto::relay::PeerToRelay relay;
    relay.set_encryption(proto::relay::ENCRYPTION_AES256_GCM);
    EXPECT_EQ(hex(relay.SerializeAsString()), "2002");
}

TEST(MessagesWireTest, DefaultsSerializeToNothingAndNothingParses)
{
    proto::peer::HostToClient host_to_client;
    proto::control::ClientToHost control;
    proto::storage::BackupFile backup;
    proto::storage::RouterBlob router;
    proto::key_exchange::SessionChallenge challenge;
    const std::vector<google::protobuf::MessageLite*> all = { &host_to_client, &control, &backup,
                                                              &router, &challenge };
    for (google::protobuf::MessageLite* message : all)
    {
        EXPECT_EQ(message->ByteSizeLong(), 0u) << message->GetTypeName();
        EXPECT_TRUE(message->SerializeAsString().empty());
        EXPECT_TRUE(message->ParseFromArray("", 0)) << message->GetTypeName();
    }

    EXPECT_FALSE(host_to_client.has_direct_udp_request());
    EXPECT_FALSE(router.has_sync());
    EXPECT_FALSE(router.sync().enabled());
    EXPECT_TRUE(router.sync().storage_id().empty());
    EXPECT_TRUE(router.sync().storage_key().empty());
    EXPECT_FALSE(router.sync().reset_pending());
    EXPECT_FALSE(challenge.has_version());
    EXPECT_EQ(challenge.version().major(), 0u);
}

TEST(MessagesWireTest, InvalidUtf8FailsOnlyInStrings)
{
    const std::string bad = bytes({ 0xC3, 0x28, 0xFF });

    // Field 4 of SessionChallenge is a string, field 2 of ServerHello is bytes.
    const std::string as_field = [&](int tag) {
        return bytes({ static_cast<uint8_t>(tag), 3 }) + bad;
    }(0x22);
    proto::key_exchange::SessionChallenge challenge;
    EXPECT_FALSE(challenge.ParseFromString(as_field));

    proto::key_exchange::ServerHello hello;
    EXPECT_TRUE(hello.ParseFromString(bytes({ 0x12, 3 }) + bad));
    EXPECT_EQ(hello.iv(), bad);

    // A nested string (the user name of a session inside a list) fails the whole envelope.
    proto::control::HostToClient envelope;
    const std::string session = bytes({ 0x1A, 3 }) + bad;
    const std::string list = bytes({ 0x0A, static_cast<uint8_t>(session.size()) }) + session;
    EXPECT_FALSE(envelope.ParseFromString(bytes({ 0x12, static_cast<uint8_t>(list.size()) }) + list));

    proto::storage::HostBlob blob;
    EXPECT_FALSE(blob.ParseFromString(bytes({ 0x1A, 3 }) + bad));
}

TEST(MessagesWireTest, UnknownFieldsAndEnumValuesSurvive)
{
    // Field 1 of CredentialBlob is deliberately unused: it parses as unknown and is written back
    // (after the known fields, in the order it was met).
    const std::string with_unknown = bytes({ 0x0A, 2, 'x', 'y', 0x12, 1, 'u', 0xF8, 0x07, 9 });
    proto::storage::CredentialBlob blob;
    ASSERT_TRUE(blob.ParseFromString(with_unknown));
    EXPECT_EQ(blob.username(), "u");
    EXPECT_EQ(blob.password(), "");
    EXPECT_EQ(hex(blob.SerializeAsString()), "1201750a027879f80709");
    proto::storage::CredentialBlob again;
    ASSERT_TRUE(again.ParseFromString(blob.SerializeAsString()));
    EXPECT_EQ(again.SerializeAsString(), blob.SerializeAsString());

    // Open enums keep a number without a name.
    proto::key_exchange::ServerHello hello;
    ASSERT_TRUE(hello.ParseFromString(bytes({ 0x08, 0x03 })));
    EXPECT_EQ(static_cast<int>(hello.encryption()), 3);
    EXPECT_EQ(hex(hello.SerializeAsString()), "0803");

    proto::peer::HostToClient envelope;
    ASSERT_TRUE(envelope.ParseFromString(bytes({ 0x3A, 0x02, 0x08, 0x05 })));  // field 7 unknown
    EXPECT_EQ(hex(envelope.SerializeAsString()), "3a020805");
}

TEST(MessagesWireTest, LargeBytesAndTruncation)
{
    proto::storage::HostBlob blob;
    std::string extra;
    for (int i = 0; i < 8192; ++i)
        extra.push_back(static_cast<char>(i * 7));
    blob.set_extra_fields(extra);
    proto::storage::HostBlob back;
    ASSERT_TRUE(back.ParseFromString(blob.SerializeAsString()));
    EXPECT_EQ(back.extra_fields(), extra);

    const std::string data = blob.SerializeAsString();
    EXPECT_FALSE(back.ParseFromArray(data.data(), static_cast<int>(data.size() - 1)));
}

} // namespace
