// The partner's cheer page and its info popup in the whole client, in-process
// on the virtual clock, against the loopback game server answering from the
// new-player scenario (Quenna's Fighting Cheer and Hand Heart at level 1, none
// chosen, Air Kiss locked): opened from the room's figure and from the
// fishing scene's close view of the partner; the choice of a cheer
// ("/partner/cheerUse"), the tap on the current one that asks nothing, the
// info popup that takes the page's place, its level-up and unlock
// ("/partner/cheerUp"), the poses and voices of the cheers, and the closes
// that give the room and the close view their buttons back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/tb_PartnerCheer.h"
#include "engine/GameObject.h"
#include "engine/motion/AudioManager.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/screens/AllBuffListViewController.h"
#include "partners/skills/PartnerCheerInfoViewController.h"
#include "partners/skills/PartnerCheerViewController.h"
#include "tests/app/PartnerRoomFixture.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::PartnerCheerInfoViewController;
using Rivercast::PartnerCheerViewController;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Ani = Skerry::QX_Enum::eNpcAniValue;

constexpr const char* kPage = "Popup_PartnerCheer";
constexpr const char* kInfo = "Popup_PartnerCheerInfo";
constexpr int kRiverStone = 9001;

class PartnerCheerScreensTest : public app_test::PartnerRoomTest {
protected:
    void Enter() {
        PartnerRoomTest::Enter();
        subscriptions.push_back(
            engine::MessageBroker::Default().Receive<Rivercast::AllBuffListViewController::ChangePartnerBuff>().Subscribe(
                [this](const auto&) { ++buffRefreshes; }));
    }
    // The lobby's partner button (its content tutorial closed), the figure,
    // its cheer button.
    void OpenFromTheFigure() {
        Enter();
        ASSERT_TRUE(TapOnTop("_partnerButton"));
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Partner_Ui");
        ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
        pump->Seconds(0.5); // the option buttons grow in
        rooms.clear();
        animations.clear();
        ASSERT_TRUE(TapOnTop("_cheerBtn"));
        ASSERT_EQ(TopName(), kPage);
    }
    static PartnerCheerViewController* Page() { return OpenAs<PartnerCheerViewController>(kPage); }
    static PartnerCheerInfoViewController* Info() { return OpenAs<PartnerCheerInfoViewController>(kInfo); }

    // A cell's level text and whether its mark ("Current" on the page, the
    // selection frame in the info list) shows.
    static std::string CellLevel(const std::string& screen, const std::string& cell) {
        auto* go = Find(screen, cell);
        auto* text = go ? engine::FindWidget<engine::Text>(*go, "_levelText") : nullptr;
        return text ? text->text : "<none>";
    }
    static bool CellMarked(const std::string& screen, const std::string& cell) {
        auto* go = Find(screen, cell);
        auto* mark = go ? engine::FindChild(*go, screen == kPage ? "_activationObj" : "_selectObj") : nullptr;
        return mark && mark->activeInHierarchy();
    }
    static std::vector<std::string> Marked(const std::string& screen) {
        std::vector<std::string> marked;
        for (const char* cell : {"_1", "_4", "_5"}) {
            const std::string name = std::string(screen == kPage ? "cheer" : "cheerInfo") + cell;
            if (CellMarked(screen, name)) marked.push_back(name);
        }
        return marked;
    }
    // The texts of the material cells the info popup lists, in order.
    static std::vector<std::string> Materials() {
        std::vector<std::string> texts;
        auto* content = Find(kInfo, "_materialContent");
        if (!content) return texts;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            engine::GameObject& cell = content->transform().GetChild(i).gameObject();
            if (!cell.activeSelf()) continue;
            auto* text = engine::FindWidget<engine::Text>(cell, "_materialText");
            texts.push_back(cell.name() + " " + (text ? text->text : "<none>"));
        }
        return texts;
    }
    static bool Shown(const std::string& screen, const std::string& name) {
        auto* go = Find(screen, name);
        return go && go->activeInHierarchy();
    }
    // The voices played since the last clear.
    static std::vector<std::string> Voices() {
        std::vector<std::string> voices;
        if (auto* audio = engine::AudioManager::Instance())
            for (const auto& call : audio->calls())
                if (call.target.rfind("VC_", 0) == 0 && call.operation.find("Play") != std::string::npos)
                    voices.push_back(call.target);
        return voices;
    }
    static void ClearSounds() {
        if (auto* audio = engine::AudioManager::Instance()) audio->ClearCalls();
    }
    static int Stones() {
        const auto inventory = Rivercast::GameIoc::InventoryViewModel();
        return inventory ? inventory->GetItemCount(kRiverStone, static_cast<int>(Skerry::QX_Enum::eItemType::Material)) : -1;
    }

    int buffRefreshes = 0;
};

// The page lists the selected partner's cheers with their levels; with none
// chosen none is marked; the locked one reads "Lv -" and takes no tap. Her
// figure turns to start her cheer.
TEST_F(PartnerCheerScreensTest, TheFiguresCheerButtonListsHerCheersTheLockedOneTakingNoTap) {
    OpenFromTheFigure();
    ASSERT_NE(Page(), nullptr);
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back(), static_cast<int>(Ani::look_start));
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.front(), kAllHidden) << "the page covers the room";
    EXPECT_EQ(CellLevel(kPage, "cheer_1"), "Lv 1");
    EXPECT_EQ(CellLevel(kPage, "cheer_4"), "Lv 1");
    EXPECT_EQ(CellLevel(kPage, "cheer_5"), "Lv -");
    EXPECT_TRUE(Shown(kPage, "cheer_5") && engine::FindChild(*Find(kPage, "cheer_5"), "_lockObj")->activeSelf());
    EXPECT_TRUE(Marked(kPage).empty());
    EXPECT_EQ(Page()->CurrentCheerId(), 0);
    EXPECT_TRUE(Shown(kPage, "_newMark")) << "Hand Heart's next level is paid for";

    const auto before = server.requests().size();
    EXPECT_EQ(engine::EventSystem::TryTap(*Find(kPage, "cheer_5")).kind, engine::EventSystem::TapResult::Kind::NotNow);
    Settle(1.0, 3);
    EXPECT_EQ(server.requests().size(), before) << "a locked cheer asks for nothing";
    EXPECT_EQ(TopName(), kPage);
}

// Another cheer is chosen on the server: its pose and voice play, the mark
// moves to it and the buff lists are told, once. A tap on it then, the
// current cheer, replays the pose and voice and asks for nothing.
TEST_F(PartnerCheerScreensTest, ChoosingACheerAsksOnceThenTheCurrentOneOnlyReplaysItsPose) {
    OpenFromTheFigure();
    ClearSounds();
    animations.clear();
    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    EXPECT_EQ(Count("/partner/cheerUse"), 1);
    const std::string body = LastBody("/partner/cheerUse");
    EXPECT_NE(body.find(R"("cheer_id":4)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("partner_idx":70001)"), std::string::npos) << body;
    EXPECT_EQ(animations, std::vector<int>{static_cast<int>(Ani::cheer_handheart)});
    EXPECT_EQ(Voices(), std::vector<std::string>{"VC_Handheart_70001"});
    EXPECT_EQ(Marked(kPage), std::vector<std::string>{"cheer_4"});
    EXPECT_EQ(buffRefreshes, 1);
    EXPECT_EQ(Page()->CurrentCheerId(), 4);

    ClearSounds();
    animations.clear();
    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    EXPECT_EQ(Count("/partner/cheerUse"), 1) << "the current cheer asks for nothing";
    EXPECT_EQ(animations, std::vector<int>{static_cast<int>(Ani::cheer_handheart)});
    EXPECT_EQ(Voices(), std::vector<std::string>{"VC_Handheart_70001"});
    EXPECT_EQ(buffRefreshes, 1);
}

// A change the server refuses leaves the model and the marks as they were,
// but the page holds the tapped cheer as current: a second tap on it only
// replays its pose, until the page is opened again and reads the model.
TEST_F(PartnerCheerScreensTest, AFailedChangeLeavesTheTappedCheerCurrentUntilThePageIsBuiltAgain) {
    server.Route("POST", "/partner/cheerUse", testing::FakeResponse::Text(200, R"({"code":1500})"));
    OpenFromTheFigure();
    animations.clear();
    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    EXPECT_EQ(Count("/partner/cheerUse"), 1);
    ClosePopups({"Popup"}); // the request pipeline's error popup
    ASSERT_EQ(TopName(), kPage);
    EXPECT_TRUE(animations.empty()) << "no pose for a refused change";
    EXPECT_TRUE(Marked(kPage).empty());
    EXPECT_EQ(buffRefreshes, 0);
    for (const auto& cheer : Model()->GetPartnerCheerData()) EXPECT_FALSE(cheer->Selected) << cheer->CheerId;
    EXPECT_EQ(Page()->CurrentCheerId(), 4);

    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    EXPECT_EQ(Count("/partner/cheerUse"), 1) << "held as current: no second request";
    EXPECT_EQ(animations, std::vector<int>{static_cast<int>(Ani::cheer_handheart)});

    ASSERT_TRUE(Tap(kPage, "_closeBtn"));
    ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
    pump->Seconds(0.5);
    ASSERT_TRUE(TapOnTop("_cheerBtn"));
    EXPECT_EQ(Page()->CurrentCheerId(), 0) << "read anew from the model";
    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    EXPECT_EQ(Count("/partner/cheerUse"), 2);
}

// The info button swaps the page for the info popup on the chosen cheer;
// it is raised to level 2, then the locked cheer is selected and unlocked,
// the selection staying on the explained cheer at each rebuild; the popup's
// close brings the page back (its opening pose again) and the page's close
// gives the room its default pattern with the figure standing.
TEST_F(PartnerCheerScreensTest, TheInfoPopupRaisesTheChosenCheerUnlocksALockedOneAndSwapsBack) {
    OpenFromTheFigure();
    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    ASSERT_TRUE(Tap(kPage, "_InfoBtn"));
    ASSERT_EQ(TopName(), kInfo);
    EXPECT_EQ(Page(), nullptr) << "the page closed for it";
    EXPECT_EQ(Marked(kInfo), std::vector<std::string>{"cheerInfo_4"});
    EXPECT_EQ(TextOf(kInfo, "_cheerNameText"), "Hand Heart");
    EXPECT_EQ(TextOf(kInfo, "_cheerInfoText"), "A heart made with both hands: more attack and critical rate.");
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 1");
    EXPECT_EQ(TextOf(kInfo, "_currentLevelText"), "Lv 1");
    EXPECT_EQ(TextOf(kInfo, "_currentAblilityText"), "Attack +10\nCritical Rate +2%");
    EXPECT_EQ(TextOf(kInfo, "_nextLevelText"), "Lv 2");
    EXPECT_EQ(TextOf(kInfo, "_nextAblilityText"), "Attack +20\nCritical Rate +4%");
    EXPECT_EQ(TextOf(kInfo, "_priceText"), "200");
    EXPECT_EQ(Materials(), std::vector<std::string>{"material_9001 3/1"});
    EXPECT_EQ(TextOf(kInfo, "_levelpUpText"), "Level up");
    EXPECT_TRUE(Interactable(kInfo, "_levelpUpBtn"));
    EXPECT_TRUE(Shown(kInfo, "_bgUp"));
    EXPECT_FALSE(Shown(kInfo, "_bgDown"));
    EXPECT_FALSE(Shown(kInfo, "_maxLevelObj"));
    EXPECT_FALSE(Shown(kInfo, "_maxUnlockObj"));
    ASSERT_EQ(Stones(), 3);

    ASSERT_TRUE(Tap(kInfo, "_levelpUpBtn"));
    EXPECT_EQ(Count("/partner/cheerUp"), 1);
    std::string body = LastBody("/partner/cheerUp");
    EXPECT_NE(body.find(R"("cheer_idx":402)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("partner_idx":70001)"), std::string::npos) << body;
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 2");
    EXPECT_EQ(CellLevel(kInfo, "cheerInfo_4"), "Lv 2");
    EXPECT_EQ(TextOf(kInfo, "_nextLevelText"), "Lv 3");
    EXPECT_EQ(TextOf(kInfo, "_priceText"), "300");
    EXPECT_EQ(Marked(kInfo), std::vector<std::string>{"cheerInfo_4"}) << "the rebuild keeps the selection";
    EXPECT_EQ(Stones(), 2) << "the level's River Stone is spent";

    // The locked cheer: the first level's abilities, price and materials, unlocked by the same button.
    ASSERT_TRUE(Tap(kInfo, "cheerInfo_5"));
    EXPECT_EQ(Marked(kInfo), std::vector<std::string>{"cheerInfo_5"});
    EXPECT_EQ(CellLevel(kInfo, "cheerInfo_5"), "") << "a locked cheer's cell shows no level";
    EXPECT_EQ(TextOf(kInfo, "_cheerNameText"), "Air Kiss");
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv -");
    EXPECT_TRUE(Shown(kInfo, "_maxUnlockObj"));
    EXPECT_EQ(TextOf(kInfo, "_currentLevelText"), "Lv -");
    EXPECT_EQ(TextOf(kInfo, "_currentAblilityText"), "");
    EXPECT_EQ(TextOf(kInfo, "_nextLevelText"), "Lv 1");
    EXPECT_EQ(TextOf(kInfo, "_nextAblilityText"), "Rare Fish Rate +3%");
    EXPECT_TRUE(Shown(kInfo, "_priceObj"));
    EXPECT_EQ(TextOf(kInfo, "_priceText"), "100");
    EXPECT_EQ(Materials(), std::vector<std::string>{"material_9001 2/1"}) << "the first level's material";
    EXPECT_EQ(TextOf(kInfo, "_levelpUpText"), "Unlock");
    EXPECT_TRUE(Interactable(kInfo, "_levelpUpBtn"));

    ASSERT_TRUE(Tap(kInfo, "_levelpUpBtn"));
    EXPECT_EQ(Count("/partner/cheerUp"), 2);
    body = LastBody("/partner/cheerUp");
    EXPECT_NE(body.find(R"("cheer_idx":501)"), std::string::npos) << body;
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 1");
    EXPECT_EQ(CellLevel(kInfo, "cheerInfo_5"), "Lv 1");
    EXPECT_EQ(TextOf(kInfo, "_levelpUpText"), "Level up");
    EXPECT_FALSE(Shown(kInfo, "_maxUnlockObj"));
    EXPECT_EQ(Marked(kInfo), std::vector<std::string>{"cheerInfo_5"});
    EXPECT_EQ(Stones(), 1);

    animations.clear();
    ASSERT_TRUE(Tap(kInfo, "_closeBtn"));
    ASSERT_EQ(TopName(), kPage);
    EXPECT_EQ(Info(), nullptr);
    EXPECT_EQ(animations, std::vector<int>{static_cast<int>(Ani::look_start)}) << "the page's opening again";
    EXPECT_EQ(CellLevel(kPage, "cheer_4"), "Lv 2");
    EXPECT_EQ(CellLevel(kPage, "cheer_5"), "Lv 1");
    EXPECT_TRUE(Interactable(kPage, "cheer_5")) << "unlocked: it can be chosen now";
    EXPECT_EQ(Marked(kPage), std::vector<std::string>{"cheer_4"});

    rooms.clear();
    animations.clear();
    ASSERT_TRUE(Tap(kPage, "_closeBtn"));
    EXPECT_EQ(TopName(), "Partner_Ui");
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.back(), kRoomDefault);
    EXPECT_EQ(animations, std::vector<int>{static_cast<int>(Ani::stand_basic_loop)});
}

// With no cheer chosen the info popup explains the first, without a frame;
// its level costs friendship the player lacks: the button is off. A second
// tap of a possible level-up before the answer sends nothing more.
TEST_F(PartnerCheerScreensTest, WithNoCheerChosenTheInfoExplainsTheFirstAndASecondTapSendsNothingMore) {
    OpenFromTheFigure();
    ASSERT_TRUE(Tap(kPage, "_InfoBtn"));
    ASSERT_EQ(TopName(), kInfo);
    EXPECT_EQ(Info()->SelectIndex(), 0);
    EXPECT_TRUE(Marked(kInfo).empty());
    EXPECT_EQ(TextOf(kInfo, "_cheerNameText"), "Fighting Cheer");
    EXPECT_EQ(TextOf(kInfo, "_priceText"), "200");
    EXPECT_FALSE(Interactable(kInfo, "_levelpUpBtn")) << "no friendship to pay with";
    EXPECT_FALSE(Shown(kInfo, "_bgUp"));
    EXPECT_TRUE(Shown(kInfo, "_bgDown"));

    ASSERT_TRUE(Tap(kInfo, "cheerInfo_4"));
    ASSERT_TRUE(Interactable(kInfo, "_levelpUpBtn"));
    engine::GameObject* button = Find(kInfo, "_levelpUpBtn");
    ASSERT_EQ(engine::EventSystem::TryTap(*button).kind, engine::EventSystem::TapResult::Kind::Tapped);
    engine::EventSystem::TryTap(*button);
    Settle(1.0, 3);
    EXPECT_EQ(Count("/partner/cheerUp"), 1);
    EXPECT_EQ(Stones(), 2) << "one level's stone, not two";
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 2");

    // The back key closes it as its close button does.
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), kPage);
}

// Raised to its highest level a cheer shows the max mark instead of the
// button and the price, and no next level.
TEST_F(PartnerCheerScreensTest, AtItsHighestLevelACheerShowsTheMaxMarkInsteadOfTheButtonAndPrice) {
    OpenFromTheFigure();
    ASSERT_TRUE(Tap(kPage, "_InfoBtn"));
    ASSERT_TRUE(Tap(kInfo, "cheerInfo_4"));
    ASSERT_TRUE(Tap(kInfo, "_levelpUpBtn"));
    ASSERT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 2");
    ASSERT_TRUE(Interactable(kInfo, "_levelpUpBtn")) << "300 coins and the last two River Stones";
    ASSERT_TRUE(Tap(kInfo, "_levelpUpBtn"));
    EXPECT_NE(LastBody("/partner/cheerUp").find(R"("cheer_idx":403)"), std::string::npos);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 3");
    EXPECT_EQ(TextOf(kInfo, "_currentLevelText"), "Lv 3");
    EXPECT_EQ(TextOf(kInfo, "_currentAblilityText"), "Attack +30\nCritical Rate +6%");
    EXPECT_EQ(TextOf(kInfo, "_nextAblilityText"), "The skill is at its highest level.");
    EXPECT_EQ(TextOf(kInfo, "_nextLevelText"), "");
    EXPECT_FALSE(Shown(kInfo, "_levelpUpBtn"));
    EXPECT_FALSE(Shown(kInfo, "_priceObj"));
    EXPECT_TRUE(Shown(kInfo, "_maxLevelObj"));
    EXPECT_TRUE(Materials().empty());
    EXPECT_EQ(Marked(kInfo), std::vector<std::string>{"cheerInfo_4"});
    // Air Kiss's unlock now lacks its River Stone.
    ASSERT_TRUE(Tap(kInfo, "cheerInfo_5"));
    EXPECT_TRUE(Shown(kInfo, "_levelpUpBtn"));
    EXPECT_FALSE(Interactable(kInfo, "_levelpUpBtn"));
    EXPECT_TRUE(Shown(kInfo, "_bgDown"));
    EXPECT_EQ(Materials(), std::vector<std::string>{"material_9001 <color=#ff0000>0</color>/1"});
    EXPECT_FALSE(Shown(kInfo, "_maxLevelObj"));
    // A material cell opens the material's item detail.
    ASSERT_TRUE(Tap(kInfo, "material_9001"));
    EXPECT_EQ(TopName(), "Popup_CommonItemInfo");
}

// A refused unlock or level-up changes nothing on the popup nor in the
// model; the page's back key and the popup's blind close them as their close
// buttons do.
TEST_F(PartnerCheerScreensTest, ARefusedLevelUpChangesNothingAndTheBackKeyAndBlindClose) {
    server.Route("POST", "/partner/cheerUp", testing::FakeResponse::Text(200, R"({"code":1500})"));
    OpenFromTheFigure();
    ASSERT_TRUE(Tap(kPage, "_InfoBtn"));
    ASSERT_TRUE(Tap(kInfo, "cheerInfo_4"));
    ASSERT_TRUE(Tap(kInfo, "_levelpUpBtn"));
    EXPECT_EQ(Count("/partner/cheerUp"), 1);
    ClosePopups({"Popup"}); // the request pipeline's error popup
    ASSERT_EQ(TopName(), kInfo);
    EXPECT_EQ(TextOf(kInfo, "_cheerLevelText"), "Lv 1");
    EXPECT_EQ(TextOf(kInfo, "_priceText"), "200");
    EXPECT_EQ(Materials(), std::vector<std::string>{"material_9001 3/1"});
    EXPECT_EQ(Stones(), 3);
    EXPECT_EQ(Model()->GetPartnerCheerData()[1]->CheerLv, 1);
    EXPECT_TRUE(Interactable(kInfo, "_levelpUpBtn")) << "it can be tried again";

    ASSERT_TRUE(Tap(kInfo, "_blindBtn"));
    ASSERT_EQ(TopName(), kPage);
    rooms.clear();
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), "Partner_Ui");
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.back(), kRoomDefault);
}

// The pose of a cheer is its first level's animation; only the fighting,
// hand heart, heart gun and dance poses have a voice; a name that is no
// animation, or a cheer without a first level, cheers with the fighting
// pose and voice (logged).
TEST_F(PartnerCheerScreensTest, ACheersPoseIsItsFirstLevelsAnimation) {
    struct Case {
        const char* animation; // of Hand Heart's first level; null: the row is gone
        Ani pose;
        std::vector<std::string> voices;
        bool logged;
    };
    const Case cases[] = {
        {"cheer_dance", Ani::cheer_dance, {"VC_Dance_70001"}, false},
        {"cheer_heartgun", Ani::cheer_heartgun, {"VC_Heartgun_70001"}, false},
        {"cheer_airkiss", Ani::cheer_airkiss, {}, false},
        {"stand_idle01", Ani::stand_idle01, {}, false},
        {"cheer_moonwalk", Ani::cheer_fighting, {"VC_Fighting_70001"}, true},
        {"351", Ani::cheer_fighting, {"VC_Fighting_70001"}, true},
        {nullptr, Ani::cheer_fighting, {"VC_Fighting_70001"}, true},
    };
    OpenFromTheFigure();
    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    const auto row = tb_PartnerCheer::Manager.GetItem(4, 1);
    ASSERT_TRUE(row);
    const std::string original = row->CheerAnimation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation ? c.animation : "no first level");
        if (c.animation) row->CheerAnimation = c.animation;
        else row->CheerLv = 99; // the cheer has no first-level row any more
        errors.clear();
        ClearSounds();
        animations.clear();
        ASSERT_TRUE(Tap(kPage, "cheer_4"));
        EXPECT_EQ(animations, std::vector<int>{static_cast<int>(c.pose)});
        EXPECT_EQ(Voices(), c.voices);
        EXPECT_EQ(!errors.empty(), c.logged);
        row->CheerAnimation = original;
        row->CheerLv = 1;
    }
    EXPECT_EQ(Count("/partner/cheerUse"), 1);
}

// At the cast the partner's close view opens the same page; its buttons are
// off while the page is open and come back when it closes.
TEST_F(PartnerCheerScreensTest, TheCloseViewAtTheCastOpensThePageAndGetsItsButtonsBack) {
    Enter();
    ASSERT_TRUE(TapOnTop("_fishingButton"));
    ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(ePageUi::SelectMap_Ui); }));
    Settle(1.0, 3);
    ASSERT_TRUE(TapOnTop("slotMap_1"));
    ASSERT_TRUE(TapOnTop("btnStartGame"));
    Rivercast::RC_InGame_Ui* page = nullptr;
    ASSERT_TRUE(RunUntil([&page] {
        page = FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(ePageUi::InGame_Ui);
        return page && page->IsVisible;
    }));
    engine::GameObject* viewPartner = engine::FindChild(page->gameObject(), "Button_ViewPartner");
    ASSERT_NE(viewPartner, nullptr);
    // The blind lifts; the river's stage mission tells its story first.
    bool viewed = false;
    for (int i = 0; i < 80 && !viewed; ++i) {
        if (TopName() == "Popup_MissionStageStory") {
            if (auto* next = OnTop("Button_Next")) engine::EventSystem::TryTap(*next);
            pump->Seconds(0.5);
        } else if (engine::EventSystem::TryTap(*viewPartner).kind == engine::EventSystem::TapResult::Kind::Tapped) {
            viewed = true;
        } else {
            pump->Seconds(0.5);
        }
    }
    ASSERT_TRUE(viewed) << TopName();
    Settle(2.0, 10);
    engine::GameObject* cheer = engine::FindChild(page->gameObject(), "Button_PartnerCheer");
    engine::GameObject* back = engine::FindChild(page->gameObject(), "Button_PartnerReturn");
    ASSERT_TRUE(cheer && back);
    ASSERT_TRUE(TapIn(cheer));
    ASSERT_EQ(TopName(), kPage);
    EXPECT_FALSE(cheer->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(back->activeInHierarchy());

    ASSERT_TRUE(Tap(kPage, "cheer_4"));
    EXPECT_EQ(Count("/partner/cheerUse"), 1);
    EXPECT_EQ(Marked(kPage), std::vector<std::string>{"cheer_4"});
    EXPECT_EQ(buffRefreshes, 1) << "the fishing page's buff list is told";

    ASSERT_TRUE(Tap(kPage, "_closeBtn"));
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(cheer->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(back->activeInHierarchy());
    ASSERT_TRUE(TapIn(back));
    EXPECT_FALSE(back->activeInHierarchy());
}

} // namespace
