/*
 * Checks the X11 clipboard back end at two levels. The first tests call its static translations
 * between events and X targets, its factory and its start without a display, and need no X server.
 * The fixture's tests need the display named in the environment: a back end runs on it with a
 * signal spy attached, content is injected into it or copied by xclip or a scripted peer, and the
 * outcome is read back through X tools or from the spy. Back end, spy and peer share the test's
 * thread, so waits have to keep the event loop running.
 */
#include "common/clipboard/clipboard_x11.h"

#include "tests/peers/x_selection_peer.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>

#include <memory>

using namespace std::chrono_literals;

namespace
{

using FormatMap = XServerClipboard::FormatMap;

// Empty when the variable is unset, which makes the fixture skip its tests.
QByteArray testDisplay()
{
    return qgetenv("FYREL_TEST_X11_DISPLAY");
}

// Formats of an event as (type, data) pairs.
std::vector<std::pair<std::string, std::string>> formatsOf(const proto::clipboard::Event& event)
{
    // Order and duplicates are kept, so a comparison with the result checks the sequence of the
    // formats too.
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& format : event.format())
        result.emplace_back(format.mime_type(), format.data());
    return result;
}

TEST(ClipboardX11Test, TranslatesCapturedTargetsIntoAnEvent)
{
    using Formats = std::vector<std::pair<std::string, std::string>>;
    struct Case
    {
        const char* name;
        FormatMap targets;
        Formats expected;
    };
    // The byte E9 alone is not valid UTF-8, so it is read as Latin-1 and becomes C3 A9. The next
    // row is valid UTF-8 already and must not be encoded twice. An empty UTF8_STRING still wins
    // over STRING and leaves no text at all, and an empty text/html is left out. The last row
    // lists its targets against the expected order, with TEXT as one that is not taken over.
    const Case cases[] = {
        {"Latin-1 STRING", {{"STRING", "\xE9"}}, {{"text/plain; charset=UTF-8", "\xC3\xA9"}}},
        {"UTF-8 STRING unchanged",
         {{"STRING", "\xC3\xA9t\xC3\xA9"}},
         {{"text/plain; charset=UTF-8", "\xC3\xA9t\xC3\xA9"}}},
        {"empty UTF8_STRING hides STRING", {{"UTF8_STRING", ""}, {"STRING", "x"}}, {}},
        {"UTF8_STRING before STRING",
         {{"UTF8_STRING", "u"}, {"STRING", "s"}},
         {{"text/plain; charset=UTF-8", "u"}}},
        {"picture only", {{"image/png", "P"}, {"text/html", ""}}, {{"image/png", "P"}}},
        {"every type in order",
         {{"image/svg+xml", "s"},
          {"image/png", "p"},
          {"text/csv", "c"},
          {"text/rtf", "r"},
          {"text/html", "h"},
          {"UTF8_STRING", "t"},
          {"TEXT", "ignored"}},
         {{"text/plain; charset=UTF-8", "t"},
          {"text/html", "h"},
          {"text/rtf", "r"},
          {"text/csv", "c"},
          {"image/png", "p"},
          {"image/svg+xml", "s"}}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(formatsOf(ClipboardX11::eventFromTargets(test.targets)), test.expected)
            << test.name;
}

TEST(ClipboardX11Test, TranslatesAnEventIntoOfferedTargets)
{
    proto::clipboard::Event event;
    auto add = [&](const char* type, const char* data)
    {
        auto* format = event.add_format();
        format->set_mime_type(type);
        format->set_data(data);
    };
    // The second text/html must lose to the first, and file-list, which has no X target here, must
    // not be offered.
    add("text/plain; charset=UTF-8", "text");
    add("text/html", "first");
    add("text/html", "second");
    add("image/png", "png");
    add("file-list", "x");
    EXPECT_EQ(ClipboardX11::targetsFromEvent(event),
              (FormatMap{{"UTF8_STRING", "text"}, {"text/html", "first"}, {"image/png", "png"}}));
}

TEST(ClipboardX11Test, TheFactoryMakesAnInertBackEndOwnedByTheParent)
{
    // Deletes the clipboard with itself at the end of the scope, so the test must not delete it.
    // start() is not called, hence no display is needed.
    QObject parent;
    Clipboard* clipboard = Clipboard::create(&parent);
    EXPECT_NE(qobject_cast<ClipboardX11*>(clipboard), nullptr);
    EXPECT_EQ(clipboard->parent(), &parent);
}

TEST(ClipboardX11Test, WithoutADisplayItStaysInert)
{
    ClipboardX11::Options options;
    // A local display number on which no server is expected; the log line checked below confirms
    // that opening it failed.
    options.display_name = "unix:9999";
    ClipboardX11 clipboard(options, nullptr);
    const QString log = test::capturedLog([&]() { clipboard.start(); });
    EXPECT_TRUE(log.contains(QStringLiteral("Couldn't open X display"))) << log.toStdString();
    // Ignored, and nothing to crash on.
    clipboard.clearClipboard();
    proto::clipboard::Event event;
    auto* format = event.add_format();
    format->set_mime_type(Clipboard::kMimeTypeTextUtf8);
    format->set_data("x");
    clipboard.injectClipboardEvent(event);
}

// The back end on the test display, read and fed by real X tools.
class ClipboardX11X11Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // A skip leaves SetUp() at once and the test body does not run, but TearDown() still does,
        // with every member null.
        if (testDisplay().isEmpty())
            GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
        // Waits out a server that resets after its last client left, and keeps it up.
        keep_alive_ = std::make_unique<XSelectionPeer>(testDisplay());
        ASSERT_TRUE(keep_alive_->isOpen());
        startClipboard(ClipboardX11::Options().limits.capture_timeout);
    }

    // The back end with a short tick. Only a case about stalls shortens the capture time-out:
    // on a busy machine a large transfer may pause longer than a short one between chunks.
    void startClipboard(std::chrono::milliseconds capture_timeout)
    {
        // The spy goes before the clipboard it watches, and the old back end is gone before a new
        // one connects. This matters when a test calls this again after SetUp().
        spy_.reset();
        clipboard_.reset();
        ClipboardX11::Options options;
        options.display_name = testDisplay();
        options.tick_interval = 20ms;
        options.limits.capture_timeout = capture_timeout;
        clipboard_ = std::make_unique<ClipboardX11>(options, nullptr);
        // Attached before start(), so that no event signalled from then on is missed.
        spy_ = std::make_unique<QSignalSpy>(clipboard_.get(), &Clipboard::sig_clipboardEvent);
        clipboard_->start();
    }

    QProcessEnvironment environment() const
    {
        // A copy of this process's environment in which only DISPLAY differs, so the tools reach
        // the test display and not the user's desktop.
        QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
        result.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(testDisplay()));
        return result;
    }

    // Runs an X tool to its end while the clipboard serves from the event loop.
    QByteArray runTool(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        // QProcess::waitForFinished() would block this thread, and the tool would wait in vain for
        // an answer from the clipboard that lives on it.
        EXPECT_TRUE(test::waitFor([&]() { return process.state() == QProcess::NotRunning; }, 10s));
        return process.readAllStandardOutput();
    }

    QByteArray xclipOut(const QString& target)
    {
        return runTool(QStringLiteral("xclip"),
                       {QStringLiteral("-o"), QStringLiteral("-selection"),
                        QStringLiteral("clipboard"), QStringLiteral("-t"), target});
    }

    // xclip owning CLIPBOARD with |data| as |target|, in the foreground until the test ends.
    void xclipIn(const QString& target, const QByteArray& data)
    {
        owner_ = std::make_unique<QProcess>();
        owner_->setProcessEnvironment(environment());
        owner_->start(QStringLiteral("xclip"),
                      {QStringLiteral("-i"), QStringLiteral("-quiet"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-t"), target});
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // wait.
        ASSERT_TRUE(owner_->waitForStarted(5000));
        owner_->write(data);
        // xclip reads its input to the end before it takes the selection, so without this no copy
        // would happen.
        owner_->closeWriteChannel();
    }

    void TearDown() override
    {
        // Null unless the test called xclipIn().
        if (owner_)
        {
            owner_->kill();
            owner_->waitForFinished(5000);
        }
    }

    // Lets |owner| answer until the clipboard signals; what was logged meanwhile.
    QString waitForEventWhilePumping(XSelectionPeer& owner, std::chrono::milliseconds timeout)
    {
        return test::capturedLog(
            [&]()
            {
                // The peer answers requests only inside pump(), so the condition does the work on
                // each poll. A time-out is not reported here: callers check the spy's count
                // themselves.
                test::waitFor(
                    [&]()
                    {
                        owner.pump();
                        return spy_->count() > 0;
                    },
                    timeout);
            });
    }

    proto::clipboard::Event lastEvent() const
    {
        // Needs at least one recorded signal, so callers check the count first.
        return spy_->last().at(0).value<proto::clipboard::Event>();
    }

    // Members are destroyed in reverse order: the spy before the clipboard, and this connection
    // last, after the back end has closed its own.
    std::unique_ptr<XSelectionPeer> keep_alive_;
    std::unique_ptr<ClipboardX11> clipboard_;
    std::unique_ptr<QSignalSpy> spy_;
    std::unique_ptr<QProcess> owner_;
};

TEST_F(ClipboardX11X11Test, HostContentIsOfferedToOtherApplications)
{
    proto::clipboard::Event event;
    auto* text = event.add_format();
    text->set_mime_type(Clipboard::kMimeTypeTextUtf8);
    text->set_data("from the host");
    auto* png = event.add_format();
    png->set_mime_type(Clipboard::kMimeTypeImagePng);
    png->set_data("PNG");
    clipboard_->injectClipboardEvent(event);

    // Two formats were injected; STRING is offered in addition, made from the text, along with the
    // two targets that describe the selection itself.
    EXPECT_EQ(xclipOut(QStringLiteral("TARGETS")),
              QByteArray("TIMESTAMP\nTARGETS\nUTF8_STRING\nimage/png\nSTRING\n"));
    EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("from the host"));
    // The -p option reads PRIMARY, so the text must be offered there as well as under CLIPBOARD.
    EXPECT_EQ(runTool(QStringLiteral("xsel"), {QStringLiteral("-p"), QStringLiteral("-o")}),
              QByteArray("from the host"));

    clipboard_->clearClipboard();
    // Clearing keeps answering requests but offers no content.
    EXPECT_EQ(xclipOut(QStringLiteral("TARGETS")), QByteArray("TIMESTAMP\nTARGETS\n"));
    // Our own takeovers are never captured.
    EXPECT_EQ(spy_->count(), 0);
}

TEST_F(ClipboardX11X11Test, CapturesWhatOtherApplicationsCopy)
{
    // A real PNG holds zero bytes, so a transfer that stopped at the first one would show.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    using Formats = std::vector<std::pair<std::string, std::string>>;
    struct Case
    {
        const char* target;
        QByteArray data;
        Formats expected;
    };
    const Case cases[] = {
        {"UTF8_STRING", QByteArray("copied text"), {{"text/plain; charset=UTF-8", "copied text"}}},
        {"image/png", png, {{"image/png", png.toStdString()}}},
        // Latin-1 offered only as STRING arrives as UTF-8.
        {"STRING", QByteArray("caf\xE9"), {{"text/plain; charset=UTF-8", "caf\xC3\xA9"}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.target);
        // Without this the previous row's event would satisfy the wait at once.
        spy_->clear();
        xclipIn(QString::fromLatin1(test.target), test.data);
        ASSERT_TRUE(test::waitFor([&]() { return spy_->count() > 0; }, 10s));
        EXPECT_EQ(formatsOf(lastEvent()), test.expected);
        owner_->kill();
        owner_->waitForFinished(5000);
    }
}

TEST_F(ClipboardX11X11Test, ContentOverTheBudgetIsCapturedThenDropped)
{
    XSelectionPeer owner(testDisplay());
    XSelectionPeer::OwnerScript script;
    // 3 * 1024 * 1024 is the 3145728 of the log line below; in chunks of 1 << 20 bytes the text
    // takes three of them.
    script.formats = {{"UTF8_STRING", std::string(3 * 1024 * 1024, 't')}, {"text/html", "h"}};
    script.by_incr = {"UTF8_STRING"};
    script.incr_chunk = 1 << 20;
    ASSERT_TRUE(owner.takeSelection("CLIPBOARD", script));
    const QString log = waitForEventWhilePumping(owner, 60s);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Clipboard format \"text/plain; charset=UTF-8\" with size 3145728 dropped by size limit")))
        << log.toStdString();
    // One event still arrives: the oversized format is dropped alone and the small one beside it
    // survives.
    ASSERT_EQ(spy_->count(), 1);
    EXPECT_EQ(formatsOf(lastEvent()),
              (std::vector<std::pair<std::string, std::string>>{{"text/html", "h"}}));
}

TEST_F(ClipboardX11X11Test, ACaptureThatStallsEndsOnTheShortenedTick)
{
    // Replaces the back end from SetUp(), and does so before the peer takes the selection.
    startClipboard(300ms);
    XSelectionPeer owner(testDisplay());
    XSelectionPeer::OwnerScript script;
    // The text arrives whole while the HTML stops after its first chunk, so the event must hold
    // the text and nothing of the partial HTML.
    script.formats = {{"UTF8_STRING", "u"}, {"text/html", std::string(100000, 'h')}};
    script.by_incr = {"text/html"};
    script.stall_after_chunks = 1;
    ASSERT_TRUE(owner.takeSelection("CLIPBOARD", script));
    const QString log = waitForEventWhilePumping(owner, 5s);
    EXPECT_TRUE(log.contains(QStringLiteral("Capture session made no progress for")))
        << log.toStdString();
    ASSERT_EQ(spy_->count(), 1);
    EXPECT_EQ(
        formatsOf(lastEvent()),
        (std::vector<std::pair<std::string, std::string>>{{"text/plain; charset=UTF-8", "u"}}));
}

}  // namespace
