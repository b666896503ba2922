/*
 * Hands the records of a claim's answer to the player, inventory and partner view models in turn,
 * asking the container about a model before it is fetched.
 */
#include "lobby/ClaimedRewards.h"

#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "lobby/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

void ApplyClaimedRewards(const std::shared_ptr<Service::Param::Player>& player,
                         const std::vector<std::shared_ptr<Service::Param::Item>>& items,
                         const std::vector<std::shared_ptr<Service::Param::PartnerInven>>& partnerItems) {
    auto& ioc = GameIoc::ViewModel();
    if (player && ioc.IsRegistered<::PlayerViewModel>()) GameIoc::PlayerViewModel()->UpdatePlayer(*player);
    // A null entry is passed over by itself, so the entries after it still reach the inventory; an
    // empty list changes nothing.
    if (ioc.IsRegistered<::InventoryViewModel>())
        for (const auto& item : items)
            if (item) GameIoc::InventoryViewModel()->AddItem(*item, 1);
    if (ioc.IsRegistered<::PartnerViewModel>())
        for (const auto& item : partnerItems)
            if (item) GameIoc::PartnerViewModel()->AddItem(*item, true);
}

} // namespace Rivercast
