// The price of a tank's next slot extension, read at the next level of the
// row's lists, and none where the table has no next level; the tank cell's
// representative request and the detail's lock request.
#include "tests/fishtank/FishTankFixture.h"

namespace fishtank_test {
namespace {

// Checks the slot price against small tables built for the purpose, then two requests whose
// answers the view model leaves for others to apply. The helper writes one table row from lists
// joined with bars, where position 0 stands for a tank without extensions and position n for its
// nth. The price cases write the extension count and the open flag straight into the model's tank,
// and the request cases compare the body sent with a model that must stay as it was.
std::string SlotTankLine(int index, const std::string& slots, const std::string& items, const std::string& costs) {
    return testing::TableLine<tb_FishTank>({{"Index", std::to_string(index)},
                                            {"FishtankSlot", slots},
                                            {"BuySlotItemIndex", items},
                                            {"BuySlotCost", costs},
                                            {"FishtankBuffType", "None"}});
}

TEST_F(FishTankTest, TheNextSlotPriceIsTheNextLevelsAndNoneBeyondTheTable) {
    // The cases fit two slots per extension. Tank 2 goes 10, 12, 14, 16 against a limit of 15: at
    // 14 it still has a price, at 16 none, though its lists run on. Tank 3 reaches its limit of 14
    // exactly after two.
    SetTanks({SlotTankLine(1, "10|20", "0|6301|6302", "0|10|20"), SlotTankLine(2, "10|15", "0|6301|6301|6301|6301|6301",
                                                                             "0|10|20|30|40|50"),
              SlotTankLine(3, "10|14", "0|6301|6301|6301", "0|10|20|30"), SlotTankLine(4, "10|20", "0|6301", "0|10|20")});
    auto m = Model();
    const struct {
        const char* name;
        int tank;
        int extend;
        bool open;
        std::optional<std::pair<int, int>> price;
    } cases[] = {
        {"a new tank prices level 1", 1, 0, true, std::pair{6301, 10}},
        {"one extension prices level 2", 1, 1, true, std::pair{6302, 20}},
        {"the lists end before the slots do", 1, 2, true, std::nullopt},
        {"steps that skip the last slot count: before it", 2, 2, true, std::pair{6301, 30}},
        {"steps that skip the last slot count: past it", 2, 3, true, std::nullopt},
        {"at the most slots", 3, 2, true, std::nullopt},
        {"an item list shorter than the costs", 4, 1, true, std::nullopt},
        {"a closed tank has a price but no add-slot", 1, 0, false, std::pair{6301, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tank = m->GetFishTankInfo(c.tank);
        ASSERT_TRUE(tank);
        // Tank 1 serves several cases, so both fields are set each time and nothing carries over
        // from the case before.
        tank->slotExtendCount = c.extend;
        tank->isOpen = c.open;
        const auto price = m->GetNextSlotPrice(*tank);
        // Has to stop the test on a mismatch, because the block below reads the expected price
        // whenever an actual one exists.
        ASSERT_EQ(price.has_value(), c.price.has_value());
        if (price) {
            EXPECT_EQ(price->itemIndex, c.price->first);
            EXPECT_EQ(price->cost, c.price->second);
        }
        // A price alone is not enough: the closed tank is priced at 10 and still refuses a slot.
        EXPECT_EQ(m->CanAddFishTankSlot(*tank), c.open && c.price.has_value());
    }
}

TEST_F(FishTankTest, TheRepresentativeAndLockRequestsSendTheirKeysAndChangeNothingThemselves) {
    auto m = Model();
    Tanks(*m, {WireTank(1, 0, true), WireTank(2, 0, false)});
    Keep(*m, {WireFish(11, 1, 101, -100, 100)});
    Answer("/aquarium/changeaquariums", {{"aquarium", WireTank(2, 0, true)}});
    ASSERT_TRUE(Run(m->RequestSwitchingAquarium(2)));
    EXPECT_EQ(LastBody("/aquarium/changeaquariums"), (json{{"aquarium_idx", 2}}));
    // The answer marked tank 2, yet tank 1 keeps its mark in the model.
    EXPECT_TRUE(m->GetFishTankInfo(1)->isRepresent) << "the tank list applies it";
    Answer("/fishTank/lock", {{"fish", WireFish(11, 1, 101, -100, 100, true)}});
    bool locked = false;
    auto call = m->RequestLockFish(11);
    // Attached before the call is run, so the flag is set from the answer itself and not from the
    // model.
    call->OnSuccess([&](const auto& res) { locked = res.fish && res.fish->is_lock; });
    ASSERT_TRUE(Run(call));
    EXPECT_EQ(LastBody("/fishTank/lock"), (json{{"user_fish_idx", 11}}));
    EXPECT_TRUE(locked);
    EXPECT_FALSE(m->GetHaveFishInfo(11)->isLock) << "the detail applies the answer";
}

} // namespace
} // namespace fishtank_test
