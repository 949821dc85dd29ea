// The clients and access log pages applying one router page of 100 rows sorted by a collator
// column (computer name, user), each figure beside ParseFromArray of the same page's bytes in the
// same run, which is the floor of any reply.

#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/router/router_controller.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/router_access_log_widget.h"
#include "client/ui/router_admin/router_clients_widget.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

constexpr int kPageSize = 100;
constexpr int kPasses = 200;

QByteArray clientPage(int first)
{
    proto::router::ClientList list;
    list.set_error_code("ok");
    list.set_total_count(100000);
    for (int i = first; i < first + kPageSize; ++i)
    {
        proto::router::ClientInfo* client = list.add_client();
        client->set_entry_id(i + 1);
        client->set_timepoint(1700000000 + i);
        client->set_computer_name("Workstation " + std::to_string((i * 37) % 1000) +
                                  " \xC3\xA9tage");
        client->set_user_name("user" + std::to_string(i % 50));
        client->set_ip_address("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256));
        client->mutable_version()->set_major(3);
        client->mutable_version()->set_minor(6);
        client->set_architecture("x86_64");
        client->set_os_name("Debian GNU/Linux 12");
    }
    return QByteArray::fromStdString(list.SerializeAsString());
}

QByteArray logPage(int first)
{
    proto::router::AccessLogList list;
    list.set_error_code("ok");
    list.set_total_count(1000000);
    list.set_max_entry_id(1000000);
    for (int i = first; i < first + kPageSize; ++i)
    {
        proto::router::AccessLogEntry* entry = list.add_entry();
        entry->set_entry_id(i + 1);
        entry->set_time(1700000000 + i);
        entry->set_user_name("Benutzer " + std::to_string((i * 37) % 1000));
        entry->set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
        entry->set_client_address("10.1.0." + std::to_string(i % 256));
        entry->set_client_computer_name("client-" + std::to_string(i));
        entry->set_client_version("3.6.0");
        entry->set_client_os_name("Debian GNU/Linux 12");
        entry->set_host_id(100000 + static_cast<uint64_t>(i));
        entry->set_host_computer_name("host-" + std::to_string(i));
        entry->set_host_address("10.2.0." + std::to_string(i % 256));
    }
    return QByteArray::fromStdString(list.SerializeAsString());
}

// Applies two alternating pages that share half their rows (so every reply reselects) |kPasses|
// times with |apply|, then parses them as often; reports both and their ratio.
template <class List, class Apply>
void measure(benchmark::State& state, const QByteArray (&bytes)[2], const Apply& apply)
{
    double page_seconds = 0;
    double parse_seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            List list;
            list.ParseFromArray(bytes[pass % 2].constData(),
                                static_cast<int>(bytes[pass % 2].size()));
            apply(list, pass);
        }
        page_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            List list;
            list.ParseFromArray(bytes[pass % 2].constData(),
                                static_cast<int>(bytes[pass % 2].size()));
            benchmark::DoNotOptimize(list.ByteSizeLong());
        }
        parse_seconds += timer.nsecsElapsed() / 1e9;
    }
    const double passes = static_cast<double>(state.iterations()) * kPasses;
    state.counters["apply_us"] = page_seconds / passes * 1e6;
    state.counters["parse_us"] = parse_seconds / passes * 1e6;
    state.counters["ratio"] = page_seconds / parse_seconds;
}

void BM_ApplyClientPage(benchmark::State& state)
{
    RouterController controller;
    RouterClientsWidget page(nullptr);
    page.treeView()->sortByColumn(ClientListModel::COLUMN_COMPUTER_NAME, Qt::AscendingOrder);
    const QByteArray bytes[] = {clientPage(0), clientPage(50)};
    measure<proto::router::ClientList>(
        state, bytes,
        [&](const proto::router::ClientList& list, int pass)
        {
            page.onClientListReceived(list);
            if (pass == 0)
            {
                for (int row = 50; row < 60; ++row)
                    page.treeView()->selectionModel()->select(
                        page.model()->index(row, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        });
}
BENCHMARK(BM_ApplyClientPage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ApplyAccessLogPage(benchmark::State& state)
{
    RouterController controller;
    RouterAccessLogWidget page(nullptr);
    page.treeView()->sortByColumn(AccessLogListModel::COLUMN_USER, Qt::AscendingOrder);
    const QByteArray bytes[] = {logPage(0), logPage(50)};
    measure<proto::router::AccessLogList>(
        state, bytes,
        [&](const proto::router::AccessLogList& list, int pass)
        {
            page.onAccessLogReceived(list);
            if (pass == 0)
                page.treeView()->setCurrentIndex(page.model()->index(60, 0));
        });
}
BENCHMARK(BM_ApplyAccessLogPage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    // The collator's numeric, case-blind order needs a real locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    return bench::runBenchmarks(argc, argv);
}
