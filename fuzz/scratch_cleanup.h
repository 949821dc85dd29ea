#ifndef FUZZ_SCRATCH_CLEANUP_H
#define FUZZ_SCRATCH_CLEANUP_H

// Removes a target's scratch folder when the target's process ends, however it ends. libFuzzer
// leaves by exit() at its time or run limit, where destructors of statics run, but by _Exit()
// after a crash, a timeout or the memory limit, and the kernel ends a process on SIGKILL; nothing
// of the process runs then. So a small shell of its own process group waits on a pipe whose only
// writer is this process (close-on-exec, so no program it starts holds it), and the kernel closes
// that when the process goes: the shell then reads end of file and removes the folder.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

inline void removeWhenProcessEnds(const QString& folder)
{
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
        abort();

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    sigset_t no_signals;
    sigset_t all_signals;
    sigemptyset(&no_signals);
    sigfillset(&all_signals);
    if (posix_spawn_file_actions_init(&actions) != 0 ||
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO) != 0 ||
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0 ||
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) != 0 ||
        posix_spawnattr_init(&attributes) != 0 ||
        // Out of the target's process group, so that a Ctrl-C to the fuzzer does not end the
        // shell before it has removed anything.
        posix_spawnattr_setpgroup(&attributes, 0) != 0 ||
        posix_spawnattr_setsigmask(&attributes, &no_signals) != 0 ||
        posix_spawnattr_setsigdefault(&attributes, &all_signals) != 0 ||
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                  POSIX_SPAWN_SETSIGDEF) != 0)
    {
        abort();
    }

    QByteArray path = folder.toLocal8Bit();
    char shell[] = "/bin/sh";
    char option[] = "-c";
    char script[] = "read -r _; exec /bin/rm -rf -- \"$1\"";
    char name[] = "scratch-cleanup";
    char* argv[] = {shell, option, script, name, path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, shell, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipe_fds[0]);
    if (spawned != 0)
        abort();
    // pipe_fds[1] stays open for as long as the process lives.
}

#endif  // FUZZ_SCRATCH_CLEANUP_H
