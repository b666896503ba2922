#include "shop/GradeShopViewModel.h"

#include "framework/QX_Define.h"
#include "framework/QX_Util.h"

using Rivercast::Service::ReadGradeItemService;

ReadGradeItemService::Handle GradeShopViewModel::RequestList() {
    // The answer keeps the view model alive, as it is applied even when the
    // container was renewed meanwhile.
    return ReadGradeItemService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const ReadGradeItemService::ResponseContext& reply) { ApplyList(reply); });
}

void GradeShopViewModel::ApplyList(const ReadGradeItemService::ResponseContext& reply) {
    _gradeItems.clear();
    if (reply.user_grade_item_list) _gradeItems = *reply.user_grade_item_list;
    _lastSyncTime = QX_Util::GetDateTimeCheck(reply.time.value_or(std::string()));
    RefreshRemainingCount = Skerry::QX_Define::GRADE_SHOP_REFRESH_MAX - reply.reset_count;
}
