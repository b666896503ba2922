// The client executable driven from a script file and from a pipe, the way a
// demonstration or an end-to-end run drives it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Runs a shell command and returns what it printed.
std::string Capture(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

std::string WriteScript(const std::string& text) {
    std::string path = ::testing::TempDir() + "console_script_" + std::to_string(getpid()) + ".txt";
    std::ofstream(path) << text;
    return path;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ConsoleFrontRun, ScriptOpensAnswersAndCancelsThePopup) {
    const std::string script = WriteScript(
        "tap btnOpen\n"
        "tap 3\n"
        "tap btnOpen\n"
        "back\n"
        "tap 99\n"
        "quit\n"
        "show\n");
    const std::string out = Capture(std::string(RIVERCAST_EXE) + " --demo --script " + script);
    std::remove(script.c_str());

    // The first screen, then a transcript of the commands.
    EXPECT_EQ(out.rfind("Scene: Entry\nScreens: DemoScreen\n", 0), 0u) << out;
    EXPECT_NE(out.find("> tap btnOpen\nScene: Entry\nScreens: DemoScreen > DemoPopup\n\n== DemoPopup (popup) ==\n"
                       "  [1] btnBlindCancel\n  \"Is this a fine day for fishing?\"\n  [2] Cancel  (btnCancel)\n"
                       "  [3] OK  (btnOk)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("> tap 3\nScene: Entry\nScreens: DemoScreen\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Last answer: OK\""), std::string::npos) << out;
    EXPECT_NE(out.find("> back\nScene: Entry\nScreens: DemoScreen\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Last answer: Cancel\""), std::string::npos) << out;
    EXPECT_NE(out.find("> tap 99\n! nothing to tap as 99\n"), std::string::npos) << out;
    EXPECT_EQ(Count(out, "\n> "), 6u) << "nothing runs after quit:\n" << out;
}

TEST(ConsoleFrontRun, TheMessagePopupOpensOverThePageAndTheBackKeyClosesIt) {
    const std::string script = WriteScript("tap btnMessage\nback\ntap btnMessage\ntap btnOk\n");
    const std::string out = Capture(std::string(RIVERCAST_EXE) + " --demo --script " + script);
    std::remove(script.c_str());

    // The navigation's history is what the front lists: the page, then the
    // system popup over it with its buttons.
    EXPECT_EQ(out.rfind("Scene: Entry\nScreens: DemoScreen\n\n== DemoScreen (page) ==\n", 0), 0u) << out;
    EXPECT_NE(out.find("> tap btnMessage\nScene: Entry\nScreens: DemoScreen > Popup_2did\n\n== Popup_2did (system) ==\n"
                       "  [1] btnBlindCancel\n  \"Cast the line again?\"\n  [2] Cancel  (btnCancel)\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Count(out, "(btnOk)\n"), 2u) << out;
    // The back key is Cancel and closes it; OK closes it the next time.
    EXPECT_NE(out.find("> back\nScene: Entry\nScreens: DemoScreen\n\n== DemoScreen (page) ==\n"
                       "  \"Rivercast console front\"\n  \"Last answer: Cancel\"\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("> tap btnOk\nScene: Entry\nScreens: DemoScreen\n\n== DemoScreen (page) ==\n"
                       "  \"Rivercast console front\"\n  \"Last answer: OK\"\n"),
              std::string::npos)
        << out;
}

TEST(ConsoleFrontRun, PipeRunsCommandsWithoutEcho) {
    const std::string out =
        Capture("printf 'tap btnLouder\\ntap toggleSound\\nwait 0.5\\nhelp\\n' | " + std::string(RIVERCAST_EXE) + " --demo");
    EXPECT_NE(out.find("slider sliderVolume: 0.75 (0 to 1)"), std::string::npos) << out;
    EXPECT_NE(out.find("[1] [ ] Sound  (toggleSound)"), std::string::npos) << out;
    EXPECT_NE(out.find("Commands:\n  tap N | tap NAME"), std::string::npos) << out;
    EXPECT_EQ(out.find("\n> "), std::string::npos) << "no prompts on a pipe:\n" << out;
    EXPECT_EQ(Count(out, "Scene: Entry"), 3u) << "the screen is shown at the start and after each change, and wait "
                                               "changed nothing:\n"
                                            << out;
}

TEST(ConsoleFrontRun, WithoutScreensTheFrontSaysSo) {
    const std::string out = Capture("printf 'down 10 10\\nhold 0.2\\nup\\n' | " + std::string(RIVERCAST_EXE));
    EXPECT_EQ(out, "Scene: Entry\nScreens: (none)\n") << out;
}

} // namespace
