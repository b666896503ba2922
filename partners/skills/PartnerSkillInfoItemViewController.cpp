/*
 * Draws one buff cell and turns a tap on it into a callback that carries the cell's position and
 * the cell itself. Set fills the widgets that Awake looks up and binds the button, so taps are
 * answered only once the cell has been filled. The cell changes its own selection frame and no
 * other cell's.
 */
#include "partners/skills/PartnerSkillInfoItemViewController.h"

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"

namespace Rivercast {

engine::ViewNode PartnerSkillInfoItemViewController::Node(const std::string& name) {
    // The cell is its own button, so that a tap names the cell; cells of a
    // list have no place of their own, so none covers another.
    return engine::ButtonNode(name).Add<PartnerSkillInfoItemViewController>().Children({
        engine::ViewNode("imageSkillThumbnail").Add<AtlasImage>(),
        engine::TextNode("textSkillLevel"),
        engine::ImageNode("objectLock", "lock").Inactive(),
        engine::ImageNode("objectSelect", "select_frame").Inactive(),
    });
}

// Each reference is looked up only while it is empty, so Set can call this again on a cell already
// in use.
void PartnerSkillInfoItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!textSkillLevel) textSkillLevel = engine::Ref<engine::Text>(engine::FindWidget<engine::Text>(go, "textSkillLevel"));
    if (!imageSkillThumbnail)
        imageSkillThumbnail = engine::Ref<AtlasImage>(engine::FindWidget<AtlasImage>(go, "imageSkillThumbnail"));
    if (!buttonSkillInfo) buttonSkillInfo = engine::Ref<engine::Button>(go.GetComponent<engine::Button>());
    if (!objectLock) objectLock = engine::Ref<engine::GameObject>(engine::FindChild(go, "objectLock"));
    if (!objectSelect) objectSelect = engine::Ref<engine::GameObject>(engine::FindChild(go, "objectSelect"));
}

void PartnerSkillInfoItemViewController::Set(ePartnerSkillType type, int position, const std::string& unlockLevel,
                                             const std::string& spriteName, bool unlocked) {
    // Finds the widgets first, so filling also works on a cell that has not woken yet.
    Awake();
    _selectIndex = position;
    _type = type;
    Skerry::SetShown(objectLock, !unlocked);
    SetSelectObj(false);
    // Unlocking clears the text, which removes a level left by an earlier fill. A locked buff with
    // unlockLevel 5 reads "Lv 5".
    if (auto* text = textSkillLevel.get()) text->text = unlocked ? std::string() : "Lv " + unlockLevel;
    if (auto* icon = imageSkillThumbnail.get()) {
        // Types other than ActiveSkill take the automatic skill's atlas.
        const auto kind = type == ePartnerSkillType::ActiveSkill ? AtlasManager::AtlasType::PartnerActiveSkillBuff
                                                                 : AtlasManager::AtlasType::PartnerAutoSkillBuff;
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(kind));
        icon->SetSpriteName(spriteName);
    }
    if (auto* button = buttonSkillInfo.get()) {
        // Dropping the earlier listeners keeps one binding however often the cell is filled, so
        // one tap gives one callback.
        button->onClick.RemoveAllListeners();
        Skerry::OnClick(button, this, &PartnerSkillInfoItemViewController::ButtonSelectObj);
    }
}

void PartnerSkillInfoItemViewController::ButtonSelectObj() {
    // The callback may fill this cell again; the frame is shown after it.
    if (onClick) onClick(_selectIndex, this);
    SetSelectObj(true);
}

void PartnerSkillInfoItemViewController::SetSelectObj(bool selected) { Skerry::SetShown(objectSelect, selected); }

} // namespace Rivercast
