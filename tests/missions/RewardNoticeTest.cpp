// The reward notice and the daily reward preview: a claim applied through the
// installed receiver before its lines are listed (also when the notice cannot
// be made), the lines in their order, the unlock notices by popup type, the
// done action once at hide, OK as the only way out; the preview's units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/tables/tb_Pool.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/ResultPopups.h"
#include "engine/ui/Text.h"
#include "framework/Parameters.h"
#include "framework/PlaykitExtension.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/screens/Popup_DailyCompleteReward.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "protocol/records/WireRecords.h"
#include "tests/missions/MissionFixture.h"
#include "tests/protocol/PipelineFixture.h"

namespace missions_test {
namespace {

// The player level-up popup as its owner's interface sees it: what it was
// opened with.
class LevelUpStandIn : public Rivercast::PopupViewController, public Rivercast::IPlayerLevelUpPopup {
public:
    // The call is recorded and didOk is not run; only whether it holds a callable is kept, so a
    // test can tell "no callback" from a passed one.
    void Open(int oldPlayerLevel, int oldTier, std::function<void()> didOk) override {
        opened.push_back({oldPlayerLevel, oldTier, static_cast<bool>(didOk)});
    }
    struct Call {
        int level, tier;
        bool withDone;
        bool operator==(const Call&) const = default;
    };
    // Static because the popup is built from a template and the tests hold no pointer to it. It
    // outlives a single test, so the fixture's constructor empties it.
    inline static std::vector<Call> opened;
};

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Notice = Popup_MissionRewardReceiveNotify;
namespace P = Rivercast::Service::Param;

// A record that does not parse is reported with its JSON as a non-fatal failure. The caller still
// gets a non-null record, holding whatever was read.
template <class Record>
std::shared_ptr<Record> Parse(const std::string& json) {
    auto record = std::make_shared<Record>();
    EXPECT_TRUE(engine::json::FromJson(json, *record)) << json;
    return record;
}

class RewardNoticeTest : public MissionFixture {
protected:
    // Templates, pool rows and the receiver are all in place before a test body runs, since
    // opening the notice draws on each of them. A test that wants one missing takes it away
    // itself.
    RewardNoticeTest() {
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        Notice::RegisterTemplate();
        Popup_DailyCompleteReward::RegisterTemplate();
        LevelUpStandIn::opened.clear();
        engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_LevelUp",
                                            [](engine::GameObject& root) {
                                                engine::ViewNode("Popup_LevelUp").Stretch().Group().Add<LevelUpStandIn>().BuildRoot(root);
                                            });
        // Rows are numbered from 1 because of the pre-increment, and each name is joined with the
        // popup folder, the same folder the level-up template above is registered under.
        int index = 0;
        for (const char* name : {"Popup", "Popup_MissionRewardReceiveNotify", "Popup_DailyCompleteReward", "Popup_LevelUp"})
            pipeline_test::AddUiPoolRow(++index, name, Skerry::ScreenTemplates::kPopupFolder);
        Skerry::QX_PoolManager::Instance()->bLoaded = true;
        // The receiver as the lobby installs it, recorded: what it applied
        // and the player's level as it stood at each question.
        Notice::SetRewardReceiver({
            [this] {
                // The answer is the fixture's current level, so a question asked after the claim
                // is applied sees the raised value. The trace line keeps what was answered at that
                // moment.
                trace.push_back("level " + std::to_string(level));
                return Notice::PlayerLevel{level, tier};
            },
            [this](const Notice::Claim& claim) {
                // Only the level and the list sizes are written down, with "none" for a null
                // player. Four lists of 0 to 2 entries are enough to show which claim arrived, for
                // example "apply player 4 items 2 partner items 1 boxes 1".
                trace.push_back("apply player " + std::string(claim.player ? std::to_string(claim.player->level) : "none") +
                                " items " + std::to_string(claim.items.size()) + " partner items " +
                                std::to_string(claim.partnerItems.size()) + " boxes " +
                                std::to_string(claim.supplyBoxes.size()));
                // This assignment lets the question after the claim differ from the one before it.
                // Without a player record the level stays as it was, and the tier is not changed
                // by a claim here.
                if (claim.player) level = claim.player->level;
            },
        });
    }
    // The table is shared by the whole process, so rows left behind would reach the next test.
    ~RewardNoticeTest() override { tb_Pool::Manager.Clear(); }

    // An empty player or currency string is passed on as a null record, not as an empty one. A
    // gift of item 6101 goes along with every claim so that its absence from the lines can be
    // checked. The result is null when the notice cannot be made, so callers test it before use.
    Notice* Open(const std::string& player, const std::string& currencies, const Notice::PtrList<P::Item>& items,
                 const Notice::PtrList<P::PartnerInven>& partnerItems, int exp,
                 const Notice::PtrList<P::SupplyBox>& boxes, std::function<void()> done = nullptr) {
        auto* notice = Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify(
            player.empty() ? nullptr : Parse<P::Player>(player), currencies.empty() ? nullptr : Parse<P::Currency>(currencies),
            items, partnerItems, Notice::PtrList<P::Gift>{Parse<P::Gift>(R"({"item_idx":6101,"item_count":5})")}, exp,
            boxes, std::move(done));
        pump.Frames(2);
        return notice;
    }
    static std::string Lines(const Notice& notice) {
        // "<color=#...>LINES</color>\nFOOTER": the lines alone.
        const std::string& text = notice._messageText->text;
        // The first '>' ends the opening tag. For "<color=#AB>5 x</color>" it is at 10 and the
        // closing tag at 14, so 3 characters from 11 on are returned: "5 x". Text without a tag
        // comes back whole, which makes a failed comparison show it.
        const auto open = text.find('>'), close = text.find("</color>");
        return open == std::string::npos || close == std::string::npos ? text : text.substr(open + 1, close - open - 1);
    }

    // The player's state before a claim. A player record with level 4 therefore raises nothing,
    // while one with level 6 does.
    int level = 4, tier = 2;
    std::vector<std::string> trace;
};

TEST_F(RewardNoticeTest, AClaimIsAppliedThenListedInItsOrder) {
    // The player record's coin of 900 must not turn up in the lines; the coin line comes from the
    // currency record's 100. Its level equals the starting level, so no level-up is mixed into
    // this test.
    auto* notice = Open(R"({"level":4,"coin":900})", R"({"coin":100,"coral":0,"pearl":3,"hook":2})",
                        {Parse<P::Item>(R"({"item_idx":1101,"count":1})"), Parse<P::Item>(R"({"item_idx":6001,"count":2})")},
                        {Parse<P::PartnerInven>(R"({"item_idx":3101,"count":4})")}, 30,
                        {Parse<P::SupplyBox>(R"({"item_idx":8001,"count":1})")});
    ASSERT_NE(notice, nullptr);
    // The level is asked before and after the claim is applied. The equal answers, 4 and 4, mean
    // no level-up popup.
    EXPECT_EQ(trace, (std::vector<std::string>{"level 4", "apply player 4 items 2 partner items 1 boxes 1", "level 4"}));
    // The second item and the hooks share the name 6001 and the count 2, yet stay two lines in
    // different formats: amounts of the currency record put the number first, items put "x2" last.
    // Entries are not merged by item.
    EXPECT_EQ(Lines(*notice), "Common_ConsumeItemName_1101 x1\n"
                              "Common_ConsumeItemName_6001 x2\n"
                              "3101 x4\n"
                              "100 Common_ConsumeItemName_6101\n"
                              "3 Common_ConsumeItemName_6301\n"
                              "2 Common_ConsumeItemName_6001\n"
                              "30 Common_ConsumeItemName_6601\n"
                              "Common_ConsumeItemName_8001 x1\n")
        << "items, partner items, coin, coral (none), pearl, hook, experience, boxes; the gift is not shown";
    // The lines were pinned just above, so reusing them here checks what surrounds them: the
    // colour tag built from the notice's own colour and the localized footer.
    EXPECT_EQ(notice->_messageText->text,
              "<color=" + Skerry::PlaykitExtension::ToRGBHex(notice->_itemColor) + ">" + Lines(*notice) + "</color>\n" +
                  Skerry::QX_Localization::Instance().GetText("Popup_MailBox_ItemGet_Text", Skerry::eTextCategory::Popup));
    EXPECT_TRUE(notice->_iconGift->activeSelf());
    EXPECT_FALSE(notice->_iconUnlock->activeSelf());
}

TEST_F(RewardNoticeTest, ARewardThatRaisesTheLevelOpensTheLevelUpWithTheLevelBefore) {
    // The level goes from 4 to 6. The empty string stands for a null currency record, so
    // experience is the sole reward.
    auto* notice = Open(R"({"level":6})", "", {}, {}, 500, {});
    ASSERT_NE(notice, nullptr);
    // By the time the popup opens the receiver has already stored level 6, so the 4 has to come
    // from the question asked before the claim was applied.
    EXPECT_EQ(LevelUpStandIn::opened, (std::vector<LevelUpStandIn::Call>{{4, 2, false}}))
        << "the old level and tier, no callback";
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_LevelUp));
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify)) << "below it";
    // The record is emptied so that the next check sees the second claim alone.
    LevelUpStandIn::opened.clear();
    // The fixture's level is 6 since the first claim, so before and after are both 6 and no
    // level-up opens although experience was given.
    Open(R"({"level":6})", "", {}, {}, 10, {}); // already at 6
    EXPECT_TRUE(LevelUpStandIn::opened.empty());
}

TEST_F(RewardNoticeTest, OnlyExperienceListsOneLineAndNoPlayerRecordChangesNoLevel) {
    auto* notice = Open("", "", {}, {}, 25, {});
    ASSERT_NE(notice, nullptr);
    // The newline after the last entry belongs to the list, even when there is one line.
    EXPECT_EQ(Lines(*notice), "25 Common_ConsumeItemName_6601\n");
    EXPECT_EQ(trace, (std::vector<std::string>{"level 4", "apply player none items 0 partner items 0 boxes 0", "level 4"}));
}

TEST_F(RewardNoticeTest, OnlyOkClosesAndTheDoneActionRunsOnceAtHide) {
    int done = 0;
    // Experience 0 and empty lists leave the coin as the claim's content, enough to open the
    // notice.
    auto* notice = Open("", R"({"coin":5})", {}, {}, 0, {}, [&] { ++done; });
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsCloseableAsBackKey());
    // The key is pressed for real as well as asked about, and five frames follow, so a close that
    // merely came late would also be caught.
    FlowNavigationHelper::BackKey();
    pump.Frames(5);
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify));
    EXPECT_EQ(done, 0);
    notice->OnBtnOk();
    // The frames let the hide run to its end, which is where the done action is called. The count
    // is compared with exactly 1, so a second call from the button itself would fail.
    pump.Frames(30);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify));
    EXPECT_EQ(done, 1);
    // Shown again from the pool without a done action: the old one is gone.
    auto* again = Open("", R"({"coin":5})", {}, {}, 0, {});
    ASSERT_NE(again, nullptr);
    again->OnBtnOk();
    pump.Frames(30);
    // A callback kept from the first showing would have run again at this hide and made it 2.
    EXPECT_EQ(done, 1);
}

TEST_F(RewardNoticeTest, AClaimWhoseNoticeCannotBeMadeIsStillApplied) {
    tb_Pool::Manager.Clear(); // no row: the notice cannot be made
    EXPECT_EQ(Open(R"({"level":5})", R"({"coin":5})", {Parse<P::Item>(R"({"item_idx":1101,"count":1})")}, {}, 0, {}), nullptr);
    // The claim is the sole entry: without a notice neither level question is asked, so level 5 is
    // applied but no comparison with the earlier 4 takes place.
    EXPECT_EQ(trace, (std::vector<std::string>{"apply player 5 items 1 partner items 0 boxes 0"}));
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify));
}

TEST_F(RewardNoticeTest, UnlockNoticesByPopupType) {
    // {C} marks where the colour goes. It is read from the notice, which does not exist yet when
    // the table is built.
    struct Case {
        const char* type;
        const char* title;
        const char* body;
        std::string expected; // "" : the text as it was
    } cases[] = {
        {"UnlockTier", "Tier 2", "More stages", "<color={C}>Tier 2\nMore stages</color>\nClose"},
        {"UnlockTier", "", "More stages", "<color={C}>More stages</color>\nClose"},
        {"UnlockTier", "Tier 2", "", "<color={C}>Tier 2\n</color>\nClose"},
        {"UnlockContents", "ignored", "The fish tank opens", "The fish tank opens"},
        {"", "Tier 2", "More stages", "as before"},
        {"Other", "Tier 2", "More stages", "as before"},
    };
    // The order of the cases matters. One that expects "as before" relies on the text the previous
    // pass wrote into the pooled notice, so it cannot come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.title);
        auto bag = FlowNavigationHelper::SpawnParam();
        // An empty type leaves the key out of the bag altogether. That tests a missing popup_type,
        // while "Other" tests an unknown one; both leave the text alone.
        if (*c.type) bag->Set("popup_type", std::string(c.type));
        bag->Set("title", std::string(c.title));
        bag->Set("body", std::string(c.body));
        bag->Set("close", std::string("Close"));
        auto* notice = FlowNavigationHelper::PushPopup<Notice>(ePopupUi::Popup_MissionRewardReceiveNotify, bag);
        ASSERT_NE(notice, nullptr);
        pump.Frames(2);
        std::string expected = c.expected;
        // The 3 is the length of "{C}". Expectations without the marker, such as the plain
        // UnlockContents body, are compared unchanged.
        if (const auto at = expected.find("{C}"); at != std::string::npos)
            expected.replace(at, 3, Skerry::PlaykitExtension::ToRGBHex(notice->_itemColor));
        EXPECT_EQ(notice->_messageText->text, expected);
        // The icons are the reverse of a claim's, and this holds for a missing or unknown type
        // too.
        EXPECT_FALSE(notice->_iconGift->activeSelf());
        EXPECT_TRUE(notice->_iconUnlock->activeSelf());
        // A known text is planted before closing, so that the next pass can tell an untouched text
        // from a rewritten one.
        notice->_messageText->text = "as before";
        notice->OnBtnOk();
        pump.Frames(30);
    }
}

TEST_F(RewardNoticeTest, TheDailyPreviewShowsThePositionsWithAnAmount) {
    // 30012's rewards: 10 pearls, 0 coral (hidden).
    auto* preview = FlowNavigationHelper::PushPopup<Popup_DailyCompleteReward>(ePopupUi::Popup_DailyCompleteReward);
    ASSERT_NE(preview, nullptr);
    int done = 0;
    // The preview is pushed first and filled afterwards: Open takes the mission and the done
    // action.
    preview->Open(30012, [&] { ++done; });
    pump.Frames(2);
    // Fatal on purpose, as the checks below index positions 0 to 2.
    ASSERT_EQ(preview->rewardList.size(), 3u);
    EXPECT_TRUE(preview->rewardList[0].root->activeSelf());
    EXPECT_EQ(preview->rewardList[0].textRewradInfo->text, "x10");
    // 6301 is also the item whose name the claim notice uses for pearls.
    EXPECT_EQ(preview->rewardList[0].iconItem->spriteName(), ResourceHelper::ItemSpriteName(6301));
    EXPECT_FALSE(preview->rewardList[1].root->activeSelf()) << "amount 0";
    EXPECT_FALSE(preview->rewardList[2].root->activeSelf()) << "no third position";
    FlowNavigationHelper::BackKey();
    pump.Frames(30);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_DailyCompleteReward));
    EXPECT_EQ(done, 0) << "the back key closes without the done action";

    preview = FlowNavigationHelper::PushPopup<Popup_DailyCompleteReward>(ePopupUi::Popup_DailyCompleteReward);
    ASSERT_NE(preview, nullptr);
    // The same counter is used for both openings, so a total of 1 shows that OK ran its action
    // once and that nothing was left over from the opening closed by the back key.
    preview->Open(30012, [&] { ++done; });
    pump.Frames(2);
    preview->OnBtnOk();
    pump.Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_DailyCompleteReward));
}

} // namespace
} // namespace missions_test
