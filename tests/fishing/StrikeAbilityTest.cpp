// The player's ability totals formed at the strike: the level's row gives
// them (the line length the fish is held within), and the hooked fish's
// resistance lessens only the extra damage.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/tb_CharacterInfo.h"
#include "data/tables/tb_Fish.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "fishing/FishData.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_DataManager.h"
#include "player/PlayerData.h"
#include "testing/FramePump.h"

namespace {

using Ability = Skerry::QX_Enum::eAbilityType;
using FishKind = Skerry::QX_Enum::eFishAbilityType;

// Builds the player's level row and a hooked fish by hand, has the page form its totals, and
// compares them for three strengths of resistance. The rows must be in the data manager before the
// totals are formed, because the page takes no arguments. Ability arrays are indexed by the enum's
// numeric value.
std::size_t At(Ability kind) { return static_cast<std::size_t>(kind); }

TEST(StrikeAbility, TheLevelRowGivesTheTotalsAndTheFishResistsOnlyTheExtraDamage) {
    struct Case {
        float addDamageDec;
        float addDamage;
    };
    // The resistance is a fraction taken off the level's extra damage of 8: 8 x (1 - 0.25) = 6,
    // and a resistance of 1 leaves 0.
    for (const Case c : {Case{0.0f, 8.0f}, Case{0.25f, 6.0f}, Case{1.0f, 0.0f}}) {
        // Pump, data and page are built anew for each case, so no total carries over.
        testing::FramePump pump;
        Rivercast::FishData::InstallDataObjects();
        auto& data = Skerry::QX_DataManager::Instance();
        data.Init();
        data.playerData = std::make_shared<PlayerData>();
        auto level = std::make_shared<tb_CharacterInfoEx>();
        level->Ability[At(Ability::LineLength)] = 105.0f;
        level->Ability[At(Ability::AddDamage)] = 8.0f;
        level->Ability[At(Ability::CriRate)] = 0.5f;
        data.playerData->tbCharacterInfo = level;
        auto fish = std::make_shared<tb_FishEx>();
        fish->Ability[static_cast<std::size_t>(FishKind::AddDamageDec)] = c.addDamageDec;
        data.fishData->tbFish = fish;

        auto* page = engine::GameObject::Create("InGame_Ui")->AddComponent<Rivercast::RC_InGame_Ui>();
        pump.Frames(1);
        page->InitTotalPlayerAbility();
        // Line length and critical rate must come out the same in all three cases, whatever the
        // resistance.
        EXPECT_FLOAT_EQ(page->totalPlayerAbility[At(Ability::LineLength)], 105.0f) << c.addDamageDec;
        EXPECT_FLOAT_EQ(page->totalPlayerAbility[At(Ability::CriRate)], 0.5f) << c.addDamageDec;
        EXPECT_FLOAT_EQ(page->totalPlayerAbility[At(Ability::AddDamage)], c.addDamage) << c.addDamageDec;

        // The data manager is reached through a shared instance, so the player data is dropped
        // before the engine is reset for the next case.
        data.playerData.reset();
        engine::Engine::Reset();
    }
}

} // namespace
