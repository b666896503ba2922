/*
 * Turns the fever value into a two-stage bar and fires the partner's skill when the slower stage
 * is full. Fever arrives through CheckActiveSkillActiveForFever and sets the target; Update moves
 * the follow bar towards it; SetSkillBarFollow passes the new fill on to the button, which tries
 * to fire at once. Firing empties the fever gauge, which calls back into this class and resets
 * both bars. Init has to run first, because the page is reached through the partner info stored
 * there.
 */
#include "fishing/hud/RC_InGame_PartnerActiveSkill.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishing/FishEventData.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

RC_InGame_PartnerActiveSkill::RC_InGame_PartnerActiveSkill(const RC_InGame_PartnerActiveSkill& other)
    : engine::Component(other), skillBarFollowSpeed(other.skillBarFollowSpeed) {}

void RC_InGame_PartnerActiveSkill::Init(RC_InGame_PartnerInfo& partnerInfo) { inGame_PartnerInfo = &partnerInfo; }

void RC_InGame_PartnerActiveSkill::SetActive(bool active) { gameObject().SetActive(active); }

void RC_InGame_PartnerActiveSkill::SetPartnerSkill(const PartnerCommonSkillDesc& skill) {
    activeSkillInfo = skill;
    if (activeSkillIcon) activeSkillIcon->sprite = "Partner_Active_" + std::to_string(skill.SkillId);
    SetInteractableActiveSkillButton(true);
    if (lockObj) lockObj->SetActive(!skill.Unlocked);
    nowFever = 0.0f;
    SetSkillBar(0.0f);
    skillBarFollowValue = 0.0f;
    SetSkillBarFollow(0.0f);
}

// The button is lit when the caller allows it, the skill is unlocked and the follow bar is full.
// The fill comes from the image if there is one, else from the stored value.
void RC_InGame_PartnerActiveSkill::SetInteractableActiveSkillButton(bool interactable) {
    const bool full = skillBarFollow ? skillBarFollow->fillAmount() >= 1.0f : skillBarFollowValue >= 1.0f;
    const bool on = interactable && activeSkillInfo.Unlocked && full;
    if (btnActiveSkill) btnActiveSkill->SetInteractable(on);
    SetActiveSkillReadyEffect(on);
    // Keep this last: a successful shot empties the gauge and re-enters this method with a fill of
    // 0, which switches the button off. Setting the button after it would light it again.
    if (on) OnBtnActiveSkill();
}

void RC_InGame_PartnerActiveSkill::CheckActiveSkillActiveForFever(float fever) {
    nowFever = fever;
    SetSkillBar(fever);
    // A fever of exactly 0 pulls the follow bar back. After a smaller drop, say from 0.6 to 0.3 of
    // the gauge, it stays at 0.6 until the target passes it again.
    if (fever == 0.0f) {
        skillBarFollowValue = 0.0f;
        SetSkillBarFollow(0.0f);
    }
}

void RC_InGame_PartnerActiveSkill::SetSkillBar(float fever) {
    skillBarValue = fever / Skerry::QX_Define::MAX_FEVER;
    if (skillBar) skillBar->SetFillAmount(skillBarValue);
}

void RC_InGame_PartnerActiveSkill::SetSkillBarFollow(float value) {
    if (skillBarFollow) {
        skillBarFollow->SetFillAmount(value);
        // The moving bar and its effect show strictly between empty and full, so they disappear at
        // both ends.
        skillBarFollow->gameObject().SetActive(value > 0.0f && value < 1.0f);
    }
    if (skillBarMoveEffect) skillBarMoveEffect->SetActive(value > 0.0f && value < 1.0f);
    SetRotationSkillBarMoveEffect(value);
    SetInteractableActiveSkillButton(value >= 1.0f);
}

void RC_InGame_PartnerActiveSkill::SetActiveSkillReadyEffect(bool shown) {
    if (skillReadyEffectObj) skillReadyEffectObj->SetActive(shown);
}

void RC_InGame_PartnerActiveSkill::SetRotationSkillBarMoveEffect(float value) {
    // A full bar is one turn around z: a value of 0.25 gives -90 degrees.
    if (skillBarMoveEffect) skillBarMoveEffect->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -360.0f * value));
}

void RC_InGame_PartnerActiveSkill::OnBtnActiveSkill() {
    RC_InGame_Ui* page = inGame_PartnerInfo ? inGame_PartnerInfo->inGame.get() : nullptr;
    if (!enableBtnActivePress || !page || page->GetFightingEvent() != eFightingEvent::None) return;
    if (!page->fish || page->fish->IsDie()) return;
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_BT_Skill);
    // Emptying the gauge comes back here as a fever of 0: both bars go to 0.
    if (page->tensionBar) page->tensionBar->AddFeverValue(-Skerry::QX_Define::MAX_FEVER);
    // A skill id of 0 still plays the sound and empties the gauge, but starts no fighting event.
    if (activeSkillInfo.SkillId > 0) {
        page->SetFightingEvent(eFightingEvent::RunAway_start);
        if (auto& events = Skerry::QX_DataManager::Instance().fishEventData) events->InitFishEvent();
    }
}

void RC_InGame_PartnerActiveSkill::Update() {
    // Once the follow bar has caught up nothing more happens here, so the automatic shot is tried
    // on the frame it fills up and not again on later frames.
    if (skillBarValue <= skillBarFollowValue) return;
    skillBarFollowValue += engine::Time::fixedDeltaTime() * skillBarFollowSpeed;
    // The clamp lets the bar land exactly on its target. With a target of 1 the value becomes
    // exactly 1, which the test for a full bar relies on.
    if (skillBarFollowValue > skillBarValue) skillBarFollowValue = skillBarValue;
    SetSkillBarFollow(skillBarFollowValue);
}

} // namespace Rivercast
