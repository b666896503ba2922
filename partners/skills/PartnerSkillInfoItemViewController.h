#pragma once
// A buff cell of the skill detail popup: the buff's icon, the skill level that
// unlocks it while it is locked, its lock and its selection frame. A tap
// tells the popup which buff it is and selects the cell.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Enum.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class AtlasImage;

namespace Rivercast {

class PartnerSkillInfoItemViewController : public engine::Component {
public:
    using ePartnerSkillType = Skerry::QX_Enum::ePartnerSkillType;

    // The cell's layout: a button holding the icon, the level text, the lock
    // and the selection frame.
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<engine::Text> textSkillLevel;
    engine::Ref<AtlasImage> imageSkillThumbnail;
    engine::Ref<engine::Button> buttonSkillInfo;
    engine::Ref<engine::GameObject> objectLock, objectSelect;

    int _selectIndex = 0; // the buff's position among the skill's buffs
    ePartnerSkillType _type = ePartnerSkillType::None;
    // Told the position and the cell when the cell is tapped.
    std::function<void(int, PartnerSkillInfoItemViewController*)> onClick;

    PartnerSkillInfoItemViewController() = default;
    // A copy finds its own widgets when it wakes; the callback stays with
    // the original.
    PartnerSkillInfoItemViewController(const PartnerSkillInfoItemViewController& other)
        : engine::Component(other), _selectIndex(other._selectIndex), _type(other._type) {}

    void Awake() override;

    // `unlockLevel` is the skill level that unlocks the buff, shown while it
    // is locked.
    void Set(ePartnerSkillType type, int position, const std::string& unlockLevel, const std::string& spriteName,
             bool unlocked);
    // Tells `onClick`, then shows the selection frame.
    void ButtonSelectObj();
    void SetSelectObj(bool selected);
};

} // namespace Rivercast
