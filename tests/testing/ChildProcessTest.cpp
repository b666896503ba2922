// The child-process runner and the store-state file of the fault-injection
// tests: a run's output, end and environment; a kill the moment the
// condition holds; a state file that reads back what was written.
#include "testing/ChildProcess.h"
#include "testing/StoreStateFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::ChildLaunch;
using testing::RunChild;

// The program is called without a search of its own arguments: only RC_CHILD_SET is passed through
// the launch, while RC_CHILD_KEPT is expected to reach the child from this process. A name present
// in both takes the launch's value, so "old" must not show up.
TEST(ChildProcess, ARunEndsWithItsOutputAndStatusAndTheEnvironmentSetOverTheTestsOwn) {
    ::setenv("RC_CHILD_KEPT", "kept", 1);
    ::setenv("RC_CHILD_SET", "old", 1);
    ChildLaunch launch;
    launch.program = "/bin/sh";
    // After the -c script the shell takes the next argument as $0 and the one after it as $1, so
    // this script prints "zero" and exits with 3.
    launch.arguments = {"-c", "echo \"$RC_CHILD_KEPT $RC_CHILD_SET $0\"; exit \"$1\"", "zero", "3"};
    launch.environment = {{"RC_CHILD_SET", "new"}};
    const auto failed = RunChild(launch);
    EXPECT_EQ(failed.output, "kept new zero\n");
    // Exit status 3 is neither of the two: Ended() holds for a run that exits with 0, and Killed()
    // does not cover a child that exits by itself.
    EXPECT_FALSE(failed.Ended());
    EXPECT_FALSE(failed.Killed());

    // Only $1 changes, so the same script now exits with 0.
    launch.arguments.back() = "0";
    EXPECT_TRUE(RunChild(launch).Ended());
    ::unsetenv("RC_CHILD_KEPT");
    ::unsetenv("RC_CHILD_SET");
}

TEST(ChildProcess, AChildIsKilledOnceTheConditionHoldsOnItsOutput) {
    ChildLaunch launch;
    launch.program = "/bin/sh";
    // With exec the sleep takes over the shell's own process, so killing that one process also
    // ends the sleep.
    launch.arguments = {"-c", "echo ready; exec sleep 600"};
    // Waiting for the newline, and not just for some output, makes sure the whole line has arrived
    // before the kill.
    launch.killWhen = [](const std::string& output) { return output.find('\n') != std::string::npos; };
    const auto run = RunChild(launch);
    EXPECT_TRUE(run.Killed());
    EXPECT_EQ(run.output, "ready\n");
}

TEST(ChildProcess, AProgramThatCannotStartEndsWithStatus127) {
    ChildLaunch launch;
    launch.program = "/nonexistent/program";
    const auto run = RunChild(launch);
    EXPECT_FALSE(run.Ended());
    // The exit code has a meaning only when WIFEXITED holds, so this is checked before 127 is
    // compared.
    EXPECT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 127);
}

TEST(StoreStateFile, WhatIsWrittenReadsBackAndBrokenLinesArePassedOver) {
    const auto file = (std::filesystem::temp_directory_path() / ("rc-store-state-" + std::to_string(::getpid()))).string();
    EXPECT_TRUE(testing::ReadStoreState(file).empty()); // missing: nothing open

    // The second receipt contains a tab, which also separates the fields of a line; it must come
    // back as part of the receipt.
    ASSERT_TRUE(testing::WriteStoreState(file, {{"gem_10", "t1", R"({"TransactionID":"t1"})"}, {"gem_20", "t2", "r\tx"}}));
    auto open = testing::ReadStoreState(file);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].transactionId, "t1");
    EXPECT_EQ(open[0].productId, "gem_10");
    EXPECT_EQ(open[0].receipt, R"({"TransactionID":"t1"})");
    EXPECT_EQ(open[1].receipt, "r\tx");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    // The temporary stream replaces the old text and closes at the end of the statement, so the
    // read below sees both lines. The first has no tabs and is skipped without losing the second.
    std::ofstream(file) << "only-a-transaction\n"
                        << "t3\tgem_30\treceipt\n";
    open = testing::ReadStoreState(file);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].transactionId, "t3");

    // Purchases the store still processes have lines of their own.
    ASSERT_TRUE(testing::WriteStoreState(
        file, testing::StoreStateText({{"gem_10", "t4", "receipt"}}, {"gem_50", "gem_10"})));
    open = testing::ReadStoreState(file);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].transactionId, "t4");
    // gem_10 is both open and held here: the two lists are read independently, and the held one
    // keeps its order.
    EXPECT_EQ(testing::ReadHeldPurchases(file), (std::vector<std::string>{"gem_50", "gem_10"}));

    EXPECT_FALSE(testing::WriteStoreState("/nonexistent/folder/state", std::string("x")));
    std::filesystem::remove(file);
}

} // namespace
