// Showing a 100,000-entry folder listing in a file panel's list: filling the model from the
// listing, sorting it by name and painting the view once, beside filling a QStandardItemModel
// with the same rows (name, size, type and time texts, icon), sorting it by name and painting a
// plain QTreeView, in the same run.

#include "base/gui/gui_application.h"
#include "client/ui/file_transfer/file_list.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "common/file/file_platform_util.h"
#include "common/text/formatter.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kEntries = 100000;

proto::file_transfer::List makeListing()
{
    static const char* const kSuffixes[] = {".txt", ".pdf", ".png", ".zip", ".mp3", ""};
    proto::file_transfer::List list;
    for (int i = 0; i < kEntries; ++i)
    {
        proto::file_transfer::List::Item* item = list.add_item();
        // Scattered names, so that the sort has work to do.
        const uint32_t key = static_cast<uint32_t>(i) * 2654435761u;
        const bool is_directory = (i % 10) == 0;
        item->set_name("Entry " + std::to_string(key) + (is_directory ? "" : kSuffixes[i % 6]));
        item->set_is_directory(is_directory);
        item->set_size(is_directory ? 0 : key % 100000000);
        item->set_modification_time(1600000000 + (key % 100000000));
    }
    return list;
}

void paint(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

void BM_ShowListing(benchmark::State& state)
{
    const proto::file_transfer::List listing = makeListing();

    FileList list;
    list.resize(800, 600);
    list.setSortingEnabled(true);

    QTreeView plain_view;
    plain_view.resize(800, 600);
    plain_view.setSortingEnabled(true);

    qint64 list_ns = 0;
    qint64 plain_ns = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        list.showFileList(listing);
        paint(&list);
        list_ns += timer.nsecsElapsed();

        timer.restart();
        QStandardItemModel model(0, 4);
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"),
                                         QStringLiteral("Type"), QStringLiteral("Modified")});
        const QIcon folder_icon = FilePlatformUtil::directoryIcon();
        for (const proto::file_transfer::List::Item& item : listing.item())
        {
            const QString name = QString::fromStdString(item.name());
            QList<QStandardItem*> row;
            if (item.is_directory())
            {
                row = {new QStandardItem(folder_icon, name), new QStandardItem(),
                       new QStandardItem(QStringLiteral("Folder")),
                       new QStandardItem(Formatter::timeToString(item.modification_time()))};
            }
            else
            {
                const QPair<QIcon, QString> type = FilePlatformUtil::fileTypeInfo(name);
                row = {new QStandardItem(type.first, name),
                       new QStandardItem(Formatter::sizeToString(item.size())),
                       new QStandardItem(type.second),
                       new QStandardItem(Formatter::timeToString(item.modification_time()))};
            }
            model.appendRow(row);
        }
        model.sort(0, Qt::AscendingOrder);
        plain_view.setModel(&model);
        paint(&plain_view);
        plain_ns += timer.nsecsElapsed();
        plain_view.setModel(nullptr);
    }

    const double runs = double(state.iterations());
    state.counters["file_list_ms"] = list_ns / 1e6 / runs;
    state.counters["qstandarditemmodel_ms"] = plain_ns / 1e6 / runs;
    state.counters["ratio"] = double(list_ns) / double(plain_ns);
}
BENCHMARK(BM_ShowListing)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    GuiApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
