// The approved-hosts page with a router of 100,000 hosts and pages of 100, each figure beside a
// reference measured in the same run:
//  - applying one page (conversion, model, reselection, paging bar) beside ParseFromArray of the
//    page's bytes;
//  - a page flip through the router session and a fake router on loopback, from the click on
//    "Next" to the rows shown, beside the same request sent through the same session and answered
//    into a callback that keeps nothing;
//  - the paging bar brought up to date at 40,000 pages beside 4 pages;
//  - page flips on the clients page and the access log page (100 rows a page, the rows sorted by a
//    collator column) over 100,000 clients and log entries, each beside the same request sent
//    through the same session and answered into a callback that keeps nothing.

#include "bench/gui_process.h"
#include "bench/router_admin/signed_in_router.h"
#include "base/threading/worker.h"
#include "bench/run_benchmarks.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/access_log_query.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/router_access_log_widget.h"
#include "client/ui/router_admin/router_clients_widget.h"
#include "client/ui/router_admin/router_hosts_widget.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_router_monitor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QToolButton>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{

constexpr int kHosts = 100000;
constexpr int kPageSize = 100;

proto::router::Host makeHost(int i)
{
    proto::router::Host host;
    host.set_revision(i);
    host.set_host_id(100000 + static_cast<uint64_t>(i));
    host.set_workspace_id(1 + i % 4);
    host.set_display_name("Workstation " + std::to_string(i) + " \xC3\xA9tage");
    host.set_computer_name("ws-" + std::to_string(i));
    host.set_cpu_arch("x86_64");
    host.set_version("3.6.0");
    host.set_os_name("Debian GNU/Linux 12");
    host.set_address("10.0." + std::to_string((i / 256) % 256) + "." + std::to_string(i % 256));
    host.set_comment("rack " + std::to_string(i % 40) + "\nnear the window");
    host.set_last_connect(1700000000 + i);
    host.set_online(i % 3 == 0);
    return host;
}

QByteArray pageBytes(int first)
{
    proto::router::HostList list;
    list.set_error_code("ok");
    list.set_total_count(kHosts);
    for (int i = first; i < first + kPageSize; ++i) *list.add_host() = makeHost(i);
    return QByteArray::fromStdString(list.SerializeAsString());
}

// Parse, convert and apply one page to a page with ten hosts selected, beside the parse alone.
void BM_ApplyHostPage(benchmark::State& state)
{
    RouterController controller;
    RouterSession session(SharedPointer<RouterConfig>(new RouterConfig()), 1, QVersionNumber(2, 6),
                          nullptr);
    RouterHostsWidget page(nullptr);
    // Two pages that share half their hosts, so every reply reselects some rows.
    const QByteArray bytes[] = {pageBytes(0), pageBytes(50)};
    constexpr int kPasses = 200;

    double page_seconds = 0;
    double parse_seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            const QByteArray& page_bytes = bytes[pass % 2];
            proto::router::HostList list;
            list.ParseFromArray(page_bytes.constData(), static_cast<int>(page_bytes.size()));
            page.onHostListReceived(session.applyHostList(list, RouterCache::HostKey(), false));
            if (pass == 0)
            {
                QItemSelectionModel* selection = page.treeView()->selectionModel();
                for (int row = 50; row < 60; ++row)
                    selection->select(page.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }
        page_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            const QByteArray& page_bytes = bytes[pass % 2];
            proto::router::HostList list;
            list.ParseFromArray(page_bytes.constData(), static_cast<int>(page_bytes.size()));
            benchmark::DoNotOptimize(list.host_size());
        }
        parse_seconds += timer.nsecsElapsed() / 1e9;
    }
    const double passes = static_cast<double>(state.iterations()) * kPasses;
    state.counters["apply_us"] = page_seconds / passes * 1e6;
    state.counters["parse_us"] = parse_seconds / passes * 1e6;
    state.counters["ratio"] = page_seconds / parse_seconds;
}
BENCHMARK(BM_ApplyHostPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// The router of the page flips: 100,000 hosts; |monitor|, when given, serves the clients and the
// access log (it outlives the router).
FakeRouter::Options routerOptions(FakeRouterMonitor* monitor = nullptr)
{
    FakeRouter::Options options = SignedInRouter::adminOptions();
    options.directory.hosts.reserve(kHosts);
    for (int i = 0; i < kHosts; ++i) options.directory.hosts.push_back(makeHost(i));
    if (monitor)
        monitor->install(&options);
    return options;
}

template <class Done>
void spinUntil(const Done& done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void BM_PageFlip(benchmark::State& state)
{
    SignedInRouter router(routerOptions());
    if (!router.waitOnline())
    {
        state.SkipWithError("the fake router did not sign the administrator in");
        return;
    }
    RouterHostsWidget page(nullptr);
    page.showRouter();
    spinUntil([&]() { return page.model()->rowCount() == kPageSize; });
    auto* next = page.findChild<QAbstractButton*>(QStringLiteral("button_hosts_next"));
    auto* previous = page.findChild<QAbstractButton*>(QStringLiteral("button_hosts_prev"));
    constexpr int kFlips = 20;

    double page_seconds = 0;
    double bare_seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        for (int flip = 0; flip < kFlips; ++flip)
        {
            const quint64 first = page.model()->hostAt(0)->host_id;
            (flip % 2 == 0 ? next : previous)->click();
            spinUntil([&]() { return page.model()->hostAt(0)->host_id != first; });
        }
        page_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        QObject owner;
        for (int flip = 0; flip < kFlips; ++flip)
        {
            proto::router::HostListRequest request;
            request.set_mode(proto::router::HostListRequest::MODE_ALL);
            request.set_offset(kPageSize * (1 - flip % 2));
            request.set_count(kPageSize);
            request.mutable_sort()->set_field(proto::router::HostSort::FIELD_HOST_ID);
            bool answered = false;
            RouterController::session()->listHosts(RouterSession::CachePolicy::RELOAD, request,
                                                   {&owner, [&answered](const RouterHostList&)
                                                    {
                                                        answered = true;
                                                    }});
            spinUntil([&]() { return answered; });
        }
        bare_seconds += timer.nsecsElapsed() / 1e9;
    }
    const double flips = static_cast<double>(state.iterations()) * kFlips;
    state.counters["flip_ms"] = page_seconds / flips * 1e3;
    state.counters["bare_request_ms"] = bare_seconds / flips * 1e3;
    state.counters["ratio"] = page_seconds / bare_seconds;
}
BENCHMARK(BM_PageFlip)->Unit(benchmark::kMillisecond)->Iterations(3);

// The monitoring lists of the flips below: 100,000 connected clients and as many logged sessions,
// their names in an order of their own so that sorting by them moves rows.
void fillMonitor(FakeRouterMonitor* monitor)
{
    std::vector<proto::router::ClientInfo> clients;
    std::vector<proto::router::AccessLogEntry> log;
    clients.reserve(kHosts);
    log.reserve(kHosts);
    for (int i = 0; i < kHosts; ++i)
    {
        const std::string name = std::to_string((i * 7919) % kHosts);
        proto::router::ClientInfo client;
        client.set_entry_id(i + 1);
        client.set_timepoint(1700000000 + i);
        client.set_computer_name("Workstation " + name + " \xC3\xA9tage");
        client.set_user_name("user" + std::to_string(i % 50));
        client.set_ip_address("10.0." + std::to_string((i / 256) % 256) + "." +
                              std::to_string(i % 256));
        client.mutable_version()->set_major(3);
        client.mutable_version()->set_minor(6);
        client.set_architecture("x86_64");
        client.set_os_name("Debian GNU/Linux 12");
        clients.push_back(std::move(client));

        proto::router::AccessLogEntry entry;
        entry.set_time(1700000000 + i);
        entry.set_user_name("Benutzer " + name);
        entry.set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
        entry.set_client_address("10.1.0." + std::to_string(i % 256));
        entry.set_client_computer_name("client-" + std::to_string(i));
        entry.set_client_version("3.6.0");
        entry.set_client_os_name("Debian GNU/Linux 12");
        entry.set_host_id(100000 + static_cast<uint64_t>(i));
        entry.set_host_computer_name("host-" + std::to_string(i));
        entry.set_host_address("10.2.0." + std::to_string(i % 256));
        log.push_back(std::move(entry));
    }
    monitor->setClients(std::move(clients));
    monitor->addLogEntries(std::move(log));
}

// Flips a page |kFlips| times with its next and previous buttons, waiting each time until |first|
// (the id of the first row) changes; then sends |bare| as often, each waiting for its answer.
template <class FirstId, class Bare>
void measureFlips(benchmark::State& state, QAbstractButton* next, QAbstractButton* previous,
                  const FirstId& first, const Bare& bare)
{
    constexpr int kFlips = 20;
    double page_seconds = 0;
    double bare_seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        for (int flip = 0; flip < kFlips; ++flip)
        {
            const qint64 before = first();
            (flip % 2 == 0 ? next : previous)->click();
            spinUntil([&]() { return first() != before; });
        }
        page_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        QObject owner;
        for (int flip = 0; flip < kFlips; ++flip)
        {
            bool answered = false;
            bare(flip, &owner, &answered);
            spinUntil([&]() { return answered; });
        }
        bare_seconds += timer.nsecsElapsed() / 1e9;
    }
    const double flips = static_cast<double>(state.iterations()) * kFlips;
    state.counters["flip_ms"] = page_seconds / flips * 1e3;
    state.counters["bare_request_ms"] = bare_seconds / flips * 1e3;
    state.counters["ratio"] = page_seconds / bare_seconds;
}

void BM_ClientsPageFlip(benchmark::State& state)
{
    FakeRouterMonitor monitor;
    fillMonitor(&monitor);
    SignedInRouter router(routerOptions(&monitor));
    if (!router.waitOnline())
    {
        state.SkipWithError("the fake router did not sign the administrator in");
        return;
    }
    RouterClientsWidget page(nullptr);
    page.treeView()->sortByColumn(ClientListModel::COLUMN_COMPUTER_NAME, Qt::AscendingOrder);
    page.showRouter();
    spinUntil([&]() { return page.model()->rowCount() == kPageSize; });
    measureFlips(
        state, page.findChild<QAbstractButton*>(QStringLiteral("button_clients_next")),
        page.findChild<QAbstractButton*>(QStringLiteral("button_clients_prev")),
        [&]() { return page.model()->clientAt(0)->entry_id(); },
        [](int flip, QObject* owner, bool* answered)
        {
            RouterController::session()->listClients(
                kPageSize * (1 - flip % 2), kPageSize,
                {owner, [answered](const proto::router::ClientList&)
                 {
                     *answered = true;
                 }});
        });
}
BENCHMARK(BM_ClientsPageFlip)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AccessLogPageFlip(benchmark::State& state)
{
    FakeRouterMonitor monitor;
    fillMonitor(&monitor);
    SignedInRouter router(routerOptions(&monitor));
    if (!router.waitOnline())
    {
        state.SkipWithError("the fake router did not sign the administrator in");
        return;
    }
    RouterAccessLogWidget page(nullptr);
    page.treeView()->sortByColumn(AccessLogListModel::COLUMN_USER, Qt::AscendingOrder);
    page.showRouter();
    spinUntil([&]() { return page.model()->rowCount() == kPageSize; });
    PageModel pages;
    pages.page_size = kPageSize;
    pages.total_count = kHosts;
    measureFlips(
        state, page.findChild<QAbstractButton*>(QStringLiteral("button_next")),
        page.findChild<QAbstractButton*>(QStringLiteral("button_prev")),
        [&]() { return page.model()->entryAt(0)->entry_id(); },
        [&pages](int flip, QObject* owner, bool* answered)
        {
            // What the page sends for the same move: the empty filter and the listing's snapshot.
            AccessLogQuery query;
            query.onReply(kHosts);
            pages.current_page = 1 - flip % 2;
            RouterController::session()->listAccessLog(
                query.request(AccessLogQuery::Filter(), pages),
                {owner, [answered](const proto::router::AccessLogList&)
                 {
                     *answered = true;
                 }});
        });
}
BENCHMARK(BM_AccessLogPageFlip)->Unit(benchmark::kMillisecond)->Iterations(3);

// One update of the bar for a total that changes by one page, at 40,000 pages and at 4.
double barSeconds(qint64 pages, int passes)
{
    QToolButton previous;
    QToolButton next;
    QComboBox page_combo;
    QComboBox size_combo;
    PageModel model;
    PagingBar bar({&previous, &page_combo, &next, &size_combo}, &model, 0, 0, nullptr);
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < passes; ++pass)
        bar.applyTotalCount((pages - pass % 2) * model.page_size);
    return timer.nsecsElapsed() / 1e9;
}

void BM_PagingBar(benchmark::State& state)
{
    constexpr int kPasses = 2000;
    double large = 0;
    double small = 0;
    for (auto _ : state)
    {
        large += barSeconds(40000, kPasses);
        small += barSeconds(4, kPasses);
    }
    const double passes = static_cast<double>(state.iterations()) * kPasses;
    state.counters["bar_40000_pages_us"] = large / passes * 1e6;
    state.counters["bar_4_pages_us"] = small / passes * 1e6;
    state.counters["ratio"] = large / small;
}
BENCHMARK(BM_PagingBar)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
