#ifndef COMMON_FILE_FILE_TASK_FACTORY_H
#define COMMON_FILE_FILE_TASK_FACTORY_H

#include "common/file/file_task.h"

#include <QObject>
#include <QString>

// Makes the file tasks of one side and announces each of its tasks whose reply has arrived.
// Engines own their factories, so destroying an engine drops the replies still on their way to
// it. Lives on the file worker's thread with the tasks it makes.
class FileTaskFactory final : public QObject
{
    Q_OBJECT

public:
    FileTaskFactory(FileTask::Target target, QObject* parent);
    ~FileTaskFactory() override;

    FileTask::Target target() const { return target_; }

    FileTask driveList();
    FileTask fileList(const QString& path);
    FileTask createDirectory(const QString& path);
    FileTask rename(const QString& old_path, const QString& new_path);
    FileTask remove(const QString& path);
    FileTask download(const QString& path);
    FileTask upload(const QString& path, bool overwrite);
    FileTask packetRequest(quint32 flags);
    FileTask packet(const proto::file_transfer::Packet& packet);
    // The same without copying the packet's bytes.
    FileTask packet(proto::file_transfer::Packet&& packet);

Q_SIGNALS:
    void sig_taskDone(const FileTask& task);

private:
    FileTask makeTask(proto::file_transfer::Request&& request);

    const FileTask::Target target_;

    Q_DISABLE_COPY_MOVE(FileTaskFactory)
};

#endif  // COMMON_FILE_FILE_TASK_FACTORY_H
