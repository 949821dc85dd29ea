// The desktop session's clipboard channels: what moves each way, what the configuration and the
// host's file clipboard let through, and what is counted; then end to end with the X11 clipboard
// on the test display, read and fed by xclip.

#include "client/ui/desktop/desktop_clipboard.h"

#include "common/clipboard/clipboard.h"
#include "common/clipboard/clipboard_x11.h"
#include "messages/desktop_file.pb.h"
#include "tests/peers/x_selection_peer.h"
#include "tests/support/test_util.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// A local clipboard that records what it is given and reports what the test makes it report.
class FakeClipboard final : public Clipboard
{
public:
    using Clipboard::Clipboard;

    void local(proto::clipboard::Event event) { onData(std::move(event)); }

    int started = 0;
    QList<proto::clipboard::Event> written;

protected:
    void init() override { ++started; }
    void setData(const proto::clipboard::Event& event) override { written.append(event); }
};

proto::clipboard::Event event(std::initializer_list<std::pair<const char*, std::string>> formats)
{
    proto::clipboard::Event result;
    for (const auto& [type, data] : formats)
    {
        proto::clipboard::Event_Format* format = result.add_format();
        format->set_mime_type(type);
        format->set_data(data);
    }
    return result;
}

QByteArray fromHost(const proto::clipboard::Event& event)
{
    proto::clipboard::HostToClient message;
    *message.mutable_event() = event;
    return QByteArray::fromStdString(message.SerializeAsString());
}

class DesktopClipboardTest : public ::testing::Test
{
protected:
    DesktopClipboardTest()
        : channels_([this]() { return enabled_; },
                    [this](QObject* parent) -> Clipboard*
                    {
                        ++made_;
                        if (!make_)
                            return nullptr;
                        fake_ = new FakeClipboard(parent);
                        return fake_;
                    },
                    nullptr),
          sent_(&channels_, &DesktopClipboard::sig_sendMessage)
    {
    }

    // What went out on |channel|, parsed.
    QList<proto::clipboard::Event> sentEvents() const
    {
        QList<proto::clipboard::Event> result;
        for (const QList<QVariant>& call : sent_)
        {
            EXPECT_EQ(call[0].value<quint8>(), DesktopClipboard::kClipboardChannel);
            proto::clipboard::ClientToHost message;
            const QByteArray bytes = call[1].toByteArray();
            EXPECT_TRUE(message.ParseFromArray(bytes.constData(), int(bytes.size())));
            result.append(message.event());
        }
        return result;
    }

    bool enabled_ = true;
    bool make_ = true;
    int made_ = 0;
    FakeClipboard* fake_ = nullptr;  // A child of channels_.
    DesktopClipboard channels_;
    QSignalSpy sent_;
};

const proto::clipboard::Event kText = event({{Clipboard::kMimeTypeTextUtf8, "hello"}});

TEST_F(DesktopClipboardTest, TextMovesBothWaysAndIsCounted)
{
    channels_.onRegisterWorkers();
    ASSERT_NE(fake_, nullptr);
    EXPECT_EQ(fake_->started, 1);

    channels_.onClipboardMessage(fromHost(kText));
    ASSERT_EQ(fake_->written.size(), 1);
    EXPECT_EQ(fake_->written[0].format(0).data(), "hello");
    EXPECT_EQ(channels_.eventsRead(), 1);

    fake_->local(event({{Clipboard::kMimeTypeTextUtf8, "local"}}));
    const QList<proto::clipboard::Event> sent = sentEvents();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].format(0).mime_type(), Clipboard::kMimeTypeTextUtf8);
    EXPECT_EQ(sent[0].format(0).data(), "local");
    EXPECT_EQ(channels_.eventsSent(), 1);

    // Broken and empty messages are dropped.
    channels_.onClipboardMessage(QByteArray("\xff\xff\xff", 3));
    channels_.onClipboardMessage(QByteArray());
    EXPECT_EQ(fake_->written.size(), 1);
    EXPECT_EQ(channels_.eventsRead(), 1);
}

TEST_F(DesktopClipboardTest, ClipboardOffMovesAndCountsNothing)
{
    enabled_ = false;
    channels_.onRegisterWorkers();
    EXPECT_EQ(made_, 0);
    channels_.onClipboardMessage(fromHost(kText));
    EXPECT_EQ(channels_.eventsRead(), 0);

    // Switched off between attempts: the clipboard of the earlier attempt is released.
    enabled_ = true;
    channels_.onRegisterWorkers();
    QPointer<FakeClipboard> earlier = fake_;
    enabled_ = false;
    channels_.onRegisterWorkers();
    EXPECT_EQ(channels_.clipboard(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(earlier.isNull());

    // A clipboard that still reports finds the channel closed.
    enabled_ = true;
    channels_.onRegisterWorkers();
    enabled_ = false;
    fake_->local(kText);
    channels_.onClipboardMessage(fromHost(kText));
    EXPECT_TRUE(sent_.isEmpty());
    EXPECT_TRUE(fake_->written.isEmpty());
    EXPECT_EQ(channels_.eventsRead(), 0);
    EXPECT_EQ(channels_.eventsSent(), 0);
}

TEST_F(DesktopClipboardTest, FileListsPassOnlyToAndFromAHostThatTakesThem)
{
    channels_.onRegisterWorkers();
    const proto::clipboard::Event with_files =
        event({{Clipboard::kMimeTypeTextUtf8, "names"}, {Clipboard::kMimeTypeFileList, "x"}});

    // Not announced: the whole event is dropped from the host, and not sent to it.
    channels_.onClipboardMessage(fromHost(with_files));
    EXPECT_TRUE(fake_->written.isEmpty());
    EXPECT_EQ(channels_.eventsRead(), 0);
    // The X11 clipboard offers no file lists; a back end that does reports them as they are.
    Q_EMIT fake_->sig_clipboardEvent(with_files);
    EXPECT_TRUE(sent_.isEmpty());
    EXPECT_EQ(channels_.eventsSent(), 1);  // Counted all the same.

    channels_.setHostFileClipboard(true);
    channels_.onClipboardMessage(fromHost(with_files));
    EXPECT_EQ(channels_.eventsRead(), 1);
    Q_EMIT fake_->sig_clipboardEvent(with_files);
    ASSERT_EQ(sentEvents().size(), 1);
    EXPECT_TRUE(Clipboard::findFormat(sentEvents()[0], Clipboard::kMimeTypeFileList));
}

TEST_F(DesktopClipboardTest, WithoutALocalClipboardHostEventsAreCountedOnly)
{
    make_ = false;
    channels_.onRegisterWorkers();
    EXPECT_EQ(made_, 1);
    EXPECT_EQ(channels_.clipboard(), nullptr);
    channels_.onClipboardMessage(fromHost(kText));
    EXPECT_EQ(channels_.eventsRead(), 1);
    EXPECT_TRUE(sent_.isEmpty());
}

TEST_F(DesktopClipboardTest, FileDataWaitsForTheSessionAndCountsSurviveReconnections)
{
    proto::file::Message request;
    request.mutable_request()->set_transfer_id(7);
    request.mutable_request()->set_file_index(3);
    const QByteArray bytes = QByteArray::fromStdString(request.SerializeAsString());

    channels_.onRegisterWorkers();
    channels_.onFileMessage(bytes);  // Before the session: dropped.
    EXPECT_TRUE(sent_.isEmpty());

    channels_.onSessionStarted();
    channels_.onFileMessage(bytes);  // No such file: the transfer answers with an error.
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0][0].value<quint8>(), DesktopClipboard::kFileChannel);
    proto::file::Message answer;
    const QByteArray answer_bytes = sent_[0][1].toByteArray();
    ASSERT_TRUE(answer.ParseFromArray(answer_bytes.constData(), int(answer_bytes.size())));
    EXPECT_TRUE(answer.has_error());
    EXPECT_EQ(answer.error().transfer_id(), 7u);

    channels_.onClipboardMessage(fromHost(kText));
    fake_->local(kText);
    channels_.onRegisterWorkers();
    channels_.onSessionStarted();
    EXPECT_EQ(channels_.eventsRead(), 1);
    EXPECT_EQ(channels_.eventsSent(), 1);
}

QByteArray testDisplay()
{
    return qgetenv("FYREL_TEST_X11_DISPLAY");
}

// The X11 clipboard on the test display.
class DesktopClipboardX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (testDisplay().isEmpty())
            GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
        keep_alive_ = std::make_unique<XSelectionPeer>(testDisplay());
        ASSERT_TRUE(keep_alive_->isOpen());
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(testDisplay()));
    }

    void TearDown() override
    {
        if (owner_)
        {
            owner_->kill();
            owner_->waitForFinished(5000);
        }
    }

    std::unique_ptr<DesktopClipboard> make(bool* enabled)
    {
        auto channels =
            std::make_unique<DesktopClipboard>([enabled]() { return *enabled; },
                                               [](QObject* parent) -> Clipboard*
                                               {
                                                   ClipboardX11::Options options;
                                                   options.display_name = testDisplay();
                                                   options.tick_interval = 20ms;
                                                   return new ClipboardX11(options, parent);
                                               },
                                               nullptr);
        channels->onRegisterWorkers();
        channels->onSessionStarted();
        return channels;
    }

    QByteArray xclipOut(const QString& target)
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral("xclip"),
                      {QStringLiteral("-o"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-t"), target});
        EXPECT_TRUE(process.waitForStarted(5000));
        EXPECT_TRUE(test::waitFor([&]() { return process.state() == QProcess::NotRunning; }, 10s));
        return process.readAllStandardOutput();
    }

    void xclipIn(const QByteArray& text)
    {
        owner_ = std::make_unique<QProcess>();
        owner_->setProcessEnvironment(environment_);
        owner_->start(
            QStringLiteral("xclip"),
            {QStringLiteral("-i"), QStringLiteral("-quiet"), QStringLiteral("-selection"),
             QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("UTF8_STRING")});
        ASSERT_TRUE(owner_->waitForStarted(5000));
        owner_->write(text);
        owner_->closeWriteChannel();
    }

    std::unique_ptr<XSelectionPeer> keep_alive_;
    QProcessEnvironment environment_;
    std::unique_ptr<QProcess> owner_;
};

TEST_F(DesktopClipboardX11Test, HostTextAndPictureReachOtherProgramsAndTheirTextReachesTheHost)
{
    bool enabled = true;
    std::unique_ptr<DesktopClipboard> channels = make(&enabled);
    QSignalSpy sent(channels.get(), &DesktopClipboard::sig_sendMessage);

    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    channels->onClipboardMessage(
        fromHost(event({{Clipboard::kMimeTypeTextUtf8, "from the host"},
                        {Clipboard::kMimeTypeImagePng, png.toStdString()}})));
    EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("from the host"));
    const QImage read = QImage::fromData(xclipOut(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(read.size(), QSize(8, 4));
    EXPECT_EQ(channels->eventsRead(), 1);

    xclipIn("typed here");
    ASSERT_TRUE(test::waitFor([&]() { return !sent.isEmpty(); }, 10s));
    EXPECT_EQ(sent[0][0].value<quint8>(), DesktopClipboard::kClipboardChannel);
    proto::clipboard::ClientToHost message;
    const QByteArray bytes = sent[0][1].toByteArray();
    ASSERT_TRUE(message.ParseFromArray(bytes.constData(), int(bytes.size())));
    const auto* text = Clipboard::findFormat(message.event(), Clipboard::kMimeTypeTextUtf8);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->data(), "typed here");
    EXPECT_EQ(channels->eventsSent(), 1);
}

TEST_F(DesktopClipboardX11Test, WithTheClipboardOffNothingMoves)
{
    bool enabled = false;
    std::unique_ptr<DesktopClipboard> channels = make(&enabled);
    QSignalSpy sent(channels.get(), &DesktopClipboard::sig_sendMessage);
    EXPECT_EQ(channels->clipboard(), nullptr);

    xclipIn("stays here");
    // xclip takes the clipboard in its own time; then a while in which nothing may be sent.
    ASSERT_TRUE(test::waitFor(
        [&]() { return xclipOut(QStringLiteral("UTF8_STRING")) == QByteArray("stays here"); },
        10s));
    QTest::qWait(300);
    channels->onClipboardMessage(fromHost(kText));
    EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("stays here"));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(channels->eventsRead(), 0);
    EXPECT_EQ(channels->eventsSent(), 0);
}

}  // namespace
