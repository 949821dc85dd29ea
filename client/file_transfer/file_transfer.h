#ifndef CLIENT_FILE_TRANSFER_FILE_TRANSFER_H
#define CLIENT_FILE_TRANSFER_FILE_TRANSFER_H

#include "base/location.h"
#include "base/threading/time_point.h"
#include "client/file_transfer/file_transfer_progress.h"
#include "client/file_transfer/file_walk.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>

class FileTaskFactory;
class FileTransferQueueBuilder;
class QTimer;

// Copies files and folders chosen in one folder of one side into a folder of the other side,
// recursively. Never touches files itself: the queue builder lists the source side into a flat
// queue of steps, then each step runs as file tasks of the two sides, strictly one request at a
// time. Reports progress and speed, and lets the user decide about each error.
//
// Built on the GUI thread without a parent and moved to the file worker's thread, which starts
// it and deletes it after sig_finished; every call after that arrives on the worker's thread.
class FileTransfer final : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        DOWNLOADER = 0,  // host to this computer
        UPLOADER = 1,    // this computer to the host
    };
    Q_ENUM(Type)

    // An entry chosen in the source folder.
    struct Item
    {
        QString name;
        bool is_directory = false;
        qint64 size = 0;
    };

    // One copy step of the queue.
    struct Task
    {
        Task(const QString& source_path, const QString& target_path, bool is_directory, qint64 size)
            : source_path(source_path),
              target_path(target_path),
              is_directory(is_directory),
              size(size)
        {
        }

        QString source_path;
        QString target_path;
        bool is_directory = false;
        bool overwrite = false;
        qint64 size = 0;
    };
    using TaskList = std::deque<Task>;

    class Error
    {
    public:
        enum Type
        {
            TYPE_QUEUE = 1,
            TYPE_CREATE_DIRECTORY = 2,
            TYPE_CREATE_FILE = 3,
            TYPE_OPEN_FILE = 4,
            TYPE_ALREADY_EXISTS = 5,
            TYPE_WRITE_FILE = 6,
            TYPE_READ_FILE = 7,
            TYPE_OTHER = 8,
        };

        enum Action
        {
            ACTION_ABORT = 1,
            ACTION_SKIP = 2,
            ACTION_SKIP_ALL = 4,
            ACTION_REPLACE = 8,
            ACTION_REPLACE_ALL = 16,
        };

        Error() = default;
        Error(Type type, proto::file_transfer::ErrorCode code, const QString& path,
              FileWalk::Limit limit = FileWalk::Limit::NONE)
            : type_(type), code_(code), path_(path), limit_(limit)
        {
        }

        Type type() const { return type_; }
        proto::file_transfer::ErrorCode code() const { return code_; }
        const QString& path() const { return path_; }
        // For TYPE_QUEUE: the bound of the walk that the source's tree passed, if it did.
        FileWalk::Limit limit() const { return limit_; }
        // The actions the user may choose, a set of Action bits.
        quint32 availableActions() const;

    private:
        Type type_ = TYPE_OTHER;
        proto::file_transfer::ErrorCode code_ = proto::file_transfer::ERROR_CODE_UNKNOWN;
        QString path_;
        FileWalk::Limit limit_ = FileWalk::Limit::NONE;
    };

    // The durations and the clock of the engine; tests shorten and drive them.
    struct Timing
    {
        std::chrono::milliseconds cancel_timeout{5000};
        std::chrono::milliseconds speed_interval{1000};
        std::function<TimePoint()> clock;  // The steady clock when empty.
    };

    FileTransfer(Type type, const QString& source_path, const QString& target_path,
                 const QList<Item>& items, QObject* parent = nullptr);
    ~FileTransfer() override;

    // Before start only.
    void setTiming(const Timing& timing);

    // Remembers an action for every later error of that type.
    void setActionForErrorType(Error::Type error_type, Error::Action action);

public Q_SLOTS:
    void start();
    void stop();
    // The user's answer to the pending error of that type.
    void setAction(FileTransfer::Error::Type error_type, FileTransfer::Error::Action action);
    void onTaskDone(const FileTask& task);

Q_SIGNALS:
    void sig_started();
    void sig_finished();
    void sig_progressChanged(int total, int current);
    void sig_currentItemChanged(const QString& source_path, const QString& target_path);
    void sig_currentSpeedChanged(long long speed);
    void sig_errorOccurred(const FileTransfer::Error& error);
    void sig_doTask(const FileTask& task);

private:
    void onQueueReady(proto::file_transfer::ErrorCode error_code);
    // Makes the next step of the walk the head step, if there is one.
    void loadNextStep();
    void doFrontTask(bool overwrite);
    void doNextTask();
    void doUpdateSpeed();
    void sourceReply(FileTask task);
    void targetReply(const proto::file_transfer::Request& request,
                     const proto::file_transfer::Reply& reply);
    // A packet (or the failure to read one) from the source, once the target has answered the
    // previous request; the packet itself moves on to the target.
    void onSourcePacket(FileTask task);
    // Hands the packet read ahead on, if it has come; otherwise it goes on when it comes.
    void sendReadAhead();
    // Asks the source for the next packet; |flags| of the request.
    void requestSourcePacket(quint32 flags);
    // Forgets the packet read ahead and whatever packet requests are still out.
    void dropReadAhead();
    // Counts a packet the target has written.
    void doUpdateProgress(const proto::file_transfer::Packet& packet);
    void onError(Error::Type type, proto::file_transfer::ErrorCode code, const QString& path,
                 FileWalk::Limit limit = FileWalk::Limit::NONE);
    void onFinished(const Location& location);
    TimePoint now() const;

    const Type type_;
    const QString source_path_;
    const QString target_path_;
    const QList<Item> items_;

    Timing timing_;

    // Children, made by start().
    FileTaskFactory* source_factory_ = nullptr;
    FileTaskFactory* target_factory_ = nullptr;
    QPointer<FileTransferQueueBuilder> queue_builder_;

    // The queue: its head step with its paths, and the later steps as the walk keeps them.
    TaskList tasks_;
    FileWalk steps_;
    FileWalk::Index next_step_ = 0;
    QMap<Error::Type, Error::Action> actions_;

    FileTransferProgress progress_;
    int total_percentage_ = 0;
    int task_percentage_ = 0;

    // The next packet is read from the source while the target has the one before it: at most
    // one packet request to the source and one request to the target are out at a time.
    // When the source is this computer's disk, the first packet is also read while the host
    // creates the file; it goes on only once the host has said yes, so the host sees the same
    // requests as without reading ahead. When the source is the host, the file worker sends it
    // one request at a time, each after the reply to the one before.
    bool first_packet_ahead_ = false;
    bool source_is_remote_ = false;
    bool target_busy_ = false;        // An upload or packet sent whose reply has not come.
    int source_packets_out_ = 0;      // Packet requests the source has not answered yet.
    int source_packets_to_drop_ = 0;  // Of those, the first ones whose packets are not wanted.
    FileTask read_ahead_;  // Its reply waits for the target's answer to the previous packet.

    bool is_canceled_ = false;
    bool finished_ = false;
    QTimer* cancel_timer_;  // A child.
    QTimer* speed_timer_;   // A child.

    TimePoint speed_update_time_;  // Set by start().
    qint64 bytes_per_time_ = 0;
    qint64 speed_ = 0;
    bool speed_measured_ = false;

    Q_DISABLE_COPY_MOVE(FileTransfer)
};

Q_DECLARE_METATYPE(FileTransfer::Item)
Q_DECLARE_METATYPE(FileTransfer::Error)
Q_DECLARE_METATYPE(FileTransfer::Error::Type)
Q_DECLARE_METATYPE(FileTransfer::Error::Action)

#endif  // CLIENT_FILE_TRANSFER_FILE_TRANSFER_H
