#pragma once
// The Parts rows of the character models the scenes load (the player's
// figure and its parts, the partners' bases and bodies) and the partner
// items they wear, as the bundled tables have them, for tests that do not
// load the tables.
#include <memory>
#include <string>

#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_Parts.h"

namespace fishing_test {

inline void AddPartsRow(int index, const std::string& name, int type) {
    auto row = std::make_shared<tb_Parts>();
    row->Index = index;
    row->Name = name;
    row->Type = type;
    tb_Parts::Manager.TryAdd(row);
}

inline void AddPartnerItemRow(int index, PartnerItemType type, PartnerPartsType bone, int partner) {
    auto row = std::make_shared<tb_PartnerItemEx>();
    row->Index = index;
    row->ItemType = type;
    row->ItemPartsType = bone;
    row->PartnerMatch = partner;
    row->ViewOnOff = 1;
    tb_PartnerItem::Manager.TryAdd(row);
}

inline void AddCharacterRows() {
    tb_Parts::Manager.Clear();
    tb_PartnerItem::Manager.Clear();
    AddPartsRow(10000, "RodAndReel_101", 0);
    AddPartsRow(11011, "Player_Hand", 1);
    AddPartsRow(11012, "Rod_Willow", 2);
    AddPartsRow(11023, "Reel_Pebble", 3);
    AddPartsRow(12012, "Rod_Reed", 2);
    AddPartsRow(12063, "Reel_Counter", 3);
    for (int partner : {70001, 70002, 70003}) AddPartsRow(partner, "Partner_" + std::to_string(partner), 0);
    for (int clothes : {7001, 7011, 7021}) AddPartsRow(clothes, "NPC_Body_" + std::to_string(clothes), 1);
    AddPartnerItemRow(7001, PartnerItemType::Clothes, PartnerPartsType::None, 70001);
    AddPartnerItemRow(7002, PartnerItemType::Hair, PartnerPartsType::HairRoot, 70001);
    AddPartnerItemRow(7003, PartnerItemType::AccHead, PartnerPartsType::HeadTop, 70001);
    AddPartnerItemRow(7011, PartnerItemType::Clothes, PartnerPartsType::None, 70002);
}

inline void ClearCharacterRows() {
    tb_Parts::Manager.Clear();
    tb_PartnerItem::Manager.Clear();
}

} // namespace fishing_test
