#include "base/gui/single_instance_guard.h"

#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <unistd.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace
{

constexpr auto kTransferLimit = 300ms;

QByteArray lengthPrefix(qint32 length)
{
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian<qint32>(length, header.data());
    return header;
}

// A first instance serving in a private temporary directory, with short limits.
class SingleInstanceGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        guard_ = std::make_unique<SingleInstanceGuard>(
            SingleInstanceGuard::lockDirectoryFor(temp_.path(), ::getuid()),
            QStringLiteral("guard-test"));
        guard_->setTimeouts({kTransferLimit, kTransferLimit});
        guard_->setInstanceKey(QStringLiteral("db"));
        ASSERT_FALSE(guard_->isRunning());
    }

    QString serverPath() const { return guard_->lockDirectory() + u'/' + guard_->serverName(); }

    std::unique_ptr<QLocalSocket> connectPeer(const QByteArray& bytes)
    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(serverPath());
        EXPECT_TRUE(socket->waitForConnected(2000)) << socket->errorString().toStdString();
        if (!bytes.isEmpty())
        {
            socket->write(bytes);
            socket->flush();
        }
        return socket;
    }

    QTemporaryDir temp_;
    std::unique_ptr<SingleInstanceGuard> guard_;
};

}  // namespace

TEST_F(SingleInstanceGuardTest, StalledPeersNeitherBlockTheLoopNorOutstayTheLimit)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"half a header", lengthPrefix(15).left(2)},
        {"half a message", lengthPrefix(10) + "abc"},
    };

    // Long enough that even a starved test process sees its ticker turn many times within it,
    // while a read that blocked the loop would let it turn once at most.
    constexpr auto kLimit = 1s;
    guard_->setTimeouts({kLimit, kLimit});
    QSignalSpy received(guard_.get(), &SingleInstanceGuard::sig_messageReceived);

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);

        // Counts the turns of the event loop while the server waits for the peer.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks]() { ++ticks; });
        ticker.start(10);

        QElapsedTimer elapsed;
        elapsed.start();
        std::unique_ptr<QLocalSocket> peer = connectPeer(c.bytes);

        EXPECT_TRUE(
            test::waitFor([&]() { return peer->state() == QLocalSocket::UnconnectedState; }, 30s));
        const auto waited = std::chrono::milliseconds(elapsed.elapsed());
        ticker.stop();

        EXPECT_GE(waited, kLimit * 9 / 10);
        // Only a peer held for ever would take this long; a busy machine may add seconds.
        EXPECT_LT(waited, kLimit + 20s);
        // A blocking read would have held the loop for the whole limit.
        EXPECT_GE(ticks, 5);
        EXPECT_EQ(peer->bytesAvailable(), 0);  // No answer for an unfinished message.
    }

    EXPECT_EQ(received.count(), 0);
}

TEST_F(SingleInstanceGuardTest, MessagesAreAnsweredAndDeliveredOnceEach)
{
    // The slow sender below pauses well within this limit, even on a busy machine.
    constexpr auto kLimit = 2s;
    guard_->setTimeouts({kLimit, kTransferLimit});
    QSignalSpy received(guard_.get(), &SingleInstanceGuard::sig_messageReceived);
    const QByteArray message(SingleInstanceGuard::kActivateWindow);

    // A silent peer first: the next connection is served once it has been dropped.
    std::unique_ptr<QLocalSocket> silent = connectPeer({});
    std::unique_ptr<QLocalSocket> whole = connectPeer(lengthPrefix(message.size()) + message);

    ASSERT_TRUE(test::waitFor([&]() { return whole->bytesAvailable() >= 2; }, 5s));
    EXPECT_EQ(whole->readAll(), QByteArray(SingleInstanceGuard::kOkMessage));
    EXPECT_EQ(silent->state(), QLocalSocket::UnconnectedState);
    whole->disconnectFromServer();
    ASSERT_TRUE(test::waitFor([&]() { return received.count() == 1; }, 5s));
    EXPECT_EQ(received[0][0].toByteArray(), message);

    // Pieces that each come within the limit make one message, however long the whole takes.
    std::unique_ptr<QLocalSocket> slow = connectPeer(lengthPrefix(6).left(3));
    for (const char* piece : {"\x06", "ab", "cd", "ef"})
    {
        test::waitFor([]() { return false; }, kLimit * 3 / 10);
        slow->write(piece);
        slow->flush();
    }
    ASSERT_TRUE(test::waitFor([&]() { return slow->bytesAvailable() >= 2; }, 5s));
    EXPECT_EQ(slow->readAll(), QByteArray(SingleInstanceGuard::kOkMessage));
    slow->disconnectFromServer();
    ASSERT_TRUE(test::waitFor([&]() { return received.count() == 2; }, 5s));
    EXPECT_EQ(received[1][0].toByteArray(), QByteArray("abcdef"));

    // Nothing is delivered twice.
    test::waitFor([]() { return false; }, kTransferLimit);
    EXPECT_EQ(received.count(), 2);
}

// A peer that gave up while it waited its turn can send nothing more: it is finished with as
// soon as its turn comes, not after the limit, and the one behind it is served at once.
TEST_F(SingleInstanceGuardTest, PeerThatHungUpWhileQueuedDoesNotHoldUpTheNext)
{
    guard_->setTimeouts({30s, 30s});
    QSignalSpy received(guard_.get(), &SingleInstanceGuard::sig_messageReceived);
    const QByteArray message(SingleInstanceGuard::kActivateWindow);

    for (const QByteArray& sent :
         {QByteArray(), lengthPrefix(15).left(2), lengthPrefix(message.size()) + message.left(5)})
    {
        SCOPED_TRACE(sent.toHex().toStdString());
        // The first peer is being served; the second queues behind it and gives up.
        std::unique_ptr<QLocalSocket> first = connectPeer(lengthPrefix(message.size()));
        std::unique_ptr<QLocalSocket> quitter = connectPeer(sent);
        quitter->disconnectFromServer();
        std::unique_ptr<QLocalSocket> third = connectPeer(lengthPrefix(message.size()) + message);
        test::waitFor([]() { return false; }, 100ms);

        QElapsedTimer elapsed;
        elapsed.start();
        first->abort();
        ASSERT_TRUE(test::waitFor([&]() { return third->bytesAvailable() >= 2; }, 10s));
        EXPECT_LT(elapsed.elapsed(), 5000);
        EXPECT_EQ(third->readAll(), QByteArray(SingleInstanceGuard::kOkMessage));
        third->disconnectFromServer();
        ASSERT_TRUE(test::waitFor([&]() { return !received.isEmpty(); }, 5s));
        EXPECT_EQ(received.takeFirst()[0].toByteArray(), message);
    }
}

// A temporary directory too deep for a socket: a name that would not fit there has its lock and
// socket in the user's folder in /tmp, where every copy looks for it, and the socket serves.
TEST(SingleInstanceGuardLongPathTest, NameTooLongForTheTemporaryDirectoryUsesTheShortOne)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString deep = temp.path() + u'/' + QString(119 - temp.path().size(), u'd');
    ASSERT_EQ(deep.size(), 120);
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString lock_dir = SingleInstanceGuard::lockDirectoryFor(deep, ::getuid());
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);

    SingleInstanceGuard first(lock_dir, QStringLiteral("guard-test"));
    first.setInstanceKey(key);
    const QString log = test::capturedLog([&]() { EXPECT_FALSE(first.isRunning()); });
    EXPECT_FALSE(log.contains(u"IPC server is not running"_s)) << log.toStdString();
    EXPECT_EQ(first.lockDirectory(),
              SingleInstanceGuard::lockDirectoryFor(QStringLiteral("/tmp"), ::getuid()));

    SingleInstanceGuard second(lock_dir, QStringLiteral("guard-test"));
    second.setInstanceKey(key);
    EXPECT_TRUE(second.hasInstance(key));
    EXPECT_TRUE(second.isRunning());

    // Where the second copy sends, the first one listens.
    QSignalSpy received(&first, &SingleInstanceGuard::sig_messageReceived);
    const QByteArray message(SingleInstanceGuard::kActivateWindow);
    QLocalSocket peer;
    peer.connectToServer(second.lockDirectory() + u'/' + second.serverName());
    ASSERT_TRUE(peer.waitForConnected(2000)) << peer.errorString().toStdString();
    peer.write(lengthPrefix(message.size()) + message);
    ASSERT_TRUE(test::waitFor([&]() { return peer.bytesAvailable() >= 2; }, 5s));
    EXPECT_EQ(peer.readAll(), QByteArray(SingleInstanceGuard::kOkMessage));
    peer.disconnectFromServer();
    ASSERT_TRUE(test::waitFor([&]() { return received.count() == 1; }, 5s));
    EXPECT_EQ(received[0][0].toByteArray(), message);
}

// A server that cannot listen names the socket it tried in its log line.
TEST(SingleInstanceGuardLongPathTest, ServerThatCannotListenNamesItsSocket)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    SingleInstanceGuard guard(SingleInstanceGuard::lockDirectoryFor(temp.path(), ::getuid()),
                              QStringLiteral("guard-test"));
    // Too long for a socket anywhere.
    guard.setInstanceKey(QUuid::createUuid().toString(QUuid::WithoutBraces) + QString(100, u'k'));
    const QString log = test::capturedLog([&]() { EXPECT_FALSE(guard.isRunning()); });
    const QString socket = guard.lockDirectory() + u'/' + guard.serverName();
    EXPECT_TRUE(log.contains(u"IPC server is not running on channel \""_s + socket + u"\" :"_s))
        << log.toStdString();
}
