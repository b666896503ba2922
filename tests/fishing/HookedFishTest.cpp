// The fishing page and the hooked fish together: the bite brings the row's
// model up from the Fish pool where the lure fell, the line and the water
// trail follow it through the fight, a predator takes the fight over, the
// next cast puts every model back; the stage chosen fills the fight's fish
// list; the landed fish answers a tap.
#include "FishingFixture.h"

#include "data/tables/tb_CharacterInfo.h"
#include "data/tables/tb_Fish.h"
#include "engine/ObjectTemplate.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "data/tables/tb_Stage.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/motion/AudioManager.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/RC_Fish.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishing/scenery/WaterSplashOnCamera.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "player/PlayerData.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::FishData;
using Rivercast::RC_Fish;
using Rivercast::RC_InGame_Ui;
using Sound = Skerry::QX_Enum::eSound;

constexpr int kCarp = 10101;  // a common fish
constexpr int kPike = 30101;  // a boss predator of rarity 5

// Adds to the fishing page what a hooked fish needs: fish rows, the data manager's objects, and
// helpers that play the bite answer and the way into the fight. The usual order in a test is
// Enter, Bite, GivePlayerLineLength, then Strike or the single status steps.
class HookedFishTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        FishData::InstallDataObjects();
        auto& manager = Skerry::QX_DataManager::Instance();
        manager.Init();
        // The three checks create what Init left empty and keep what it made, so the page and the
        // tests share one object of each.
        if (!manager.fishData) manager.fishData = std::make_shared<FishData>();
        if (!manager.fishEventData) manager.fishEventData = std::make_shared<Rivercast::FishEventData>();
        if (!manager.fishStatusData) manager.fishStatusData = std::make_shared<Rivercast::FishStatusData>();
        // The tutorial's fight: no tension limit ends it (the fixture has no tension values).
        manager.inGameType = Skerry::QX_Enum::eInGameType::Tutorial;
        manager.isInGameStartSunglasses = false;
        Skerry::QX_App::Instance(); // the application object holds the fish animators the scene makes
        // The two rows are opposites in all three columns that matter: the carp has rarity 1 and
        // neither flag, the pike rarity 5 and both flags.
        AddFish(kCarp, "Fish_Carp", 1, 0, 0);
        AddFish(kPike, "Fish_Pike", 5, 1, 1);
    }
    void TearDown() override {
        // The rows live in the shared table, so they are taken out again before the next test adds
        // its own.
        TableData::Instance().Fish.Clear();
        Skerry::QX_DataManager::Instance().playerData.reset();
        FishingTest::TearDown();
    }

    // The code names the model to bring up, so two rows may share one model, as the boss of rarity
    // 4 does with the carp.
    static void AddFish(int index, const char* code, int rarity, int boss, int predator) {
        auto row = std::make_shared<tb_FishEx>();
        row->Index = index;
        row->Code = code;
        row->Rarity = rarity;
        row->Boss = boss;
        row->Predator = predator;
        row->MinLength = 50;
        // A round 100 HP makes the bar easy to reckon: a loss of 40 leaves it at 0.6.
        row->Ability[static_cast<int>(Skerry::QX_Enum::eFishAbilityType::Hp)] = 100.0f;
        TableData::Instance().Fish.TryAdd(row);
    }
    // Dereferences without a check; SetUp guarantees the object exists.
    static FishData& Data() { return *Skerry::QX_DataManager::Instance().fishData; }
    // The game as it runs against the server (the fish indexes of the bite answer count).
    static void Connect() {
        Skerry::QX_AppSettings settings;
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        // The addresses end in a reserved name that never resolves, so the connected mode is on
        // without a real server being reachable.
        settings.serverUrls = {"https://dev.invalid", "https://qa.invalid", "https://live.invalid"};
        Skerry::QX_App::Instance()->ApplySettings(settings);
    }

    RC_InGame_Ui* Enter() {
        // A null page is passed on to the caller, whose ASSERT_NE then ends the test.
        RC_InGame_Ui* page = EnterFishing();
        if (!page) return nullptr;
        pump->Frames(2);
        // The trail's row of the Effect pool, preloaded as the start-up does.
        const std::string trail = "Blueprints/0_Pool/Effect/Water_Move";
        // The water trail is taken from this pool during the fight, so its template has to be
        // there before the first bite.
        Skerry::QX_PoolManager::Instance()
            ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
            .AddTemplate("Water_Move", engine::Resources::Load<engine::ObjectTemplate>(trail));
        return page;
    }
    // The bite answer's fish (the bait fish and the fish finally fought).
    static void Bite(int bait, int fought, bool predator) {
        // The same index twice with predator false is a plain fight. Bite(kCarp, kPike, true)
        // brings the carp up first and holds the pike back until the status changes to Predation.
        Data().serverBait_FishIndex = bait;
        Data().serverBitingFishIndex = fought;
        Data().IsReservePredator = predator;
    }
    // From the bite to the fight, the fish swimming.
    // The player's line length, formed into the page's totals at the strike.
    static void GivePlayerLineLength(float metres) {
        auto& data = Skerry::QX_DataManager::Instance();
        // Player data that already exists is kept, so a stage set earlier, with its event name,
        // survives this call.
        if (!data.playerData) data.playerData = std::make_shared<PlayerData>();
        auto level = std::make_shared<tb_CharacterInfoEx>();
        // The new level row carries this one ability. The tests pass 200, well beyond the 55 at
        // which the lure falls, so the fish starts within the line's length.
        level->Ability[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::LineLength)] = metres;
        data.playerData->tbCharacterInfo = level;
    }
    // Steps through the statuses in the order of a real bite, 1.2 seconds in all. The pauses
    // matter: the fish is still in its bite jump until the last 0.4 seconds have run, and tests
    // that look at a swimming fish depend on that.
    void Strike(RC_InGame_Ui& page) {
        page.SetStatus(eInGameStatus::Bite_action);
        pump->Seconds(0.3);
        page.SetStatus(eInGameStatus::Biting);
        pump->Seconds(0.5);
        page.SetFightingStatus();
        pump->Seconds(0.4); // the bite jump's drop back ends
    }
};

TEST_F(HookedFishTest, TheBiteBringsTheRowsModelUpWhereTheLureFellAndTheNextCastPutsItBack) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->rod && page->rod->lure);
    // This test does not call Connect, so the indexes of the bite answer do not count and the fish
    // is chosen by hand.
    page->fishId = kCarp;
    Bite(kCarp, kCarp, false);
    // Set before the bite, because the fish takes its distance from the lure when it comes up;
    // both of its distances are checked against this 55 below.
    page->rod->lure->castingDistance = 55.0f;
    GivePlayerLineLength(200.0f);
    page->SetStatus(eInGameStatus::Bite_action);
    ASSERT_TRUE(page->fish);
    RC_Fish& fish = *page->fish;
    // The model's object is kept aside because page->fish is emptied at the next cast, while the
    // object itself lives on in the pool.
    engine::GameObject* model = &fish.gameObject();
    ASSERT_TRUE(Data().tbFish);
    EXPECT_EQ(Data().tbFish->Index, kCarp);
    // Compares the pointers: the fish holds the very row of the fight data, not a copy with the
    // same values.
    EXPECT_EQ(fish.tbFish, Data().tbFish);
    EXPECT_FALSE(fish.isPredator);
    EXPECT_FLOAT_EQ(fish.castingDistance, 55.0f);
    EXPECT_FLOAT_EQ(fish.nowDistance, 55.0f);
    EXPECT_EQ(fish.transform().parent(), page->fishParent.get());
    EXPECT_EQ(page->fishTransform.get(), &fish.transform());
    ASSERT_TRUE(fish.fishMouthObj) << "the model carries the mouth the line is tied to";
    ASSERT_TRUE(page->fishMoveWaterEffect);
    EXPECT_FALSE(page->fishMoveWaterEffect->gameObject().activeSelf()) << "out of the water in its bite jump";

    pump->Seconds(0.3);
    page->SetStatus(eInGameStatus::Biting);
    pump->Seconds(0.5);
    // The music is checked right after this call, before any frame runs, so it is chosen during
    // the change to the fight itself.
    page->SetFightingStatus();
    EXPECT_EQ(Skerry::QX_Sound::Instance().nowBgm, Sound::BGM_Fighting) << "rarity 1";
    pump->Seconds(0.4); // the bite jump's drop back ends
    ASSERT_NE(fish.moveDirect, RC_Fish::eFishMoveDirect::Jump) << "swimming";
    EXPECT_TRUE(page->fishMoveWaterEffect->gameObject().activeSelf()) << "back in the water, trailing";
    // Every frame of the fight the line ends at the mouth and the trail sits
    // on the water under the fish.
    for (int frame = 0; frame < 3; ++frame) {
        // Line and trail are read after the whole frame has run, when the fish has moved and both
        // have caught up with it. Three frames in a row show that they follow and do not just
        // match once.
        pump->Frame();
        const auto& line = *page->rod->rodLine->lineRender;
        const engine::Vector3 mouth = fish.fishMouthObj->transform().position();
        // The points run from the rod to the fish, so the last one is the end tied to the mouth.
        const engine::Vector3 end = line.GetPosition(line.positionCount() - 1);
        EXPECT_NEAR(end.x, mouth.x, 1e-4f);
        EXPECT_NEAR(end.y, mouth.y, 1e-4f);
        EXPECT_NEAR(end.z, mouth.z, 1e-4f);
        // A local position is compared with the fish's world position, so the check assumes that
        // the trail's parent adds no offset.
        const engine::Vector3 trail = page->fishMoveWaterEffect->localPosition();
        EXPECT_NEAR(trail.x, fish.transform().position().x, 1e-4f);
        EXPECT_FLOAT_EQ(trail.y, -0.5f);
        EXPECT_NEAR(trail.z, fish.transform().position().z, 1e-4f);
    }

    page->SetStatus(eInGameStatus::Fish_escape);
    // The escape alone does not end the fish's stay on the page; the step back to Cast_ready is
    // what clears it and restores the original parent.
    page->SetStatus(eInGameStatus::Cast_ready);
    EXPECT_FALSE(page->fish);
    EXPECT_EQ(page->fishParent.get(), page->originFishParent.get());
    // The return to the pool needs a frame to finish. Afterwards the object is inactive and its
    // RC_Fish component is gone, so a pointer to the component must not be kept across a cast.
    pump->Frame();
    EXPECT_FALSE(model->activeSelf()) << "back in the Fish pool";
    EXPECT_EQ(model->GetComponent<RC_Fish>(), nullptr) << "without its fish component";
    page->SetStatus(eInGameStatus::Bite_action);
    ASSERT_TRUE(page->fish);
    EXPECT_EQ(&page->fish->gameObject(), model) << "the next bite takes the pooled model again";
}

TEST_F(HookedFishTest, APredatorOfTheBiteAnswerTakesTheFightOverAndBothModelsGoBack) {
    // Comes before Enter, so the page runs connected from the start. The fish then comes from the
    // bite answer, which is why fishId is never set by hand in this test.
    Connect();
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    Bite(kCarp, kPike, true);
    GivePlayerLineLength(200.0f);
    Strike(*page);
    ASSERT_TRUE(page->fish);
    EXPECT_EQ(page->fishId, kCarp) << "the bait fish comes up first";
    // Remembered now, because page->fish will point to the predator once the banner has ended.
    engine::GameObject* prey = &page->fish->gameObject();

    page->SetStatus(eInGameStatus::Predation);
    // The reservation is used up by the change of status, so the same bite cannot bring a second
    // predator.
    EXPECT_FALSE(Data().IsReservePredator);
    EXPECT_EQ(page->fishId, kPike);
    ASSERT_TRUE(page->predatorFish);
    ASSERT_TRUE(Data().tbPredatorFish);
    EXPECT_EQ(Data().tbPredatorFish->Index, kPike);
    EXPECT_TRUE(page->predatorFish->isPredator);
    EXPECT_EQ(page->predatorFish->transform().parent(), page->predatorParent.get());
    // Both fish are on the page at this point, each with its own model and its own parent.
    EXPECT_NE(&page->predatorFish->gameObject(), prey);

    // The predator banner's end: the predator is the fought fish.
    engine::Time::SetTimeScale(0.1f);
    RC_Fish* predator = page->predatorFish.get();
    // Called directly instead of waiting for the banner's animation to finish.
    page->OnPredatorNoticeEnd();
    // The predator is not created anew: the same component moves into the page's fish slot, and
    // the fight data's row changes to the pike along with it.
    EXPECT_EQ(page->fish.get(), predator);
    EXPECT_EQ(page->fishParent.get(), page->predatorParent.get());
    EXPECT_EQ(Data().tbFish->Index, kPike);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fighting);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Skerry::QX_Sound::Instance().nowBgm, Sound::BGM_Fighting_Boss) << "the predator's rarity 5";
    pump->Frame();
    EXPECT_FALSE(prey->activeSelf()) << "the prey went back to the pool";

    // Taken while the component still exists, as it is removed when the model goes back.
    engine::GameObject* predatorModel = &predator->gameObject();
    page->SetStatus(eInGameStatus::Fish_escape);
    page->SetStatus(eInGameStatus::Cast_ready);
    EXPECT_FALSE(page->fish);
    // Both slots referred to the one predator, so both have to be empty after the cast.
    EXPECT_FALSE(page->predatorFish);
    pump->Frame();
    EXPECT_FALSE(predatorModel->activeSelf());
}

// The strike's jingle follows the fish row's boss flag, the fight's music
// its rarity (a boss of rarity 4 fights to the usual music); the landing
// and the loss are reported to the attribution service after the stage's
// event name, a boss predator's landing three times.
TEST_F(HookedFishTest, TheStrikeAndTheFightSoundAndTheEndIsReportedAsTheFishIs) {
    // A boss whose rarity is below the pike's 5, so the boss flag and the rarity can be told
    // apart. With the pike alone, a jingle chosen by rarity would pass unnoticed.
    constexpr int kBossOfRarity4 = 20101;
    AddFish(kBossOfRarity4, "Fish_Carp", 4, 1, 0);
    // Keeps the reported events in a list instead of sending them, and the test holds on to it to
    // read them.
    auto attribution = std::make_shared<engine::HeadlessAttribution>();
    engine::PlatformServices::SetAttribution(attribution);
    auto* deskObject = engine::GameObject::Create("QX_SoundDesk");
    // Entering the fishing page changes the scene, and the desk has to survive that for its calls
    // to be read afterwards.
    engine::DontDestroyOnLoad(deskObject);
    auto* desk = deskObject->AddComponent<engine::AudioManager>();
    desk->AddBus("BusBgm");
    desk->AddBus("BusEffect");
    auto& data = Skerry::QX_DataManager::Instance();
    data.playerData = std::make_shared<PlayerData>();
    // The stage is set before the page is entered; GivePlayerLineLength later adds to this same
    // player data. The event name is what the reported names begin with.
    data.playerData->tbStage = std::make_shared<tb_Stage>();
    data.playerData->tbStage->Index = 101;
    data.playerData->tbStage->EventName = "river";
    Connect();
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    GivePlayerLineLength(200.0f);
    const auto played = [&](std::size_t from, const std::string& sound) {
        const auto& calls = desk->calls();
        // Starts at the given index, so a jingle played for an earlier row is not mistaken for
        // this one's.
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].operation == "PlaySoundAndForget" && calls[i].target == sound) return true;
        return false;
    };

    // The rows share the carp's model. The first two differ in boss flag and rarity, the last two
    // just in how the fight ends.
    const struct Row {
        const char* what;
        int fish;
        const char* jingle;
        Sound music;
        bool landed;
        std::vector<std::string> reported;
    } rows[] = {
        {"a common fish, landed", kCarp, "Jingle_Bite", Sound::BGM_Fighting, true, {"river_success"}},
        {"a boss of rarity 4, landed", kBossOfRarity4, "Jingle_Bite_Boss", Sound::BGM_Fighting, true,
         {"river_success", "river_boss"}},
        {"a boss of rarity 4, lost", kBossOfRarity4, "Jingle_Bite_Boss", Sound::BGM_Fighting, false, {"riverfail"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The desk and the attribution list grow through the whole test, so each row notes where
        // its own part begins.
        const std::size_t calls = desk->calls().size();
        const std::size_t events = attribution->events().size();
        Bite(row.fish, row.fish, false);
        page->SetStatus(eInGameStatus::Bite_action);
        pump->Seconds(0.3);
        page->SetStatus(eInGameStatus::Biting);
        EXPECT_TRUE(played(calls, row.jingle));
        // The other jingle must not sound as well, or a page that plays both would pass.
        EXPECT_FALSE(played(calls, std::string(row.jingle) == "Jingle_Bite" ? "Jingle_Bite_Boss" : "Jingle_Bite"));
        pump->Seconds(0.5);
        page->SetFightingStatus();
        EXPECT_EQ(Skerry::QX_Sound::Instance().nowBgm, row.music);
        pump->Seconds(0.4);
        page->SetStatus(row.landed ? eInGameStatus::Landing : eInGameStatus::Fail);
        // Everything reported since the row began is compared as one list, so a missing, extra or
        // misplaced event fails.
        EXPECT_EQ(std::vector<std::string>(attribution->events().begin() + static_cast<std::ptrdiff_t>(events),
                                           attribution->events().end()),
                  row.reported);
        // Puts the fish back and returns to the cast, so the next row starts with an empty fish
        // slot and finds the model in the pool.
        page->SetStatus(eInGameStatus::Fish_escape);
        page->SetStatus(eInGameStatus::Cast_ready);
        pump->Frame();
    }

    // A boss predator of rarity 5 takes the fight over: its music, and its
    // landing reported as a success, a boss and a predator.
    const std::size_t events = attribution->events().size();
    Bite(kCarp, kPike, true);
    Strike(*page);
    page->SetStatus(eInGameStatus::Predation);
    page->OnPredatorNoticeEnd();
    // The fight has to be the pike's by now, or the music and the three events below would be
    // judged against the wrong fish.
    ASSERT_EQ(Data().tbFish->Index, kPike);
    EXPECT_EQ(Skerry::QX_Sound::Instance().nowBgm, Sound::BGM_Fighting_Boss);
    page->SetStatus(eInGameStatus::Landing);
    EXPECT_EQ(std::vector<std::string>(attribution->events().begin() + static_cast<std::ptrdiff_t>(events),
                                       attribution->events().end()),
              (std::vector<std::string>{"river_success", "river_boss", "river_predetor"}));
}

TEST_F(HookedFishTest, TheStageChosenForPlayGivesTheFightItsFishAndPredators) {
    auto stage = std::make_shared<tb_Stage>();
    stage->Index = 103;
    // The index without a row stands in the middle, so the search for predators has to go past it
    // and reach the carp behind it.
    stage->FishIndex = std::vector<int>{kPike, 99999, kCarp};
    PlayerData player;
    // Called on a local player that the data manager does not know; the lists still arrive in the
    // shared fight data.
    player.SetStageData(stage);
    // The fish list is taken over as it is, in order and with the unknown index. The predator list
    // is filtered by the rows: the pike's flag is 1, the carp's 0.
    EXPECT_EQ(Data().stageFishList, (std::vector<int>{kPike, 99999, kCarp}));
    EXPECT_EQ(Data().stagePredatorFishList, std::vector<int>{kPike}) << "a fish without a row is no predator";
}

TEST_F(HookedFishTest, ATapOnTheLandedFishLyingStillSplashesTheCameraAndTheFigureReacts) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    page->fishId = kCarp;
    Bite(kCarp, kCarp, false);
    Strike(*page);
    ASSERT_TRUE(page->fish && page->npc && page->waterSplashOnCamera);
    RC_Fish& fish = *page->fish;
    page->SetStatus(eInGameStatus::Landing);
    // A marker value, so that any reaction of the figure shows as a change.
    page->npc->npcAniValue = -1;
    auto* splash = page->waterSplashOnCamera->GetComponent<WaterSplashOnCamera>();
    ASSERT_NE(splash, nullptr);
    // The landing splashes the camera too. Without this wait isActive could still be true from
    // that, and the tap would seem to have worked.
    pump->Seconds(6.0); // the landing's own splash is over
    ASSERT_FALSE(splash->isActive);
    // The refused case comes first, while marker and splash are untouched; after an accepted tap
    // neither would be left to show a refusal.
    fish.fishAni->PlayAni(Rivercast::eFishAni::Struggle);
    fish.PlayLandingStruggleFromTouch();
    EXPECT_EQ(page->npc->npcAniValue, -1) << "a struggling fish takes no tap";
    EXPECT_FALSE(splash->isActive);
    // The same call on the same fish, with just the animation changed, shows that the animation
    // decides whether the tap counts.
    fish.fishAni->PlayAni(Rivercast::eFishAni::landing_idle);
    fish.PlayLandingStruggleFromTouch();
    EXPECT_EQ(page->npc->npcAniValue, 406);
    EXPECT_TRUE(splash->isActive);
    EXPECT_NE(engine::GameObject::Find("WaterSplashPanel"), nullptr) << "the splash's panel is on the camera";
}


// The panel over the fish is on the screen while it is fought and gone at
// every way the fight stops being about it.
struct PanelEnding {
    // Becomes the ending of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas given below cannot capture anything and work on the
    // page they are handed.
    void (*end)(RC_InGame_Ui&);
};

// HookedFishTest brings the fixture and the second base adds GetParam, so each ending runs as a
// test of its own on a fresh page.
class FishPanelEndingTest : public HookedFishTest, public ::testing::WithParamInterface<PanelEnding> {};

TEST_P(FishPanelEndingTest, TheFishPanelIsHidden) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    page->fishId = kCarp;
    Bite(kCarp, kCarp, false);
    page->rod->lure->castingDistance = 55.0f;
    GivePlayerLineLength(200.0f);
    Strike(*page);
    pump->Frames(3);
    ASSERT_TRUE(page->fishInfo);
    // The panel has to be seen in the fight first; otherwise the last check would also pass for a
    // panel that never came up.
    ASSERT_TRUE(page->fishInfo->gameObject().activeInHierarchy()) << "shown in the fight";
    GetParam().end(*page);
    pump->Frames(3);
    // Checked through the hierarchy, so it makes no difference whether the panel itself or a
    // parent was switched off.
    EXPECT_FALSE(page->fishInfo->gameObject().activeInHierarchy()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Endings, FishPanelEndingTest,
                         ::testing::Values(PanelEnding{"catch", [](RC_InGame_Ui& p) { p.SetStatus(eInGameStatus::Fish_catch); }},
                                           PanelEnding{"escape", [](RC_InGame_Ui& p) { p.SetStatus(eInGameStatus::Fish_escape); }},
                                           PanelEnding{"runaway", [](RC_InGame_Ui& p) {
                                                           // The runaway is a fighting event and not a status,
                                                           // so it takes another way through the page than the
                                                           // two above.
                                                           p.SetFightingEvent(Rivercast::eFightingEvent::RunAway_start);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fish brought to 0 by a hit: the HP bar empty, the death icon in place of
// the normal one, the partner's groggy comment open.
TEST_F(HookedFishTest, ADeadFishShowsAnEmptyBarTheDeathIconAndTheGroggyComment) {
    // Replaces the Tutorial type from SetUp, and does so before the page is entered.
    Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Stage; // a fish that can be hurt
    // The comment is a pooled popup, so its row must be known before the fish dies.
    AddPoolRow("PartnerNotice_Small", "Blueprints/0_Pool/Ui/Popup/");
    Skerry::QX_PoolManager::Instance()->bLoaded = true;
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    page->fishId = kCarp;
    Bite(kCarp, kCarp, false);
    page->rod->lure->castingDistance = 55.0f;
    GivePlayerLineLength(200.0f);
    Strike(*page);
    pump->Frames(3);
    RC_Fish& fish = *page->fish;
    auto* bar = page->fishInfo->hpBar.get();
    ASSERT_NE(bar, nullptr);
    // addHp holds the change and AddFishHpNew applies it: 100 less 40 leaves 60, so the bar stands
    // at 0.6, and the loss is added to the page's total as a positive 40.
    fish.addHp = -40.0f;
    fish.AddFishHpNew();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f) << "the bar follows the hit";
    EXPECT_FLOAT_EQ(page->totalFishDamage, 40.0f);
    // Assigned anew, not added to the first hit. It asks for 80 where 60 are left, so this also
    // covers a hit larger than the remaining HP: the bar ends at 0 and not below.
    fish.addHp = -80.0f;
    fish.AddFishHpNew();
    // Gives the icons and the comment two frames to follow the death before they are looked at.
    pump->Frames(2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    auto* die = engine::FindChild(page->fishInfo->gameObject(), "icon_die");
    auto* normal = engine::FindChild(page->fishInfo->gameObject(), "icon_normal");
    // Both icons must be found before their state is read, since a lookup by name gives null when
    // the panel has no such child.
    ASSERT_TRUE(die && normal);
    EXPECT_TRUE(die->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(page->partnerNoticeSmall) << "the groggy comment";
}

} // namespace
} // namespace fishing_test
