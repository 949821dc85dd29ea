#include "messages/chat.pb.h"
#include "messages/desktop_audio.pb.h"
#include "messages/desktop_clipboard.pb.h"
#include "messages/desktop_control.pb.h"
#include "messages/desktop_cursor.pb.h"
#include "messages/desktop_file.pb.h"
#include "messages/desktop_input.pb.h"
#include "messages/desktop_power.pb.h"
#include "messages/desktop_screen.pb.h"
#include "messages/desktop_tools.pb.h"
#include "messages/desktop_user.pb.h"
#include "messages/desktop_video.pb.h"
#include "messages/file_transfer.pb.h"
#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"
#include "messages/reference_encoder_test_util.h"
#include "messages/relay_peer.pb.h"
#include "messages/storage.pb.h"
#include "messages/stun.pb.h"
#include "messages/task_manager.pb.h"
#include "messages/terminal.pb.h"

#include <QByteArray>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace
{

std::string bytes(std::initializer_list<uint8_t> list)
{
    return std::string(list.begin(), list.end());
}

std::string range(int first, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>(first + i));
    return out;
}

QByteArray hex(const std::string& data)
{
    return QByteArray::fromStdString(data).toHex();
}

// The messages of the golden table, built the way the client builds them. The Python reference
// builds the same ones with an independent encoder.
GoldenBuilders goldenBuilders()
{
    GoldenBuilders b;

    b["client_hello"] = []
    {
        proto::key_exchange::ClientHello m;
        m.set_encryption(proto::key_exchange::ENCRYPTION_AES256_GCM);
        m.set_identify(proto::key_exchange::IDENTIFY_SRP);
        m.set_public_key(range(0, 32));
        m.set_iv(range(0xA0, 12));
        return m.SerializeAsString();
    };
    b["session_response"] = []
    {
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
    b["srp_server_key_exchange"] = []
    {
        proto::key_exchange::SrpServerKeyExchange m;
        m.set_number(std::string(512, '\xff'));
        m.set_generator("\x05");
        m.set_salt(std::string(64, '\x11'));
        m.set_b(bytes({0, 1, 2}));
        m.set_iv(std::string(12, '\x22'));
        return m.SerializeAsString();
    };
    b["peer_host_to_client"] = []
    {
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
        m.mutable_metrics()->set_bandwidth((uint64_t{1} << 40) + 7);
        return m.SerializeAsString();
    };
    b["peer_client_to_host"] = []
    {
        proto::peer::ClientToHost m;
        m.mutable_receive_rate()->set_bytes(123456789012ull);
        m.mutable_receive_rate()->set_interval_ms(1000);
        m.mutable_udp_switch()->set_dummy(1);
        return m.SerializeAsString();
    };
    b["stun_request"] = []
    {
        proto::stun::PeerToStun m;
        m.mutable_endpoint_request()->set_magic(0xA0B1C2D3);
        m.mutable_endpoint_request()->set_transaction_id(1);
        return m.SerializeAsString();
    };
    b["stun_reply"] = []
    {
        proto::stun::StunToPeer m;
        m.mutable_endpoint()->set_transaction_id(0xFFFFFFFF);
        m.mutable_endpoint()->set_ip_address("2001:db8::2");
        m.mutable_endpoint()->set_port(65535);
        return m.SerializeAsString();
    };
    b["peer_to_relay"] = []
    {
        proto::relay::PeerToRelay m;
        m.set_key_id(17);
        m.set_public_key(std::string(32, '\x01'));
        m.set_secret(std::string(40, '\x02'));
        m.set_encryption(proto::relay::ENCRYPTION_AES256_GCM);
        return m.SerializeAsString();
    };
    b["default_config"] = []
    {
        proto::control::Config m;
        m.set_audio(true);
        m.set_cursor_shape(true);
        m.set_clipboard(true);
        return m.SerializeAsString();
    };
    b["feedback_false_member"] = []
    {
        proto::control::ClientToHost m;
        m.mutable_feedback()->set_command_name("cmd");
        m.mutable_feedback()->set_boolean(false);
        return m.SerializeAsString();
    };
    b["session_list"] = []
    {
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
    b["router_blob"] = []
    {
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
    b["backup_content"] = []
    {
        proto::storage::BackupFile_Content m;
        m.mutable_router()->set_address("r");
        m.mutable_router()->set_enabled(true);
        auto* h = m.add_router_hosts();
        h->set_host_id((uint64_t{1} << 63) + 5);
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
    b["credential_file"] = []
    {
        proto::storage::CredentialFile m;
        m.set_salt(std::string(32, '\x05'));
        m.set_version(1);
        return m.SerializeAsString();
    };
    b["chat"] = []
    {
        proto::chat::Chat m;
        m.mutable_chat_message()->set_timestamp(-1);
        m.mutable_chat_message()->set_source("Ann");
        m.mutable_chat_message()->set_text(
            "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80");
        m.mutable_chat_status()->set_code(proto::chat::Status::CODE_TYPING);
        return m.SerializeAsString();
    };
    b["audio"] = []
    {
        proto::audio::HostToClient m;
        auto* p = m.mutable_packet();
        p->set_timestamp(-7);
        p->add_data("\x01\x02");
        p->add_data("");
        p->add_data(std::string(300, '\xff'));
        p->set_encoding(proto::audio::ENCODING_OPUS);
        p->set_sampling_rate(proto::audio::Packet::SAMPLING_RATE_192000);
        p->set_channels(proto::audio::Packet::CHANNELS_7_1);
        return m.SerializeAsString();
    };
    b["clipboard"] = []
    {
        proto::clipboard::ClientToHost m;
        auto* f = m.mutable_event()->add_format();
        f->set_mime_type("image/svg+xml");
        f->set_data("<svg/>");
        return m.SerializeAsString();
    };
    b["cursor"] = []
    {
        proto::cursor::HostToClient m;
        auto* s = m.mutable_shape();
        s->set_flags(proto::cursor::Shape::RESET_CACHE | 5);
        s->set_width(32);
        s->set_height(32);
        s->set_hotspot_x(-1);
        s->set_data(bytes({0x28, 0xB5, 0x2F, 0xFD}));
        s->set_dpi_x(96);
        s->set_type(proto::cursor::Shape::TYPE_IBEAM);
        s->set_timestamp(~uint64_t{0});
        m.mutable_position()->set_x(100);
        return m.SerializeAsString();
    };
    b["clipboard_file"] = []
    {
        proto::file::Message m;
        m.mutable_data()->set_transfer_id(~uint64_t{0} - 1);
        m.mutable_data()->set_file_index(-1);
        m.mutable_data()->set_data(std::string(10, '\0'));
        m.mutable_data()->set_is_last(true);
        return m.SerializeAsString();
    };
    b["input"] = []
    {
        proto::input::ClientToHost m;
        auto* mouse = m.mutable_mouse_event();
        mouse->set_mask(proto::input::MouseEvent::RIGHT_BUTTON |
                        proto::input::MouseEvent::WHEEL_UP);
        mouse->set_x(1919);
        mouse->set_y(-1);
        mouse->set_width(1920);
        mouse->set_height(1080);
        m.mutable_key_event()->set_usb_keycode(0x070004);
        m.mutable_key_event()->set_flags(proto::input::KeyEvent::CAPSLOCK |
                                         proto::input::KeyEvent::PRESSED);
        m.mutable_text_event()->set_text("typed \xC3\xA9");
        auto* point = m.mutable_touch_event()->add_point();
        point->set_uint_1(1);
        point->set_float_2(0.5f);
        point->set_float_7(-2.25f);
        m.mutable_touch_event()->set_kind(proto::input::TouchEvent::KIND_END);
        return m.SerializeAsString();
    };
    b["power"] = []
    {
        proto::power::ClientToHost m;
        m.mutable_power_control()->set_action(proto::power::Control::ACTION_REBOOT_SAFE_MODE);
        return m.SerializeAsString();
    };
    b["user"] = []
    {
        proto::user::ClientToHost m;
        m.mutable_video_recording()->set_action(proto::user::VideoRecording::ACTION_STOPPED);
        return m.SerializeAsString();
    };
    b["screen"] = []
    {
        proto::screen::HostToClient m;
        auto* list = m.mutable_screen_list();
        auto* s = list->add_screen();
        s->set_id(-1);
        s->set_title("Monitor");
        s->mutable_position()->set_x(-1920);
        s->mutable_resolution()->set_width(1920);
        s->mutable_resolution()->set_height(1080);
        s->mutable_dpi()->set_x(96);
        list->set_current_screen(-1);
        list->set_primary_screen(int64_t{1} << 40);
        auto* r = list->add_resolution();
        r->set_width(800);
        r->set_height(600);
        list->set_full_desktop_supported(true);
        m.mutable_screen_type()->set_type(proto::screen::ScreenType::TYPE_LOGIN);
        m.mutable_screen_type()->set_name("login");
        return m.SerializeAsString();
    };
    b["tools"] = []
    {
        proto::tools::HostToClient m;
        auto* t = m.mutable_tool_list()->add_tool();
        t->set_id(-3);
        t->set_name("Tool");
        t->set_icon("\x89PNG");
        auto* s = m.mutable_tool_list()->add_script();
        s->set_id(4);
        s->set_name("Script");
        s->set_description("runs");
        s->set_confirm(true);
        m.mutable_script_output()->set_id(4);
        m.mutable_script_output()->set_data("\x1b[0m");
        m.mutable_script_result()->set_status(proto::tools::ScriptResult::STATUS_NOT_STARTED);
        return m.SerializeAsString();
    };
    b["tools_execute"] = []
    {
        proto::tools::ClientToHost m;
        m.mutable_execute_script()->set_id(4);
        m.mutable_execute_script()->set_columns(120);
        m.mutable_execute_script()->set_rows(30);
        return m.SerializeAsString();
    };
    b["video"] = []
    {
        proto::video::HostToClient m;
        auto* p = m.mutable_packet();
        p->set_encoding(proto::video::ENCODING_VP8);
        p->mutable_format()->mutable_video_rect()->set_width(65534);
        p->mutable_format()->mutable_video_rect()->set_height(1);
        p->mutable_format()->mutable_screen_size()->set_width(3840);
        p->mutable_format()->set_capturer_type(proto::video::SCREEN_CAPTURER_TYPE_ANDROID_MEDIA);
        auto* r = p->add_dirty_rect();
        r->set_x(-1);
        r->set_y(2);
        r->set_width(3);
        r->set_height(4);
        p->set_data("\x9d\x01\x2a");
        p->set_error_code(proto::video::ERROR_CODE_CONFIRMATION_PENDING);
        p->set_flags(proto::video::PACKET_FLAG_IS_KEY_FRAME);
        m.mutable_metrics()->set_capture_fps(30);
        m.mutable_metrics()->mutable_preferred_size()->set_width(1202);
        m.mutable_metrics()->set_quality(5);
        return m.SerializeAsString();
    };
    b["video_preferred_size"] = []
    {
        proto::video::ClientToHost m;
        m.mutable_preferred_size()->set_width(1202);
        m.mutable_preferred_size()->set_height(900);
        return m.SerializeAsString();
    };
    b["file_transfer_request"] = []
    {
        proto::file_transfer::Request m;
        m.mutable_upload_request()->set_path("/home/ann/\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt");
        m.mutable_upload_request()->set_overwrite(true);
        m.mutable_packet()->set_flags(proto::file_transfer::Packet::FIRST_PACKET |
                                      proto::file_transfer::Packet::LAST_PACKET);
        m.mutable_packet()->set_file_size(262145);
        m.mutable_packet()->set_data(bytes({0, 1}));
        m.set_request_id(-9);
        return m.SerializeAsString();
    };
    b["file_transfer_reply"] = []
    {
        proto::file_transfer::Reply m;
        m.set_error_code(proto::file_transfer::ERROR_CODE_DISK_NOT_READY);
        auto* i = m.mutable_drive_list()->add_item();
        i->set_type(proto::file_transfer::DriveList::Item::TYPE_FOLDER);
        i->set_path("/");
        auto* li = m.mutable_file_list()->add_item();
        li->set_name("a");
        li->set_size(uint64_t{1} << 40);
        li->set_modification_time(-100);
        li->set_is_directory(true);
        return m.SerializeAsString();
    };
    b["task_manager"] = []
    {
        proto::task_manager::HostToClient m;
        auto* p = m.mutable_process_list()->add_process();
        p->set_process_id(1);
        p->set_session_id(uint64_t{1} << 33);
        p->set_process_name("init");
        p->set_cpu_usage(100);
        p->set_mem_working_set_delta(-1536);
        p->set_thread_count(3);
        m.mutable_process_list()->set_memory_usage(42);
        auto* s = m.mutable_service_list()->add_service();
        s->set_name("ssh");
        s->set_status(proto::task_manager::Service::STATUS_RUNNING);
        s->set_startup_type(proto::task_manager::Service::STARTUP_TYPE_SYSTEM_START);
        auto* u = m.mutable_user_list()->add_user();
        u->set_session_id(7);
        u->set_connect_state(proto::task_manager::User::CONNECT_STATE_INIT);
        return m.SerializeAsString();
    };
    b["task_manager_request"] = []
    {
        proto::task_manager::ClientToHost m;
        m.mutable_service_request()->set_name("ssh");
        m.mutable_service_request()->set_command(proto::task_manager::ServiceRequest::COMMAND_STOP);
        m.mutable_user_request()->set_session_id(7);
        m.mutable_user_request()->set_command(proto::task_manager::UserRequest::COMMAND_LOGOFF);
        return m.SerializeAsString();
    };
    b["terminal"] = []
    {
        proto::terminal::ClientToHost m;
        m.mutable_credentials()->set_user_name("root");
        m.mutable_credentials()->set_password("pw");
        m.mutable_data()->set_data("ls\r");
        m.mutable_resize()->set_columns(80);
        m.mutable_resize()->set_rows(24);
        return m.SerializeAsString();
    };
    b["terminal_reply"] = []
    {
        proto::terminal::HostToClient m;
        m.mutable_data()->set_data("\x28\xb5");
        m.mutable_result()->set_code(proto::terminal::Result::CODE_ACCESS_DENIED);
        return m.SerializeAsString();
    };
    return b;
}

TEST(MessagesWireTest, MatchesIndependentEncoder)
{
    expectSameAsReferenceEncoder("session", goldenBuilders());
}

TEST(MessagesWireTest, ClientHelloIsFiftyBytes)
{
    proto::key_exchange::ClientHello m;
    m.set_encryption(2);
    m.set_identify(proto::key_exchange::IDENTIFY_SRP);
    m.set_public_key(std::string(32, '\xAB'));
    m.set_iv(std::string(12, '\xCD'));

    const std::string expected = bytes({0x08, 0x02, 0x1A, 0x20}) + std::string(32, '\xAB') +
                                 bytes({0x22, 0x0C}) + std::string(12, '\xCD');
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

    proto::video::ClientToHost key_frame;
    key_frame.mutable_key_frame()->set_dummy(1);
    EXPECT_EQ(hex(key_frame.SerializeAsString()), "0a020801");

    // The whole desktop: id -1 as a ten-byte varint.
    proto::screen::ClientToHost screen;
    screen.mutable_screen()->set_id(-1);
    EXPECT_EQ(hex(screen.SerializeAsString()), "0a0b08ffffffffffffffffff01");

    // A screen with id 0 goes out without field 1.
    screen.mutable_screen()->set_id(0);
    screen.mutable_screen()->set_title("A");
    EXPECT_EQ(hex(screen.SerializeAsString()), "0a03120141");

    proto::power::ClientToHost power;
    power.mutable_power_control()->set_action(proto::power::Control::ACTION_REBOOT);
    EXPECT_EQ(hex(power.SerializeAsString()), "0a020802");
}

TEST(MessagesWireTest, DefaultsSerializeToNothingAndNothingParses)
{
    proto::peer::HostToClient host_to_client;
    proto::control::ClientToHost control;
    proto::storage::BackupFile backup;
    proto::storage::RouterBlob router;
    proto::key_exchange::SessionChallenge challenge;
    const std::vector<google::protobuf::MessageLite*> all = {&host_to_client, &control, &backup,
                                                             &router, &challenge};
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
    const std::string bad = bytes({0xC3, 0x28, 0xFF});

    // Field 4 of SessionChallenge is a string, field 2 of ServerHello is bytes.
    const std::string as_field = [&](int tag)
    {
        return bytes({static_cast<uint8_t>(tag), 3}) + bad;
    }(0x22);
    proto::key_exchange::SessionChallenge challenge;
    EXPECT_FALSE(challenge.ParseFromString(as_field));

    proto::key_exchange::ServerHello hello;
    EXPECT_TRUE(hello.ParseFromString(bytes({0x12, 3}) + bad));
    EXPECT_EQ(hello.iv(), bad);

    // A nested string (the user name of a session inside a list) fails the whole envelope.
    proto::control::HostToClient envelope;
    const std::string session = bytes({0x1A, 3}) + bad;
    const std::string list = bytes({0x0A, static_cast<uint8_t>(session.size())}) + session;
    EXPECT_FALSE(envelope.ParseFromString(bytes({0x12, static_cast<uint8_t>(list.size())}) + list));

    proto::storage::HostBlob blob;
    EXPECT_FALSE(blob.ParseFromString(bytes({0x1A, 3}) + bad));
}

TEST(MessagesWireTest, UnknownFieldsAndEnumValuesSurvive)
{
    // Field 1 of CredentialBlob is deliberately unused: it parses as unknown and is written back
    // (after the known fields, in the order it was met).
    const std::string with_unknown = bytes({0x0A, 2, 'x', 'y', 0x12, 1, 'u', 0xF8, 0x07, 9});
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
    ASSERT_TRUE(hello.ParseFromString(bytes({0x08, 0x03})));
    EXPECT_EQ(static_cast<int>(hello.encryption()), 3);
    EXPECT_EQ(hex(hello.SerializeAsString()), "0803");

    proto::peer::HostToClient envelope;
    ASSERT_TRUE(envelope.ParseFromString(bytes({0x3A, 0x02, 0x08, 0x05})));  // field 7 unknown
    EXPECT_EQ(hex(envelope.SerializeAsString()), "3a020805");
}

TEST(MessagesWireTest, LargeBytesAndTruncation)
{
    proto::storage::HostBlob blob;
    std::string extra;
    for (int i = 0; i < 8192; ++i) extra.push_back(static_cast<char>(i * 7));
    blob.set_extra_fields(extra);
    proto::storage::HostBlob back;
    ASSERT_TRUE(back.ParseFromString(blob.SerializeAsString()));
    EXPECT_EQ(back.extra_fields(), extra);

    const std::string data = blob.SerializeAsString();
    EXPECT_FALSE(back.ParseFromArray(data.data(), static_cast<int>(data.size() - 1)));
}

}  // namespace
