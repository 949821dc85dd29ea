#include "base/update/update_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// What |action| wrote to standard error, where error lines go when no log file is set.
std::string errorOutput(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

QVersionNumber v(const char* text)
{
    return QVersionNumber::fromString(q(text));
}

TEST(UpdateInfoTest, ParsesVersionsByTheirLeadingSegments)
{
    struct Case
    {
        const char* text;
        QVersionNumber expected;
    } const cases[] = {
        {"3.7.0", QVersionNumber(3, 7, 0)},
        {"3.7.0-rc1", QVersionNumber(3, 7, 0)},
        {"3.6.1.0", QVersionNumber({3, 6, 1, 0})},
        {"10", QVersionNumber(10)},
        {"3.", QVersionNumber(3)},
        {"3..7", QVersionNumber(3)},
        {"3.x", QVersionNumber(3)},
        {"", QVersionNumber()},
        {"v3.7", QVersionNumber()},
        {" 3.7", QVersionNumber()},
        {"+3.7", QVersionNumber()},
        {"-3", QVersionNumber()},
        {"@stable", QVersionNumber()},
        {"99999999999.1", QVersionNumber()},
        {"2147483647.1", QVersionNumber(2147483647, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateInfo::parseVersion(q(c.text)), c.expected) << c.text;
}

TEST(UpdateInfoTest, FollowsTheVersionOrderOfUpdates)
{
    // A longer number is newer even when its extra segments are zero; equality needs the same
    // segments.
    EXPECT_GT(v("3.6.1.0"), v("3.6.1"));
    EXPECT_NE(v("3.7"), v("3.7.0"));
    EXPECT_EQ(v("3.6.1.0").normalized(), v("3.6.1"));
    EXPECT_LT(v("3.6.1"), v("3.10"));
}

struct RulesCase
{
    const char* name;
    const char* rules;
    const char* current;
    // "fail" for no value, "" for the null version, else the expected target.
    const char* expected;
    const char* log;  // expected in the error output ("" when nothing at ERROR)
};

TEST(UpdateInfoTest, ReadsRules)
{
    const RulesCase cases[] = {
        {"plain rule", R"({"format":1,"updates":[{"source":"3.6.1","target":"3.7.0"}]})", "3.6.1",
         "3.7.0", ""},
        {"labelled target",
         R"({"format":1,"updates":[{"source":"3.6.1","target":"@latest"}],"targets":{"latest":"3.8.2"}})",
         "3.6.1", "3.8.2", ""},
        {"source with a trailing zero applies",
         R"({"format":1,"updates":[{"source":"3.6.1.0","target":"3.7"}]})", "3.6.1", "3.7", ""},
        {"shorter source does not apply",
         R"({"format":1,"updates":[{"source":"3.6","target":"3.7"}]})", "3.6.1", "", ""},
        {"rule without a source never applies", R"({"format":1,"updates":[{"target":"3.7"}]})",
         "3.6.1", "", ""},
        {"first of two rules wins even when bad",
         R"({"format":1,"updates":[{"source":"3.6.1","target":"x"},{"source":"3.6.1","target":"3.9"}]})",
         "3.6.1", "fail", "Invalid target version: \"x\""},
        {"later rule is used when the first does not match",
         R"({"format":1,"updates":[{"source":"3.5","target":"x"},{"source":"3.6.1","target":"3.9"}]})",
         "3.6.1", "3.9", ""},
        {"unknown label", R"({"format":1,"updates":[{"source":"3.6.1","target":"@beta"}]})",
         "3.6.1", "fail", "Unknown label: \"beta\""},
        {"label with an empty value",
         R"({"format":1,"updates":[{"source":"3.6.1","target":"@beta"}],"targets":{"beta":""}})",
         "3.6.1", "fail", "Unknown label: \"beta\""},
        {"label with a number",
         R"({"format":1,"updates":[{"source":"3.6.1","target":"@beta"}],"targets":{"beta":3.7}})",
         "3.6.1", "fail", "Unknown label: \"beta\""},
        {"label that names a bad version",
         R"({"format":1,"updates":[{"source":"3.6.1","target":"@beta"}],"targets":{"beta":"next"}})",
         "3.6.1", "fail", "Invalid target version: \"next\""},
        {"empty target", R"({"format":1,"updates":[{"source":"3.6.1","target":""}]})", "3.6.1",
         "fail", "Invalid target version: \"\""},
        {"target given as a number", R"({"format":1,"updates":[{"source":"3.6.1","target":3.7}]})",
         "3.6.1", "fail", "Invalid target version:"},
        {"no matching rule", R"({"format":1,"updates":[{"source":"1.0","target":"3.7"}]})", "3.6.1",
         "", ""},
        {"no rules at all", R"({"format":1})", "3.6.1", "", ""},
        {"updates not an array", R"({"format":1,"updates":{"source":"3.6.1","target":"3.7"}})",
         "3.6.1", "", ""},
        {"format as a string", R"({"format":"1","updates":[]})", "3.6.1", "fail",
         "Unsupported schema format: 0"},
        {"format missing", R"({"updates":[]})", "3.6.1", "fail", "Unsupported schema format: 0"},
        {"format 2", R"({"format":2,"updates":[]})", "3.6.1", "fail",
         "Unsupported schema format: 2"},
        {"format 1.5", R"({"format":1.5,"updates":[]})", "3.6.1", "fail",
         "Unsupported schema format: 0"},
        {"format 1.0 is the integer 1",
         R"({"format":1.0,"updates":[{"source":"3.6.1","target":"4"}]})", "3.6.1", "4", ""},
        {"top-level array", R"([{"format":1}])", "3.6.1", "fail", "Unable to parse JSON:"},
        {"not JSON", "{\"format\":1,", "3.6.1", "fail", "Unable to parse JSON:"},
        {"empty document", "", "3.6.1", "fail", "Unable to parse JSON:"},
    };

    for (const RulesCase& c : cases)
    {
        std::optional<QVersionNumber> result;
        const std::string log = errorOutput(
            [&] { result = UpdateInfo::targetVersion(QByteArray(c.rules), v(c.current)); });

        const std::string expected = c.expected;
        if (expected == "fail")
        {
            EXPECT_FALSE(result.has_value()) << c.name;
        }
        else
        {
            ASSERT_TRUE(result.has_value()) << c.name;
            EXPECT_EQ(*result, v(c.expected)) << c.name;
            if (expected.empty())
            {
                EXPECT_TRUE(result->isNull()) << c.name;
            }
        }
        if (*c.log)
            EXPECT_NE(log.find(c.log), std::string::npos) << c.name << ": " << log;
        else
            EXPECT_EQ(log, "") << c.name;
    }
}

// A manifest with one deb entry for client/linux/x86_64, changed by |edit|.
QByteArray manifest(const std::function<void(QJsonObject& root, QJsonObject& entry)>& edit = {})
{
    QJsonObject entry{{q("file"), q("client_3.7.0_amd64.deb")},
                      {q("sha256"), QString(64, u'a')},
                      {q("format"), q("deb")}};
    QJsonObject root{{q("format"), 1},
                     {q("version"), q("3.7.0")},
                     {q("description"), q("Faster sessions")},
                     {q("path"), q("https://dl.example.org/3.7.0")}};
    if (edit)
        edit(root, entry);
    if (!root.contains(q("packages")))
    {
        root[q("packages")] =
            QJsonObject{{q("client"),
                         QJsonObject{{q("linux"), QJsonObject{{q("x86_64"), QJsonArray{entry}}}}}}};
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<UpdateInfo> read(const QByteArray& document, const char* format = "deb")
{
    return UpdateInfo::fromManifest(document, q("client"), q("linux"), q("x86_64"), q(format));
}

TEST(UpdateInfoTest, ReadsAValidManifest)
{
    const std::optional<UpdateInfo> info = read(manifest(
        [](QJsonObject& root, QJsonObject& entry)
        {
            root[q("path")] = q("https://dl.example.org/3.7.0//");
            entry[q("sha256")] = QString(32, u'A') + QString(32, u'0');
            root[q("unknown")] = q("ignored");
        }));
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->has_update);
    EXPECT_EQ(info->version, QVersionNumber(3, 7, 0));
    EXPECT_EQ(info->description, q("Faster sessions"));
    EXPECT_EQ(info->url, q("https://dl.example.org/3.7.0/client_3.7.0_amd64.deb"));
    EXPECT_EQ(info->sha256, QString(32, u'a') + QString(32, u'0'));
    EXPECT_EQ(info->format, q("deb"));
}

TEST(UpdateInfoTest, PicksTheEntryOfTheWantedFormat)
{
    const QJsonObject rpm{
        {q("file"), q("client.rpm")}, {q("sha256"), QString(64, u'1')}, {q("format"), q("rpm")}};
    const QJsonObject deb{
        {q("file"), q("client.deb")}, {q("sha256"), QString(64, u'2')}, {q("format"), q("deb")}};
    const QByteArray document = manifest(
        [&](QJsonObject& root, QJsonObject&)
        {
            root[q("packages")] = QJsonObject{
                {q("client"),
                 QJsonObject{{q("linux"), QJsonObject{{q("x86_64"), QJsonArray{rpm, deb}}}}}}};
        });

    struct Case
    {
        const char* wanted;
        const char* format;
    } const cases[] = {{"deb", "deb"}, {"rpm", "rpm"}, {"", "rpm"}, {"apk", "rpm"}, {"DEB", "rpm"}};
    for (const Case& c : cases)
    {
        const std::optional<UpdateInfo> info = read(document, c.wanted);
        ASSERT_TRUE(info.has_value()) << c.wanted;
        EXPECT_EQ(info->format, q(c.format)) << c.wanted;
        EXPECT_TRUE(info->url.endsWith(q("client.") + q(c.format))) << c.wanted;
    }
}

TEST(UpdateInfoTest, ReleaseWithoutFilesForThisSystemOffersNothing)
{
    const std::function<void(QJsonObject&, QJsonObject&)> edits[] = {
        [](QJsonObject& root, QJsonObject&)
        {
            root.remove(q("packages"));
            root[q("packages")] = QJsonObject();
        },
        [](QJsonObject& root, QJsonObject& entry)
        {
            root[q("packages")] = QJsonObject{
                {q("client"),
                 QJsonObject{{q("linux"), QJsonObject{{q("aarch64"), QJsonArray{entry}}}}}}};
        },
        [](QJsonObject& root, QJsonObject&)
        {
            root[q("packages")] = QJsonObject{
                {q("client"), QJsonObject{{q("linux"), QJsonObject{{q("x86_64"), QJsonArray()}}}}}};
        },
        [](QJsonObject& root, QJsonObject& entry)
        {
            root[q("packages")] = QJsonObject{
                {q("router"),
                 QJsonObject{{q("linux"), QJsonObject{{q("x86_64"), QJsonArray{entry}}}}}}};
        },
        [](QJsonObject& root, QJsonObject&)
        {
            // A single entry where the array belongs reads as no files.
            root[q("packages")] =
                QJsonObject{{q("client"),
                             QJsonObject{{q("linux"), QJsonObject{{q("x86_64"), QJsonObject()}}}}}};
        },
    };
    for (size_t i = 0; i < std::size(edits); ++i)
    {
        const std::optional<UpdateInfo> info = read(manifest(edits[i]));
        ASSERT_TRUE(info.has_value()) << i;
        EXPECT_FALSE(info->has_update) << i;
        EXPECT_TRUE(info->version.isNull()) << i;
        EXPECT_TRUE(info->url.isEmpty() && info->sha256.isEmpty() && info->format.isEmpty()) << i;
    }
}

TEST(UpdateInfoTest, RefusesBadManifests)
{
    // "p/" and a file name: the length is checked, not the form.
    const auto url_of_length = [](qsizetype length)
    {
        return [length](QJsonObject& root, QJsonObject& entry)
        {
            root[q("path")] = q("p");
            entry[q("file")] = QString(length - 2, u'f');
        };
    };
    struct Case
    {
        const char* name;
        std::function<void(QJsonObject&, QJsonObject&)> edit;
        const char* log;  // nullptr: accepted
    } const cases[] = {
        {"no version", [](QJsonObject& r, QJsonObject&) { r.remove(q("version")); },
         "Manifest without a version"},
        {"version as a number", [](QJsonObject& r, QJsonObject&) { r[q("version")] = 3.7; },
         "Manifest without a version"},
        {"description of 4096",
         [](QJsonObject& r, QJsonObject&) { r[q("description")] = QString(4096, u'd'); }, nullptr},
        {"description of 4097",
         [](QJsonObject& r, QJsonObject&) { r[q("description")] = QString(4097, u'd'); },
         "Too many characters in description"},
        {"no path", [](QJsonObject& r, QJsonObject&) { r.remove(q("path")); },
         "Manifest without a path"},
        {"path of slashes only", [](QJsonObject& r, QJsonObject&) { r[q("path")] = q("///"); },
         "Manifest without a path"},
        {"no file name", [](QJsonObject&, QJsonObject& e) { e.remove(q("file")); },
         "Entry without a file name"},
        {"url of 9", url_of_length(9), "Incorrect number of characters in URL"},
        {"url of 10", url_of_length(10), nullptr},
        {"url of 256", url_of_length(256), nullptr},
        {"url of 257", url_of_length(257), "Incorrect number of characters in URL"},
        {"sha256 of 63", [](QJsonObject&, QJsonObject& e) { e[q("sha256")] = QString(63, u'a'); },
         "Invalid sha256 of file \"https://dl.example.org/3.7.0/client_3.7.0_amd64.deb\""},
        {"sha256 of 65", [](QJsonObject&, QJsonObject& e) { e[q("sha256")] = QString(65, u'a'); },
         "Invalid sha256 of file"},
        {"sha256 with a g",
         [](QJsonObject&, QJsonObject& e) { e[q("sha256")] = QString(63, u'a') + u'g'; },
         "Invalid sha256 of file"},
        {"missing sha256", [](QJsonObject&, QJsonObject& e) { e.remove(q("sha256")); },
         "Invalid sha256 of file"},
        {"no format", [](QJsonObject&, QJsonObject& e) { e.remove(q("format")); },
         "File without a format: \"https://dl.example.org/3.7.0/client_3.7.0_amd64.deb\""},
        {"version first among several faults",
         [](QJsonObject& r, QJsonObject& e)
         {
             r.remove(q("version"));
             r.remove(q("path"));
             e.remove(q("format"));
         },
         "Manifest without a version"},
        {"schema format 2", [](QJsonObject& r, QJsonObject&) { r[q("format")] = 2; },
         "Unsupported schema format: 2"},
    };

    for (const Case& c : cases)
    {
        std::optional<UpdateInfo> info;
        const QByteArray document = manifest(c.edit);
        const std::string log = errorOutput([&] { info = read(document); });
        if (!c.log)
        {
            ASSERT_TRUE(info.has_value()) << c.name << ": " << log;
            EXPECT_TRUE(info->has_update) << c.name;
            EXPECT_EQ(log, "") << c.name;
            continue;
        }
        EXPECT_FALSE(info.has_value()) << c.name;
        EXPECT_NE(log.find(c.log), std::string::npos) << c.name << ": " << log;
    }
}

TEST(UpdateInfoTest, RefusesDocumentsThatAreNotObjects)
{
    for (const char* document : {"[]", "null", "\"format\"", "{", "\xff\xfe"})
    {
        std::optional<UpdateInfo> info;
        const std::string log = errorOutput([&] { info = read(QByteArray(document)); });
        EXPECT_FALSE(info.has_value()) << document;
        EXPECT_NE(log.find("Unable to parse JSON:"), std::string::npos) << document;
    }
}

TEST(UpdateInfoTest, TravelsAsARegisteredMetaType)
{
    EXPECT_EQ(QMetaType::fromType<UpdateInfo>().name(), QByteArray("UpdateInfo"));
    UpdateInfo info;
    info.has_update = true;
    info.version = QVersionNumber(4, 0);
    const QVariant variant = QVariant::fromValue(info);
    EXPECT_EQ(variant.value<UpdateInfo>().version, QVersionNumber(4, 0));
    EXPECT_TRUE(UpdateInfo().version.isNull());
    EXPECT_FALSE(UpdateInfo().has_update);
}

}  // namespace
