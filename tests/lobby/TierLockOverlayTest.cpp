// The tier lock overlay on a cell: state, price and visibility from the
// player's tier, level and currency, the unlock command, and the refresh of
// every overlay on a tier-up message.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "common/ListUnitTierLocked.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "tests/engine/CoreFixture.h"

namespace {

using State = ListUnitTierLocked::State;
using Skerry::QX_Enum;

// Every test starts with the view model installed, a fresh PlayerData and tiers 2 to 4 in the
// table. The overlays read these through global access points, so a test changes the player first
// and then calls Setup, Refresh or publishes the message.
class TierLockOverlayTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The installer has to be set before InstallViewModel runs, because Player() later fetches
        // the PlayerViewModel registered here to set the pearls held.
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) { c.Register<PlayerViewModel>(); });
        Rivercast::GameIoc::InstallViewModel();
        player = std::make_shared<PlayerData>();
        Skerry::QX_DataManager::Instance().playerData = player;
        // The tier table is static and outlives a test, so it is emptied on both sides. A leftover
        // row with index 2, 3 or 4 would otherwise compete with the ones added next.
        tb_Tier::Manager.Clear();
        Row(2, 20, 500);
        Row(3, 30, 1000);
        Row(4, 40, 2000, 1);
    }
    void TearDown() override {
        tb_Tier::Manager.Clear();
        Rivercast::GameIoc::SetViewModelInstaller(nullptr);
        engine::Statics::ResetAll();
    }
    static void Row(int index, int unlockLv, int cost, int ban = 0) {
        auto row = std::make_shared<tb_Tier>();
        row->Index = index;
        row->UnlockLv = unlockLv;
        row->UnlockCostIndex = static_cast<int>(QX_Enum::eConsumeItem::Pearl);
        row->UnlockCostCount = cost;
        row->UnlockBan = ban;
        tb_Tier::Manager.TryAdd(row);
    }
    // Builds a cell whose children stand in the order content 0, overlay 1, badge 2. The overlay
    // starts below the badge on purpose: a sibling index of 2 after Setup shows that it moved
    // itself to the end.
    ListUnitTierLocked* Overlay() {
        auto* cell = engine::GameObject::Create("cell");
        auto* content = engine::GameObject::Create("content");
        content->transform().SetParent(&cell->transform(), false);
        auto* go = engine::GameObject::Create("tier lock");
        go->transform().SetParent(&cell->transform(), false);
        auto* later = engine::GameObject::Create("badge"); // made after the overlay
        later->transform().SetParent(&cell->transform(), false);
        go->SetActive(false); // wired before it wakes, as a layout does
        auto* overlay = go->AddComponent<ListUnitTierLocked>();
        overlay->_currencyAmount = Child(go, "amount")->AddComponent<engine::Text>();
        overlay->_currencyIcon = Child(go, "icon")->AddComponent<engine::Image>();
        overlay->_needLv = Child(go, "lv")->AddComponent<engine::Text>();
        overlay->_needTier = Child(go, "tier")->AddComponent<engine::Text>();
        overlay->_unlockButton = Child(go, "unlock")->AddComponent<engine::Button>();
        go->SetActive(true);
        return overlay;
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        return go;
    }
    // Tier and level go straight into the shared PlayerData, while pearls go through the view
    // model. Row() prices its tiers in pearls too, so the two amounts can be compared.
    void Player(int tier, int level, int pearls) {
        player->tier = tier;
        player->SetPlayerLevel(level);
        Rivercast::GameIoc::PlayerViewModel()->SetConsumeItem(QX_Enum::eConsumeItem::Pearl, pearls);
    }
    std::shared_ptr<PlayerData> player;
};

// Level 25 lies halfway between tier 2's level 20 and tier 3's level 30, so the price of 1000
// falls to 1000 * (30 - 25) / (30 - 20) = 500. With 499 pearls the player is one short, which
// turns the amount red and blocks the command.
TEST_F(TierLockOverlayTest, SetupShowsNeedsPriceAndLocksTheCell) {
    Player(2, 25, 499);
    auto* overlay = Overlay();
    overlay->Setup(3, ListUnitTierLocked::OwnerType::Stage);
    EXPECT_EQ(overlay->_state.Value(), State::Unlockable);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(overlay->transform().GetSiblingIndex(), 2) << "drawn over the whole cell";
    EXPECT_EQ(overlay->_needLv->text, "Lv 30");
    EXPECT_EQ(overlay->_needTier->text, "3 Tier");
    EXPECT_EQ(overlay->_currencyAmount->text, "500");
    EXPECT_EQ(overlay->_currencyAmount->color, engine::Color::red()) << "499 held";
    EXPECT_FALSE(overlay->UnlockCommand->CanExecute().Value());

    // Holding exactly the price is enough: 500 pearls against 500 turn the amount white.
    Player(2, 25, 500);
    overlay->Refresh();
    EXPECT_EQ(overlay->_currencyAmount->color, engine::Color::white());

    // Tier 4 is two above the player's, which alone gives Locked but would still show a price. The
    // hidden amount and icon come from the row's UnlockBan of 1.
    auto* banned = Overlay();
    banned->Setup(4, ListUnitTierLocked::OwnerType::Shop);
    EXPECT_EQ(banned->_state.Value(), State::Locked);
    EXPECT_FALSE(banned->_currencyAmount->gameObject().activeSelf());
    EXPECT_FALSE(banned->_currencyIcon->gameObject().activeSelf());

    auto* missing = Overlay();
    missing->Setup(9, ListUnitTierLocked::OwnerType::Shop);
    EXPECT_EQ(missing->_state.Value(), State::Locked);
    EXPECT_FALSE(missing->_currencyAmount->gameObject().activeSelf());
}

TEST_F(TierLockOverlayTest, ATierUpMessageRefreshesEveryOverlayAtOnce) {
    Player(2, 25, 2000);
    auto* first = Overlay();
    auto* second = Overlay();
    first->Setup(3, ListUnitTierLocked::OwnerType::Stage);
    second->Setup(3, ListUnitTierLocked::OwnerType::Itemtrade);
    ASSERT_EQ(second->_state.Value(), State::Unlockable);

    // Neither overlay gets a Refresh call after this write, so the new state can only arrive
    // through the published message. Tier 3 now equals the tier both were set up for.
    player->tier = 3;
    engine::MessageBroker::Default().Publish(ListUnitTierLocked::TierUpMessage{});
    for (auto* overlay : {first, second}) {
        EXPECT_EQ(overlay->_state.Value(), State::Unlocked);
        EXPECT_FALSE(overlay->gameObject().activeSelf());
        // The command stays executable once the tier is owned, even though its overlay is hidden.
        EXPECT_TRUE(overlay->UnlockCommand->CanExecute().Value());
    }
}

} // namespace
