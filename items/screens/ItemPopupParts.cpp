/*
 * Fills named widgets below a root, looking each one up on every call and passing over those it
 * does not find, so differing layouts can share one drawing routine. DrawOwnedItem is the main
 * path and works through Show, SetText and SetRarity; it writes the hidden state of a badge as
 * well as the shown one, so a reused root keeps nothing from the item before. The other functions
 * turn a rarity into a colour, or amounts into text or a bounded int.
 */
#include "items/screens/ItemPopupParts.h"

#include <algorithm>
#include <limits>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"

namespace ItemPopupParts {

engine::Text* TextOf(engine::GameObject& root, const char* name) { return engine::FindWidget<engine::Text>(root, name); }

void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    if (auto* t = TextOf(root, name)) t->text = text;
}

void Show(engine::GameObject& root, const char* name, bool shown) {
    if (auto* go = engine::FindChild(root, name)) go->SetActive(shown);
}

void SetRarity(engine::GameObject& root, int rarity, const char* bg, const char* frame, const char* grade) {
    using Icon = Skerry::QX_Enum::eIconType;
    const std::pair<const char*, Icon> parts[] = {
        {bg, Icon::ItemRarity_Bg}, {frame, Icon::ItemRarity_Frame}, {grade, Icon::ItemRarity_Grade}};
    for (const auto& [name, icon] : parts) {
        if (!name) continue;
        if (auto* image = engine::FindWidget<engine::RawImage>(root, name))
            image->texture = Skerry::QX_App::GetTextureIcon(icon, rarity);
    }
}

void DrawOwnedItem(engine::GameObject& root, const ItemInfo& item, const tb_ItemEx* row) {
    Show(root, "Image_SetBg", false);
    Show(root, "Text_Set", false);
    const auto& items = Skerry::QX_DataManager::Instance().itemData;
    // The mark was hidden just above and returns only when all the conditions hold, so a missing
    // row or missing item data leaves it off.
    if (item.isEquipment && row && items && items->CheckItemSet(row->ItemSetType)) Show(root, "Image_SetBg", true);
    const bool reinforced = item.reinforceCount > 0;
    Show(root, "Reinforce_bg", reinforced);
    Show(root, "Text_ItemReinforce", reinforced);
    SetText(root, "Text_ItemReinforce", reinforced ? sys::Format("+{0}", item.reinforceCount) : "");
    if (auto* icon = engine::FindWidget<AtlasImage>(root, "_iconItem")) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(ResourceHelper::ItemSpriteName(item.itemType, item.itemIndex));
    }
    // A missing row counts as tier 0 and also empties the name, while the icon and rarity still
    // draw from the item itself.
    const int tier = row ? row->TierMatch : 0;
    Show(root, "Text_Tier", tier > 0);
    SetText(root, "Text_Tier", tier > 0 ? sys::Format("T{0}", tier) : "");
    SetText(root, "Text_ItemName", row ? TableExtension::GetName(*row) : "");
    SetRarity(root, item.itemRarity, "ItemBg_bg", "IconFrame", "Item_Grade");
}

std::optional<engine::Color> RarityColor(int rarity) {
    const auto& colors = Skerry::QX_Define::RARITY_COLOR;
    // Tested before the cast below, which would turn -1 into a huge index.
    if (rarity < 0 || rarity >= static_cast<int>(colors.size())) return std::nullopt;
    return engine::ColorUtility::TryParseHtmlString(colors[static_cast<std::size_t>(rarity)]);
}

void PaintRarity(engine::Text* text, int rarity) {
    if (!text) return;
    if (const auto color = RarityColor(rarity)) text->color = *color;
}

std::string HeldOfNeeded(long long held, long long need) {
    // Equal amounts count as enough: 5 of 5 is gold, 4 of 5 red.
    const char* color = held < need ? "#FF0000" : "#F0C129";
    return sys::Format("{0}{1}</color>/{2}", sys::Format("<color={0}>", color), held, need);
}

int ClampToInt(long long value) {
    // Clamped while still long long, since narrowing first would lose the real value:
    // 3,000,000,000 becomes 2,147,483,647.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace ItemPopupParts
