// The main window's tabs on the GUI thread, each figure beside a reference measured in the same
// run:
//  - switching through 20 session tabs of 150 widgets each in the main window (action merge,
//    shortcuts, the session tab's repaint), beside a plain QTabWidget with the same pages;
//  - painting a 50-tab bar with the pulsing drop-target frame, beside Qt's own QTabBar.

#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/storage/database.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/session/test_client_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kTabs = 20;
constexpr int kWidgetsPerTab = 150;

// 150 ordinary widgets in a grid, like a busy session window.
void fill(QWidget* page)
{
    auto* layout = new QGridLayout(page);
    for (int i = 0; i < kWidgetsPerTab; ++i)
    {
        QWidget* widget = nullptr;
        switch (i % 4)
        {
            case 0:
                widget = new QLabel(QStringLiteral("Label %1").arg(i), page);
                break;
            case 1:
                widget = new QPushButton(QStringLiteral("Button %1").arg(i), page);
                break;
            case 2:
                widget = new QLineEdit(QStringLiteral("Edit %1").arg(i), page);
                break;
            default:
                widget = new QCheckBox(QStringLiteral("Check %1").arg(i), page);
                break;
        }
        layout->addWidget(widget, i / 10, i % 10);
    }
}

// One pass through every tab; the posted repaints run before the clock stops.
qint64 switchThrough(QTabWidget* tabs, int first)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < tabs->count(); ++i)
    {
        tabs->setCurrentIndex((first + i) % tabs->count());
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed();
}

void BM_SessionTabSwitch(benchmark::State& state)
{
    MainWindow window;
    window.resize(1200, 800);
    for (int i = 0; i < kTabs; ++i)
    {
        auto* session = new TestClientWindow();
        session->statusOverlay()->hide();
        fill(session);
        window.addTab(new ClientTab(session, nullptr), QStringLiteral("Host %1").arg(i), QIcon());
    }
    window.show();
    QTabWidget* window_tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));

    QTabWidget plain;
    plain.resize(1200, 800);
    for (int i = 0; i < kTabs + 1; ++i)
    {
        auto* page = new QWidget();
        fill(page);
        plain.addTab(page, QStringLiteral("Host %1").arg(i));
    }
    plain.show();
    QCoreApplication::processEvents();

    qint64 window_ns = 0;
    qint64 plain_ns = 0;
    int passes = 0;
    for (auto _ : state)
    {
        window_ns += switchThrough(window_tabs, 1);
        plain_ns += switchThrough(&plain, 1);
        ++passes;
    }
    const double switches = double(passes) * (kTabs + 1);
    const double window_ms = window_ns / 1e6 / switches;
    const double plain_ms = plain_ns / 1e6 / switches;
    state.counters["switch_ms"] = window_ms;
    state.counters["qtabwidget_switch_ms"] = plain_ms;
    state.counters["ratio"] = window_ms / plain_ms;
}
BENCHMARK(BM_SessionTabSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

template <class Bar>
void addTabs(Bar* bar)
{
    bar->setExpanding(false);
    for (int i = 0; i < 50; ++i) bar->addTab(QStringLiteral("Host %1").arg(i));
    bar->resize(bar->sizeHint().width(), bar->sizeHint().height());
}

void BM_TabBarPaint(benchmark::State& state)
{
    TabBar bar;
    addTabs(&bar);
    bar.setDropTarget(25);
    QTabBar plain;
    addTabs(&plain);
    // Our bar has a close button on every tab; so does the reference.
    plain.setTabsClosable(true);
    plain.resize(bar.size());

    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    qint64 bar_ns = 0;
    qint64 plain_ns = 0;
    int passes = 0;
    QElapsedTimer timer;
    for (auto _ : state)
    {
        timer.start();
        bar.render(&image);
        bar_ns += timer.nsecsElapsed();
        timer.start();
        plain.render(&image);
        plain_ns += timer.nsecsElapsed();
        ++passes;
    }
    state.counters["paint_us"] = bar_ns / 1e3 / passes;
    state.counters["qtabbar_paint_us"] = plain_ns / 1e3 / passes;
    state.counters["ratio"] = double(bar_ns) / double(plain_ns);
}
BENCHMARK(BM_TabBarPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Settings and address-book files of the run stay out of the user's folders.
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchDataHome);
    Database::select(QString());

    return bench::runBenchmarks(argc, argv);
}
