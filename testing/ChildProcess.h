#pragma once
// A program run in a process of its own, for the fault-injection tests that
// kill the game mid-way: its standard output is collected, and the test may
// kill it (SIGKILL) the moment a condition holds.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing {

struct ChildRun {
    std::string output; // everything it wrote to standard output
    int status = 0;     // as waitpid reports it

    // Ended by SIGKILL.
    bool Killed() const;
    // Exited by itself with status 0.
    bool Ended() const;
};

struct ChildLaunch {
    std::string program;
    std::vector<std::string> arguments; // after the program's own name
    // Set in the child's environment, over the test's own.
    std::vector<std::pair<std::string, std::string>> environment;
    // Tested with the output so far whenever output arrives and every few
    // milliseconds; once it holds, the child is killed. Empty: never.
    std::function<bool(const std::string& output)> killWhen;
    // With killWhen, the child is killed after this long in any case, so that
    // a child that never gets there fails the test instead of hanging it.
    std::chrono::milliseconds patience{20000};
};

// Runs the program to its end (or its kill) and reads all its output.
ChildRun RunChild(const ChildLaunch& launch);

} // namespace testing
