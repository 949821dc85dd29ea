// What a host's folder tree costs the client's walks. The host is played in the benchmark's own
// thread: every folder holds one more, and the deepest holds a number of files, as a hostile
// host can answer without end. Neither side touches a disk.
//
// BM_DownloadNestedFolders/N   a download of N nested folders of 255 characters
// BM_DownloadDeepNames/N       a download of 127 such folders with N files in the deepest
//   peak_MB     the most memory the process held above where it started, while the walk ran
//   host_KB     the bytes of the replies the host sent (serialised as on the wire)
//   sent_KB     the bytes of the requests the client sent
//   listed      the listings the client asked for
// Doubling N doubles the host's traffic; peak_MB and sent_KB should grow no more than that.
//
// BM_RemoveDeepNames/N         a removal of 127 such folders with N files in the deepest, run on
//                              a worker thread and shown by the removal widget on this one
//   longest_wait_ms  the longest a call posted to the GUI thread every 5 ms waited to run: the
//                    longest the GUI thread spent in one pass of its event loop, as input
//                    would feel it
//   steps            the remove requests sent
#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/run_benchmarks.h"
#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_transfer.h"
#include "client/ui/file_transfer/file_remove_widget.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace
{

namespace ft = proto::file_transfer;

constexpr size_t kNameLength = 255;
constexpr int kDeepLevels = 127;

qint64 statusKb(const char* field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Peak memory from now on: the kernel's high-water mark, reset.
class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        start_kb_ = statusKb("VmRSS:");
    }
    double peakMb() const { return double(statusKb("VmHWM:") - start_kb_) / 1024.0; }

private:
    qint64 start_kb_ = 0;
};

// Plays both sides: the host's tree for listings, and success for every other request.
class TreeHost : public QObject
{
public:
    TreeHost(int depth, int files) : depth_(depth), files_(files) {}

    void onTask(const FileTask& task)
    {
        const ft::Request& request = task.request();
        sent_bytes += qint64(request.ByteSizeLong());
        ft::Reply reply;
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
        if (request.has_file_list_request())
        {
            ++listed;
            const std::string& path = request.file_list_request().path();
            const size_t level = std::count(path.begin(), path.end(), '/');
            if (level < size_t(depth_))
            {
                auto* folder = reply.mutable_file_list()->add_item();
                folder->set_name(name_);
                folder->set_is_directory(true);
            }
            else
            {
                for (int i = 0; i < files_; ++i)
                    reply.mutable_file_list()->add_item()->set_name("file " + std::to_string(i));
            }
            host_bytes += qint64(reply.ByteSizeLong());
        }
        else if (request.has_packet_request())
        {
            reply.mutable_packet()->set_flags(ft::Packet::FIRST_PACKET | ft::Packet::LAST_PACKET);
        }
        else if (request.has_remove_request())
        {
            ++removed;
        }
        FileTask(task).onReply(std::move(reply));
    }

    qint64 sent_bytes = 0;
    qint64 host_bytes = 0;
    qint64 listed = 0;
    std::atomic<qint64> removed = 0;

private:
    const int depth_;
    const int files_;
    const std::string name_ = std::string(kNameLength, 'n');
};

void download(benchmark::State& state, int depth, int files)
{
    double peak = 0;
    TreeHost* last = nullptr;
    std::unique_ptr<TreeHost> host;
    for (auto _ : state)
    {
        state.PauseTiming();
        host = std::make_unique<TreeHost>(depth, files);
        QTemporaryDir target;
        state.ResumeTiming();

        PeakMemory memory;
        bool finished = false;
        {
            FileTransfer transfer(FileTransfer::DOWNLOADER, QStringLiteral("/"), target.path(),
                                  {{QStringLiteral("top"), true, 0}});
            QObject::connect(&transfer, &FileTransfer::sig_doTask, host.get(), &TreeHost::onTask,
                             Qt::QueuedConnection);
            QObject::connect(&transfer, &FileTransfer::sig_finished, [&] { finished = true; });
            // Whatever the error (the folders are not made, or the walk stops), the copy ends.
            QObject::connect(
                &transfer, &FileTransfer::sig_errorOccurred,
                [&](const FileTransfer::Error& error)
                {
                    QMetaObject::invokeMethod(
                        &transfer,
                        [&transfer, type = error.type()]
                        { transfer.setAction(type, FileTransfer::Error::ACTION_ABORT); },
                        Qt::QueuedConnection);
                });
            transfer.start();
            while (!finished) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        }
        peak = std::max(peak, memory.peakMb());
        last = host.get();
    }
    state.counters["peak_MB"] = peak;
    state.counters["host_KB"] = double(last->host_bytes) / 1024.0;
    state.counters["sent_KB"] = double(last->sent_bytes) / 1024.0;
    state.counters["listed"] = double(last->listed);
}

void BM_DownloadNestedFolders(benchmark::State& state)
{
    download(state, int(state.range(0)), 0);
}

void BM_DownloadDeepNames(benchmark::State& state)
{
    download(state, kDeepLevels, int(state.range(0)));
}

void BM_RemoveDeepNames(benchmark::State& state)
{
    const int files = int(state.range(0));
    QWidget window;
    window.resize(700, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* widget = new FileRemoveWidget(&window);
    layout->addWidget(widget);
    window.show();

    double longest = 0;
    qint64 steps = 0;
    for (auto _ : state)
    {
        QThread worker;
        worker.start();
        auto* host = new TreeHost(kDeepLevels, files);
        host->moveToThread(&worker);

        widget->reset();
        bool finished = false;
        FileRemover::TaskList items;
        items.enqueue(FileRemover::Task(QStringLiteral("top"), true));
        auto* remover = new FileRemover(FileTask::Target::REMOTE, items);
        remover->moveToThread(&worker);
        const auto queued = Qt::QueuedConnection;
        QObject::connect(remover, &FileRemover::sig_doTask, host, &TreeHost::onTask, queued);
        QObject::connect(remover, &FileRemover::sig_started, widget, &FileRemoveWidget::start,
                         queued);
        QObject::connect(remover, &FileRemover::sig_finished, widget, &FileRemoveWidget::stop,
                         queued);
        QObject::connect(remover, &FileRemover::sig_progressChanged, widget,
                         &FileRemoveWidget::setCurrentProgress, queued);
        QObject::connect(widget, &FileRemoveWidget::sig_finished, [&] { finished = true; });

        bench::PostedCallProbe probe(std::chrono::milliseconds(5));
        QMetaObject::invokeMethod(remover, &FileRemover::start, queued);
        while (!finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        probe.finish();

        longest = std::max(longest, probe.longestMs());
        steps = host->removed;
        QMetaObject::invokeMethod(
            remover,
            [remover, host]
            {
                delete remover;
                delete host;
            },
            Qt::BlockingQueuedConnection);
        worker.quit();
        worker.wait();
    }
    state.counters["longest_wait_ms"] = longest;
    state.counters["steps"] = double(steps);
}

}  // namespace

BENCHMARK(BM_DownloadNestedFolders)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadDeepNames)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveDeepNames)
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchDataHome);
    return bench::runBenchmarks(argc, argv);
}
