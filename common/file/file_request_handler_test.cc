#include "common/file/file_request_handler.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <gtest/gtest.h>

namespace
{

using proto::file_transfer::ErrorCode;
using Request = proto::file_transfer::Request;
using Reply = proto::file_transfer::Reply;
using DriveItem = proto::file_transfer::DriveList::Item;

class FileRequestHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path() + QLatin1Char('/');
        QDir(root_).mkpath(QStringLiteral("full/inner"));
        QDir(root_).mkpath(QStringLiteral("empty"));
        write(QStringLiteral("file.txt"), "hello");
        write(QStringLiteral(".hidden"), "h");
        write(QStringLiteral("full/inner/x"), "x");
        QFile::link(root_ + QStringLiteral("file.txt"), root_ + QStringLiteral("link"));
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(root_ + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::string p(const char* name) const
    {
        return (root_ + QString::fromUtf8(name)).toStdString();
    }

    Reply run(const Request& request)
    {
        Reply reply;
        handler_.doRequest(request, &reply);
        return reply;
    }

    QTemporaryDir dir_;
    QString root_;
    FileRequestHandler handler_;
};

TEST_F(FileRequestHandlerTest, CodesOfEveryRequestKind)
{
    struct Case
    {
        const char* name;
        Request request;
        ErrorCode code;
    };
    auto make = [](auto fill)
    {
        Request request;
        fill(request);
        return request;
    };
    const Case cases[] = {
        {"nothing", make([](Request&) {}), proto::file_transfer::ERROR_CODE_INVALID_REQUEST},
        {"list missing",
         make([&](Request& r) { r.mutable_file_list_request()->set_path(p("nope")); }),
         proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND},
        {"list a file",
         make([&](Request& r) { r.mutable_file_list_request()->set_path(p("file.txt")); }),
         proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME},
        {"mkdir over a file",
         make([&](Request& r) { r.mutable_create_directory_request()->set_path(p("file.txt")); }),
         proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS},
        {"mkdir without parent",
         make([&](Request& r) { r.mutable_create_directory_request()->set_path(p("no/such")); }),
         proto::file_transfer::ERROR_CODE_ACCESS_DENIED},
        {"mkdir",
         make([&](Request& r) { r.mutable_create_directory_request()->set_path(p("new")); }),
         proto::file_transfer::ERROR_CODE_SUCCESS},
        {"rename to itself",
         make(
             [&](Request& r)
             {
                 r.mutable_rename_request()->set_old_name(p("missing"));
                 r.mutable_rename_request()->set_new_name(p("missing"));
             }),
         proto::file_transfer::ERROR_CODE_SUCCESS},
        {"rename missing",
         make(
             [&](Request& r)
             {
                 r.mutable_rename_request()->set_old_name(p("missing"));
                 r.mutable_rename_request()->set_new_name(p("other"));
             }),
         proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND},
        {"rename onto existing",
         make(
             [&](Request& r)
             {
                 r.mutable_rename_request()->set_old_name(p("file.txt"));
                 r.mutable_rename_request()->set_new_name(p(".hidden"));
             }),
         proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS},
        {"rename folder",
         make(
             [&](Request& r)
             {
                 r.mutable_rename_request()->set_old_name(p("empty"));
                 r.mutable_rename_request()->set_new_name(p("emptied"));
             }),
         proto::file_transfer::ERROR_CODE_SUCCESS},
        {"remove missing",
         make([&](Request& r) { r.mutable_remove_request()->set_path(p("missing")); }),
         proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND},
        {"remove non-empty folder",
         make([&](Request& r) { r.mutable_remove_request()->set_path(p("full")); }),
         proto::file_transfer::ERROR_CODE_ACCESS_DENIED},
        {"download missing",
         make([&](Request& r) { r.mutable_download_request()->set_path(p("missing")); }),
         proto::file_transfer::ERROR_CODE_FILE_OPEN_ERROR},
        {"packet request without download", make([](Request& r) { r.mutable_packet_request(); }),
         proto::file_transfer::ERROR_CODE_UNKNOWN},
        {"upload onto existing",
         make([&](Request& r) { r.mutable_upload_request()->set_path(p("file.txt")); }),
         proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS},
        {"upload without folder",
         make([&](Request& r) { r.mutable_upload_request()->set_path(p("no/such")); }),
         proto::file_transfer::ERROR_CODE_FILE_CREATE_ERROR},
        {"packet without upload", make([](Request& r) { r.mutable_packet()->set_flags(3); }),
         proto::file_transfer::ERROR_CODE_UNKNOWN},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Request request = c.request;
        request.set_request_id(77);
        const Reply reply = run(request);
        EXPECT_EQ(reply.error_code(), c.code);
        EXPECT_EQ(reply.request_id(), 77);
    }
    EXPECT_TRUE(QFileInfo(root_ + QStringLiteral("new")).isDir());
    EXPECT_TRUE(QFileInfo(root_ + QStringLiteral("emptied")).isDir());
    EXPECT_EQ(QFile(root_ + QStringLiteral("file.txt")).size(), 5);
}

TEST_F(FileRequestHandlerTest, ListingHasHiddenEntriesButNoLinks)
{
    Request request;
    request.mutable_file_list_request()->set_path(root_.toStdString());
    const Reply reply = run(request);
    ASSERT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);

    std::map<std::string, std::pair<uint64_t, bool>> entries;
    for (const auto& item : reply.file_list().item())
    {
        entries[item.name()] = {item.is_directory() ? 0 : item.size(), item.is_directory()};
        EXPECT_GT(item.modification_time(), 1000000000);
    }
    const std::map<std::string, std::pair<uint64_t, bool>> expected = {{".hidden", {1, false}},
                                                                       {"empty", {0, true}},
                                                                       {"file.txt", {5, false}},
                                                                       {"full", {0, true}}};
    EXPECT_EQ(entries, expected);

    request.mutable_file_list_request()->set_path(p("empty"));
    const Reply empty = run(request);
    EXPECT_EQ(empty.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
    EXPECT_TRUE(empty.has_file_list());
    EXPECT_EQ(empty.file_list().item_size(), 0);
}

TEST_F(FileRequestHandlerTest, RemovalTakesFilesAndEmptyFoldersAndLeavesModesAlone)
{
    const std::string read_only = p("file.txt");
    ASSERT_EQ(chmod(read_only.c_str(), 0444), 0);

    for (const char* name : {"file.txt", "full/inner/x", "full/inner", "full"})
    {
        Request request;
        request.mutable_remove_request()->set_path(p(name));
        EXPECT_EQ(run(request).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS) << name;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(p(name)))) << name;
    }
}

TEST_F(FileRequestHandlerTest, SecondUploadDropsTheUnfinishedFirstFile)
{
    Request upload;
    upload.mutable_upload_request()->set_path(p("first"));
    ASSERT_EQ(run(upload).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);

    Request packet;
    packet.mutable_packet()->set_flags(proto::file_transfer::Packet::FIRST_PACKET);
    packet.mutable_packet()->set_file_size(10);
    packet.mutable_packet()->set_data("12345");
    ASSERT_EQ(run(packet).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
    // The unfinished file grows under a temporary name beside its target.
    const auto unfinished = [this]()
    {
        return QDir(root_).entryList({QStringLiteral(".first.*.part")}, QDir::Files | QDir::Hidden);
    };
    EXPECT_FALSE(QFile::exists(QString::fromStdString(p("first"))));
    EXPECT_EQ(unfinished().size(), 1);

    upload.mutable_upload_request()->set_path(p("second"));
    ASSERT_EQ(run(upload).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
    EXPECT_TRUE(unfinished().isEmpty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(p("first"))));

    // A refused packet drops the writer: the next packet has nobody to go to.
    packet.mutable_packet()->set_file_size(2);
    EXPECT_EQ(run(packet).error_code(), proto::file_transfer::ERROR_CODE_FILE_WRITE_ERROR);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(p("second"))));
    EXPECT_EQ(run(packet).error_code(), proto::file_transfer::ERROR_CODE_UNKNOWN);
}

// A file the target's volume has no room for is refused as a full disk, which the user is
// told as such; a packet refused for any other reason stays a write error.
TEST_F(FileRequestHandlerTest, FileLargerThanTheFreeSpaceIsRefusedAsADiskFull)
{
    handler_.setVolumeQuery(
        [](int, struct statvfs* volume)
        {
            volume->f_frsize = 4096;
            volume->f_blocks = 100;
            volume->f_bavail = 1;
            return 0;
        });
    Request upload;
    upload.mutable_upload_request()->set_path(p("big"));
    Request packet;
    packet.mutable_packet()->set_flags(proto::file_transfer::Packet::FIRST_PACKET);
    packet.mutable_packet()->set_data("12345");

    const std::pair<quint64, ErrorCode> cases[] = {
        {4097, proto::file_transfer::ERROR_CODE_DISK_FULL},
        {2, proto::file_transfer::ERROR_CODE_FILE_WRITE_ERROR},  // Less than the packet holds.
    };
    for (const auto& [file_size, code] : cases)
    {
        SCOPED_TRACE(file_size);
        ASSERT_EQ(run(upload).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
        packet.mutable_packet()->set_file_size(file_size);
        EXPECT_EQ(run(packet).error_code(), code);
        EXPECT_TRUE(QDir(root_)
                        .entryList({QStringLiteral(".big.*.part")}, QDir::Files | QDir::Hidden)
                        .isEmpty());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(p("big"))));
    }
}

TEST_F(FileRequestHandlerTest, DownloadThenPacketRequestsUntilTheLastCloseTheReader)
{
    Request download;
    download.mutable_download_request()->set_path(p("file.txt"));
    ASSERT_EQ(run(download).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);

    Request packet_request;
    packet_request.mutable_packet_request();
    const Reply reply = run(packet_request);
    ASSERT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
    EXPECT_EQ(reply.packet().data(), "hello");
    EXPECT_EQ(reply.packet().flags(), 3u);
    EXPECT_EQ(run(packet_request).error_code(), proto::file_transfer::ERROR_CODE_UNKNOWN);

    // A failed download drops the reader it replaces.
    ASSERT_EQ(run(download).error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
    download.mutable_download_request()->set_path(p("missing"));
    EXPECT_EQ(run(download).error_code(), proto::file_transfer::ERROR_CODE_FILE_OPEN_ERROR);
    EXPECT_EQ(run(packet_request).error_code(), proto::file_transfer::ERROR_CODE_UNKNOWN);
}

class FileDriveListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        old_home_ = qgetenv("HOME");
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", home_.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("HOME", old_home_);
        QStandardPaths::setTestModeEnabled(false);
    }

    static std::vector<std::pair<int, std::string>> items(const Reply& reply)
    {
        std::vector<std::pair<int, std::string>> result;
        for (const auto& item : reply.drive_list().item())
            result.push_back({item.type(), item.path()});
        return result;
    }

    Reply driveList(QList<FileRequestHandler::Volume> volumes)
    {
        handler_.setVolumeLister([volumes] { return volumes; });
        Request request;
        request.mutable_drive_list_request()->set_dummy(1);
        Reply reply;
        handler_.doRequest(request, &reply);
        return reply;
    }

    QByteArray old_home_;
    QTemporaryDir home_;
    FileRequestHandler handler_;
};

TEST_F(FileDriveListTest, VisibleVolumesThenTheStandardFoldersThatExist)
{
    const QString home = home_.path();
    for (const char* folder : {"Pictures", "Desktop", "Downloads"})
        QDir(home).mkdir(QString::fromUtf8(folder));

    const QList<FileRequestHandler::Volume> volumes = {
        {QStringLiteral("/"), "ext4", true, true},
        {QStringLiteral("/snap"), "ext4", true, true},
        {QStringLiteral("/snap/x"), "squashfs", true, true},
        {QStringLiteral("/snap/y"), "ext4", true, true},
        {QStringLiteral("/snapshots"), "btrfs", true, true},
        {QStringLiteral("/var/snap/z"), "ext4", true, true},
        {QStringLiteral("/bootstrap"), "xfs", true, true},
        {QStringLiteral("/dev/shm"), "ext4", true, true},
        {QStringLiteral("/run"), "tmpfs", true, true},
        {QStringLiteral("/data"), "overlay", true, true},
        {QStringLiteral("/broken"), "ext4", false, true},
        {QStringLiteral("/asleep"), "ext4", true, false},
        {QStringLiteral("/media/usb"), "vfat", true, true},
    };
    const Reply reply = driveList(volumes);
    EXPECT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);

    const std::string h = home.toStdString();
    const std::vector<std::pair<int, std::string>> expected = {
        {DriveItem::TYPE_FIXED_DRIVE, "/"},
        {DriveItem::TYPE_FIXED_DRIVE, "/snapshots"},
        {DriveItem::TYPE_FIXED_DRIVE, "/bootstrap"},
        {DriveItem::TYPE_FIXED_DRIVE, "/media/usb"},
        {DriveItem::TYPE_DESKTOP_FOLDER, h + "/Desktop"},
        {DriveItem::TYPE_HOME_FOLDER, h},
        {DriveItem::TYPE_DOWNLOADS_FOLDER, h + "/Downloads"},
        {DriveItem::TYPE_PICTURES_FOLDER, h + "/Pictures"},
    };
    EXPECT_EQ(items(reply), expected);
}

TEST_F(FileDriveListTest, OnlyPseudoFileSystemsAndNoFoldersIsNoDrives)
{
    qputenv("HOME", (home_.path() + QStringLiteral("/gone")).toUtf8());
    const Reply reply = driveList({{QStringLiteral("/"), "overlay", true, true},
                                   {QStringLiteral("/tmp"), "tmpfs", true, true},
                                   {QStringLiteral("/proc"), "proc", true, true}});
    EXPECT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_NO_DRIVES_FOUND);
    EXPECT_TRUE(reply.has_drive_list());
    EXPECT_EQ(reply.drive_list().item_size(), 0);
}

}  // namespace
