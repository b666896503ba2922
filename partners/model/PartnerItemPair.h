#pragma once
// One entry of the partner bag and its views: the server record with its
// table row and new mark, the slot the bag and gift screens list, and the
// bag's categories.
#include "data/tables/tb_PartnerItem.h"
#include "engine/reactive/ReactiveProperty.h"
#include "protocol/records/PartnerInven.h"

#include <cstdint>
#include <memory>
#include <utility>

struct PartnerItemPair {
    PartnerItemPair() = default;
    PartnerItemPair(std::shared_ptr<Rivercast::Service::Param::PartnerInven> item,
                    std::shared_ptr<tb_PartnerItemEx> record, bool isNew)
        : Item(std::move(item)), Record(std::move(record)), IsNew(isNew) {}

    std::shared_ptr<Rivercast::Service::Param::PartnerInven> Item; // idx is the entry's uid
    std::shared_ptr<tb_PartnerItemEx> Record;                      // the row of Item->item_idx
    bool IsNew = false;
};

enum class PartnerInventoryCategory : std::int32_t {
    Clothes = 0,
    Gift = 1,
    Etc = 2,
    Max = 3, // a count
};

// Made per query; GiftAmount is what the player puts into the gift being
// prepared.
struct PartnerItemSlotDesc {
    std::shared_ptr<tb_PartnerItemEx> Item;
    int HaveAmount = 0;
    engine::ReactiveProperty<int> GiftAmount{0};
    bool Unlocked = false; // a costume of this row is registered
    int Exp = 0;           // what one piece gives as a gift
    int ItemUId = 0;
    bool IsNew = false;
};

// One costume row with its owned state.
struct PartnerCostumeDesc {
    std::shared_ptr<tb_PartnerItemEx> Item;
    PartnerItemType ItemType = PartnerItemType::Clothes;
    int PartnerIndex = 0; // the row's PartnerMatch
    bool IsEquip = false;
    bool Unlocked = false; // registered
    int ViewOnoff = 0;     // only 1 is listed
};
