// The partner level-up popup and its notice against the loopback server:
// filled only once the supply boxes are read, OK (or back) hands the
// continuation to the notice, the line of the level's band typed, completed
// by a tap and closed by the next; the automatic close cancelled by a close;
// a level no band covers and a band without a story close at the first tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/TableData.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "fishing/results/Popup_PartnerLevelUp.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "partners/PartnerViewModel.h"
#include "tests/fishing/results/FishingResultFixture.h"

namespace results_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::Popup_PartnerLevelUp;
using Rivercast::Popup_PartnerLevelUpNoti;

std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Partner);
}

class PartnerLevelUpTest : public FishingResultTest {
protected:
    void SetUp() override {
        FishingResultTest::SetUp();
        AddPoolRow("Popup_PartnerLevelUpNoti", "Blueprints/0_Pool/Ui/Popup/");
        StoryCharacter::RegisterTemplates();
        // Bands 1-5, 6-10 (story 2), 11-20 without a story, and 21-99 again
        // over 11-30 (the first row in file order wins).
        ASSERT_EQ(LoadTableText("Partnerlevelupnoti", "1\t1\ttalk_happy\t1\t1\t5\n2\t2\t0\t2\t6\t10\n"
                                                      "3\t0\ttalk_happy\t1\t11\t20\n4\t4\ttalk_happy\t1\t21\t99\n"
                                                      "5\t5\ttalk_happy\t1\t11\t30"),
                  5);
        for (const char* table : {"Partner", "PartnerStatus"}) {
            const char* root = std::getenv("RC_SOURCE_DIR");
            std::ifstream in(std::filesystem::path(root ? root : RC_SOURCE_DIR_DEFAULT) / "content" / "new_table" /
                                 (std::string(table) + ".txt"),
                             std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_GT(TableData::Instance().ParseTableText(table, table, text).loadedRows, 0) << table;
        }
        Answer("/shop/buyRead", R"({"code":1000,"supply_box":[]})");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }

    void SelectPartner(int index, int level) {
        Rivercast::Service::Param::Partner partner;
        partner.partner_idx = index;
        partner.level = std::min(level, 2);
        partner.selected = true;
        const auto partners = Rivercast::GameIoc::PartnerViewModel();
        partners->UpdatePartnerList({std::make_shared<Rivercast::Service::Param::Partner>(partner)});
        // The bundled status rows stop at a lower level than the bands reach.
        if (const auto selected = partners->GetSelectedPartner()) selected->Level = level;
    }
    // The level-up popup, opened as the gift popup opens it, once its supply
    // box answer is in.
    Popup_PartnerLevelUp* Open() {
        Skerry::QX_PopupManager::PopupPartnerLevelUp([this] { ++continued; });
        if (!Asked("/shop/buyRead")) return nullptr;
        return Popup<Popup_PartnerLevelUp>(ePopupUi::Popup_PartnerLevelUp);
    }
    Popup_PartnerLevelUpNoti* Notice() {
        auto* notice = Popup<Popup_PartnerLevelUpNoti>(ePopupUi::Popup_PartnerLevelUpNoti);
        return notice && notice->IsVisible ? notice : nullptr;
    }
    int continued = 0;
    std::vector<std::string> errors;
};

TEST_F(PartnerLevelUpTest, TheLevelShowsAfterTheBoxesAndTheNoticeTypesItsLineThenCloses) {
    SelectPartner(70001, 2);
    Popup_PartnerLevelUp* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textNowLevel->text, "2");
    EXPECT_EQ(popup->textExplain->text, PartnerText("Partner_LevelUp_Text"));
    const auto& events = attribution->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "partner_01_lv_2"), events.end());

    engine::EventSystem::Tap(popup->btnOk->gameObject());
    pump->Frames(3);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_PartnerLevelUp));
    Popup_PartnerLevelUpNoti* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(continued, 0); // the continuation went to the notice
    const std::string line = PartnerText("Partner_LevelUp_Dialogue_70001_1");
    EXPECT_EQ(notice->textNpcName->text, PartnerText("PartnerName_70001"));
    EXPECT_TRUE(notice->textNpcName->gameObject().activeSelf());
    ASSERT_NE(notice->storyCharacter.get(), nullptr);
    EXPECT_EQ(notice->storyCharacter->npcId, 70001);

    pump->Frames(2); // typed in part
    const std::string typed = notice->textStory->text;
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), line.size());
    EXPECT_EQ(line.compare(0, typed.size(), typed), 0);
    engine::EventSystem::Tap(notice->btnNext->gameObject()); // completes the line, does not close
    pump->Frames(2);
    EXPECT_EQ(notice->textStory->text, line);
    EXPECT_NE(Notice(), nullptr);
    EXPECT_EQ(continued, 0);
    engine::EventSystem::Tap(notice->btnNext->gameObject());
    pump->Frames(3);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(continued, 1);
}

TEST_F(PartnerLevelUpTest, AFailedBoxReadLeavesTheLevelOutButOkStillLeadsToTheNotice) {
    Answer("/shop/buyRead", R"({"code":1200})");
    SelectPartner(70002, 7);
    Popup_PartnerLevelUp* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textNowLevel->text, "");
    EXPECT_EQ(popup->iconPartner->texture, nullptr);
    const auto& events = attribution->events();
    EXPECT_EQ(std::find(events.begin(), events.end(), "partner_02_lv_7"), events.end());
    popup->OnBackKey();
    pump->Frames(3);
    EXPECT_NE(Notice(), nullptr);
}

TEST_F(PartnerLevelUpTest, TheAttributionEventNamesThePartnerAndItsLevel) {
    EXPECT_EQ(Popup_PartnerLevelUp::LevelEventName(70001, 3), "partner_01_lv_3");
    EXPECT_EQ(Popup_PartnerLevelUp::LevelEventName(70002, 7), "partner_02_lv_7");
    EXPECT_EQ(Popup_PartnerLevelUp::LevelEventName(70003, 7), "");
    SelectPartner(70002, 7);
    ASSERT_NE(Open(), nullptr);
    const auto& events = attribution->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "partner_02_lv_7"), events.end());
}

// In auto play the popup closes itself after AUTO_LEVEL_UP_CLOSE_TIME; a
// close by a tap or the back key before it cancels that timer, so the player
// gets one notice, not a second one seconds later.
TEST_F(PartnerLevelUpTest, TheAutomaticCloseAfterATapGivesOneNotice) {
    struct Case {
        const char* name;
        bool tap, back;
    };
    for (const Case c : {Case{"timer", false, false}, Case{"tap", true, false}, Case{"back", false, true}}) {
        SCOPED_TRACE(c.name);
        Skerry::QX_DataManager::Instance().isAutoPlay = true;
        globals[Skerry::QX_Enum::eGlobal::AUTO_LEVEL_UP_CLOSE_TIME] = 2.0f;
        SelectPartner(70001, 6);
        Popup_PartnerLevelUp* popup = Open();
        ASSERT_NE(popup, nullptr);
        if (c.tap) engine::EventSystem::Tap(popup->btnOk->gameObject());
        if (c.back) Rivercast::FlowNavigationHelper::BackKey();
        pump->Frames(3);
        if (c.tap || c.back) {
            // The notice is read to its end and closed before the timer's time.
            Popup_PartnerLevelUpNoti* notice = Notice();
            ASSERT_NE(notice, nullptr);
            notice->OnBtnNext();
            pump->Frames(2);
            notice->OnBtnNext();
            pump->Frames(2);
            EXPECT_EQ(Notice(), nullptr);
        }
        pump->Seconds(3.0);
        // Only the timer's own close opens a notice now; after a close by hand
        // no second one comes.
        EXPECT_EQ(Notice() != nullptr, !c.tap && !c.back);
        EXPECT_FALSE(IsOpen(ePopupUi::Popup_PartnerLevelUp));
        if (auto* notice = Notice()) {
            notice->OnBtnNext();
            pump->Frames(2);
            notice->OnBtnNext();
            pump->Frames(3);
        }
        Skerry::QX_DataManager::Instance().isAutoPlay = false;
    }
}

// The notice's line by the partner's level: the first band in file order
// that holds it; a level no band covers, or a band whose story is 0, is
// logged and shows no line, and the first tap or back closes the notice and
// runs the continuation.
TEST_F(PartnerLevelUpTest, NoticeRowsAtBandEdgesAndNone) {
    struct Case {
        int level;
        int storyId; // 0: no line
        bool byBack;
    };
    const Case cases[] = {{1, 1, false},  {5, 1, false},  {6, 2, false}, {10, 2, false}, {11, 0, false},
                          {20, 0, true},  {21, 4, false}, {99, 4, false}, {100, 0, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        errors.clear();
        SelectPartner(70001, c.level);
        auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
        int ran = 0;
        bag->Set("did_ok", std::function<void()>([&ran] { ++ran; }));
        Rivercast::FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerLevelUpNoti, bag);
        pump->Frames(1);
        Popup_PartnerLevelUpNoti* notice = Notice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->storyId, c.storyId > 0 ? c.storyId : notice->storyId);
        if (c.storyId > 0) {
            pump->Seconds(5.0);
            EXPECT_EQ(notice->textStory->text,
                      PartnerText("Partner_LevelUp_Dialogue_70001_" + std::to_string(c.storyId)));
            EXPECT_EQ(notice->textNpcName->gameObject().activeSelf(), c.storyId != 2); // band 2 has NpcAni "0"
            notice->OnBtnNext();
        } else {
            pump->Seconds(1.0);
            EXPECT_EQ(notice->textStory->text, "");
            EXPECT_FALSE(notice->textNpcName->gameObject().activeSelf());
            EXPECT_FALSE(errors.empty()); // logged
            if (c.byBack)
                Rivercast::FlowNavigationHelper::BackKey();
            else
                engine::EventSystem::Tap(notice->btnNext->gameObject());
        }
        pump->Frames(3);
        EXPECT_EQ(Notice(), nullptr);
        EXPECT_EQ(ran, 1);
    }
}

} // namespace
} // namespace results_test
