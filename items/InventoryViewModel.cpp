/*
 * Adding an item looks up its table row by index and lets the row's kind choose the path: a stack
 * kind goes through AddStackItemCount, which writes the same change to the kind's list and to the
 * stack list, while any other kind gets a record of its own, put into the equipment as well when
 * it is worn. Equipping, wear, repair, reinforcement and mark changes then work on those shared
 * records in place. The page's cells are a snapshot: ListUp has to run again before GetItemCount
 * and GetItemByIndex show an addition or a removal.
 */
#include "items/InventoryViewModel.h"

#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemReinforce.h"
#include "engine/Log.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/Util.h"
#include "items/ItemData.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>

using Rivercast::Service::Param::Item;

namespace {

bool IsStackKind(int itemType) { return ItemData().IsStackItem(itemType); }

// Returns a shared reference rather than an iterator, so a caller can go on using the record after
// erasing it from the list; null when nothing matches. The records are dereferenced unchecked, so
// a list must not hold a null one.
template <class Pred>
InventoryViewModel::ItemRef FirstOf(const InventoryViewModel::ItemList& list, Pred pred) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return pred(*r); });
    return it == list.end() ? nullptr : *it;
}

// Erases one match at most and keeps the order of the rest. Callers often compare addresses with a
// record they already hold, so that exactly that record goes.
template <class Pred>
bool EraseFirst(InventoryViewModel::ItemList& list, Pred pred) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return pred(*r); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// A new record of an owned item: its ids, its mark and what the item row
// says of it (a stack summary takes only the row's kind, rarity and stack).
InventoryViewModel::ItemRef NewRecord(int uid, const tb_ItemEx& row, int newMarkCount, bool summary) {
    auto record = std::make_shared<ItemInfo>();
    record->itemUId = uid;
    record->itemIndex = row.Index;
    record->itemType = row.ItemType;
    record->itemRarity = row.Rarity;
    if (!summary) {
        record->itemSetType = row.ItemSetType;
        record->itemMeshType = row.MeshType;
        record->itemPartsType = row.PartsType;
        record->itemLevel = row.ItemLevel;
        record->maxDurability = row.Durability;
        record->reinforceType = row.ReinforceType;
    }
    record->newMarkCount = newMarkCount;
    // A record that arrives without a new mark counts as already weighed, so
    // GetItemInfoForQuickEquipment passes over it.
    record->isCheckQuickEquipment = newMarkCount == 0;
    return record;
}

} // namespace

// ---- kinds' lists

InventoryViewModel::ItemList* InventoryViewModel::ListOf(int itemType) {
    for (auto& [kind, list] : _haveItemList)
        if (kind == itemType) return &list;
    return nullptr;
}

const InventoryViewModel::ItemList* InventoryViewModel::ListOf(int itemType) const {
    for (const auto& [kind, list] : _haveItemList)
        if (kind == itemType) return &list;
    return nullptr;
}

// Making a list can move the others in memory, so a pointer or reference from an earlier ListOf or
// ListOrNew must not be used after this call.
InventoryViewModel::ItemList& InventoryViewModel::ListOrNew(int itemType) {
    if (ItemList* list = ListOf(itemType)) return *list;
    return _haveItemList.emplace_back(itemType, ItemList{}).second;
}

// ---- filling

InventoryViewModel::InventoryViewModel() { PlayerData::SetItemAbilitySource(&ItemData::PlayerItemAbility); }

// The cells of the last ListUp are left alone: they hold their own references and stay readable
// until the next ListUp.
void InventoryViewModel::ClearItem() {
    _haveItemList.clear();
    _equipItemList.clear();
    _stackItemList.clear();
}

// One mark count is given to the whole batch; null entries are skipped.
void InventoryViewModel::UpdateItems(const std::vector<std::shared_ptr<Item>>& items, int newMarkCount) {
    for (const auto& item : items)
        if (item) AddItem(*item, newMarkCount);
}

void InventoryViewModel::AddItem(const Item& item, int newMarkCount) {
    AddItem(item.idx, item.item_idx, newMarkCount, item.is_equip, item.durability, item.reinforce, item.count);
}

void InventoryViewModel::AddItem(int itemUID, int itemIndex, int newMarkCount, bool isEquipment, int durability,
                                 int reinforceCount, int amount) {
    // The kind is taken from the table row, not from the server's record, so it also decides which
    // list the item lands in.
    const auto row = tb_Item::Manager.GetItemByIndex(itemIndex);
    if (!row || row->ItemType == static_cast<int>(Skerry::QX_Enum::eItemType::SupplyBox)) return;
    if (IsStackKind(row->ItemType)) {
        // For a stack the worn flag, durability and reinforcement are dropped; just the amount and
        // the mark are passed on.
        AddStackItemCount(itemUID, itemIndex, amount, newMarkCount);
        return;
    }
    auto record = NewRecord(itemUID, *row, newMarkCount, false);
    record->isEquipment = isEquipment;
    record->reinforceCount = reinforceCount;
    record->durability = durability;
    record->haveCount = amount;
    record->inventorySlotType = eInventorySlotType::Item;
    ListOrNew(row->ItemType).push_back(record);
    // Both lists share this one record, so a change made through either of them shows in the
    // other.
    if (isEquipment) _equipItemList.push_back(record);
}

void InventoryViewModel::UpdateItem(const Item& item, int newMarkCount) {
    // The removal has to come first because AddItem adds to what is held. With 30 of a stack held
    // and an answer of 25, taking off 100000 drops the stack and the add makes a new one of 25;
    // without the removal it would read 55. The new record goes to the end of its kind's list.
    RemoveHaveItem(item.item_type, item.idx, UPDATE_REMOVE_COUNT);
    AddItem(item, newMarkCount);
}

void InventoryViewModel::RemoveHaveItem(int itemType, int itemUId, int count) {
    ItemList* list = ListOf(itemType);
    if (!list) return;
    // Both the id and the kind have to match; an item that is not held is ignored.
    const auto record = FirstOf(*list, [&](const ItemInfo& r) { return r.itemUId == itemUId && r.itemType == itemType; });
    if (!record) return;
    // For a stack the id serves to find the item index, and the count is then taken off by index
    // in both lists. For any other kind the count is ignored and the whole record goes.
    if (IsStackKind(itemType)) {
        RemoveStackItemCount(record->itemIndex, count);
        return;
    }
    // An equipped record stays in the equipment.
    EraseFirst(*list, [&](const ItemInfo& r) { return &r == record.get(); });
}

// ---- stack counts

void InventoryViewModel::AddStackItemCount(int uId, int itemIndex, int addCount, int newMarkCount) {
    const auto row = tb_Item::Manager.GetItemByIndex(itemIndex);
    if (!row) return;
    // One step runs on both lists, so the full record and the summary keep the same count and
    // mark. They are separate objects, and changing one alone would make the bag and the kind's
    // list disagree.
    const auto apply = [&](ItemList& list, bool summary) {
        // Stacks are matched by item index, not by id: a later arrival joins the existing record,
        // which keeps the id it was made with.
        if (const auto found = FirstOf(list, [&](const ItemInfo& r) { return r.itemIndex == itemIndex; })) {
            found->haveCount = Skerry::Util::AddCounts(found->haveCount, addCount);
            // The mark is replaced, not added up, and a marked arrival opens the record to quick
            // equipment again.
            found->newMarkCount = newMarkCount;
            found->isCheckQuickEquipment = newMarkCount == 0;
            // The added count may be negative, so an existing record that falls to 0 or below
            // leaves the list here too.
            if (found->haveCount <= 0) EraseFirst(list, [&](const ItemInfo& r) { return &r == found.get(); });
            return;
        }
        auto record = NewRecord(uId, *row, newMarkCount, summary);
        record->stack = row->ItemStack;
        record->haveCount = addCount;
        record->inventorySlotType = eInventorySlotType::StackItem;
        list.push_back(std::move(record));
    };
    apply(ListOrNew(row->ItemType), false);
    apply(_stackItemList, true);
}

void InventoryViewModel::RemoveStackItemCount(int itemIndex, int removeCount) {
    const auto row = tb_Item::Manager.GetItemByIndex(itemIndex);
    if (!row) return;
    // Takes a pointer because the kind may have no list, and a removal should not create one.
    const auto take = [&](ItemList* list) {
        if (!list) return;
        const auto found = FirstOf(*list, [&](const ItemInfo& r) { return r.itemIndex == itemIndex; });
        if (!found) return;
        // Widened to 64 bits before the sign is turned, since the lowest int has no positive
        // counterpart in 32 bits.
        found->haveCount = Skerry::Util::AddCounts(found->haveCount, -static_cast<std::int64_t>(removeCount));
        if (found->haveCount <= 0) EraseFirst(*list, [&](const ItemInfo& r) { return &r == found.get(); });
    };
    take(ListOf(row->ItemType));
    take(&_stackItemList);
}

int InventoryViewModel::GetStackItemCount(int itemIndex) const {
    // Reads the summary alone, which carries the whole count whatever the item's kind.
    const auto found = FirstOf(_stackItemList, [&](const ItemInfo& r) { return r.itemIndex == itemIndex; });
    return found ? found->haveCount : 0;
}

// ---- equipment

InventoryViewModel::ItemRef InventoryViewModel::GetEquipItemByType(int itemType) const {
    return FirstOf(_equipItemList, [&](const ItemInfo& r) { return r.itemType == itemType; });
}

// A record that is already worn does not match, so equipping it again changes nothing; neither
// does an unknown id.
void InventoryViewModel::SetEquipItem(int itemType, int itemUId) {
    ItemList* list = ListOf(itemType);
    if (!list) return;
    const auto record = FirstOf(*list, [&](const ItemInfo& r) {
        return r.itemUId == itemUId && r.itemType == itemType && !r.isEquipment;
    });
    if (record) ChangeEquipItem(itemType, record);
}

// Keeps one worn piece per kind by taking the old one off before putting the new one on.
// newEquipItem must not be null. If it is the piece already worn, its flag is cleared and set
// again and it ends up in the equipment once.
void InventoryViewModel::ChangeEquipItem(int itemType, const ItemRef& newEquipItem) {
    if (const auto old = GetEquipItemByType(itemType)) {
        // The kind's record is looked up by id because it can be a different object from the worn
        // one: UpdateItem replaces the record in the kind's list and leaves the equipment's in
        // place.
        if (ItemList* list = ListOf(itemType))
            if (const auto same = FirstOf(*list, [&](const ItemInfo& r) { return r.itemUId == old->itemUId; }))
                same->isEquipment = false;
        EraseFirst(_equipItemList, [&](const ItemInfo& r) { return &r == old.get(); });
    }
    newEquipItem->isEquipment = true;
    _equipItemList.push_back(newEquipItem);
}

void InventoryViewModel::SetUnEquipItem(int itemType, int itemUId) {
    const auto equipped = FirstOf(_equipItemList, [&](const ItemInfo& r) {
        return r.itemUId == itemUId && r.itemType == itemType;
    });
    if (!equipped || !equipped->isEquipment) return;
    // Kinds outside 1 to 4 may leave their slot empty, so the piece simply comes off: the flag is
    // cleared on the kind's record and the worn entry goes.
    if (itemType < 1 || itemType > 4) {
        if (ItemList* list = ListOf(itemType))
            if (const auto same = FirstOf(*list, [&](const ItemInfo& r) { return r.itemUId == itemUId; }))
                same->isEquipment = false;
        EraseFirst(_equipItemList, [&](const ItemInfo& r) { return &r == equipped.get(); });
        return;
    }
    const int defaultIndex = ItemData::DefaultItemIndex(itemType);
    const ItemList* list = ListOf(itemType);
    // When the default piece is itself the one worn, it can be found here as its own replacement
    // and then stays on.
    const auto fallback = list ? FirstOf(*list, [&](const ItemInfo& r) { return r.itemIndex == defaultIndex; }) : nullptr;
    if (!fallback) {
        // Every account owns the default pieces; without one the slot keeps
        // what it wears rather than going empty.
        engine::Log::Warning("SetUnEquipItem: no default item " + std::to_string(defaultIndex) +
                             " is held; the piece stays equipped");
        return;
    }
    ChangeEquipItem(itemType, fallback);
}

// ---- wear, repair, reinforcement

void InventoryViewModel::UseEquipedItem() {
    // The ids gathered here remain after the call, until the next call or
    // ClearReserveRemoveItemUIdList.
    _reserveRemoveItemUIdList.clear();
    for (const auto& record : _equipItemList) {
        record->durability -= 1;
        // The value is copied, not lowered a second time: when the equipment and the kind's list
        // share the record, another subtraction would cost it 2 durability for one bite.
        if (ItemList* list = ListOf(record->itemType))
            if (const auto same = FirstOf(*list, [&](const ItemInfo& r) { return r.itemUId == record->itemUId; }))
                same->durability = record->durability;
        // Pieces of kinds 1 to 4 and default items are kept however low their durability falls, so
        // it can go below 0. Another piece at durability 1 drops to 0 and is reserved for removal.
        if (record->durability < 1 && !ItemData::IsDefaultItem(record->itemType, record->itemIndex) &&
            (record->itemType < 1 || record->itemType > 4))
            _reserveRemoveItemUIdList.push_back(record->itemUId);
    }
    // Removal waits for a second pass because erasing from _equipItemList inside the loop above
    // would invalidate its iterators.
    for (const int uid : _reserveRemoveItemUIdList) {
        const auto record = FirstOf(_equipItemList, [&](const ItemInfo& r) { return r.itemUId == uid; });
        if (!record) continue;
        const int kind = record->itemType;
        EraseFirst(_equipItemList, [&](const ItemInfo& r) { return &r == record.get(); });
        if (ItemList* list = ListOf(kind)) EraseFirst(*list, [&](const ItemInfo& r) { return r.itemUId == uid; });
    }
}

// The held record is found by id and restored to its table maximum, so the argument may be a copy
// and is not changed itself.
void InventoryViewModel::SetRepairItem(const ItemInfo& itemInfo) {
    if (ItemList* list = ListOf(itemInfo.itemType))
        if (const auto r = FirstOf(*list, [&](const ItemInfo& x) { return x.itemUId == itemInfo.itemUId; }))
            r->durability = r->maxDurability;
}

// Raises the held record by one level without testing IsMaxReinforce; levels beyond the table's
// rows add nothing in GetItemAbility.
void InventoryViewModel::SetReinforceItem(const ItemInfo& itemInfo) {
    if (ItemList* list = ListOf(itemInfo.itemType))
        if (const auto r = FirstOf(*list, [&](const ItemInfo& x) { return x.itemUId == itemInfo.itemUId; }))
            r->reinforceCount += 1;
}

// The maximum is the number of reinforcement rows for the item's type: with 10 rows, a count of 10
// is the maximum.
bool InventoryViewModel::IsMaxReinforce(const ItemInfo& itemInfo) const {
    return static_cast<int>(tb_ItemReinforce::Manager.GetItemReinforceList(itemInfo.reinforceType).size()) ==
           itemInfo.reinforceCount;
}

// ---- new marks

bool InventoryViewModel::IsExistNewHaveItem(int itemType) const {
    const ItemList* list = ListOf(itemType);
    return list && FirstOf(*list, [](const ItemInfo& r) { return r.newMarkCount > 0; }) != nullptr;
}

bool InventoryViewModel::IsExistNewHaveCapsuleItem() const {
    // Kinds 5 to 8 are the ones ListUp gathers for the capsule tab, so the two ranges have to
    // change together.
    for (int kind = 5; kind <= 8; ++kind)
        if (IsExistNewHaveItem(kind)) return true;
    return false;
}

bool InventoryViewModel::IsExistNewHaveStackItem() const {
    for (int kind = 9; kind <= 11; ++kind)
        if (IsExistNewHaveItem(kind)) return true;
    return false;
}

bool InventoryViewModel::IsExistNewHaveItem() const {
    for (const auto& [kind, list] : _haveItemList)
        if (IsExistNewHaveItem(kind)) return true;
    return false;
}

// Both records have to be cleared: IsExistNewHaveItem reads the kind's list, while the cells of
// the Etc tab are copied from the summary.
void InventoryViewModel::SetHaveStackItemNewMarkOff(int itemType, int itemIndex) {
    if (const ItemList* list = ListOf(itemType))
        if (const auto r = FirstOf(*list, [&](const ItemInfo& x) { return x.itemIndex == itemIndex; }))
            r->newMarkCount = 0;
    if (const auto s = FirstOf(_stackItemList, [&](const ItemInfo& x) { return x.itemIndex == itemIndex; }))
        s->newMarkCount = 0;
}

// ---- cells of a tab

int InventoryViewModel::CellsOf(const ItemInfo& summary) {
    // Rounds up to whole stacks: 250 held in stacks of 100 gives (250 + 99) / 100 = 3 cells, and
    // 200 gives 2.
    if (summary.haveCount <= 0) return 0;
    if (summary.stack <= 0) return 1; // a stack of size 0 takes one cell
    // In 64 bits: a count near the int limit must not wrap.
    return static_cast<int>((static_cast<std::int64_t>(summary.haveCount) + summary.stack - 1) / summary.stack);
}

// Records of kinds 1 to 8 take one slot each, and stacks are counted from their summaries by
// cells. Three pieces and one stack item of 250 in stacks of 100 use 3 + 3 = 6 slots. The cap of
// kMaxCellsPerStackItem is not applied here.
int InventoryViewModel::GetTotalItemCount() const {
    int count = 0;
    for (const auto& [kind, list] : _haveItemList)
        if (kind >= 1 && kind <= 8) count = Skerry::Util::AddCounts(count, static_cast<std::int64_t>(list.size()));
    for (const auto& summary : _stackItemList) count = Skerry::Util::AddCounts(count, CellsOf(*summary));
    return count;
}

// Builds the tab in a local list and swaps it in at the end: the tab's items first, then cells for
// free slots, then the cell for adding slots, all sorted together.
void InventoryViewModel::ListUp(eInventoryListType nowListType) {
    ItemList cells;
    switch (nowListType) {
    case eInventoryListType::Etc:
        _etcItemList.clear();
        for (const auto& summary : _stackItemList) {
            int left = summary->haveCount;
            const int s = summary->stack;
            // A huge count in small stacks makes at most kMaxCellsPerStackItem
            // cells; the last of them holds all that is left.
            for (int n = std::min(CellsOf(*summary), kMaxCellsPerStackItem); n > 0; --n) {
                // Each cell is a new object, so splitting the count leaves the summary untouched.
                // 250 in stacks of 100 gives cells of 100, 100 and 50. 2000 in stacks of 1 gives
                // 998 cells of 1 and a last cell of 1002.
                auto cell = std::make_shared<ItemInfo>();
                summary->CopyData(*cell);
                // A stack of size 0 shows its whole count in its one cell.
                if (n > 1 && s > 0 && s < left) {
                    cell->haveCount = s;
                    left -= s;
                } else {
                    cell->haveCount = left;
                }
                _etcItemList.push_back(std::move(cell));
            }
        }
        cells = _etcItemList;
        break;
    case eInventoryListType::Capsule:
        _capsuleList.clear();
        // These cells are the owned records themselves, not copies, so a change to a cell changes
        // the item.
        for (int kind = 5; kind <= 8; ++kind)
            if (const ItemList* list = ListOf(kind)) _capsuleList.insert(_capsuleList.end(), list->begin(), list->end());
        cells = _capsuleList;
        break;
    default:
        // List types 0 to 3 stand for kinds 1 to 4. Any other value reaching this point shows no
        // items, just the slot cells.
        if (static_cast<int>(nowListType) >= 0 && static_cast<int>(nowListType) < 4)
            if (const ItemList* list = ListOf(static_cast<int>(nowListType) + 1)) cells = *list;
        break;
    }
    const auto data = Skerry::QX_DataManager::Instance().playerData;
    const int bagSize = data ? data->inventorySlotCount : 0;
    // Free slots are counted over the whole bag, not over this tab: 40 slots with 12 in use add 28
    // empty cells to whichever tab is shown. A full or overfull bag gives no empty cells.
    const int free = bagSize - GetTotalItemCount();
    for (int n = 0; n < free; ++n) {
        auto cell = std::make_shared<ItemInfo>();
        // Each empty cell gets its own rising index, which keeps the empty cells in order after
        // the sort.
        cell->itemIndex = EMPTY_SLOT_INDEX + n;
        cell->inventorySlotType = eInventorySlotType::Empty;
        cells.push_back(std::move(cell));
    }
    // Without player data the bag size counts as 0, yet the cell for adding slots is still made.
    if (!data || !data->IsMaxInventorySlot()) {
        auto cell = std::make_shared<ItemInfo>();
        cell->itemIndex = ADD_SLOT_INDEX;
        cell->inventorySlotType = eInventorySlotType::AddSlot;
        cells.push_back(std::move(cell));
    }
    // New marks come first, then worn pieces, then lower item indices; ADD_SLOT_INDEX is above
    // EMPTY_SLOT_INDEX, which puts the add cell behind the empty ones. The sort must be stable so
    // that the cells of one split stack, equal in all three keys, keep the full ones ahead of the
    // remainder.
    std::stable_sort(cells.begin(), cells.end(), [](const ItemRef& a, const ItemRef& b) {
        if (a->newMarkCount != b->newMarkCount) return a->newMarkCount > b->newMarkCount;
        if (a->isEquipment != b->isEquipment) return a->isEquipment;
        return a->itemIndex < b->itemIndex;
    });
    _itemList = std::move(cells);
}

// ---- equipped models

int InventoryViewModel::GetEquipItemMeshType(int itemType) const {
    const auto r = GetEquipItemByType(itemType);
    // 0 stands for an empty slot, as it does in GetEquipItemPartsType.
    return r ? r->itemMeshType : 0;
}

int InventoryViewModel::GetEquipItemPartsType(int itemType) const {
    const auto r = GetEquipItemByType(itemType);
    return r ? r->itemPartsType : 0;
}

// ---- abilities

float InventoryViewModel::GetItemAbility(int, int itemIndex, int reinforceCount, eAbilityType abilityType,
                                         int addReinforceCount) const {
    const auto row = tb_Item::Manager.GetItemByIndex(itemIndex);
    const int t = static_cast<int>(abilityType);
    // An unknown item, or an ability the row has no column for, counts as 0, so sums can include
    // it unchecked.
    if (!row || t < 0 || t >= static_cast<int>(row->Ability.size())) return 0.0f;
    float v = row->Ability[static_cast<std::size_t>(t)];
    // An item whose row names no reinforcement type keeps its table value whatever count is
    // passed.
    if (row->ReinforceType < 1) return v;
    const auto levels = tb_ItemReinforce::Manager.GetItemReinforceList(row->ReinforceType);
    // Levels past the curve's last row add nothing more.
    const int n = std::min(reinforceCount + addReinforceCount, static_cast<int>(levels.size()));
    // Each level adds its share of the value reached so far, not of the base: a base of 100 with
    // two levels of 0.1 gives 110, then 121, not 120.
    for (int i = 0; i < n; ++i) v = v + v * levels[static_cast<std::size_t>(i)]->ReinforceAbility[static_cast<std::size_t>(t)];
    return v;
}

float InventoryViewModel::GetHaveItemAbility(const ItemInfo& itemInfo, eAbilityType abilityType,
                                             int addReinforceCount) const {
    return GetItemAbility(itemInfo.itemType, itemInfo.itemIndex, itemInfo.reinforceCount, abilityType,
                          addReinforceCount);
}

float InventoryViewModel::GetEquipItemAbility(eAbilityType abilityType) const {
    float sum = 0.0f;
    for (const auto& record : _equipItemList) sum += GetHaveItemAbility(*record, abilityType, 0);
    return sum;
}

float InventoryViewModel::GetEquipItemAbility(int itemType, eAbilityType abilityType) const {
    // Takes the first worn record of the kind; an empty slot gives 0.
    const auto r = GetEquipItemByType(itemType);
    return r ? GetHaveItemAbility(*r, abilityType, 0) : 0.0f;
}

std::string InventoryViewModel::GetEquipItemAbilityCompareString(eAbilityType abilityType, float ability,
                                                                 float equipAbility) {
    const float d = ability - equipAbility;
    // A falling difference already carries its minus sign in the text, so just the rising form
    // writes a sign of its own.
    const auto coloured = [](const sys::FormatArg& shown, const sys::FormatArg& diff, bool up, const char* unit) {
        return up ? sys::Format("{0}{2} <color=#47DB90FF>(+{1}{2})</color>", shown, diff, unit)
                  : sys::Format("{0}{2} <color=red>({1}{2})</color>", shown, diff, unit);
    };
    // Abilities that are not percentages are compared as whole numbers. The difference is made
    // whole on its own, and when that gives 0 the plain value is shown without a colour.
    if (!ItemData::CheckPercentAbilityType(abilityType)) {
        const int whole = ItemData::WholeAbility(ability);
        const int diff = ItemData::WholeAbility(d);
        if (diff != 0) return coloured(whole, sys::Format("{0}", diff), diff > 0, "");
        // The length unit is written just here, when there is no difference to show; a coloured
        // line length carries no unit.
        if (abilityType == eAbilityType::LineLength) {
            if (QX_Util::DistanceUnit() == QX_Util::eUnitType::ft)
                return sys::Format("{0:F1}{1}", QX_Util::ConvertUnit(static_cast<float>(whole) * 100.0f,
                                                                     QX_Util::eUnitType::yd),
                                   QX_Util::eUnitType::yd);
            return sys::Format("{0}{1}", whole, QX_Util::eUnitType::m);
        }
        return sys::Format("{0}{1}", whole, "");
    }
    // Percentages are stored as fractions and shown with one decimal at most: 0.5 against 0.25
    // gives 50% with a green (+25%).
    const std::string shown = sys::Format("{0:0.#}", ability * 100.0f);
    const float d100 = d * 100.0f;
    if (d100 != 0.0f) return coloured(shown, sys::Format("{0:0.#}", d100), d100 > 0.0f, "%");
    return sys::Format("{0}{1}", shown, "%");
}

// ---- owned items

const InventoryViewModel::ItemList* InventoryViewModel::GetHaveItemListFromType(int itemType) const {
    // This is the live list, not a copy, so later additions and removals show through the pointer,
    // and ClearItem or a newly made kind can leave it dangling.
    return ListOf(itemType);
}

std::optional<InventoryViewModel::ItemList> InventoryViewModel::GetHaveItemList(int itemIndex) const {
    const auto row = tb_Item::Manager.GetItemByIndex(itemIndex);
    if (!row) return std::nullopt;
    const ItemList* list = ListOf(row->ItemType);
    if (!list) return std::nullopt;
    // Having a list for the kind but no record of this index gives an empty list, not nullopt.
    ItemList found;
    for (const auto& r : *list)
        if (r->itemIndex == itemIndex) found.push_back(r);
    return found;
}

// An empty predicate accepts every record. The result follows the order of the kinds' lists, not
// the order of types.
InventoryViewModel::ItemList InventoryViewModel::GetHaveItemList(
    std::span<const int> types, const std::function<bool(const ItemInfo&)>& predicate) const {
    ItemList found;
    for (const auto& [kind, list] : _haveItemList) {
        if (std::find(types.begin(), types.end(), kind) == types.end()) continue;
        for (const auto& r : list)
            if (!predicate || predicate(*r)) found.push_back(r);
    }
    return found;
}

// Counts records, not units: a stack of 250 is one record and gives 1 here, where GetItemCount
// gives 250.
int InventoryViewModel::GetHaveItemCount(int type, int itemIndex) const {
    const ItemList* list = ListOf(type);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->begin(), list->end(), [&](const auto& r) { return r->itemIndex == itemIndex; }));
}

int InventoryViewModel::GetItemCount(int itemIndex, int itemType) const {
    const ItemList* list = ListOf(itemType);
    if (!list) return 0;
    // Reads the held count of the first record with this index; further records of the same index
    // are not added up.
    const auto r = FirstOf(*list, [&](const ItemInfo& x) { return x.itemIndex == itemIndex; });
    return r ? r->haveCount : 0;
}

// ---- quick equipment

InventoryViewModel::ItemRef InventoryViewModel::GetItemInfoForQuickEquipment(int itemType) {
    const auto main = ItemData::GetAbilityTypeForMainSubAbility(Skerry::QX_Enum::eItemAbilityMainSubType::Main, itemType);
    const auto equipped = GetEquipItemByType(itemType);
    // With nothing worn the mark to beat is 0, so an item needs a main ability above 0 to be
    // picked.
    float best = equipped ? GetHaveItemAbility(*equipped, main, 0) : 0.0f;
    ItemRef pick;
    ItemList* list = ListOf(itemType);
    if (!list) return nullptr;
    for (const auto& r : *list) {
        if (r->isCheckQuickEquipment) continue;
        // The record is marked as weighed even when it loses. Against a worn 10, new pieces of 12,
        // 15 and 11 return the 15, and the next call offers none of the three again.
        r->isCheckQuickEquipment = true;
        const float v = GetHaveItemAbility(*r, main, 0);
        // Strictly greater: a piece equal to the worn one is not suggested, and among equals the
        // earliest in the list wins.
        if (v > best) {
            pick = r;
            best = v;
        }
    }
    return pick;
}
