// The gift popup in the whole client: a gift of three Honey Cakes
// ("/partner/levelup") that raises Quenna to level 2, the box in her hand
// shown by the START event and taken by FINISH (fired as her animation
// would), the level-up popup and its typed notice, and the close; the close
// while the box is in her hand, and a bag without gifts.
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "fishing/results/Popup_PartnerLevelUp.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/screens/AnimationEventObserver.h"
#include "partners/room/PartnerRoomParts.h"
#include "partners/room/Partner_PopupGift.h"
#include "tests/app/PartnerRoomFixture.h"

namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Rivercast::Partner_PopupGift;
using Rivercast::PartnerHandBox;

class PartnerGiftPopupTest : public app_test::PartnerRoomTest {
protected:
    // The figure's gift button: only the info panel stays, then the popup.
    void OpenGift() {
        Rivercast::ActivePartnerMainInteraction::InfoOnly().Publish();
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerGift);
        Settle(1.0, 3);
    }
    static Skerry::AnimationEventObserver* Observer() {
        auto* model = Rivercast::CharacterManager::Instance().GetCharaterAncherTrans(70001);
        if (!model) return nullptr;
        engine::GameObject* base = model->BaseObject() ? model->BaseObject() : &model->gameObject();
        return base->GetComponent<Skerry::AnimationEventObserver>();
    }
};

TEST_F(PartnerGiftPopupTest, ThreeHoneyCakesRaiseTheLevelWithTheBoxTheLevelUpAndItsNotice) {
    Enter();
    OpenGift();
    auto* gift = OpenAs<Partner_PopupGift>("Popup_PartnerGift");
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(animations.back(), static_cast<int>(Skerry::QX_Enum::eNpcAniValue::look_loop));
    // Both gifts listed, nothing chosen: "+ 0" and the give button off.
    ASSERT_EQ(gift->Cells().size(), 2u);
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_totalExp"), "+ 0");
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_emptyText"), "");
    EXPECT_FALSE(Interactable("Popup_PartnerGift", "_giveGiftBtn"));

    engine::GameObject* cakes = Find("Popup_PartnerGift", "gift_7101");
    ASSERT_NE(cakes, nullptr);
    EXPECT_EQ(engine::FindWidget<engine::Text>(*cakes, "_itemNameText")->text, "Honey Cake");
    EXPECT_EQ(engine::FindWidget<engine::Text>(*cakes, "_expText")->text, "+30");
    EXPECT_EQ(engine::FindWidget<engine::Text>(*cakes, "_haveAmountText")->text, "0/3");
    // The minus button stops at 0, the add buttons at the three held.
    TapIn(engine::FindChild(*cakes, "_subBtn"));
    EXPECT_EQ(engine::FindWidget<engine::Text>(*cakes, "_haveAmountText")->text, "0/3");
    TapIn(engine::FindChild(*cakes, "_addBtn"));
    TapIn(engine::FindChild(*cakes, "_addAndBoxBtn"));
    EXPECT_TRUE(engine::FindChild(*cakes, "_selectObj")->activeSelf());
    for (int i = 0; i < 2; ++i) TapIn(engine::FindChild(*cakes, "_addBtn"));
    EXPECT_EQ(engine::FindWidget<engine::Text>(*cakes, "_haveAmountText")->text, "3/3");
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_totalExp"), "+ 90");
    ASSERT_TRUE(Interactable("Popup_PartnerGift", "_giveGiftBtn"));

    ASSERT_TRUE(Tap("Popup_PartnerGift", "_giveGiftBtn"));
    EXPECT_EQ(Count("/partner/levelup"), 1);
    EXPECT_NE(LastBody("/partner/levelup").find(R"("gift_items":[{"item_idx":7101,"count":3}])"), std::string::npos)
        << LastBody("/partner/levelup");
    EXPECT_EQ(Model()->GetSelectedPartner()->Level, 2);
    // The list read again: the cakes are gone, the flowers stay unchosen.
    ASSERT_EQ(gift->Cells().size(), 1u);
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_totalExp"), "+ 0");
    EXPECT_NE(std::find(animations.begin(), animations.end(), static_cast<int>(Skerry::QX_Enum::eNpcAniValue::joy01)),
              animations.end());

    // The small box waits hidden in her right hand until her animation's START.
    engine::Transform* box = gift->_tempGiftObjTrans.Held();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent()->gameObject().name(), PartnerHandBox::kHandBone);
    EXPECT_FALSE(box->gameObject().activeSelf());
    auto* observer = Observer();
    ASSERT_NE(observer, nullptr);
    observer->OnAnimationEvent("QUENNA_PresentBox_S_START");
    EXPECT_TRUE(box->gameObject().activeSelf());
    observer->OnAnimationEvent("QUENNA_PresentBox_S_FINISH");
    EXPECT_EQ(gift->_tempGiftObjTrans.Held(), nullptr);

    // The level rose: the level-up popup, filled once the boxes are read.
    auto* levelUp = OpenAs<Rivercast::Popup_PartnerLevelUp>("Popup_PartnerLevelUp");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(Count("/shop/buyRead"), 1);
    EXPECT_EQ(TextOf("Popup_PartnerLevelUp", "textNowLevel"), "2");
    ASSERT_TRUE(Tap("Popup_PartnerLevelUp", "btnOk"));
    auto* notice = OpenAs<Rivercast::Popup_PartnerLevelUpNoti>("Popup_PartnerLevelUpNoti");
    ASSERT_NE(notice, nullptr);
    const std::string line = "I feel stronger already. Shall we fish a little longer?";
    EXPECT_EQ(notice->typer.wholeText, line);
    EXPECT_EQ(TextOf("Popup_PartnerLevelUpNoti", "textNpcName"), "Quenna");
    // A tap while typing completes the line; the next one closes the notice.
    pump->Frames(1);
    ASSERT_NE(TextOf("Popup_PartnerLevelUpNoti", "textStory"), line);
    ASSERT_TRUE(Tap("Popup_PartnerLevelUpNoti", "btnNext", 0.2));
    EXPECT_EQ(TextOf("Popup_PartnerLevelUpNoti", "textStory"), line);
    ASSERT_TRUE(Tap("Popup_PartnerLevelUpNoti", "btnNext"));
    EXPECT_EQ(Open("Popup_PartnerLevelUpNoti"), nullptr);

    // The close: her standing animation and the room's default parts.
    rooms.clear();
    ASSERT_TRUE(Tap("Popup_PartnerGift", "_closeBtn"));
    EXPECT_EQ(Open("Popup_PartnerGift"), nullptr);
    EXPECT_EQ(animations.back(), static_cast<int>(Skerry::QX_Enum::eNpcAniValue::stand_basic_loop));
    EXPECT_EQ(rooms, std::vector<std::string>{kRoomDefault});
}

// An error answer changes nothing: the chosen amounts stay, nothing opens.
TEST_F(PartnerGiftPopupTest, AFailedGiftKeepsTheChoiceAndOpensNothing) {
    server.Route("POST", "/partner/levelup", testing::FakeResponse::Text(200, R"({"code":1500})"));
    Enter();
    OpenGift();
    auto* gift = OpenAs<Partner_PopupGift>("Popup_PartnerGift");
    ASSERT_NE(gift, nullptr);
    engine::GameObject* flowers = Find("Popup_PartnerGift", "gift_7102");
    ASSERT_NE(flowers, nullptr);
    TapIn(engine::FindChild(*flowers, "_addBtn"));
    ASSERT_TRUE(Tap("Popup_PartnerGift", "_giveGiftBtn"));
    EXPECT_EQ(Count("/partner/levelup"), 1);
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_totalExp"), "+ 60");
    EXPECT_EQ(gift->Cells().size(), 2u);
    EXPECT_EQ(gift->_tempGiftObjTrans.Held(), nullptr);
    EXPECT_EQ(Open("Popup_PartnerLevelUp"), nullptr);
    EXPECT_EQ(Model()->GetSelectedPartner()->Level, 1);
}

// The gift popup closed, by its close button and by the back key, while the
// box of a gift is in Quenna's hand: the box goes back at once, before her
// animation's FINISH, she stands again and the room shows its default
// parts; her animation's START coming after shows nothing.
TEST_F(PartnerGiftPopupTest, ClosedWhileTheBoxIsHeldTheBoxGoesAtOnce) {
    Enter();
    OpenRoom();
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        TapFigureOption("_giftBtn");
        ASSERT_EQ(TopName(), "Popup_PartnerGift");
        auto* gift = OpenAs<Partner_PopupGift>("Popup_PartnerGift");
        ASSERT_NE(gift, nullptr);
        ASSERT_FALSE(gift->Cells().empty());
        ASSERT_TRUE(TapIn(engine::FindChild(gift->Cells().front()->gameObject(), "_addBtn")));
        ASSERT_TRUE(Tap("Popup_PartnerGift", "_giveGiftBtn"));
        ClosePopups({"Popup_PartnerLevelUp", "Popup_PartnerLevelUpNoti"});
        ASSERT_EQ(TopName(), "Popup_PartnerGift");
        const engine::Ref<engine::Transform> box(gift->_tempGiftObjTrans.Held());
        ASSERT_TRUE(box);
        auto* observer = Observer();
        ASSERT_NE(observer, nullptr);
        observer->OnAnimationEvent("QUENNA_PresentBox_S_START");
        ASSERT_TRUE(box->gameObject().activeInHierarchy()) << "in her hand";
        ASSERT_EQ(box->parent()->gameObject().name(), PartnerHandBox::kHandBone);

        rooms.clear();
        if (backKey) {
            FlowNavigationHelper::BackKey();
            Settle(1.0, 3);
        } else {
            ASSERT_TRUE(TapOnTop("_closeBtn"));
        }
        EXPECT_EQ(Open("Popup_PartnerGift"), nullptr);
        EXPECT_EQ(gift->_tempGiftObjTrans.Held(), nullptr);
        EXPECT_FALSE(box && box->gameObject().activeInHierarchy()) << "the box left her hand";
        EXPECT_EQ(animations.back(), static_cast<int>(Skerry::QX_Enum::eNpcAniValue::stand_basic_loop));
        EXPECT_EQ(rooms, std::vector<std::string>{kRoomDefault});
        observer->OnAnimationEvent("QUENNA_PresentBox_S_START");
        EXPECT_FALSE(box && box->gameObject().activeInHierarchy()) << "nothing to show any more";
        ASSERT_EQ(TopName(), "Partner_Ui");
    }
}

// A bag without gifts: the popup says so, its total reads "0" and its give
// button takes no tap.
TEST_F(PartnerGiftPopupTest, AnEmptyBagShowsItsTextAZeroTotalAndNoGiveButton) {
    nlohmann::json login = app_test::NewPlayerAnswer("/partner/partnerinfoAll");
    nlohmann::json bag = nlohmann::json::array();
    for (const auto& entry : login["partner_inven"])
        if (entry["item_type"] != 38) bag.push_back(entry);
    ASSERT_LT(bag.size(), login["partner_inven"].size());
    login["partner_inven"] = bag;
    AnswerLogin(login);
    Enter();
    OpenRoom();
    TapFigureOption("_giftBtn");
    ASSERT_EQ(TopName(), "Popup_PartnerGift");
    auto* gift = OpenAs<Partner_PopupGift>("Popup_PartnerGift");
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->Cells().empty());
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_emptyText"), "Nothing here yet.");
    EXPECT_EQ(TextOf("Popup_PartnerGift", "_totalExp"), "0");
    EXPECT_FALSE(Interactable("Popup_PartnerGift", "_giveGiftBtn"));
    EXPECT_NE(engine::EventSystem::TryTap(*Find("Popup_PartnerGift", "_giveGiftBtn")).kind,
              engine::EventSystem::TapResult::Kind::Tapped);
    Settle(1.0, 3);
    EXPECT_EQ(Count("/partner/levelup"), 0);
}

} // namespace
