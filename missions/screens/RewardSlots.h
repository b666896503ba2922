#pragma once
// What the mission screens' reward slots share: the slot's rarity background.
#include <string>

#include "data/ResourceHelper.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/QX_App.h"
#include "framework/screens/Shown.h"

namespace RewardSlots {

// The background of the reward's rarity: that of the PartnerItem row for a
// partner item index, else of the Item row. A reward whose row the content
// lacks gets no background (and says so) rather than a wrong rarity's.
inline void ShowRarityBackground(const engine::Ref<engine::RawImage>& background, int item) {
    auto* bg = background.get();
    if (!bg) return;
    int rarity = -1;
    if (ResourceHelper::IsPartnerItemFromIndex(item)) {
        if (const auto row = tb_PartnerItem::Manager.GetItemByIndex(item)) rarity = row->Rarity;
    } else if (const auto row = tb_Item::Manager.GetItemByIndex(item)) {
        rarity = row->Rarity;
    }
    if (rarity < 0) {
        engine::Log::Warning("mission reward " + std::to_string(item) + " has no item row: its slot shows no rarity");
        bg->texture = nullptr;
        Skerry::SetShown(background, false);
        return;
    }
    bg->texture = Skerry::QX_App::GetTextureIcon(Skerry::QX_Enum::eIconType::ItemRarity_Bg, rarity);
    Skerry::SetShown(background, true);
}

} // namespace RewardSlots
