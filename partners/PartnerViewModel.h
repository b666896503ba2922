#pragma once
// The view model of the player's partners: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// So far it holds the partner bag: the server's partner-item records with
// their table rows and new marks.
#include "data/tables/tb_PartnerItem.h"
#include "engine/reactive/ReactiveProperty.h"
#include "protocol/records/PartnerInven.h"

#include <memory>
#include <vector>

// One entry of the partner bag.
struct PartnerItemPair {
    std::shared_ptr<Rivercast::Service::Param::PartnerInven> Item;
    std::shared_ptr<tb_PartnerItemEx> Record; // the row of Item->item_idx, or none
    bool IsNew = false;
};

class PartnerViewModel {
public:
    PartnerViewModel() = default;

    // A record of an item already in the bag whose row stacks (ItemStack 2
    // or more) adds its count to that entry and marks it new; any other
    // record becomes a new entry with the given mark.
    void AddItem(const Rivercast::Service::Param::PartnerInven& partnerItem, bool isNew);
    // InventoryNewIcon := some bag entry is new.
    void CheckNewItemInBag();

    const std::vector<std::shared_ptr<PartnerItemPair>>& Inventory() const { return _inventorys; }
    engine::ReadOnlyReactiveProperty<bool> InventoryNewIcon() const { return _partnerInventoryNewIcon.AsReadOnly(); }

private:
    std::vector<std::shared_ptr<PartnerItemPair>> _inventorys;
    engine::ReactiveProperty<bool> _partnerInventoryNewIcon{false};
};
