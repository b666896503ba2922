#pragma once
// The view model of the partners' own fishing: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// The running and finished fishings are fetched before the partner fishing
// popup opens (the navigation's data pre-request of "Popup_PartnerFishing").
#include "protocol/services/PartnerServices.h"

#include <memory>
#include <vector>

class PartnerFishingViewModel : public std::enable_shared_from_this<PartnerFishingViewModel> {
public:
    PartnerFishingViewModel() = default;

    // Posts "/partner/readfishing" with the loading indicator on; on success
    // the answer's fishings go to UpdateFishing. No error callback.
    Rivercast::Service::PartnerReadBitingService::Handle RequestFishing();
    // Takes the player's running and finished fishings, in the server's order.
    void UpdateFishing(const std::vector<std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>>& allBitings);

    const std::vector<std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>>& BitingInfos() const {
        return _bitingInfos;
    }

private:
    std::vector<std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>> _bitingInfos;
};
