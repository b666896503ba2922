#pragma once
// Applies what a claim's answer gave: the new player record, items into the
// inventory, partner items into the partner bag, supply boxes into the owned
// boxes (then the new-box flag). Each part is skipped when its view model is
// not set up (a screen shown on its own in a test, say); nothing else is
// changed.
//
// The reward notice (missions/Popup_MissionRewardReceiveNotify) applies a
// claim through the receiver installed here, before it lists the claim, and
// its front applies it when the notice cannot be made; claims therefore open
// the notice through Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify
// and do not apply the answer a second time themselves.
#include <memory>
#include <vector>

#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/SupplyBox.h"

namespace Rivercast {

void ApplyClaimedRewards(const std::shared_ptr<Service::Param::Player>& player,
                         const std::vector<std::shared_ptr<Service::Param::Item>>& items,
                         const std::vector<std::shared_ptr<Service::Param::PartnerInven>>& partnerItems,
                         const std::vector<std::shared_ptr<Service::Param::SupplyBox>>& supplyBoxes = {});

// Makes ApplyClaimedRewards the reward notice's receiver, with the player's
// level and tier from the player record of the data manager.
void InstallClaimedRewardsReceiver();

} // namespace Rivercast
