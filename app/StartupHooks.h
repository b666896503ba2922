#pragma once
// What the start-up screens leave to the features above them: the login hands
// over the owned items, the kept fish and the tanks, the shop's active package lists and the purchases an
// earlier run left paid but unsettled from the "/lobby" answer; the status
// bar's currency buttons fetch the shop state. It lives with the
// application, which links those features.
#include "fishtank/FishTankViewModel.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "startup/CertificationViewController.h"
#include "lobby/StatusBarViewController.h"
#include "shop/ShopViewModel.h"

#include <memory>
#include <vector>

namespace rivercast_app {

inline void InstallStartupHooks() {
    using Answer = Rivercast::CertificationViewController::LobbyAnswerReceivers::Answer;
    Rivercast::CertificationViewController::SetLobbyAnswerReceivers({
        [](const Answer& res) {
            auto inventory = Rivercast::GameIoc::InventoryViewModel();
            inventory->ClearItem();
            inventory->UpdateItems(res.items.value_or(std::vector<std::shared_ptr<Rivercast::Service::Param::Item>>{}), 0);
        },
        [](const Answer& res) {
            auto tanks = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
            tanks->ClearHaveFishList();
            tanks->UpdateHaveFishes(res.fishes.value_or(std::vector<std::shared_ptr<Rivercast::Service::Param::Fish>>{}));
            tanks->UpdateFishTanks(
                res.aquariums.value_or(std::vector<std::shared_ptr<Rivercast::Service::Param::Aquarium>>{}));
        },
        [](const Answer& res) {
            auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
            shop->SetDailyPackageList(res.active_ds_prdcts.value_or(ShopViewModel::DSList{}));
            shop->SetGrowPackageList(res.active_lvlup_prdcts.value_or(ShopViewModel::LvlUpList{}));
        },
        [] { Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()->ResumePendingPayments(); },
    });
    Rivercast::StatusBarViewController::SetShopInfoRequest(
        []() -> std::shared_ptr<Rivercast::Service::WaitForResponse<>> {
            return Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()->RequestShopInfo();
        });
}

} // namespace rivercast_app
