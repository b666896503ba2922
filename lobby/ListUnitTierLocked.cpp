/*
 * Works out the state and price of a tier the player has not reached, from the tier table and the
 * player's tier and level.
 */
#include "lobby/ListUnitTierLocked.h"

#include <algorithm>
#include <cmath>

ListUnitTierLocked::Quotation ListUnitTierLocked::Quote(int playerTier, int playerLevel, int nextTier) {
    Quotation q;
    if (playerTier >= nextTier) return q;

    const auto next = tb_Tier::Manager.GetItemByIndex(nextTier);
    q.state = State::Locked;
    if (!next || next->UnlockBan == UNLOCK_BAN_OK) return q;

    q.showPrice = true;
    q.price = next->UnlockCostCount;
    if (const auto previous = tb_Tier::Manager.GetItemByIndex(std::max(playerTier, nextTier - 1))) {
        if (next->UnlockLv <= previous->UnlockLv) {
            if (playerLevel >= next->UnlockLv) q.price = 0;
        } else if (playerLevel >= previous->UnlockLv) {
            // Divided first, then scaled, in single precision, so a price
            // at a level between the two reads the same on every build.
            const float share = static_cast<float>(next->UnlockLv - playerLevel) /
                                static_cast<float>(next->UnlockLv - previous->UnlockLv);
            // With unlock levels 10 and 20 and a cost of 1000, level 15 gives 5 / 10 and a price
            // of 500; level 20 gives 0, and a level above it a negative share that max raises to
            // 0.
            q.price = static_cast<int>(std::floor(std::max(0.0f, share * static_cast<float>(next->UnlockCostCount))));
        }
    }
    if (playerTier + 1 == nextTier) q.state = State::Unlockable;
    return q;
}
