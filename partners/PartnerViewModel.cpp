#include "partners/PartnerViewModel.h"

#include <algorithm>

void PartnerViewModel::AddItem(const Rivercast::Service::Param::PartnerInven& partnerItem, bool isNew) {
    const auto found = std::find_if(_inventorys.begin(), _inventorys.end(), [&](const auto& entry) {
        return entry->Item && entry->Item->item_idx == partnerItem.item_idx;
    });
    if (found == _inventorys.end() || !(*found)->Record || (*found)->Record->ItemStack < 2) {
        auto entry = std::make_shared<PartnerItemPair>();
        entry->Item = std::make_shared<Rivercast::Service::Param::PartnerInven>(partnerItem);
        entry->Record = tb_PartnerItem::Manager.GetItemByIndex(partnerItem.item_idx);
        entry->IsNew = isNew;
        _inventorys.push_back(std::move(entry));
        return;
    }
    (*found)->Item->count += partnerItem.count;
    (*found)->IsNew = true;
}

void PartnerViewModel::CheckNewItemInBag() {
    _partnerInventoryNewIcon.SetValue(
        std::any_of(_inventorys.begin(), _inventorys.end(), [](const auto& entry) { return entry->IsNew; }));
}
