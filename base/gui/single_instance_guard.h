#ifndef BASE_GUI_SINGLE_INSTANCE_GUARD_H
#define BASE_GUI_SINGLE_INSTANCE_GUARD_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Keeps one process per key (the address book's id), per user and per installed executable: the
// first process for a key holds a lock file and serves a local socket; a later one finds the lock
// taken, sends one message to that socket ("activate_window") and exits.
//
// The server reads each message asynchronously with a time limit, so a peer that connects and
// sends nothing (or half a message) never holds up the event loop; connections are served one at
// a time, the next one once the current one is finished.
//
// Lives on the GUI thread; owned by the GuiApplication.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // How long the server waits; tests shorten them.
    struct Timeouts
    {
        // For the next bytes of a message (each arrival restarts it).
        std::chrono::milliseconds transfer{1500};
        // After the answer, for the sender to hang up before the message is handed on anyway.
        std::chrono::milliseconds disconnect{1000};
    };

    // |lock_dir| holds the lock files and sockets; |instance_prefix| is the part of their names
    // that is the same for every key of this installation and user.
    SingleInstanceGuard(const QString& lock_dir, const QString& instance_prefix,
                        QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // The prefix of this process: the MD5 of the lower-cased executable path, then the user id.
    static QString defaultInstancePrefix();
    // The directory of the lock files and the sockets: a directory of its own for this user
    // inside |temp_path|. A name whose socket would not fit there goes to the same directory
    // inside /tmp instead.
    static QString lockDirectoryFor(const QString& temp_path, uint uid);
    void setTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }

    // Drops the server and the lock of the previous key (if held) and selects |key|.
    void setInstanceKey(const QString& key);
    // True when another process holds the lock of the current key; otherwise takes it, starts
    // the server and returns false.
    bool isRunning();
    // Whether another process holds the lock of |key|; takes nothing.
    bool hasInstance(const QString& key) const;
    // Delivers |message| to the process that holds the current key. Blocks for a few seconds at
    // most: only a process that is about to exit sends.
    void sendMessage(const QByteArray& message);

    // The directory of the current name's lock file and socket.
    QString lockDirectory() const;
    QString serverName() const { return server_name_; }

    static const char kActivateWindow[];
    static const char kOkMessage[];
    static constexpr int kMaxMessageSize = 1024 * 1024;

Q_SIGNALS:
    void sig_messageReceived(const QByteArray& message);

private:
    enum class ReadState
    {
        HEADER,  // Waiting for the 4-byte length.
        BODY,    // Waiting for the rest of the message.
        REPLIED  // "OK" written; waiting for the sender to hang up.
    };

    void onNewConnection();
    void onReadyRead();
    void onDisconnected();
    void onTimeout();
    void doServe(QLocalSocket* socket);
    void doServeNext();
    void doEndConnection();
    void doDropConnection();
    void doDeliver();
    void doLogUnfinished();

    QString directoryFor(const QString& server_name) const;
    bool isPrivate(const QString& dir) const;
    QString lockFilePath(const QString& server_name) const;
    QString serverPath() const;

    const QString instance_prefix_;
    const QString lock_dir_;
    const QString short_dir_;  // For names too long for a socket in |lock_dir_|.
    const bool lock_dir_private_;
    mutable std::optional<bool> short_dir_private_;
    QString server_name_;
    std::unique_ptr<QLockFile> lock_file_;
    QPointer<QLocalServer> server_;  // A child, once this process is the first one.

    // The connection being served: a child of the server.
    QPointer<QLocalSocket> socket_;
    ReadState read_state_ = ReadState::HEADER;
    qint32 length_ = 0;
    QByteArray message_;
    QTimer timer_;
    Timeouts timeouts_;

    Q_DISABLE_COPY(SingleInstanceGuard)
};

#endif  // BASE_GUI_SINGLE_INSTANCE_GUARD_H
