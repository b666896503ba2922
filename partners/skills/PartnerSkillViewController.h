#pragma once
// The selected partner's skills: a row of passive skills, the active skill
// with its buffs and the automatic skill with its buffs, each with its level,
// lock and new mark. The active and automatic skills and their buffs open
// the skill detail popup, a passive skill its own popup; when one of them
// closes, the lists are drawn again from the same skill set, which the model
// changed in place. Closing gives the room back its default pattern.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Math.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerSkillDesc.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class SimpleBlueprintPool;
class PartnerViewModel;

namespace Rivercast {

class PartnerSkillItemViewController;
class PartnerSkillPassiveItemViewController;

class PartnerSkillViewController : public PopupViewController {
public:
    engine::Ref<engine::Button> _closeBtn, _blindBtn, _activeBtn, _autoBtn;
    engine::Ref<engine::Text> _descriptionText, _activeNameText, _activeSkillLvText, _autoNameText, _autoLvText,
        _autoCondLvText;
    engine::Ref<engine::Image> _activeImg, _autoImg;
    engine::Ref<engine::GameObject> _activeNewMark, _autoNewMark, _autoLvObj, _autoCondLvObj, _autoLockObj;
    engine::Ref<engine::Transform> _passiveScrollContent, _activeScrollContent, _autoScrollContent;

    static void RegisterTemplate();

    PartnerSkillViewController();
    ~PartnerSkillViewController() override;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnForeground(const std::string& closedEntityName) override;
    void OnBackKey() override;

    void Init();
    void SetPassiveSkillList();
    void SetActiveSkillList();
    void SetAutoSkillList();
    void ButtonActive();
    void ButtonAuto();
    void ButtonClose();

    std::vector<PartnerSkillPassiveItemViewController*> PassiveCells() const;
    std::vector<PartnerSkillItemViewController*> ActiveBuffCells() const;
    std::vector<PartnerSkillItemViewController*> AutoBuffCells() const;

private:
    void DeSpawn(engine::Transform* content);

    std::shared_ptr<PartnerViewModel> _partnerVm;
    std::shared_ptr<PartnerSkillDesc> _skillDec;
    engine::Vector2 _passiveDefaultContent{};
    std::unique_ptr<SimpleBlueprintPool> _passivePool, _buffPool;
    bool _wired = false;
};

} // namespace Rivercast
