// Golden traces: a run agrees with its fixture or names the first frame and
// column that differ; RC_UPDATE_TRACES=1 writes the fixture from the run.
#include "testing/GoldenTrace.h"
#include "testing/TestPrefsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test starts without its folder and with RC_UPDATE_TRACES unset. A value inherited from the
// caller's environment, or left by a test that stopped early, would make Finish() write the
// fixture instead of comparing with it.
class GoldenTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("RC_UPDATE_TRACES");
        dir_ = fs::temp_directory_path() / testing::TestFileName("golden");
        // The folder is removed and not created again, so a test that writes no fixture really has
        // none.
        fs::remove_all(dir_);
    }
    void TearDown() override {
        ::unsetenv("RC_UPDATE_TRACES");
        fs::remove_all(dir_);
    }
    // Creates the folder on demand and replaces any earlier fixture. The stream is a temporary, so
    // the text is on disk before the next statement reads it.
    void WriteFixture(const std::string& text) {
        fs::create_directories(dir_ / "traces");
        std::ofstream(file()) << text;
    }
    fs::path file() const { return dir_ / "traces" / "run.csv"; }

    // Three frames: frame, status, hp.
    static testing::GoldenTrace Run(const fs::path& file, double thirdHp = 7.25) {
        // The trace is returned unfinished, so the caller chooses the mode and the fixture before
        // Finish() looks at them.
        testing::GoldenTrace trace(file, {"frame", "status", "hp"});
        // The last argument is the number of decimals: 10.0 with 2 becomes the cell "10.00", which
        // is what the fixtures must spell out.
        trace.Row().Set("frame", 1).Set("status", "Fighting").Set("hp", 10.0, 2);
        trace.Row().Set("frame", 2).Set("status", "Fighting").Set("hp", 8.5, 2);
        trace.Row().Set("frame", 3).Set("status", "Landing").Set("hp", thirdHp, 2);
        return trace;
    }

    fs::path dir_;
};

TEST_F(GoldenTraceTest, ComparesWithTheFixtureAndNamesTheFirstDifference) {
    const std::string good = "frame,status,hp\n1,Fighting,10.00\n2,Fighting,8.50\n3,Landing,7.25\n";
    struct Case {
        const char* what;
        std::string fixture;
        std::vector<std::string> mentions; // empty: the run agrees
    };
    // In "one cell differs" both frame 2 (8.40 against 8.50) and frame 3 (7.00 against 7.25)
    // disagree; the message has to name frame 2, the earlier one. Windows line ends must not count
    // as a difference.
    const Case cases[] = {
        {"same run", good, {}},
        {"windows line ends", "frame,status,hp\r\n1,Fighting,10.00\r\n2,Fighting,8.50\r\n3,Landing,7.25\r\n", {}},
        {"one cell differs", "frame,status,hp\n1,Fighting,10.00\n2,Fighting,8.40\n3,Landing,7.00\n",
         {"frame 2", "column 'hp'", "expected '8.40'", "got '8.50'"}},
        {"status differs", "frame,status,hp\n1,Fighting,10.00\n2,Fighting,8.50\n3,Fail,7.25\n",
         {"frame 3", "column 'status'", "expected 'Fail'"}},
        {"fixture is longer", good + "4,Result,7.25\n", {"fixture has 4 rows, the run 3", "4,Result,7.25"}},
        {"fixture is shorter", "frame,status,hp\n1,Fighting,10.00\n2,Fighting,8.50\n",
         {"fixture has 2 rows, the run 3", "3,Landing,7.25"}},
        {"a row with a cell too many", "frame,status,hp\n1,Fighting,10.00,9\n2,Fighting,8.50\n3,Landing,7.25\n",
         {"row 1", "4 cells, not 3"}},
        {"columns differ", "frame,state,hp\n1,Fighting,10.00\n", {"columns differ", "frame,state,hp"}},
        {"empty fixture", "", {"empty"}},
    };
    for (const auto& c : cases) {
        WriteFixture(c.fixture);
        // The trace is built afresh for each case, after its fixture has been written.
        const auto result = Run(file()).Finish();
        if (c.mentions.empty()) {
            EXPECT_EQ(result, "") << c.what;
        } else {
            EXPECT_NE(result, "") << c.what;
            // The parts may stand anywhere in the message, so its wording can change as long as
            // these facts stay in it.
            for (const auto& part : c.mentions) EXPECT_NE(result.find(part), std::string::npos) << c.what << ": " << result;
        }
    }
}

TEST_F(GoldenTraceTest, AMissingFixtureFailsAndTellsHowToWriteIt) {
    const auto result = Run(file()).Finish();
    EXPECT_NE(result.find("RC_UPDATE_TRACES=1"), std::string::npos) << result;
    // A comparing run must not create the fixture, or the next run would agree with unchecked
    // output.
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(GoldenTraceTest, UpdateModeRewritesTheFixtureWhichThenAgrees) {
    // The old fixture has one row and another hp, so agreement afterwards can only come from the
    // rewrite.
    WriteFixture("frame,status,hp\n1,Fighting,0.00\n");
    ::setenv("RC_UPDATE_TRACES", "1", 1);
    EXPECT_EQ(Run(file(), 6.0).Finish(), "");
    ::unsetenv("RC_UPDATE_TRACES");
    // With the variable unset this is a real comparison, now against the rows written above.
    EXPECT_EQ(Run(file(), 6.0).Finish(), "");
    // A run with another third hp must fail, which shows that the file holds 6.00 and that
    // comparing is back on.
    EXPECT_NE(Run(file(), 7.25).Finish().find("expected '6.00', got '7.25'"), std::string::npos);
}

TEST_F(GoldenTraceTest, RelativeFixturesLieUnderTheSourceRoot) {
    // The last argument stands in for the source root, so the expected path does not depend on
    // where the tests were built.
    const testing::GoldenTrace trace("tests/x/traces/a.csv", {"frame"}, "/src/root");
    EXPECT_EQ(trace.fixture(), fs::path("/src/root/tests/x/traces/a.csv"));
}

TEST_F(GoldenTraceTest, NumbersHaveFixedDecimalsAndNoNegativeZero) {
    struct Case { double value; int decimals; const char* text; };
    // Rounding comes before the sign is judged: -0.0004 to three decimals is zero and loses its
    // minus, while -0.0006 becomes -0.001 and keeps it.
    const Case cases[] = {
        {1.0, 3, "1.000"}, {-0.0, 2, "0.00"}, {-0.0004, 3, "0.000"}, {-0.0006, 3, "-0.001"},
        {2.345678, 0, "2"}, {109.0, 1, "109.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(testing::GoldenTrace::Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST_F(GoldenTraceTest, KeyFramesCanBeFoundAndCellsRead) {
    const auto trace = Run(file());
    // Rows count from 0 and the header is not one of them, so the third frame is row 2.
    EXPECT_EQ(trace.FindRow("status", "Landing"), 2);
    // The search includes the row it starts from: row 1 is itself "Fighting" and is returned.
    EXPECT_EQ(trace.FindRow("status", "Fighting", 1), 1);
    EXPECT_EQ(trace.FindRow("status", "Fail"), std::nullopt);
    EXPECT_EQ(trace.Cell(1, "hp"), "8.50");
}

TEST_F(GoldenTraceTest, CellsThatWouldBreakTheCsvAreRefused) {
    testing::GoldenTrace trace(file(), {"frame", "event"});
    EXPECT_THROW(trace.Set("frame", 1), std::invalid_argument); // no row begun
    // A row is begun so that the refusals below come from the cell or the column name, not from
    // the missing row.
    trace.Row();
    EXPECT_THROW(trace.Set("event", "a,b"), std::invalid_argument);
    EXPECT_THROW(trace.Set("event", "say \"x\""), std::invalid_argument);
    EXPECT_THROW(trace.Set("nothing", 1), std::invalid_argument);
    // Column names are checked as well, already in the constructor.
    EXPECT_THROW(testing::GoldenTrace(file(), {"a,b"}), std::invalid_argument);
}

} // namespace
