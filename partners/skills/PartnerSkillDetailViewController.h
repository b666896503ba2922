#pragma once
// The skill detail popup: the selected partner's active or automatic skill
// with its buffs, explaining the skill or one buff. The skill is unlocked and
// raised here (its materials and price listed), and its buffs unlocked; after
// each success the popup redraws from the skill set the model changed in
// place, and the skill page below redraws when it closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/RequestGuard.h"
#include "framework/QX_Enum.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerSkillDesc.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

class AtlasImage;
class SimpleBlueprintPool;
class SpriteAtlas;
class PartnerViewModel;

namespace Rivercast {

class PartnerSkillInfoItemViewController;
class PartnerSkillInfoMaterialItemViewController;

class PartnerSkillDetailViewController : public PopupViewController {
public:
    using ePartnerSkillType = Skerry::QX_Enum::ePartnerSkillType;

    struct ImageButton {
        engine::Ref<AtlasImage> Image;
        engine::Ref<engine::Button> Button;
    };
    struct TextButton {
        engine::Ref<engine::Text> Label;
        engine::Ref<engine::Button> Button;
    };
    // The skill's icon button with its lock and its two level texts.
    struct SkillStateImageButton : ImageButton {
        engine::Ref<engine::GameObject> LockObject, LevelObj, CondLevelObj;
        engine::Ref<engine::Text> LevelText, CondLevelText;
    };
    // The top area: the skill's kind, its icon and its buffs.
    struct SkillGroup {
        engine::Ref<engine::Text> Type;
        SkillStateImageButton Skill;
        engine::Ref<engine::GameObject> SkillSelectObj;
        engine::Ref<engine::Transform> BuffScrollContent;
        engine::Ref<engine::GameObject> BuffPrefeb;
    };
    // The explanation of the skill or of the selected buff.
    struct SkillExplainGroup {
        engine::Ref<AtlasImage> Thumbnail;
        engine::Ref<engine::Text> Level, Name, Explain;
        engine::Ref<engine::GameObject> SkillGroup; // what only the skill's explanation shows
        engine::Ref<engine::Text> CurrentLevel, CurrentAbility, NextLevel, NextAbility;
        engine::Ref<engine::GameObject> ConsumeObject;
        engine::Ref<AtlasImage> ConsumeIcon;
        engine::Ref<engine::Text> ConsumeAmount;
        engine::Ref<engine::Transform> MaterialScrollContent;
        engine::Ref<engine::GameObject> MaterialPrefeb;
        engine::Ref<engine::GameObject> BuffGroup; // what only a buff's explanation shows
        engine::Ref<engine::Text> BuffAbility;
        engine::Ref<engine::GameObject> LockExplainObject;
        engine::Ref<engine::Text> LockExplain;
        engine::Ref<engine::GameObject> UnLockTextObj, MaxLevelTextObj, SkillUpkBtbObj;
    };
    struct CommandGroup {
        engine::Ref<engine::Button> Close, SkillEnhance;
        engine::Ref<engine::GameObject> _EnhancePossibleBg, _EnhanceImpossibleBg;
        TextButton SkillUnlock;
        engine::Ref<engine::GameObject> _unLockPossibleBg, _unlockImpossibleBg;
        TextButton BuffUnlock;
        engine::Ref<engine::GameObject> _buffPossibleBg, _buffImpossibleBg;
        engine::Ref<engine::Text> BuffUnlockText;
    };

    SkillGroup _skillBind;
    SkillExplainGroup _explainBind;
    CommandGroup _commandBind;
    engine::Ref<engine::Button> _blindBtn;

    static void RegisterTemplate();

    PartnerSkillDetailViewController();
    ~PartnerSkillDetailViewController() override;

    void Awake() override;
    // "skill_type" (ActiveSkill explains the active skill, any other value
    // the automatic one), "buff" and "select_index" (the buff to explain).
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;

    void Setup();
    void SetupSkill();
    void SetupBuffList(const std::vector<PartnerSkillBuffDesc>& buffs);
    void SetupSkillExplain();
    void SetupBuffExplain(int selectArrayIndex, PartnerSkillInfoItemViewController* preSelectVc);
    void SetupSkillCommonExplain(const std::string& skillName, const std::string& skillLevel,
                                 const std::string& skillExplain, std::shared_ptr<const SpriteAtlas> atlas,
                                 const std::string& spriteName, bool isUnlock);
    void SetSkillStatusInfo();
    // Lists the materials of the next level; whether every one is held
    // (true when there is none).
    bool SetMaterialList();
    std::string SkillAbilitiesToString(const PartnerSkillDetailDesc& skillDetail) const;
    std::string BuffAbilitiesToString(const PartnerSkillBuffDesc& partnerBuffDesc) const;
    void BuffSkillDeSpawnPool();
    void MaterialDeSpawnPool();

    // Unlocks or raises the skill (the same button action for both).
    void ButtonSkillEnhance();
    // Unlocks the selected buff.
    void ButtonBuffEnhance();
    void ButtonClose();

    ePartnerSkillType SkillType() const { return _skillType; }
    bool IsBuff() const { return _isBuff; }
    int SelectArrayIndex() const { return _selectArrayIndex; }
    // The buff cells and the material cells shown, in order.
    std::vector<PartnerSkillInfoItemViewController*> BuffCells() const;
    std::vector<PartnerSkillInfoMaterialItemViewController*> MaterialCells() const;

private:
    bool IsActive() const { return _skillType == ePartnerSkillType::ActiveSkill; }
    std::string BuffSpriteName(const PartnerSkillBuffDesc& buff) const;
    engine::Routine SkillEnhance(int skillIndex);
    Skerry::RequestGuard::Hold CommandHold() const;
    engine::Routine BuffEnhance(int skillId, int buffId);

    std::unique_ptr<SimpleBlueprintPool> _buffPool, _materialPool;
    std::shared_ptr<PartnerViewModel> _partnerVm;
    std::shared_ptr<PartnerSkillDesc> _skillDesc;
    int _selectArrayIndex = 0;
    engine::Ref<PartnerSkillInfoItemViewController> _preSelectVc;
    ePartnerSkillType _skillType = ePartnerSkillType::None;
    // The popup was asked for the active or the automatic skill by name; any
    // other kind only explains the automatic skill and raises nothing.
    bool _raisable = false;
    bool _isBuff = false;
    PartnerCommonSkillDesc* _selectedSkillDesc = nullptr; // inside _skillDesc
    bool _wired = false;
};

} // namespace Rivercast
