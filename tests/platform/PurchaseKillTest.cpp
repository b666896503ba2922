// Fault injection: the game is killed (SIGKILL) after the store reports a
// purchase paid and before the purchase sequence confirms its delivery. The
// next run, over the real preferences file the killed run wrote and a store
// that hands the unconsumed purchase over again, delivers it exactly once; a
// further run delivers nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ChildRun {
    std::string output;
    int status = 0;
};

class PurchaseKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("rc-purchase-kill-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = (folder / "prefs.sqlite").string();
        state = (folder / "store-state").string();
        ledger = (folder / "ledger").string();
        std::ofstream(state).close();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Starts the helper; with `killAfterPaid` it is killed as soon as it
    // reports the purchase paid.
    ChildRun Start(const std::string& mode, bool killAfterPaid) {
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            // The child gets its own data folder, away from the user's.
            ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
            ::execl(RC_PURCHASE_RUN, RC_PURCHASE_RUN, prefs.c_str(), state.c_str(), ledger.c_str(), mode.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        ChildRun run;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            run.output.append(buffer, static_cast<size_t>(n));
            if (killAfterPaid && run.output.find('\n') != std::string::npos) {
                ::kill(child, SIGKILL);
                break;
            }
        }
        ::close(pipeFds[0]);
        ::waitpid(child, &run.status, 0);
        return run;
    }

    std::vector<std::string> Ledger() const {
        std::vector<std::string> lines;
        std::ifstream in(ledger);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path folder;
    std::string prefs, state, ledger;
};

TEST_F(PurchaseKillTest, AKilledPurchaseIsDeliveredExactlyOnceByTheNextRuns) {
    const ChildRun killed = Start("buy", true);
    ASSERT_TRUE(WIFSIGNALED(killed.status)) << killed.output;
    EXPECT_EQ(WTERMSIG(killed.status), SIGKILL);
    ASSERT_EQ(killed.output.rfind("PAID ", 0), 0u) << killed.output;
    const std::string line = killed.output.substr(5, killed.output.find('\n') - 5);
    const std::string transaction = line.substr(0, line.find('\t'));
    ASSERT_FALSE(transaction.empty());
    EXPECT_TRUE(Ledger().empty());
    // The store never consumed it: it holds the purchase open for the next run.
    std::ofstream(state) << line << '\n';

    const ChildRun next = Start("deliver", false);
    ASSERT_TRUE(WIFEXITED(next.status) && WEXITSTATUS(next.status) == 0) << next.output;
    EXPECT_EQ(next.output, "DONE 1\n");
    EXPECT_EQ(Ledger(), (std::vector<std::string>{transaction}));

    const ChildRun further = Start("deliver", false);
    ASSERT_TRUE(WIFEXITED(further.status) && WEXITSTATUS(further.status) == 0) << further.output;
    EXPECT_EQ(further.output, "DONE 0\n");
    EXPECT_EQ(Ledger(), (std::vector<std::string>{transaction}));
}

} // namespace
