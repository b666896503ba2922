// The hooked fish's hit points: the one entry of every damage and healing,
// death and the groggy step after it, resurrection, and the damage lines of
// the tension gauge.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishRules.h"
#include "fishing/FishStatusData.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_EffectDamage.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_PartnerActiveSkill.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

namespace {

using Skerry::QX_Enum;
using Ability = QX_Enum::eAbilityType;
using FishKind = QX_Enum::eFishAbilityType;
using GlobalKey = QX_Enum::eGlobal;

} // namespace

// Applies the pending addHp, which is read here but not cleared, so callers set it right before
// the call. The hit points change first because the camera and death steps read the new nowHp, and
// the panel comes last so that it is refreshed after SetFishDie has put a negative value back to
// 0.
void RC_Fish::AddFishHpNew() {
    if (IsDie() && addHp <= 0.0f) return; // a dead fish takes only healing
    RC_InGame_Ui* page = inGame.get();
    // Only the top is clamped: with 90 of 100 points a heal of 30 stops at 100, while a hit of 40
    // on 10 points leaves -30 until SetFishDie. Fights that hold the hit points skip this line but
    // still run the rest.
    if (IsPlayerAbilityFight()) nowHp = std::min(nowHp + addHp, maxHp);
    if (addHp < 0.0f && page) {
        page->totalFishDamage += -addHp;
        // The damage contest's readout (it shows only in that contest).
        if (page->masterCupInfo) page->masterCupInfo->SetUrcDamage(page->totalFishDamage);
    }
    if (page) {
        // Low on hit points the camera looks down on the fish; above that
        // share it goes back to the fight's view.
        if (Skerry::QX_Camera* camera = Skerry::QX_Camera::Instance()) {
            const int groggy = static_cast<int>(Skerry::eCameraAni::Fighting_FishGroggy);
            const int fighting = static_cast<int>(Skerry::eCameraAni::Fighting);
            // The rate is a percentage: at 30 and a maxHp of 200 the camera changes at 60 points
            // or less. Asking which camera is active keeps each new hit from starting the same
            // move again.
            if (nowHp <= maxHp * page->fishGroggyCameraFishRemainHpRate / 100.0f) {
                if (!camera->IsActiveCameraControllerMotos(groggy)) page->SetFightingFishGroggyCamera();
            } else if (!camera->IsActiveCameraControllerMotos(fighting)) {
                page->SetFightingCamera(0.2f);
            }
        }
    }
    if (nowHp <= 0.0f) SetFishDie();
    if (page && page->fishInfo) page->fishInfo->SetHp();
}

// The fish's DpPer comes straight from its table row and counts as 0 without one. The result may
// be negative, which ApplyDamageLines turns into 1.
float RC_Fish::GetNormalDamage() const {
    const FishData* data = Skerry::QX_DataManager::Instance().fishData.get();
    const float dpPer = data && data->tbFish ? data->tbFish->Ability[static_cast<int>(FishKind::DpPer)] : 0.0f;
    return FishRules::NormalDamage(PlayerAbility(Ability::Atk), FishAbility(FishKind::Dp), dpPer,
                                   PlayerAbility(Ability::DamageInc), FishAbility(FishKind::DamageDec));
}

bool RC_Fish::IsApplyDamage() const {
    const float roll = engine::Random::Range(0.0f, 100.0f);
    return roll < FishRules::HitThreshold(PlayerAbility(Ability::AccuracyRate), FishAbility(FishKind::EvasionRate));
}

// The line counters belong to the page, and only a Hit step goes on to damage. The hit is built in
// order: base damage, critical, accuracy, the floor of 1, the added damage, then the cap.
void RC_Fish::ApplyDamageLines(float fill) {
    RC_InGame_Ui* page = inGame.get();
    if (!page) return;
    const auto step = FishRules::StepDamageLines(page->isReelPress, fill, page->tensionDamageLinePosionRate,
                                                 page->nextTensionDamageArr, page->checkedTensionDamageArr);
    if (step == FishRules::LineStep::SteppedDown && page->nextTensionDamageArr == 0)
        if (auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial)
            tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_Down_1stDamagePin, 1);
    if (step != FishRules::LineStep::Hit) return;

    float damage = GetNormalDamage();
    if (RC_InGameTension* gauge = page->tensionBar.get()) gauge->CheckedDamageLineEffect(page->checkedTensionDamageArr);
    bool critical = false;
    if (engine::Random::value() <= PlayerAbility(Ability::CriRate) - FishAbility(FishKind::CriRateDec)) {
        // With a multiple of 1.5, CriDamage 0.5 and CriDamageDec 0.2 the factor is 1.8, so 100
        // damage becomes 180.
        damage *= Global(GlobalKey::CRI_MULTIPLE) + (PlayerAbility(Ability::CriDamage) - FishAbility(FishKind::CriDamageDec));
        critical = true;
    }
    // A miss is exactly 0, and the next test is strictly below 0, so it does not lift a miss to 1.
    if (!IsApplyDamage()) damage = 0.0f;
    if (damage < 0.0f) damage = 1.0f; // a defence above the attack still costs the fish a point
    if (damage > 0.0f) {
        Skerry::QX_Vibration::DamageTensionLine();
        Skerry::QX_Sound::Instance().PlayEffect("FX_UI_Pin_On");
        if (RC_InGameTension* gauge = page->tensionBar.get()) gauge->AddDamageLineStackCount();
        const float add = PlayerAbility(Ability::AddDamage);
        const float total = damage + add;
        // The number shows whole points (it shows the cap itself).
        if (page->fishInfo)
            page->fishInfo->SetDamageEffect(maxHp, static_cast<float>(static_cast<int>(damage)),
                                            static_cast<float>(static_cast<int>(add)), critical);
        // The cap is a share of maxHp: at 0.3 and 1000 points a total of 450 costs 300. The minus
        // sign marks it as damage.
        addHp = -std::min(total, maxHp * Global(GlobalKey::LIMIT_MAX_FISH_DAMAGE));
        AddFishHpNew();
    } else if (auto* pools = Skerry::QX_PoolManager::Instance()) {
        engine::Transform* mark = pools->Spawn(Skerry::QX_PoolManager::ePoolMgrCategory::Effect, "Effect_Damage", true);
        if (auto* miss = mark ? mark->gameObject().GetComponent<RC_InGame_EffectDamage>() : nullptr) miss->SetMiss(*page);
    }
    if (auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial) {
        if (page->checkedTensionDamageArr == 4)
            tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_Up_5thDamagePin, 1);
        tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_Up_DamagePin, 1);
    }
}

void RC_Fish::SetFishDie() {
    nowHp = 0.0f;
    RC_InGame_Ui* page = inGame.get();
    // During a fighting event only the flag is raised and no timer starts; otherwise
    // SetGroggyReelPress follows after the global delay.
    if (page && page->nowFightingEvent != eFightingEvent::None) isReservedGroggy = true;
    else Invoke("SetGroggyReelPress", Global(GlobalKey::FISH_EVENT_CHECK_TIME));
    if (page && page->fishInfo) page->fishInfo->SetFishStatus(); // the death icon
    if (auto* events = Skerry::QX_DataManager::Instance().fishEventData.get()) events->InitFishEvent();
    moveSpeed = NormalSpeed(DIE_MOVE_SPEED);
    moveDirect = eFishMoveDirect::None;
    ChangeDirect();
    if (page) {
        // A dead fish cannot be braked; the partner says it is groggy.
        if (page->partnerInfo && page->partnerInfo->activeSkillInfo)
            page->partnerInfo->activeSkillInfo->SetInteractableActiveSkillButton(false);
        page->SetFishDieNoti(true);
    }
    if (auto* statuses = Skerry::QX_DataManager::Instance().fishStatusData.get()) statuses->InitFishStatus();
}

// Called by name through Invoke, so a rename must also change the strings in SetFishDie and
// CancelInvokeSetGroggyReelPress.
void RC_Fish::SetGroggyReelPress() { isGroggyReelPress = true; }

// Works on either side of the timer: a waiting call is dropped, and a flag already set is cleared.
void RC_Fish::CancelInvokeSetGroggyReelPress() {
    if (IsInvoking("SetGroggyReelPress")) CancelInvoke("SetGroggyReelPress");
    isGroggyReelPress = false;
}

// Heals through AddFishHpNew, so hp must be above 0 to reach a dead fish and is capped at maxHp.
// Afterwards the swimming speed replaces the death speed.
void RC_Fish::SetResurrection(float hp) {
    addHp = hp;
    AddFishHpNew();
    moveSpeed = NormalSpeed(NORMAL_MOVE_SPEED);
    CancelInvokeSetGroggyReelPress();
}

} // namespace Rivercast
