// The client executable driven from a script file and from a pipe, offline
// and against the loopback stub server program, the way scripts/run.sh runs it.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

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

// The steps from the start to a lobby ready for taps: the relaunch notice
// closed and the lobby's entry popups out of the way. Every road starts so.
// The entry offers the ad rewards (CloseBtn) and, from level 9, the level
// band's special package over them (closeBtn): a player below level 9 has
// nothing to tap there, as the second run has no relaunch notice.
const std::string kToTheLobby = "wait 15\ntap btnBlindOk\nwait 12\ntap closeBtn\nwait 1\ntap CloseBtn\nwait 1\n";

// What every run against the stub must hold, whatever its road: each request
// found the scenario's answer (the stub logs a path it has none for as
// "404 (no route: ...)", and the player sees the no-answer popup), and no text
// the player reads is a bare text key ("PartnerName_0", "tb_Item_desc_1001"):
// a text built at run time from a key the texts lack shows the key itself.
void ExpectAnsweredAndWritten(const std::string& out) {
    const std::size_t log = out.rfind("== stub.log ==");
    if (log != std::string::npos) {
        const std::string stub = out.substr(log);
        std::string unanswered;
        for (std::size_t at = stub.find(" 404"); at != std::string::npos; at = stub.find(" 404", at + 1)) {
            const std::size_t begin = stub.rfind('\n', at) + 1;
            unanswered += stub.substr(begin, stub.find('\n', at) - begin) + "\n";
        }
        EXPECT_EQ(unanswered, "") << "requests the scenario has no answer for";
    }
    const std::string client = out.substr(0, log);
    // A key is a word of letters and digits in parts joined by "_", quoted
    // whole as a text: "Popup_Free_Error", never a sentence.
    const auto isKey = [](const std::string& text) {
        if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())) || text.back() == '_') return false;
        bool joined = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '_') {
                if (text[i - 1] == '_') return false;
                joined = true;
            } else if (!std::isalnum(static_cast<unsigned char>(text[i]))) {
                return false;
            }
        }
        return joined;
    };
    std::string keys;
    for (std::size_t line = 0; line < client.size();) {
        const std::size_t end = std::min(client.find('\n', line), client.size());
        for (std::size_t open = client.find('"', line); open < end;) {
            const std::size_t close = client.find('"', open + 1);
            if (close >= end) break;
            const std::string text = client.substr(open + 1, close - open - 1);
            if (isKey(text) && keys.find(text + "\n") == std::string::npos) keys += text + "\n";
            open = client.find('"', close + 1);
        }
        line = end + 1;
    }
    EXPECT_EQ(keys, "") << "text keys shown instead of their texts";
    // Nobody is at level 0: a panel with no one to show is hidden, not zeroed.
    EXPECT_EQ(client.find("\"Lv. 0\""), std::string::npos) << "a level of nobody is shown";
}

// What scripts/run.sh does, without building: the stub server with a
// scenario and the published content, the client against it running the
// script (a first run relaunches the client, which runs it again from the
// top). The run ends with the script; its output is read up to the line cap.
// Scripts close the first run's relaunch notice by its button's name
// (btnBlindOk): the second run has no such button, where a number would
// tap the lobby's first button.
std::string RunAgainstStub(const std::string& scenario, const std::string& steps, const std::string& name,
                           std::size_t maxLines) {
    const std::string dir = ::testing::TempDir() + name + "_" + std::to_string(getpid());
    const std::string script = WriteScript(steps);
    const std::string command = "set -e; d=" + dir + "; rm -rf $d; mkdir -p $d; " + RC_STUB_EXE +
                                " --scenario " + RC_SOURCE + "/testing/scenarios/" + scenario + " --content " +
                                RC_CONTENT_SERVER + " --payments --content-prefix /cdn/ --ca-out $d/ca.pem > $d/stub.log 2>&1 & s=$!; "
                                "trap 'kill $s' EXIT; "
                                "for i in $(seq 1 100); do a=$(grep -o 'https://127.0.0.1:[0-9]*' $d/stub.log || true); "
                                "[ -n \"$a\" ] && break; sleep 0.1; done; "
                                "printf '{\"serverKind\":\"Live\",\"serverUrls\":{\"Live\":\"%s\"},\"networkMode\":\"All_Connect\","
                                "\"isEncrypt\":false,\"caFile\":\"%s\",\"fileAccessMode\":3,\"contentServerUrl\":\"%s/cdn/\"}' "
                                "$a $d/ca.pem $a > $d/settings.json; "
                                "XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache " +
                                std::string(RIVERCAST_EXE) + " --settings $d/settings.json --script " + script +
                                "; echo '== stub.log =='; cat $d/stub.log";
    std::string out = Capture(command, maxLines);
    ExpectAnsweredAndWritten(out);
    return out;
}

TEST(ConsoleFrontRun, ANewPlayerReachesTheLobbyAgainstTheStubServer) {
    const std::string out = RunAgainstStub("new-player.json",
                                           kToTheLobby + "show\ntap _fishingButton\nwait 3\nshow\n"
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
    EXPECT_EQ(out.find("Popup_Attendance"), std::string::npos) << "checked in: no attendance popup\n" << out;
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
                                           kToTheLobby + "tap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\n"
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
    std::string steps = "wait 15\ntap btnBlindOk\nwait 3\nshow\n";
    for (int page = 2; page <= 4; ++page) steps += "tap btnNext\nwait 3\nshow\n";
    steps += "tap btnNext\nwait 3\nshow\ntap btnNext\nwait 3\nshow\ntap _fishingButton\nwait 3\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-account.json", steps, "rc_run_tutorial", 5000);
    ASSERT_NE(out.find("(the game starts anew)"), std::string::npos) << out;
    const std::size_t relaunched = out.find("(the game starts anew)");
    std::size_t at = out.find("Screens: Lobby_Ui > Popup_TutorialIntro", relaunched);
    ASSERT_NE(at, std::string::npos) << "the intro over the lobby:\n" << out;
    const char* const pages[] = {"The river has been quiet for a long time.",
                                 "The fish grew shy, and the anglers went away one by one.",
                                 "Now the water is stirring again, and the old dock needs an angler.",
                                 "Quenna has been waiting for you. Take your rod!"};
    for (const char* page : pages) {
        at = out.find("\"" + std::string(page) + "\"", at);
        ASSERT_NE(at, std::string::npos) << "page \"" << page << "\" typed whole:\n" << out;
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
    std::string steps = kToTheLobby + "tap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\n"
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
    // The line: the level's 105 m, the two owned partners' 1 m each and the
    // equipped Cotton Line's 100 m.
    EXPECT_NE(fighting.find("\"207.0\"\n  \"m\""), std::string::npos) << "the line length:\n" << fighting;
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
    const std::size_t sold = out.find("\"Sold! The coins are yours.\"", notice);
    ASSERT_NE(sold, std::string::npos) << out.substr(notice);
    // The next text the notice shows (past its coin picture) is the price the page read.
    const std::size_t price = out.find("\n  \"", sold + 1);
    ASSERT_NE(price, std::string::npos) << out.substr(sold);
    EXPECT_EQ(out.substr(price, 9), "\n  \"120\"\n") << out.substr(sold);
    // The page's sell price, the notice and the bar agree: 120 coins on the
    // 1500 held; the catch costs no pearls.
    EXPECT_NE(page.find("\"120\"  (Text_ResultValueSellPrice)"), std::string::npos) << page;
    const std::string afterSale = out.substr(notice);
    EXPECT_NE(afterSale.find("\"Coin\"\n  \"1620\"\n"), std::string::npos) << afterSale;
    EXPECT_EQ(out.substr(started).find("\"Pearl\"\n  \"30\""), std::string::npos) << out.substr(started);
    EXPECT_EQ(out.find("Protocol Result", sell), std::string::npos) << out.substr(sell);
    const std::size_t ok = out.find("> tap btnOk", notice);
    ASSERT_NE(ok, std::string::npos) << out.substr(notice);
    EXPECT_NE(out.find("Start  (Button_Start)", ok), std::string::npos) << "the next cast:\n" << out.substr(ok);
}

// A console run that the test plays as a person at the screen would: one
// command at a time, the next chosen from what the front printed. The client
// reads its commands as a script from the pipe, so it prompts ("> ") once a
// command is done and waits for the next; against the stub server, as
// scripts/run.sh runs it.
class ConsolePlay {
public:
    ConsolePlay(const std::string& scenario, const std::string& name) {
        dir_ = ::testing::TempDir() + name + "_" + std::to_string(getpid());
        const std::string command =
            "d=" + dir_ + "; rm -rf $d; mkdir -p $d; " + RC_STUB_EXE + " --scenario " + RC_SOURCE +
            "/testing/scenarios/" + scenario + " --content " + RC_CONTENT_SERVER +
            " --content-prefix /cdn/ --ca-out $d/ca.pem > $d/stub.log 2>&1 & s=$!; "
            "trap 'kill $s' EXIT; "
            "for i in $(seq 1 100); do a=$(grep -o 'https://127.0.0.1:[0-9]*' $d/stub.log || true); "
            "[ -n \"$a\" ] && break; sleep 0.1; done; "
            "printf '{\"serverKind\":\"Live\",\"serverUrls\":{\"Live\":\"%s\"},\"networkMode\":\"All_Connect\","
            "\"isEncrypt\":false,\"caFile\":\"%s\",\"fileAccessMode\":3,\"contentServerUrl\":\"%s/cdn/\"}' "
            "$a $d/ca.pem $a > $d/settings.json; "
            "XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache " +
            std::string(RIVERCAST_EXE) + " --settings $d/settings.json --script /dev/stdin 2> $d/client.err";
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toClient_ = in[1];
        fromClient_ = out[0];
        ReadToThePrompt(0);
    }
    ~ConsolePlay() {
        if (child_ <= 0) return;
        Send("quit");
        close(toClient_);
        ReadToThePrompt(all_.size());
        close(fromClient_);
        int status = 0;
        waitpid(child_, &status, 0);
    }
    ConsolePlay(const ConsolePlay&) = delete;
    ConsolePlay& operator=(const ConsolePlay&) = delete;

    // Runs one command; what the front printed for it (from the echoed
    // command to the next prompt). Empty once the client has ended.
    std::string Do(const std::string& command) {
        if (!Send(command)) return {};
        const std::size_t from = all_.size();
        ReadToThePrompt(from);
        return all_.substr(from);
    }
    // Everything printed so far.
    const std::string& all() const { return all_; }
    bool ended() const { return ended_; }
    // The run's folder: the stub server's log (stub.log) and the client's errors.
    const std::string& dir() const { return dir_; }

private:
    bool Send(const std::string& command) {
        if (ended_) return false;
        const std::string line = command + "\n";
        return write(toClient_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    }
    // Reads until the front prompts again (a "> " opening a line, with
    // nothing after it, printed after `from`: the front prints the echoed
    // command and its output before the next prompt) or the output ends. A
    // command never takes more than its own seconds and the answers' time:
    // the bound only keeps a hung client from holding the suite.
    void ReadToThePrompt(std::size_t from) {
        const auto prompted = [this, from] {
            return all_.size() > from && all_.size() >= 2 && all_.compare(all_.size() - 2, 2, "> ") == 0 &&
                   (all_.size() == 2 || all_[all_.size() - 3] == '\n');
        };
        for (int idle = 0; idle < 600 && !ended_;) {
            pollfd ready{fromClient_, POLLIN, 0};
            if (poll(&ready, 1, 500) <= 0) {
                if (prompted()) return;
                ++idle;
                continue;
            }
            char buffer[8192];
            const ssize_t n = read(fromClient_, buffer, sizeof buffer);
            if (n <= 0) {
                ended_ = true;
                return;
            }
            all_.append(buffer, static_cast<std::size_t>(n));
            idle = 0;
            // The prompt comes after the command's whole output: nothing
            // follows it until the next command.
            if (prompted()) {
                pollfd more{fromClient_, POLLIN, 0};
                if (poll(&more, 1, 20) <= 0) return;
            }
        }
    }

    std::string dir_;
    pid_t child_ = -1;
    int toClient_ = -1, fromClient_ = -1;
    std::string all_;
    bool ended_ = false;
};

// The last shown value of a widget's fill ("tensionBar 47%" in a screen or a
// line of changes) in a command's output; -1 when it is not there.
int LastPercent(const std::string& text, const std::string& widget) {
    int shown = -1;
    for (std::size_t at = text.find(widget + " "); at != std::string::npos; at = text.find(widget + " ", at + 1)) {
        const char* digits = text.c_str() + at + widget.size() + 1;
        if (*digits < '0' || *digits > '9') continue;
        char* end = nullptr;
        const long value = std::strtol(digits, &end, 10);
        if (end && *end == '%') shown = static_cast<int>(value);
    }
    return shown;
}

// The open screens as last printed ("Screens: ..." line), or empty.
std::string LastScreens(const std::string& text) {
    const std::size_t at = text.rfind("Screens: ");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

// The fight as a new player meets it, one command at a time: the bite's
// "???" comes first and the reel takes no press yet; once the screen is
// printed again with the fight's gauges, a press held raises the tension.
// The fight does not flood the screen: the damage numbers and judgements
// that come and go print as lines of changes, and a pull prints at most a
// few whole screens.
TEST(ConsoleFrontRun, ANewPlayersReelTakesThePressOnceTheFightsGaugesShowAndTheFightPrintsCalmly) {
    ConsolePlay play("new-player.json", "rc_play_reel");
    for (const char* line : {"wait 15", "tap btnBlindOk", "wait 12", "tap closeBtn", "wait 1", "tap CloseBtn", "wait 1",
                             "tap _fishingButton", "wait 3", "tap slotMap_1", "wait 1", "tap btnStartGame", "wait 15",
                             "tap Button_Next", "wait 1", "tap Button_Next", "wait 1", "tap Button_Start", "wait 0.5",
                             "tap Button_Reel"})
        play.Do(line);
    const std::size_t cast = play.all().size();
    ASSERT_NE(play.all().rfind("Scene: InGame"), std::string::npos) << play.all();
    for (int half = 0; half < 60 && LastPercent(play.all().substr(cast), "tensionBar") < 0 && !play.ended(); ++half)
        play.Do("wait 0.5");
    const std::string toTheFight = play.all().substr(cast);
    const std::size_t gauges = toTheFight.find("image tensionBar ");
    ASSERT_NE(gauges, std::string::npos) << "the fight's gauges:\n" << toTheFight;
    const std::size_t strike = toTheFight.find("\"???\"");
    ASSERT_NE(strike, std::string::npos) << "the bite's notice:\n" << toTheFight;
    EXPECT_LT(strike, gauges) << "the bite shows before the fight's gauges:\n" << toTheFight;
    // The gauges come with the whole screen: it is where the guide says to press.
    EXPECT_NE(toTheFight.rfind("Scene: InGame", gauges), std::string::npos) << toTheFight;
    const int before = LastPercent(toTheFight, "tensionBar");

    play.Do("down Button_Reel");
    const std::string held = play.Do("hold 2");
    EXPECT_GT(LastPercent(held, "tensionBar"), before) << "the press raises the tension from " << before << ":\n" << held;
    play.Do("up Button_Reel");
    const std::size_t pulls = play.all().size();
    for (int pull = 0; pull < 3 && !play.ended(); ++pull) {
        play.Do("down Button_Reel");
        play.Do("hold 4");
        play.Do("up Button_Reel");
    }
    const std::string fight = play.all().substr(pulls);
    EXPECT_GE(Count(fight, "  ~ "), 3u) << "the fight is read in lines of changes:\n" << fight;
    EXPECT_LE(Count(fight, "Scene: InGame"), 12u) << "three pulls print a few screens, not one per number:\n" << fight;
}

// A new account plays chapter 1 to its end in the console, reading the
// screen as a new user would: the intro, the lobby's lines, the highlighted
// fishing and chapter buttons, the cast and the bite, pulls across the damage
// lines, three releases in the final pin's upper band timed by the tension
// the console prints, the tension let fall below the first line, the
// chapter's reward and the lobby's prologue.
TEST(ConsoleFrontRun, ANewAccountPlaysChapterOneToItsEndReadingTheTension) {
    ConsolePlay play("new-account.json", "rc_chapter1");
    ASSERT_FALSE(play.ended()) << play.all();
    const auto chapterOpen = [&play] {
        return LastScreens(play.all()).find("Popup_TutorialChapter") != std::string::npos;
    };
    // Next through the open chapter popup until it closes.
    const auto through = [&] {
        for (int tap = 0; tap < 12 && chapterOpen(); ++tap) {
            play.Do("tap btnNext");
            play.Do("wait 1");
        }
        return !chapterOpen();
    };
    // Next through the lines until the highlighted copy of a button is listed.
    const auto nextUntilListed = [&](const std::string& button) {
        for (int tap = 0; tap < 6; ++tap) {
            if (play.Do("show").find("(" + button + ")") != std::string::npos) return true;
            play.Do("tap btnNext");
            play.Do("wait 1");
        }
        return false;
    };
    // Time passing a second at a time until a chapter popup opens.
    const auto waitForTheChapter = [&](int seconds) {
        for (int s = 0; s < seconds && !chapterOpen() && !play.ended(); ++s) play.Do("wait 1");
        return chapterOpen();
    };

    play.Do("wait 15");
    play.Do("tap btnBlindOk");
    play.Do("wait 3");
    for (int page = 0; page < 5; ++page) {
        play.Do("tap btnNext");
        play.Do("wait 3");
    }
    ASSERT_NE(play.all().find("(the game starts anew)"), std::string::npos) << play.all();
    ASSERT_TRUE(nextUntilListed("_fishingButton")) << "the lobby's line and the highlighted button:\n" << play.all();
    play.Do("tap _fishingButton");
    play.Do("wait 3");
    ASSERT_TRUE(nextUntilListed("btnSelect")) << "the stage list's line and the chapter button:\n" << play.all();
    const std::size_t started = play.all().size();
    play.Do("tap btnSelect");
    ASSERT_NE(play.all().find("Scene: InGame", started), std::string::npos) << play.all().substr(started);

    // Ready to cast: the reel's lesson, then the cast and the pin stopped.
    ASSERT_TRUE(waitForTheChapter(20)) << "the ready check's lines:\n" << play.all().substr(started);
    ASSERT_TRUE(through());
    play.Do("tap Button_Start");
    play.Do("wait 0.5");
    play.Do("tap Button_Reel");
    // The lure lands: the bite gauge's lesson, the bite, the fight.
    ASSERT_TRUE(waitForTheChapter(20)) << "the cast's lines:\n" << play.all().substr(started);
    ASSERT_TRUE(through());
    for (int s = 0; s < 20 && LastPercent(play.all().substr(started), "tensionBar") < 0; ++s) play.Do("wait 1");
    const std::size_t fight = play.all().size();
    ASSERT_GE(LastPercent(play.all().substr(started), "tensionBar"), 0) << "the fight:\n" << play.all().substr(started);

    // One long pull across the damage lines: the chapter stops the fight
    // once three are hit.
    play.Do("down Button_Reel");
    for (int half = 0; half < 60 && !chapterOpen() && !play.ended(); ++half) play.Do("hold 0.5");
    play.Do("up");
    const std::string pulled = play.all().substr(fight);
    ASSERT_TRUE(chapterOpen()) << "the damage lines' lesson:\n" << pulled;
    EXPECT_GE(Count(pulled, "FX_UI_Pin_On"), 1u) << "a damage line's sound:\n" << pulled;
    ASSERT_TRUE(through());

    // Three releases in the band: the reel held while the tension climbs,
    // read after each tenth of a second, and let go at 72 % or above; the
    // next pull once the pin is back.
    const std::size_t combos = play.all().size();
    int perfect = 0;
    for (int pull = 0; pull < 16 && perfect < 3 && !play.ended(); ++pull) {
        if (chapterOpen()) {
            ASSERT_TRUE(through()) << "a hint between the pulls"; // a pull held too long
            continue;
        }
        play.Do("down Button_Reel");
        int tension = LastPercent(play.all().substr(fight), "tensionBar");
        for (int tenth = 0; tenth < 120 && tension < 72 && !chapterOpen(); ++tenth) {
            play.Do("hold 0.1");
            tension = LastPercent(play.all().substr(fight), "tensionBar");
        }
        const std::string released = play.Do("up");
        // A perfect release: its sound with a new screen, or its judgement
        // shown in a line of changes (a text that comes and goes by itself).
        if (released.find("FX_UI_Pin_Perfect") != std::string::npos ||
            released.find("result_Perfect \"Perfect\"") != std::string::npos)
            ++perfect;
        for (int half = 0; half < 8 && !chapterOpen() && LastPercent(play.all().substr(fight), "finalPinBar") != 100;
             ++half)
            play.Do("wait 0.5");
    }
    const std::string releases = play.all().substr(combos);
    EXPECT_EQ(perfect, 3) << releases;
    EXPECT_NE(releases.find("\"Perfect\""), std::string::npos) << releases;
    ASSERT_TRUE(chapterOpen()) << "the combos' lesson:\n" << releases;
    ASSERT_TRUE(through());

    // Let go: the tension falls below the first line and the chapter ends.
    const std::size_t fall = play.all().size();
    ASSERT_TRUE(waitForTheChapter(30)) << "the fall's line:\n" << play.all().substr(fall);
    EXPECT_LT(LastPercent(play.all().substr(fall), "tensionBar"), 20) << play.all().substr(fall);
    for (int tap = 0; tap < 6 && LastScreens(play.all()).find("Popup_TutorialReward") == std::string::npos; ++tap)
        play.Do("tap btnNext");
    const std::size_t reward = play.all().rfind("== Popup_TutorialReward (popup) ==");
    ASSERT_NE(reward, std::string::npos) << "the chapter's reward:\n" << play.all().substr(fall);
    const std::string shown = play.all().substr(reward);
    EXPECT_NE(shown.find("\"Chapter 1 Here are your rewards.\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("OK  (btnOk)"), std::string::npos) << shown;

    // The reward taken: back in the lobby, where the prologue's lines begin.
    const std::size_t ok = play.all().size();
    play.Do("tap btnOk");
    for (int s = 0; s < 15 && !(play.all().find("Scene: Lobby", ok) != std::string::npos && chapterOpen()); ++s)
        play.Do("wait 1");
    EXPECT_NE(play.all().find("Scene: Lobby", ok), std::string::npos) << play.all().substr(ok);
    EXPECT_TRUE(chapterOpen()) << "the prologue:\n" << play.all().substr(ok);
    // The chapter's record: the intro's step and chapter 1's.
    std::ifstream log(play.dir() + "/stub.log");
    const std::string stub((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_GE(Count(stub, "POST /tutorialstepup 200"), 2u) << stub;
    // The tutorial's fishing page has no partner to show: no key, no level 0.
    ExpectAnsweredAndWritten(play.all() + "\n== stub.log ==\n" + stub);
}

// The missions and the help as a new player reaches them: from the lobby the
// mission popup, its stage cells read with their names and counts, the daily
// tab where the finished mission's own claim button is tapped and its reward
// notice closed, the achievements, then the help's topic, a page's tab and
// the way back; then past the first cast's story, the fishing page's stage
// mission detail and its mission popup.
TEST(ConsoleFrontRun, ANewPlayerReadsTheMissionsClaimsADailyAndOpensTheHelp) {
    const std::string steps =
        kToTheLobby + "tap _missionButton\nwait 2\ntap Button_Tab_off_1\nwait 1\ntap btnClaim\nwait 2\n"
        "tap _okButton\nwait 1\ntap Button_Tab_off_2\nwait 1\ntap Button_Close\nwait 1\n"
        "tap _menuButton\nwait 1\ntap _helpButton\nwait 2\ntap slot_0\nwait 2\ntap tab_2\nwait 1\ntap _backButton\nwait 2\n"
        "tap _closeButton\nwait 1\ntap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\ntap btnStartGame\nwait 15\n" +
        std::string(kFirstCastStory) +
        "tap Button_stageMissionInfo\nwait 2\ntap Button_Close\nwait 1\ntap Button_mission\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_missionroad", 8000);
    ASSERT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
    const std::size_t missions = out.rfind("> tap _missionButton");
    ASSERT_NE(missions, std::string::npos) << out;
    // The stage tab: the waiting mission hidden, the finished one named, each with its count.
    const std::size_t daily = out.find("> tap Button_Tab_off_1", missions);
    ASSERT_NE(daily, std::string::npos) << out.substr(missions);
    const std::string stage = out.substr(missions, daily - missions);
    EXPECT_NE(stage.find("???  (mission_0)\n  \"?????\"\n  \"0 / 2\""), std::string::npos) << stage;
    EXPECT_NE(stage.find("First Catches  (mission_1)\n  \"Catch fish\"\n  \"3 / 3\""), std::string::npos) << stage;
    // The daily tab lists the finished daily's claim button under its cell.
    const std::size_t claim = out.find("> tap btnClaim", daily);
    ASSERT_NE(claim, std::string::npos) << out.substr(daily);
    const std::string dailies = out.substr(daily, claim - daily);
    EXPECT_NE(dailies.find("\"1 / 3\"  (Text_Progress)"), std::string::npos) << dailies;
    EXPECT_NE(dailies.find("\"Catch a species\"\n  \"4 / 4\"\n  [6] Claim  (btnClaim)"), std::string::npos) << dailies;
    const std::size_t ok = out.find("> tap _okButton", claim);
    ASSERT_NE(ok, std::string::npos) << out.substr(claim);
    const std::string notice = out.substr(claim, ok - claim);
    EXPECT_NE(notice.find("Popup_MissionRewardReceiveNotify"), std::string::npos) << notice;
    EXPECT_NE(notice.find("100 Coin"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("! "), std::string::npos) << notice;
    const std::size_t achievements = out.find("> tap Button_Tab_off_2", ok);
    ASSERT_NE(achievements, std::string::npos) << out.substr(ok);
    EXPECT_NE(out.find("Ten Fish  (mission_0)", achievements), std::string::npos) << out.substr(achievements);
    // The help: the topics, a topic's page and its tabs, back to the topics.
    const std::size_t help = out.find("> tap _helpButton", achievements);
    ASSERT_NE(help, std::string::npos) << out.substr(achievements);
    const std::size_t topic = out.find("> tap slot_0", help);
    ASSERT_NE(topic, std::string::npos) << out.substr(help);
    EXPECT_NE(out.substr(help, topic - help).find("Screens: TopInfo > Lobby_Ui > Popup_Help\n"), std::string::npos)
        << out.substr(help, topic - help);
    const std::size_t tab = out.find("> tap tab_2", topic);
    ASSERT_NE(tab, std::string::npos) << out.substr(topic);
    const std::string page = out.substr(topic, tab - topic);
    EXPECT_NE(page.find("Popup_HelpDetail"), std::string::npos) << page;
    // The first topic and its pages are about the same thing.
    EXPECT_NE(out.substr(help, topic - help).find("Fighting  (slot_0)"), std::string::npos) << out.substr(help, topic - help);
    EXPECT_NE(page.find("\"Fighting\"\n"), std::string::npos) << page;
    EXPECT_NE(page.find("\"Tap Start to cast, then tap the reel button to stop the pin: the nearer the mark, the farther "
                        "the cast.\""),
              std::string::npos)
        << page;
    // Each page's tab is named after its page and reads its title.
    for (const char* line : {"Casting  (tab_1)", "Reeling  (tab_2)", "Final Pin  (tab_3)"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    const std::size_t back = out.find("> tap _backButton", tab);
    ASSERT_NE(back, std::string::npos) << out.substr(tab);
    const std::string second = out.substr(tab, back - tab);
    EXPECT_EQ(second.find("! "), std::string::npos) << second;
    EXPECT_NE(second.find("Once a fish bites, hold the reel button to raise the tension"), std::string::npos) << second;
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > Popup_Help\n", back), std::string::npos) << out.substr(back);
    // Past the first cast's story: the page's stage mission detail and the mission popup.
    const std::size_t detail = out.find("> tap Button_stageMissionInfo", back);
    ASSERT_NE(detail, std::string::npos) << out.substr(back);
    const std::size_t closed = out.find("> tap Button_Close", detail);
    ASSERT_NE(closed, std::string::npos) << out.substr(detail);
    EXPECT_NE(out.substr(detail, closed - detail).find("Popup_MissionStageInfo"), std::string::npos)
        << out.substr(detail, closed - detail);
    const std::size_t list = out.find("> tap Button_mission", closed);
    ASSERT_NE(list, std::string::npos) << out.substr(closed);
    EXPECT_NE(out.find("InGame_Ui > Popup_Mission", list), std::string::npos) << out.substr(list);
    // The stub's log: the list, the claim.
    const std::string stub = out.substr(out.rfind("== stub.log =="));
    for (const char* line : {"\nPOST /mission 200\n", "\nPOST /mission/reward 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
}

} // namespace

// A returning player, tried as a new user would with the returning-player
// scenario: the lobby's master cup button, its content tutorial tapped
// through, the page with the running contest selected and its countdown,
// another contest tapped and back, then Enter, which starts the contest in
// the fishing scene.
TEST(ConsoleFrontRun, AReturningPlayerOpensTheMasterCupAndEntersTheRunningContest) {
    const std::string steps = kToTheLobby + "show\ntap _masterButton\nwait 3\nshow\n"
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

// The console guide's inventory road, as a new player taps it against the stub
// server: the bag from the lobby (its guide tapped through), the Reed Rod
// equipped from its detail popup and seen in its slot, ten bag slots bought
// for pearls, then the River Stone's shortcut to the stage list.
TEST(ConsoleFrontRun, ANewPlayerEquipsARodBuysBagSlotsAndTakesAMaterialsShortcut) {
    const std::string steps = kToTheLobby + "tap _tackleButton\nwait 3\ntap btnNext\nwait 2\ntap btnNext\n"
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

// A returning player's mail, tried as a new user would with the
// returning-player scenario: the lobby's mail button, both sheets with their
// expiry texts, one gift received (its toast), all items received (the
// summary), the hooks sheet and all its hooks, and back in the lobby with the
// coins and hooks on its bar.
TEST(ConsoleFrontRun, AReturningPlayerReceivesTheMail) {
    const std::string steps = kToTheLobby + "show\ntap _mailButton\nwait 3\nshow\n"
                              "tap btnReceiveItem_0\nwait 1\nshow\nwait 3\ntap btnReceiveAll\nwait 1\nshow\nwait 3\n"
                              "tap tabHook\nwait 1\nshow\ntap btnReceiveAll\nwait 1\nshow\nwait 3\nback\nwait 3\nshow\nquit\n";
    const std::string out = RunAgainstStub("returning-player.json", steps, "rc_run_mail", 5000);
    const std::size_t tap = out.rfind("> tap _mailButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    const std::size_t page = after.find("Screens: TopInfo > Lobby_Ui > Mail_Ui");
    ASSERT_NE(page, std::string::npos) << after;
    const std::size_t one = after.find("> tap btnReceiveItem_0");
    ASSERT_NE(one, std::string::npos) << after;
    const std::string sheets = after.substr(page, one - page);
    for (const char* line : {"[x] Items  (tabItem)", "\"River Club\"", "\"Tension Capsule x3\"", "s left\"",
                             "\"Honey Cake x1\"", "\"8d 2h left\"", "\"500 Coin\"", "Receive  (btnReceiveItem_3)",
                             "\"Mail is kept for 30 days.\"", "Receive all  (btnReceiveAll)", "\"Mail\""})
        EXPECT_NE(sheets.find(line), std::string::npos) << line << "\n" << sheets;
    EXPECT_EQ(sheets.find("Hook  (btnReceiveHook"), std::string::npos) << "the hooks sheet is not on top";
    const std::size_t all = after.find("> tap btnReceiveAll", one);
    ASSERT_NE(all, std::string::npos) << after;
    const std::string received = after.substr(one, all - one);
    EXPECT_NE(received.find("\"Tension Capsule x3\n    Received!\""), std::string::npos) << received;
    EXPECT_EQ(received.find("Receive  (btnReceiveItem_3)"), std::string::npos) << "rebuilt from the answer";
    const std::size_t hooks = after.find("> tap tabHook", all);
    ASSERT_NE(hooks, std::string::npos) << after;
    const std::string summary = after.substr(all, hooks - all);
    EXPECT_NE(summary.find("\"Reed Rod x1\n    Honey Cake x1\n    500 Coin\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"No mail.\""), std::string::npos) << summary;
    const std::size_t hookAll = after.find("> tap btnReceiveAll", hooks);
    ASSERT_NE(hookAll, std::string::npos) << after;
    const std::string hookSheet = after.substr(hooks, hookAll - hooks);
    for (const char* line : {"[x] Hooks  (tabHook)", "\"5 Hook\"", "\"2d 0h left\"", "\"10 Hook\"",
                             "\"3h 29m left\"", "Receive  (btnReceiveHook_1)"})
        EXPECT_NE(hookSheet.find(line), std::string::npos) << line << "\n" << hookSheet;
    EXPECT_NE(after.find("\"15 Hook\n", hookAll), std::string::npos) << after.substr(hookAll);
    const std::size_t back = after.find("> back", hookAll);
    ASSERT_NE(back, std::string::npos) << after;
    const std::string lobby = after.substr(back);
    EXPECT_NE(lobby.find("Screens: TopInfo > Lobby_Ui\n"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("\"2000\""), std::string::npos) << "the coins on the lobby's bar\n" << lobby;
    EXPECT_NE(lobby.find("\"33\""), std::string::npos) << "the hooks on the lobby's bar\n" << lobby;
}

// The returning player's fish book, tried as a new user would: the sub-menu's
// fish book button, its content tutorial tapped through, the reward sheet
// first with the finished set on top, its claim and the mailbox notice, the
// rarity sheet, a fish's information and its shortcut to the stage list.
TEST(ConsoleFrontRun, AReturningPlayerClaimsAFishBookSetAndTakesAFishsShortcut) {
    // The book's list shows a screenful of sets: a drag up shows the rest.
    const std::string steps = kToTheLobby + "tap _menuButton\nwait 1\ntap _fishBookButton\nwait 3\nshow\n"
                              "tap btnNext\nwait 3\ntap btnNext\nwait 3\nshow\ntap _receiveButton\nwait 2\nshow\n"
                              "tap btnBlindOk\nwait 1\nshow\ndown 640 100\nhold 0.2\nup 640 560\nwait 1\nshow\n"
                              "tap Tab_Rarity\nwait 1\nshow\ntap 4\nwait 1\nshow\n"
                              "tap _shortCutButton\nwait 3\nshow\nquit\n";
    const std::string out = RunAgainstStub("returning-player.json", steps, "rc_run_fishbook", 6000);
    const std::size_t tap = out.rfind("> tap _fishBookButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    EXPECT_NE(after.find("Popup_ContentsTutorial"), std::string::npos) << "its content tutorial first:\n" << after;
    // The reward sheet first, the finished set on top and claimable, the badge on.
    const std::size_t book = after.find("Screens: TopInfo > Lobby_Ui > Collection_Ui\n");
    ASSERT_NE(book, std::string::npos) << after;
    const std::size_t claim = after.find("> tap _receiveButton");
    ASSERT_NE(claim, std::string::npos) << after;
    const std::string sheet = after.substr(book, claim - book);
    for (const char* line : {"[x] Rewards  (Tab_Reward)", "image new_mark", "\"2026-12-27\"", "Receive  (_receiveButton)\n"})
        EXPECT_NE(sheet.find(line), std::string::npos) << line << "\n" << sheet;
    EXPECT_LT(sheet.find("\"First Catches\""), sheet.find("\"Whole River\"")) << sheet;
    // The claim: the mailbox notice, then the set among the rewarded ones and no badge.
    EXPECT_NE(after.find("\"Your reward is in your mailbox.\"", claim), std::string::npos) << after.substr(claim);
    const std::size_t closed = after.find("> tap btnBlindOk", claim);
    const std::size_t rarity = after.find("> tap Tab_Rarity", claim);
    ASSERT_NE(closed, std::string::npos) << after;
    ASSERT_NE(rarity, std::string::npos) << after;
    const std::string claimed = after.substr(closed, rarity - closed);
    // Dragged up: the last sets, the claimed one among the rewarded ones.
    const std::size_t dragged = claimed.find("> up 640 560");
    ASSERT_NE(dragged, std::string::npos) << claimed;
    const std::string below = claimed.substr(dragged);
    for (const char* line : {"\"Delta Dwellers\"", "\"First Catches\"", "\"2024-05-01\"", "Received  (_rewardedButton)"})
        EXPECT_NE(below.find(line), std::string::npos) << line << "\n" << below;
    EXPECT_EQ(claimed.find("image new_mark"), std::string::npos) << claimed;
    EXPECT_EQ(claimed.find("Receive  (_receiveButton)\n"), std::string::npos) << claimed;
    // The rarity sheet, then the pike's information.
    EXPECT_NE(after.find("[x] By rarity  (Tab_Rarity)", rarity), std::string::npos) << after.substr(rarity);
    EXPECT_NE(after.find("[4] <Fish_ReedPike>  (Item (Fish_ReedPike))", rarity), std::string::npos)
        << after.substr(rarity);
    const std::size_t fish = after.find("> tap 4", rarity);
    ASSERT_NE(fish, std::string::npos) << after;
    for (const char* line : {"Popup_FishInfo", "\"Reed Pike\"", "\"88.00 cm\"", "\"PikeQueen\"", "\"- cm\"",
                             "\"Mill Weir Misty Gorge\"", "Go to the stage  (_shortCutButton)"})
        EXPECT_NE(after.find(line, fish), std::string::npos) << line << "\n" << after.substr(fish);
    // The shortcut: the stage list over the lobby at the pike's first stage.
    const std::size_t shortcut = after.find("> tap _shortCutButton", fish);
    ASSERT_NE(shortcut, std::string::npos) << after;
    const std::size_t list = after.find("Screens: TopInfo > Lobby_Ui > SelectMap_Ui", shortcut);
    ASSERT_NE(list, std::string::npos) << after.substr(shortcut);
    EXPECT_NE(after.find("\"Fish of Mill Weir await you.\"", list), std::string::npos) << after.substr(list);
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    for (const char* line : {"\nPOST /clctn 200\n", "\nPOST /clctn/reward 200\n", "\nPOST /stage/select 200\n"})
        EXPECT_NE(out.find(line, log), std::string::npos) << line << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The returning player's attendance, tried as a new user would: the lobby's
// attendance button, today's stamp and the countdown, a step to the 7-day
// board and back, and the popup closed to the lobby.
TEST(ConsoleFrontRun, AReturningPlayerOpensTheAttendanceAndStepsToTheSevenDayBoardAndBack) {
    const std::string steps = kToTheLobby + "show\ntap _attendanceButton\nwait 3\nshow\n"
                              "tap _pageNextBtn\nwait 3\nshow\ntap _pagePrevBtn\nwait 3\nshow\n"
                              "tap _pageCloseBtn\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("returning-player.json", steps, "rc_run_attendance", 5000);
    const std::size_t tap = out.rfind("> tap _attendanceButton");
    ASSERT_NE(tap, std::string::npos) << out;
    EXPECT_EQ(out.substr(0, tap).find("Screens: TopInfo > Lobby_Ui > Popup_Attendance"), std::string::npos)
        << "checked in: no popup at the lobby's entry\n" << out.substr(0, tap);
    const std::string after = out.substr(tap);
    const std::size_t popup = after.find("Screens: TopInfo > Lobby_Ui > Popup_Attendance");
    ASSERT_NE(popup, std::string::npos) << after;
    const std::size_t next = after.find("> tap _pageNextBtn");
    ASSERT_NE(next, std::string::npos) << after;
    const std::string basic = after.substr(popup, next - popup);
    for (const char* line : {"\"Daily Attendance\"", "\"After its last day the board starts again.\"",
                             "\"15h 10m left\"", "image stamp", "(_pageNextBtn)", "(_resetBtn)", "(_pageCloseBtn)"})
        EXPECT_NE(basic.find(line), std::string::npos) << line << "\n" << basic;
    const std::size_t prev = after.find("> tap _pagePrevBtn");
    ASSERT_NE(prev, std::string::npos) << after;
    EXPECT_NE(after.substr(next, prev - next).find("\"Event until :2d 21h\""), std::string::npos)
        << "the 7-day board:\n" << after.substr(next, prev - next);
    const std::size_t close = after.find("> tap _pageCloseBtn");
    ASSERT_NE(close, std::string::npos) << after;
    EXPECT_NE(after.substr(prev, close - prev).find("\"After its last day the board starts again.\""), std::string::npos)
        << "back on the basic board:\n" << after.substr(prev, close - prev);
    const std::string closed = after.substr(close);
    EXPECT_NE(closed.find("Screens: TopInfo > Lobby_Ui\n"), std::string::npos) << closed;
    EXPECT_EQ(closed.find("Popup_Attendance"), std::string::npos) << closed;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The ranking lists, tried as a new user would with the returning-player
// scenario: on the master cup page the running contest's ranking (100
// positions) and its rewards, back to the lobby; then the lobby's ranking
// list (its content tutorial passed first), a step back to the ended
// season, and the claim of its reward.
TEST(ConsoleFrontRun, AReturningPlayerOpensTheRankingsStepsToTheEndedSeasonAndClaimsItsReward) {
    const std::string steps = kToTheLobby + "show\ntap _masterButton\nwait 3\n"
                              "tap btnNext\nwait 3\ntap btnNext\nwait 3\nshow\n"
                              "tap RankingViewBtn\nwait 2\nshow\nback\nwait 1\n"
                              "tap RewardBtn\nwait 2\nshow\nback\nwait 1\nback\nwait 2\nshow\n"
                              "tap _rankButton\nwait 3\nshow\ntap btnNext\nwait 3\ntap btnNext\nwait 3\nshow\n"
                              "tap PrevSeasonBtn\nwait 3\nshow\ntap RewardedBtn\nwait 3\nshow\nquit\n";
    const std::string out = RunAgainstStub("returning-player.json", steps, "rc_run_ranking", 8000);
    const std::size_t ranking = out.rfind("> tap RankingViewBtn");
    ASSERT_NE(ranking, std::string::npos) << out;
    const std::string cup = out.substr(ranking);
    const std::size_t popup = cup.find("Popup_MasterCupResult");
    ASSERT_NE(popup, std::string::npos) << cup;
    // The player's row on top, the rows of the answer and the update countdown.
    for (const char* line : {"\"Haneul\"", "\"Angler\"", "\"Fisher\"", "\"Lv 40\"", "\"61.2\"", "CM"})
        EXPECT_NE(cup.find(line, popup), std::string::npos) << line << "\n" << cup;
    const std::size_t rewards = cup.find("> tap RewardBtn");
    ASSERT_NE(rewards, std::string::npos) << cup;
    EXPECT_NE(cup.find("Popup_MasterCupRankingRewardInfo", rewards), std::string::npos) << cup;
    EXPECT_NE(cup.find("\"Big Fish rewards\"", rewards), std::string::npos) << cup;
    EXPECT_NE(cup.find("\"x20000\"", rewards), std::string::npos) << cup;

    const std::size_t list = out.rfind("> tap _rankButton");
    ASSERT_NE(list, std::string::npos) << out;
    const std::string seasons = out.substr(list);
    EXPECT_NE(seasons.find("Popup_ContentsTutorial"), std::string::npos) << "its content tutorial first:\n" << seasons;
    const std::size_t page = seasons.find("Ranking_Ui");
    ASSERT_NE(page, std::string::npos) << seasons;
    EXPECT_NE(seasons.find("\"Season 2026\"", page), std::string::npos) << seasons;
    EXPECT_NE(seasons.find("\"182,300\"", page), std::string::npos) << "the running season's leader:\n" << seasons;
    const std::size_t back = seasons.find("> tap PrevSeasonBtn");
    ASSERT_NE(back, std::string::npos) << seasons;
    for (const char* line : {"\"The season has ended.\"", "\"240,500\"", "\"45,230\"", "\"3\""})
        EXPECT_NE(seasons.find(line, back), std::string::npos) << line << "\n" << seasons;
    const std::size_t claim = seasons.find("> tap RewardedBtn");
    ASSERT_NE(claim, std::string::npos) << seasons;
    EXPECT_NE(seasons.find("\"You have claimed the season reward.\"", claim), std::string::npos) << seasons;
    EXPECT_NE(seasons.find("POST /ranking/season/reward 200"), std::string::npos) << seasons;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The new player touches the partner who is not selected, 70002, on the
// lobby's deck as a finger would: the touch goes through its body's box
// collider, and after the double-tap wait the partner menu opens over it;
// the same again closes it; the selected 70001 opens none.
TEST(ConsoleFrontRun, ANewPlayerTouchesTheSecondPartnerAndItsMenuOpensAndCloses) {
    const std::string touch = "up\nwait 0.3\nshow\n";
    const std::string out = RunAgainstStub("new-player.json",
                                           kToTheLobby + "show\n"
                                           "down Body_7011\n" + touch + "down Body_7011\n" + touch +
                                           "down Body_7001\n" + touch + "quit\n",
                                           "rc_partner_touch", 6000);
    const std::size_t first = out.rfind("> down Body_7011");
    ASSERT_NE(first, std::string::npos) << out;
    const std::size_t opened = out.rfind("> down Body_7011", first - 1);
    ASSERT_NE(opened, std::string::npos) << out;
    const std::string open = out.substr(opened, first - opened);
    EXPECT_NE(open.find("(_talkButton)"), std::string::npos) << open;
    EXPECT_NE(open.find("(_changeButton)"), std::string::npos) << open;
    const std::size_t selected = out.rfind("> down Body_7001");
    ASSERT_NE(selected, std::string::npos) << out;
    const std::string closed = out.substr(first, selected - first);
    EXPECT_EQ(closed.find("(_talkButton)"), std::string::npos) << closed;
    const std::string none = out.substr(selected);
    EXPECT_EQ(none.find("(_talkButton)"), std::string::npos) << none;
    EXPECT_EQ(out.find("\n! ", opened), std::string::npos) << "every touch was taken:\n" << out.substr(opened);
}
// The shop, tried as a new player would: the lobby's shop button opens the
// first category on the player's tier tab; the currency category and its
// hook tab show the hook pack with its purchase limit.
TEST(ConsoleFrontRun, ANewPlayerOpensTheShopAndSwitchesCategoriesAndTabs) {
    const std::string steps = kToTheLobby + "show\ntap _shopButton\nwait 3\nshow\n"
                              "tap shopCategory_2\nwait 1\nshow\ntap tabCategory_5\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_shop", 5000);
    const std::size_t tap = out.rfind("> tap _shopButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    const std::size_t page = after.find("Screens: TopInfo > Lobby_Ui > Shop_Ui");
    ASSERT_NE(page, std::string::npos) << after;
    const std::size_t category = after.find("> tap shopCategory_2");
    ASSERT_NE(category, std::string::npos) << after;
    const std::string first = after.substr(page, category - page);
    for (const char* line : {"\"Packages\"", "[x] Packages  (shopCategory_1)", "[ ] Equipment  (shopCategory_5)",
                             "[x] Coins  (tabCategory_11)", "\"Coin Pouch\"", "\"+ 20%\"", "\"Shop\"",
                             "\"10\"  (Amount_0)", "\"50\"  (Amount_0)"})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
    const std::size_t tab = after.find("> tap tabCategory_5");
    ASSERT_NE(tab, std::string::npos) << after;
    const std::string currency = after.substr(category, tab - category);
    for (const char* line : {"\"Currency\"", "[x] Currency  (shopCategory_2)", "[x] Coral  (tabCategory_2)",
                             "\"Coral Sack\"", "\"Ends in 6d ", "image Texture/shop/img_banner_2"})
        EXPECT_NE(currency.find(line), std::string::npos) << line << "\n" << currency;
    const std::string hooks = after.substr(tab);
    for (const char* line : {"[x] Hooks  (tabCategory_5)", "\"Hook Pack\"", "\"Limited 0 / 3\"", "\"500\"  (Amount_0)"})
        EXPECT_NE(hooks.find(line), std::string::npos) << line << "\n" << hooks;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The daily packages, tried as a new player would: the lobby's daily package
// button opens the offer of both packages, each with its texts and its buy
// button, and its close button goes back to the lobby.
TEST(ConsoleFrontRun, ANewPlayerOpensTheDailyPackagesAndClosesThem) {
    const std::string steps = kToTheLobby + "show\ntap _dailyPackageButton\nwait 3\nshow\n"
                              "tap closeBtn\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_daily", 5000);
    const std::size_t tap = out.rfind("> tap _dailyPackageButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    const std::size_t popup = after.find("Screens: TopInfo > Lobby_Ui > Popup_Shop_Daily");
    ASSERT_NE(popup, std::string::npos) << after;
    const std::size_t close = after.find("> tap closeBtn");
    ASSERT_NE(close, std::string::npos) << after;
    const std::string offer = after.substr(popup, close - popup);
    for (const char* line : {"\"Daily Pearls\"", "\"30 pearls every day for 30 days.\"", "Buy  (purchaseBtn1)",
                             "\"Daily Pearls Plus\"", "Buy  (purchaseBtn2)", "Close  (closeBtn)"})
        EXPECT_NE(offer.find(line), std::string::npos) << line << "\n" << offer;
    EXPECT_NE(after.find("Screens: TopInfo > Lobby_Ui\n", close), std::string::npos) << after.substr(close);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The partner room, tried as a new player would: the lobby's partner button
// (the room's content tutorial first), a tap on the figure opens its option
// buttons and its close closes them, the first naming of the partner typed
// into the name popup; back in the lobby the second partner is made the
// selected one from its figure's menu, and her theme plays.
TEST(ConsoleFrontRun, ANewPlayerNamesThePartnerInTheRoomAndPicksTheOtherInTheLobby) {
    const std::string steps = kToTheLobby + "tap _partnerButton\nwait 2\ntap btnNext\nwait 1\ntap btnNext\nwait 1\nshow\n"
                              "tap _partnerClickBtn\nwait 1\nshow\ntap _optionCloseBtn\nwait 1\n"
                              "tap _partnerRenameBtn\nwait 1\nshow\ntype input Marina\ntap BtnOk\nwait 2\nshow\n"
                              "tap _statusBtn\nwait 1\nshow\nback\nwait 1\ntap _changePartnerBtn\nwait 1\ntap _nextBtn\nwait 1\nshow\n"
                              "tap _closeBtn\nwait 1\nback\nwait 2\ndown Body_7011\nup\nwait 0.3\nshow\ntap _changeButton\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_partner_room", 8000);
    const std::size_t open = out.rfind("> tap _partnerButton");
    ASSERT_NE(open, std::string::npos) << out;
    const std::string after = out.substr(open);
    EXPECT_NE(after.find("Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_ContentsTutorial"), std::string::npos) << after;
    const std::size_t figure = after.find("> tap _partnerClickBtn");
    ASSERT_NE(figure, std::string::npos) << after;
    const std::string room = after.substr(0, figure);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui\n", "\"Quenna\"", "\"Lv 1\"", "Rename  (_partnerRenameBtn)",
                             "Change  (_changePartnerBtn)", "Fish bowl  (_fishBowlOpenBtn)", "Music: BGM_Theme_70001"})
        EXPECT_NE(room.find(line), std::string::npos) << line << "\n" << room;
    const std::size_t close = after.find("> tap _optionCloseBtn");
    ASSERT_NE(close, std::string::npos) << after;
    const std::string options = after.substr(figure, close - figure);
    for (const char* line : {"Cheer  (_cheerBtn)", "Gift  (_giftBtn)", "Costume  (_clothBtn)", "Skill  (_skillBtn)",
                             "Sounds: VC_Touch_70001"})
        EXPECT_NE(options.find(line), std::string::npos) << line << "\n" << options;
    EXPECT_EQ(options.find("(_partnerRenameBtn)"), std::string::npos) << "the options show alone:\n" << options;
    const std::size_t name = after.find("> tap _partnerRenameBtn");
    const std::size_t ok = after.find("> tap BtnOk");
    ASSERT_NE(name, std::string::npos) << after;
    ASSERT_NE(ok, std::string::npos) << after;
    const std::string popup = after.substr(name, ok - name);
    for (const char* line : {"Popup_InputPartnerName", "\"A name of 2 to 12 characters.\"", "\"0\"", "~ input \"Marina\""})
        EXPECT_NE(popup.find(line), std::string::npos) << line << "\n" << popup;
    const std::size_t status = after.find("> tap _statusBtn", ok);
    ASSERT_NE(status, std::string::npos) << after;
    EXPECT_NE(after.substr(ok, status - ok).find("\"Marina\""), std::string::npos) << after.substr(ok, status - ok);
    const std::size_t change = after.find("> tap _changePartnerBtn", status);
    ASSERT_NE(change, std::string::npos) << after;
    const std::string statusPopup = after.substr(status, change - status);
    for (const char* line : {"Popup_PartnerStatus", "\"Partner abilities\"", "\"From costumes\"", "All abilities  (_allStatusViewBtn)"})
        EXPECT_NE(statusPopup.find(line), std::string::npos) << line << "\n" << statusPopup;
    const std::size_t back = after.find("> back", after.find("> tap _closeBtn", change));
    ASSERT_NE(back, std::string::npos) << after;
    const std::string changePopup = after.substr(change, back - change);
    for (const char* line : {"Popup_PartnerChange", "\"Lirabel\"", "Select  (_selectBtn)", "Next  (_nextBtn)  - off"})
        EXPECT_NE(changePopup.find(line), std::string::npos) << line << "\n" << changePopup;
    const std::size_t pick = after.find("> tap _changeButton");
    ASSERT_NE(pick, std::string::npos) << after;
    EXPECT_NE(after.substr(back, pick - back).find("Change  (_changeButton)"), std::string::npos) << after.substr(back, pick - back);
    const std::string picked = after.substr(pick);
    EXPECT_NE(picked.find("Music: BGM_Theme_70002"), std::string::npos) << picked;
    EXPECT_NE(picked.find("Partner_Btn_70002"), std::string::npos) << picked;
    EXPECT_EQ(picked.find("(_changeButton)"), std::string::npos) << "the menu closes over the selected partner:\n" << picked;
    EXPECT_EQ(after.find("\n! "), std::string::npos) << "every tap was taken:\n" << after;
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    for (const char* line : {"\nPOST /contentstutoriastate 200\n", "\nPOST /partner/nameChange 200\n",
                             "\nPOST /partner/partnerChange 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
    EXPECT_EQ(stub.find(" 404"), std::string::npos) << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The console guide's partner fishing road, as a player at level ten would tap it
// against the level-ten scenario: the lobby's partner fishing button, its
// content tutorial tapped through, the waiting catch beside a new cast at
// two multiples, the cast's countdown waited out, the first result collected
// into its popup and the catch sold.
TEST(ConsoleFrontRun, ATenthLevelPlayerSendsAPartnerFishingAndSellsTheCatch) {
    const std::string steps = kToTheLobby + "tap _partnerFishingButton\nwait 3\ntap btnNext\nwait 1\ntap btnNext\nwait 2\n"
                              "show\ntap _upButton\nwait 1\ntap _castButton\nwait 2\nshow\nwait 22\nshow\n"
                              "tap _resultButton\nwait 2\nshow\ntap _sellButton\nwait 2\nshow\ntap btnOk\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_partner_fishing", 8000);
    const auto between = [&out](const std::string& from, const std::string& to) {
        const std::size_t a = out.rfind(from);
        const std::size_t b = to.empty() ? std::string::npos : out.find(to, a == std::string::npos ? 0 : a);
        return a == std::string::npos ? std::string() : out.substr(a, b == std::string::npos ? std::string::npos : b - a);
    };
    const std::string opened = between("> tap _partnerFishingButton", "> tap _upButton");
    ASSERT_NE(opened.find("Screens: TopInfo > Lobby_Ui > Popup_PartnerFishing > Popup_ContentsTutorial"), std::string::npos)
        << "its content tutorial first:\n" << opened;
    for (const char* line : {"\"Willow Bend\"", "\"Rods free\"\n  \"2/3\"", "\"Tickets\"\n  \"1\"", "Result  (_resultButton)",
                             "Cast  (_castButton)"})
        EXPECT_NE(opened.find(line), std::string::npos) << line << "\n" << opened;

    const std::string cast = between("> tap _castButton", "> wait 22");
    EXPECT_NE(cast.find("(_timeText)"), std::string::npos) << "the new fishing counts down:\n" << cast;
    EXPECT_NE(cast.find("\"Rods free\"\n  \"1/3\""), std::string::npos) << cast;
    const std::string ended = between("> wait 22", "> tap _resultButton");
    const std::size_t first = ended.rfind("Result  (_resultButton)");
    ASSERT_NE(first, std::string::npos) << ended;
    EXPECT_NE(ended.rfind("Result  (_resultButton)", first - 1), std::string::npos) << "both wait to be collected:\n" << ended;

    const std::string result = between("> tap _resultButton", "> tap _sellButton");
    for (const char* line : {"Popup_PartnerFishingResult (popup)", "\"River Carp\"", "\"30.50 cm\"", "\"+ 15 (+3)\"",
                             "\"+ 100 (+20)\"", "\"Quenna\"", "\"x2\"  (_amountText)", "Sell  (_sellButton)"})
        EXPECT_NE(result.find(line), std::string::npos) << line << "\n" << result;
    const std::string sold = between("> tap _sellButton", "> tap btnOk");
    EXPECT_NE(sold.find("Popup_LandingFishHandleResult (popup)"), std::string::npos) << sold;
    EXPECT_NE(sold.find("\"100\""), std::string::npos) << "the coins the sale brought:\n" << sold;
    const std::string back = between("> tap btnOk", "");
    EXPECT_NE(back.find("Screens: TopInfo > Lobby_Ui > Popup_PartnerFishing\n"), std::string::npos) << back;
    EXPECT_NE(back.find("\"Rods free\"\n  \"2/3\""), std::string::npos) << "the collected fishing's rod is free:\n" << back;
    EXPECT_NE(out.find("POST /partner/sell 200"), std::string::npos) << out;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The console guide's reinforcement road, tried as a player would with the
// level-ten scenario: the bag from the lobby (its guide tapped through), the
// equipped Reed Rod's detail, Reinforce, an attempt that fails (the River
// Stone spent all the same), one that succeeds (+1), and back to the rod's
// detail with its badge and the coins the answers left.
TEST(ConsoleFrontRun, APlayerReinforcesTheRodThroughAFailAndASuccess) {
    const std::string steps = kToTheLobby + "tap _tackleButton\nwait 3\ntap btnNext\nwait 2\ntap btnNext\nwait 2\n"
                              "tap InventoryListUnit_0\nwait 2\ntap btnReinforce\nwait 2\nshow\n"
                              "tap btnReinforce\nwait 3\nshow\ntap btnOk\nwait 2\nshow\n"
                              "tap btnReinforce\nwait 3\nshow\ntap btnOk\nwait 2\nback\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_reinforce", 8000);
    const std::size_t open = out.find("> tap btnReinforce");
    ASSERT_NE(open, std::string::npos) << out;
    const std::size_t fail = out.find("> tap btnReinforce", open + 1);
    ASSERT_NE(fail, std::string::npos) << out;
    const std::string popup = out.substr(open, fail - open);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Inventory_Ui > Popup_ItemReinforce", "\"Reed Rod\"",
                             "Materials  (Button_Tab_on_0)", "Coral  (Button_Tab_off_1)", "Coupon  (Button_Tab_off_2)",
                             "\"1\"  (textPricePearl)", "\"300\"  (textPriceCoin)", "\"10/1\"  (textItemCount)",
                             "\"Success rate 88%\"", "Reinforce  (btnReinforce)\n"})
        EXPECT_NE(popup.find(line), std::string::npos) << line << "\n" << popup;
    const std::size_t again = out.find("> tap btnOk", fail);
    ASSERT_NE(again, std::string::npos) << out;
    const std::string failed = out.substr(fail, again - fail);
    for (const char* line : {"Popup_ItemReinforceResult", "\"Fail\"", "\"+0\""})
        EXPECT_NE(failed.find(line), std::string::npos) << line << "\n" << failed;
    const std::size_t success = out.find("> tap btnReinforce", again);
    ASSERT_NE(success, std::string::npos) << out;
    EXPECT_NE(out.substr(again, success - again).find("\"9/1\"  (textItemCount)"), std::string::npos)
        << "the stone spent on the fail\n" << out.substr(again, success - again);
    const std::size_t closed = out.find("> tap btnOk", success);
    ASSERT_NE(closed, std::string::npos) << out;
    const std::string succeeded = out.substr(success, closed - success);
    for (const char* line : {"Popup_ItemReinforceResult", "\"Success\"", "\"+1\"", "image effect"})
        EXPECT_NE(succeeded.find(line), std::string::npos) << line << "\n" << succeeded;
    const std::size_t back = out.find("> back", closed);
    ASSERT_NE(back, std::string::npos) << out;
    const std::string detail = out.substr(back);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Inventory_Ui > Popup_CommonItemInfo", "\"+1\"  (Text_ItemReinforce)",
                             "\"Coin\"\n  \"900\"", "\"Pearl\"\n  \"58\""})
        EXPECT_NE(detail.find(line), std::string::npos) << line << "\n" << detail;
    const std::size_t log = out.find("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    const std::size_t first = stub.find("POST /item/reinforce 200");
    ASSERT_NE(first, std::string::npos) << stub;
    EXPECT_NE(stub.find("POST /item/reinforce 200", first + 1), std::string::npos) << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The free rewards, tried as a new player would: the lobby's entry offers
// them (the prelude closes them), the lobby's button opens them again, and
// an ad watched for coral brings the coral the server gives to the bar.
TEST(ConsoleFrontRun, ANewPlayerWatchesAnAdForCoralFromTheFreeRewards) {
    const std::string steps =
        kToTheLobby + "tap _adRewardButton\nwait 1\nshow\ntap CoralBtn\nwait 3\nshow\ntap btnOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_adcoral", 5000);
    // The entry's offers, closed by the prelude's last tap.
    const std::size_t closed = out.rfind("> tap CloseBtn");
    ASSERT_NE(closed, std::string::npos) << out;
    EXPECT_NE(out.rfind("Screens: TopInfo > Lobby_Ui > Popup_Shop_AD", closed), std::string::npos) << out;
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui\n", closed), std::string::npos) << out.substr(closed);
    const std::size_t tap = out.rfind("> tap _adRewardButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::size_t watch = out.find("> tap CoralBtn", tap);
    ASSERT_NE(watch, std::string::npos) << out.substr(tap);
    const std::string offers = out.substr(tap, watch - tap);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_Shop_AD", "Watch an ad for coral  (CoralBtn)",
                             "Watch an ad for goods  (CPBtn)", "Daily ad reward 1  (Daily1ADBtn)",
                             "Daily ad reward 2  (Daily2ADBtn)", "\"Coral\"\n  \"12\""})
        EXPECT_NE(offers.find(line), std::string::npos) << line << "\n" << offers;
    const std::size_t ok = out.find("> tap btnOk", watch);
    ASSERT_NE(ok, std::string::npos) << out.substr(watch);
    // The reward popup says what came; the bar counts it.
    const std::string reward = out.substr(watch, ok - watch);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_Shop_AD > Popup_PartnerlReward",
                             "\"Coral\"\n  \"x5\"", "\"Coral\"\n  \"17\""})
        EXPECT_NE(reward.find(line), std::string::npos) << line << "\n" << reward;
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > Popup_Shop_AD\n", ok), std::string::npos) << out.substr(ok);
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    EXPECT_NE(out.find("\nPOST /user/advetise/reward 200\n", log), std::string::npos) << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The first river's next mission, tried as a new player would: the missions
// opened from the lobby tell that the first river's mission is done and the
// next one waits; at stage 501's first cast its story is told, tapped
// through, and its detail's Accept takes it on.
TEST(ConsoleFrontRun, ANewPlayerTapsThroughTheNextMissionsStoryAndAcceptsIt) {
    std::string steps = kToTheLobby + "tap _missionButton\nwait 2\ntap Button_Close\nwait 1\ntap _fishingButton\nwait 3\n"
                                      "tap slotMap_1\nwait 1\ntap btnStartGame\nwait 15\n";
    for (int line = 0; line < 5; ++line) steps += "tap Button_Next\nwait 1\n";
    steps += "tap Button_Accept\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_accept", 8000);
    ASSERT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
    const std::size_t start = out.rfind("> tap btnStartGame");
    ASSERT_NE(start, std::string::npos) << out;
    const std::size_t accept = out.find("> tap Button_Accept", start);
    ASSERT_NE(accept, std::string::npos) << out.substr(start);
    const std::string story = out.substr(start, accept - start);
    EXPECT_NE(story.find("Screens: TopInfo > InGame_Ui > Popup_MissionStageStory"), std::string::npos) << story;
    EXPECT_NE(story.find("Welcome to the river, Rowan!"), std::string::npos) << story;
    // The story's end opens the waiting mission's detail.
    const std::size_t detail = story.rfind("Screens: TopInfo > InGame_Ui > Popup_MissionStageInfo");
    ASSERT_NE(detail, std::string::npos) << story;
    for (const char* line : {"\"The Silver One\"", "\"(0 / 2)\"", "Accept  (Button_Accept)"})
        EXPECT_NE(story.find(line, detail), std::string::npos) << line << "\n" << story.substr(detail);
    // Accepted: the page shows it as its stage mission.
    const std::string after = out.substr(accept);
    const std::size_t page = after.find("Screens: TopInfo > InGame_Ui\n");
    ASSERT_NE(page, std::string::npos) << after;
    EXPECT_NE(after.find("Stage mission  (Button_stageMissionInfo)\n  \"The Silver One\"", page), std::string::npos)
        << after.substr(page);
    const std::string stub = out.substr(out.rfind("== stub.log =="));
    for (const char* line : {"\nPOST /mission 200\n", "\nPOST /mission/accept 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
}

// A daily package bought as a new player would: the offer shows the store's
// prices, the buy goes through the store and the server's payment (the run's
// store lists the bundled products; the stub settles the payment), the
// thanks show, and once closed the package counts its days.
TEST(ConsoleFrontRun, ANewPlayerBuysTheFirstDailyPackage) {
    const std::string steps = kToTheLobby + "tap _dailyPackageButton\nwait 3\nshow\ntap purchaseBtn1\nwait 5\nshow\n"
                              "tap btnBlindOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_buy_daily", 5000);
    const std::size_t open = out.rfind("> tap _dailyPackageButton");
    ASSERT_NE(open, std::string::npos) << out;
    const std::size_t buy = out.find("> tap purchaseBtn1", open);
    ASSERT_NE(buy, std::string::npos) << out.substr(open);
    const std::string offer = out.substr(open, buy - open);
    for (const char* line : {"[1] Buy  (purchaseBtn1)\n  \"$0.99\"", "[2] Buy  (purchaseBtn2)\n  \"$2.99\""})
        EXPECT_NE(offer.find(line), std::string::npos) << line << "\n" << offer;
    const std::size_t close = out.find("> tap btnBlindOk", buy);
    ASSERT_NE(close, std::string::npos) << out.substr(buy);
    const std::string bought = out.substr(buy, close - buy);
    EXPECT_NE(bought.find("Screens: TopInfo > Lobby_Ui > Popup_Shop_Daily > Popup_Lobby"), std::string::npos) << bought;
    EXPECT_NE(bought.find("\"Thank you for your purchase.\""), std::string::npos) << bought;
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string after = out.substr(close, log - close);
    for (const char* line : {"Buy  (purchaseBtn1)  - off\n  \"30 days left\"", "[2] Buy  (purchaseBtn2)\n  \"$2.99\""})
        EXPECT_NE(after.find(line), std::string::npos) << line << "\n" << after;
    const std::string stub = out.substr(log);
    EXPECT_NE(stub.find("POST /shop/v2/buy 200\nPOST /payment/validate 200\nPOST /payment/paid 200\nPOST /shop/v2/dsp 200"),
              std::string::npos)
        << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The questions a new player meets read as sentences: the back key in the
// lobby asks to leave the game, the account link asks before linking, and
// the free radar's ad gives its rewards without a word about a clear.
TEST(ConsoleFrontRun, ANewPlayerReadsPlainQuestionsAtTheBackKeyTheAccountLinkAndTheFreeRadar) {
    const std::string steps = kToTheLobby + "back\nwait 1\nshow\nback\nwait 1\ntap _googleButton\nwait 1\nshow\n"
                              "back\nwait 1\ntap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\ntap btnStartGame\nwait 15\n" +
                              std::string(kFirstCastStory) + "tap Button_radarAds\nwait 5\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_questions", 8000);
    ASSERT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
    const std::size_t back = out.find("> back\nScene: Lobby");
    ASSERT_NE(back, std::string::npos) << out;
    const std::size_t google = out.find("> tap _googleButton", back);
    ASSERT_NE(google, std::string::npos) << out.substr(back);
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > Popup_Lobby\n\n== Popup_Lobby (popup) ==\n  [1] btnBlindCancel\n"
                       "  \"Notice\"\n  \"Leave the game?\"\n  [2] Cancel  (btnCancel)\n  [3] OK  (btnOk)\n"),
              std::string::npos)
        << out;
    const std::size_t fishing = out.find("> tap _fishingButton", google);
    ASSERT_NE(fishing, std::string::npos) << out.substr(google);
    const std::string link = out.substr(google, fishing - google);
    EXPECT_NE(link.find("\"Link this game to your Google account? Your progress will be kept with it.\""),
              std::string::npos)
        << link;
    const std::size_t radar = out.find("> tap Button_radarAds", fishing);
    ASSERT_NE(radar, std::string::npos) << out.substr(fishing);
    const std::string reward = out.substr(radar);
    EXPECT_NE(reward.find("\"Here are your rewards.\""), std::string::npos) << reward;
    for (const char* old : {"Exit Info", "Login Warning", "Cleared!"})
        EXPECT_EQ(out.find(old), std::string::npos) << old << "\n" << out;
}

// Both daily packages bought one after the other: each is its own payment,
// so the second is validated and delivered as the first was (not answered as
// a receipt already known and delivered before), its thanks show and both
// count their days.
TEST(ConsoleFrontRun, ANewPlayerBuysBothDailyPackagesEachWithItsThanks) {
    const std::string steps = kToTheLobby + "tap _dailyPackageButton\nwait 3\ntap purchaseBtn1\nwait 5\n"
                              "tap btnBlindOk\nwait 1\ntap purchaseBtn2\nwait 5\nshow\ntap btnBlindOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_buy_both_daily", 6000);
    ASSERT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
    const std::size_t second = out.rfind("> tap purchaseBtn2");
    ASSERT_NE(second, std::string::npos) << out;
    const std::size_t close = out.find("> tap btnBlindOk", second);
    ASSERT_NE(close, std::string::npos) << out.substr(second);
    const std::string bought = out.substr(second, close - second);
    EXPECT_NE(bought.find("\"Thank you for your purchase.\""), std::string::npos) << bought;
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string after = out.substr(close, log - close);
    for (const char* line : {"Buy  (purchaseBtn1)  - off\n  \"30 days left\"", "Buy  (purchaseBtn2)  - off\n  \"30 days left\""})
        EXPECT_NE(after.find(line), std::string::npos) << line << "\n" << after;
    const std::string stub = out.substr(log);
    EXPECT_EQ(Count(stub, "POST /payment/paid 200"), 2u) << stub;
    EXPECT_EQ(Count(stub, "POST /shop/v2/dsp 200"), 3u) << "the lobby's reading and one after each purchase\n" << stub;
}

// A buy in the shop as a new player would: the hook pack's detail shows its
// price, Buy spends the coins, the thanks show, and the page counts the
// purchase ("Limited 1 / 3"), the top bar the coins and hooks.
TEST(ConsoleFrontRun, ANewPlayerBuysTheHookPackInTheShop) {
    const std::string steps = kToTheLobby + "tap _shopButton\nwait 3\ntap shopCategory_2\nwait 1\ntap tabCategory_5\n"
                              "wait 1\ntap _infoButton\nwait 1\nshow\ntap Button_Buy\nwait 3\ntap btnBlindOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_buy_hooks", 5000);
    const std::size_t info = out.rfind("> tap _infoButton");
    ASSERT_NE(info, std::string::npos) << out;
    const std::size_t buy = out.find("> tap Button_Buy", info);
    ASSERT_NE(buy, std::string::npos) << out.substr(info);
    const std::string detail = out.substr(info, buy - info);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Shop_Ui > Popup_CommonItemInfo", "\"500\"  (Amount_0)",
                             "Buy  (Button_Buy)"})
        EXPECT_NE(detail.find(line), std::string::npos) << line << "\n" << detail;
    const std::size_t close = out.find("> tap btnBlindOk", buy);
    ASSERT_NE(close, std::string::npos) << out.substr(buy);
    EXPECT_NE(out.substr(buy, close - buy).find("\"Thank you for your purchase.\""), std::string::npos)
        << out.substr(buy, close - buy);
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string after = out.substr(close, log - close);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Shop_Ui\n", "\"Hook Pack\"", "\"Limited 1 / 3\"",
                             "\"Coin\"\n  \"1000\"", "\"Hook\"\n  \"28\""})
        EXPECT_NE(after.find(line), std::string::npos) << line << "\n" << after;
    EXPECT_NE(out.substr(log).find("POST /shop/v2/buy 200"), std::string::npos);
    EXPECT_EQ(out.substr(log).find("POST /payment/validate"), std::string::npos) << "coins need no store";
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The supply boxes, tried as a new user of the level-ten scenario would: the
// lobby's box button lists the two kinds (after the box's guide), the first
// selected; its opening shows three cards, two face down; reveal all turns
// them up and makes the button open the next box, which opens the same
// kind again; after the last one the button is off and OK goes back to the
// list, which has the other kind left.
TEST(ConsoleFrontRun, ALevelTenPlayerOpensASupplyBoxRevealsItAndOpensTheNext) {
    const std::string steps = kToTheLobby + "tap _supplyBoxButton\nwait 2\ntap btnNext\nwait 2\ntap btnNext\nwait 2\nshow\n"
                              "tap _openBtn\nwait 2\nshow\ntap _allViewBtn\nwait 2\nshow\n"
                              "tap _allViewBtn\nwait 2\ntap _allViewBtn\nwait 2\nshow\ntap _okBtn\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_boxes", 8000);
    const std::size_t tap = out.rfind("> tap _supplyBoxButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    const std::size_t open = after.find("> tap _openBtn");
    ASSERT_NE(open, std::string::npos) << after;
    const std::string list = after.substr(0, open);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_SupplyBox\n", "\"2\"  (_cntText)", "\"1\"  (_cntText)",
                             "Select  (_selectBtn_0)", "Contents  (_infoIconBtn_1)", "Open  (_openBtn)"})
        EXPECT_NE(list.find(line), std::string::npos) << line << "\n" << list;
    const std::size_t reveal = after.find("> tap _allViewBtn", open);
    ASSERT_NE(reveal, std::string::npos) << after;
    const std::string cards = after.substr(open, reveal - open);
    for (const char* line : {"\"Wooden Supply Box\"", "\"3\"  (_cnt)", "?  (_imgOpenBtn_1)\n", "Reveal all  (_allViewBtn)",
                             "OK  (_okBtn)  - off"})
        EXPECT_NE(cards.find(line), std::string::npos) << line << "\n" << cards;
    const std::size_t next = after.find("> tap _allViewBtn", reveal + 1);
    ASSERT_NE(next, std::string::npos) << after;
    const std::string revealed = after.substr(reveal, next - reveal);
    for (const char* line : {"\"400\"  (_cnt)", "Open the next  (_allViewBtn)\n", "OK  (_okBtn)\n"})
        EXPECT_NE(revealed.find(line), std::string::npos) << line << "\n" << revealed;
    const std::size_t ok = after.find("> tap _okBtn");
    ASSERT_NE(ok, std::string::npos) << after;
    const std::string last = after.substr(next, ok - next);
    EXPECT_NE(last.find("Open the next  (_allViewBtn)  - off"), std::string::npos) << last;
    const std::string back = after.substr(ok);
    EXPECT_EQ(back.find("_allViewBtn"), std::string::npos) << back;
    EXPECT_NE(back.find("Select  (_selectBtn_0)"), std::string::npos) << back;
    EXPECT_EQ(back.find("(_selectBtn_1)"), std::string::npos) << "one kind is left\n" << back;
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    std::size_t opens = 0;
    for (std::size_t at = stub.find("POST /shop/buyRealease 200"); at != std::string::npos;
         at = stub.find("POST /shop/buyRealease 200", at + 1))
        ++opens;
    EXPECT_EQ(opens, 2u) << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The grade shop, tried as a new user of the level-ten scenario would: the
// lobby's button opens it after its list was read (and its guide), with the
// time left and five redraws; a redraw asks first, the video plays and the
// list comes again with one redraw less; an entry's detail buys it, the
// thanks are closed and the entry shows sold out.
TEST(ConsoleFrontRun, ALevelTenPlayerRedrawsTheGradeShopAfterAVideoAndBuysAnEntry) {
    const std::string steps = kToTheLobby + "tap _gradeShopButton\nwait 2\ntap btnNext\nwait 2\ntap btnNext\nwait 1\nshow\n"
                              "tap _refreshButton\nwait 1\ntap _okButton\nwait 3\nshow\n"
                              "tap _infoButton_0\nwait 1\ntap Button_Buy\nwait 2\ntap btnBlindOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_grade", 8000);
    const std::size_t tap = out.rfind("> tap _gradeShopButton");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    const std::size_t redraw = after.find("> tap _refreshButton");
    ASSERT_NE(redraw, std::string::npos) << after;
    const std::string first = after.substr(0, redraw);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_GradeShop\n", "\"(5/5)\"", "Redraw  (_refreshButton)",
                             "\"3000 Coin\"", "\"Grade 3\"", "Info  (_infoButton_0)"})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
    const std::size_t buy = after.find("> tap _infoButton_0");
    ASSERT_NE(buy, std::string::npos) << after;
    const std::string redrawn = after.substr(redraw, buy - redraw);
    for (const char* line : {"Popup_ConfirmConsumption", "\"Watch a video to draw a new list?\"", "\"(4/5)\""})
        EXPECT_NE(redrawn.find(line), std::string::npos) << line << "\n" << redrawn;
    const std::size_t closed = after.find("> tap btnBlindOk");
    ASSERT_NE(closed, std::string::npos) << after;
    EXPECT_NE(after.substr(buy, closed - buy).find("\"Thank you for your purchase.\""), std::string::npos)
        << after.substr(buy, closed - buy);
    const std::string sold = after.substr(closed);
    const std::size_t capsule = sold.find("\"Tension Capsule\"");
    ASSERT_NE(capsule, std::string::npos) << sold;
    EXPECT_NE(sold.find("image sold_out", capsule), std::string::npos) << sold;
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    for (const char* line : {"\nPOST /shop/readGradeItem 200\n", "\nPOST /shop/refreshGradeShop 200\n",
                             "\nPOST /shop/buyGradeItem 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The fish tank as a new player reaches it: the lobby's fish tank button, the
// tank's content tutorial tapped through, the fish list opened, a fish
// selected and locked, the grown fish sold after the ad, a drag in enjoy
// mode, and back to the lobby.
TEST(ConsoleFrontRun, ANewPlayerVisitsTheFishTankLocksAFishSellsTheGrownOnesAfterAnAdAndGoesBack) {
    const std::string out = RunAgainstStub(
        "new-player.json",
        kToTheLobby + "tap _fishTankButton\nwait 3\ntap btnNext\nwait 1\ntap btnNext\nwait 1\ntap _slideButton\nwait 1\n"
                      "tap slot1\nwait 1\ntap _lockButton\nwait 1\ntap _sellMaxGrowthFishButton\nwait 1\ntap _adsButton\n"
                      "wait 3\ntap btnBlindOk\nwait 1\ntap _enjoyButton\nwait 1\ndown 800 300\nhold 0.5\nup 200 300\nwait 1\n"
                      "tap _enjoyButton\nwait 1\ntap _backButton\nwait 3\nquit\n",
        "rc_tankrun", 8000);
    const std::size_t enter = out.find("> tap _fishTankButton\nScene: FishTank\nScreens: TopInfo > FishTank_Ui > Popup_ContentsTutorial");
    ASSERT_NE(enter, std::string::npos) << out;
    const std::size_t list = out.find("> tap _slideButton", enter);
    ASSERT_NE(list, std::string::npos) << out.substr(enter);
    const std::size_t select = out.find("> tap slot1", list);
    ASSERT_NE(select, std::string::npos) << out.substr(list);
    // The page under the tutorial: the representative tank's name, its count, the sale buttons.
    const std::string page = out.substr(enter, list - enter);
    for (const char* line : {"\"Clear Tank\"", "\"3/10\"  (textFishCount)", "Sell grown fish  (_sellMaxGrowthFishButton)",
                             "Fish list  (_slideButton)", "Enjoy  (_enjoyButton)", "\"Fish Tank\""})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    // The opened list: three fish, seven empty slots and the add-slot cell.
    const std::string cells = out.substr(list, select - list);
    for (const char* line : {"River Carp  (slot0)", "Silver Dace  (slot1)", "Stone Loach  (slot2)", "Empty slot  (slot9)  - off",
                             "Add slots  (slot10)  - off"})
        EXPECT_NE(cells.find(line), std::string::npos) << line << "\n" << cells;
    const std::size_t lock = out.find("> tap _lockButton", select);
    ASSERT_NE(lock, std::string::npos) << out.substr(select);
    const std::string detail = out.substr(select, lock - select);
    EXPECT_NE(detail.find("\"Silver Dace\"\n  \"0:00:"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Sell  (_sellButton)\n"), std::string::npos) << detail;
    const std::size_t sale = out.find("> tap _sellMaxGrowthFishButton", lock);
    ASSERT_NE(sale, std::string::npos) << out.substr(lock);
    const std::string locked = out.substr(lock, sale - lock);
    EXPECT_NE(locked.find("Move  (_changeFishTankButton)  - off"), std::string::npos) << locked;
    EXPECT_NE(locked.find("Sell  (_sellButton)  - off"), std::string::npos) << locked;
    // One grown fish that is not locked, its price and the tank's bonus; then the ad and the sale.
    const std::size_t ad = out.find("> tap _adsButton", sale);
    ASSERT_NE(ad, std::string::npos) << out.substr(sale);
    const std::string popup = out.substr(sale, ad - sale);
    for (const char* line : {"Screens: TopInfo > FishTank_Ui > Popup_FishTankSellFish", "\"1 fully grown fish\"",
                             "\"90\"  (Amount)", "Sell after an ad  (_adsButton)"})
        EXPECT_NE(popup.find(line), std::string::npos) << line << "\n" << popup;
    EXPECT_NE(out.find("\"Sold! The coins are yours.\"", ad), std::string::npos) << out.substr(ad);
    // Enjoy mode hides the widgets but its own button.
    const std::size_t enjoy = out.find("> tap _enjoyButton", ad);
    ASSERT_NE(enjoy, std::string::npos) << out.substr(ad);
    const std::size_t drag = out.find("> down 800 300", enjoy);
    ASSERT_NE(drag, std::string::npos) << out.substr(enjoy);
    const std::string enjoying = out.substr(enjoy, drag - enjoy);
    EXPECT_NE(enjoying.find("Enjoy  (_enjoyButton)"), std::string::npos) << enjoying;
    EXPECT_EQ(enjoying.find("(_sellAllFishButton)"), std::string::npos) << enjoying;
    EXPECT_NE(out.find("> tap _backButton\nScene: Lobby\nScreens: TopInfo > Lobby_Ui", drag), std::string::npos)
        << out.substr(drag);
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    for (const char* line : {"\nPOST /fishTank/lock 200\n", "\nPOST /fishTank/sells 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The console guide's skill page road: the room's figure, its skill button, the
// page with the passive row, the active and automatic skills and their buffs
// with the levels that open them, and the close back to the room.
TEST(ConsoleFrontRun, ANewPlayerOpensThePartnersSkillsFromHerFigure) {
    const std::string steps = kToTheLobby + "tap _partnerButton\nwait 2\ntap btnNext\nwait 1\ntap btnNext\nwait 1\n"
                              "tap _partnerClickBtn\nwait 1\ntap _skillBtn\nwait 1\nshow\ntap _closeBtn\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_partner_skills", 6000);
    const std::size_t open = out.rfind("> tap _skillBtn");
    ASSERT_NE(open, std::string::npos) << out;
    const std::size_t close = out.find("> tap _closeBtn", open);
    ASSERT_NE(close, std::string::npos) << out;
    const std::string page = out.substr(open, close - open);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerSkill", "\"Passive skills\"",
                             "image Partner_Passive_301", "<Partner_Active_501>  (_activeBtn)", "image Partner_ActiveBuff_701", "\"S. Lv 2\"",
                             "(_autoBtn)", "image Partner_AutoBuff_801", "Close  (_closeBtn)"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    EXPECT_NE(out.find("Screens: TopInfo > Lobby_Ui > Partner_Ui\n", close), std::string::npos) << out.substr(close);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The console guide's skill detail road: from the skill page the active skill's
// detail, its raise for 500 coins and two River Stones, the next level out
// of reach, and back to the page with the new level.
TEST(ConsoleFrontRun, ANewPlayerRaisesHerPartnersActiveSkill) {
    const std::string steps = kToTheLobby + "tap _partnerButton\nwait 2\ntap btnNext\nwait 1\ntap btnNext\nwait 1\n"
                              "tap _partnerClickBtn\nwait 1\ntap _skillBtn\nwait 1\ntap _activeBtn\nwait 1\nshow\n"
                              "tap skillEnhanceBtn\nwait 2\nshow\nback\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_skill_detail", 8000);
    const std::size_t open = out.rfind("> tap _activeBtn");
    ASSERT_NE(open, std::string::npos) << out;
    const std::size_t raise = out.find("> tap skillEnhanceBtn", open);
    ASSERT_NE(raise, std::string::npos) << out;
    const std::size_t back = out.find("> back", raise);
    ASSERT_NE(back, std::string::npos) << out;
    const std::string before = out.substr(open, raise - open);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerSkill > Popup_PartnerSkillDetail",
                             "\"Active skill\"", "\"Reed Lance\"", "\"Lv 0\"", "\"Lv 1\"",
                             "\"Deals 400 damage and causes Bleeding. Bleeding: damage over time.\"",
                             "\"500\"  (consumeAmountText)", "3/2  (materialCell_0)", "Lv 2  (buffCell_0)",
                             "Enhance  (skillEnhanceBtn)\n", "\"1500\""})
        EXPECT_NE(before.find(line), std::string::npos) << line << "\n" << before;
    const std::string after = out.substr(raise, back - raise);
    for (const char* line : {"\"1,000\"  (consumeAmountText)", "1/4  (materialCell_0)", "Enhance  (skillEnhanceBtn)  - off",
                             "\"Lv 2\"", "\"Deals 500 damage and causes Bleeding. Bleeding: damage over time.\"",
                             "\"1000\""})
        EXPECT_NE(after.find(line), std::string::npos) << line << "\n" << after;
    const std::string page = out.substr(back);
    EXPECT_NE(page.find("Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerSkill\n"), std::string::npos) << page;
    EXPECT_NE(page.find("<Partner_Active_501>  (_activeBtn)\n  \"Lv 1\""), std::string::npos) << page;
    EXPECT_NE(out.find("/partner/skillUpActive"), std::string::npos) << "the stub answered the raise";
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The level-ten player's worn Reed Rod repaired from the bag and two River
// Stones sold, tried as a new user would: the bag's guide tapped through,
// the rod's detail, its repair popup with the price of the 60 missing
// points, the repaired slot, then the materials' tab, the stones' sale of a
// count of two and its notice.
TEST(ConsoleFrontRun, ALevelTenPlayerRepairsTheWornRodAndSellsTwoStonesFromTheBag) {
    const std::string steps = kToTheLobby + "tap _tackleButton\nwait 3\ntap btnNext\nwait 2\ntap btnNext\nwait 2\n"
                              "tap InventoryListUnit_0\nwait 2\ntap btnRepair\nwait 2\nshow\ntap Button_Ok\nwait 3\n"
                              "tap btnBlindOk\nwait 1\nshow\ntap Button_Tab_off_5\nwait 1\ntap InventoryListUnit_2\n"
                              "wait 2\ntap btnSell\nwait 2\ntap _plusCntBtn\nwait 1\nshow\ntap Button_Ok\nwait 3\nshow\n"
                              "tap btnBlindOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_repair_sell", 8000);
    const std::size_t repair = out.rfind("> tap btnRepair");
    ASSERT_NE(repair, std::string::npos) << out;
    const std::string after = out.substr(repair);
    const std::size_t popup = after.find("Screens: TopInfo > Lobby_Ui > Inventory_Ui > Popup_ItemRepair");
    ASSERT_NE(popup, std::string::npos) << after;
    for (const char* line : {"\"Reed Rod\"", "\"90/150\"", "\"150/150\"  (Text_ItemDurability1)", "\"180\"  (Text_Price)",
                             "Repair  (Button_Ok)"})
        EXPECT_NE(after.find(line, popup), std::string::npos) << line << "\n" << after;
    const std::size_t done = after.find("> tap Button_Ok");
    ASSERT_NE(done, std::string::npos) << after;
    EXPECT_NE(after.find("\"The item is repaired.\"", done), std::string::npos) << after.substr(done);
    const std::size_t page = after.find("> show", done);
    ASSERT_NE(page, std::string::npos) << after;
    EXPECT_NE(after.find("150/150  (Button_Equip_1)", page), std::string::npos) << after.substr(page);
    const std::size_t sale = after.find("> tap btnSell", page);
    ASSERT_NE(sale, std::string::npos) << after;
    const std::size_t counted = after.find("> show", sale);
    ASSERT_NE(counted, std::string::npos) << after;
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Inventory_Ui > Popup_ItemSell", "\"River Stone\"",
                             "\"2\"  (_CntText)", "\"20\"  (Text_Price)", "Sell  (Button_Ok)"})
        EXPECT_NE(after.find(line, counted), std::string::npos) << line << "\n" << after.substr(counted);
    const std::size_t sold = after.find("> tap Button_Ok", counted);
    ASSERT_NE(sold, std::string::npos) << after;
    EXPECT_NE(after.find("\"Sold.\"", sold), std::string::npos) << after.substr(sold);
    const std::size_t bag = after.find("> tap btnBlindOk", sold);
    ASSERT_NE(bag, std::string::npos) << after;
    EXPECT_NE(after.find("\"8\"  (textStackMaterial)", bag), std::string::npos) << after.substr(bag);
    const std::size_t log = out.find("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    for (const char* line : {"POST /item/repair 200", "POST /item/sell 200"})
        EXPECT_NE(out.find(line, log), std::string::npos) << line << "\n" << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The lobby's trade button, tried as a new user would with the level-ten
// player: its content tutorial tapped through, the rod tab with the Reed
// Rod's row selected (the Storm Rod's row under its tier lock), the Willow
// Rod chosen as the piece handed in, the trade after the guide's question,
// and the result.
TEST(ConsoleFrontRun, ALevelTenPlayerTradesTheWillowRodAndStonesForAReedRod) {
    const std::string steps = kToTheLobby + "tap _itemTradeButton\nwait 3\ntap btnNext\nwait 2\ntap btnNext\nwait 2\n"
                              "show\ntap btnItemChoice\nwait 2\nshow\ntap btnSelect\nwait 2\nshow\ntap Button_Trade\n"
                              "wait 2\ntap btnOk\nwait 3\nshow\ntap btnResultOk\nwait 2\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_trade", 8000);
    const std::size_t open = out.rfind("> tap _itemTradeButton");
    ASSERT_NE(open, std::string::npos) << out;
    const std::string after = out.substr(open);
    EXPECT_NE(after.find("Popup_ContentsTutorial"), std::string::npos) << "its content tutorial first:\n" << after;
    const std::size_t list = after.find("Screens: TopInfo > Lobby_Ui > Popup_ItemTrade\n");
    ASSERT_NE(list, std::string::npos) << after;
    for (const char* line : {"Rod  (Button_Tab_on_0)", "Reed Rod  (itemList_0)", "Storm Rod  (itemList_1)",
                             "Unlock  (unlock)", "\"10/5\"  (txtCount)", "Choose  (btnItemChoice)",
                             "\"1000\"  (Text_TradeCost)", "Trade  (Button_Trade)  - off"})
        EXPECT_NE(after.find(line, list), std::string::npos) << line << "\n" << after.substr(list);
    const std::size_t choose = after.find("> tap btnItemChoice");
    ASSERT_NE(choose, std::string::npos) << after;
    for (const char* line : {"Popup_HaveItemSelectList", "\"Willow Rod\"", "Choose  (btnSelect)"})
        EXPECT_NE(after.find(line, choose), std::string::npos) << line << "\n" << after.substr(choose);
    const std::size_t chosen = after.find("> tap btnSelect");
    ASSERT_NE(chosen, std::string::npos) << after;
    const std::size_t ready = after.find("Trade  (Button_Trade)\n", chosen);
    EXPECT_NE(ready, std::string::npos) << "the trade is possible now:\n" << after.substr(chosen);
    const std::size_t asked = after.find("> tap Button_Trade");
    ASSERT_NE(asked, std::string::npos) << after;
    EXPECT_NE(after.find("\"The chosen copy is handed in for the trade.\"", asked), std::string::npos) << after.substr(asked);
    const std::size_t result = after.find("> tap btnOk", asked);
    ASSERT_NE(result, std::string::npos) << after;
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_ItemTrade > Popup_ItemTradeResult", "\"Reed Rod\"",
                             "OK  (btnResultOk)", "\"500\""})
        EXPECT_NE(after.find(line, result), std::string::npos) << line << "\n" << after.substr(result);
    const std::size_t back = after.find("> tap btnResultOk");
    ASSERT_NE(back, std::string::npos) << after;
    EXPECT_NE(after.find("\"5/5\"  (txtCount)", back), std::string::npos)
        << "the list built again, five stones gone:\n" << after.substr(back);
    const std::size_t log = out.find("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    EXPECT_NE(out.find("POST /item/exchange 200", log), std::string::npos) << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// Repair all at the cast, tried as a new user would with the level-ten
// player: the first river's story tapped through, the repair-all button with
// the price of the worn rod, the repair for coins, the notice and the rod's
// slot whole again.
TEST(ConsoleFrontRun, ALevelTenPlayerRepairsAllTheTackleAtTheCast) {
    const std::string steps = kToTheLobby + "tap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\ntap btnStartGame\n"
                              "wait 15\n" + std::string(kFirstCastStory) + "tap Button_RepairAll\nwait 2\nshow\n"
                              "tap btnRepair\nwait 3\ntap btnBlindOk\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_repair_all", 8000);
    const std::size_t tap = out.rfind("> tap Button_RepairAll");
    ASSERT_NE(tap, std::string::npos) << out;
    const std::string after = out.substr(tap);
    const std::size_t popup = after.find("Screens: TopInfo > InGame_Ui > Popup_ItemRepairAll");
    ASSERT_NE(popup, std::string::npos) << after;
    for (const char* line : {"\"180\"", "Repair  (btnRepair)", "Free after a video  (btnAd)", "Cancel  (btnCancel)"})
        EXPECT_NE(after.find(line, popup), std::string::npos) << line << "\n" << after;
    const std::size_t repaired = after.find("> tap btnRepair");
    ASSERT_NE(repaired, std::string::npos) << after;
    EXPECT_NE(after.find("\"The item is repaired.\"", repaired), std::string::npos) << after.substr(repaired);
    const std::size_t page = after.find("> tap btnBlindOk", repaired);
    ASSERT_NE(page, std::string::npos) << after;
    EXPECT_NE(after.find("150/150  (Button_equipItem_1)", page), std::string::npos) << after.substr(page);
    const std::size_t log = out.find("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    EXPECT_NE(out.find("POST /item/repairequipall 200", log), std::string::npos) << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The partner room's popups, tried as a new player would: in the room a gift
// of the three Honey Cakes from the figure's options, which raises Quenna to
// level 2 (the level-up, its typed line completed and closed), the bag on
// its costume tab with the straw hat given to her, a costume tried on, and
// the full fish bowl's reward claimed.
TEST(ConsoleFrontRun, ANewPlayerGivesAGiftOpensTheBagTriesACostumeAndClaimsABowl) {
    const std::string steps =
        kToTheLobby + "tap _partnerButton\nwait 2\ntap btnNext\nwait 1\ntap btnNext\nwait 1\n"
                      "tap _partnerClickBtn\nwait 1\ntap _giftBtn\nwait 1\nshow\n"
                      "tap _addBtn\ntap _addBtn\ntap _addBtn\nwait 1\nshow\ntap _giveGiftBtn\nwait 2\nshow\n"
                      "tap btnOk\nwait 0.1\ntap btnNext\nwait 0.5\nshow\ntap btnNext\nwait 1\ntap _closeBtn\nwait 1\n"
                      "tap _inventoryBtn\nwait 1\nshow\ntap _giftOrUseBtn\nwait 1\ntap _okBtn\nwait 2\nshow\n"
                      "tap _okBtn\nwait 1\ntap _closeBtn\nwait 1\n"
                      "tap _partnerClickBtn\nwait 1\ntap _clothBtn\nwait 1\nshow\ntap cloth_7002\nwait 1\nshow\n"
                      "tap _closeBtn\nwait 1\n"
                      "tap _fishBowlOpenBtn\nwait 1\nshow\ntap RewardGetButton\nwait 2\nshow\ntap btnOk\nwait 1\n"
                      "back\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_room_popups", 9000);
    const std::size_t gift = out.rfind("> tap _giftBtn");
    ASSERT_NE(gift, std::string::npos) << out;
    const std::string after = out.substr(gift);
    // The gift popup: both gifts, nothing chosen; three cakes make 90.
    const std::size_t give = after.find("> tap _giveGiftBtn");
    ASSERT_NE(give, std::string::npos) << after;
    const std::string choosing = after.substr(0, give);
    for (const char* line : {"Popup_PartnerGift", "\"Honey Cake\"", "\"Wild Flowers\"", "\"+ 0\"", "\"3/3\"", "\"+ 90\""})
        EXPECT_NE(choosing.find(line), std::string::npos) << line << "\n" << choosing;
    // The level-up and its notice with her line.
    const std::size_t bag = after.find("> tap _inventoryBtn");
    ASSERT_NE(bag, std::string::npos) << after;
    const std::string levelUp = after.substr(give, bag - give);
    for (const char* line : {"Popup_PartnerLevelUp", "\"2\"", "Popup_PartnerLevelUpNoti", "\"Quenna\"",
                             "I feel stronger already. Shall we fish a little longer?"})
        EXPECT_NE(levelUp.find(line), std::string::npos) << line << "\n" << levelUp;
    // The room's gauge after the level-up: 40 of level 2's 100 past its start.
    EXPECT_NE(levelUp.find("40.0%"), std::string::npos) << levelUp;
    EXPECT_EQ(after.find("-10.0%"), std::string::npos) << after;
    // The bag on its costume tab, the hat given.
    const std::size_t cloth = after.find("> tap _clothBtn");
    ASSERT_NE(cloth, std::string::npos) << after;
    const std::string inBag = after.substr(bag, cloth - bag);
    for (const char* line : {"Popup_PartnerInventory", "\"Straw Hat of Quenna\"", "Popup_PartnerRoomItem",
                             "\"Give this costume piece to your partner?\"", "Popup_PartnerResultView",
                             "\"Straw Hat of Quenna is now hers to wear.\""})
        EXPECT_NE(inBag.find(line), std::string::npos) << line << "\n" << inBag;
    // A costume tried on: its status line.
    const std::size_t bowls = after.find("> tap _fishBowlOpenBtn");
    ASSERT_NE(bowls, std::string::npos) << after;
    const std::string costumes = after.substr(cloth, bowls - cloth);
    for (const char* line : {"Popup_PartnerCloth", "\"Wearing\"", "Sounds: VC_Accessory_70001"})
        EXPECT_NE(costumes.find(line), std::string::npos) << line << "\n" << costumes;
    // The bowls, the full one claimed into the reward popup.
    const std::string bowlRoad = after.substr(bowls);
    for (const char* line : {"Popup_PartnerFishBowl", "\"Fish bowl 1\"", "\"20.0%\"", "\"x1\"", "Popup_PartnerlReward"})
        EXPECT_NE(bowlRoad.find(line), std::string::npos) << line << "\n" << bowlRoad;
    EXPECT_EQ(after.find("\n! "), std::string::npos) << "every tap was taken:\n" << after;
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    const std::string stub = out.substr(log);
    for (const char* line : {"\nPOST /partner/levelup 200\n", "\nPOST /shop/buyRead 200\n", "\nPOST /partner/dressinput 200\n",
                             "\nPOST /partner/fishbowlreward 200\n"})
        EXPECT_NE(stub.find(line), std::string::npos) << line << stub;
    EXPECT_EQ(stub.find(" 404"), std::string::npos) << stub;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The passive skill popup, tried as a new user of the level-ten scenario
// would (her first passive skill at level 1, two Polished Shells and the
// coins in the bag): the room (its content tutorial tapped through), the
// figure, the skill page, its first passive cell; the skill with its
// material held against its need and its price; the level-up, its answer
// drawn (the shells spent, the coins the answer's); the locked second skill
// with the partner level it needs; the close back to the page and its new
// level.
TEST(ConsoleFrontRun, ALevelTenPlayerRaisesHerPartnersFirstPassiveSkillFromTheSkillPage) {
    const std::string steps = kToTheLobby + "tap _partnerButton\nwait 2\ntap btnNext\nwait 1\ntap btnNext\nwait 1\n"
                              "tap _partnerClickBtn\nwait 1\ntap _skillBtn\nwait 1\ntap _infoBtn\nwait 1\nshow\n"
                              "tap _SkillupBtn\nwait 2\nshow\ntap buttonSkillInfo_1\nwait 1\nshow\ntap _closeBtn\n"
                              "wait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("level-ten-player.json", steps, "rc_run_passive_skill", 8000);
    const std::size_t open = out.rfind("> tap _infoBtn");
    ASSERT_NE(open, std::string::npos) << out;
    const std::size_t up = out.find("> tap _SkillupBtn", open);
    ASSERT_NE(up, std::string::npos) << out;
    const std::string before = out.substr(open, up - open);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerSkill > Popup_PartnerPassiveInfo",
                             "] buttonSkillInfo_0\n", "image Partner_Passive_301", "\"Keen Strike\"",
                             "\"Every cast strikes harder.\"", "\"Attack +10\"", "\"Attack +20\"", "] 2/2  (materialCell_0)",
                             "\"600\"  (_skillUpNeedCostText)", "Level up  (_SkillupBtn)\n"})
        EXPECT_NE(before.find(line), std::string::npos) << line << "\n" << before;
    const std::size_t other = out.find("> tap buttonSkillInfo_1", up);
    ASSERT_NE(other, std::string::npos) << out;
    const std::string raised = out.substr(up, other - up);
    for (const char* line : {"\"Lv 2\"", "\"Attack +30\"", "] 0/3  (materialCell_0)", "\"900\"  (_skillUpNeedCostText)",
                             "Level up  (_SkillupBtn)  - off", "\"900\"\n"})
        EXPECT_NE(raised.find(line), std::string::npos) << line << "\n" << raised;
    const std::size_t close = out.find("> tap _closeBtn", other);
    ASSERT_NE(close, std::string::npos) << out;
    const std::string locked = out.substr(other, close - other);
    for (const char* line : {"\"Lucky Water\"", "\"Lv -\"", "\"Unlocks with: Quenna Lv 4\"", "Unlock  (_unlockBtn)  - off"})
        EXPECT_NE(locked.find(line), std::string::npos) << line << "\n" << locked;
    const std::string page = out.substr(close);
    EXPECT_NE(page.find("Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerSkill\n"), std::string::npos) << page;
    EXPECT_NE(page.find("image Partner_Passive_301\n  \"Lv 2\""), std::string::npos) << page;
    EXPECT_EQ(out.substr(open).find("\n! "), std::string::npos) << "every tap was taken:\n" << out.substr(open);
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    EXPECT_NE(out.find("\nPOST /partner/skillUpPassive 200\n", log), std::string::npos) << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The partner's cheers from her figure in the room, tried as a new user
// would: the room's content tutorial tapped through, the figure, its cheer
// button; the page lists her three cheers (the locked one reads "Lv -"),
// Hand Heart is chosen, the info popup takes the page's place on it and
// raises it to level 2, its close brings the page back and the page's close
// the room.
TEST(ConsoleFrontRun, ANewPlayerChoosesACheerForThePartnerAndRaisesItInItsInfo) {
    const std::string steps = kToTheLobby + "tap _partnerButton\nwait 2\ntap btnNext\nwait 1\ntap btnNext\nwait 1\n"
                              "tap _partnerClickBtn\nwait 1\ntap _cheerBtn\nwait 1\nshow\ntap cheer_5\nwait 1\n"
                              "tap cheer_4\nwait 2\nshow\ntap _InfoBtn\nwait 1\nshow\ntap _levelpUpBtn\nwait 2\nshow\n"
                              "tap _closeBtn\nwait 1\nshow\ntap _closeBtn\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_partner_cheer", 8000);
    const auto between = [&out](const std::string& from, const std::string& to, std::size_t at = 0) {
        const std::size_t a = out.find(from, at);
        const std::size_t b = a == std::string::npos ? a : out.find(to, a + from.size());
        return a == std::string::npos ? std::string() : out.substr(a, b == std::string::npos ? b : b - a);
    };
    const std::string page = between("> tap _cheerBtn", "> tap cheer_5");
    // Each cell reads its cheer's name, then its icon and level.
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerCheer\n",
                             "[1] Fighting Cheer  (cheer_1)\n  image Partner_Buff_1\n  \"Lv 1\"\n",
                             "[2] Hand Heart  (cheer_4)\n  image Partner_Buff_4\n  \"Lv 1\"\n",
                             "[3] Air Kiss  (cheer_5)  - off\n  image Partner_Buff_5\n  \"Lv -\"\n", "Info  (_InfoBtn)",
                             "Close  (_closeBtn)"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    EXPECT_EQ(page.find("\"Current\""), std::string::npos) << "none chosen yet\n" << page;
    EXPECT_NE(out.find("> tap cheer_5\n! cheer_5 takes no tap now"), std::string::npos) << out;
    const std::string chosen = between("> tap cheer_4", "> tap _InfoBtn");
    for (const char* line : {"[2] Hand Heart  (cheer_4)\n  image Partner_Buff_4\n  \"Lv 1\"\n  \"Current\"",
                             "Sounds: VC_Handheart_70001"})
        EXPECT_NE(chosen.find(line), std::string::npos) << line << "\n" << chosen;
    const std::string info = between("> tap _InfoBtn", "> tap _levelpUpBtn");
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerCheerInfo\n",
                             "[2] Fighting Cheer  (cheerInfo_1)",
                             "[3] Hand Heart  (cheerInfo_4)\n  image Partner_Buff_4\n  \"Lv 1\"\n  \"Selected\"",
                             "\"Hand Heart\"", "\"Attack +10\n    Critical Rate +2%\"",
                             "\"Lv 2\"", "\"Attack +20\n    Critical Rate +4%\"", "\"200\"  (_priceText)",
                             "Level up  (_levelpUpBtn)", "Close  (_closeBtn)"})
        EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;
    const std::string raised = between("> tap _levelpUpBtn", "> tap _closeBtn");
    for (const char* line : {"_cheerLevelText \"Lv 2\"", "_nextLevelText \"Lv 3\"", "_priceText \"300\"",
                             "_coinLabel \"1300\""})
        EXPECT_NE(raised.find(line), std::string::npos) << line << "\n" << raised;
    EXPECT_TRUE(raised.find("[3] Hand Heart  (cheerInfo_4)\n  image Partner_Buff_4\n  \"Lv 2\"") != std::string::npos ||
                raised.find("_levelText \"Lv 2\"") != std::string::npos)
        << "the cell's new level\n" << raised;
    const std::size_t firstClose = out.find("> tap _closeBtn");
    const std::string back = between("> tap _closeBtn", "> tap _closeBtn", firstClose);
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Partner_Ui > Popup_PartnerCheer\n",
                             "[2] Hand Heart  (cheer_4)\n  image Partner_Buff_4\n  \"Lv 2\""})
        EXPECT_NE(back.find(line), std::string::npos) << line << "\n" << back;
    EXPECT_NE(out.find("> tap _closeBtn\nScene: Lobby\nScreens: TopInfo > Lobby_Ui > Partner_Ui\n", firstClose + 1),
              std::string::npos)
        << out.substr(firstClose);
    const std::size_t log = out.rfind("== stub.log ==");
    ASSERT_NE(log, std::string::npos) << out;
    for (const char* line : {"\nPOST /partner/cheerUse 200\n", "\nPOST /partner/cheerUp 200\n"})
        EXPECT_EQ(Count(out.substr(log), line), 1u) << line << out.substr(log);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

// The same page from the fishing scene: at the cast the partner's close
// view, its cheer button, a cheer chosen, the page closed (the close view's
// buttons come back) and the way back to the cast.
TEST(ConsoleFrontRun, ANewPlayerChoosesACheerFromThePartnersCloseViewAtTheCast) {
    const std::string steps = kToTheLobby + "tap _fishingButton\nwait 3\ntap slotMap_1\nwait 1\ntap btnStartGame\nwait 15\n" +
                              std::string(kFirstCastStory) +
                              "tap Button_ViewPartner\nwait 1\ntap Button_PartnerCheer\nwait 1\nshow\ntap cheer_4\nwait 2\n"
                              "show\ntap _closeBtn\nwait 1\nshow\ntap Button_PartnerReturn\nwait 1\nshow\nquit\n";
    const std::string out = RunAgainstStub("new-player.json", steps, "rc_run_fishing_cheer", 8000);
    const std::size_t open = out.find("> tap Button_PartnerCheer");
    ASSERT_NE(open, std::string::npos) << out;
    const std::size_t chosen = out.find("> tap cheer_4", open);
    ASSERT_NE(chosen, std::string::npos) << out.substr(open);
    const std::string page = out.substr(open, chosen - open);
    for (const char* line : {"Screens: TopInfo > InGame_Ui > Popup_PartnerCheer\n", "[2] Hand Heart  (cheer_4)",
                             "Close  (_closeBtn)"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    const std::size_t close = out.find("> tap _closeBtn", chosen);
    ASSERT_NE(close, std::string::npos) << out.substr(chosen);
    const std::string change = out.substr(chosen, close - chosen);
    EXPECT_NE(change.find("[2] Hand Heart  (cheer_4)\n  image Partner_Buff_4\n  \"Lv 1\"\n  \"Current\""),
              std::string::npos)
        << change;
    EXPECT_NE(change.find("Sounds: VC_Handheart_70001"), std::string::npos) << change;
    const std::size_t back = out.find("> tap Button_PartnerReturn", close);
    ASSERT_NE(back, std::string::npos) << out.substr(close);
    // The close view's buttons again, and the chosen cheer's icon in its buff list.
    const std::string closed = out.substr(close, back - close);
    for (const char* line : {"Screens: TopInfo > InGame_Ui\n", "Cheer  (Button_PartnerCheer)", "Back  (Button_PartnerReturn)",
                             "image Partner_Buff_4"})
        EXPECT_NE(closed.find(line), std::string::npos) << line << "\n" << closed;
    EXPECT_NE(out.find("Partner  (Button_ViewPartner)", back), std::string::npos) << out.substr(back);
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos) << out;
}

namespace {

// A script from its commands, one a line.
std::string Steps(std::initializer_list<const char*> commands) {
    std::string text;
    for (const char* command : commands) (text += command) += '\n';
    return text;
}

// The first daily package bought through the store, before anything reads
// the packages again (the new player's scenario then answers it as bought).
const std::string kDailyPackage = Steps({"tap _dailyPackageButton", "wait 2", "tap purchaseBtn1", "wait 4",
                                         "tap btnBlindOk", "wait 1", "tap closeBtn", "wait 1"});

// The fishing page's buttons of the console guide's table, from the lobby:
// the first river started, the stage mission's story tapped through (its
// middle story, or the next mission's story and its accept), the radar, the
// stage mission, the missions, the equipment and repair all, the partner's
// close view, the in-game menu's fish book, and back to the lobby (the pause
// popup, once cast, asks the server nothing: the fishing scene's run walks it).
const std::string kFishingPageButtons = Steps(
    {"tap _fishingButton", "wait 3", "tap slotMap_1", "wait 1", "tap btnStartGame", "wait 15", "tap Button_Next",
     "wait 1", "tap Button_Next", "wait 1", "tap Button_Next", "wait 1", "tap Button_Next", "wait 1", "tap Button_Next",
     "wait 1", "tap Button_Accept", "wait 1", "tap Button_radarSetting", "wait 1", "tap Button_Cancel", "wait 1",
     "tap Button_radarAds", "wait 3", "tap btnBlindOk", "wait 1", "tap Button_stageMissionInfo", "wait 1", "back", "wait 1",
     "tap Button_mission", "wait 2", "back", "wait 1", "tap Button_equipItemMenu", "wait 1", "tap Button_RepairAll",
     "wait 1", "tap btnOk", "wait 1", "tap btnCancel", "wait 1", "tap Button_ViewPartner", "wait 1", "tap Button_PartnerReturn", "wait 1",
     "tap Button_Menu", "wait 1", "tap Button_FishBook", "wait 2", "tap btnNext", "wait 1", "tap btnNext", "wait 1", "back",
     "wait 1", "tap Button_Menu", "wait 1", "tap Button_Lobby", "wait 5", "tap CloseBtn", "wait 1"});

// The lobby's buttons of the table every player past the tutorial reaches,
// each with the buttons of its screen that ask the server something: the
// menu's options, help, fish book and friends; the missions' tabs; the mail
// received (the item sheet whole, the first hook gift); the attendance's
// boards; the four free rewards, each claimed; the season ranking, the ended
// season and the reward tiers; the bag's ten more slots (the returning
// player, with no gear, is offered the quick equipment instead); the shop's
// supplies, the Wooden Supply Box bought for pearls; the supply boxes; the
// partner room and its fish bowls; the fish tank.
const std::string kLobbyButtons = Steps(
    {"tap _menuButton", "wait 1", "tap _optionButton", "wait 1", "back", "wait 1", "tap _helpButton", "wait 2",
     "tap slot_0", "wait 1", "back", "wait 1", "back", "wait 1", "tap _fishBookButton", "wait 3", "tap btnNext", "wait 1",
     "tap btnNext", "wait 1", "tap Tab_Rarity", "wait 1", "tap Tab_Region", "wait 1", "back", "wait 1",
     "tap _friendsButton", "wait 1", "tap _menuButton", "wait 1", "tap _missionButton", "wait 2",
     "tap Button_Tab_off_1", "wait 1", "tap Button_Tab_off_2", "wait 1", "back", "wait 1", "tap _mailButton", "wait 2",
     "tap btnReceiveAll", "wait 2", "tap tabHook", "wait 1", "tap btnReceiveHook_0", "wait 2", "back", "wait 2",
     "tap _attendanceButton", "wait 2", "tap _pageNextBtn", "wait 1", "tap _pageCloseBtn", "wait 1",
     "tap _adRewardButton", "wait 1", "tap CoralBtn", "wait 3", "tap btnOk", "wait 1", "tap CPBtn", "wait 3",
     "tap _okButton", "wait 1", "tap Daily1ADBtn", "wait 3", "tap btnOk", "wait 1", "tap Daily2ADBtn", "wait 3",
     "tap btnOk", "wait 1", "tap CloseBtn", "wait 1", "tap _rankButton", "wait 2", "tap btnNext", "wait 1",
     "tap btnNext", "wait 1", "tap PrevSeasonBtn", "wait 2", "tap RewardInfoBtn", "wait 2", "back", "wait 1", "back",
     "wait 1", "tap _tackleButton", "wait 2", "tap btnNext", "wait 1", "tap btnNext", "wait 1", "tap Button_AddSlot",
     "wait 1", "tap Button_Ok", "wait 2", "tap btnBlindOk", "wait 1", "back", "wait 1", "tap _backButton", "wait 2",
     "tap _shopButton", "wait 3", "tap shopCategory_3", "wait 1", "tap 10", "wait 1", "show",
     "tap _purchaseButton", "wait 2", "show", "tap btnBlindOk", "wait 1", "tap _backButton", "wait 2",
     "tap _supplyBoxButton", "wait 2", "tap btnNext", "wait 1", "tap btnNext", "wait 1", "back", "wait 1",
     "tap _partnerButton", "wait 3",
     "tap btnNext", "wait 1", "tap btnNext", "wait 1", "tap btnNext", "wait 1", "tap _fishBowlOpenBtn", "wait 2", "back",
     "wait 1", "back", "wait 2", "tap _fishTankButton", "wait 4", "tap btnNext", "wait 1", "tap btnNext", "wait 1",
     "tap btnNext", "wait 1", "tap _backButton", "wait 4"});

// The lobby's buttons that open from a level (8 and 10): partner fishing
// with the waiting catch given to the partner's fish bowl, the grade shop,
// the item trade and the master cup with its ranking and reward tiers.
const std::string kLevelButtons = Steps(
    {"tap _partnerFishingButton", "wait 3", "tap btnNext", "wait 1", "tap btnNext", "wait 2", "tap _resultButton",
     "wait 2", "tap _giftButton", "wait 2", "show", "tap btnOk", "wait 2", "back", "wait 1", "tap _gradeShopButton",
     "wait 2", "tap btnNext", "wait 1", "tap btnNext", "wait 1", "back", "wait 1", "tap _itemTradeButton", "wait 2",
     "tap btnNext", "wait 1", "tap btnNext", "wait 1", "back", "wait 1", "tap _masterButton", "wait 2", "tap btnNext",
     "wait 1", "tap btnNext", "wait 1", "tap btnNext", "wait 1", "tap RankingViewBtn", "wait 2", "back", "wait 1",
     "tap RewardBtn", "wait 2", "back", "wait 1", "back", "wait 1"});

struct ButtonWalk {
    const char* scenario;
    std::string steps;
    std::vector<std::string> seen; // what the player reads on the way, in order
    std::vector<std::string> answered; // requests the stub's log shows answered
};

void PrintTo(const ButtonWalk& walk, std::ostream* os) { *os << walk.scenario; }

class ConsoleFrontButtonWalk : public ::testing::TestWithParam<ButtonWalk> {};

// Every button of the console guide's table, walked in one run per bundled
// scenario as a player would tap it: each request finds the answer a server
// would give (no 404 in the stub's log, never the no-answer popup), what was
// paid and received shows on the bar, and no text is a bare key.
TEST_P(ConsoleFrontButtonWalk, EveryButtonOfTheGuidesTableIsAnswered) {
    const ButtonWalk& walk = GetParam();
    const std::string out = RunAgainstStub(walk.scenario, walk.steps + "show\nquit\n",
                                           std::string("rc_walk_") + walk.scenario, 40000);
    ASSERT_NE(out.rfind("== stub.log =="), std::string::npos) << out;
    EXPECT_EQ(out.find("(line cap reached)"), std::string::npos);
    EXPECT_EQ(out.find("The server did not answer"), std::string::npos) << out;
    EXPECT_EQ(out.find("Protocol Result"), std::string::npos) << out;
    const std::string stub = out.substr(out.rfind("== stub.log =="));
    for (const std::string& path : walk.answered)
        EXPECT_NE(stub.find("\nPOST " + path + " 200\n"), std::string::npos) << path << "\n" << stub;
    std::size_t at = 0;
    for (const std::string& line : walk.seen) {
        const std::size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << out.substr(at);
        if (found != std::string::npos) at = found;
    }
}

// The free rewards and the shop as a player at level 1, 10 or 12 sees them
// (the bar's figures are the scenario's, after each answer).
std::vector<std::string> LobbySeen(const char* pearlsAfterTheBox) {
    return {"Screens: TopInfo > Lobby_Ui > Collection_Ui", "Screens: TopInfo > Lobby_Ui > Popup_Mission",
            "Screens: TopInfo > Lobby_Ui > Mail_Ui", "> tap CPBtn", "\"River Stone x2\n    300 Coin", "> tap Daily1ADBtn",
            "Popup_PartnerlReward", "> tap Daily2ADBtn", "Popup_PartnerlReward", "Screens: TopInfo > Lobby_Ui > Ranking_Ui",
            "Screens: TopInfo > Lobby_Ui > Inventory_Ui", "> tap _purchaseButton",
            "\"The supply box is in your box list.\"", std::string("\"Pearl\"\n  \"") + pearlsAfterTheBox + "\"",
            "Screens: TopInfo > Lobby_Ui > Popup_SupplyBox",
            "Screens: TopInfo > Lobby_Ui > Partner_Ui", "Screens: TopInfo > FishTank_Ui"};
}

std::vector<ButtonWalk> Walks() {
    std::vector<std::string> levelSeen = LobbySeen("30");
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_PartnerFishing", "> tap _giftButton", "Quenna",
                             "Screens: TopInfo > Lobby_Ui > Popup_GradeShop", "Screens: TopInfo > Lobby_Ui > Popup_ItemTrade",
                             "Screens: TopInfo > Lobby_Ui > MasterCup_Ui"})
        levelSeen.emplace_back(line);
    std::vector<std::string> returningSeen = LobbySeen("0");
    for (const char* line : {"Screens: TopInfo > Lobby_Ui > Popup_PartnerFishing", "Screens: TopInfo > Lobby_Ui > Popup_GradeShop",
                             "Screens: TopInfo > Lobby_Ui > Popup_ItemTrade", "Screens: TopInfo > Lobby_Ui > MasterCup_Ui"})
        returningSeen.emplace_back(line);
    // The package's thanks come first, then the fishing page.
    std::vector<std::string> newSeen{"> tap purchaseBtn1", "\"Thank you for your purchase.\"", "Scene: InGame",
                                     "Screens: TopInfo > InGame_Ui > InGame_PopupRadar", "\"Nothing needs repairing.\"",
                                     "Button_PartnerCheer"};
    for (auto& line : LobbySeen("30")) newSeen.push_back(line);
    std::vector<std::string> levelFishing{"> tap purchaseBtn1", "\"Thank you for your purchase.\"", "Scene: InGame",
                                     "Screens: TopInfo > InGame_Ui > InGame_PopupRadar", "Popup_ItemRepairAll\n",
                                     "Button_PartnerCheer"};
    levelFishing.insert(levelFishing.end(), levelSeen.begin(), levelSeen.end());
    std::vector<std::string> returningFishing{"> tap purchaseBtn1", "\"Thank you for your purchase.\"", "Scene: InGame",
                                     "Screens: TopInfo > InGame_Ui > InGame_PopupRadar", "\"Nothing needs repairing.\"",
                                     "Button_PartnerCheer"};
    returningFishing.insert(returningFishing.end(), returningSeen.begin(), returningSeen.end());
    // The new account's lobby lies under its tutorial: every button there
    // takes no tap until the chapter that opens it.
    std::string tutorial = "wait 15\ntap btnBlindOk\nwait 3\ntap btnNext\nwait 3\ntap btnNext\nwait 3\ntap btnNext\nwait 3\n";
    std::vector<std::string> tutorialSeen;
    for (const char* button : {"_menuButton", "_missionButton", "_mailButton", "_attendanceButton", "_adRewardButton",
                               "_rankButton", "_shopButton", "_supplyBoxButton", "_tackleButton", "_partnerButton",
                               "_fishTankButton"}) {
        tutorial += std::string("tap ") + button + "\nwait 1\n";
        tutorialSeen.push_back(std::string("! ") + button + " takes no tap now");
    }
    const std::vector<std::string> lobbyAnswered{"/clctn", "/gift", "/gift/recvAllItems", "/gift/recvGift", "/mission",
                                                 "/user/advetise/reward", "/user/advetise/reward/cp",
                                                 "/user/advetise/reward/daily", "/ranking/season/reward/info",
                                                 "/shop/v2/buy", "/payment/paid", "/bag/extend", "/shop/buyRead"};
    std::vector<std::string> levelAnswered = lobbyAnswered;
    levelAnswered.emplace_back("/partner/bowlinput");
    std::vector<std::string> returningAnswered = lobbyAnswered;
    std::erase(returningAnswered, "/bag/extend"); // no gear: the quick equipment instead
    return {{"new-player.json", kToTheLobby + kDailyPackage + kFishingPageButtons + kLobbyButtons, newSeen, lobbyAnswered},
            {"level-ten-player.json", kToTheLobby + kDailyPackage + kFishingPageButtons + kLobbyButtons + kLevelButtons,
             levelFishing, levelAnswered},
            {"returning-player.json", kToTheLobby + kDailyPackage + kFishingPageButtons + kLobbyButtons + kLevelButtons,
             returningFishing, returningAnswered},
            {"new-account.json", tutorial, tutorialSeen, {}}};
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, ConsoleFrontButtonWalk, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<ButtonWalk>& info) {
                             std::string name;
                             for (const char* c = info.param.scenario; *c && *c != '.'; ++c)
                                 if (*c != '-') name += *c;
                             return name;
                         });

} // namespace
