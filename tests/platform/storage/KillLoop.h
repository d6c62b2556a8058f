// Crash-test helper: run work in a child process and kill it with SIGKILL at a chosen moment.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace KillLoop {

// Called by the child after each completed step: tells the parent the step's number.
inline void Report(int fd, std::int64_t step) {
    [[maybe_unused]] const ssize_t n = ::write(fd, &step, sizeof step);
}

// Forks a child that runs `work(reportFd)` (which should loop for ever), kills it with SIGKILL after
// `delay`, and returns the last step the child reported as complete, if any. Only the child touches the
// stores while it lives, so the parent may open them afterwards.
inline std::optional<std::int64_t> RunAndKill(const std::function<void(int)>& work, std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::optional<std::int64_t> last;
    auto drain = [&](int timeoutMs) {
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, timeoutMs) > 0) {
            std::int64_t step;
            if (::read(fds[0], &step, sizeof step) != static_cast<ssize_t>(sizeof step)) return;
            last = step;
            timeoutMs = 0;
        }
    };
    const auto deadline = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < deadline) drain(1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    drain(0);
    ::close(fds[0]);
    return last;
}

}  // namespace KillLoop
