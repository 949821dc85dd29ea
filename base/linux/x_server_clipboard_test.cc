/*
 * Drives an XServerClipboard against a real X server and checks what it offers other X clients and
 * what it collects from them. The fixture's pumpOnce() feeds the engine the events of its
 * connection, then lets the scripted peers answer on theirs. Serving tests call setClipboard() and
 * read back through a peer or a command-line tool; capture tests let a peer take CLIPBOARD and
 * inspect captures_, which the callback fills. Waits run in real time, but the engine's time-outs
 * follow now_, so they need advanceClock() and then onTick(). The last two tests build engines of
 * their own.
 */
#include "base/linux/x_server_clipboard.h"

#include "tests/peers/x_selection_peer.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <signal.h>
#include <sys/types.h>

// Last: Xlib's macros clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace std::chrono_literals;
using FormatMap = XServerClipboard::FormatMap;

namespace
{

// The order is the order of the requests: an owner offering UTF8_STRING, STRING, text/html and
// image/png is asked for UTF8_STRING, text/html and image/png. STRING is passed over when
// UTF8_STRING is on offer.
const std::vector<std::string> kTargets = {"UTF8_STRING", "STRING",    "text/html",    "text/rtf",
                                           "text/csv",    "image/png", "image/svg+xml"};

// Empty when the variable is unset, which the tests that need this server take as the signal to
// skip.
QByteArray testDisplay()
{
    return qgetenv("FYREL_TEST_X11_DISPLAY");
}

// The engine on a connection of its own, pumped by hand, with a clock the test moves.
class XServerClipboardX11Test : public testing::Test
{
protected:
    // A skip or a failed ASSERT returns from here early and TearDown() still runs, so display_ and
    // engine_ may be null there.
    void SetUp() override
    {
        if (testDisplay().isEmpty())
            GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
        display_ = XSelectionPeer::openDisplay(testDisplay());
        ASSERT_NE(display_, nullptr);

        XServerClipboard::Limits limits;
        // The engine reads this clock through the fixture, so its watchdogs stand still however
        // long a test really takes.
        limits.clock = [this]()
        {
            return now_;
        };
        engine_ = std::make_unique<XServerClipboard>(limits);
        engine_->init(display_, kTargets,
                      [this](FormatMap&& formats) { captures_.push_back(std::move(formats)); });
        ASSERT_TRUE(engine_->isActive());
        // Waits until the server has processed the requests init() made, among them the one to be
        // told of selection changes. A peer speaks on another connection, and its first takeover
        // could otherwise reach the server earlier. False keeps the queued events for pumpOnce().
        XSync(display_, False);
    }

    void TearDown() override
    {
        // The engine uses the display without owning it, so it goes first, while the connection is
        // still open.
        engine_.reset();
        if (display_)
            XCloseDisplay(display_);
    }

    // The caller owns the peer and peers_ keeps a bare pointer to it. A test that destroys a peer
    // and goes on pumping must clear peers_ first, as the loops over cases do at the end of each
    // round.
    std::unique_ptr<XSelectionPeer> makePeer()
    {
        auto peer = std::make_unique<XSelectionPeer>(testDisplay());
        EXPECT_TRUE(peer->isOpen());
        peers_.push_back(peer.get());
        return peer;
    }

    // A peer that took CLIPBOARD serving |formats|; a silent one answers nothing and the test
    // waits until the engine has asked it.
    std::unique_ptr<XSelectionPeer> clipboardOwner(const FormatMap& formats, bool silent = false)
    {
        auto peer = makePeer();
        XSelectionPeer::OwnerScript script;
        script.formats = formats;
        script.silent = silent;
        EXPECT_TRUE(peer->takeSelection("CLIPBOARD", script));
        // Returning only after the first request guarantees that a capture is already running, so
        // a later owner change arrives in the middle of it.
        if (silent)
        {
            EXPECT_TRUE(pumpUntil([&]() { return !peer->requestedTargets().empty(); }));
        }
        return peer;
    }

    // Handles everything the server has queued for the engine, sends out what the engine wrote in
    // response, then gives each peer a turn. An INCR transfer needs many such rounds, since each
    // chunk waits for the other side to delete the property.
    void pumpOnce()
    {
        while (XPending(display_))
        {
            XEvent event;
            XNextEvent(display_, &event);
            engine_->processXEvent(event);
        }
        XFlush(display_);
        for (XSelectionPeer* peer : peers_) peer->pump();
    }

    // Returns false when the real-time deadline passes, so callers have to check the result. The
    // condition is tested after a round of pumping, and therefore sees the effect of events that
    // were already waiting.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline)
        {
            pumpOnce();
            if (done())
                return true;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Lets the X traffic settle: every round trip of the peers and the engine is answered.
    void settle()
    {
        // Used before checks that something did not happen, where there is no condition to wait
        // for. XSync on both sides brings in the events caused so far, and pumpOnce() answers
        // them; one exchange can trigger the next, hence the repetition.
        for (int i = 0; i < 20; ++i)
        {
            XSync(display_, False);
            for (XSelectionPeer* peer : peers_) XSync(peer->display(), False);
            pumpOnce();
            std::this_thread::sleep_for(2ms);
        }
    }

    // Runs an X tool against the test display while the engine keeps serving; its output.
    QByteArray runTool(const QString& program, const QStringList& arguments)
    {
        // The tool asks the engine for data and waits for the reply, so blocking here until it
        // exits would leave both stuck. Waiting 1 ms at a time inside pumpUntil() keeps the engine
        // answering in between.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(testDisplay()));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        // A bound only, for a tool that hangs: starting one on a busy machine can take seconds.
        EXPECT_TRUE(pumpUntil([&]() { return process.waitForFinished(1); }, 60s))
            << program.toStdString() << " did not finish";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    QByteArray xclipOut(const QString& target)
    {
        return runTool(QStringLiteral("xclip"),
                       {QStringLiteral("-o"), QStringLiteral("-selection"),
                        QStringLiteral("clipboard"), QStringLiteral("-t"), target});
    }

    // The peer asks for |target| of |selection| and waits for the whole answer.
    XSelectionPeer::Received fetch(XSelectionPeer& peer, const std::string& selection,
                                   const std::string& target)
    {
        // After a time-out the failure is recorded but the test goes on with whatever the peer has
        // received so far.
        peer.convert(selection, target);
        EXPECT_TRUE(pumpUntil([&]() { return peer.received().done; })) << target;
        return peer.received();
    }

    void advanceClock(std::chrono::milliseconds by) { now_ += by; }

    Display* display_ = nullptr;
    std::unique_ptr<XServerClipboard> engine_;
    std::vector<FormatMap> captures_;
    std::vector<XSelectionPeer*> peers_;
    // Starts an hour past the default TimePoint, so a real reading differs from a value that was
    // never set. It changes only through advanceClock().
    TimePoint now_ = TimePoint() + std::chrono::hours(1);
};

// Serving ----------------------------------------------------------------------------------------

TEST_F(XServerClipboardX11Test, OtherApplicationsReadBothSelections)
{
    engine_->setClipboard({{"UTF8_STRING", "served text"}});
    EXPECT_EQ(runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                QStringLiteral("clipboard")}),
              QByteArray("served text"));
    // One setClipboard() call has to fill both selections: xclip above read CLIPBOARD, and -p
    // makes xsel read PRIMARY.
    EXPECT_EQ(runTool(QStringLiteral("xsel"), {QStringLiteral("-p"), QStringLiteral("-o")}),
              QByteArray("served text"));
}

TEST_F(XServerClipboardX11Test, TargetsListStringOnceItHasBeenMade)
{
    // The literal is split because a hex escape takes in every hex digit that follows: joined,
    // \x9F and the letter e would be read as one escape.
    engine_->setClipboard({{"UTF8_STRING",
                            "Gr\xC3\xBC\xC3\x9F"
                            "e"},
                           {"image/png", "PNG"}});
    // STRING is not among the formats given but is offered because it can be made from
    // UTF8_STRING. Until someone asks for it, it stands at the end of the list.
    EXPECT_EQ(xclipOut(QStringLiteral("TARGETS")),
              QByteArray("TIMESTAMP\nTARGETS\nUTF8_STRING\nimage/png\nSTRING\n"));
    // The conversion to Latin-1 turns the pairs C3 BC and C3 9F into the single bytes fc and df;
    // the ASCII letters keep their values.
    EXPECT_EQ(xclipOut(QStringLiteral("STRING")).toHex(' '), QByteArray("47 72 fc df 65"));
    // The request above stored the converted text among the served formats. These are kept in a
    // map sorted by name, so STRING now comes before UTF8_STRING, and it must not be listed a
    // second time at the end.
    EXPECT_EQ(xclipOut(QStringLiteral("TARGETS")),
              QByteArray("TIMESTAMP\nTARGETS\nSTRING\nUTF8_STRING\nimage/png\n"));
}

TEST_F(XServerClipboardX11Test, StringFormOfServedText)
{
    struct Case
    {
        FormatMap served;
        const char* expected_hex;  // nullptr: refused
    };
    const Case cases[] = {
        // Latin-1 where every character fits.
        {{{"UTF8_STRING", "caf\xC3\xA9"}}, "636166e9"},
        // Two CJK ideographs do not fit: the UTF-8 bytes unchanged.
        {{{"UTF8_STRING", "\xE4\xB8\xAD\xE6\x96\x87"}}, "e4b8ade69687"},
        // No text served at all.
        {{{"text/html", "<b>x</b>"}}, nullptr},
    };
    auto peer = makePeer();
    for (const Case& test : cases)
    {
        // New content has to discard the STRING made for the previous case as well; if it
        // survived, the last case would be answered with old text instead of being refused.
        engine_->setClipboard(test.served);
        const XSelectionPeer::Received received = fetch(*peer, "CLIPBOARD", "STRING");
        if (!test.expected_hex)
        {
            EXPECT_TRUE(received.refused);
            continue;
        }
        // The reply is typed STRING even in the case where the bytes stay UTF-8.
        EXPECT_EQ(received.type, "STRING");
        EXPECT_EQ(QByteArray::fromStdString(received.data).toHex(), QByteArray(test.expected_hex));
    }
}

TEST_F(XServerClipboardX11Test, RequestorsThatNameNoPropertyGetTheTargetAsOne)
{
    engine_->setClipboard({{"text/html", "<i>old style</i>"}});
    auto peer = makePeer();
    // Old clients send a request with no property, and the owner then stores the reply in a
    // property named after the target. The peer finds the data under text/html for that reason.
    peer->convert("CLIPBOARD", "text/html", /*without_property=*/true);
    ASSERT_TRUE(pumpUntil([&]() { return peer->received().done; }));
    EXPECT_EQ(peer->received().property, "text/html");
    EXPECT_EQ(peer->received().data, "<i>old style</i>");
}

TEST_F(XServerClipboardX11Test, LargeDataGoesIncrementallyAndWhole)
{
    auto peer = makePeer();
    // The sizes sit around kMaxDirectReplySize. 262144 bytes still fit one property; 262145 go as
    // chunks of 262144 and 1; 1000000 go as three full chunks and one of 213568.
    for (size_t size : {size_t(262144), size_t(262145), size_t(1000000)})
    {
        std::string data(size, '\0');
        // The pattern repeats every 23 bytes, and 262144 is 11397 times 23 plus 13, so
        // neighbouring chunks start at different letters. Chunks in the wrong order therefore show
        // up even when the total size is right.
        for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>('a' + i % 23);
        engine_->setClipboard({{"text/html", data}});
        const XSelectionPeer::Received received = fetch(*peer, "CLIPBOARD", "text/html");
        EXPECT_EQ(received.incr, size > 262144) << size;
        EXPECT_EQ(received.type, "text/html");
        // Compared inside EXPECT_TRUE so that a mismatch reports the two sizes instead of printing
        // up to a million bytes.
        EXPECT_TRUE(received.data == data) << size << " bytes came as " << received.data.size();
    }
    // And an independent reader gets the INCR transfer whole.
    std::string data(262145, 'z');
    engine_->setClipboard({{"text/html", data}});
    EXPECT_EQ(xclipOut(QStringLiteral("text/html")).size(), 262145);
}

TEST_F(XServerClipboardX11Test, ARepeatedRequestIntoTheSamePropertyStartsAgain)
{
    std::string data(5 * 262144, '\0');
    // The first term climbs by 7 per chunk of 262144 bytes, and 251 does not divide the chunk
    // size, so the five chunks differ from one another.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 / 262144 + i % 251);
    engine_->setClipboard({{"text/html", data}});
    auto peer = makePeer();
    peer->setPauseAfterChunks(2);
    peer->convert("CLIPBOARD", "text/html");
    ASSERT_TRUE(pumpUntil([&]() { return peer->received().data.size() >= 3 * 262144; }));
    // Nothing more may arrive while the peer pauses, which leaves the engine with an unfinished
    // transfer for this window and property.
    settle();
    EXPECT_FALSE(peer->received().done);

    peer->setPauseAfterChunks(-1);
    peer->setNeverDelete(false);
    // The same window and property are named again. The engine has to drop the unfinished transfer
    // and send from offset 0; carrying on from the old offset would lose the beginning, and
    // keeping both would mix their chunks.
    const XSelectionPeer::Received again = fetch(*peer, "CLIPBOARD", "text/html");
    EXPECT_TRUE(again.incr);
    EXPECT_TRUE(again.data == data) << again.data.size();
}

TEST_F(XServerClipboardX11Test, EmptyContentOffersOnlyTimestampAndTargets)
{
    // An empty map still takes both selections, so other clients find an owner with nothing to
    // give rather than the previous content.
    engine_->setClipboard({});
    auto peer = makePeer();
    for (const char* selection : {"CLIPBOARD", "PRIMARY"})
    {
        EXPECT_EQ(fetch(*peer, selection, "TARGETS").atoms,
                  (std::vector<std::string>{"TIMESTAMP", "TARGETS"}));
        const XSelectionPeer::Received timestamp = fetch(*peer, selection, "TIMESTAMP");
        EXPECT_EQ(timestamp.type, "INTEGER");
        for (const char* target : {"UTF8_STRING", "STRING", "image/png", "MULTIPLE"})
            EXPECT_TRUE(fetch(*peer, selection, target).refused) << target;
    }
}

TEST_F(XServerClipboardX11Test, PrimaryStaysServedWithTheNewClipboardWhenAnotherOwnerTakesIt)
{
    engine_->setClipboard({{"UTF8_STRING", "ours"}});
    auto peer = clipboardOwner({{"UTF8_STRING", "theirs"}});
    // The callback here merely stores the map and does not call setClipboard(), so the new text
    // that PRIMARY serves below was put in place by the engine itself.
    ASSERT_TRUE(pumpUntil([&]() { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0], (FormatMap{{"UTF8_STRING", "theirs"}}));
    // PRIMARY is still ours and mirrors the clipboard's latest content.
    EXPECT_EQ(runTool(QStringLiteral("xsel"), {QStringLiteral("-p"), QStringLiteral("-o")}),
              QByteArray("theirs"));
}

TEST_F(XServerClipboardX11Test, NewContentDoesNotDisturbATransferUnderWay)
{
    const std::string old_data(600000, 'o');
    engine_->setClipboard({{"text/html", old_data}});
    auto peer = makePeer();
    peer->convert("CLIPBOARD", "text/html");
    ASSERT_TRUE(pumpUntil([&]() { return peer->received().incr; }));
    // Replaces the content while the first transfer is still running. That transfer holds its own
    // shared pointer to the old bytes, so they stay alive until it ends, while a request made
    // afterwards gets the new ones.
    engine_->setClipboard({{"text/html", "new"}});
    ASSERT_TRUE(pumpUntil([&]() { return peer->received().done; }));
    EXPECT_TRUE(peer->received().data == old_data);
    EXPECT_EQ(fetch(*peer, "CLIPBOARD", "text/html").data, "new");
}

TEST_F(XServerClipboardX11Test, RequestorsThatStallOrVanishAreDroppedAfterTheLimit)
{
    engine_->setClipboard({{"text/html", std::string(700000, 'x')}});

    auto stalling = makePeer();
    stalling->setNeverDelete(true);
    stalling->convert("CLIPBOARD", "text/html");
    auto vanishing = makePeer();
    vanishing->setDestroyAfterFirstChunk(true);
    vanishing->convert("CLIPBOARD", "text/html");
    ASSERT_TRUE(
        pumpUntil([&]() { return stalling->received().incr && vanishing->received().incr; }));
    // The vanished window's next chunk fails on the server; the error must not end us.
    settle();

    // The clock has stood still since both transfers last moved, so they are now exactly 30
    // seconds old. The limit has to be exceeded, so this tick keeps them and the one at 31 seconds
    // drops both.
    advanceClock(30s);
    EXPECT_FALSE(test::capturedLog([&]() { engine_->onTick(); })
                     .contains(QStringLiteral("Dropping stalled outgoing INCR transfer")));
    advanceClock(1s);
    const QString log = test::capturedLog([&]() { engine_->onTick(); });
    EXPECT_EQ(log.count(QStringLiteral("Dropping stalled outgoing INCR transfer")), 2)
        << log.toStdString();

    // Still serving.
    auto reader = makePeer();
    // Dropping a transfer releases only that transfer; the content stays on offer for the next
    // reader.
    EXPECT_EQ(fetch(*reader, "CLIPBOARD", "text/html").data.size(), 700000u);
}

// Capturing --------------------------------------------------------------------------------------

TEST_F(XServerClipboardX11Test, CaptureFetchesTheWantedTargetsOfTheOwner)
{
    struct Case
    {
        const char* name;
        XSelectionPeer::OwnerScript script;
        // The exact sequence of requests the owner should see, TARGETS first, so a superfluous
        // request fails the test as much as a missing one.
        std::vector<std::string> requested;
        std::optional<FormatMap> captured;
    };
    XSelectionPeer::OwnerScript full;
    full.formats = {{"UTF8_STRING", "u"}, {"STRING", "s"}, {"text/html", "h"}, {"image/png", "p"}};
    XSelectionPeer::OwnerScript latin;
    latin.formats = {{"STRING", "s"}};
    // TEXT is offered but is not in kTargets, so it must not be asked for.
    latin.extra_targets = {"TEXT"};
    XSelectionPeer::OwnerScript png_only;
    png_only.formats = {{"image/png", "p"}};
    XSelectionPeer::OwnerScript no_targets;
    no_targets.formats = {{"STRING", "s"}};
    // When the owner refuses to list its targets, the engine does not give up but asks for STRING
    // directly.
    no_targets.refuse_targets = true;
    XSelectionPeer::OwnerScript listed_but_refused;
    listed_but_refused.formats = {{"text/html", "h"}};
    // Puts UTF8_STRING in the list with no data behind it. The refusal that follows should cost
    // only this format, and the capture moves on to text/html.
    listed_but_refused.extra_targets = {"UTF8_STRING"};
    XSelectionPeer::OwnerScript incr_empty;
    // An INCR transfer that ends without any data still yields a format: text/html is expected in
    // the result with an empty value, not left out.
    incr_empty.formats = {{"UTF8_STRING", "u"}, {"text/html", ""}};
    incr_empty.by_incr = {"text/html"};
    XSelectionPeer::OwnerScript incr_png;
    std::string png(300000, '\x89');
    incr_png.formats = {{"image/png", png}};
    incr_png.by_incr = {"image/png"};

    XSelectionPeer::OwnerScript zero_time;
    zero_time.formats = {{"UTF8_STRING", "z"}};
    // A reply carrying data is accepted at time 0. A refusal at time 0 is not, as the time-out
    // test below shows.
    zero_time.zero_timestamp = true;

    const Case cases[] = {
        {"replies at time 0",
         zero_time,
         {"TARGETS", "UTF8_STRING"},
         FormatMap{{"UTF8_STRING", "z"}}},
        {"text and more",
         full,
         {"TARGETS", "UTF8_STRING", "text/html", "image/png"},
         FormatMap{{"UTF8_STRING", "u"}, {"text/html", "h"}, {"image/png", "p"}}},
        {"STRING and TEXT", latin, {"TARGETS", "STRING"}, FormatMap{{"STRING", "s"}}},
        {"only a picture", png_only, {"TARGETS", "image/png"}, FormatMap{{"image/png", "p"}}},
        {"refused TARGETS", no_targets, {"TARGETS", "STRING"}, FormatMap{{"STRING", "s"}}},
        {"listed, then refused",
         listed_but_refused,
         {"TARGETS", "UTF8_STRING", "text/html"},
         FormatMap{{"text/html", "h"}}},
        {"INCR of nothing",
         incr_empty,
         {"TARGETS", "UTF8_STRING", "text/html"},
         FormatMap{{"UTF8_STRING", "u"}, {"text/html", ""}}},
        {"INCR picture", incr_png, {"TARGETS", "image/png"}, FormatMap{{"image/png", png}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        captures_.clear();
        auto peer = makePeer();
        ASSERT_TRUE(peer->takeSelection("CLIPBOARD", test.script));
        ASSERT_TRUE(pumpUntil([&]() { return peer->requestedTargets() == test.requested; }))
            << peer->requestedTargets().size();
        // Gives the last reply time to arrive and any surplus request or second callback time to
        // show up before the counts are checked.
        settle();
        EXPECT_EQ(peer->requestedTargets(), test.requested);
        ASSERT_EQ(captures_.size(), 1u);
        EXPECT_TRUE(captures_[0] == *test.captured);
        peers_.clear();
    }
}

TEST_F(XServerClipboardX11Test, CaptureThatStopsFinishesWithWhatItHasAfterTheTimeout)
{
    struct Case
    {
        const char* name;
        XSelectionPeer::OwnerScript script;
        // Without a value the callback must not run at all, which differs from running with an
        // empty map.
        std::optional<FormatMap> captured;
    };
    XSelectionPeer::OwnerScript stall;
    stall.formats = {{"UTF8_STRING", "u"}, {"image/png", std::string(200000, 'p')}};
    stall.by_incr = {"image/png"};
    // The transfer stops after the first chunk. The text fetched before it is delivered, and the
    // partial picture is thrown away.
    stall.stall_after_chunks = 1;
    XSelectionPeer::OwnerScript silent;
    silent.formats = {{"UTF8_STRING", "u"}};
    silent.silent = true;
    XSelectionPeer::OwnerScript old_time;
    old_time.formats = {{"UTF8_STRING", "u"}};
    // Every reply is dated before the capture, so it is ignored and the capture goes on waiting.
    old_time.old_timestamp = true;
    XSelectionPeer::OwnerScript wrong_property;
    wrong_property.formats = {{"UTF8_STRING", "u"}};
    wrong_property.wrong_property = true;

    // A refusal is only taken at the capture's own time.
    XSelectionPeer::OwnerScript zero_refusal;
    zero_refusal.formats = {{"STRING", "s"}};
    zero_refusal.refuse_targets = true;
    zero_refusal.zero_timestamp = true;

    const Case cases[] = {
        {"stalled INCR", stall, FormatMap{{"UTF8_STRING", "u"}}},
        {"refusal at time 0", zero_refusal, std::nullopt},
        {"silent owner", silent, std::nullopt},
        {"old timestamp", old_time, std::nullopt},
        {"wrong property", wrong_property, std::nullopt},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        captures_.clear();
        auto peer = makePeer();
        ASSERT_TRUE(peer->takeSelection("CLIPBOARD", test.script));
        ASSERT_TRUE(pumpUntil([&]() { return !peer->requestedTargets().empty(); }));
        settle();
        // Nothing the owner said was taken as an answer.
        if (!test.captured)
        {
            // Had the refusal at time 0 counted, a request for STRING would follow TARGETS here.
            EXPECT_EQ(peer->requestedTargets(), std::vector<std::string>{"TARGETS"});
        }
        EXPECT_TRUE(captures_.empty());

        advanceClock(9s);
        engine_->onTick();
        EXPECT_TRUE(captures_.empty());
        // This makes exactly 10 seconds without progress, and here reaching the limit is enough. A
        // stale outgoing transfer, by contrast, has to go past its limit.
        advanceClock(1s);
        const QString log = test::capturedLog([&]() { engine_->onTick(); });
        EXPECT_TRUE(log.contains(QStringLiteral(
            "Capture session made no progress for 10 seconds, finishing with what was captured")))
            << log.toStdString();
        if (test.captured)
        {
            ASSERT_EQ(captures_.size(), 1u);
            EXPECT_TRUE(captures_[0] == *test.captured);
        }
        else
        {
            EXPECT_TRUE(captures_.empty());
        }
        peers_.clear();
    }
}

TEST_F(XServerClipboardX11Test, OversizedFormatsAreDroppedAndTheRestStillCaptured)
{
    // One byte over kMaxCapturedFormatSize, the smallest size that must be dropped.
    const std::string big(16777217, 'b');
    XSelectionPeer::OwnerScript direct;
    // The picture comes before image/svg+xml in kTargets, so finding the latter in the result
    // proves that the capture went on after dropping the former.
    direct.formats = {{"UTF8_STRING", "u"}, {"image/png", big}, {"image/svg+xml", "<svg/>"}};
    XSelectionPeer::OwnerScript incremental = direct;
    incremental.by_incr = {"image/png"};
    // With chunks of 1048576 bytes, sixteen add up to 16777216, which is still allowed, and the
    // one byte left over crosses the limit.
    incremental.incr_chunk = 1 << 20;

    struct Case
    {
        XSelectionPeer::OwnerScript script;
        const char* warning;
    };
    const Case cases[] = {
        {direct, "Selection reply exceeds 16777216 bytes, dropping format"},
        {incremental, "Incoming INCR transfer exceeds 16777216 bytes, dropping format"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.warning);
        captures_.clear();
        auto peer = makePeer();
        // An ASSERT inside the lambda leaves just the lambda, so the test carries on; the check of
        // captures_.size() below is what stops a round that captured nothing.
        const QString log = test::capturedLog(
            [&]()
            {
                ASSERT_TRUE(peer->takeSelection("CLIPBOARD", test.script));
                ASSERT_TRUE(pumpUntil([&]() { return !captures_.empty(); }, 30s));
            });
        EXPECT_TRUE(log.contains(QLatin1String(test.warning))) << log.toStdString();
        ASSERT_EQ(captures_.size(), 1u);
        EXPECT_TRUE(captures_[0] == (FormatMap{{"UTF8_STRING", "u"}, {"image/svg+xml", "<svg/>"}}));
        peers_.clear();
    }
}

TEST_F(XServerClipboardX11Test, TargetsSentIncrementallyEndTheCaptureAndMoveToTheNextProperty)
{
    auto peer = makePeer();
    XSelectionPeer::OwnerScript script;
    script.formats = {{"UTF8_STRING", "u"}};
    script.targets_by_incr = true;
    ASSERT_TRUE(peer->takeSelection("CLIPBOARD", script));
    ASSERT_TRUE(pumpUntil([&]() { return !peer->requestedTargets().empty(); }));
    settle();
    EXPECT_TRUE(captures_.empty());
    EXPECT_EQ(peer->requestedTargets(), std::vector<std::string>{"TARGETS"});

    // The next capture is a normal one and is not confused by anything left behind.
    auto next = clipboardOwner({{"UTF8_STRING", "next"}});
    // The clock has not moved, so no time-out ended the first capture. Were it still running, this
    // owner change would only be remembered and nothing would be captured.
    ASSERT_TRUE(pumpUntil([&]() { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0], (FormatMap{{"UTF8_STRING", "next"}}));
}

TEST_F(XServerClipboardX11Test, OwnerChangesDuringACaptureReplayOnlyTheNewest)
{
    auto silent = clipboardOwner({}, true);

    // Two more owners while the first capture waits; only the last is asked.
    auto middle = clipboardOwner({{"UTF8_STRING", "middle"}});
    auto last = clipboardOwner({{"UTF8_STRING", "last"}});
    settle();
    // While a capture runs, an owner change is noted but nobody new is asked.
    EXPECT_TRUE(last->requestedTargets().empty());

    advanceClock(10s);
    // The tick ends the silent capture, which has nothing to deliver, and then starts the one that
    // was put off. A single pending change is kept, so the owner in between is never asked.
    engine_->onTick();
    ASSERT_TRUE(pumpUntil([&]() { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0], (FormatMap{{"UTF8_STRING", "last"}}));
    EXPECT_TRUE(middle->requestedTargets().empty());
    EXPECT_EQ(silent->requestedTargets(), std::vector<std::string>{"TARGETS"});
}

TEST_F(XServerClipboardX11Test, TakingTheClipboardDropsACaptureAndAPendingChange)
{
    auto silent = clipboardOwner({}, true);
    auto pending = clipboardOwner({{"UTF8_STRING", "pending"}});
    settle();

    engine_->setClipboard({{"UTF8_STRING", "ours"}});
    settle();
    // Twice the capture time-out. If the first capture had survived setClipboard(), this tick
    // would end it and start the pending one, and the other owner's text would replace ours.
    advanceClock(20s);
    engine_->onTick();
    settle();
    EXPECT_TRUE(captures_.empty());
    EXPECT_TRUE(pending->requestedTargets().empty());
    EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("ours"));
}

// Errors and servers -----------------------------------------------------------------------------

namespace
{

int g_foreign_errors = 0;

// Returns normally so that the process lives on to compare the counts; Xlib's default handler
// would print the error and exit.
int countingErrorHandler(Display*, XErrorEvent*)
{
    ++g_foreign_errors;
    return 0;
}

}  // namespace

// In a child process of its own: the error handler is process-wide and installed once.
TEST(XServerClipboardErrorX11Test, ErrorsOnOtherConnectionsStillReachThePreviousHandler)
{
    if (testDisplay().isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    // The counting handler is set before the engine exists, which makes it the previous handler.
    // An error on the engine's own connection must stay with the engine, leaving the count at 0,
    // and one on the other connection must be passed on, making it 1. X errors arrive
    // asynchronously, so each XSync is needed before the count is read.
    EXPECT_EXIT(
        {
            XSetErrorHandler(countingErrorHandler);
            Display* own = XSelectionPeer::openDisplay(testDisplay());
            Display* other = XSelectionPeer::openDisplay(testDisplay());
            {
                XServerClipboard engine;
                engine.init(own, kTargets, [](FormatMap&&) {});
                // A window that does not exist, on each connection.
                XDeleteProperty(own, 0x1fffffe, XA_PRIMARY);
                XSync(own, False);
                const int after_own = g_foreign_errors;
                XDeleteProperty(other, 0x1fffffe, XA_PRIMARY);
                XSync(other, False);
                const bool ok = after_own == 0 && g_foreign_errors == 1;
                XCloseDisplay(own);
                XCloseDisplay(other);
                std::_Exit(ok ? 0 : 1);
            }
        },
        testing::ExitedWithCode(0), "");
}

TEST(XServerClipboardX11NoXfixesTest, ServerWithoutXfixesLeavesTheEngineInert)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb";
    // Xvfb picks a free display itself and writes its number to standard output: a number that
    // only looks free (no lock file here) may belong to a server of another mount namespace, and
    // a connection to it would reach a server with XFixes.
    QProcess server;
    // -extension XFIXES starts the server with that extension switched off, and -displayfd 1 makes
    // it write the display number to standard output.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-extension"),
                  QStringLiteral("XFIXES"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("320x240x24")});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray number;
    // The number can arrive in pieces, and only the newline shows that it is complete: the 1 of 12
    // would otherwise pass for a display. The loop also ends when no output comes for a minute or
    // the server exits.
    while (!number.endsWith('\n') && server.waitForReadyRead(60000))
        number += server.readAllStandardOutput();
    ASSERT_TRUE(number.endsWith('\n')) << "Xvfb did not tell its display";
    const QString display_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    const qint64 pid = server.processId();
    Display* display = nullptr;
    // Up to 100 attempts 50 ms apart, about 5 seconds in all, before the display counts as
    // unreachable.
    for (int i = 0; i < 100 && !display; ++i)
    {
        display = XOpenDisplay(display_name.toLatin1().constData());
        if (!display)
            std::this_thread::sleep_for(50ms);
    }
    if (display)
    {
        XServerClipboard engine;
        const QString log =
            test::capturedLog([&]() { engine.init(display, kTargets, [](FormatMap&&) {}); });
        // The checks in this block are EXPECTs, which do not return on failure, so the display is
        // still closed and the server still stopped.
        EXPECT_TRUE(log.contains(QStringLiteral("X server does not support XFixes")))
            << log.toStdString();
        EXPECT_FALSE(engine.isActive());
        // Every call returns at once and takes nothing.
        engine.setClipboard({{"UTF8_STRING", "x"}});
        engine.onTick();
        // setClipboard() on an inert engine must not take the selection, so the server reports no
        // owner.
        EXPECT_EQ(XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)),
                  static_cast<Window>(None));
        XCloseDisplay(display);
    }
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    server.waitForFinished(5000);
    // Checked last, because returning any earlier would skip stopping the server.
    ASSERT_NE(display, nullptr) << "Xvfb on " << display_name.toStdString() << " did not start";
}

}  // namespace
