#include "base/gui/single_instance_guard.h"

#include "base/logging.h"
#include "base/private_directory.h"
#include "base/threading/thread_checker.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QtEndian>

#include <algorithm>

#include <sys/un.h>
#include <unistd.h>

const char SingleInstanceGuard::kActivateWindow[] = "activate_window";
const char SingleInstanceGuard::kOkMessage[] = "OK";

namespace
{

constexpr int kConnectTimeoutMs = 1000;
constexpr int kConnectRetryDelayMs = 500;
constexpr int kConnectTries = 3;
constexpr int kSendTimeoutMs = 1500;
constexpr int kMaxPendingConnections = 25;
constexpr qint64 kHeaderSize = 4;

// The bytes of a Unix socket's path, without its terminating zero.
constexpr qsizetype kMaxSocketPathSize = sizeof(sockaddr_un::sun_path) - 1;

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& lock_dir, const QString& instance_prefix,
                                         QObject* parent)
    : QObject(parent),
      instance_prefix_(instance_prefix),
      lock_dir_(lock_dir),
      short_dir_(lockDirectoryFor(QStringLiteral("/tmp"), ::getuid())),
      lock_dir_private_(makePrivateDirectory(lock_dir, ::getuid()))
{
    if (!lock_dir_private_)
        LOG(LS_ERROR) << "Lock directory is not private to this user:" << lock_dir_;

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SingleInstanceGuard::onTimeout);

    setInstanceKey(QString());
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The lock goes first, so a copy started while this one shuts down can take over.
    lock_file_.reset();
}

// static
QString SingleInstanceGuard::defaultInstancePrefix()
{
    const QByteArray path_hash = QCryptographicHash::hash(
        QCoreApplication::applicationFilePath().toLower().toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(path_hash.toHex()) + QString::number(::getuid());
}

// static
QString SingleInstanceGuard::lockDirectoryFor(const QString& temp_path, uint uid)
{
    QString dir = temp_path;
    if (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))
        dir.chop(1);
    // A directory of our own: the temporary directory is shared with every other user, and a
    // lock or socket another user can create or remove would decide whether we start.
    return dir + QStringLiteral("/fyrel-") + QString::number(uid);
}

QString SingleInstanceGuard::lockDirectory() const
{
    return directoryFor(server_name_);
}

QString SingleInstanceGuard::directoryFor(const QString& server_name) const
{
    // A socket's path has a hard limit: in a temporary directory too deep for it, listen would
    // fail and leave the program without its guard. The system's own temporary directory is
    // short enough for any name we use, and every copy of the program makes the same choice
    // for the same name.
    const QString socket_path = lock_dir_ + QLatin1Char('/') + server_name;
    if (QFile::encodeName(socket_path).size() <= kMaxSocketPathSize)
        return lock_dir_;
    return short_dir_;
}

bool SingleInstanceGuard::isPrivate(const QString& dir) const
{
    if (dir == lock_dir_)
        return lock_dir_private_;
    // Made only when a name needs it.
    if (!short_dir_private_)
    {
        short_dir_private_ = makePrivateDirectory(short_dir_, ::getuid());
        if (!*short_dir_private_)
            LOG(LS_ERROR) << "Lock directory is not private to this user:" << short_dir_;
    }
    return *short_dir_private_;
}

QString SingleInstanceGuard::lockFilePath(const QString& server_name) const
{
    return directoryFor(server_name) + QLatin1Char('/') + server_name + QStringLiteral(".lock");
}

QString SingleInstanceGuard::serverPath() const
{
    return directoryFor(server_name_) + QLatin1Char('/') + server_name_;
}

void SingleInstanceGuard::setInstanceKey(const QString& key)
{
    DCHECK_ON_OBJECT_THREAD(this);

    doDropConnection();
    if (server_)
    {
        server_->close();
        // This may run from a slot of sig_messageReceived, inside the server's own signal.
        server_->deleteLater();
        server_ = nullptr;
    }

    server_name_ = instance_prefix_ + key;
    lock_file_ = std::make_unique<QLockFile>(lockFilePath(server_name_));
}

bool SingleInstanceGuard::isRunning()
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!isPrivate(lockDirectory()))
    {
        // Without a private directory there is nothing trustworthy to lock; run as the only
        // copy rather than refuse to start.
        LOG(LS_ERROR) << "Single-instance guard unavailable in" << lockDirectory();
        return false;
    }

    if (lock_file_->isLocked())
        return false;

    if (!lock_file_->tryLock(0))
    {
        if (lock_file_->error() == QLockFile::LockFailedError)
        {
            LOG(LS_INFO) << "Application already running";
            return true;
        }

        // Only a lock that another live process holds means another copy runs.
        LOG(LS_ERROR) << "Unable to take the lock file" << lockFilePath(server_name_)
                      << "error:" << static_cast<int>(lock_file_->error());
        return false;
    }

    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(kMaxPendingConnections);

    // We hold the lock, so a socket file still there was left by a copy that died.
    QLocalServer::removeServer(serverPath());

    if (!server_->listen(serverPath()))
    {
        // The server forgets the name it failed to listen under.
        LOG(LS_ERROR) << "IPC server is not running on channel" << serverPath() << ":"
                      << server_->errorString();
    }
    else
    {
        connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    }

    return false;
}

bool SingleInstanceGuard::hasInstance(const QString& key) const
{
    DCHECK_ON_OBJECT_THREAD(this);

    const QString server_name = instance_prefix_ + key;
    if (!isPrivate(directoryFor(server_name)))
        return false;

    QLockFile lock_file(lockFilePath(server_name));
    if (lock_file.tryLock(0))
    {
        lock_file.unlock();
        return false;
    }
    return lock_file.error() == QLockFile::LockFailedError;
}

void SingleInstanceGuard::sendMessage(const QByteArray& message)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (server_)
    {
        LOG(LS_ERROR) << "Attempt to send a message from the first instance of the application";
        return;
    }

    QLocalSocket socket;
    for (int attempt = 1; attempt <= kConnectTries; ++attempt)
    {
        socket.connectToServer(serverPath(), QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectTimeoutMs))
            break;
        if (attempt < kConnectTries)
            QThread::msleep(kConnectRetryDelayMs);
    }

    if (socket.state() != QLocalSocket::ConnectedState)
    {
        LOG(LS_ERROR) << "Could not connect to server";
        return;
    }

    QDataStream stream(&socket);
    stream.writeBytes(message.constData(), static_cast<uint>(message.size()));

    while (socket.bytesToWrite() > 0)
    {
        if (!socket.waitForBytesWritten(kSendTimeoutMs))
        {
            LOG(LS_ERROR) << "Timeout when sending a message";
            return;
        }
    }

    if (!socket.waitForReadyRead(kSendTimeoutMs))
    {
        LOG(LS_ERROR) << "Timeout when reading a message";
        return;
    }

    const QByteArray status = socket.read(2);
    if (status != kOkMessage)
        LOG(LS_ERROR) << "Unknown status code";
}

void SingleInstanceGuard::onNewConnection()
{
    // The connection waits in the server's queue until the one being served is finished.
    if (socket_ || !server_)
        return;

    QLocalSocket* socket = server_->nextPendingConnection();
    if (!socket)
    {
        LOG(LS_ERROR) << "Invalid socket";
        return;
    }
    doServe(socket);
}

void SingleInstanceGuard::doServeNext()
{
    if (socket_ || !server_ || !server_->hasPendingConnections())
        return;

    if (QLocalSocket* socket = server_->nextPendingConnection())
        doServe(socket);
}

void SingleInstanceGuard::doServe(QLocalSocket* socket)
{
    socket_ = socket;
    read_state_ = ReadState::HEADER;
    length_ = 0;
    message_.clear();

    connect(socket, &QLocalSocket::readyRead, this, &SingleInstanceGuard::onReadyRead);
    connect(socket, &QLocalSocket::disconnected, this, &SingleInstanceGuard::onDisconnected);

    timer_.start(timeouts_.transfer);

    // Bytes that came with the connection raise no readyRead of their own.
    onReadyRead();

    // A peer that hung up while it waited in the queue announced that before we listened, and
    // can send nothing more: waiting for the limit would only hold up the next one.
    if (socket_ == socket && socket->state() == QLocalSocket::UnconnectedState)
        onDisconnected();
}

void SingleInstanceGuard::onReadyRead()
{
    if (!socket_)
        return;

    if (read_state_ == ReadState::REPLIED)
    {
        // Nothing more is expected; whatever comes is not kept.
        socket_->readAll();
        return;
    }

    if (socket_->bytesAvailable() > 0)
        timer_.start(timeouts_.transfer);

    if (read_state_ == ReadState::HEADER)
    {
        if (socket_->bytesAvailable() < kHeaderSize)
            return;

        uchar header[kHeaderSize];
        socket_->read(reinterpret_cast<char*>(header), kHeaderSize);
        length_ = qFromBigEndian<qint32>(header);
        if (length_ < 1 || length_ > kMaxMessageSize)
        {
            LOG(LS_ERROR) << "Message has an incorrect size:" << length_;
            doDropConnection();
            doServeNext();
            return;
        }

        message_.reserve(length_);
        read_state_ = ReadState::BODY;
    }

    const qint64 missing = length_ - message_.size();
    message_.append(socket_->read(std::min(missing, socket_->bytesAvailable())));
    if (message_.size() < length_)
        return;

    read_state_ = ReadState::REPLIED;
    socket_->write(kOkMessage, 2);
    timer_.start(timeouts_.disconnect);

    // The sender may have hung up without waiting for the answer.
    if (socket_->state() == QLocalSocket::UnconnectedState)
        doDeliver();
}

void SingleInstanceGuard::onDisconnected()
{
    if (!socket_)
        return;

    // What arrived together with the hang-up still counts.
    onReadyRead();
    if (socket_)
        doEndConnection();
}

void SingleInstanceGuard::onTimeout()
{
    if (socket_)
        doEndConnection();
}

void SingleInstanceGuard::doEndConnection()
{
    if (read_state_ == ReadState::REPLIED)
    {
        // The answer is out; a sender that does not hang up still delivered its message.
        doDeliver();
        return;
    }

    doLogUnfinished();
    doDropConnection();
    doServeNext();
}

void SingleInstanceGuard::doLogUnfinished()
{
    if (read_state_ == ReadState::HEADER)
    {
        LOG(LS_ERROR) << "Timed out waiting for the message header";
        return;
    }

    LOG(LS_ERROR) << "Incomplete message:" << (length_ - message_.size()) << "byte(s) not received";
}

void SingleInstanceGuard::doDeliver()
{
    const QByteArray message = std::move(message_);
    doDropConnection();

    const QPointer<SingleInstanceGuard> self(this);
    Q_EMIT sig_messageReceived(message);
    if (!self)
        return;

    doServeNext();
}

void SingleInstanceGuard::doDropConnection()
{
    timer_.stop();
    message_ = QByteArray();
    length_ = 0;
    read_state_ = ReadState::HEADER;

    QLocalSocket* socket = socket_;
    socket_ = nullptr;
    if (!socket)
        return;

    // This may run inside one of the socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
