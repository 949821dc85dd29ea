// One Argon2id derivation (t = 4, m = 128 MiB, p = 1, 32 bytes) by the program's PasswordHash
// beside the `argon2` command-line tool with the same parameters, measured in the same run.
// Both run as fresh processes started the same way (fork and exec, password on standard input),
// so wall time and peak resident memory (from wait4) compare like for like.
//
// Counters: Time is the wall time of one derivation; maxrss_MiB the peak resident memory of the
// process; net_MiB the same less the process's resident memory when it does no derivation (the
// program around the derivation is larger than the tool); the cli_ counters are the tool's
// figures, and time_ratio (wall), cpu_ratio (user + system time of the process, steadier on a
// busy machine), maxrss_ratio and net_ratio are ours over the tool's.
// The in-process row times PasswordHash::hash alone, without starting a process.

#include "base/crypto/password_hash.h"
#include "bench/child_process.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

const char kPassword[] = "correct horse battery staple";
const char kSalt[] = "0123456789abcdefghijklmnopqrstuv";

// Starts |argv| with the password on its standard input and waits for it.
ChildRun runProcess(const std::vector<std::string>& argv)
{
    return runChild(argv, std::string(kPassword, sizeof(kPassword) - 1));
}

std::vector<std::string> cliCommand()
{
    return {"argon2", kSalt, "-id", "-t", "4", "-m", "17", "-p", "1", "-l", "32", "-r"};
}

std::vector<std::string> ourCommand()
{
    return {selfPath(), "--derive"};
}

// The same processes with (next to) no derivation: their resident memory before any work, so
// the memory of the derivation itself can be told apart from that of the program around it.
std::vector<std::string> cliBaselineCommand()
{
    return {"argon2", kSalt, "-id", "-t", "1", "-m", "3", "-p", "1", "-l", "32", "-r"};
}

std::vector<std::string> ourBaselineCommand()
{
    return {selfPath(), "--baseline"};
}

void reportRun(benchmark::State& state, const ChildRun& run)
{
    if (!run.ok)
        state.SkipWithError("derivation process failed");
    state.SetIterationTime(run.seconds);
}

// Each iteration runs the tool and then PasswordHash, so a machine that gets busier or quieter
// during the run weighs on both alike.
void BM_Argon2idPasswordHash(benchmark::State& state)
{
    double ours_total = 0, cli_total = 0;
    double ours_cpu = 0, cli_cpu = 0;
    double ours_maxrss = 0, cli_maxrss = 0;
    for (auto _ : state)
    {
        const ChildRun cli = runProcess(cliCommand());
        const ChildRun ours = runProcess(ourCommand());
        if (!cli.ok)
            state.SkipWithError("argon2 tool failed");
        reportRun(state, ours);
        ours_total += ours.seconds;
        cli_total += cli.seconds;
        ours_cpu += ours.cpu_seconds;
        cli_cpu += cli.cpu_seconds;
        ours_maxrss = std::max(ours_maxrss, ours.maxrss_mib);
        cli_maxrss = std::max(cli_maxrss, cli.maxrss_mib);
    }
    const double iterations = double(state.iterations());
    const double net = ours_maxrss - runProcess(ourBaselineCommand()).maxrss_mib;
    const double cli_net = cli_maxrss - runProcess(cliBaselineCommand()).maxrss_mib;
    state.counters["cli_ms"] = 1000.0 * cli_total / iterations;
    state.counters["maxrss_MiB"] = ours_maxrss;
    state.counters["cli_maxrss_MiB"] = cli_maxrss;
    state.counters["net_MiB"] = net;
    state.counters["cli_net_MiB"] = cli_net;
    if (cli_total > 0 && cli_maxrss > 0 && cli_net > 0)
    {
        state.counters["time_ratio"] = ours_total / cli_total;
        state.counters["cpu_ratio"] = ours_cpu / cli_cpu;
        state.counters["maxrss_ratio"] = ours_maxrss / cli_maxrss;
        state.counters["net_ratio"] = net / cli_net;
    }
}

void BM_Argon2idInProcess(benchmark::State& state)
{
    const SecureString password(QString::fromLatin1(kPassword));
    const QByteArray salt(kSalt);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PasswordHash::hash(PasswordHash::ARGON2ID, password, salt));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The child side of BM_Argon2idPasswordHash: one derivation of the password on standard input.
int derive()
{
    char buffer[256];
    const ssize_t size = read(STDIN_FILENO, buffer, sizeof(buffer));
    if (size <= 0)
        return 1;
    const SecureByteArray key = PasswordHash::hash(
        PasswordHash::ARGON2ID, SecureString(QString::fromUtf8(buffer, size)), QByteArray(kSalt));
    printf("%s\n", key.toByteArray().toHex().constData());
    return key.size() == 32 ? 0 : 1;
}

}  // namespace

BENCHMARK(BM_Argon2idPasswordHash)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Argon2idInProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[1], "--derive") == 0)
        return derive();
    if (argc == 2 && strcmp(argv[1], "--baseline") == 0)
    {
        char buffer[256];
        return read(STDIN_FILENO, buffer, sizeof(buffer)) > 0 ? 0 : 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
