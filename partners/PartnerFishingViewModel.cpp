#include "partners/PartnerFishingViewModel.h"

using Rivercast::Service::PartnerReadBitingService;

PartnerReadBitingService::Handle PartnerFishingViewModel::RequestFishing() {
    // The answer keeps the view model alive, as it is applied even when the
    // container was renewed meanwhile.
    return PartnerReadBitingService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const PartnerReadBitingService::ResponseContext& reply) {
            UpdateFishing(reply.biting_info.value_or(
                std::vector<std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>>{}));
        });
}

void PartnerFishingViewModel::UpdateFishing(
    const std::vector<std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>>& allBitings) {
    _bitingInfos = allBitings;
}
