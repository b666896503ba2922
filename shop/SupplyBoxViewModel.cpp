/*
 * Keeps the list of owned boxes, works out what a box can contain, and hands the goods of an
 * opening to the view models that hold them. A list answer rebuilds the entries through
 * AddSupplyBox, which has CreateSupplyPreviewItems make the contents of each new entry. An open
 * answer goes to the inventory, partner and player view models and then replaces the reward list;
 * it does not itself lower the count of an owned box. All previews are built in the one member
 * _previewItemDesc, so adding a new box also overwrites the preview shown last.
 */
#include "shop/SupplyBoxViewModel.h"


#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemDrop.h"
#include "data/tables/tb_SupplyBox.h"
#include "engine/Log.h"
#include "framework/Util.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

#include <algorithm>
#include <stdexcept>

using namespace Rivercast::Service;
using RateType = Skerry::QX_Enum::eSupplyBoxRateType;

namespace {

// Item kinds first by kind, then partner item kinds, then other kinds, then currencies.
int KindKey(int itemType) {
    // Smaller keys sort first: types 0, 35, 12 and 3 get 1100, 35, 1000 and 3, and so come out as
    // 3, 35, 12, 0. Kinds that share the key 1000 are ordered among themselves by item index
    // alone.
    if ((itemType >= 1 && itemType <= 11) || (itemType >= 31 && itemType <= 41)) return itemType;
    if (itemType == 0) return 1100;
    return 1000;
}

// Turns the lookup's out_of_range into a null pointer, which callers must test for. Other
// exceptions pass through.
std::shared_ptr<tb_SupplyBox> BoxRow(int itemIndex) {
    try {
        return tb_SupplyBox::Manager.GetItemByItemIndex(itemIndex);
    } catch (const std::out_of_range& e) {
        // Bad data must not break the answer that brought the box.
        engine::Log::Error("supply box " + std::to_string(itemIndex) + ": " + e.what());
        return nullptr;
    }
}

// The kind comes from the caller because it belongs to the box's pairing with the group, not to
// the drop row.
SupplyBoxPreviewItemDesc LineOf(const tb_ItemDrop& row, RateType kind) {
    SupplyBoxPreviewItemDesc line;
    line.ItemIndex = row.DropItemIndex;
    line.ItemType = row.ItemType;
    line.RateType = kind;
    line.MinAmount = row.DropItemMinCount;
    line.MaxAmount = row.DropItemMaxCount;
    line.RewardType = row.RewardGroupType;
    line.dropRate = static_cast<float>(row.DropRate);
    line.rateGroupType = row.RateGroupType;
    return line;
}

} // namespace

SupplyBoxViewModel::ReadHandle SupplyBoxViewModel::RequestSupplyBoxInfo() {
    auto service = ReadBoxService::Spawn();
    // The answers keep the view model alive: they are applied even when the
    // container was renewed meanwhile.
    return service->Request()->OnSuccess([this, keep = weak_from_this().lock()](const ReadBoxService::ResponseContext& answer) {
        UpdateHaveSupplybox(answer.supply_box);
    });
}

void SupplyBoxViewModel::UpdateHaveSupplybox(const List<Ptr<Param::SupplyBox>>& supply_box) {
    if (!supply_box) return;
    // The old entries are set aside for their marks only. The member must be empty before the
    // loop, or AddSupplyBox would add the new counts onto the old ones.
    const std::vector<SupplyBoxDesc> kept = std::move(_haveSupplyBoxDesc);
    _haveSupplyBoxDesc.clear();
    // Two records of one item index merge: ids 5 and 6 with counts 2 and 1 become one entry with
    // id 5 and count 3.
    for (const auto& record : *supply_box)
        if (record) AddSupplyBox(*record, true);
    // Every entry was just added as new; those known before get their old mark back, even if
    // merging had set it.
    for (const auto& old : kept)
        for (auto& entry : _haveSupplyBoxDesc)
            if (entry.ShopItemIndex == old.ShopItemIndex) entry.IsNew = old.IsNew;
}

// isNew is used only for a new entry; one already owned is marked new whatever is passed.
void SupplyBoxViewModel::AddSupplyBox(const Param::SupplyBox& supplyBox, bool isNew) {
    for (auto& entry : _haveSupplyBoxDesc)
        if (entry.ShopItemIndex == supplyBox.item_idx) {
            entry.Count = Skerry::Util::AddCounts(entry.Count, supplyBox.count);
            entry.IsNew = true;
            return;
        }
    SupplyBoxDesc entry;
    entry.Idx = supplyBox.idx;
    entry.ShopItemIndex = supplyBox.item_idx;
    entry.Count = supplyBox.count;
    const auto item = tb_Item::Manager.GetItemByIndex(supplyBox.item_idx);
    entry.Rarity = item ? item->Rarity : 0;
    // The entry takes its own copy, so later previews do not change it.
    entry.PreviewItemDesc = CreateSupplyPreviewItems(supplyBox.item_idx);
    entry.IsNew = isNew;
    _haveSupplyBoxDesc.push_back(std::move(entry));
}

const std::vector<SupplyBoxPreviewItemDesc>& SupplyBoxViewModel::CreateSupplyPreviewItems(int itemIndex) {
    _previewItemDesc.clear();
    const auto box = BoxRow(itemIndex);
    if (!box) return _previewItemDesc;
    // RateType and DropIndex are read in parallel, position by position. With three rate types and
    // two drop indexes only two pairs are used.
    const std::size_t pairs = std::min(box->RateType.size(), box->DropIndex.size());
    const auto& drops = tb_ItemDrop::Objects();

    std::vector<SupplyBoxPreviewItemDesc> guaranteed;
    std::vector<int> drawnGroups;
    for (std::size_t i = 0; i < pairs; ++i) {
        const int kind = box->RateType[i];
        const int group = box->DropIndex[i];
        if (kind == static_cast<int>(RateType::Confirmation)) {
            // Each guaranteed row becomes a line of its own, without the merging by item done for
            // drawn rows.
            for (const auto& row : drops)
                if (row->RewardGroupType == group) guaranteed.push_back(LineOf(*row, RateType::Confirmation));
        } else if (kind == static_cast<int>(RateType::Random)) {
            drawnGroups.push_back(group);
        }
    }
    // The drawn rows by dropped item, items in order of first appearance;
    // the amount range spans every group, the rate is the first group's.
    std::vector<SupplyBoxPreviewItemDesc> drawn;
    // The walk follows the table, not the group list, so a group named twice by the box still
    // contributes each row once.
    for (const auto& row : drops) {
        if (std::find(drawnGroups.begin(), drawnGroups.end(), row->RewardGroupType) == drawnGroups.end()) continue;
        const auto same = std::find_if(drawn.begin(), drawn.end(),
                                       [&](const auto& line) { return line.ItemIndex == row->DropItemIndex; });
        if (same == drawn.end()) {
            drawn.push_back(LineOf(*row, RateType::Random));
            continue;
        }
        // An item dropped as 1 to 3 in one row and 2 to 5 in another shows as 1 to 5.
        same->MinAmount = std::min(same->MinAmount, row->DropItemMinCount);
        same->MaxAmount = std::max(same->MaxAmount, row->DropItemMaxCount);
    }
    // Drawn lines go in first because the stable sort keeps that order for equal keys: an item
    // both drawn and guaranteed shows its drawn line first.
    _previewItemDesc = std::move(drawn);
    _previewItemDesc.insert(_previewItemDesc.end(), guaranteed.begin(), guaranteed.end());
    std::stable_sort(_previewItemDesc.begin(), _previewItemDesc.end(), [](const auto& a, const auto& b) {
        const int ka = KindKey(a.ItemType), kb = KindKey(b.ItemType);
        if (ka != kb) return ka < kb;
        return a.ItemIndex < b.ItemIndex;
    });
    return _previewItemDesc;
}

std::pair<int, int> SupplyBoxViewModel::GetCountByGroup(int itemIndex) const {
    const auto box = BoxRow(itemIndex);
    if (!box) return {0, 0};
    // Counts over the whole RateType list, without the cut to complete pairs that the preview
    // makes.
    const auto count = [&](RateType kind) {
        return static_cast<int>(std::count(box->RateType.begin(), box->RateType.end(), static_cast<int>(kind)));
    };
    return {count(RateType::Confirmation), count(RateType::Random)};
}

SupplyBoxViewModel::OpenHandle SupplyBoxViewModel::RequestSupplyBoxOpen(int idx) {
    auto service = BuyboxRealeaseService::Spawn();
    service->Context->idx = idx;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const BuyboxRealeaseService::ResponseContext& answer) {
            // The goods are handed over first and the reward list is replaced last. Each step
            // copes with its part of the answer being absent.
            UpdateRewardedItemInfo(answer.item);
            UpdateRewardedPartnerItemInfo(answer.partner_inven);
            UpdateRewardedCurrencyInfo(answer.currencies, answer.player);
            UpdateRewardedSupplyItems(answer.reward_view_items);
        });
}

void SupplyBoxViewModel::UpdateRewardedItemInfo(const List<Ptr<Param::Item>>& items) {
    if (!items) return;
    // Looked up when the answer arrives, so the goods go to the view model the container holds at
    // that moment.
    auto inventory = Rivercast::GameIoc::InventoryViewModel();
    for (const auto& item : *items)
        if (item) inventory->AddItem(*item, 1);
}

void SupplyBoxViewModel::UpdateRewardedPartnerItemInfo(const List<Ptr<Param::PartnerInven>>& items) {
    if (!items) return;
    auto partners = Rivercast::GameIoc::PartnerViewModel();
    for (const auto& item : *items)
        if (item) partners->AddItem(*item, true);
}

void SupplyBoxViewModel::UpdateRewardedCurrencyInfo(const Ptr<Param::Currency>& currencies, const Ptr<Param::Player>& player) {
    // The currencies serve only as a condition; the values applied come from the player record.
    if (currencies && player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*player);
}

void SupplyBoxViewModel::UpdateRewardedSupplyItems(const List<Ptr<Param::RewardBoxItem>>& reward_view_items) {
    // Cleared before the check, so an answer without rewards does not leave those of the previous
    // opening on show.
    _rewardedItemDesc.clear();
    if (!reward_view_items) return;
    for (const auto& r : *reward_view_items)
        if (r) _rewardedItemDesc.push_back({r->index, r->type, r->count, r->reward_type});
}

// Also true when there are no rewards, as all_of is for an empty range.
bool SupplyBoxViewModel::IsAllSupplyBoxItemConfirmation() const {
    return std::all_of(_rewardedItemDesc.begin(), _rewardedItemDesc.end(),
                       [](const auto& line) { return line.IsConfirmation; });
}

// CurrentSupplyBoxIdx is compared with the server's record id, not with a list position or item
// index. An entry with count 0 does not count as a next box.
bool SupplyBoxViewModel::IshaveNextSupplyItem() const {
    return std::any_of(_haveSupplyBoxDesc.begin(), _haveSupplyBoxDesc.end(),
                       [&](const auto& e) { return e.Idx == CurrentSupplyBoxIdx && e.Count > 0; });
}

// The flag follows the marks only when this is called; adding a box or changing IsNew does not
// update it.
void SupplyBoxViewModel::CheckSupplyBoxNotification() {
    IsNewSupplyBox.SetValue(!_haveSupplyBoxDesc.empty() &&
                            std::any_of(_haveSupplyBoxDesc.begin(), _haveSupplyBoxDesc.end(),
                                        [](const auto& e) { return e.IsNew; }));
}
