#pragma once
// Applies what a claim's answer gave before its notice lists it: the new
// player record, items into the inventory, partner items into the partner
// bag. Each part is skipped when its view model is not set up (a screen
// shown on its own in a test, say); nothing else is changed.
#include <memory>
#include <vector>

#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"

namespace Rivercast {

void ApplyClaimedRewards(const std::shared_ptr<Service::Param::Player>& player,
                         const std::vector<std::shared_ptr<Service::Param::Item>>& items,
                         const std::vector<std::shared_ptr<Service::Param::PartnerInven>>& partnerItems);

} // namespace Rivercast
