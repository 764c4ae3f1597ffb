// Runs a command and reports its wall time and peak resident memory:
//
//   measure_run [--stdout FILE] COMMAND [ARG...]
//   prints "<seconds> <peak RSS in KiB> <exit status> <CPU seconds, user and system>"
//
// With --stdout the command's standard output goes to FILE (for cat and fmt).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    int first = 1;
    const char* stdoutFile = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--stdout") == 0) {
        stdoutFile = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: measure_run [--stdout FILE] COMMAND [ARG...]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        if (stdoutFile) {
            int fd = open(stdoutFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0) {
                std::perror(stdoutFile);
                _exit(127);
            }
            close(fd);
        }
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    std::printf("%.3f %ld %d %.3f\n", seconds, usage.ru_maxrss, exitStatus, cpu(usage.ru_utime) + cpu(usage.ru_stime));
    return 0;
}
