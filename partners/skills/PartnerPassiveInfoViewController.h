#pragma once
// The selected partner's passive skills as a row of cells, with the selected
// one explained: its level now and next with their abilities, and what the
// next level costs (materials and currency), or, while it is locked, the
// partner level that unlocks it. Unlocks and level-ups are asked of the
// partner model; the answer redraws the selected skill in place and the
// popup stays open. An unlock tells the fishing screen's buff list to
// refresh (a level-up changes no buff icon).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerSkillDesc.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

class SimpleBlueprintPool;
class PartnerViewModel;

namespace Rivercast {

class PartnerPassiveInfoViewController;

// One passive skill of the popup's row: its level (or, while locked, the
// partner level it needs), icon, lock and selection frame. A tap explains it.
class PartnerPassiveInfoItemViewController : public engine::Component {
public:
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<engine::GameObject> _lvObj, _condlvObj, objectLock, objectSelect;
    engine::Ref<engine::Text> _lvText, _condLvText;
    engine::Ref<engine::Image> imageSkillThumbnail;
    engine::Ref<engine::Button> buttonSkillInfo;
    engine::Ref<PartnerPassiveInfoViewController> infoVc;

    PartnerPassiveInfoItemViewController() = default;
    PartnerPassiveInfoItemViewController(const PartnerPassiveInfoItemViewController& other) : engine::Component(other) {}

    void Awake() override;
    // `level` is the skill's level as text; `unlocked` shows the lock when
    // false; without `condLv` (a skill without its current row) no required
    // level is shown.
    void Set(int id, const std::string& level, int skillId, bool unlocked, std::optional<int> condLv);
    void ButtonSelectObj();
    void SetSelectObj(bool selected);
    int SelectIndex() const { return _selectIndex; }

private:
    int _selectIndex = 0;
};

class PartnerPassiveInfoViewController : public PopupViewController {
public:
    // The row's cells are laid side by side, this far apart.
    static constexpr float kCellWidth = 120.0f;

    engine::Ref<engine::Image> _skillImg, _costImg;
    engine::Ref<engine::Text> _SkillNameText, _SkillDescription, _skillLevelText, _currentLevelText,
        _currentAbillityText, _nextLevelText, _nextAbillityText, _skillUpNeedCostText, _UnlockConditionText,
        _UnlockConditionGuideText, _unlockNextLevelText, _unlockNextAbillityText;
    engine::Ref<engine::GameObject> _skillUpViewObj, _maxGuideObj, _priceObj, _SkillupBg, _SkillimpossibleBg,
        _unLockViewOjb, _unLockPossibleBg, _unlockImpossibleBg;
    engine::Ref<engine::Button> _SkillupBtn, _unlockBtn, _closeBtn, _blindBtn;
    engine::Ref<engine::ScrollRect> _passiveScrollRect;
    engine::Ref<engine::Transform> _passiveScrollContent, _materialScrollContent;

    static void RegisterTemplate();

    PartnerPassiveInfoViewController();
    ~PartnerPassiveInfoViewController() override;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override;

    void Init();
    void SetPassiveSkillList();
    void SetPassiveSkillScrollRectPos();
    void SetPassiveInfo(int selectArrayIndex, PartnerPassiveInfoItemViewController* preSelectVc);
    // True at the skill's highest level.
    bool SetSkillStatusInfo();
    // Whether every material of the next level is held (also when none is needed).
    bool SetMaterialList();
    void PassiveSkillDeSpawnPool();
    void MaterialDeSpawnPool();

    void ButtonClose();
    void ButtonUnLock();
    void ButtonSkillUp();

    int SelectArrayIndex() const { return _selectArrayIndex; }
    std::vector<PartnerPassiveInfoItemViewController*> PassiveCells() const;
    std::vector<engine::GameObject*> MaterialCells() const;

private:
    engine::Routine RequestEnhance(bool unlock);
    const PartnerPassiveSkillDesc* Selected() const;

    std::shared_ptr<PartnerViewModel> _partnerVm;
    std::shared_ptr<PartnerSkillDesc> _skillDesc;
    int _selectArrayIndex = 0;
    engine::Ref<PartnerPassiveInfoItemViewController> _preSelectVc;
    std::unique_ptr<SimpleBlueprintPool> _pool, _materialPool;
    bool _wired = false;
};

} // namespace Rivercast
