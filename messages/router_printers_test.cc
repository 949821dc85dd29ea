/*
 * Pins the text that the router schemas' debug printers produce. Most of the work is in a table of
 * golden cases, each a function that builds a message or enum value and prints it, next to the
 * exact text expected. Two further tests look at what a table cannot show well: that secret fields
 * come out as a mask whatever they hold, and that the printers follow the quoting and spacing
 * modes of the caller's stream and leave them as they were.
 */
#include "messages/printer_test_util.h"
#include "messages/router.h"
#include "messages/router_admin.h"
#include "messages/router_client.h"
#include "messages/router_manager.h"
#include "messages/router_peer.h"
#include "messages/router_sync.h"

#include <QDebug>
#include <QString>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace
{

using namespace proto::router;

// Two shapes of the same message: without the key the sub-message is never created, and the
// expected text then has no key entry at all rather than an empty one.
RelayCredentials relayCredentials(bool with_key)
{
    RelayCredentials m;
    m.set_host("relay.example");
    m.set_port(8060);
    if (with_key)
    {
        auto* key = m.mutable_key();
        key->set_key_id(3);
        key->set_type(RelayKey::TYPE_X25519);
        key->set_encryption(RelayKey::ENCRYPTION_AES256_GCM);
        // Byte fields print as lower-case hexadecimal, so these two bytes are expected as 0abc;
        // the leading zero of 0A must not be lost.
        key->set_public_key("\x0A\xBC");
        key->set_iv("\xFF");
    }
    m.set_secret("relay-secret");
    return m;
}

// Each entry holds a name for failure messages, a function that builds and prints the value when
// the test runs, and the full expected text. The match is exact, spaces included, so a field added
// to a printout has to be added here too.
const PrinterGolden kGolden[] = {
    {"relay credentials with a key", [] { return printed(relayCredentials(true)); },
     "RelayCredentials( host: \"relay.example\" port: 8060 key: RelayKey( key_id: 3 type: "
     "TYPE_X25519 encryption: ENCRYPTION_AES256_GCM public_key: \"0abc\" iv: \"ff\" ) secret: *** "
     ")"},
    {"relay credentials without a key", [] { return printed(relayCredentials(false)); },
     "RelayCredentials( host: \"relay.example\" port: 8060 secret: *** )"},
    {"empty envelopes",
     []
     {
         // With no member set an envelope prints as its name and an empty pair of brackets: absent
         // members leave no trace.
         return printed(ClientToRouter()) + printed(RouterToClient()) + printed(AdminToRouter()) +
                printed(RouterToAdmin()) + printed(ManagerToRouter()) + printed(RouterToManager()) +
                printed(SyncToRouter()) + printed(RouterToSync());
     },
     "ClientToRouter( )RouterToClient( )AdminToRouter( )RouterToAdmin( )ManagerToRouter( )"
     "RouterToManager( )SyncToRouter( )RouterToSync( )"},
    {"a member whose fields are all defaults prints whole",
     []
     {
         ManagerToRouter m;
         // Calling the two mutable_ accessors creates both levels without setting a field. Scalars
         // of a present message print even at their defaults, which is why the text lists
         // request_id: 0 and the empty strings.
         m.mutable_group_request()->mutable_group();
         return printed(m);
     },
     "ManagerToRouter( group_request: GroupRequest( request_id: 0 command_name: \"\" "
     "workspace_id: 0 group: Group( revision: 0 entry_id: 0 parent_id: 0 name: \"\" comment: "
     "\"\" ) ) )"},
    {"no and three repeated elements",
     []
     {
         UserTokenRequest none;
         // Unlike a plain field, a repeated field without elements prints nothing; with elements
         // each one gets its index, as in token_id# 1 : -300, and a zero element still counts.
         none.set_command_name("revoke");
         UserTokenRequest three;
         three.set_user_id(2);
         three.add_token_id(3);
         three.add_token_id(-300);
         three.add_token_id(0);
         return printed(none) + QLatin1Char('|') + printed(three);
     },
     "UserTokenRequest( request_id: 0 command_name: \"revoke\" user_id: 0 )|UserTokenRequest( "
     "request_id: 0 command_name: \"\" user_id: 2 token_id# 0 : 3 token_id# 1 : -300 token_id# 2 "
     ": 0 )"},
    {"statistics alone and inside a relay",
     []
     {
         RelayInfo_Statistics statistics;
         statistics.set_uptime(3600);
         RelayInfo relay;
         relay.set_entry_id(4);
         // Only major is set, yet the nested Version prints all four numbers. The relay's own
         // scalars behave the same way, down to the uptime: 0 that closes its statistics.
         relay.mutable_version()->set_major(2);
         Peer* peer = relay.mutable_statistics()->add_peer();
         peer->set_peer_id(11);
         peer->set_status(Peer::STATUS_FINISHED);
         peer->set_host_id(42);
         return printed(statistics) + QLatin1Char('|') + printed(relay);
     },
     "Statistics( uptime: 3600 )|RelayInfo( entry_id: 4 timepoint: 0 ip_address: \"\" version: "
     "Version( major: 2 minor: 0 patch: 0 revision: 0 ) os_name: \"\" computer_name: \"\" "
     "architecture: \"\" pool_size: 0 statistics: Statistics( peer# 0 : Peer( peer_id: 11 status: "
     "STATUS_FINISHED client_address: \"\" client_user_name: \"\" host_address: \"\" host_id: 42 "
     "bytes_transferred: 0 duration: 0 idle_time: 0 ) uptime: 0 ) )"},
    {"enum values without a name",
     []
     {
         // Values with no single name: plain numbers, a negative one, and two session flags joined
         // with |, which is not itself a named value. They are expected as the type name with
         // UNKNOWN, so the number itself is not shown.
         return printed(static_cast<RelayKey_Encryption>(1)) + QLatin1Char('|') +
                printed(static_cast<SessionType>(SESSION_TYPE_ADMIN | SESSION_TYPE_OPERATOR)) +
                QLatin1Char('|') + printed(static_cast<SyncDataType>(6)) + QLatin1Char('|') +
                printed(static_cast<HostSort_Field>(12)) + QLatin1Char('|') +
                printed(static_cast<ChannelId>(-1));
     },
     "proto::router::RelayKey_Encryption(UNKNOWN)|proto::router::SessionType(UNKNOWN)|"
     "proto::router::SyncDataType(UNKNOWN)|proto::router::HostSort_Field(UNKNOWN)|"
     "proto::router::ChannelId(UNKNOWN)"},
    {"named enum values",
     []
     {
         return printed(SESSION_TYPE_MANAGER) + QLatin1Char('|') + printed(CHANNEL_ID_SYNC) +
                QLatin1Char('|') + printed(TWO_FACTOR_MODE_ENROLL) + QLatin1Char('|') +
                printed(HostSort::FIELD_HOST_ID) + QLatin1Char('|') +
                printed(HostListRequest::MODE_FILTERED) + QLatin1Char('|') +
                printed(SyncStorageKeyRequest::MODE_RESET) + QLatin1Char('|') +
                printed(SYNC_DATA_TYPE_LOCAL_HOSTS) + QLatin1Char('|') +
                printed(RelayKey::TYPE_UNKNOWN) + QLatin1Char('|') + printed(Peer::STATUS_ACTIVE);
     },
     "SESSION_TYPE_MANAGER|CHANNEL_ID_SYNC|TWO_FACTOR_MODE_ENROLL|FIELD_HOST_ID|MODE_FILTERED|"
     "MODE_RESET|SYNC_DATA_TYPE_LOCAL_HOSTS|TYPE_UNKNOWN|STATUS_ACTIVE"},
    {"a record of an unknown type",
     []
     {
         SyncRecord m;
         m.set_type(static_cast<SyncDataType>(9));
         m.set_revision(-1);
         // The length is given because a plain C string would end at the leading zero byte and
         // leave the field empty.
         m.set_data("\x00\x01", 2);
         return printed(m);
     },
     "SyncRecord( revision: -1 time: 0 type: proto::router::SyncDataType(UNKNOWN) id: \"\" "
     "deleted: false data: \"0001\" )"},
    {"host ids above the signed range, and the text one of the filter",
     []
     {
         CheckHostStatus status;
         // The largest 64-bit unsigned value. Printed through a signed type it would come out as
         // -1.
         status.set_host_id(18446744073709551615ull);
         HostFilter filter;
         filter.add_workspace_id(7);
         filter.set_host_id("123");
         return printed(status) + QLatin1Char('|') + printed(filter);
     },
     "CheckHostStatus( request_id: 0 host_id: 18446744073709551615 )|HostFilter( "
     "workspace_id# 0 : 7 address: \"\" os_name: \"\" version: \"\" cpu_arch: \"\" display_name: "
     "\"\" host_id: \"123\" )"},
    {"quote, backslash and control character escaped",
     []
     {
         Group m;
         // The printed text puts a backslash before the quote and before the backslash, and turns
         // byte 0x01 into a u escape with four hexadecimal digits.
         m.set_name("a\"b\\c\x01");
         return printed(m);
     },
     "Group( revision: 0 entry_id: 0 parent_id: 0 name: \"a\\\"b\\\\c\\u0001\" comment: \"\" )"},
    {"other schemas' printers for their types",
     []
     {
         AccessLogFilter filter;
         filter.set_session_type(proto::peer::SESSION_TYPE_TERMINAL);
         SyncProfile profile;
         profile.set_udp_methods(31);
         profile.mutable_desktop()->set_quality(10);
         return printed(filter) + QLatin1Char('|') + printed(profile);
     },
     "AccessLogFilter( time_from: 0 time_to: 0 user_name: \"\" client: \"\" host: \"\" "
     "session_type: SESSION_TYPE_TERMINAL )|SyncProfile( name: \"\" udp_methods: 31 desktop: "
     "Config( audio: false cursor_shape: false cursor_position: false clipboard: false effects: "
     "false wallpaper: false block_input: false lock_at_disconnect: false disable_preferred_size: "
     "false quality: 10 disable_key_combinations: false record_sessions: false recording_path: "
     "\"\" ) )"},
    {"masks inside nested members",
     []
     {
         RouterToClient offer;
         offer.mutable_connection_offer()->set_error_code("ok");
         offer.mutable_connection_offer()->mutable_relay()->set_secret("s");
         RouterToSync info;
         // Only data is set, yet salt and verifier are masked too, so the text does not tell which
         // of the three were filled.
         info.mutable_storage_info()->mutable_key()->set_data("d");
         return printed(offer) + QLatin1Char('|') + printed(info);
     },
     "RouterToClient( connection_offer: ConnectionOffer( request_id: 0 error_code: \"ok\" relay: "
     "RelayCredentials( host: \"\" port: 0 secret: *** ) ) )|RouterToSync( storage_info: "
     "SyncStorageInfo( request_id: 0 error_code: \"\" storage_id: \"\" reset: false revision: 0 "
     "key_revision: 0 key: SyncStorageKey( salt: *** verifier: *** data: *** ) ) )"},
    {"masks on empty values",
     []
     {
         // A mask is printed for an empty value as well; leaving it out would reveal that nothing
         // was set.
         return printed(User()) + QLatin1Char('|') + printed(TwoFactorResponse()) +
                QLatin1Char('|') + printed(LoginResult()) + QLatin1Char('|') +
                printed(SyncCredential());
     },
     "User( entry_id: 0 name: \"\" group: \"\" salt: *** verifier: *** sessions: 0 flags: 0 "
     "otp_active: false email: \"\" )|TwoFactorResponse( token: *** totp_code: *** )|LoginResult( "
     "new_token: *** user_id: 0 user_guid: \"\" )|SyncCredential( type: 0 display_name: \"\" "
     "username: \"\" password: *** )"},
};

TEST(RouterMessagesPrinterTest, GoldenTexts)
{
    for (const PrinterGolden& golden : kGolden)
        EXPECT_EQ(golden.print().toStdString(), golden.expected) << golden.name;
}

// Every masked field of every message that has one, filled with a value that would be easy to
// spot: neither the value, nor its hexadecimal form, nor its length may reach the text.
TEST(RouterMessagesPrinterTest, MaskedValuesNeverAppear)
{
    // Twelve characters that begin and end with the same rare marker, so even a printer that shows
    // only the start or the end of the value is caught.
    const std::string secret = "Zq7secretZq7";
    const QString hex_secret = QString::fromLatin1(QByteArray::fromStdString(secret).toHex());

    struct Masked
    {
        const char* name;
        std::function<QString()> print;
        int masks;
    };
    const Masked cases[] = {
        {"RelayCredentials",
         [&]
         {
             RelayCredentials m;
             m.set_secret(secret);
             return printed(m);
         },
         1},
        {"User",
         [&]
         {
             User m;
             m.set_salt(secret);
             m.set_verifier(secret);
             return printed(m);
         },
         2},
        {"ChangePasswordRequest",
         [&]
         {
             ChangePasswordRequest m;
             m.set_salt(secret);
             m.set_verifier(secret);
             return printed(m);
         },
         2},
        {"TwoFactorChallenge",
         [&]
         {
             TwoFactorChallenge m;
             // Here the secret is part of a longer value, so the whole URI has to be masked.
             m.set_otpauth_uri("otpauth://totp/x?secret=" + secret);
             return printed(m);
         },
         1},
        {"TwoFactorResponse",
         [&]
         {
             TwoFactorResponse m;
             m.set_token(secret);
             m.set_totp_code(secret);
             return printed(m);
         },
         2},
        {"LoginResult",
         [&]
         {
             LoginResult m;
             m.set_new_token(secret);
             return printed(m);
         },
         1},
        {"SyncStorageKey",
         [&]
         {
             SyncStorageKey m;
             m.set_salt(secret);
             m.set_verifier(secret);
             m.set_data(secret);
             return printed(m);
         },
         3},
        {"SyncCredential",
         [&]
         {
             SyncCredential m;
             m.set_password(secret);
             return printed(m);
         },
         1},
        {"SyncRouterHost",
         [&]
         {
             SyncRouterHost m;
             m.set_password(secret);
             return printed(m);
         },
         1},
        {"SyncLocalHost",
         [&]
         {
             SyncLocalHost m;
             m.set_password(secret);
             return printed(m);
         },
         1},
    };
    for (const Masked& c : cases)
    {
        const QString text = c.print();
        EXPECT_FALSE(text.contains(QLatin1String("Zq7"))) << c.name;
        // toHex() gives lower-case digits; ignoring case also catches a printer that writes
        // upper-case ones.
        EXPECT_FALSE(text.contains(hex_secret, Qt::CaseInsensitive)) << c.name;
        // The length is 12. No field name or default value in these printouts may contain those
        // digits, or the check would fail without a leak.
        EXPECT_FALSE(text.contains(QString::number(secret.size()))) << c.name << " (its length)";
        // Counting the masks also notices a secret field that vanished from the text, which the
        // checks above would let pass.
        EXPECT_EQ(text.count(QLatin1String(": ***")), c.masks) << c.name;
    }
}

TEST(RouterMessagesPrinterTest, StreamModesAreTheCallersAndStayAsFound)
{
    HostFilter filter;
    // The space belongs to the value and must survive when the stream itself adds none.
    filter.set_host_id("12 3");
    Notification notification;
    notification.set_hosts_dirty(true);
    const QString after = QStringLiteral("after it");

    // What follows the printout on the same stream shows the state the printers left behind.
    QString text;
    // The modes are set before the first message, so its inner fields must follow them too: no
    // quotes and no separators anywhere.
    QDebug(&text).nospace().noquote() << filter << notification << after;
    EXPECT_EQ(text.toStdString(),
              "HostFilter(address:os_name:version:cpu_arch:display_name:host_id:12 3)"
              "Notification(temp_hosts_dirty:falsehosts_dirty:truerelays_dirty:false"
              "clients_dirty:falseusers_dirty:falseworkspaces_dirty:falsegroups_dirty:false)"
              "after it");

    QString spaced;
    // With default modes the same printers quote and space; the quotes around the last text show
    // that quoting is still on after filter was printed.
    QDebug(&spaced) << filter << after;
    EXPECT_TRUE(spaced.endsWith(QLatin1String("host_id: \"12 3\" ) \"after it\" ")))
        << spaced.toStdString();
}

}  // namespace
