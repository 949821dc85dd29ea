// Two costs of the client's start-up code, each beside a reference from the same run:
//
// BM_StartToUnlockDialog: from starting the program with a fresh home to its unlock dialog being
// made (the dialog's "Ctor" line), offscreen; the reference is a minimal Qt Widgets program
// making one dialog (bench/app/minimal_dialog.cc). Counters: reference_ms, ratio (target: at
// most 2).
//
// BM_MouseMovesThroughTheIdleLock: 1M mouse moves delivered to a widget with the idle lock's
// event filter on the application object; the reference is the same moves without it, timed
// alternately in the same iterations. Counters: reference_ms, overhead_pct (target: under 5),
// and empty_filter_pct, the cost of a filter that does nothing, which is Qt's dispatch alone.

#include "bench/run_benchmarks.h"
#include "client/ui/main_window/app_lock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

// Milliseconds from the start of |program| until its standard error shows |line|; the program
// is then ended by its pid. -1 when the line never came.
double msUntilLine(const QString& program, const QByteArray& line)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_STDOUT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_FILE"), QStringLiteral("0"));
    environment.insert(QStringLiteral("FYREL_LOG_LEVEL"), QStringLiteral("0"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());

    QByteArray output;
    double elapsed = -1;
    while (timer.elapsed() < 20000 && process.state() != QProcess::NotRunning)
    {
        if (process.waitForReadyRead(5))
            output += process.readAll();
        if (output.contains(line))
        {
            elapsed = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return elapsed;
}

void BM_StartToUnlockDialog(benchmark::State& state)
{
    double client_ms = 0;
    double reference_ms = 0;
    for (auto _ : state)
    {
        const double reference = msUntilLine(QStringLiteral(FYREL_MINIMAL_DIALOG_PATH),
                                             QByteArrayLiteral("dialog built"));
        const double client =
            msUntilLine(QStringLiteral(FYREL_CLIENT_PATH), QByteArrayLiteral("UnlockDialog"));
        if (reference < 0 || client < 0)
        {
            state.SkipWithError("a program did not reach its dialog");
            return;
        }
        reference_ms += reference;
        client_ms += client;
        state.SetIterationTime(client / 1000);
    }
    state.counters["reference_ms"] = reference_ms / double(state.iterations());
    state.counters["ratio"] = client_ms / reference_ms;
}
BENCHMARK(BM_StartToUnlockDialog)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

constexpr int kMoves = 1000000;
// The two sides alternate in rounds, so that a busy machine slows both alike.
constexpr int kRounds = 10;

double msForMoves(QWidget& widget, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
    {
        const QPointF position(i % 200, i % 100);
        QMouseEvent move(QEvent::MouseMove, position, position, position, Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// The floor under any filter on the application object: Qt's own dispatch to it.
class EmptyFilter : public QObject
{
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        return QObject::eventFilter(object, event);
    }
};

void BM_MouseMovesThroughTheIdleLock(benchmark::State& state)
{
    QWidget widget;
    widget.setMouseTracking(true);
    widget.resize(200, 100);
    widget.show();

    AppLock lock(nullptr);
    EmptyFilter empty_filter;
    double with_ms = 0;
    double without_ms = 0;
    double empty_ms = 0;
    for (auto _ : state)
    {
        double with = 0;
        for (int round = 0; round < kRounds; ++round)
        {
            without_ms += msForMoves(widget, kMoves / kRounds);

            qApp->installEventFilter(&empty_filter);
            empty_ms += msForMoves(widget, kMoves / kRounds);
            qApp->removeEventFilter(&empty_filter);

            lock.setTimeout(std::chrono::minutes(10));
            with += msForMoves(widget, kMoves / kRounds);
            lock.setTimeout(std::chrono::minutes(0));
        }
        with_ms += with;
        state.SetIterationTime(with / 1000);
    }
    state.counters["reference_ms"] = without_ms / double(state.iterations());
    state.counters["overhead_pct"] = (with_ms / without_ms - 1) * 100;
    state.counters["empty_filter_pct"] = (empty_ms / without_ms - 1) * 100;
}

BENCHMARK(BM_MouseMovesThroughTheIdleLock)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
