/*
 * Checks that the message types work through Qt's meta-type system, both by name and across
 * threads. One test looks up each entry of kRegisteredNames, then builds and prints a default
 * value knowing nothing but that name. The other emits seven signals from a Carrier on the test
 * thread to a Receiver that lives on a worker thread, then compares the texts, their order and the
 * thread they were made on. Both register the types first. The Receiver's lists are shared by the
 * two threads: they are guarded by its mutex while the worker runs, and read without it once the
 * worker has been joined.
 */
#include "messages/chat.h"
#include "messages/desktop_clipboard.h"
#include "messages/desktop_cursor.h"
#include "messages/desktop_power.h"
#include "messages/desktop_screen.h"
#include "messages/desktop_video.h"
#include "messages/file_transfer.h"
#include "messages/message_meta_types.h"
#include "messages/peer.h"
#include "tests/support/test_util.h"

#include <QMetaType>
#include <QObject>
#include <QThread>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
#include <mutex>
#include <type_traits>

namespace
{

// Every name the session schemas register, per schema, as the rest of the program looks them up.
const char* const kRegisteredNames[] = {
    "proto::chat::Status_Code",
    "proto::chat::Status::Code",
    "proto::chat::Status",
    "proto::chat::Message",
    "proto::chat::Chat",

    "proto::audio::Encoding",
    "proto::audio::Packet_SamplingRate",
    "proto::audio::Packet::SamplingRate",
    "proto::audio::Packet_BytesPerSample",
    "proto::audio::Packet::BytesPerSample",
    "proto::audio::Packet_Channels",
    "proto::audio::Packet::Channels",
    "proto::audio::Packet",
    "proto::audio::Pause",
    "proto::audio::HostToClient",
    "proto::audio::ClientToHost",

    "proto::clipboard::Event",
    "proto::clipboard::Event::FileList",
    "proto::clipboard::Event::FileList::File",
    "proto::clipboard::Event::Format",
    "proto::clipboard::ClientToHost",
    "proto::clipboard::HostToClient",

    "proto::control::CredentialsRequest_ScreenType",
    "proto::control::CredentialsRequest::ScreenType",
    "proto::control::CredentialsRequest_Reason",
    "proto::control::CredentialsRequest::Reason",
    "proto::control::Size",
    "proto::control::Capabilities",
    "proto::control::Capabilities::Flag",
    "proto::control::SwitchSession",
    "proto::control::Session",
    "proto::control::SessionList",
    "proto::control::SessionsRequest",
    "proto::control::Config",
    "proto::control::Feedback",
    "proto::control::CredentialsRequest",
    "proto::control::Credentials",
    "proto::control::HostToClient",
    "proto::control::ClientToHost",

    "proto::cursor::Shape_Flags",
    "proto::cursor::Shape::Flags",
    "proto::cursor::Shape_Type",
    "proto::cursor::Shape::Type",
    "proto::cursor::Shape",
    "proto::cursor::Position",
    "proto::cursor::HostToClient",

    "proto::file::Request",
    "proto::file::Data",
    "proto::file::Cancel",
    "proto::file::Error",
    "proto::file::Message",

    "proto::power::Control_Action",
    "proto::power::Control::Action",
    "proto::power::Control",
    "proto::power::ClientToHost",

    "proto::screen::ScreenType_Type",
    "proto::screen::ScreenType::Type",
    "proto::screen::Point",
    "proto::screen::Size",
    "proto::screen::Screen",
    "proto::screen::ScreenList",
    "proto::screen::ScreenType",
    "proto::screen::HostToClient",
    "proto::screen::ClientToHost",

    "proto::tools::ScriptResult_Status",
    "proto::tools::ScriptResult::Status",
    "proto::tools::Tool",
    "proto::tools::Script",
    "proto::tools::ToolList",
    "proto::tools::ToolListRequest",
    "proto::tools::ExecuteTool",
    "proto::tools::ExecuteScript",
    "proto::tools::StopScript",
    "proto::tools::ScriptOutput",
    "proto::tools::ScriptResult",
    "proto::tools::ClientToHost",
    "proto::tools::HostToClient",

    "proto::video::Encoding",
    "proto::video::ScreenCapturerType",
    "proto::video::ErrorCode",
    "proto::video::PacketFlags",
    "proto::video::Size",
    "proto::video::Rect",
    "proto::video::PacketFormat",
    "proto::video::Packet",
    "proto::video::KeyFrameRequest",
    "proto::video::Pause",
    "proto::video::PreferredSize",
    "proto::video::Metrics",
    "proto::video::HostToClient",
    "proto::video::ClientToHost",

    "proto::file_transfer::ErrorCode",
    "proto::file_transfer::PacketRequest_Flags",
    "proto::file_transfer::PacketRequest::Flags",
    "proto::file_transfer::Packet_Flags",
    "proto::file_transfer::Packet::Flags",
    "proto::file_transfer::DriveList",
    "proto::file_transfer::DriveList::Item",
    "proto::file_transfer::DriveListRequest",
    "proto::file_transfer::List",
    "proto::file_transfer::List::Item",
    "proto::file_transfer::ListRequest",
    "proto::file_transfer::UploadRequest",
    "proto::file_transfer::DownloadRequest",
    "proto::file_transfer::PacketRequest",
    "proto::file_transfer::Packet",
    "proto::file_transfer::CreateDirectoryRequest",
    "proto::file_transfer::RenameRequest",
    "proto::file_transfer::RemoveRequest",
    "proto::file_transfer::Reply",
    "proto::file_transfer::Request",

    "proto::key_exchange::Identify",
    "proto::key_exchange::Encryption",
    "proto::key_exchange::ClientHello",
    "proto::key_exchange::ServerHello",
    "proto::key_exchange::SrpIdentify",
    "proto::key_exchange::SrpServerKeyExchange",
    "proto::key_exchange::SrpClientKeyExchange",
    "proto::key_exchange::SessionChallenge",
    "proto::key_exchange::SessionResponse",

    "proto::peer::ChannelId",
    "proto::peer::SessionType",
    "proto::peer::Version",
    "proto::peer::DirectUdpRequest",
    "proto::peer::StunUdpRequest",
    "proto::peer::GatewayUdpRequest",
    "proto::peer::UdpReply",
    "proto::peer::BandwidthProbe",
    "proto::peer::BandwidthProbeAck",
    "proto::peer::ReceiveRate",
    "proto::peer::UdpSwitch",
    "proto::peer::Metrics",
    "proto::peer::ClientToHost",
    "proto::peer::HostToClient",
};

// Carries values between threads the way the program's workers do: by queued signals.
class Carrier : public QObject
{
    Q_OBJECT

public:
Q_SIGNALS:
    // Takes a message wrapped in a QVariant, so the payload's type is known only at run time; the
    // other signals name their types in the signature.
    void sig_variant(const QVariant& value);
    void sig_version(const proto::peer::Version& version);
    void sig_sessionType(proto::peer::SessionType type);
    void sig_event(const proto::clipboard::Event& event);
    void sig_frameError(proto::video::ErrorCode error_code);
    // The slot accepts both arguments, so both have to be copied for the queued call, although it
    // passes only the action on.
    void sig_powerControl(proto::power::Control_Action action, bool wait);
    void sig_list(const proto::file_transfer::List& list);
};

// Qt copies a queued signal's arguments and hands them to the receiving thread under its own
// locks, which the thread sanitizer does not see in the system's Qt. The sender therefore emits
// while holding |mutex|, and the receiver takes it before it reads an argument: a lock both
// sanitizers and people can see orders the copies before their use, and the results after it.
class Receiver : public QObject
{
public:
    std::mutex mutex;
    // Filled only by the QVariant form of take(), so it ends with one entry while texts and
    // threads get one per call.
    QList<QVariant> variants;
    // The thread each take() ran on, in call order.
    QList<QThread*> threads;
    QStringList texts;

    // Runs in the connected functors, on the receiver's thread. It records the value as text and
    // notes the thread, all under one lock, so a reader that holds the mutex sees texts and
    // threads with equal lengths.
    template <typename T>
    void take(const T& value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Decided at compile time for each T: a message or enum leaves only its text behind, while
        // a QVariant is also kept whole so that its payload can be read back later.
        if constexpr (std::is_same_v<T, QVariant>)
            variants.append(value);
        QString text;
        // The temporary stream is gone at the end of this statement, so the text is complete when
        // the next line reads it.
        QDebug(&text) << value;
        // In its default mode the stream leaves a blank after the last piece, so "ACTION_LOCK " is
        // stored as "ACTION_LOCK".
        texts.append(text.trimmed());
        threads.append(QThread::currentThread());
    }

    // Polled from the test thread while the worker may still be appending, hence the lock.
    qsizetype textCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return texts.size();
    }
};

TEST(MessagesMetaTypeTest, EveryNameResolvesWithItsPrinter)
{
    registerMessageMetaTypes();
    for (const char* name : kRegisteredNames)
    {
        // A lookup by string finds only what has been registered under that spelling, which is why
        // registration has to come first and why both spellings of a nested enum are in the table.
        QMetaType type = QMetaType::fromName(name);
        // Fatal, because the checks below would mean nothing on an invalid type; a missing printer
        // is only noted here and becomes fatal at debugStream(), which returns false without one.
        ASSERT_TRUE(type.isValid()) << name;
        EXPECT_TRUE(type.hasRegisteredDebugStreamOperator()) << name;

        // A default value copies through the meta-type and prints through its own printer.
        QVariant value(type);
        ASSERT_TRUE(value.isValid()) << name;
        QString text;
        QDebug debug(&text);
        ASSERT_TRUE(type.debugStream(debug, value.constData())) << name;
        EXPECT_FALSE(text.isEmpty()) << name;
    }

    // The two forms of a nested enum are one type.
    EXPECT_EQ(QMetaType::fromName("proto::chat::Status::Code"),
              QMetaType::fromType<proto::chat::Status_Code>());
    // The generated class joins its nesting levels with underscores, while the registered name
    // uses "::" throughout; both must lead to the same type.
    EXPECT_EQ(QMetaType::fromName("proto::clipboard::Event::FileList::File"),
              QMetaType::fromType<proto::clipboard::Event_FileList_File>());
    // The drive type has no printer and is not registered.
    EXPECT_FALSE(QMetaType::fromName("proto::file_transfer::DriveList::Item::Type").isValid());
}

TEST(MessagesMetaTypeTest, ValuesCrossThreadsInQueuedSignals)
{
    registerMessageMetaTypes();

    QThread thread;
    Receiver receiver;
    // Queued slots run in the event loop of the thread their context object lives in, so this move
    // is what sends the functors below to the worker.
    receiver.moveToThread(&thread);

    Carrier carrier;
    auto queued = Qt::QueuedConnection;
    // The receiver is passed as the context object; without it the functor would not be tied to
    // the worker thread. Queued delivery is asked for explicitly, so emitting only copies the
    // arguments and posts an event.
    QObject::connect(
        &carrier, &Carrier::sig_variant, &receiver, [&](const QVariant& v) { receiver.take(v); },
        queued);
    QObject::connect(
        &carrier, &Carrier::sig_version, &receiver,
        [&](const proto::peer::Version& v) { receiver.take(v); }, queued);
    QObject::connect(
        &carrier, &Carrier::sig_sessionType, &receiver,
        [&](proto::peer::SessionType v) { receiver.take(v); }, queued);
    QObject::connect(
        &carrier, &Carrier::sig_event, &receiver,
        [&](const proto::clipboard::Event& v) { receiver.take(v); }, queued);
    QObject::connect(
        &carrier, &Carrier::sig_frameError, &receiver,
        [&](proto::video::ErrorCode v) { receiver.take(v); }, queued);
    QObject::connect(
        &carrier, &Carrier::sig_powerControl, &receiver,
        [&](proto::power::Control_Action v, bool) { receiver.take(v); }, queued);
    QObject::connect(
        &carrier, &Carrier::sig_list, &receiver,
        [&](const proto::file_transfer::List& v) { receiver.take(v); }, queued);

    // Started only now: the connections (and the functors Qt copies for them) are made before
    // the thread exists.
    thread.start();
    {
        // The worker may wake as soon as the first event is posted, but its take() then blocks on
        // this mutex until the scope ends, after the last emit.
        std::lock_guard<std::mutex> hand_over(receiver.mutex);
        {
            // This inner block also destroys the sender's object before the slot can read its
            // argument, so the expected "major: 3" can only come from the copy made by the emit.
            proto::peer::Version version;
            version.set_major(3);
            Q_EMIT carrier.sig_version(version);
            version.set_major(4);  // the queued copy is independent of the sender's value
        }
        Q_EMIT carrier.sig_sessionType(proto::peer::SESSION_TYPE_CHAT);
        proto::clipboard::Event event;
        // Only the MIME type is set; the data stays empty and is still expected in the text, as
        // data: "".
        event.add_format()->set_mime_type("text/html");
        Q_EMIT carrier.sig_event(event);
        Q_EMIT carrier.sig_frameError(proto::video::ERROR_CODE_SCREEN_LOCKED);
        Q_EMIT carrier.sig_powerControl(proto::power::Control::ACTION_LOCK, false);
        proto::file_transfer::List list;
        list.add_item()->set_name("a");
        Q_EMIT carrier.sig_list(list);
        proto::chat::Message message;
        message.set_text("over QVariant");
        // fromValue() stores the message together with its meta-type, which is how the variant can
        // later print it and give it back.
        Q_EMIT carrier.sig_variant(QVariant::fromValue(message));
    }

    // The lock taken for the emits must be released by now: textCount() locks the same
    // non-recursive mutex, and the worker needs it to make progress.
    ASSERT_TRUE(test::waitFor([&] { return receiver.textCount() == 7; }));
    // quit() ends the worker's event loop and wait() joins the thread. After that nobody else
    // touches the lists, so the checks below read them without the mutex.
    thread.quit();
    thread.wait();

    // A slot called directly by the emit would have recorded the test's own thread here.
    for (QThread* t : receiver.threads) EXPECT_EQ(t, &thread);
    // In the order of the emits, not of the connections: events posted to one receiver at equal
    // priority are delivered in posting order, so the variant, connected first but emitted last,
    // closes the list.
    const QStringList expected = {
        u"Version( major: 3 minor: 0 patch: 0 revision: 0 )"_s,
        u"SESSION_TYPE_CHAT"_s,
        u"Event( format# 0 : Format( mime_type: \"text/html\" data: \"\" ) )"_s,
        u"ERROR_CODE_SCREEN_LOCKED"_s,
        u"ACTION_LOCK"_s,
        u"List( item# 0 : Item( name: \"a\" size: 0 modification_time: 0 is_directory: false ) )"_s,
        // QVariant's own printer puts the stream into no-space mode, which the printers keep.
        u"QVariant(proto::chat::Message, Message(timestamp:0source:\"\"target:\"\"text:\"over "_s
        u"QVariant\"))"_s,
    };
    // Fatal, since the loop indexes both lists by the same position.
    ASSERT_EQ(receiver.texts.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(receiver.texts[i].toStdString(), expected[i].toStdString());
    // One of the seven values was a QVariant. Its payload must come back as the original message
    // type, not merely print correctly.
    ASSERT_EQ(receiver.variants.size(), 1);
    EXPECT_EQ(receiver.variants[0].value<proto::chat::Message>().text(), "over QVariant");
}

}  // namespace

#include "meta_types_test.moc"
