#include "base/update/curl_debug_text.h"

#include "base/net/proxy_settings.h"

#include <gtest/gtest.h>

namespace
{

ProxySettings proxy(bool enabled, const char* user, const char* password)
{
    ProxySettings settings;
    settings.enabled = enabled;
    settings.address = QStringLiteral("127.0.0.1");
    settings.port = 3128;
    settings.user_name = QString::fromUtf8(user);
    settings.password = SecureString(QString::fromUtf8(password));
    return settings;
}

TEST(CurlDebugTextTest, MasksTheProxyCredentials)
{
    struct Case
    {
        ProxySettings proxy;
        const char* text;
        const char* expected;
    } const cases[] = {
        {proxy(true, "alice", "s3cret"), "Proxy auth using Basic with user 'alice'\n",
         "Proxy auth using Basic with user '***'"},
        {proxy(true, "alice", "s3cret"), "alice:s3cret alice\r\n", "***:*** ***"},
        // A user name inside the password leaves nothing of the password behind.
        {proxy(true, "ali", "xalicex"), "pw xalicex user ali", "pw *** user ***"},
        {proxy(true, "bob", ""), "Connected to 127.0.0.1 (127.0.0.1) port 3128 (#0)\r",
         "Connected to 127.0.0.1 (127.0.0.1) port 3128 (#0)"},
        {proxy(true, "j\xc3\xb6rg", "pw"), "user 'j\xc3\xb6rg'", "user '***'"},
        // Without a proxy nothing is masked.
        {proxy(false, "alice", "s3cret"), "alice", "alice"},
        {proxy(true, "alice", "s3cret"), "line\n\n", "line\n"},
    };
    for (const Case& c : cases)
    {
        const CurlDebugText text(LOG_LS_TRACE, c.proxy);
        EXPECT_EQ(text.redacted(c.text), QString::fromUtf8(c.expected)) << c.text;
    }
}

}  // namespace
