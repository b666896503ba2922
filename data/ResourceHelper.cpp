/*
 * Turns item types and indexes into sprite names, atlases, texture paths, display names and shop
 * types. The type ranges tested by the header's helpers decide the branch, and sprite name and
 * atlas use the same tests, so the two agree for a given type. Names are built from text alone,
 * while display names and reward rarities read table rows and throw when the row is absent. A
 * reward icon is built in two steps: RewardItemOf finds atlas, name and rarity, then
 * GetRewardItemTuple adds the background.
 */
#include "data/ResourceHelper.h"

#include "framework/QX_App.h"

#include <stdexcept>

#include "data/TableExtension.h"
#include "engine/Resources.h"
#include "framework/QX_Define.h"

namespace {
// The number is written without padding: prefix "Item_" and 105 give "Item_105".
std::string Named(const char* prefix, int number) { return prefix + std::to_string(number); }

// Callers dereference the result at once, so a missing row ends here with the table and index in
// the message.
template <class Manager>
auto RequireRow(const Manager& manager, int index, const char* table) {
    auto row = manager.GetItemByIndex(index);
    if (!row) throw std::out_of_range(std::string(table) + ": no row " + std::to_string(index));
    return row;
}
} // namespace

std::string ResourceHelper::ItemSpriteName(int itemIndex) { return Named("Item_", itemIndex); }
std::string ResourceHelper::ItemSpriteName(int itemType, int itemIndex) {
    // Types 12 to 20, 22 to 30 and those above 41 pass neither test and get the empty text.
    if (IsItemSpriteType(itemType)) return ItemSpriteName(itemIndex);
    if (IsPartnerItemType(itemType)) return PartnerItemSpriteName(itemIndex);
    return std::string();
}
std::string ResourceHelper::PartnerItemSpriteName(int itemIndex) { return Named("Partner_Item_", itemIndex); }
std::string ResourceHelper::CoinShopSpriteName(int itemIndex) { return Named("CoinShop_", itemIndex); }
std::string ResourceHelper::ShopSpriteName(int itemIndex) { return Named("Shop_", itemIndex); }
std::string ResourceHelper::TeckSpriteName(int teckIndex) { return Named("tag_", teckIndex); }
std::string ResourceHelper::GetPartnerPassiveSkillName(int itemIndex) { return Named("Partner_Passive_", itemIndex); }
std::string ResourceHelper::GetPartnerActiveSkillName(int itemIndex) { return Named("Partner_Active_", itemIndex); }
std::string ResourceHelper::GetPartnerActiveSkillBuffName(int itemIndex) { return Named("Partner_ActiveBuff_", itemIndex); }
std::string ResourceHelper::GetPartnerAutoSkillName(int itemIndex) { return Named("Partner_Auto_", itemIndex); }
std::string ResourceHelper::GetPartnerAutoSkillBuffName(int itemIndex) { return Named("Partner_AutoBuff_", itemIndex); }
std::string ResourceHelper::GetPartnerBuffName(int itemIndex) { return Named("Partner_Buff_", itemIndex); }
std::string ResourceHelper::GetPartnerFishBowlName(int itemIndex) { return Named("Partner_FishBowl_", itemIndex); }
std::string ResourceHelper::GetMapSmallName(int index) { return Named("MapSmall_", index); }

std::string ResourceHelper::DefaultEquipIconSpriteName(eItemType itemType) {
    const int type = static_cast<int>(itemType);
    // Types 5 to 8 share one icon, so their own member names do not appear in a sprite name.
    if (type >= 5 && type <= 8) return "Item_Capsule";
    return "Item_" + engine::EnumName(itemType);
}

std::shared_ptr<const SpriteAtlas> ResourceHelper::ItemSpriteAtlas(int itemType) {
    if (IsItemSpriteType(itemType)) return AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item);
    if (IsPartnerItemType(itemType)) return AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::PartnerItem);
    return nullptr;
}

std::string ResourceHelper::ItemName(int itemType, int itemIndex) {
    // Type 0 must be tested first: IsItemSpriteType accepts it too (0 < 12), and the currency
    // would then be looked up as an Item row.
    if (itemType == 0) return TableExtension::Text("Common_ConsumeItemName_", itemIndex, "Common");
    if (IsItemSpriteType(itemType)) return TableExtension::GetName(*RequireRow(tb_Item::Manager, itemIndex, "Item"));
    if (IsPartnerItemType(itemType))
        return TableExtension::GetName(*RequireRow(tb_PartnerItem::Manager, itemIndex, "PartnerItem"));
    return std::string();
}

std::string ResourceHelper::GetPartnerTexturePath(ePartnerTexture type, int index, int emotion) {
    const std::string n = std::to_string(index);
    switch (type) {
    case ePartnerTexture::PartnerBig: return "Icon/storyMission/storyCharacter_" + n;
    case ePartnerTexture::PartnerSmall: {
        std::string path = "Icon/partner/ThumbnailSmall/PartnerThumbnail_Small_" + n;
        // Emotion 0 is the plain picture without a suffix. Index 12 with emotion 3 ends in
        // "_12_3", with emotion 0 in "_12". The other kinds ignore the emotion.
        if (emotion != 0) {
            path += '_';
            path += std::to_string(emotion);
        }
        return path;
    }
    case ePartnerTexture::Item: return "Icon/partner/item/item/Partner_Item_" + n;
    case ePartnerTexture::Buff:
    case ePartnerTexture::Cheer: return "Icon/partner/buff/Partner_Buff_" + n;
    case ePartnerTexture::FishBowl: return "Icon/partner/fishBowl/Partner_FishBowl_" + n;
    case ePartnerTexture::SkillActive: return "Icon/partner/skill/active/Partner_Active_" + n;
    case ePartnerTexture::SkillActiveBuff: return "Icon/partner/skill/activeBuff/Partner_ActiveBuff_" + n;
    case ePartnerTexture::SkillPassive: return "Icon/partner/skill/passive/Partner_Passive_" + n;
    case ePartnerTexture::SkillAuto: return "Icon/partner/skill/auto/Partner_Auto_" + n;
    case ePartnerTexture::SkillAutoBuff: return "Icon/partner/skill/autoBuff/Partner_AutoBuff_" + n;
    }
    // Reached by a value outside the listed kinds; GetPartnerTexture takes the empty path as "no
    // picture" and returns null without a load.
    return std::string();
}

std::shared_ptr<const engine::Texture2D> ResourceHelper::GetPartnerTexture(ePartnerTexture type, int index, int emotion) {
    const std::string path = GetPartnerTexturePath(type, index, emotion);
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Texture2D>(path);
}

ResourceHelper::RewardItem ResourceHelper::GetRewardItemTuple(int dropItemIndex) {
    RewardItem item = RewardItemOf(dropItemIndex);
    // Must follow RewardItemOf, which supplies the rarity that selects the background and leaves
    // the texture null.
    item.rarityBackground = Skerry::QX_App::GetTextureIcon(Skerry::QX_Enum::eIconType::ItemRarity_Bg, item.rarity);
    return item;
}

ResourceHelper::RewardItem ResourceHelper::RewardItemOf(int dropItemIndex) {
    auto& atlases = *AtlasManager::Instance();
    // The mission table is asked first, so an index found there gets rarity 0 and its Item or
    // PartnerItem row is not consulted.
    if (tb_MissionItem::Manager.GetItemByIndex(dropItemIndex))
        return {atlases.GetAtlas(AtlasManager::AtlasType::Item), ItemSpriteName(dropItemIndex), 0, nullptr};
    // These four indexes skip the partner threshold test, wherever the threshold lies, and so take
    // their sprite and rarity from the item side.
    const bool currency = dropItemIndex == 6001 || dropItemIndex == 6101 || dropItemIndex == 6201 || dropItemIndex == 6301;
    if (!currency && IsPartnerItemFromIndex(dropItemIndex))
        return {atlases.GetAtlas(AtlasManager::AtlasType::PartnerItem), PartnerItemSpriteName(dropItemIndex),
                RequireRow(tb_PartnerItem::Manager, dropItemIndex, "PartnerItem")->Rarity, nullptr};
    return {atlases.GetAtlas(AtlasManager::AtlasType::Item), ItemSpriteName(dropItemIndex),
            RequireRow(tb_Item::Manager, dropItemIndex, "Item")->Rarity, nullptr};
}

ShopType ResourceHelper::ItemTypeToShopType(eItemType itemType) {
    const int type = static_cast<int>(itemType);
    if (type == 0) return ShopType::Currency;
    // This range is narrower than the one for sprites: type 21 has an item sprite and name but
    // maps to ShopType::None here, as do negative types.
    if (IsItemType(type)) return ShopType::Item;
    if (IsPartnerItemType(type)) return ShopType::PartnerItem;
    return ShopType::None;
}

bool ResourceHelper::IsPartnerItemFromIndex(int itemIndex) {
    // Judged by the number alone, the first partner index included; no table is read, so a true
    // result does not prove that the row exists.
    return itemIndex >= Skerry::QX_Define::FIRST_PARTNER_ITEM_INDEX;
}
