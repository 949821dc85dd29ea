/*
 * Runs a table of typed texts through Address::fromString() and compares every readable part of
 * the result, then checks isValid() on addresses built by constructor. Accepted and refused texts
 * share one table and one test body, so a new case is normally just a new row.
 */
#include "base/net/address.h"

#include <gtest/gtest.h>

namespace
{

// A refused row expects an empty host and port 0, yet the default port must still come back.
struct AddressCase
{
    const char* text;
    quint16 default_port;
    bool valid;
    const char* host;
    quint16 port;
};

class AddressParseTest : public testing::TestWithParam<AddressCase>
{
};

TEST_P(AddressParseTest, ParsesAsTyped)
{
    const AddressCase& c = GetParam();
    const Address address = Address::fromString(QString::fromUtf8(c.text), c.default_port);

    // The text is streamed into each check because a failure in a table test would otherwise show
    // only the row's index.
    EXPECT_EQ(address.isValid(), c.valid) << c.text;
    EXPECT_EQ(address.host(), QString::fromUtf8(c.host)) << c.text;
    EXPECT_EQ(address.port(), c.port) << c.text;
    EXPECT_EQ(address.defaultPort(), c.default_port) << c.text;
}

// Rows come in near pairs that fix a limit from both sides: port 65535 passes and 65536 fails,
// "[::1]" passes and "::1" fails, and of the two long runs of one letter only the shorter passes.
INSTANTIATE_TEST_SUITE_P(
    Table, AddressParseTest,
    testing::Values(
        AddressCase{"192.168.1.10", 8050, true, "192.168.1.10", 8050},
        AddressCase{"192.168.1.10:9000", 8050, true, "192.168.1.10", 9000},
        AddressCase{"[fe80::1]:8050", 8062, true, "fe80::1", 8050},
        AddressCase{"[::1]", 8050, true, "::1", 8050}, AddressCase{"::1", 8050, false, "", 0},
        AddressCase{"[::1", 8050, false, "", 0}, AddressCase{"[::1]x", 8050, false, "", 0},
        AddressCase{"[::1]:", 8050, false, "", 0}, AddressCase{"[]:80", 8050, false, "", 0},
        AddressCase{"pc-7", 8050, true, "pc-7", 8050}, AddressCase{"pc-7:0", 8050, false, "", 0},
        AddressCase{"pc-7:65535", 8050, true, "pc-7", 65535},
        AddressCase{"pc-7:65536", 8050, false, "", 0}, AddressCase{"pc-7:80a", 8050, false, "", 0},
        AddressCase{"pc-7:", 8050, false, "", 0}, AddressCase{":80", 8050, false, "", 0},
        AddressCase{"a_b-c.d", 8050, true, "a_b-c.d", 8050},
        AddressCase{"рабочий-пк:22", 8050, true, "рабочий-пк", 22},
        AddressCase{"pc 7", 8050, false, "", 0},
        AddressCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 8050,
                    false, "", 0},
        AddressCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 8050, true,
                    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 8050},
        AddressCase{"", 8050, false, "", 0}, AddressCase{"---", 8050, false, "", 0}));

// These values bypass the parser, so isValid() has to catch port 0 and a blank in the host by
// itself.
TEST(AddressTest, ConstructedValuesAreCheckedForValidity)
{
    EXPECT_FALSE(Address(8050).isValid());
    EXPECT_TRUE(Address(QStringLiteral("host"), 1, 8050).isValid());
    EXPECT_FALSE(Address(QStringLiteral("host"), 0, 8050).isValid());
    EXPECT_FALSE(Address(QStringLiteral("a b"), 80, 8050).isValid());
}

}  // namespace
