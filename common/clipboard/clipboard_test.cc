#include "common/clipboard/clipboard.h"

#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <utility>
#include <vector>

namespace
{

using Formats = std::vector<std::pair<std::string, size_t>>;

// A back end that records what reaches the platform and lets the test report local content.
class RecordingClipboard final : public Clipboard
{
public:
    void init() override { ++inits; }
    void setData(const proto::clipboard::Event& event) override { written.push_back(event); }
    void report(proto::clipboard::Event&& event) { onData(std::move(event)); }

    int inits = 0;
    std::vector<proto::clipboard::Event> written;
};

// Formats of |size| bytes each, the bytes telling the formats of one type apart.
proto::clipboard::Event makeEvent(const Formats& formats)
{
    proto::clipboard::Event event;
    char fill = 'a';
    for (const auto& [mime_type, size] : formats)
    {
        auto* format = event.add_format();
        format->set_mime_type(mime_type);
        format->set_data(std::string(size, fill++));
    }
    return event;
}

Formats describe(const proto::clipboard::Event& event)
{
    Formats result;
    for (const auto& format : event.format())
        result.emplace_back(format.mime_type(), format.data().size());
    return result;
}

constexpr size_t kMiB = 1024 * 1024;

struct SanitiseCase
{
    const char* name;
    Formats input;
    Formats expected;
    int warnings;
};

const SanitiseCase kSanitiseCases[] = {
    {"priority order",
     {{"text/html", 3}, {"text/plain; charset=UTF-8", 4}, {"image/png", 5}},
     {{"text/plain; charset=UTF-8", 4}, {"text/html", 3}, {"image/png", 5}},
     0},
    {"every supported type, reversed",
     {{"image/svg+xml", 1},
      {"image/png", 1},
      {"text/csv", 1},
      {"text/rtf", 1},
      {"text/html", 1},
      {"text/plain; charset=UTF-8", 1}},
     {{"text/plain; charset=UTF-8", 1},
      {"text/html", 1},
      {"text/rtf", 1},
      {"text/csv", 1},
      {"image/png", 1},
      {"image/svg+xml", 1}},
     0},
    {"first of a type wins", {{"text/html", 10}, {"text/html", 20}}, {{"text/html", 10}}, 0},
    {"exactly the limit", {{"image/png", 2097152}}, {{"image/png", 2097152}}, 0},
    {"one byte over", {{"image/png", 2097153}}, {}, 1},
    {"a smaller one still fits",
     {{"text/plain; charset=UTF-8", 3 * kMiB / 2},
      {"image/png", kMiB},
      {"image/svg+xml", 4 * kMiB / 10}},
     {{"text/plain; charset=UTF-8", 3 * kMiB / 2}, {"image/svg+xml", 4 * kMiB / 10}},
     1},
    {"empty data is free and silent",
     {{"text/html", 0}, {"image/png", 2097152}, {"text/csv", 0}},
     {{"image/png", 2097152}},
     0},
    {"unsupported names",
     {{"file-list", 5},
      {"text/plain", 5},
      {"text/plain;charset=UTF-8", 5},
      {"TEXT/HTML", 5},
      {"application/octet-stream", 5}},
     {},
     0},
    {"file list beside text",
     {{"file-list", 5}, {"text/plain; charset=UTF-8", 2}},
     {{"text/plain; charset=UTF-8", 2}},
     0},
};

TEST(ClipboardTest, SanitisesLocalContentBeforeItLeaves)
{
    for (const SanitiseCase& test : kSanitiseCases)
    {
        SCOPED_TRACE(test.name);
        RecordingClipboard clipboard;
        QSignalSpy spy(&clipboard, &Clipboard::sig_clipboardEvent);
        const QString log = test::capturedLog([&]() { clipboard.report(makeEvent(test.input)); });

        EXPECT_EQ(log.count(QStringLiteral("dropped by size limit")), test.warnings)
            << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("No supported formats")));
        if (test.expected.empty())
        {
            EXPECT_EQ(spy.count(), 0);
            continue;
        }
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(describe(spy.at(0).at(0).value<proto::clipboard::Event>()), test.expected);
    }
}

TEST(ClipboardTest, SanitisesHostContentBeforeItEnters)
{
    for (const SanitiseCase& test : kSanitiseCases)
    {
        SCOPED_TRACE(test.name);
        RecordingClipboard clipboard;
        const proto::clipboard::Event event = makeEvent(test.input);
        const QString log = test::capturedLog([&]() { clipboard.injectClipboardEvent(event); });

        EXPECT_EQ(log.count(QStringLiteral("dropped by size limit")), test.warnings);
        if (test.expected.empty())
        {
            EXPECT_TRUE(clipboard.written.empty());
            EXPECT_TRUE(log.contains(QStringLiteral("No supported formats in clipboard event")))
                << log.toStdString();
            continue;
        }
        ASSERT_EQ(clipboard.written.size(), 1u);
        EXPECT_EQ(describe(clipboard.written[0]), test.expected);
    }
}

TEST(ClipboardTest, TheKeptFormatCarriesItsOwnBytes)
{
    RecordingClipboard clipboard;
    proto::clipboard::Event event;
    for (const char* data : {"first", "second"})
    {
        auto* format = event.add_format();
        format->set_mime_type("text/html");
        format->set_data(data);
    }
    auto* text = event.add_format();
    text->set_mime_type(Clipboard::kMimeTypeTextUtf8);
    text->set_data(
        "Gr\xC3\xBC\xC3\x9F"
        "e");
    clipboard.injectClipboardEvent(event);
    ASSERT_EQ(clipboard.written.size(), 1u);
    ASSERT_EQ(clipboard.written[0].format_size(), 2);
    EXPECT_EQ(clipboard.written[0].format(0).data(),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    EXPECT_EQ(clipboard.written[0].format(1).data(), "first");
    // The caller's event is left as it was.
    EXPECT_EQ(event.format(0).data(), "first");
}

TEST(ClipboardTest, ClearReachesTheBackEndWithAnEmptyEventAndStartInitialises)
{
    RecordingClipboard clipboard;
    clipboard.start();
    EXPECT_EQ(clipboard.inits, 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(&clipboard, "clearClipboard"));
    ASSERT_EQ(clipboard.written.size(), 1u);
    EXPECT_EQ(clipboard.written[0].format_size(), 0);
}

TEST(ClipboardTest, FindFormatMatchesTheWholeNameExactly)
{
    const proto::clipboard::Event event =
        makeEvent({{"text/html", 1}, {"text/htm", 2}, {"text/html", 3}, {"image/png", 4}});
    struct Case
    {
        std::string_view name;
        int size;  // -1: none
    };
    const Case cases[] = {{"text/html", 1}, {"text/htm", 2},   {"image/png", 4},
                          {"text/h", -1},   {"TEXT/HTML", -1}, {"", -1}};
    for (const Case& test : cases)
    {
        const auto* found = Clipboard::findFormat(event, test.name);
        if (test.size < 0)
            EXPECT_EQ(found, nullptr) << test.name;
        else
            EXPECT_TRUE(found && static_cast<int>(found->data().size()) == test.size) << test.name;
    }
}

TEST(ClipboardTest, FileListsTravelThroughQueuedConnections)
{
    RecordingClipboard clipboard;
    QList<LocalFileEntry> received;
    QObject receiver;
    QObject::connect(
        &clipboard, &Clipboard::sig_localFileListChanged, &receiver,
        [&](const QList<LocalFileEntry>& files) { received = files; }, Qt::QueuedConnection);
    LocalFileEntry entry;
    entry.path = QStringLiteral("/tmp/a");
    entry.is_dir = true;
    entry.file_size = 7;
    Q_EMIT clipboard.sig_localFileListChanged({entry});
    EXPECT_TRUE(received.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].path, entry.path);
    EXPECT_TRUE(received[0].is_dir);
    EXPECT_EQ(received[0].file_size, 7);

    const LocalFileEntry empty;
    EXPECT_TRUE(empty.path.isEmpty());
    EXPECT_FALSE(empty.is_dir);
    EXPECT_EQ(empty.file_size + empty.create_time + empty.access_time + empty.modify_time, 0);
}

}  // namespace
