/*
 * Hands the parts of a claim's answer to the view models that own them, and connects that step to
 * the reward notice. The installer gives the notice two callbacks: one reads the player's present
 * level and tier, the other passes the claim to ApplyClaimedRewards. The view models are looked up
 * on each call, so the receiver may be installed before they are registered.
 */
#include "common/ClaimedRewards.h"

#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "partners/PartnerViewModel.h"
#include "shop/SupplyBoxViewModel.h"

namespace Rivercast {

void ApplyClaimedRewards(const std::shared_ptr<Service::Param::Player>& player,
                         const std::vector<std::shared_ptr<Service::Param::Item>>& items,
                         const std::vector<std::shared_ptr<Service::Param::PartnerInven>>& partnerItems,
                         const std::vector<std::shared_ptr<Service::Param::SupplyBox>>& supplyBoxes) {
    auto& ioc = GameIoc::ViewModel();
    // Registration is asked first, so that a view model that is not set up is never fetched. Null
    // entries in the lists are skipped as well.
    if (player && ioc.IsRegistered<::PlayerViewModel>()) GameIoc::PlayerViewModel()->UpdatePlayer(*player);
    if (ioc.IsRegistered<::InventoryViewModel>())
        for (const auto& item : items)
            if (item) GameIoc::InventoryViewModel()->AddItem(*item, 1);
    if (ioc.IsRegistered<::PartnerViewModel>())
        for (const auto& item : partnerItems)
            if (item) GameIoc::PartnerViewModel()->AddItem(*item, true);
    if (ioc.IsRegistered<::SupplyBoxViewModel>()) {
        const auto boxes = GameIoc::SupplyBoxViewModel();
        for (const auto& box : supplyBoxes)
            if (box) boxes->AddSupplyBox(*box, true);
        // Once, after the loop, so that the check sees all the added boxes. It also runs when the
        // claim brought none.
        boxes->CheckSupplyBoxNotification();
    }
}

void InstallClaimedRewardsReceiver() {
    using Notice = ::Popup_MissionRewardReceiveNotify;
    Notice::SetRewardReceiver({
        [] {
            Notice::PlayerLevel now;
            // Without a player record the notice gets PlayerLevel's initial values.
            if (const auto& player = Skerry::QX_DataManager::Instance().playerData) {
                now.level = player->PlayerLevel().Value();
                now.tier = player->tier;
            }
            return now;
        },
        [](const Notice::Claim& claim) {
            ApplyClaimedRewards(claim.player, claim.items, claim.partnerItems, claim.supplyBoxes);
        },
    });
}

} // namespace Rivercast
