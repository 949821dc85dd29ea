#include "client/ui/settings/router_fields.h"

#include "client/storage/router_store.h"
#include "client/storage/settings_row_store.h"
#include "client/storage/storage_test_util.h"

#include <gtest/gtest.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

using Result = RouterFields::Result;

class RouterFieldsTest : public AddressBookTest
{
protected:
    enum class Stored
    {
        NONE,
        ACCOUNT,
        DAMAGED,
        BROKEN_DATABASE
    };

    void store(Stored stored)
    {
        if (stored == Stored::ACCOUNT)
        {
            RouterConfig config;
            config.address = q("router.example.org");
            config.username = q("admin");
            config.password = SecureString(q("secret"));
            ASSERT_TRUE(RouterStore(db()).save(config));
        }
        else if (stored == Stored::DAMAGED)
        {
            ASSERT_TRUE(SettingsRowStore(db()).writeSetting(SettingsRowStore::kSettingRouter,
                                                            q("AAAA-not-sealed")));
        }
        else if (stored == Stored::BROKEN_DATABASE)
        {
            ASSERT_TRUE(exec(q("DROP TABLE settings")));
        }
    }
};

TEST_F(RouterFieldsTest, BuildTable)
{
    const struct
    {
        Stored stored;
        const char* address;
        const char* user;
        const char* password;
        Result result;
    } cases[] = {
        // Nothing typed: the stored record decides.
        {Stored::NONE, "", "", "", Result::NOTHING},
        {Stored::DAMAGED, "", "", "", Result::NOTHING},
        {Stored::ACCOUNT, "", "", "", Result::INVALID_ADDRESS},
        {Stored::BROKEN_DATABASE, "", "", "", Result::READ_FAILED},
        // Anything typed is checked field by field, in order.
        {Stored::NONE, "", "admin", "secret", Result::INVALID_ADDRESS},
        {Stored::NONE, "router:99999", "admin", "secret", Result::INVALID_ADDRESS},
        {Stored::NONE, "router.example.org", "", "secret", Result::INVALID_USER_NAME},
        {Stored::NONE, "router.example.org", "bad name", "secret", Result::INVALID_USER_NAME},
        {Stored::NONE, "router.example.org", "admin", "", Result::EMPTY_PASSWORD},
        {Stored::NONE, "router.example.org", "admin", "secret", Result::RECORD},
        {Stored::BROKEN_DATABASE, "10.1.2.3:9000", "admin", "secret", Result::RECORD},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.stored) << " " << c.address << " " << c.user);
        TearDown();
        SetUp();
        store(c.stored);

        RouterFields::Input input;
        input.address = q(c.address);
        input.user_name = q(c.user);
        input.password = SecureString(q(c.password));
        std::optional<RouterConfig> record = RouterConfig();
        EXPECT_EQ(RouterFields::build(input, db(), &record), c.result);
        if (c.result == Result::NOTHING)
        {
            EXPECT_FALSE(record.has_value());
        }
    }
}

TEST_F(RouterFieldsTest, RecordTakesTheFieldsAsTyped)
{
    RouterFields::Input input;
    input.address = q("Router.Example.org:8062");
    input.user_name = q("admin");
    input.password = SecureString(q(" pass word "));
    input.session_type = 7;  // A level this client does not list, passed through unchanged.
    input.enabled = false;
    input.sync = true;

    std::optional<RouterConfig> record;
    ASSERT_EQ(RouterFields::build(input, db(), &record), Result::RECORD);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->address, q("Router.Example.org:8062"));
    EXPECT_EQ(record->username, q("admin"));
    EXPECT_EQ(record->password, SecureString(q(" pass word ")));
    EXPECT_EQ(uint32_t(record->session_type), 7u);
    EXPECT_FALSE(record->enabled);
    EXPECT_TRUE(record->sync_enabled);
    EXPECT_TRUE(record->device_token.isEmpty());
    EXPECT_TRUE(record->user_guid.isEmpty());
}

TEST(RouterFieldsTokenTest, DeviceTokenKeptOnlyForTheSameAccountAndPassword)
{
    RouterConfig stored;
    stored.address = q("router.example.org");
    stored.username = q("admin");
    stored.password = SecureString(q("secret"));
    stored.device_token = "token";

    const struct
    {
        const char* address;
        const char* user;
        const char* password;
        bool kept;
    } cases[] = {
        {"router.example.org", "admin", "secret", true},
        {"router.example.org:8062", "admin", "secret", true},  // The default port written out.
        {"router.example.org", "ADMIN", "secret", true},
        {"router.example.org:8063", "admin", "secret", false},
        {"other.example.org", "admin", "secret", false},
        {"router.example.org", "root", "secret", false},
        {"router.example.org", "admin", "Secret", false},
    };
    for (const auto& c : cases)
    {
        RouterConfig record;
        record.address = q(c.address);
        record.username = q(c.user);
        record.password = SecureString(q(c.password));
        record.device_token = "stale";
        RouterFields::carryDeviceToken(stored, &record);
        EXPECT_EQ(record.device_token, c.kept ? QByteArray("token") : QByteArray())
            << c.address << " " << c.user << " " << c.password;
    }
}

}  // namespace
