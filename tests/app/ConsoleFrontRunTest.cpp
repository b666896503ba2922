// The client executable driven from a script file and from a pipe, offline
// and against the loopback stub server program, the way scripts/run.sh runs it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The first cast on the first river plays the middle story of its stage
// mission (the scenario's count is its middle target): two lines, each
// tapped on once typed.
constexpr const char* kFirstCastStory = "tap Button_Next\nwait 1\ntap Button_Next\nwait 1\n";

// Runs a shell command and returns what it printed. With a line cap, reading
// stops after that many lines: the pipe closes, and a client that goes on
// printing ends on its next write instead of running on.
std::string Capture(const std::string& command, std::size_t maxLines = 0) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    std::size_t lines = 0;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        out += buffer.data();
        if (!out.empty() && out.back() == '\n' && maxLines > 0 && ++lines >= maxLines) {
            out += "(line cap reached)\n";
            break;
        }
    }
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
    // The screens the wait passes through, each printed as it opens.
    const std::size_t wait = out.find("> wait 3\n");
    ASSERT_NE(wait, std::string::npos) << out;
    EXPECT_NE(out.find("Scene: Title\nScreens: Title_Ui > Popup_UpdateData\n", wait), std::string::npos) << out;
    EXPECT_NE(out.find("\"The server did not answer. Tap OK to try again.\""), std::string::npos) << out;
    EXPECT_EQ(out.find("Protocol Result"), std::string::npos) << out;
    EXPECT_NE(out.find("[1] Ok  (btnOk)"), std::string::npos) << out;
}

TEST(ConsoleFrontRun, PipeRunsCommandsWithoutEcho) {
    const std::string out = Capture("printf 'wait 3\\nhelp\\n' | " + std::string(RIVERCAST_EXE));
    EXPECT_NE(out.find("Commands:\n  tap N | tap NAME"), std::string::npos) << out;
    EXPECT_EQ(out.find("\n> "), std::string::npos) << "no prompts on a pipe:\n" << out;
    EXPECT_EQ(Count(out, "Scene: Entry"), 1u) << out;
    EXPECT_EQ(Count(out, "Scene: Title\nScreens: Title_Ui > Popup_UpdateData\n"), 1u)
        << "shown again only when it changed:\n" << out;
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

// What scripts/run.sh does, without building: the stub server with a
// scenario and the published content, the client against it running the
// script (a first run relaunches the client, which runs it again from the
// top). The run ends with the script; its output is read up to the line cap.
std::string RunAgainstStub(const std::string& scenario, const std::string& steps, const std::string& name,
                           std::size_t maxLines) {
    const std::string dir = ::testing::TempDir() + name + "_" + std::to_string(getpid());
    const std::string script = WriteScript(steps);
    const std::string command = "set -e; d=" + dir + "; rm -rf $d; mkdir -p $d; " + RC_STUB_EXE +
                                " --scenario " + RC_SOURCE + "/testing/scenarios/" + scenario + " --content " +
                                RC_CONTENT_SERVER + " --content-prefix /cdn/ --ca-out $d/ca.pem > $d/stub.log 2>&1 & s=$!; "
                                "trap 'kill $s' EXIT; "
                                "for i in $(seq 1 100); do a=$(grep -o 'https://127.0.0.1:[0-9]*' $d/stub.log || true); "
                                "[ -n \"$a\" ] && break; sleep 0.1; done; "
                                "printf '{\"serverKind\":\"Live\",\"serverUrls\":{\"Live\":\"%s\"},\"networkMode\":\"All_Connect\","
                                "\"isEncrypt\":false,\"caFile\":\"%s\",\"fileAccessMode\":3,\"contentServerUrl\":\"%s/cdn/\"}' "
                                "$a $d/ca.pem $a > $d/settings.json; "
                                "XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache " +
                                std::string(RIVERCAST_EXE) + " --settings $d/settings.json --script " + script +
                                "; echo '== stub.log =='; cat $d/stub.log";
    return Capture(command, maxLines);
}

TEST(ConsoleFrontRun, ANewPlayerReachesTheLobbyAgainstTheStubServer) {
    const std::string out = RunAgainstStub("new-player.json",
                                           "wait 15\ntap 1\nwait 12\nshow\ntap _fishingButton\nwait 3\nshow\n"
                                           "tap slotMap_1\nwait 1\ntap btnStartGame\nwait 3\nshow\nquit\n",
                                           "rc_run", 5000);
    EXPECT_NE(out.find("(the game starts anew)"), std::string::npos) << out;
    const std::size_t lobby = out.rfind("== TopInfo (bar) ==");
    ASSERT_NE(lobby, std::string::npos) << out;
    const std::string bar = out.substr(lobby);
    EXPECT_NE(bar.find("\"Coin\"\n  \"1500\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("\"Pearl\"\n  \"60\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("\"Hook\"\n  \"18\"\n  \"/20\""), std::string::npos) << bar;
    EXPECT_NE(out.rfind("Scene: Lobby"), std::string::npos) << out;
    // The lobby page with its menu, and Fishing tapped as a player would.
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui"), std::string::npos) << out;
    EXPECT_NE(out.find("Fishing  (_fishingButton)"), std::string::npos) << out;
    // The features a level-1 player cannot open yet carry their level.
    EXPECT_NE(out.find("Lv. 8  (_partnerFishingLock)"), std::string::npos) << out;
    EXPECT_NE(out.find("Lv. 5  (_itemTradeLock)"), std::string::npos) << out;
    EXPECT_NE(out.find("> tap _fishingButton"), std::string::npos) << out;
    // The stage list over the lobby, the first river chosen and started.
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > SelectMap_Ui"), std::string::npos) << out;
    EXPECT_NE(out.find("Willow Bend  (slotMap_1)"), std::string::npos) << out;
    EXPECT_NE(out.find("Start  (btnStartGame)"), std::string::npos) << out;
    EXPECT_NE(out.find("> tap btnStartGame\nScene: InGame\nScreens: InGame_Ui"), std::string::npos) << out;
    // The stub's log: every request of the run with its answer's code.
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    for (const char* line : {"\nPOST /status 200\n", "\nPOST /lobby 200\n", "\nPOST /stage/select 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
}

// The fishing scene's popups as a new player reaches them: the partner's
// close view and back, the radar popup at the cast, the pause popup once the
// cast has begun, its settings and back.
TEST(ConsoleFrontRun, ANewPlayerOpensTheRadarAndPausePopupsInTheFishingScene) {
    const std::string out = RunAgainstStub("new-player.json",
                                           "wait 15\ntap 1\nwait 12\ntap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\n"
                                           "tap btnStartGame\nwait 15\n" + std::string(kFirstCastStory) +
                                           "tap Button_ViewPartner\nwait 1\n"
                                           "tap Button_PartnerReturn\nwait 1\ntap Button_radarSetting\nwait 1\n"
                                           "tap Button_Cancel\nwait 1\ntap Button_Start\nwait 1\ntap Button_Pause\n"
                                           "wait 1\ntap Button_Option\nwait 1\ntap Button_Close\nwait 1\n"
                                           "tap Button_Continue\nwait 1\nquit\n",
                                           "rc_fishrun", 5000);
    const std::size_t view = out.find("> tap Button_ViewPartner");
    ASSERT_NE(view, std::string::npos) << out;
    const std::size_t radar = out.find("> tap Button_radarSetting");
    ASSERT_NE(radar, std::string::npos) << out;
    // The close view's buttons once the camera is at the partner, the ready panel after the way back.
    const std::string partnerView = out.substr(view, radar - view);
    EXPECT_NE(partnerView.find("Cheer  (Button_PartnerCheer)"), std::string::npos) << partnerView;
    const std::size_t back = partnerView.find("> tap Button_PartnerReturn");
    ASSERT_NE(back, std::string::npos) << partnerView;
    EXPECT_NE(partnerView.find("Partner  (Button_ViewPartner)", back), std::string::npos) << partnerView;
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

// A new account, tried as a new user would with the new-account scenario:
// the first run's restart, then the intro typed over the lobby and tapped
// through page by page (the first tap of the script turns the first page
// after the relaunch), the record of the story starting chapter 1, its first
// line, then the highlighted copy of the fishing button, which opens the
// stage list.
TEST(ConsoleFrontRun, ANewAccountTapsThroughTheIntroAndReachesTheStageListByTheHighlightedButton) {
    std::string steps = "wait 15\ntap 1\nwait 3\nshow\n";
    for (int page = 2; page <= 4; ++page) steps += "tap btnNext\nwait 3\nshow\n";
    steps += "tap btnNext\nwait 3\nshow\ntap btnNext\nwait 3\nshow\ntap _fishingButton\nwait 3\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-account.json", steps, "rc_run_tutorial", 5000);
    ASSERT_NE(out.find("(the game starts anew)"), std::string::npos) << out;
    const std::size_t relaunched = out.find("(the game starts anew)");
    std::size_t at = out.find("Screens: Lobby_Ui > Popup_TutorialIntro", relaunched);
    ASSERT_NE(at, std::string::npos) << "the intro over the lobby:\n" << out;
    for (int page = 1; page <= 4; ++page) {
        at = out.find("\"The river has been quiet for a long time (" + std::to_string(page) + ").\"", at);
        ASSERT_NE(at, std::string::npos) << "page " << page << " typed whole:\n" << out;
    }
    const std::size_t chapter = out.find("Popup_TutorialChapter", at);
    ASSERT_NE(chapter, std::string::npos) << "chapter 1 after the intro:\n" << out;
    EXPECT_NE(out.find("Welcome to the river, ", chapter), std::string::npos) << "its first line:\n" << out;
    const std::size_t highlighted = out.find("Tap the fishing button to pick a stage.", chapter);
    ASSERT_NE(highlighted, std::string::npos) << out;
    const std::size_t copy = out.find("Fishing  (_fishingButton)", highlighted);
    ASSERT_NE(copy, std::string::npos) << "the highlighted copy is listed:\n" << out;
    const std::size_t tap = out.find("> tap _fishingButton", copy);
    ASSERT_NE(tap, std::string::npos) << out;
    EXPECT_NE(out.find("SelectMap_Ui", tap), std::string::npos) << "the stage list:\n" << out;
    EXPECT_NE(out.find("This is the stage list.", tap), std::string::npos) << "chapter 1 goes on there:\n" << out;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The whole fishing road of a new player, in one run: the stage list and a
// stage started, the cast with its distance readout in metres, the bite
// timer filling, the strike, a fight reeled with the reel button (tension and
// the fish's HP as fills, distance and line length in metres, combo and
// stack), the landing and its result page, the sale with its notice, and the
// next cast.
TEST(ConsoleFrontRun, ANewPlayerCastsFightsLandsSellsAndCastsAgain) {
    std::string steps = "wait 15\ntap 1\nwait 12\ntap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\n"
                        "tap btnStartGame\nwait 15\n" + std::string(kFirstCastStory) +
                        "tap Button_Start\nwait 0.5\ntap Button_Reel\n";
    // Short waits, so that the screens between the pin's stop and the strike
    // are each shown.
    for (int half = 0; half < 26; ++half) steps += "wait 0.5\n";
    // Hold into the upper band, crossing damage lines, and let go there: the
    // final pin judges the release and the tension drops for the next pull.
    for (int pull = 0; pull < 12; ++pull) steps += "down Button_Reel\nhold 4\nup Button_Reel\n";
    steps += "wait 4\ntap Button_Sell\nwait 2\ntap btnOk\nwait 3\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_fishroad", 20000);
    ASSERT_EQ(out.find("(line cap reached)"), std::string::npos) << out;

    // The stage list and the fishing scene at the cast.
    std::size_t at = out.rfind("> tap _fishingButton");
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("Willow Bend  (slotMap_1)", at);
    ASSERT_NE(at, std::string::npos) << "the stage list:\n" << out;
    const std::size_t started = out.find("> tap btnStartGame", at);
    ASSERT_NE(started, std::string::npos) << out;
    // The first cast's mission story is on top, and tapped through.
    const std::size_t story = out.find("> tap Button_Next", started);
    ASSERT_NE(story, std::string::npos) << out.substr(started);
    at = out.find("Start  (Button_Start)", story);
    ASSERT_NE(at, std::string::npos) << "Cast_ready:\n" << out;
    EXPECT_NE(out.substr(started, at - started).find("Popup_MissionStageStory"), std::string::npos)
        << out.substr(started, at - started);

    // The pin stopped: the cast flies out, read in metres, then the bite
    // timer fills while the lure waits.
    const std::size_t cast = out.find("> tap Button_Reel", at);
    ASSERT_NE(cast, std::string::npos) << out;
    const std::size_t bite = out.find("image biteTimeFill 0%", cast);
    ASSERT_NE(bite, std::string::npos) << "the bite timer:\n" << out.substr(cast);
    const std::string castShown = out.substr(cast, bite - cast);
    EXPECT_NE(castShown.find("\"m\""), std::string::npos) << castShown;
    const std::size_t strike = out.find("\"???\"", bite);
    ASSERT_NE(strike, std::string::npos) << "the strike notice:\n" << out.substr(cast);

    // The fight: tension and HP as fills, the fish's distance and the line
    // length in metres, combo and stack counts; the HP falls below full.
    const std::size_t fight = out.find("image tensionBar ", strike);
    ASSERT_NE(fight, std::string::npos) << out.substr(strike);
    const std::size_t landed = out.find("Sell  (Button_Sell)", fight);
    ASSERT_NE(landed, std::string::npos) << "the fish landed:\n" << out.substr(fight);
    const std::string fighting = out.substr(fight, landed - fight);
    EXPECT_NE(fighting.find("image hpBar "), std::string::npos) << fighting;
    // The line: the level's 105 m, the selected partner's 1 m and the
    // equipped Cotton Line's 100 m.
    EXPECT_NE(fighting.find("\"206.0\"\n  \"m\""), std::string::npos) << "the line length:\n" << fighting;
    // A release is judged (the final pin's result) and the damage lines hit
    // count up on the stack, shown after the final pin's reset bar.
    EXPECT_TRUE(fighting.find("\"Perfect\"") != std::string::npos || fighting.find("\"Cool\"") != std::string::npos)
        << fighting;
    bool stacked = false;
    for (char n = '1'; n <= '9'; ++n)
        stacked = stacked || fighting.find(std::string("image finalPinResetBar 0%\n  \"") + n) != std::string::npos ||
                  fighting.find(std::string("textStackCount \"") + n) != std::string::npos; // a line of changes
    EXPECT_TRUE(stacked) << fighting;
    EXPECT_EQ(fighting.find("So close!"), std::string::npos) << "the fish did not escape:\n" << fighting;
    // The HP bar starts full and falls with the hits.
    int firstHp = -1, lowestHp = 101;
    for (std::size_t hp = fighting.find("image hpBar "); hp != std::string::npos; hp = fighting.find("image hpBar ", hp + 1)) {
        const int shown = std::atoi(fighting.c_str() + hp + std::string("image hpBar ").size());
        if (firstHp < 0) firstHp = shown;
        lowestHp = std::min(lowestHp, shown);
    }
    EXPECT_EQ(firstHp, 100) << fighting;
    EXPECT_LT(lowestHp, 100) << "the bar falls in the fight:\n" << fighting;
    // The result page's screen shows no fish panel.
    const std::size_t resultShown = out.rfind("Scene: InGame", landed);
    ASSERT_NE(resultShown, std::string::npos);
    EXPECT_EQ(out.substr(resultShown, landed - resultShown).find("image hpBar"), std::string::npos)
        << out.substr(resultShown, landed - resultShown);

    // The result page of the River Carp, the sale and its notice, the next cast.
    const std::size_t sell = out.find("> tap Button_Sell", landed);
    ASSERT_NE(sell, std::string::npos) << out.substr(landed);
    const std::string page = out.substr(landed > 3000 ? landed - 3000 : 0, sell - (landed > 3000 ? landed - 3000 : 0));
    EXPECT_NE(page.find("\"River Carp\"\n  \"41.00\"\n  \"cm\""), std::string::npos) << page;
    const std::size_t notice = out.find("Popup_LandingFishHandleResult", sell);
    ASSERT_NE(notice, std::string::npos) << out.substr(sell);
    EXPECT_NE(out.find("\"Sold! The coins are yours.\"", notice), std::string::npos) << out.substr(notice);
    EXPECT_EQ(out.find("Protocol Result", sell), std::string::npos) << out.substr(sell);
    const std::size_t ok = out.find("> tap btnOk", notice);
    ASSERT_NE(ok, std::string::npos) << out.substr(notice);
    EXPECT_NE(out.find("Start  (Button_Start)", ok), std::string::npos) << "the next cast:\n" << out.substr(ok);
}

} // namespace

// A returning player, tried as a new user would with the returning-player
// scenario: the lobby's master cup button, its content tutorial tapped
// through, the page with the running contest selected and its countdown,
// another contest tapped and back, then Enter, which starts the contest in
// the fishing scene.
TEST(ConsoleFrontRun, AReturningPlayerOpensTheMasterCupAndEntersTheRunningContest) {
    const std::string steps = "wait 15\ntap 1\nwait 12\nshow\ntap _masterButton\nwait 3\nshow\n"
                              "tap btnNext\nwait 3\nshow\ntap btnNext\nwait 3\nshow\n"
                              "tap btnSelect_0\nwait 1\nshow\ntap btnSelect_1\nwait 1\ntap EnterBtn\nwait 3\nshow\nquit\n";
    const std::string out = RunAgainstStub("returning-player.json", steps, "rc_run_mastercup", 5000);
    const std::size_t tap = out.rfind("> tap _masterButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    EXPECT_NE(after.find("Popup_ContentsTutorial"), std::string::npos) << "its content tutorial first:\n" << after;
    const std::size_t page = after.find("Screens: TopInfo > Lobby_Ui > MasterCup_Ui");
    ASSERT_NE(page, std::string::npos) << after;
    // The running big fish contest selected, with its countdown and standing.
    for (const char* line : {"\"Big Fish\"", "\"Reed Pike\"", "h 29m left\"",
                             "\"Your biggest: 45.2 cm, rank 3\"", "\"08:50 ~ 10:30\"", "image selected",
                             "Enter  (EnterBtn)", "Select  (btnSelect_0)"})
        EXPECT_NE(after.find(line, page), std::string::npos) << line << "\n" << after;
    const std::size_t other = after.find("> tap btnSelect_0");
    ASSERT_NE(other, std::string::npos) << after;
    EXPECT_NE(after.find("\"Your damage: 1830, rank 7\"", other), std::string::npos) << after;
    EXPECT_NE(after.find("Result  (ResultBtn)", other), std::string::npos) << after;
    const std::size_t enter = after.find("> tap EnterBtn");
    ASSERT_NE(enter, std::string::npos) << after;
    EXPECT_NE(after.find("Scene: InGame", enter), std::string::npos) << after;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The README's inventory road, as a new player taps it against the stub
// server: the bag from the lobby (its guide tapped through), the Reed Rod
// equipped from its detail popup and seen in its slot, ten bag slots bought
// for pearls, then the River Stone's shortcut to the stage list.
TEST(ConsoleFrontRun, ANewPlayerEquipsARodBuysBagSlotsAndTakesAMaterialsShortcut) {
    const std::string steps = "wait 15\ntap 1\nwait 12\ntap _tackleButton\nwait 3\ntap btnNext\nwait 2\ntap btnNext\n"
                              "wait 2\ntap InventoryListUnit_1\nwait 2\ntap btnEquip\nwait 2\ntap btnOk\nwait 2\nshow\n"
                              "tap Button_AddSlot\nwait 2\ntap Button_Ok\nwait 2\nshow\ntap 1\nwait 2\n"
                              "tap Button_Tab_off_5\nwait 1\ntap InventoryListUnit_0\nwait 2\ntap btnShortCut\nwait 5\n"
                              "show\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_bag", 8000);
    const std::size_t bag = out.find("> tap _tackleButton");
    ASSERT_NE(bag, std::string::npos) << out;
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > Inventory_Ui", bag), std::string::npos) << out;
    const std::size_t detail = out.find("> tap InventoryListUnit_1", bag);
    ASSERT_NE(detail, std::string::npos) << out;
    EXPECT_NE(out.find("\"Reed Rod\"", detail), std::string::npos) << out.substr(detail);
    const std::size_t equipped = out.find("> tap btnEquip", detail);
    ASSERT_NE(equipped, std::string::npos) << out;
    EXPECT_NE(out.find("Unequip  (btnUnEquip)", equipped), std::string::npos) << out.substr(equipped);
    const std::size_t page = out.find("> show", equipped);
    ASSERT_NE(page, std::string::npos) << out;
    EXPECT_NE(out.find("150/150  (Button_Equip_1)", page), std::string::npos) << out.substr(page);
    const std::size_t bought = out.find("> tap Button_Ok", page);
    ASSERT_NE(bought, std::string::npos) << out;
    EXPECT_NE(out.find("\"Your bag has more slots now.\"", bought), std::string::npos) << out.substr(bought);
    EXPECT_NE(out.find("\"6/40\"", bought), std::string::npos) << out.substr(bought);
    const std::size_t shortcut = out.find("> tap btnShortCut", bought);
    ASSERT_NE(shortcut, std::string::npos) << out;
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > SelectMap_Ui", shortcut), std::string::npos) << out.substr(shortcut);
    const std::size_t log = out.find("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    for (const char* line : {"POST /item/change 200", "POST /bag/extend 200"})
        EXPECT_NE(out.find(line, log), std::string::npos) << line << "\n" << out.substr(log);
}
