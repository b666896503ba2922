#pragma once
// The data three screens fetch before the navigation facade opens them: the
// partner fishing popup, the grade shop popup and the collection page. Each
// fetch is its view model's own call, which stores the answer in its success
// callback; the facade's promise follows the call. It lives with the
// application, which links the features the framework must not.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/reactive/Promise.h"
#include "events/CollectionViewModel.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerFishingViewModel.h"
#include "protocol/WaitForResponse.h"
#include "shop/GradeShopViewModel.h"

namespace rivercast_app {

// A promise resolved after the call's success callbacks (so the answer is
// stored), rejected when the call ended without an answer. The fetch adds no
// error callback: a failing result code shows the pipeline's default popup
// and runs no continuation, so the promise stays pending and the screen shut.
inline std::optional<engine::Promise<>> FollowCall(const std::shared_ptr<Rivercast::Service::WaitForResponse<>>& call,
                                                   const std::string& screen) {
    if (!call) return std::nullopt;
    engine::Promise<> promise;
    call->OnSuccessContinueWith([promise]() mutable { promise.Resolve(); });
    call->OnErrorContinueWith([promise, screen]() mutable {
        promise.Reject(std::make_exception_ptr(std::runtime_error("no answer for the data of " + screen)));
    });
    return promise;
}

inline void InstallDataRequests() {
    using Rivercast::FlowNavigationHelper;
    using Rivercast::GameIoc;
    FlowNavigationHelper::SetDataRequest("Popup_PartnerFishing", [] {
        return FollowCall(GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>()->RequestFishing(),
                          "Popup_PartnerFishing");
    });
    FlowNavigationHelper::SetDataRequest("Popup_GradeShop", [] {
        return FollowCall(GameIoc::ViewModel().GetInstance<GradeShopViewModel>()->RequestList(), "Popup_GradeShop");
    });
    FlowNavigationHelper::SetDataRequest("Collection_Ui", [] {
        return FollowCall(GameIoc::ViewModel().GetInstance<CollectionViewModel>()->RequestCollectionInfo(),
                          "Collection_Ui");
    });
}

} // namespace rivercast_app
