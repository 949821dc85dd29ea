// Work the router link does on the GUI thread, each figure beside a reference measured in the
// same run:
//  - a 1,000-host HostList turned into a RouterHostList (parse, convert, cut comments), beside
//    ParseFromArray plus QString::fromUtf8 of the same string fields;
//  - 10,000 groups sorted by folded name, beside std::stable_sort on keys folded beforehand.

#include "client/router/router_name_order.h"
#include "client/router/router_session.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Both references run this many times and return the mean of one pass, which evens out short
// disturbances.
constexpr int kReferencePasses = 20;

QByteArray hostListBytes(int count)
{
    proto::router::HostList list;
    list.set_error_code("ok");
    list.set_total_count(count);
    for (int i = 0; i < count; ++i)
    {
        proto::router::Host* host = list.add_host();
        host->set_revision(i);
        host->set_host_id(100000 + static_cast<uint64_t>(i));
        host->set_workspace_id(1);
        host->set_group_id(i % 20);
        // The two escaped bytes are one accented letter in UTF-8, so decoding this field cannot
        // get by with plain ASCII.
        host->set_display_name("Workstation " + std::to_string(i) + " \xC3\xA9tage");
        host->set_computer_name("ws-" + std::to_string(i));
        host->set_cpu_arch("x86_64");
        host->set_version("3.6.0");
        host->set_os_name("Debian GNU/Linux 12");
        host->set_address("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256));
        host->set_comment("rack " + std::to_string(i % 40) + " near the window");
        host->set_last_connect(1700000000 + i);
        host->set_online(i % 3 == 0);
    }
    return QByteArray::fromStdString(list.SerializeAsString());
}

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The floor: parse and decode the same strings, nothing else.
double parseReferenceSeconds(const QByteArray& bytes)
{
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < kReferencePasses; ++pass)
    {
        proto::router::HostList list;
        list.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size()));
        qsizetype total = 0;
        for (const proto::router::Host& host : list.host())
        {
            // The summed lengths make every decoded string count towards a result that is kept, so
            // the compiler cannot drop the decoding as unused.
            total += utf8(host.display_name()).size() + utf8(host.computer_name()).size() +
                     utf8(host.cpu_arch()).size() + utf8(host.version()).size() +
                     utf8(host.os_name()).size() + utf8(host.address()).size() +
                     utf8(host.comment()).size();
        }
        benchmark::DoNotOptimize(total);
    }
    return timer.nsecsElapsed() / 1e9 / kReferencePasses;
}

void BM_HostListConversion(benchmark::State& state)
{
    const QByteArray bytes = hostListBytes(static_cast<int>(state.range(0)));
    // Taken once, before the measured loop, from the very bytes the loop parses, so the ratio
    // compares equal input.
    const double reference = parseReferenceSeconds(bytes);

    SharedPointer<RouterConfig> config(new RouterConfig());
    RouterSession session(config, 1, QVersionNumber(3, 6), nullptr);
    RouterCache::HostKey key;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
    {
        // Each iteration parses afresh because the reference does so too; the ratio then shows
        // what the conversion adds on top of parsing and decoding. The session is made outside the
        // clock and serves all iterations.
        proto::router::HostList list;
        list.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size()));
        const RouterHostList hosts = session.applyHostList(list, key, true);
        benchmark::DoNotOptimize(hosts.hosts.size());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / static_cast<double>(state.iterations());
    state.counters["convert_s"] = seconds;
    state.counters["parse_utf8_s"] = reference;
    state.counters["ratio"] = seconds / reference;
}
BENCHMARK(BM_HostListConversion)->Arg(1000)->Unit(benchmark::kMicrosecond);

QList<RouterGroup> groups(int count)
{
    QList<RouterGroup> result;
    for (int i = 0; i < count; ++i)
    {
        RouterGroup group;
        group.entry_id = i;
        // Mixed case, shared prefixes and numbers, in an order far from sorted.
        const int n = (i * 7919) % count;
        group.name = (n % 2 ? QStringLiteral("Group ") : QStringLiteral("group ")) +
                     QString::number(n % 997) + QStringLiteral(" \u00c9quipe ") +
                     QString::number(n);
        result.append(group);
    }
    return result;
}

// Times the sort alone: the names are folded once, before any clock starts, and each key carries
// the index of its group. The comparison looks at the key only, so equal keys keep their input
// order. The input must not be empty, since front() is read after each sort.
double sortReferenceSeconds(const QList<RouterGroup>& input)
{
    std::vector<std::pair<std::u32string, qsizetype>> keys;
    for (qsizetype i = 0; i < input.size(); ++i) keys.emplace_back(foldedName(input[i].name), i);

    QElapsedTimer timer;
    qint64 total = 0;
    for (int pass = 0; pass < kReferencePasses; ++pass)
    {
        // Every pass needs its own unsorted copy, made before the clock starts; sorting keys
        // itself would hand later passes input already in order.
        auto copy = keys;
        timer.start();
        std::stable_sort(copy.begin(), copy.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        total += timer.nsecsElapsed();
        benchmark::DoNotOptimize(copy.front().second);
    }
    return total / 1e9 / kReferencePasses;
}

void BM_GroupNameSort(benchmark::State& state)
{
    const QList<RouterGroup> input = groups(static_cast<int>(state.range(0)));
    const double reference = sortReferenceSeconds(input);

    qint64 total = 0;
    QElapsedTimer timer;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Sorting a copy leaves input in its scrambled order for the next iteration.
        QList<RouterGroup> copy = input;
        state.ResumeTiming();
        timer.start();
        sortByName(&copy);
        // The counters rest on this timer rather than on the benchmark's own, so sort_s and the
        // reference come from the same kind of clock and leave out the pausing and resuming.
        total += timer.nsecsElapsed();
        benchmark::DoNotOptimize(copy.front().entry_id);
    }
    const double seconds = total / 1e9 / static_cast<double>(state.iterations());
    state.counters["sort_s"] = seconds;
    state.counters["prefolded_stable_sort_s"] = reference;
    state.counters["ratio"] = seconds / reference;
}
// The argument reaches the benchmark as state.range(0), the number of groups.
BENCHMARK(BM_GroupNameSort)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
