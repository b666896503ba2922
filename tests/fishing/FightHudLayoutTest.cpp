// The fishing page as the scene builds it carries the fight's gauges: the
// tension gauge and the fish panel bound to the page, and a reel button that
// is held (pointer down and up) rather than tapped.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ViewNode.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "tests/fishing/FishingFixture.h"

namespace {

class FightHudLayoutTest : public fishing_test::FishingTest {};

TEST_F(FightHudLayoutTest, ThePageCarriesTheGaugesAndAHeldReel) {
    Rivercast::RC_InGame_Ui* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tensionBar);
    ASSERT_TRUE(page->fishInfo);
    ASSERT_TRUE(page->highComboEffect);
    EXPECT_TRUE(page->tensionBar->tensionBar);
    EXPECT_EQ(page->tensionBar->tensionDamageBaseLine.size(), 5u);
    EXPECT_TRUE(page->tensionBar->finalPinEffect);
    EXPECT_TRUE(page->fishInfo->nowDistance);
    EXPECT_TRUE(page->fishInfo->hpBar);
    // Bound at the attempt's set-up, hidden until the fight.
    EXPECT_EQ(page->tensionBar->inGame.get(), page);
    EXPECT_FALSE(page->tensionBar->isActive);
    engine::GameObject* reel = engine::FindChild(page->gameObject(), "Button_Reel");
    ASSERT_NE(reel, nullptr);
    auto* trigger = reel->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->triggers.size(), 2u);
}

} // namespace
