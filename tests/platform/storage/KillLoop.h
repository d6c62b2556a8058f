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

namespace Detail {

struct Child {
    pid_t pid = -1;
    int reports = -1;  // the read end of the child's report pipe
};

// Forks a child that runs `work(reportFd)` and then exits.
inline std::optional<Child> Spawn(const std::function<void(int)>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    return Child{pid, fds[0]};
}

inline void Kill(const Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
}

}  // namespace Detail

// Forks a child that runs `work(reportFd)` (which should loop for ever), kills it with SIGKILL after
// `delay`, and returns the last step the child reported as complete, if any. Only the child touches the
// stores while it lives, so the parent may open them afterwards.
inline std::optional<std::int64_t> RunAndKill(const std::function<void(int)>& work, std::chrono::microseconds delay) {
    const auto child = Detail::Spawn(work);
    if (!child) return std::nullopt;
    std::optional<std::int64_t> last;
    auto drain = [&](int timeoutMs) {
        pollfd p{child->reports, POLLIN, 0};
        while (::poll(&p, 1, timeoutMs) > 0) {
            std::int64_t step;
            if (::read(child->reports, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) return;
            last = step;
            timeoutMs = 0;
        }
    };
    const auto deadline = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < deadline) drain(1);
    Detail::Kill(*child);
    drain(0);
    ::close(child->reports);
    return last;
}

// Forks a child that runs `work(reportFd)` and kills it with SIGKILL as soon as it reports its first
// step (or after `timeout`), so nothing it would do after that moment happens. Returns the step reported.
inline std::optional<std::int64_t> KillOnReport(const std::function<void(int)>& work, std::chrono::milliseconds timeout) {
    const auto child = Detail::Spawn(work);
    if (!child) return std::nullopt;
    std::optional<std::int64_t> step;
    pollfd p{child->reports, POLLIN, 0};
    if (std::int64_t value = 0; ::poll(&p, 1, static_cast<int>(timeout.count())) > 0 &&
                                ::read(child->reports, &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        step = value;
    Detail::Kill(*child);
    ::close(child->reports);
    return step;
}

}  // namespace KillLoop
