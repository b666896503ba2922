#pragma once
// Sprite names, atlases, texture paths, display names and shop types named
// from item types and indexes, so that every screen names the same thing the
// same way. Stateless.
#include <memory>
#include <string>

#include "data/AtlasManager.h"
#include "data/tables/ShopType.h"
#include "engine/Texture2D.h"
#include "framework/QX_Enum.h"

class ResourceHelper {
public:
    using eItemType = Skerry::QX_Enum::eItemType;
    using ePartnerTexture = Skerry::QX_Enum::ePartnerTexture;

    static std::string ItemSpriteName(int itemIndex);
    // "Item_{0}" for types below 12 (0 and negatives included) and 21,
    // "Partner_Item_{0}" for 31 to 41, else the empty text.
    static std::string ItemSpriteName(int itemType, int itemIndex);
    static std::string PartnerItemSpriteName(int itemIndex);
    static std::string CoinShopSpriteName(int itemIndex);
    static std::string ShopSpriteName(int itemIndex);
    static std::string TeckSpriteName(int teckIndex);
    static std::string GetPartnerPassiveSkillName(int itemIndex);
    static std::string GetPartnerActiveSkillName(int itemIndex);
    static std::string GetPartnerActiveSkillBuffName(int itemIndex);
    static std::string GetPartnerAutoSkillName(int itemIndex);
    static std::string GetPartnerAutoSkillBuffName(int itemIndex);
    static std::string GetPartnerBuffName(int itemIndex);
    static std::string GetPartnerFishBowlName(int itemIndex);
    static std::string GetMapSmallName(int index);
    // The empty-slot icon: "Item_" and the type's member name, "Item_Capsule"
    // for the four capsule types.
    static std::string DefaultEquipIconSpriteName(eItemType itemType);

    // The item atlas for types below 12 and 21, the partner-item atlas for 31
    // to 41, else none.
    static std::shared_ptr<const SpriteAtlas> ItemSpriteAtlas(int itemType);
    // The currency's text, the Item or PartnerItem row's name (the row must
    // exist; a missing one throws std::out_of_range), else the empty text.
    static std::string ItemName(int itemType, int itemIndex);

    // The texture path of a partner picture ("" for an unknown kind), and the
    // texture loaded from the built-in resources (null when missing).
    static std::string GetPartnerTexturePath(ePartnerTexture type, int index, int emotion);
    static std::shared_ptr<const engine::Texture2D> GetPartnerTexture(ePartnerTexture type, int index, int emotion);

    // What a reward icon shows: the atlas, the sprite name, the rarity and
    // the rarity's background texture (the application's rarity icon; null
    // when the resources lack it).
    struct RewardItem {
        std::shared_ptr<const SpriteAtlas> atlas;
        std::string spriteName;
        int rarity = 0;
        std::shared_ptr<const engine::Texture2D> rarityBackground;
    };
    static RewardItem GetRewardItemTuple(int dropItemIndex);

    static ShopType ItemTypeToShopType(eItemType itemType);
    static bool IsCurrencyItemType(int itemType) { return itemType == 0; }
    static bool IsItemType(int itemType) { return itemType >= 1 && itemType <= 11; }
    static bool IsPartnerItemType(int itemType) { return itemType >= 31 && itemType <= 41; }
    static bool IsPartnerItemFromType(int itemType) { return IsPartnerItemType(itemType); }
    static bool IsPartnerItemFromIndex(int itemIndex);

private:
    static RewardItem RewardItemOf(int dropItemIndex);
    // Types the sprite, atlas and name operations treat as items.
    static bool IsItemSpriteType(int itemType) { return itemType < 12 || itemType == 21; }
};
