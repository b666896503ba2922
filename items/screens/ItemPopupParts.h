#pragma once
// What the item operation popups (repair, sale, trade) draw alike: an item's
// icon with its rarity background, frame and grade mark, its tier, name and
// reinforcement badge, and a text's rarity colour. Any part the layout left
// out is skipped.
#include <memory>
#include <optional>
#include <string>

#include "data/tables/tb_Item.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ItemInfo;

namespace ItemPopupParts {

// The text widget's text; nothing when the layout has no such text.
void SetText(engine::GameObject& root, const char* name, const std::string& text);
engine::Text* TextOf(engine::GameObject& root, const char* name);
// Shows or hides a named child.
void Show(engine::GameObject& root, const char* name, bool shown);

// The rarity textures on the raw images `bg`, `frame` and `grade` (any may
// be null).
void SetRarity(engine::GameObject& root, int rarity, const char* bg, const char* frame, const char* grade);

// The owned item's header: "Image_SetBg" (an equipped piece of a complete
// set) with "Text_Set" hidden, "Reinforce_bg"/"Text_ItemReinforce" ("+N",
// only above 0), "_iconItem", "Text_Tier" ("TN", only above 0),
// "Text_ItemName" and the rarity pictures "ItemBg_bg", "IconFrame",
// "Item_Grade".
void DrawOwnedItem(engine::GameObject& root, const ItemInfo& item, const tb_ItemEx* row);

// The rarity's colour when the colour list holds one that parses; none for
// a rarity beyond the list (or below 0).
std::optional<engine::Color> RarityColor(int rarity);
// Colours the text by the rarity; a rarity without a colour leaves it.
void PaintRarity(engine::Text* text, int rarity);

// "<color=#RRGGBB>held</color>/need": red when fewer are held than needed,
// gold otherwise.
std::string HeldOfNeeded(long long held, long long need);

// Clamped into int (a price of many stacks cannot wrap).
int ClampToInt(long long value);

} // namespace ItemPopupParts
