/*
 * Shows one material as an icon with a count, and opens that material's item popup on a tap. Set
 * stores the item index and ButtonImage reads it at tap time, so a refilled cell opens its new
 * item without a new binding.
 */
#include "partners/skills/PartnerSkillInfoMaterialItemViewController.h"

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ViewParts.h"
#include "partners/skills/PartnerSkillTexts.h"

namespace Rivercast {

engine::ViewNode PartnerSkillInfoMaterialItemViewController::Node(const std::string& name) {
    // The cell is its own button, so that a tap names the cell; cells of a
    // list have no place of their own, so none covers another.
    return engine::ButtonNode(name).Add<PartnerSkillInfoMaterialItemViewController>().Children({
        engine::ViewNode("_imageMaterialIcon").Add<AtlasImage>(),
        engine::TextNode("_materialText"),
    });
}

void PartnerSkillInfoMaterialItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!_imageMaterialIcon) _imageMaterialIcon = engine::Ref<AtlasImage>(engine::FindWidget<AtlasImage>(go, "_imageMaterialIcon"));
    if (!_materialText) _materialText = engine::Ref<engine::Text>(engine::FindWidget<engine::Text>(go, "_materialText"));
    if (!_button) _button = engine::Ref<engine::Button>(go.GetComponent<engine::Button>());
    // Set runs Awake on each fill. The lookups above may repeat, but the flag keeps the button
    // from being bound a second time.
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(_button.get(), this, &PartnerSkillInfoMaterialItemViewController::ButtonImage);
}

void PartnerSkillInfoMaterialItemViewController::Set(int itemType, bool isPartnerAtlas, int spriteIndex, int have,
                                                     int amount) {
    Awake();
    // The same number picks the sprite below and names the item in the popup.
    itemIndex = spriteIndex;
    if (auto* icon = _imageMaterialIcon.get()) {
        const AtlasManager* atlases = AtlasManager::Instance();
        // itemType matters only for ordinary items; a partner item's sprite name comes from its
        // index alone.
        if (isPartnerAtlas) {
            icon->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::PartnerItem));
            icon->SetSpriteName(ResourceHelper::PartnerItemSpriteName(spriteIndex));
        } else {
            icon->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Item));
            icon->SetSpriteName(ResourceHelper::ItemSpriteName(itemType, spriteIndex));
        }
    }
    // With 3 held and 5 needed the text is a red 3 followed by /5; from 5 held on it has no
    // colour.
    if (auto* text = _materialText.get()) text->text = PartnerSkillTexts::MaterialCountText(have, amount);
}

void PartnerSkillInfoMaterialItemViewController::ButtonImage() {
    // No popup means nothing to open, so the tap then ends here.
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(itemIndex, 0, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

} // namespace Rivercast
