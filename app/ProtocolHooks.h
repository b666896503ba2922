#pragma once
// What the request pipeline leaves to the layers above it: the player's badge
// counts that the answer headers update. It lives with the application, which
// links the player's view model.
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"
#include "protocol/NetworkService.h"

namespace rivercast_app {

inline void InstallProtocolHooks() {
    Rivercast::NetworkService::SetBadgeReceiver({
        [](int count) { Rivercast::GameIoc::PlayerViewModel()->SetMailCount(count); },
        [](int count) { Rivercast::GameIoc::PlayerViewModel()->SetMissionRewardCount(count); },
        [](int count) { Rivercast::GameIoc::PlayerViewModel()->SetFishCollectionRewardCount(count); },
        [](int count) { Rivercast::GameIoc::PlayerViewModel()->SetPartnerFishingResultCount(count); },
    });
}

} // namespace rivercast_app
