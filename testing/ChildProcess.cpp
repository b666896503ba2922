/*
 * Runs a program with fork and execve and collects its standard output through a pipe. The parent
 * alternates between testing the kill condition and waiting for output, reads until the pipe
 * reports its end, and then reaps the child, so the returned status and output are both final.
 */
#include "testing/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing {

bool ChildRun::Killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool ChildRun::Ended() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

namespace {

// The child's environment: the test's own with the launch's entries set over it.
std::vector<std::string> ChildEnvironment(const ChildLaunch& launch) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // The comparison includes the equals sign: for PATH the first five characters must be
        // "PATH=", so an entry for PATHEXT is kept.
        for (const auto& [name, value] : launch.environment)
            replaced = replaced || entry.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) entries.push_back(entry);
    }
    for (const auto& [name, value] : launch.environment) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers refer into `texts`, which must stay alive and unchanged until execve has used them;
// the closing null ends the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildRun RunChild(const ChildLaunch& launch) {
    // Everything the child needs is made before the fork: between fork and
    // exec a child of a threaded process may only make plain system calls.
    std::vector<std::string> argumentTexts{launch.program};
    argumentTexts.insert(argumentTexts.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environmentTexts = ChildEnvironment(launch);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    // execve returns only on failure. _exit(127) then skips the exit handlers and buffers copied
    // from the test, and Ended() is false.
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);

    ChildRun run;
    const auto deadline = std::chrono::steady_clock::now() + launch.patience;
    bool watching = static_cast<bool>(launch.killWhen);
    char buffer[4096];
    for (;;) {
        if (watching && (launch.killWhen(run.output) || std::chrono::steady_clock::now() >= deadline)) {
            ::kill(child, SIGKILL);
            watching = false;
        }
        pollfd ready{pipeFds[0], POLLIN, 0};
        // While watching, poll wakes after 2 ms so the condition and deadline are tested even when
        // the child is quiet. After the kill, or without a condition, it blocks until output or
        // end of file.
        const int polled = ::poll(&ready, 1, watching ? 2 : -1);
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) break;
        if (polled == 0) continue;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // the child has ended and closed its side
        run.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    // A signal may interrupt the wait, so it is repeated; otherwise `status` would stay 0 and read
    // as a normal exit.
    while (::waitpid(child, &run.status, 0) < 0 && errno == EINTR) {
    }
    return run;
}

} // namespace testing
