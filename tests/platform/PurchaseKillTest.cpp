// Fault injection: the game is killed (SIGKILL) after the store reports a
// purchase paid and before the purchase sequence confirms its delivery. The
// next run, over the real preferences file the killed run wrote and a store
// that hands the unconsumed purchase over again, delivers it exactly once; a
// further run delivers nothing.
#include "testing/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testing::ChildRun;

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
        testing::ChildLaunch launch;
        launch.program = RC_PURCHASE_RUN;
        launch.arguments = {prefs, state, ledger, mode};
        // The child gets its own data folder, away from the user's.
        launch.environment = {{"XDG_DATA_HOME", folder.string()}};
        if (killAfterPaid)
            launch.killWhen = [](const std::string& output) { return output.find('\n') != std::string::npos; };
        return testing::RunChild(launch);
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
