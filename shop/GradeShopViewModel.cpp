/*
 * Holds the grade shop's state and turns server answers into changes of it. The constructor reads
 * the unlock groups and the redraw price from the table. Fetching and redrawing both end in
 * ApplyList, which replaces the whole offer list, its time and the redraws left. The three buy
 * requests each send an offer's key and index, and their success handlers end in ApplyBuy, which
 * marks that offer sold out. Goods and player data from the answers are passed on to the
 * inventory, partner and player view models.
 */
#include "shop/GradeShopViewModel.h"

#include <algorithm>
#include <string>

#include "data/tables/tb_Definedvalue.h"
#include "engine/Log.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

using namespace Rivercast::Service;

GradeShopViewModel::GradeShopViewModel() : _refreshRemainingCount(Skerry::QX_Define::GRADE_SHOP_REFRESH_MAX) {
    int id = 0;
    for (const auto& row : tb_Definedvalue::Objects()) {
        // Ids count matching rows from 1 in table order, not by Index. If row 5 stood before row
        // 4, row 5 would become group 1, so reordering the table renumbers the groups.
        if (row->Index >= 4 && row->Index <= 7) _gradeGroups.push_back({++id, row->Field2});
        if (row->Index == 2) {
            _currencyIndex = row->Field1;
            _currencyAmount = row->Field2;
        }
    }
}

// The answers keep the view model alive: they are applied even when the
// container was renewed meanwhile.
GradeShopViewModel::Handle<ReadGradeItemService> GradeShopViewModel::RequestList() {
    auto service = ReadGradeItemService::Spawn();
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock()](const ReadGradeItemService::ResponseContext& answer) {
        ApplyList(answer.user_grade_item_list, answer.reset_count, answer.time);
    });
}

GradeShopViewModel::Handle<GradeShopRefreshService> GradeShopViewModel::RequestRefresh() {
    auto service = GradeShopRefreshService::Spawn();
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock()](const GradeShopRefreshService::ResponseContext& answer) {
        // The player goes first, so code that reacts to the redraw count set in ApplyList already
        // reads the player's new state.
        if (answer.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*answer.player);
        ApplyList(answer.user_grade_item_list, answer.reset_count, answer.time);
    });
}

GradeShopViewModel::Handle<BuyGradeItemService> GradeShopViewModel::RequestBuyItem(int itemKey, int itemIndex) {
    auto service = BuyGradeItemService::Spawn();
    service->Context->gs_purchase_key = itemKey;
    service->Context->grade_shop_idx = itemIndex;
    // The response has no field for the purchase key, so the requested key is captured to find the
    // offer when the answer arrives.
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock(), itemKey](const BuyGradeItemService::ResponseContext& answer) {
        if (answer.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*answer.player);
        if (answer.item) Rivercast::GameIoc::InventoryViewModel()->AddItem(*answer.item, 1);
        // The player was applied above; null keeps ApplyBuy from applying it a second time.
        ApplyBuy(nullptr, itemKey);
    });
}

GradeShopViewModel::Handle<BuyGradePartnerItemService> GradeShopViewModel::RequestBuyPartnerItem(int itemKey,
                                                                                                 int itemIndex) {
    auto service = BuyGradePartnerItemService::Spawn();
    service->Context->gs_purchase_key = itemKey;
    service->Context->grade_shop_idx = itemIndex;
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock(), itemKey](const BuyGradePartnerItemService::ResponseContext& answer) {
        if (answer.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*answer.player);
        if (answer.partner_inven) {
            auto partners = Rivercast::GameIoc::PartnerViewModel();
            partners->AddItem(*answer.partner_inven, true);
            partners->CheckNewItemInBag();
        }
        ApplyBuy(nullptr, itemKey);
    });
}

GradeShopViewModel::Handle<BuyGradeCurrencyItemService> GradeShopViewModel::RequestBuyCurrencyItem(int itemKey,
                                                                                                   int itemIndex) {
    auto service = BuyGradeCurrencyItemService::Spawn();
    service->Context->gs_purchase_key = itemKey;
    service->Context->grade_shop_idx = itemIndex;
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock(), itemKey](const BuyGradeCurrencyItemService::ResponseContext& answer) {
        ApplyBuy(answer.player, itemKey);
    });
}

void GradeShopViewModel::ApplyList(const List<Ptr<Param::UserGradeItem>>& list, int resetCount, const Text& time) {
    // The old offers go even when the answer has no list, which leaves the shop empty. Null
    // entries are dropped here, and ApplyBuy relies on that when it reads each offer unchecked.
    _gradeItems.clear();
    if (list)
        for (const auto& item : *list)
            if (item) _gradeItems.push_back(item);
    _lastSyncTime = QX_Util::GetDateTimeCheck(time.value_or(""));
    // A count of redraws used beyond the limit (or below zero) from the
    // server leaves none (or all) of them, never a negative count to show.
    const int most = Skerry::QX_Define::GRADE_SHOP_REFRESH_MAX;
    if (resetCount < 0 || resetCount > most)
        engine::Log::Warning("The grade shop's redraws used (" + std::to_string(resetCount) + ") are outside 0 to " +
                             std::to_string(most));
    // The server sends redraws used, while the property holds redraws left. With a limit of 5, 2
    // used gives 3, 7 used gives 0 and -1 gives 5. It is set last, so a listener finds the new
    // offers and time in place.
    _refreshRemainingCount.SetValue(most - std::clamp(resetCount, 0, most));
}

void GradeShopViewModel::ApplyBuy(const Ptr<Param::Player>& player, int itemKey) {
    if (player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*player);
    // If a redraw replaced the list while the purchase was out, the key may no longer be found and
    // nothing is marked.
    for (const auto& item : _gradeItems)
        if (item->gs_purchase_key == itemKey) {
            // The record is shared, so any holder of the same pointer sees the change. No reactive
            // property is set here.
            item->is_soldout = true;
            break;
        }
}

const GradeShopViewModel::GradeGroupDesc* GradeShopViewModel::GetGradeGroupDesc(int gradeGroupId) const {
    for (const auto& group : _gradeGroups)
        if (group.Id == gradeGroupId) return &group;
    return nullptr;
}

const GradeShopViewModel::GradeGroupDesc* GradeShopViewModel::GetGradeGroupByGradeLevel(int gradeLevel) const {
    const GradeGroupDesc* best = nullptr;
    // Table order does not matter, because the highest limit reached wins. With limits 1, 10 and
    // 20, level 15 gives the group with limit 10, and level 0 gives null. Of two equal limits the
    // earlier group stays.
    for (const auto& group : _gradeGroups)
        if (gradeLevel >= group.LimitGradeLevel && (!best || group.LimitGradeLevel > best->LimitGradeLevel)) best = &group;
    return best;
}

bool GradeShopViewModel::IsUsableGradeGroup(int gradeGroupId, int gradeLevel) const {
    const GradeGroupDesc* group = GetGradeGroupDesc(gradeGroupId);
    // A group stays usable above its limit, so a high level can use several groups at once, while
    // GetGradeGroupByGradeLevel names just one.
    return group && gradeLevel >= group->LimitGradeLevel;
}
