// The client executable driven from a script file and from a pipe, offline
// and against the loopback stub server program, the way scripts/run.sh runs it.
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

TEST(ConsoleFrontRun, OfflineTheTitleShowsTheMessageOfTheFailedHandshake) {
    const std::string script = WriteScript("wait 3\n");
    const std::string out = Capture(std::string(RIVERCAST_EXE) + " --script " + script);
    EXPECT_EQ(out.rfind("Scene: Entry\nScreens: (none)\n", 0), 0u) << out;
    EXPECT_NE(out.find("> wait 3\nScene: Title\nScreens: Title_Ui > Popup_UpdateData\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[1] Ok  (btnOk)"), std::string::npos) << out;
}

TEST(ConsoleFrontRun, PipeRunsCommandsWithoutEcho) {
    const std::string out = Capture("printf 'wait 3\\nhelp\\n' | " + std::string(RIVERCAST_EXE));
    EXPECT_NE(out.find("Commands:\n  tap N | tap NAME"), std::string::npos) << out;
    EXPECT_EQ(out.find("\n> "), std::string::npos) << "no prompts on a pipe:\n" << out;
    EXPECT_EQ(Count(out, "Scene: Entry"), 1u) << out;
    EXPECT_EQ(Count(out, "Scene: Title"), 1u) << "shown again only when it changed:\n" << out;
}

TEST(ConsoleFrontRun, WithoutCommandsTheFirstSceneIsShownOnce) {
    const std::string out = Capture("printf '' | " + std::string(RIVERCAST_EXE));
    EXPECT_EQ(out, "Scene: Entry\nScreens: (none)\n") << out;
}

TEST(ConsoleFrontRun, ABadSettingsFileIsNamedAtStart) {
    const std::string settings = WriteScript(R"({"serverKind":"Live","serverUrls":{},"networkMode":"All_Connect","isEncrypt":false})");
    const std::string out = Capture(std::string(RIVERCAST_EXE) + " --settings " + settings + " 2>&1 < /dev/null");
    EXPECT_NE(out.find("serverUrls.Live"), std::string::npos) << out;
    EXPECT_EQ(out.find("Scene:"), std::string::npos) << out;
}

// What scripts/run.sh does, without building: the stub server with the
// bundled scenario and the published content, the client against it.
TEST(ConsoleFrontRun, ANewPlayerReachesTheLobbyAgainstTheStubServer) {
    const std::string dir = ::testing::TempDir() + "rc_run_" + std::to_string(getpid());
    const std::string script = WriteScript("wait 15\ntap 1\nwait 12\nshow\ntap _fishingButton\nwait 3\nshow\n"
                                           "tap slotMap_1\nwait 1\ntap btnStartGame\nwait 3\nshow\nquit\n");
    const std::string command = "set -e; d=" + dir + "; rm -rf $d; mkdir -p $d; " + RC_STUB_EXE +
                                " --scenario " + RC_SOURCE + "/testing/scenarios/new-player.json --content " +
                                RC_CONTENT_SERVER + " --content-prefix /cdn/ --ca-out $d/ca.pem > $d/stub.log 2>&1 & s=$!; "
                                "trap 'kill $s' EXIT; "
                                "for i in $(seq 1 100); do a=$(grep -o 'https://127.0.0.1:[0-9]*' $d/stub.log || true); "
                                "[ -n \"$a\" ] && break; sleep 0.1; done; "
                                "printf '{\"serverKind\":\"Live\",\"serverUrls\":{\"Live\":\"%s\"},\"networkMode\":\"All_Connect\","
                                "\"isEncrypt\":false,\"caFile\":\"%s\",\"fileAccessMode\":3,\"contentServerUrl\":\"%s/cdn/\"}' "
                                "$a $d/ca.pem $a > $d/settings.json; "
                                "XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache " +
                                std::string(RIVERCAST_EXE) + " --settings $d/settings.json --script " + script;
    const std::string out = Capture(command);
    EXPECT_NE(out.find("(the game starts anew)"), std::string::npos) << out;
    const std::size_t lobby = out.rfind("== TopInfo (bar) ==");
    ASSERT_NE(lobby, std::string::npos) << out;
    const std::string bar = out.substr(lobby);
    EXPECT_NE(bar.find("\"Coin\"\n  \"1500\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("\"Pearl\"\n  \"30\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("\"Hook\"\n  \"18\"\n  \"/20\""), std::string::npos) << bar;
    EXPECT_NE(out.rfind("Scene: Lobby"), std::string::npos) << out;
    // The lobby page with its menu, and Fishing tapped as a player would.
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui"), std::string::npos) << out;
    EXPECT_NE(out.find("Fishing  (_fishingButton)"), std::string::npos) << out;
    EXPECT_NE(out.find("> tap _fishingButton"), std::string::npos) << out;
    // The stage list over the lobby, the first river chosen and started.
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > SelectMap_Ui"), std::string::npos) << out;
    EXPECT_NE(out.find("Willow Bend  (slotMap_1)"), std::string::npos) << out;
    EXPECT_NE(out.find("Start  (btnStartGame)"), std::string::npos) << out;
    EXPECT_NE(out.find("> tap btnStartGame\nScene: InGame\nScreens: InGame_Ui"), std::string::npos) << out;
}

// The fishing scene's popups as a new player reaches them: the radar popup at
// the cast, the pause popup once the cast has begun, its settings and back.
TEST(ConsoleFrontRun, ANewPlayerOpensTheRadarAndPausePopupsInTheFishingScene) {
    const std::string dir = ::testing::TempDir() + "rc_fishrun_" + std::to_string(getpid());
    const std::string script = WriteScript("wait 15\ntap 1\nwait 12\ntap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\n"
                                           "tap btnStartGame\nwait 15\ntap Button_radarSetting\nwait 1\n"
                                           "tap Button_Cancel\nwait 1\ntap Button_Start\nwait 1\ntap Button_Pause\n"
                                           "wait 1\ntap Button_Option\nwait 1\ntap Button_Close\nwait 1\n"
                                           "tap Button_Continue\nwait 1\nquit\n");
    const std::string command = "set -e; d=" + dir + "; rm -rf $d; mkdir -p $d; " + RC_STUB_EXE +
                                " --scenario " + RC_SOURCE + "/testing/scenarios/new-player.json --content " +
                                RC_CONTENT_SERVER + " --content-prefix /cdn/ --ca-out $d/ca.pem > $d/stub.log 2>&1 & s=$!; "
                                "trap 'kill $s' EXIT; "
                                "for i in $(seq 1 100); do a=$(grep -o 'https://127.0.0.1:[0-9]*' $d/stub.log || true); "
                                "[ -n \"$a\" ] && break; sleep 0.1; done; "
                                "printf '{\"serverKind\":\"Live\",\"serverUrls\":{\"Live\":\"%s\"},\"networkMode\":\"All_Connect\","
                                "\"isEncrypt\":false,\"caFile\":\"%s\",\"fileAccessMode\":3,\"contentServerUrl\":\"%s/cdn/\"}' "
                                "$a $d/ca.pem $a > $d/settings.json; "
                                "XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache " +
                                std::string(RIVERCAST_EXE) + " --settings $d/settings.json --script " + script;
    const std::string out = Capture(command);
    const std::size_t radar = out.find("> tap Button_radarSetting");
    ASSERT_NE(radar, std::string::npos) << out;
    const std::string fishing = out.substr(radar);
    EXPECT_NE(fishing.find("Screens: TopInfo > InGame_Ui > InGame_PopupRadar"), std::string::npos) << fishing;
    // One slot per radar type.
    for (const char* button : {"[1] Use  (btnUse)", "[2] Use  (btnUse)", "[3] Close  (Button_Cancel)"})
        EXPECT_NE(fishing.find(button), std::string::npos) << button << fishing;
    EXPECT_NE(fishing.find("Screens: InGame_Ui > InGame_PopupPause\n"), std::string::npos) << fishing;
    for (const char* button : {"Continue  (Button_Continue)", "Give up  (Button_Giveup)", "Settings  (Button_Option)"})
        EXPECT_NE(fishing.find(button), std::string::npos) << button << fishing;
    EXPECT_NE(fishing.find("Screens: InGame_Ui > InGame_PopupPause > Popup_InGameSettingUi"), std::string::npos) << fishing;
    EXPECT_NE(fishing.find("> tap Button_Continue\nScene: InGame\nScreens: InGame_Ui\n"), std::string::npos) << fishing;
}

} // namespace
