#include "common/file/file_task.h"

#include "common/file/file_task_factory.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{

using Request = proto::file_transfer::Request;

TEST(FileTaskFactoryTest, EachOperationSetsExactlyItsOwnField)
{
    FileTaskFactory factory(FileTask::Target::REMOTE, nullptr);
    proto::file_transfer::Packet packet;
    packet.set_flags(proto::file_transfer::Packet::FIRST_PACKET);
    packet.set_file_size(3);
    packet.set_data("abc");

    struct Case
    {
        FileTask task;
        std::function<Request()> expected;
    };
    const Case cases[] = {
        {factory.driveList(),
         []
         {
             Request r;
             r.mutable_drive_list_request()->set_dummy(1);
             return r;
         }},
        {factory.fileList(QStringLiteral("/a b/ü")),
         []
         {
             Request r;
             r.mutable_file_list_request()->set_path("/a b/\xc3\xbc");
             return r;
         }},
        {factory.createDirectory(QStringLiteral("/d")),
         []
         {
             Request r;
             r.mutable_create_directory_request()->set_path("/d");
             return r;
         }},
        {factory.rename(QStringLiteral("/o"), QStringLiteral("/n")),
         []
         {
             Request r;
             r.mutable_rename_request()->set_old_name("/o");
             r.mutable_rename_request()->set_new_name("/n");
             return r;
         }},
        {factory.remove(QStringLiteral("/r")),
         []
         {
             Request r;
             r.mutable_remove_request()->set_path("/r");
             return r;
         }},
        {factory.download(QStringLiteral("/s")),
         []
         {
             Request r;
             r.mutable_download_request()->set_path("/s");
             return r;
         }},
        {factory.upload(QStringLiteral("/t"), true),
         []
         {
             Request r;
             r.mutable_upload_request()->set_path("/t");
             r.mutable_upload_request()->set_overwrite(true);
             return r;
         }},
        {factory.packetRequest(proto::file_transfer::PacketRequest::CANCEL),
         []
         {
             Request r;
             r.mutable_packet_request()->set_flags(proto::file_transfer::PacketRequest::CANCEL);
             return r;
         }},
        {factory.packet(packet),
         [&packet]
         {
             Request r;
             *r.mutable_packet() = packet;
             return r;
         }},
    };

    for (const Case& c : cases)
    {
        EXPECT_EQ(c.task.target(), FileTask::Target::REMOTE);
        EXPECT_EQ(c.task.request().SerializeAsString(), c.expected().SerializeAsString())
            << c.task.request().DebugString();
        EXPECT_EQ(c.task.request().request_id(), 0);
    }

    // The same request from the other side's factory differs only in the target.
    FileTaskFactory local(FileTask::Target::LOCAL, nullptr);
    const FileTask a = local.download(QStringLiteral("/s"));
    EXPECT_EQ(a.target(), FileTask::Target::LOCAL);
    EXPECT_EQ(a.request().SerializeAsString(), cases[5].task.request().SerializeAsString());
}

TEST(FileTaskTest, ReplyIsSharedByEveryCopyAndAnnouncedOnce)
{
    FileTaskFactory factory(FileTask::Target::LOCAL, nullptr);
    QSignalSpy done(&factory, &FileTaskFactory::sig_taskDone);

    FileTask task = factory.fileList(QStringLiteral("/x"));
    const FileTask copy = task;

    proto::file_transfer::Reply reply;
    reply.set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
    task.onReply(std::move(reply));

    EXPECT_EQ(copy.reply().error_code(), proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).value<FileTask>().reply().error_code(),
              proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
}

TEST(FileTaskTest, ReplyAfterTheFactoryIsGoneIsDropped)
{
    auto factory = std::make_unique<FileTaskFactory>(FileTask::Target::REMOTE, nullptr);
    FileTask task = factory->remove(QStringLiteral("/x"));
    factory.reset();

    proto::file_transfer::Reply reply;
    reply.set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
    task.onReply(std::move(reply));
    EXPECT_EQ(task.reply().error_code(), proto::file_transfer::ERROR_CODE_UNKNOWN);
}

}  // namespace
