#pragma once
// The game's fourteen view models, registered in this order at every
// install of the view-model container (the title screen's entry). It lives
// with the application because it names view models of every feature; the
// container calls it through the installer the application sets at start.
#include "engine/reactive/InstanceContainer.h"
#include "events/AttendanceViewModel.h"
#include "events/CollectionViewModel.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "events/RankingViewModel.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/MyProfileViewModel.h"
#include "lobby/OptionViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerFishingViewModel.h"
#include "partners/PartnerViewModel.h"
#include "shop/GradeShopViewModel.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"

namespace rivercast_app {

inline void RegisterGameViewModels(engine::InstanceContainer& container) {
    container.Register<CollectionViewModel>();
    container.Register<ShopViewModel>();
    container.Register<InventoryViewModel>();
    container.Register<PartnerViewModel>();
    container.Register<PlayerViewModel>();
    container.Register<AttendanceViewModel>();
    container.Register<RankingViewModel>();
    container.Register<FishTankViewModel>();
    container.Register<MasterCupViewModel>();
    container.Register<OptionViewModel>();
    container.Register<MyProfileViewModel>();
    container.Register<GradeShopViewModel>();
    container.Register<SupplyBoxViewModel>();
    container.Register<PartnerFishingViewModel>();
}

// Makes RegisterGameViewModels the container's installer.
inline void InstallGameViewModels() { Rivercast::GameIoc::SetViewModelInstaller(&RegisterGameViewModels); }

} // namespace rivercast_app
