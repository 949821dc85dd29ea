/*
 * Checks routerErrorText for each code by its literal spelling, then under a translation made for
 * the purpose. The codes are written out rather than taken from the constants, so a changed
 * constant shows up as a failure. The first test needs the English texts, so the second takes its
 * translator out again.
 */
#include "common/text/router_error_text.h"

#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <string>

TEST(RouterErrorTextTest, EachCodeHasItsSentence)
{
    struct Case
    {
        // A std::string rather than a const char*, so that a row can carry a NUL: "not_found" has
        // 9 characters, and the row of length 10 includes the NUL after it.
        std::string code;
        const char* text;
    };
    const Case cases[] = {
        {"ok", ""},
        {"invalid_request", "The router rejected the request."},
        {"internal_error", "Unknown internal error."},
        {"invalid_entry_id", "Invalid entry id."},
        {"invalid_data", "Invalid data was passed."},
        {"already_exists", "A record with the specified name already exists."},
        {"not_found", "Record not found. The list may be out of date."},
        {"access_denied", "Access denied."},
        {"conflict", "The data has changed on the router. Refresh the list and try again."},
        {"lost_connection", "Connection to the router lost."},
        {"host_offline", "The host with the specified ID is not online."},
        {"key_pool_empty", "There are no relays available or the key pool is empty."},
        {"too_many_requests", "Too many connection requests. Try again later."},
        {"limit_exceeded", "The limit on the number of records has been reached."},
        // The comparison is exact: case, length and embedded NULs count.
        {"OK", "Unknown error type."},
        {"", "Unknown error type."},
        {std::string("not_found\0", 10), "Unknown error type."},
        {std::string("ok\0", 3), "Unknown error type."},
        {"not_foun", "Unknown error type."},
        {"host_offline ", "Unknown error type."},
    };
    for (const Case& c : cases)
    {
        // The length is printed too, because c_str() shows the text just up to the first NUL.
        EXPECT_EQ(routerErrorText(c.code), QString::fromUtf8(c.text))
            << "code of length " << c.code.size() << ": " << c.code.c_str();
    }
    // QString's == treats null and empty as equal, so the row for "ok" above cannot tell them
    // apart; this asks for null itself.
    EXPECT_TRUE(routerErrorText("ok").isNull());
}

// A translation of "ok" must not give success a sentence, while the other texts do follow
// the translation.
TEST(RouterErrorTextTest, OkStaysEmptyUnderATranslationOfOk)
{
    // The directory and the .qm file in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("router_error.qm"));
    ASSERT_TRUE(test::compileTranslation(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
        "language=\"de_DE\"><context><name>RouterError</name>"
        "<message><source>ok</source><translation>Alles gut</translation></message>"
        "<message><source>Access denied.</source><translation>Zugriff verweigert.</translation>"
        "</message></context></TS>",
        qm));
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);

    const QString ok = routerErrorText("ok");
    // Shows that the translator is in effect; without that, an empty text for "ok" would prove
    // nothing.
    const QString denied = routerErrorText("access_denied");
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(ok.isEmpty());
    EXPECT_EQ(denied, QStringLiteral("Zugriff verweigert."));
}
