// The dialogues' typewriter as a table: what is shown after each frame of a
// given length, for plain text, line breaks, the coloured nickname, tag runs,
// a "<" without its closing run, a skip, a frozen fight (the typer never sees
// the scaled time) and Korean letters.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "missions/tutorial/StoryTextTyper.h"

namespace {

struct TypingCase {
    const char* name;
    std::string text;                 // the composed text
    std::vector<float> frames;        // unscaled frame lengths
    std::vector<std::string> shown;   // typeText after each frame
    int skipAfterFrame = -1;          // a tap (skip) after this frame
    bool typingEndsEarly = false;     // the typing stopped before the end of the text
};

class StoryTextTyperTable : public ::testing::TestWithParam<TypingCase> {};

TEST_P(StoryTextTyperTable, ShowsTheTextFrameByFrame) {
    const TypingCase& c = GetParam();
    StoryTextTyper typer;
    typer.storyTextSpeedTime = 0.015f;
    typer.Start(c.text);
    ASSERT_EQ(c.frames.size(), c.shown.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        typer.Tick(c.frames[i]);
        EXPECT_EQ(typer.typeText, c.shown[i]) << "after frame " << i;
        if (static_cast<int>(i) == c.skipAfterFrame) typer.Skip();
    }
    EXPECT_TRUE(typer.IsComplete());
    EXPECT_EQ(typer.typeText == typer.wholeText, !c.typingEndsEarly);
}

const std::string kNick = StoryTextTyper::Compose("{0}", std::string("Ann"), engine::Color{1, 0, 0, 1});

INSTANTIATE_TEST_SUITE_P(
    Cases, StoryTextTyperTable,
    ::testing::Values(
        TypingCase{"plain", "abc", {0.01f, 0.01f, 0.02f, 0.02f}, {"", "a", "ab", "abc"}},
        TypingCase{"line_break", StoryTextTyper::Compose("a|b"), {0.02f, 0.02f, 0.02f}, {"a", "a\n", "a\nb"}},
        // The nickname appears whole in one step; the rest goes letter by letter.
        TypingCase{"nickname_in_one_step",
                   StoryTextTyper::Compose("Hi {0}!", std::string("Ann"), engine::Color{1, 0, 0, 1}),
                   {0.02f, 0.02f, 0.02f, 0.02f, 0.02f},
                   {"H", "Hi", "Hi ", "Hi " + kNick, "Hi " + kNick + "!"}},
        TypingCase{"tag_run", "<b>x</b>y", {0.02f, 0.02f}, {"<b>x</b>", "<b>x</b>y"}},
        // No closing run after the "<": what is typed stays and typing ends.
        TypingCase{"no_closing_tag", "ab<c", {0.02f, 0.02f, 0.02f, 0.02f}, {"a", "ab", "ab<", "ab<"}, -1, true},
        TypingCase{"open_tag_without_close", "a<b>cd", {0.02f, 0.02f, 0.02f}, {"a", "a<", "a<"}, -1, true},
        TypingCase{"skip_shows_the_rest_at_the_next_step", "abcdef", {0.02f, 0.005f, 0.02f}, {"a", "a", "abcdef"}, 0},
        // A long frame (a frozen fight still has unscaled time) types one letter only.
        TypingCase{"one_letter_per_long_frame", "abc", {0.3f, 0.3f, 0.3f}, {"a", "ab", "abc"}},
        TypingCase{"korean_letters", "안녕a", {0.02f, 0.02f, 0.02f}, {"안", "안녕", "안녕a"}}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(StoryTextTyper, ComposeColoursTheNicknameAndBreaksLines) {
    EXPECT_EQ(StoryTextTyper::Compose("{0}|go", std::string("Kim"), engine::Color{1, 0.5f, 0, 1}),
              "<color=#FF7F00>Kim</color>\ngo");
    // The content tutorials have no nickname: the token stays as written.
    EXPECT_EQ(StoryTextTyper::Compose("{0}|go"), "{0}\ngo");
}

TEST(StoryTextTyper, HiddenTextDoesNotTypeAndStopKeepsWhatIsShown) {
    StoryTextTyper typer;
    typer.Start("abc");
    EXPECT_FALSE(typer.Tick(0.02f, false));
    EXPECT_EQ(typer.typeText, "");
    typer.Tick(0.02f);
    typer.Stop();
    EXPECT_FALSE(typer.Tick(0.02f));
    EXPECT_EQ(typer.typeText, "a");
    EXPECT_FALSE(typer.IsTyping());
}

TEST(StoryTextTyper, BrokenUtf8StillAdvancesAByteAtATime) {
    StoryTextTyper typer;
    typer.Start(std::string("\xE1\x80") + "z"); // a cut three-byte letter
    for (int i = 0; i < 3; ++i) typer.Tick(0.02f);
    EXPECT_TRUE(typer.IsComplete());
    EXPECT_EQ(typer.typeText, typer.wholeText);
}

} // namespace
