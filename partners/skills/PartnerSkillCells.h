#pragma once
// The two cells of the partner skill screens: a buff of the active or the
// automatic skill, and a passive skill. The skill page fills them tappable
// (a tap opens the skill's detail); the partner change popup shows them
// read-only.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Enum.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

struct PartnerSkillDesc;
struct PartnerPassiveSkillDesc;

namespace Rivercast {

class PartnerSkillItemViewController : public engine::Component {
public:
    using ePartnerSkillType = Skerry::QX_Enum::ePartnerSkillType;

    // The cell's layout: level text, icon, info button, lock and new mark.
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Image> _iconImg;
    engine::Ref<engine::Button> _infoBtn;
    engine::Ref<engine::GameObject> _lockObj, _newMark;

    std::shared_ptr<PartnerSkillDesc> _skillDesc;
    ePartnerSkillType _skillType = ePartnerSkillType::None;
    int _arrayIndex = 0;

    PartnerSkillItemViewController() = default;
    // A copy finds its own widgets when it wakes.
    PartnerSkillItemViewController(const PartnerSkillItemViewController& other) : engine::Component(other) {}

    void Awake() override;
    // A buff index outside the skill's buffs, or a skill type that has no
    // buffs, leaves the cell as the layout made it (logged).
    void SetInfo(ePartnerSkillType skillType, std::shared_ptr<PartnerSkillDesc> skillDesc, int arrayIndex, bool isClick);
};

class PartnerSkillPassiveItemViewController : public engine::Component {
public:
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<engine::GameObject> _lvObj, _condLvObj, _lockObj, _newMark;
    engine::Ref<engine::Text> _lvText, _condLvText;
    engine::Ref<engine::Image> _iconImg;
    engine::Ref<engine::Button> _infoBtn;

    std::shared_ptr<const PartnerPassiveSkillDesc> _passiveDec;
    int _arrayIndex = 0;

    PartnerSkillPassiveItemViewController() = default;
    PartnerSkillPassiveItemViewController(const PartnerSkillPassiveItemViewController& other) : engine::Component(other) {}

    void Awake() override;
    // `level` is the partner's level (for the new mark).
    void SetInfo(const PartnerPassiveSkillDesc& passiveDec, int arrayIndex, int level, bool isClick);
};

} // namespace Rivercast
