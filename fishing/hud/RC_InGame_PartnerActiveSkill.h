#pragma once
// The partner's active-skill button on the fishing page. Its bar follows the
// fever gauge: `skillBar` shows the fever share at once, `skillBarFollow`
// catches up frame by frame at `skillBarFollowSpeed` (fill per second of the
// fixed step). On the frame the follow bar reaches full the skill fires by
// itself when pressing is allowed; otherwise the button stays lit until a
// press once pressing is allowed. Firing empties the fever gauge and, for a
// skill id above 0, starts the runaway brake (the page's RunAway_start).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "partners/model/PartnerSkillDesc.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace Rivercast {

class RC_InGame_PartnerInfo;

class RC_InGame_PartnerActiveSkill : public engine::Component {
public:
    RC_InGame_PartnerActiveSkill() = default;
    RC_InGame_PartnerActiveSkill(const RC_InGame_PartnerActiveSkill& other);

    // ---- set in the layout
    engine::Ref<engine::Button> btnActiveSkill;
    engine::Ref<engine::Image> activeSkillIcon, skillBar, skillBarFollow;
    engine::Ref<engine::GameObject> skillBarMoveEffect, skillReadyEffectObj, lockObj;
    float skillBarFollowSpeed = 1.0f; // fill per second

    // ---- state
    engine::Ref<RC_InGame_PartnerInfo> inGame_PartnerInfo;
    PartnerCommonSkillDesc activeSkillInfo;
    bool enableBtnActivePress = false;
    float skillBarValue = 0.0f;       // 0 to 1
    float skillBarFollowValue = 0.0f; // 0 to 1
    float nowFever = 0.0f;

    void Init(RC_InGame_PartnerInfo& partnerInfo);
    void SetActive(bool active);
    void SetBtnEnablePress(bool enable) { enableBtnActivePress = enable; }
    // A new skill: its icon, the lock while locked, the bars at 0.
    void SetPartnerSkill(const PartnerCommonSkillDesc& skill);
    void SetInteractableActiveSkillButton(bool interactable);
    void CheckActiveSkillActiveForFever(float fever);
    void SetSkillBar(float fever);
    void SetSkillBarFollow(float value);
    void SetActiveSkillReadyEffect(bool shown);
    void SetRotationSkillBarMoveEffect(float value);
    // Fires the skill when pressing is allowed, no fighting event runs and
    // the fish lives; else nothing (the bar stays full, the button lit).
    void OnBtnActiveSkill();
    // The follow bar's step of one frame.
    void Update() override;
};

} // namespace Rivercast
