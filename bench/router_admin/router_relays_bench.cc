// The relays page with 50 relays of 1,000 connections each, all in one reply, each figure beside a
// reference measured in the same run:
//  - applying the list (copies, sort, reselection) and the current relay's connections (copies,
//    sort, current connection kept) beside ParseFromString of the reply's bytes, the floor of any
//    reply;
//  - the export (rows read from the table and streamed as JSON text through the save file) beside
//    QJsonDocument::toJson of the same document; its parts, the text produced in memory and a plain
//    write of that text through a save file, are reported apart.

#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/router/router_controller.h"
#include "client/ui/router_admin/json_export_writer.h"
#include "client/ui/router_admin/peer_list_model.h"
#include "client/ui/router_admin/relay_list_model.h"
#include "client/ui/router_admin/router_relays_widget.h"
#include "tests/peers/fake_router_relays.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

constexpr int kRelays = 50;
constexpr int kPeers = 1000;

std::string replyBytes()
{
    proto::router::RelayList list;
    list.set_error_code("ok");
    for (int r = 1; r <= kRelays; ++r)
    {
        proto::router::RelayInfo* relay = list.add_relay();
        *relay = FakeRouterRelays::makeRelay(
            r, "relay" + std::to_string((r * 17) % kRelays) + ".example.net", kPeers);
        for (proto::router::Peer& peer : *relay->mutable_statistics()->mutable_peer())
        {
            peer.set_client_user_name("Benutzer " + std::to_string((peer.peer_id() * 37) % 1000) +
                                      " \xC3\xA9tage");
        }
    }
    return list.SerializeAsString();
}

void BM_ApplyRelayList(benchmark::State& state)
{
    RouterController controller;
    RouterRelaysWidget page(nullptr);
    // Both tables sorted through the collator, a current relay and connection to keep.
    page.relayTree()->sortByColumn(RelayListModel::COLUMN_ADDRESS, Qt::AscendingOrder);
    page.peerTree()->sortByColumn(PeerListModel::COLUMN_USER_NAME, Qt::AscendingOrder);
    const std::string bytes = replyBytes();
    proto::router::RelayList list;
    list.ParseFromString(bytes);
    page.onRelayListReceived(list);
    page.relayTree()->setCurrentIndex(page.relayModel()->index(kRelays / 2, 0));
    page.peerTree()->setCurrentIndex(page.peerModel()->index(kPeers / 2, 0));

    constexpr int kPasses = 10;
    double apply_seconds = 0;
    double parse_seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < kPasses; ++pass) page.onRelayListReceived(list);
        apply_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            proto::router::RelayList parsed;
            parsed.ParseFromString(bytes);
            benchmark::DoNotOptimize(parsed.relay_size());
        }
        parse_seconds += timer.nsecsElapsed() / 1e9;
    }
    if (!page.currentRelay() || !page.currentPeer() || page.peerModel()->rowCount() != kPeers)
        state.SkipWithError("the current relay or connection was lost");
    const double passes = static_cast<double>(state.iterations()) * kPasses;
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["apply_ms"] = apply_seconds / passes * 1e3;
    state.counters["parse_ms"] = parse_seconds / passes * 1e3;
    state.counters["ratio"] = apply_seconds / parse_seconds;
}
BENCHMARK(BM_ApplyRelayList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportRelays(benchmark::State& state)
{
    RouterController controller;
    RouterRelaysWidget page(nullptr);
    proto::router::RelayList list;
    list.ParseFromString(replyBytes());
    page.onRelayListReceived(list);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relays.json"));

    const JsonExportWriter::RowWriter rows = [&page](JsonStreamWriter& stream)
    {
        RouterRelaysWidget::writeExportRows(*page.relayModel(), stream);
    };
    // The export's text produced in memory: the rows read from the table and serialised.
    const auto serialise = [&rows]()
    {
        QByteArray bytes;
        bytes.reserve(32 * 1024 * 1024);  // As a file grows: no copies on the way.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        JsonStreamWriter stream(&buffer);
        stream.beginObject();
        stream.key(u"relays");
        stream.beginArray();
        rows(stream);
        stream.endArray();
        stream.endObject();
        stream.flush();
        return bytes;
    };
    // The reference is Qt's writer given the same document, which must come out the same.
    const QByteArray streamed = serialise();
    const QJsonDocument document = QJsonDocument::fromJson(streamed);
    if (document.toJson(QJsonDocument::Indented) != streamed)
        state.SkipWithError("the export is not Qt's text of the same document");

    constexpr int kPasses = 5;
    double export_seconds = 0;
    double json_seconds = 0;
    double serialise_seconds = 0;
    double write_seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            if (JsonExportWriter::write(path, QStringLiteral("relays"), rows) !=
                JsonExportWriter::Result::OK)
                state.SkipWithError("the export failed");
        }
        export_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            const QByteArray json = document.toJson(QJsonDocument::Indented);
            benchmark::DoNotOptimize(json.constData());
        }
        json_seconds += timer.nsecsElapsed() / 1e9;

        // The export's two parts: producing the text, and writing it through the save file.
        timer.restart();
        for (int pass = 0; pass < kPasses; ++pass) benchmark::DoNotOptimize(serialise().size());
        serialise_seconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (int pass = 0; pass < kPasses; ++pass)
        {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(streamed) != streamed.size() ||
                !file.commit())
                state.SkipWithError("the plain write failed");
        }
        write_seconds += timer.nsecsElapsed() / 1e9;
    }
    JsonExportWriter::write(path, QStringLiteral("relays"), rows);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != streamed)
        state.SkipWithError("the file is not the reference document");
    const double passes = static_cast<double>(state.iterations()) * kPasses;
    state.counters["bytes"] = static_cast<double>(streamed.size());
    state.counters["export_ms"] = export_seconds / passes * 1e3;
    state.counters["to_json_ms"] = json_seconds / passes * 1e3;
    state.counters["serialise_ms"] = serialise_seconds / passes * 1e3;
    state.counters["write_ms"] = write_seconds / passes * 1e3;
    state.counters["ratio"] = export_seconds / json_seconds;
}
BENCHMARK(BM_ExportRelays)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    // The collator's numeric, case-blind order needs a real locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    return bench::runBenchmarks(argc, argv);
}
