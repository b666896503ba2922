/*
 * Looks up RawImage widgets by name under a root object and gives them the textures of one rarity.
 * Fill calls the same helper for background, frame and grade, so the three lookups are independent
 * and a missing one does not stop the others.
 */
#include "common/ItemRarityPictures.h"

#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_Enum.h"

namespace Rivercast::ItemRarityPictures {

namespace {

void FillOne(engine::GameObject& root, const std::string& name, Skerry::QX_Enum::eIconType type, int rarity) {
    if (name.empty()) return;
    if (auto* picture = engine::FindWidget<engine::RawImage>(root, name))
        picture->texture = Skerry::QX_App::GetTextureIcon(type, rarity);
}

} // namespace

void Fill(engine::GameObject& root, int rarity, const std::string& background, const std::string& frame,
          const std::string& grade) {
    using Type = Skerry::QX_Enum::eIconType;
    FillOne(root, background, Type::ItemRarity_Bg, rarity);
    FillOne(root, frame, Type::ItemRarity_Frame, rarity);
    FillOne(root, grade, Type::ItemRarity_Grade, rarity);
}

} // namespace Rivercast::ItemRarityPictures
