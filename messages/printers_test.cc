/*
 * Pins the exact text that the message printers write to a QDebug stream. Each row of kGolden
 * builds a message or enum value in a lambda and returns its text through printed(); GoldenTexts
 * runs the lambdas and compares the results character by character. Two further tests cover what a
 * fixed text shows less clearly: that masked fields give away neither content nor length, and that
 * printers follow the stream modes the caller chose. A change to a field's label, order or format
 * in a printer therefore has to be matched here.
 */
#include "messages/chat.h"
#include "messages/desktop_audio.h"
#include "messages/desktop_clipboard.h"
#include "messages/desktop_control.h"
#include "messages/desktop_cursor.h"
#include "messages/desktop_file.h"
#include "messages/desktop_power.h"
#include "messages/desktop_screen.h"
#include "messages/desktop_tools.h"
#include "messages/desktop_video.h"
#include "messages/file_transfer.h"
#include "messages/key_exchange.h"
#include "messages/peer.h"
#include "messages/printer_test_util.h"

#include <QDebug>
#include <QString>

#include <functional>

#include <gtest/gtest.h>

namespace
{

// The lambdas capture nothing and run only when GoldenTexts calls them, so a row costs nothing at
// start-up beyond its std::function. Where a row joins several texts, a '|' separates them. The
// rows share some conventions: plain fields appear even at their default value, submessages only
// when present, and elements of repeated fields carry their index.
const PrinterGolden kGolden[] = {
    {"version",
     []
     {
         // The revision is left unset and is still printed, as 0.
         proto::peer::Version m;
         m.set_major(3);
         m.set_minor(6);
         m.set_patch(1);
         return printed(m);
     },
     "Version( major: 3 minor: 6 patch: 1 revision: 0 )"},
    {"empty envelope", [] { return printed(proto::peer::ClientToHost()); }, "ClientToHost( )"},
    {"session type without a name",
     [] { return printed(static_cast<proto::peer::SessionType>(2)); },
     "proto::peer::SessionType(UNKNOWN)"},
    {"session type all", [] { return printed(proto::peer::SESSION_TYPE_ALL); }, "SESSION_TYPE_ALL"},
    {"channel id", [] { return printed(proto::peer::CHANNEL_ID_PROBE); }, "CHANNEL_ID_PROBE"},
    {"channel id without a name", [] { return printed(static_cast<proto::peer::ChannelId>(6)); },
     "proto::peer::ChannelId(UNKNOWN)"},
    {"repeated strings and bytes inside an envelope",
     []
     {
         proto::peer::HostToClient m;
         auto* r = m.mutable_direct_udp_request();
         r->set_request_id(7);
         // Each element of a repeated field is printed as its own entry with a zero-based index,
         // so two addresses give "address# 0 :" and "address# 1 :".
         r->add_address("1.2.3.4");
         r->add_address("fe80::1");
         r->set_encryptions(4);
         // Bytes fields are shown as hexadecimal digits inside quotes: 0x01 0xAB becomes "01ab".
         // The iv, never set, becomes a pair of empty quotes.
         r->set_public_key(std::string("\x01\xAB", 2));
         r->set_gateway(true);
         // Calling mutable_metrics() is enough to make the submessage present, so it is printed
         // although its only value is 0.
         m.mutable_metrics()->set_bandwidth(0);
         return printed(m);
     },
     "HostToClient( direct_udp_request: DirectUdpRequest( request_id: 7 address# 0 : \"1.2.3.4\" "
     "address# 1 : \"fe80::1\" port: 0 encryptions: 4 public_key: \"01ab\" iv: \"\" gateway: true "
     ") metrics: Metrics( bandwidth: 0 ) )"},
    {"unsigned 64-bit numbers",
     []
     {
         proto::peer::ReceiveRate m;
         // The largest values of the 64-bit and 32-bit unsigned types; a printer that went through
         // a signed type would show -1.
         m.set_bytes(18446744073709551615ull);
         m.set_interval_ms(4294967295u);
         return printed(m);
     },
     "ReceiveRate( bytes: 18446744073709551615 interval_ms: 4294967295 )"},
    {"client hello: bit set as a number, enum by name",
     []
     {
         proto::key_exchange::ClientHello m;
         // In this message the encryption field is a plain number and prints as 2. The identify
         // field is an enum: left at its default, it still prints by name.
         m.set_encryption(2);
         m.set_public_key("\x10\x20");
         m.set_iv("\xFF");
         return printed(m);
     },
     "ClientHello( encryption: 2 identify: IDENTIFY_SRP public_key: \"1020\" iv: \"ff\" )"},
    {"open enum value",
     []
     {
         proto::key_exchange::ServerHello m;
         // Protobuf keeps an enum number it has no name for. The printer then writes the qualified
         // type name with UNKNOWN and leaves the number out.
         m.set_encryption(static_cast<proto::key_exchange::Encryption>(3));
         return printed(m);
     },
     "ServerHello( encryption: proto::key_exchange::Encryption(UNKNOWN) iv: \"\" public_key: \"\" "
     ")"},
    {"masked salt",
     []
     {
         proto::key_exchange::SrpServerKeyExchange m;
         m.set_number("\xFF");
         m.set_generator("\x05");
         // Printed as ***, exactly like the unset salt in the next row, so the text does not even
         // tell whether a salt was set.
         m.set_salt("\x5A\x17\xC0\xDE");
         m.set_b("\x01\x02");
         return printed(m);
     },
     "SrpServerKeyExchange( number: \"ff\" generator: \"05\" salt: *** B: \"0102\" iv: \"\" )"},
    {"masked empty salt", [] { return printed(proto::key_exchange::SrpServerKeyExchange()); },
     "SrpServerKeyExchange( number: \"\" generator: \"\" salt: *** B: \"\" iv: \"\" )"},
    {"nested version only when present",
     []
     {
         proto::key_exchange::SessionResponse m;
         // The first mutable_version() creates the submessage and the second returns the same one,
         // so major and revision land in one Version.
         m.mutable_version()->set_major(3);
         m.mutable_version()->set_revision(8764);
         // The session type is a number in this message, so it prints as 1 and not by an enum
         // name.
         m.set_session_type(1);
         m.set_arch("x86_64");
         m.set_probe(true);
         // The challenge has no version, and its text starts straight at session_types instead of
         // showing an empty Version.
         proto::key_exchange::SessionChallenge c;
         return printed(m) + QLatin1Char('|') + printed(c);
     },
     "SessionResponse( version: Version( major: 3 minor: 0 patch: 0 revision: 8764 ) "
     "session_type: 1 cpu_cores: 0 os_name: \"\" computer_name: \"\" arch: \"x86_64\" "
     "display_name: \"\" probe: true )|SessionChallenge( session_types: 0 cpu_cores: 0 os_name: "
     "\"\" computer_name: \"\" arch: \"\" display_name: \"\" )"},
    {"masked password inside the envelope",
     []
     {
         proto::control::ClientToHost m;
         m.mutable_credentials()->set_username("admin");
         // Only the password is masked; the user name beside it stays readable, and the mask holds
         // one level down inside the envelope.
         m.mutable_credentials()->set_password("hunter2");
         return printed(m);
     },
     "ClientToHost( credentials: Credentials( username: \"admin\" password: *** ) )"},
    {"capability flags under their innermost name",
     []
     {
         proto::control::Capabilities m;
         // The element type is nested in Capabilities, yet prints as plain "Flag", without its
         // outer name.
         auto* flag = m.add_flag();
         flag->set_name("vp8");
         flag->set_value(true);
         // The value is left out here and prints as false, so a flag that was merely named looks
         // the same as one set to false.
         m.add_flag()->set_name("linux");
         return printed(m);
     },
     "Capabilities( flag# 0 : Flag( name: \"vp8\" value: true ) flag# 1 : Flag( name: \"linux\" "
     "value: false ) )"},
    {"config: sizes only when present",
     []
     {
         proto::control::Config m;
         // Audio is set before the preferred size but printed after it: the order of the text
         // belongs to the printer, not to the order of the setters.
         m.set_audio(true);
         // The size is signed, so -1 prints as it is; the untouched height follows as 0.
         m.mutable_preferred_size()->set_width(-1);
         m.set_quality(10);
         m.set_recording_path("/tmp/r");
         return printed(m);
     },
     "Config( preferred_size: Size( width: -1 height: 0 ) audio: true cursor_shape: false "
     "cursor_position: false clipboard: false effects: false wallpaper: false block_input: false "
     "lock_at_disconnect: false disable_preferred_size: false quality: 10 "
     "disable_key_combinations: false record_sessions: false recording_path: \"/tmp/r\" )"},
    {"feedback prints every oneof member",
     []
     {
         proto::control::Feedback m;
         // Only one member of a oneof can be set, and reading the others gives their defaults.
         // That is why the numbers appear as 0 and the string as empty, with nothing to mark which
         // member is active.
         m.set_boolean(true);
         return printed(m);
     },
     "Feedback( command_name: \"\" signed_integer: 0 unsigned_integer: 0 boolean: true "
     "utf8_string: \"\" )"},
    {"session list and nested enums",
     []
     {
         proto::control::HostToClient m;
         auto* s = m.mutable_session_list()->add_session();
         s->set_session_id(9);
         s->set_user_name("Ann");
         m.mutable_session_list()->set_console_session_id(9);
         // A value with a name prints by that name alone, without the message it is nested in.
         m.mutable_credentials_request()->set_screen_type(
             proto::control::CredentialsRequest::SCREEN_TYPE_UAC);
         // A number without a name; the fallback text uses the generated C++ spelling,
         // CredentialsRequest_Reason, with an underscore.
         m.mutable_credentials_request()->set_reason(
             static_cast<proto::control::CredentialsRequest_Reason>(6));
         return printed(m);
     },
     "HostToClient( session_list: SessionList( session# 0 : Session( session_id: 9 domain_name: "
     "\"\" user_name: \"Ann\" is_locked: false is_active: false ) current_session_id: 0 "
     "console_session_id: 9 ) credentials_request: CredentialsRequest( screen_type: "
     "SCREEN_TYPE_UAC reason: proto::control::CredentialsRequest_Reason(UNKNOWN) ) )"},
    {"chat: quoted text and unknown nested enum",
     []
     {
         proto::chat::Chat m;
         m.mutable_chat_status()->set_timestamp(-5);
         // Quotes inside a text field are escaped with a backslash, so the end of the field stays
         // recognisable in the output.
         m.mutable_chat_status()->set_source("Ann \"A\"");
         m.mutable_chat_status()->set_code(static_cast<proto::chat::Status_Code>(7));
         return printed(m);
     },
     "Chat( chat_status: Status( timestamp: -5 source: \"Ann \\\"A\\\"\" target: \"\" code: "
     "proto::chat::Status_Code(UNKNOWN) ) )"},
    {"chat message",
     []
     {
         proto::chat::Message m;
         m.set_timestamp(1700000000);
         m.set_text("hi");
         return printed(m);
     },
     "Message( timestamp: 1700000000 source: \"\" target: \"\" text: \"hi\" )"},
    {"chat status code", [] { return printed(proto::chat::Status::CODE_TYPING); }, "CODE_TYPING"},
    {"audio: repeated bytes and nested enums",
     []
     {
         proto::audio::HostToClient m;
         auto* p = m.mutable_packet();
         // The length must be given because the data begins with a zero byte: taken as a C string
         // it would be empty, and the expected "00ff" would be lost.
         p->add_data("\x00\xFF", 2);
         // An empty element still takes its index and prints as data# 1 : "".
         p->add_data("");
         p->set_encoding(proto::audio::ENCODING_OPUS);
         // The sample size is not set, so its zero value is printed, by name, as
         // BYTES_PER_SAMPLE_INVALID.
         p->set_sampling_rate(proto::audio::Packet::SAMPLING_RATE_48000);
         p->set_channels(proto::audio::Packet::CHANNELS_STEREO);
         return printed(m);
     },
     "HostToClient( packet: Packet( timestamp: 0 data# 0 : \"00ff\" data# 1 : \"\" encoding: "
     "ENCODING_OPUS sampling_rate: SAMPLING_RATE_48000 bytes_per_sample: BYTES_PER_SAMPLE_INVALID "
     "channels: CHANNELS_STEREO ) )"},
    {"clipboard: nested messages by innermost name",
     []
     {
         // Two levels of nesting, Event_FileList and its File, both reduced to their innermost
         // names.
         proto::clipboard::Event_FileList m;
         auto* f = m.add_file();
         f->set_path("/a b");
         f->set_is_dir(true);
         f->set_file_size(-1);
         proto::clipboard::ClientToHost c;
         auto* format = c.mutable_event()->add_format();
         format->set_mime_type("text/plain; charset=UTF-8");
         // The clipboard data is a bytes field, so even readable content appears in hexadecimal:
         // 'h' is 0x68 and 'i' is 0x69, giving "6869". The MIME type next to it is text and prints
         // as written.
         format->set_data("hi");
         return printed(m) + QLatin1Char('|') + printed(c);
     },
     "FileList( file# 0 : File( path: \"/a b\" is_dir: true file_size: -1 create_time: 0 "
     "access_time: 0 modify_time: 0 ) )|ClientToHost( event: Event( format# 0 : Format( "
     "mime_type: \"text/plain; charset=UTF-8\" data: \"6869\" ) ) )"},
    {"cursor flags and types",
     []
     {
         proto::cursor::HostToClient m;
         // As a message field the flags are a number and print as 192. The same number cast to
         // Shape_Flags below matches no enumerator and ends in UNKNOWN.
         m.mutable_shape()->set_flags(192);
         m.mutable_shape()->set_type(proto::cursor::Shape::TYPE_BUSY);
         m.mutable_position()->set_x(-3);
         return printed(m) + QLatin1Char('|') + printed(proto::cursor::Shape::RESET_CACHE) +
                QLatin1Char('|') + printed(static_cast<proto::cursor::Shape_Flags>(192)) +
                QLatin1Char('|') + printed(static_cast<proto::cursor::Shape_Type>(15));
     },
     "HostToClient( shape: Shape( flags: 192 width: 0 height: 0 hotspot_x: 0 hotspot_y: 0 data: "
     "\"\" dpi_x: 0 dpi_y: 0 type: TYPE_BUSY timestamp: 0 ) position: Position( x: -3 y: 0 ) )"
     "|RESET_CACHE|proto::cursor::Shape_Flags(UNKNOWN)|proto::cursor::Shape_Type(UNKNOWN)"},
    {"clipboard file message",
     []
     {
         proto::file::Message m;
         // Both the envelope and the error are printed under their own type names, with the field
         // name in front of the inner one.
         m.mutable_error()->set_transfer_id(1);
         m.mutable_error()->set_file_index(-1);
         m.mutable_error()->set_error_id("invalid_file_index");
         return printed(m);
     },
     "Message( error: Error( transfer_id: 1 file_index: -1 error_id: \"invalid_file_index\" ) )"},
    {"power action",
     []
     {
         proto::power::ClientToHost m;
         m.mutable_power_control()->set_action(proto::power::Control::ACTION_REBOOT);
         // A separate message for the unnamed action, so that the named and the fallback form are
         // pinned side by side.
         proto::power::Control unknown;
         unknown.set_action(static_cast<proto::power::Control_Action>(9));
         return printed(m) + QLatin1Char('|') + printed(unknown);
     },
     "ClientToHost( power_control: Control( action: ACTION_REBOOT ) )|Control( action: "
     "proto::power::Control_Action(UNKNOWN) )"},
    {"screen list",
     []
     {
         proto::screen::HostToClient m;
         auto* list = m.mutable_screen_list();
         auto* s = list->add_screen();
         s->set_id(-1);
         s->set_title("Full");
         // A screen has a single resolution, printed as "resolution:", while the list below has a
         // repeated field of the same name, printed as "resolution# 0 :".
         s->mutable_resolution()->set_width(1920);
         // Only the height is set here and only the width above, so a printer that swapped the two
         // would be noticed.
         list->add_resolution()->set_height(600);
         list->set_full_desktop_supported(true);
         m.mutable_screen_type()->set_type(proto::screen::ScreenType::TYPE_LOCK);
         return printed(m);
     },
     "HostToClient( screen_list: ScreenList( screen# 0 : Screen( id: -1 title: \"Full\" "
     "resolution: Size( width: 1920 height: 0 ) ) current_screen: 0 primary_screen: 0 "
     "resolution# 0 : Size( width: 0 height: 600 ) full_desktop_supported: true ) screen_type: "
     "ScreenType( type: TYPE_LOCK name: \"\" ) )"},
    {"tools",
     []
     {
         proto::tools::HostToClient m;
         auto* tool = m.mutable_tool_list()->add_tool();
         tool->set_id(1);
         // The hexadecimal escape ends before 'P', which is not a hex digit, so the icon is the
         // two bytes 0x89 0x50 and prints as "8950".
         tool->set_icon("\x89P");
         auto* script = m.mutable_tool_list()->add_script();
         script->set_confirm(true);
         // Setting the status creates the result; its id, never set, prints as 0.
         m.mutable_script_result()->set_status(proto::tools::ScriptResult::STATUS_BUSY);
         return printed(m);
     },
     "HostToClient( tool_list: ToolList( tool# 0 : Tool( id: 1 name: \"\" icon: \"8950\" ) "
     "script# 0 : Script( id: 0 name: \"\" description: \"\" confirm: true ) ) script_result: "
     "ScriptResult( id: 0 status: STATUS_BUSY ) )"},
    {"video packet",
     []
     {
         proto::video::HostToClient m;
         auto* p = m.mutable_packet();
         p->set_encoding(proto::video::ENCODING_VP9);
         // The chained calls create both the format and the rectangle inside it, so both levels
         // appear although only one width was set.
         p->mutable_format()->mutable_video_rect()->set_width(640);
         p->mutable_format()->set_capturer_type(proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11);
         p->add_dirty_rect()->set_x(5);
         // The fallback also applies deep inside an envelope, and the fields after it are printed
         // as usual.
         p->set_error_code(static_cast<proto::video::ErrorCode>(6));
         p->set_flags(1);
         return printed(m);
     },
     "HostToClient( packet: Packet( encoding: ENCODING_VP9 format: PacketFormat( video_rect: "
     "Rect( x: 0 y: 0 width: 640 height: 0 ) capturer_type: SCREEN_CAPTURER_TYPE_LINUX_X11 ) "
     "dirty_rect# 0 : Rect( x: 5 y: 0 width: 0 height: 0 ) data: \"\" error_code: "
     "proto::video::ErrorCode(UNKNOWN) flags: 1 ) )"},
    {"video flags enum", [] { return printed(static_cast<proto::video::PacketFlags>(2)); },
     "proto::video::PacketFlags(UNKNOWN)"},
    {"file transfer: drive type as a number",
     []
     {
         proto::file_transfer::Reply m;
         m.set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
         auto* item = m.mutable_drive_list()->add_item();
         // The drive type has no printer, so the field appears as the enumerator's number, 6.
         item->set_type(proto::file_transfer::DriveList::Item::TYPE_HOME_FOLDER);
         item->set_path("/home/ann");
         m.set_request_id(-2);
         return printed(m);
     },
     "Reply( error_code: ERROR_CODE_SUCCESS drive_list: DriveList( item# 0 : Item( type: 6 path: "
     "\"/home/ann\" ) ) request_id: -2 )"},
    {"file transfer request",
     []
     {
         proto::file_transfer::Request m;
         // A combination of flags is legible only as a number. The lambda's second text shows why:
         // 3 taken as a single Packet_Flags value has no name.
         m.mutable_packet()->set_flags(3);
         m.mutable_packet()->set_file_size(262145);
         m.mutable_packet()->set_data("\x01");
         return printed(m) + QLatin1Char('|') +
                printed(static_cast<proto::file_transfer::Packet_Flags>(3)) + QLatin1Char('|') +
                printed(proto::file_transfer::PacketRequest::CANCEL);
     },
     "Request( packet: Packet( flags: 3 file_size: 262145 data: \"01\" ) request_id: 0 )"
     "|proto::file_transfer::Packet_Flags(UNKNOWN)|CANCEL"},
};

TEST(MessagesPrinterTest, GoldenTexts)
{
    // The checks are not fatal, so one wrong text does not hide the rows after it, and the row's
    // name tells which one failed.
    for (const PrinterGolden& golden : kGolden)
        EXPECT_EQ(golden.print().toStdString(), golden.expected) << golden.name;
}

TEST(MessagesPrinterTest, MaskedValuesNeverAppear)
{
    proto::key_exchange::SrpServerKeyExchange exchange;
    // Five bytes, the first of them 0x5A. Nothing else in this message's text contains the digit
    // 5, so one search for "5" catches both a printed length and the leading hex digit.
    exchange.set_salt("\x5A\x17\xC0\xDE\x99");
    const QString exchange_text = printed(exchange);
    EXPECT_FALSE(exchange_text.contains(QLatin1String("5a17"))) << exchange_text.toStdString();
    EXPECT_FALSE(exchange_text.contains(QLatin1String("5"))) << "no length either";

    proto::control::ClientToHost control;
    // The password has 28 characters, the number searched for below.
    control.mutable_credentials()->set_password("correct horse battery staple");
    const QString control_text = printed(control);
    EXPECT_FALSE(control_text.contains(QLatin1String("horse")));
    EXPECT_FALSE(control_text.contains(QLatin1String("28")));  // nor its length
    // Without this check the two searches above would also pass if the credentials were not
    // printed at all.
    EXPECT_TRUE(control_text.contains(QLatin1String("password: ***")));
}

// A printer must neither force its own spacing and quoting on the stream nor leave it changed for
// the next value.
TEST(MessagesPrinterTest, StreamModesAreTheCallers)
{
    proto::peer::Version version;
    version.set_major(3);
    proto::chat::Message message;
    message.set_text("a b");

    QString text;
    // Two messages go through one stream. If the first printer put the default modes back, blanks
    // or quotes would show up in the second text. The blank in "a b" remains because it is part of
    // the data.
    QDebug(&text).nospace().noquote() << version << message;
    EXPECT_EQ(text.toStdString(),
              "Version(major:3minor:0patch:0revision:0)Message(timestamp:0source:target:text:a b)");
}

}  // namespace
