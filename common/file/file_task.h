#ifndef COMMON_FILE_FILE_TASK_H
#define COMMON_FILE_FILE_TASK_H

#include "base/memory/shared_pointer.h"
#include "base/threading/thread_checker.h"
#include "messages/file_transfer.pb.h"

#include <QMetaType>
#include <QPointer>

#include <memory>

class FileTaskFactory;

// A folder's listing handed between threads and objects without a copy: a host's listing may
// hold a million entries.
using SharedFileList = std::shared_ptr<const proto::file_transfer::List>;

// One file request together with its reply (once it has arrived) and the side it runs on. A
// small value: every copy shares one block, so the reply stored through any copy is seen by all,
// including the copy a sender still holds. The share count is not atomic: a task and all its
// copies live on the file worker's thread.
class FileTask
{
public:
    enum class Target
    {
        LOCAL = 0,   // this computer
        REMOTE = 1,  // the host
    };

    FileTask() = default;
    FileTask(QPointer<FileTaskFactory> factory, proto::file_transfer::Request&& request,
             Target target);

    bool isNull() const { return !data_; }

    Target target() const;
    const proto::file_transfer::Request& request() const;
    const proto::file_transfer::Reply& reply() const;

    // Stores the reply and lets the factory announce the task at once, on the calling thread.
    // When the factory is gone, the reply is dropped and nothing is announced.
    void onReply(proto::file_transfer::Reply&& reply);

    // Moves the packet out of the reply, which keeps its code but no packet afterwards, for every
    // copy: for the one user that hands the packet on, so that its bytes are not copied.
    proto::file_transfer::Packet takeReplyPacket();
    // The same for the listing of a folder.
    proto::file_transfer::List takeReplyFileList();

private:
    struct Data
    {
        QPointer<FileTaskFactory> factory;
        Target target = Target::LOCAL;
        proto::file_transfer::Request request;
        proto::file_transfer::Reply reply;
        ThreadChecker thread_checker;
    };

    SharedPointer<Data> data_;
};

Q_DECLARE_METATYPE(FileTask)
Q_DECLARE_METATYPE(FileTask::Target)

// Registers FileTask and FileTask::Target for queued connections. Safe to call more than once.
void registerFileTaskMetaTypes();

#endif  // COMMON_FILE_FILE_TASK_H
