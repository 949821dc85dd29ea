// The management tab as a long-running window: a local group of 1,100 hosts shown with the
// online check on, then hosts added one by one through the Add Host dialog and the page reloaded
// (F5) again and again, all in one process. Reports the resident set right after the group was
// first shown (what a user has after unlocking) and its growth over 150 adds and 200 reloads
// after a warm-up, each as a share of that first figure; the target is at most 10 % each. Every
// add and reload is let finish (the dialog closed, the online check of every host done) before
// the next. Beside each resident figure it prints the bytes the main heap hands out, which tell
// memory still in use from memory that only stayed mapped.
//
// The hosts sit on loopback ports nobody listens on, so each probe ends at once; the figure is
// the tab's own memory, not the network's.

#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "bench/run_until.h"
#include "bench/scratch_address_book.h"
#include "client/online_checker/online_checker.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <malloc.h>

namespace
{

constexpr int kHosts = 1100;
constexpr int kWarmUp = 30;
constexpr int kAdds = 150;
constexpr int kReloads = 200;

// The bytes the main heap hands out now; beside the resident set it tells memory in use from
// memory that only stayed mapped.
double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

double residentMb()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

qint64 fillGroup()
{
    LocalGroupConfig group;
    group.name = QStringLiteral("Branch offices");
    if (!LocalGroupStore(Database::instance()).add(group))
        return -1;
    LocalHostStore store(Database::instance());
    for (int i = 0; i < kHosts; ++i)
    {
        LocalHostConfig host;
        host.group_id = group.id;
        host.name = QStringLiteral("Workstation %1").arg(i, 4, 10, QLatin1Char('0'));
        host.address = QStringLiteral("127.0.%1.%2:1").arg(i / 250).arg(1 + i % 250);
        host.comment = QStringLiteral("Floor %1, desk %2").arg(i % 7).arg(i % 41);
        host.create_time = 1760000000 + i;
        if (!store.add(host))
            return -1;
    }
    return group.id;
}

// Everything the tab and its online check have still to do, done.
class TabDriver
{
public:
    explicit TabDriver(ManagementTab* tab)
        : tab_(tab),
          finished_(tab->localGroupWidget()->findChild<OnlineChecker*>(),
                    &OnlineChecker::sig_checkerFinished)
    {
    }

    bool waitForCheck()
    {
        const bool done = bench::runUntil([&]() { return finished_.count() > 0; }, 120000);
        finished_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done;
    }

    // Add Host, as the user does it: the dialog filled in and confirmed with OK.
    bool addHost(int number)
    {
        bool filled = false;
        QTimer::singleShot(
            0, tab_,
            [&]()
            {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog)
                    return;
                dialog->findChild<QLineEdit*>(QStringLiteral("edit_name"))
                    ->setText(QStringLiteral("Added %1").arg(number));
                dialog->findChild<QLineEdit*>(QStringLiteral("edit_address"))
                    ->setText(
                        QStringLiteral("127.1.%1.%2:1").arg(number / 250).arg(1 + number % 250));
                auto* box = dialog->findChild<QDialogButtonBox*>();
                box->button(QDialogButtonBox::Ok)->click();
                filled = true;
            });
        action(QStringLiteral("action_add_host"))->trigger();
        return filled && waitForCheck();
    }

    bool reload()
    {
        action(QStringLiteral("action_reload"))->trigger();
        return waitForCheck();
    }

private:
    QAction* action(const QString& name) const { return tab_->findChild<QAction*>(name); }

    ManagementTab* tab_;
    QSignalSpy finished_;
};

void BM_AddsAndReloadsOf1100Hosts(benchmark::State& state)
{
    // Each run (a repetition too) starts from an address book of its own, as a user's unlock
    // does: the hosts an earlier run added stay out of this one's figures and group.
    ScratchAddressBook address_book;
    InstanceSettings::select(Database::selectedId());
    const struct Deselect
    {
        ~Deselect() { InstanceSettings::select(QString()); }
    } deselect;
    const qint64 group_id = fillGroup();
    if (group_id < 0)
    {
        state.SkipWithError("the address book could not be filled");
        return;
    }
    ManagementTab tab(nullptr);
    tab.resize(1100, 700);
    tab.show();
    tab.activate();
    TabDriver driver(&tab);

    QTreeWidget* sidebar = tab.sidebar()->treeWidget();
    const QList<QTreeWidgetItem*> items =
        sidebar->findItems(QStringLiteral("Branch offices"), Qt::MatchExactly | Qt::MatchRecursive);
    if (items.isEmpty())
    {
        state.SkipWithError("the group is not in the sidebar");
        return;
    }
    sidebar->setCurrentItem(items.first());
    if (!driver.waitForCheck() || tab.localGroupWidget()->model()->rowCount() != kHosts)
    {
        state.SkipWithError("the group was not shown");
        return;
    }
    const double unlocked = residentMb();
    std::printf("unlocked: rss %.1f heap %.1f\n", unlocked, heapInUseMb());

    int added = 0;
    double after_warm_up = 0;
    double after_adds = 0;
    double after_reloads = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kWarmUp; ++i)
        {
            if (!driver.addHost(added++) || !driver.reload())
            {
                state.SkipWithError("a warm-up step did not finish");
                return;
            }
        }
        after_warm_up = residentMb();
        std::printf("warm-up done: rss %.1f heap %.1f\n", after_warm_up, heapInUseMb());
        for (int i = 0; i < kAdds; ++i)
        {
            if (!driver.addHost(added++))
            {
                state.SkipWithError("an add did not finish");
                return;
            }
        }
        after_adds = residentMb();
        std::printf("adds done: rss %.1f heap %.1f\n", after_adds, heapInUseMb());
        for (int i = 0; i < kReloads; ++i)
        {
            if (!driver.reload())
            {
                state.SkipWithError("a reload did not finish");
                return;
            }
        }
        after_reloads = residentMb();
        std::printf("reloads done: rss %.1f heap %.1f\n", after_reloads, heapInUseMb());
    }

    state.counters["rss_unlocked_mb"] = unlocked;
    state.counters["rss_after_warm_up_mb"] = after_warm_up;
    state.counters["rss_after_adds_mb"] = after_adds;
    state.counters["rss_after_reloads_mb"] = after_reloads;
    state.counters["adds_growth_pct"] = 100 * (after_adds - after_warm_up) / unlocked;
    state.counters["reloads_growth_pct"] = 100 * (after_reloads - after_adds) / unlocked;
    std::printf(
        "RSS %.1f MB after showing %d hosts; %d adds grew it by %.1f MB (%.1f %%), %d "
        "reloads by %.1f MB (%.1f %%); target at most 10 %% each\n",
        unlocked, kHosts, kAdds, after_adds - after_warm_up,
        100 * (after_adds - after_warm_up) / unlocked, kReloads, after_reloads - after_adds,
        100 * (after_reloads - after_adds) / unlocked);
}
BENCHMARK(BM_AddsAndReloadsOf1100Hosts)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchConfigHome);
    return bench::runBenchmarks(argc, argv);
}
