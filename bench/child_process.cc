/*
 * Forks and execs a program with its standard input and output on two pipes, writes the input,
 * collects the output until end of file, then reaps the child and converts its resource usage. The
 * clock runs from before fork() until wait4() returns, so creating the process counts as wall
 * time.
 */
#include "bench/child_process.h"

#include <chrono>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildRun runChild(const std::vector<std::string>& argv, const std::string& input)
{
    int in[2];
    int out[2];
    if (pipe(in) != 0)
        return ChildRun();
    if (pipe(out) != 0)
    {
        close(in[0]);
        close(in[1]);
        return ChildRun();
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp() fails. _exit() skips the exit handlers and stdio buffers
        // copied from the parent, and 127 makes ok false.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this write end, the read loop would never see end of file.
    close(out[1]);
    if (pid < 0)
    {
        close(in[1]);
        close(out[0]);
        return ChildRun();
    }
    // Empty input counts as 1, so that written > 0 holds with nothing to write.
    const ssize_t written = input.empty() ? 1 : write(in[1], input.data(), input.size());
    close(in[1]);

    ChildRun run;
    char buffer[4096];
    ssize_t size = 0;
    while ((size = read(out[0], buffer, sizeof(buffer))) > 0) run.output.append(buffer, size);
    close(out[0]);

    int status = 0;
    rusage usage = {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();

    run.seconds = std::chrono::duration<double>(end - start).count();
    run.maxrss_mib = double(usage.ru_maxrss) / 1024.0;
    run.cpu_seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.ok = written > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string selfPath()
{
    char path[4096];
    const ssize_t size = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return size > 0 ? std::string(path, size) : std::string();
}
