// The partner bag and the costumes, with their requests.
#include "engine/Log.h"
#include "framework/QX_App.h"
#include "framework/Util.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

#include <algorithm>

using namespace Rivercast::Service;

namespace {
// An empty type list matches nothing: an unknown category then shows no items, and an empty
// exclude list leaves nothing out.
bool Contains(std::span<const PartnerItemType> types, PartnerItemType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}
} // namespace

const std::vector<PartnerItemType>& PartnerViewModel::CategoryTypes(PartnerInventoryCategory category) const {
    // Static, so that the reference returned for an unknown category stays valid after the call.
    static const std::vector<PartnerItemType> none;
    const auto it = _partnerItemFilters.find(category);
    return it == _partnerItemFilters.end() ? none : it->second;
}

// Replaces the bag with the server's full list while keeping the new marks. If entries 5 (seen)
// and 7 (new) were held and 5, 7 and 9 arrive, all three are first added as new, then 5 goes back
// to seen, 7 stays new, and 9 keeps its fresh mark.
void PartnerViewModel::UpdateItems(const PtrList<PartnerInven>& invens) {
    const auto old = std::move(_inventorys);
    _inventorys.clear();
    // The first fill marks nothing new; a later one only what was not held.
    AddItems(invens, !old.empty());
    // Entries are matched by uid, not by item row, since several entries can share a row. The
    // entry objects are new, so pointers into the old bag no longer belong to it.
    for (const auto& before : old)
        for (const auto& entry : _inventorys)
            if (entry->Item->idx == before->Item->idx) entry->IsNew = before->IsNew;
}

void PartnerViewModel::AddItems(const PtrList<PartnerInven>& partnerItems, bool isNew) {
    for (const auto& item : partnerItems)
        if (item) AddItem(*item, isNew);
}

// Either grows an existing stack or appends an entry. A grown stack keeps its own uid and the uid
// of the incoming record is dropped: 3 held and 2 added make one entry of 5 under the first uid.
void PartnerViewModel::AddItem(const PartnerInven& partnerItem, bool isNew) {
    const auto found = std::find_if(_inventorys.begin(), _inventorys.end(),
                                    [&](const auto& entry) { return entry->Item->item_idx == partnerItem.item_idx; });
    // The end test must come first, as the second half dereferences the iterator. A row with
    // ItemStack below 2 gets a separate entry for each record.
    if (found == _inventorys.end() || (*found)->Record->ItemStack < 2) {
        auto row = tb_PartnerItem::Manager.GetItemByIndex(partnerItem.item_idx);
        if (!row) {
            engine::Log::Error("Partner bag: no partner item row " + std::to_string(partnerItem.item_idx) +
                               "; entry " + std::to_string(partnerItem.idx) + " is skipped");
            // Without its row the entry is left out, because the other bag methods read Record
            // without a null test.
            return;
        }
        // The record is copied, so later count changes in the bag do not reach the caller's
        // object.
        _inventorys.push_back(std::make_shared<PartnerItemPair>(std::make_shared<PartnerInven>(partnerItem),
                                                                std::move(row), isNew));
        return;
    }
    (*found)->Item->count = Skerry::Util::AddCounts((*found)->Item->count, partnerItem.count);
    (*found)->IsNew = true; // a grown stack is new whatever the caller says
}

std::shared_ptr<PartnerItemPair> PartnerViewModel::FindByUId(int itemUId) const {
    const auto it = std::find_if(_inventorys.begin(), _inventorys.end(),
                                 [&](const auto& entry) { return entry->Item->idx == itemUId; });
    return it == _inventorys.end() ? nullptr : *it;
}

// Takes one unit from a stack or removes a single entry. An unknown uid gives a null pair, which
// the overload ignores.
void PartnerViewModel::RemoveItem(int itemUId) { RemoveItem(FindByUId(itemUId), 1); }

// The amount matters only for stacking rows: 5 less 2 leaves 3 and the entry stays, while 5 less
// 5, or less more than is held, removes it. A non-stacking entry goes at once, whatever the
// amount.
void PartnerViewModel::RemoveItem(const std::shared_ptr<PartnerItemPair>& itemPair, int amountOnlyStack) {
    if (!itemPair) return;
    if (itemPair->Record->ItemStack > 1) {
        itemPair->Item->count -= amountOnlyStack;
        if (itemPair->Item->count > 0) return;
    }
    // Compares pointers, so exactly this entry goes, even when others have the same row.
    std::erase(_inventorys, itemPair);
}

// Acts on the first entry with this row. For a non-stacking row that means one entry, however
// large the amount.
void PartnerViewModel::RemoveStackItem(int itemIndex, int amount) {
    const auto it = std::find_if(_inventorys.begin(), _inventorys.end(),
                                 [&](const auto& entry) { return entry->Item->item_idx == itemIndex; });
    if (it != _inventorys.end()) RemoveItem(*it, amount);
}

// Builds fresh slots on each call, in bag order. They are snapshots: later changes to the bag do
// not show in them, and an amount chosen on a slot does not touch the bag.
PartnerViewModel::PtrList<PartnerItemSlotDesc> PartnerViewModel::GetPartnerItems(PartnerInventoryCategory category) const {
    const auto& types = CategoryTypes(category);
    PtrList<PartnerItemSlotDesc> slots;
    for (const auto& entry : _inventorys) {
        if (!Contains(types, entry->Record->ItemType)) continue;
        auto slot = std::make_shared<PartnerItemSlotDesc>();
        slot->Item = entry->Record;
        slot->HaveAmount = entry->Item->count;
        // Looks the row up among the costumes, so it is false for items that are not costumes and
        // until UpdateCostume has run.
        slot->Unlocked = IsUnlockedPartnerItem(entry->Item->item_idx);
        slot->Exp = entry->Record->GetExp;
        slot->ItemUId = entry->Item->idx;
        slot->IsNew = entry->IsNew;
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Returns the bag's own entries, not copies; a change made through them changes the bag.
PartnerViewModel::PtrList<PartnerItemPair> PartnerViewModel::GetPartnerItems(int itemIndex) const {
    PtrList<PartnerItemPair> found;
    for (const auto& entry : _inventorys)
        if (entry->Item->item_idx == itemIndex) found.push_back(entry);
    return found;
}

bool PartnerViewModel::IsUnlockedPartnerItem(int index) const {
    return std::any_of(_costumes.begin(), _costumes.end(),
                       [&](const auto& c) { return c->Item->Index == index && c->Unlocked; });
}

// Builds one description per dress row of the item table, owned or not, so locked costumes can be
// listed too. The records only set the flags, and a costume without a record becomes locked; the
// list passed in must therefore be complete.
void PartnerViewModel::UpdateCostume(const PtrList<Costume>& costumes) {
    _costumes.clear();
    for (const auto& row : tb_PartnerItem::Objects()) {
        if (!Contains(_partnerDressTypes, row->ItemType)) continue;
        // Matched by row index only, whatever partner the record names.
        const auto record = std::find_if(costumes.begin(), costumes.end(),
                                         [&](const auto& c) { return c && c->item_idx == row->Index; });
        auto desc = std::make_shared<PartnerCostumeDesc>();
        desc->Item = row;
        desc->ItemType = row->ItemType;
        desc->PartnerIndex = row->PartnerMatch;
        desc->ViewOnoff = row->ViewOnOff;
        desc->Unlocked = record != costumes.end();
        // The unlocked test guards the dereference, since record is the end iterator for a costume
        // the player does not own.
        desc->IsEquip = desc->Unlocked && (*record)->equip;
        _costumes.push_back(std::move(desc));
    }
}

// The partial counterpart of UpdateCostume: it changes only the costumes named and never locks
// one. It searches the descriptions that UpdateCostume built, so that has to run first; before it,
// each record is logged and skipped.
void PartnerViewModel::ReplaceCostumes(const PtrList<Costume>& costumes) {
    for (const auto& record : costumes) {
        if (!record) continue;
        const auto it = std::find_if(_costumes.begin(), _costumes.end(),
                                     [&](const auto& c) { return c->Item->Index == record->item_idx; });
        if (it == _costumes.end()) {
            engine::Log::Error("Costumes: " + std::to_string(record->item_idx) + " is no costume row; skipped");
            continue;
        }
        (*it)->Unlocked = true;
        (*it)->IsEquip = record->equip;
    }
}

// Costumes of the selected partner only. ViewOnoff must be 1 even for an unlocked costume, and
// includeLock does not override that.
PartnerViewModel::PtrList<PartnerCostumeDesc> PartnerViewModel::GetCostumes(std::span<const PartnerItemType> types,
                                                                           bool includeLock) const {
    PtrList<PartnerCostumeDesc> found;
    for (const auto& c : _costumes)
        if (Contains(types, c->ItemType) && c->PartnerIndex == SelectedIndex() && (c->Unlocked || includeLock) &&
            c->ViewOnoff == 1)
            found.push_back(c);
    return found;
}

PartnerViewModel::PtrList<PartnerCostumeDesc> PartnerViewModel::GetEquipCostumes() const {
    PtrList<PartnerCostumeDesc> found;
    for (const auto& c : _costumes)
        if (c->Unlocked && c->IsEquip && c->PartnerIndex == SelectedIndex()) found.push_back(c);
    return found;
}

// The row index of the first equipped costume of that type, or 0 when the partner wears none.
int PartnerViewModel::GetEquipCostumeIndex(PartnerItemType type, std::optional<int> partnerIndex) const {
    const int partner = partnerIndex.value_or(SelectedIndex());
    for (const auto& c : _costumes)
        if (c->PartnerIndex == partner && c->Unlocked && c->IsEquip && c->ItemType == type) return c->Item->Index;
    return 0;
}

std::vector<int> PartnerViewModel::GetEquipsCostumeIndex(std::span<const PartnerItemType> excludeTypes,
                                                         std::optional<int> partnerIndex) const {
    const int partner = partnerIndex.value_or(SelectedIndex());
    std::vector<int> found;
    for (const auto& c : _costumes)
        if (c->PartnerIndex == partner && c->Unlocked && c->IsEquip && !Contains(excludeTypes, c->ItemType))
            found.push_back(c->Item->Index);
    return found;
}

RegisterCostumeService::Handle PartnerViewModel::RequestUnlockCostume(int itemUId) {
    auto service = RegisterCostumeService::Spawn();
    service->Context->item_idx = itemUId; // the entry's uid, not its row
    service->Context->partner_idx = SelectedIndex();
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), itemUId](const RegisterCostumeService::ResponseContext& r) {
            // One copy of the item is used up first, then the costume is marked unlocked, and last
            // the partner's record is renewed together with the selection.
            RemoveItem(itemUId);
            if (r.cur_costum) ReplaceCostumes({r.cur_costum});
            if (r.partner_status) ReplacePartner(*r.partner_status, false);
        });
}

ChangeCostumeService::Handle PartnerViewModel::RequestChnageCostume(int itemIndex, PartnerItemType itemType) {
    auto service = ChangeCostumeService::Spawn();
    service->Context->partner_idx = SelectedIndex();
    service->Context->item_idx = itemIndex;
    service->Context->item_type = static_cast<int>(itemType);
    return service->Request(true)->OnSuccess([this, keep = Keep()](const ChangeCostumeService::ResponseContext& r) {
        // The answer is taken as the full costume set, so a costume it no longer flags as equipped
        // loses its mark here. ReplaceCostumes would leave that mark standing.
        UpdateCostume(r.cur_costum.value_or(PtrList<Costume>{}));
        Skerry::QX_App::AnalyseTracklet("partner_change_cloth");
    });
}

SellPartnerItemService::Handle PartnerViewModel::RequestSellPartnerItem(int itemUId) {
    auto service = SellPartnerItemService::Spawn();
    const auto entry = FindByUId(itemUId);
    // A missing entry is only reported; the request still goes out, with item type 0.
    if (!entry) engine::Log::Error("Partner bag: sold entry " + std::to_string(itemUId) + " is not in the bag");
    service->Context->partner_item_idx = itemUId;
    service->Context->item_type = entry ? static_cast<int>(entry->Record->ItemType) : 0;
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), itemUId](const SellPartnerItemService::ResponseContext& r) {
            // The entry is looked up again by uid, because an UpdateItems call while the answer
            // was on its way would have replaced the entry objects. A stack loses one unit.
            RemoveItem(itemUId);
            if (r.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*r.player);
        });
}

AddPartnerService::Handle PartnerViewModel::RequestUnlockPartner(int itemUId, int itemIndex, int partnerIndex) {
    auto service = AddPartnerService::Spawn();
    service->Context->partner_idx = partnerIndex;
    // Here the server gets the item's row index, while the uid stays local to remove the entry on
    // success. RequestUnlockCostume sends the uid instead.
    service->Context->item_idx = itemIndex;
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), itemUId, partnerIndex](const AddPartnerService::ResponseContext& r) {
            RemoveItem(itemUId);
            // The partner has to be in the list before UpdateSkill below, which builds skills for
            // held partners. It is marked new.
            if (r.partner_status) ReplacePartner(*r.partner_status, true);
            ReplaceCostumes(r.cur_costum.value_or(PtrList<Costume>{}));
            // The answer holds the new partner's skills and cheers only: the
            // partners held before keep theirs.
            UpdateSkill(r.user_skill.value_or(PtrList<UserPartnerSkill>{}));
            // The index in the returned record wins; the requested one serves when the answer has
            // no partner record.
            UpdateCheerOf(r.partner_status ? r.partner_status->partner_idx : partnerIndex,
                          r.user_cheer.value_or(PtrList<UserPartnerCheer>{}));
            AddFishbowles(r.user_fishbowl.value_or(PtrList<UserPartnerFishBowl>{}));
        });
}

PartnerLevelUpService::Handle PartnerViewModel::RequestGiveToGift(const PtrList<PartnerItemSlotDesc>& gifts) {
    auto service = PartnerLevelUpService::Spawn();
    service->Context->partner_idx = SelectedIndex();
    PtrList<PartnerLevelUpService::PartnerGiftItem> items;
    for (const auto& slot : gifts) {
        // Slots with nothing chosen are not sent: amounts 3, 0 and 2 give two gift items.
        if (!slot || slot->GiftAmount.Value() <= 0) continue;
        auto item = std::make_shared<PartnerLevelUpService::PartnerGiftItem>();
        item->item_idx = slot->Item->Index;
        item->count = slot->GiftAmount.Value();
        items.push_back(std::move(item));
    }
    // Counted before the list is moved into the request, as the success step needs the number
    // later.
    const std::size_t giftEntries = items.size();
    service->Context->gift_items = std::move(items); // an empty list, never null
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), giftEntries](const PartnerLevelUpService::ResponseContext& r) {
            if (r.partner_status) ReplacePartner(*r.partner_status, false);
            // The bag comes whole from the server, so no gift is subtracted locally. Without a
            // list in the answer the bag stays unchanged.
            if (r.partner_inven) UpdateItems(*r.partner_inven);
            // One event per gift entry, not per unit: 3 of one item and 2 of another make two
            // events.
            for (std::size_t i = 0; i < giftEntries; ++i) Skerry::QX_App::AnalyseTracklet("partner_gift");
        });
}
