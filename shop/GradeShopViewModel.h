#pragma once
// The view model of the shop locked by the player's grade: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// Its list is fetched before the grade shop popup opens (the navigation's
// data pre-request of "Popup_GradeShop").
#include "framework/DateTime.h"
#include "protocol/services/ShopServices.h"

#include <memory>
#include <vector>

class GradeShopViewModel : public std::enable_shared_from_this<GradeShopViewModel> {
public:
    GradeShopViewModel() = default;

    // Posts "/shop/readGradeItem" with the loading indicator on; its own
    // success callback stores the list, the redraws left and the list's time.
    // No error callback, so a failing code shows the pipeline's default popup.
    Rivercast::Service::ReadGradeItemService::Handle RequestList();

    const std::vector<std::shared_ptr<Rivercast::Service::Param::UserGradeItem>>& GradeItems() const {
        return _gradeItems;
    }
    int RefreshRemainingCount = 0;

private:
    void ApplyList(const Rivercast::Service::ReadGradeItemService::ResponseContext& reply);

    std::vector<std::shared_ptr<Rivercast::Service::Param::UserGradeItem>> _gradeItems;
    sys::DateTime _lastSyncTime;
};
