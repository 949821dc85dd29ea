// A host's screen list of 10,000 to 100,000 screens reaching a desktop window in a tab of the
// main window, delivered as the network worker delivers it: the longest event-loop pass of the
// GUI thread in the second after its arrival (beside the target of 100 ms), when the window
// showed it, and the entries the window ends up with in its panel and in the main window's tool
// bar.

#include "base/serialization.h"
#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/config/profile_config.h"
#include "client/storage/database.h"
#include "client/ui/desktop/desktop_session_commands.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_window.h"
#include "client/ui/desktop/select_screen_action.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/session/client_tab.h"
#include "messages/desktop_screen.pb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{

// What a host sends for |screens| monitors side by side, each with its name, place, size and dpi,
// and a few resolutions for the captured one.
QByteArray screenListMessage(int screens)
{
    proto::screen::HostToClient message;
    proto::screen::ScreenList* list = message.mutable_screen_list();
    for (int i = 0; i < screens; ++i)
    {
        proto::screen::Screen* screen = list->add_screen();
        screen->set_id(i);
        screen->set_title("Monitor");
        screen->mutable_position()->set_x(i * 1920);
        screen->mutable_resolution()->set_width(1920);
        screen->mutable_resolution()->set_height(1080);
        screen->mutable_dpi()->set_x(96);
        screen->mutable_dpi()->set_y(96);
    }
    list->set_current_screen(0);
    list->set_primary_screen(0);
    for (int width : {1280, 1600, 1920})
    {
        proto::screen::Size* size = list->add_resolution();
        size->set_width(width);
        size->set_height(width * 9 / 16);
    }
    list->set_full_desktop_supported(true);
    return serialize(message);
}

void BM_ScreenListFlood(benchmark::State& state)
{
    const int screens = static_cast<int>(state.range(0));
    const QByteArray message = screenListMessage(screens);

    MainWindow main_window;
    main_window.resize(1280, 800);
    auto* window = new DesktopWindow(defaultDesktopConfig(), nullptr);
    main_window.addTab(new ClientTab(window, nullptr), QStringLiteral("Host"), QIcon());
    main_window.show();
    QCoreApplication::processEvents();
    auto* commands = window->findChild<DesktopSessionCommands*>();
    auto* main_tool_bar = main_window.findChild<QToolBar*>(QStringLiteral("toolbar"));
    // Long enough for the list to arrive and everything it sets off to run.
    constexpr qint64 kWatchMs = 1000;

    double longest_ms = 0;
    double arrival_ms = 0;
    for (auto _ : state)
    {
        // As the network worker hands it over: a queued call on the GUI thread.
        QMetaObject::invokeMethod(
            commands, [commands, message]() { commands->onScreenMessage(message); },
            Qt::QueuedConnection);
        QElapsedTimer watch;
        watch.start();
        longest_ms = 0;
        arrival_ms = -1;
        while (watch.elapsed() < kWatchMs)
        {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest_ms = std::max(longest_ms, pass.nsecsElapsed() / 1e6);
            if (arrival_ms < 0 && window->mcpScreenList().screen_size() > 0)
                arrival_ms = watch.nsecsElapsed() / 1e6;
        }
    }
    int main_screen_actions = 0;
    for (QAction* action : main_tool_bar->actions())
        main_screen_actions += qobject_cast<SelectScreenAction*>(action) != nullptr;
    state.counters["screens_sent"] = screens;
    state.counters["host_kb"] = message.size() / 1024.0;
    state.counters["longest_pass_ms"] = longest_ms;
    state.counters["target_ms"] = 100;
    state.counters["shown_after_ms"] = arrival_ms;
    state.counters["stored_screens"] = window->mcpScreenList().screen_size();
    state.counters["panel_screen_actions"] =
        static_cast<double>(window->toolBar()->findChildren<SelectScreenAction*>().size());
    state.counters["main_tool_bar_screen_actions"] = main_screen_actions;
}
BENCHMARK(BM_ScreenListFlood)
    ->ArgName("screens")
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Settings and address-book files of the run stay out of the user's folders.
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchDataHome);
    Database::select(QString());

    return bench::runBenchmarks(argc, argv);
}
