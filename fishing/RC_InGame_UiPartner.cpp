// The partner's share of the fishing page: the skill panel at the cast, the
// automatic skill's timer and arrow in the fight, the speech notices and the
// close view of the partner at the cast.
#include <algorithm>
#include <string>

#include "data/tables/tb_PartnerSkillAuto.h"
#include "data/tables/tb_PartnerSkillAutoBuff.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/motion/LookRotation.h"
#include "engine/motion/TweenShortcuts.h"
#include "fishing/FishData.h"
#include "fishing/FishStatusData.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "fishing/hud/RC_InGame_PartnerViewController.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "items/ItemData.h"
#include "player/PlayerData.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

using Skerry::eCameraAni;
using Skerry::QX_Camera;
using Skerry::QX_Enum;
using Pools = Skerry::QX_PoolManager;

using Skerry::SetShown;

namespace {

Skerry::QX_DataManager& Data() { return Skerry::QX_DataManager::Instance(); }

} // namespace

// Takes a snapshot of the player's abilities for the coming fight. SetStatus calls it at Biting,
// when the fish is known, because one value depends on that fish. The array is filled again from
// playerData before the fish's factor is applied, so repeated calls do not multiply the reduction.
void RC_InGame_Ui::InitTotalPlayerAbility() {
    auto& data = Skerry::QX_DataManager::Instance();
    // The set bonuses are brought up to date before the totals are read in the loop below.
    if (data.itemData) data.itemData->SetItemSetAbility();
    // The array position is the numeric value of eAbilityType, which is why the lookups in this
    // file cast the enum to an index.
    for (std::size_t i = 0; i < totalPlayerAbility.size(); ++i)
        totalPlayerAbility[i] = data.playerData ? data.playerData->GetTotalAbility(static_cast<int>(i)) : 0.0f;
    const FishData* fishData = data.fishData.get();
    if (fishData && fishData->tbFish) {
        const auto resist = static_cast<std::size_t>(QX_Enum::eFishAbilityType::AddDamageDec);
        // The fish's resistance is a share taken off the player's added damage. With 50 added
        // damage and a resistance of 0.2 the stored value is 50 * 0.8 = 40.
        totalPlayerAbility[static_cast<std::size_t>(QX_Enum::eAbilityType::AddDamage)] *=
            1.0f - fishData->tbFish->Ability[resist];
    }
}

// Adds the partner's base and buff values to the snapshot when asked, so a buff that starts or
// ends in the fight counts at once. The fish's resistance was applied to the snapshot alone: 40
// stored and 10 from the partner give 50. A type beyond the array gives 0, without the partner's
// share.
float RC_InGame_Ui::GetTotalPlayerAbility(QX_Enum::eAbilityType type) const {
    const auto i = static_cast<std::size_t>(type);
    if (i >= totalPlayerAbility.size()) return 0.0f;
    float total = totalPlayerAbility[i];
    if (partnerInfo) total += partnerInfo->GetBaseAbility(type) + partnerInfo->GetBuffAbility(type);
    return total;
}

// Invoke finds methods by name, so these strings must match the ones passed in
// OnBtnReturnAndViewPartner. If a name differed, the camera move would have no matching callback
// and partnerViewStatus would stay at Moving_View.
void RC_InGame_Ui::RegisterPartnerMethods() {
    RegisterMethod("OnCompleteMoveViewPartner", &RC_InGame_Ui::OnCompleteMoveViewPartner);
    RegisterMethod("OnCompleteMoveReadyFromViewPartner", &RC_InGame_Ui::OnCompleteMoveReadyFromViewPartner);
}

// ---------------------------------------------------------------- skill panel

void RC_InGame_Ui::SetPartnerSkillInfo() {
    // Called from EnterCastReady: it loads the partner's skill, puts the active skill back to not
    // ready, and shows the buff icons.
    if (!partnerInfo) return;
    partnerInfo->SetPartnerSkill();
    partnerInfo->SetReadyPartnerActiveSkill(false, true);
    partnerInfo->SetActivePartnerBuffParent(true);
    partnerInfo->SetPartnerBuffImage();
}

void RC_InGame_Ui::SetViewPartnerActiveSkill(bool isActive, bool enablePress) {
    if (partnerInfo) partnerInfo->SetReadyPartnerActiveSkill(isActive, enablePress);
}

// ---------------------------------------------------------------- automatic skill

void RC_InGame_Ui::SetPartnerAutoSkillForFight() {
    // Chooses the automatic skill for this fight. The row pointer doubles as the on switch: it is
    // cleared first, so a partner without an unlocked skill, or one with no table row, cannot go
    // on using the row of an earlier fight. UpdatePartner does nothing while it is null.
    const auto partners = GameIoc::PartnerViewModel();
    partnerSkillDesc = partners ? partners->GetPartnerSkill() : nullptr;
    tbPartnerSkillAutoEx.reset();
    if (!partnerSkillDesc || !partnerSkillDesc->Auto.Unlocked) return;
    tbPartnerSkillAutoEx = tb_PartnerSkillAuto::Manager.GetItemByIndex(partnerSkillDesc->Auto.SkillIndex);
    if (!tbPartnerSkillAutoEx) {
        engine::Log::Warning("RC_InGame_Ui: no automatic skill row " + std::to_string(partnerSkillDesc->Auto.SkillIndex) +
                             "; the automatic skill stays off");
        return;
    }
    // The first waiting time is drawn here, at the bite, but UpdatePartner does not count until
    // the status is Fighting.
    InitPartnerAutoSkillTime();
}

// Adds up the skill's unlocked buffs. The sums are worked out on demand and not stored; the
// cooldown uses the two time values and the hit uses the damage percentage. A buff without a table
// row is logged and adds nothing, and the others still count.
RC_InGame_Ui::AutoSkillBuffSums RC_InGame_Ui::SumAutoSkillBuffs(const PartnerCommonSkillDesc& skill) {
    AutoSkillBuffSums sums;
    for (const auto& buff : skill.Buffs) {
        if (!buff.Unlocked) continue;
        const auto row = tb_PartnerSkillAutoBuff::Manager.GetItemBySkillId(buff.SkillId);
        if (!row) {
            engine::Log::Warning("RC_InGame_Ui: no automatic skill buff row " + std::to_string(buff.SkillId));
            continue;
        }
        sums.minTimeDec += row->MinTimeDe;
        sums.maxTimeDec += row->MaxTimeDe;
        sums.damageIncPer += static_cast<float>(row->DamageIncPer);
    }
    return sums;
}

void RC_InGame_Ui::InitPartnerAutoSkillTime() {
    // The elapsed time is cleared before the check, so it is zero even when there is no skill to
    // time.
    partnerAutoSkillFlowTime = 0.0f;
    if (!tbPartnerSkillAutoEx || !partnerSkillDesc) return;
    const AutoSkillBuffSums sums = SumAutoSkillBuffs(partnerSkillDesc->Auto);
    // The buffs shorten both ends of the range before the draw. With a row of 10 to 15 seconds and
    // reductions of 2 and 3, the wait falls between 8 and 12.
    partnerAutoSkillCoolTime = engine::Random::Range(tbPartnerSkillAutoEx->SkillTimeMin - sums.minTimeDec,
                                                     tbPartnerSkillAutoEx->SkillTimeMax - sums.maxTimeDec);
}

// Counts up to the next automatic skill. Time passes just in the plain fight, with no fighting
// event running; during an event the count stands still and later goes on from where it stopped.
// The tutorial stage and a dead or missing fish also hold it.
void RC_InGame_Ui::UpdatePartner(float dt) {
    if (nowStatus != eInGameStatus::Fighting || nowFightingEvent != eFightingEvent::None) return;
    if (!tbPartnerSkillAutoEx || !partnerSkillDesc || !partnerSkillDesc->Auto.Unlocked) return;
    if (tbStage && tbStage->Index == Skerry::QX_Define::TUTORIAL_STAGE_INDEX) return;
    if (!fish || fish->IsDie()) return;
    partnerAutoSkillFlowTime += dt;
    if (partnerAutoSkillFlowTime < partnerAutoSkillCoolTime) return;
    // The timer is restarted before the skill fires, so the next wait runs from the launch and not
    // from the arrow's arrival. With a wait of 9 seconds, the next frame starts again from zero
    // with a newly drawn time.
    InitPartnerAutoSkillTime();
    ActivePartnerAutoSkill(true);
}

// Launches the skill: the arrow flies to the fish, and OnCompletePartnerAutoSkillArrow deals the
// damage when it lands. If the arrow or the fish's transform is missing, that step is called
// directly, so the hit does not depend on the visuals. Passing false just hides the arrow.
void RC_InGame_Ui::ActivePartnerAutoSkill(bool isActive) {
    if (brakeArrow2) brakeArrow2->gameObject().SetActive(isActive);
    if (!isActive) return;
    if (brakeArrow2) {
        brakeArrow2->SetPosition({1.121f, 0.361f, 1.546f});
        if (fishParent) {
            // The arrow is placed before it is turned, since the direction is worked out from its
            // new position.
            brakeArrow2->SetRotation(engine::LookRotation(fishParent->position() - brakeArrow2->position()));
            const engine::Ref<RC_InGame_Ui> self(this);
            // The target is read once at launch. The arrow flies for half a second to where the
            // fish was then and does not follow it.
            engine::DOMove(*brakeArrow2, fishParent->position(), 0.5f)->OnComplete([self] {
                if (self) self->OnCompletePartnerAutoSkillArrow();
            });
        } else {
            OnCompletePartnerAutoSkillArrow();
        }
    } else {
        OnCompletePartnerAutoSkillArrow();
    }
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_Skill_Auto);
    if (auto* pools = Pools::Instance()) {
        if (engine::Transform* notice = pools->SpawnUi(Pools::ePoolMgrCategory::Ui, "PartnerNotice_Small", true)) {
            if (partnerNoticeSmallParent) notice->SetParent(partnerNoticeSmallParent.get(), false);
            partnerNoticeSmall = notice->gameObject().GetComponent<RC_InGame_PartnerNotice_Small>();
            if (partnerNoticeSmall) partnerNoticeSmall->OpenAutoSkill();
        }
    }
}

// Deals the skill's damage at the end of the flight. Up to half a second has passed since the
// launch, so the fish and the skill data are checked again before the damage. The splash comes
// before that check and appears even when there is nothing left to hit.
void RC_InGame_Ui::OnCompletePartnerAutoSkillArrow() {
    engine::Vector3 hit;
    if (brakeArrow2) {
        // The position is read before the arrow is hidden, and the splash is placed there.
        hit = brakeArrow2->position();
        brakeArrow2->gameObject().SetActive(false);
    }
    if (auto* pools = Pools::Instance())
        if (engine::Transform* effect = pools->SpawnEffect(Pools::ePoolMgrCategory::Effect, "Water_BrakeEffect", true)) {
            effect->SetParent(nullptr);
            effect->SetPosition(hit);
        }
    if (!fish || !tbPartnerSkillAutoEx || !partnerSkillDesc) return;
    const AutoSkillBuffSums sums = SumAutoSkillBuffs(partnerSkillDesc->Auto);
    const auto& fishData = Data().fishData;
    // The row's own DpPer: the running event and the angry stacks change the
    // fish's defence (Dp), not this share.
    const float dpPer = fishData && fishData->tbFish
                            ? fishData->tbFish->Ability[static_cast<std::size_t>(QX_Enum::eFishAbilityType::DpPer)]
                            : 0.0f;
    const float dp = fishData ? fishData->GetTotalFishAbility(QX_Enum::eFishAbilityType::Dp) : 0.0f;
    // No brake result and no global factor: the row's damage raised by its buffs.
    const float damage =
        BrakeSkillDamage(static_cast<float>(tbPartnerSkillAutoEx->Damage), sums.damageIncPer, 1.0f, dpPer, dp);
    const float maxHp = static_cast<float>(fish->maxHp);
    if (fishInfo) fishInfo->SetDamageEffect(maxHp, damage, 0.0f, true);
    // Damage is passed as a negative change of health, limited to a share of the fish's maximum.
    // With 1000 maximum health and a limit of 0.2, a hit of 350 becomes -200. AddFishHpNew comes
    // afterwards because addHp has to hold the amount by then.
    fish->addHp =
        -std::min(damage, maxHp * Skerry::QX_App::Instance()->GetGlobal(QX_Enum::eGlobal::LIMIT_MAX_FISH_DAMAGE));
    fish->AddFishHpNew();
    // The row can name up to two status effects. Zero or less means none, and the rest are
    // reserved with the automatic skill as their source.
    if (auto& statuses = Data().fishStatusData)
        for (const int status : {tbPartnerSkillAutoEx->SkillStatusEffect, tbPartnerSkillAutoEx->SkillStatusEffect2})
            if (status > 0) statuses->SetReserveFishStatus(status, eFishStatusBuffType::Partner_Skill_Auto);
}

// ---------------------------------------------------------------- speech

void RC_InGame_Ui::SetPartnerNotice(engine::Transform* parent, const std::string& text, int emotionType, float duration) {
    // One speech notice exists at a time, so the old one is removed first. This also happens when
    // no new one can be spawned.
    DespawnInGamePartnerNotice();
    auto* pools = Pools::Instance();
    engine::Transform* notice = pools ? pools->SpawnUi(Pools::ePoolMgrCategory::Ui, "PartnerNotice", true) : nullptr;
    if (!notice) return;
    if (parent) notice->SetParent(parent, false);
    // Kept so that DespawnInGamePartnerNotice can hand the notice back to the pool later.
    inGamePartnerNotice = &notice->gameObject();
    if (auto* speech = notice->gameObject().GetComponent<RC_InGame_PartnerNotice>())
        speech->Open(text, emotionType, duration);
}

void RC_InGame_Ui::DespawnInGamePartnerNotice() {
    // Safe to repeat: without a notice it does nothing. An inactive notice is not sent to the
    // pool, but the reference is dropped in both cases, so the page does not hold on to an object
    // it no longer shows.
    if (!inGamePartnerNotice) return;
    if (inGamePartnerNotice->activeSelf())
        if (auto* pools = Pools::Instance())
            pools->DeSpawn(Pools::ePoolMgrCategory::Ui, &inGamePartnerNotice->transform(), 0.0f);
    inGamePartnerNotice.reset();
}

// ---------------------------------------------------------------- the partner close up

void RC_InGame_Ui::OnBtnReturnAndViewPartner() {
    // One button serves both directions. From Cast_Ready it moves the camera to the partner, from
    // Partner_View it moves back, and the matching OnComplete method sets the final state when the
    // move ends.
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto* camera = QX_Camera::Instance();
    if (partnerViewStatus == eInGamePartnerViewStatus::Cast_Ready) {
        SetShown(uiButtons_Ready, false);
        if (partnerInfo) partnerInfo->SetActivePartnerBuffParent(false);
        if (camera) camera->CameraControllerMotos(eCameraAni::CastReady_ViewPartner, true, MOVE_CAMERA_TO_PARTNER_DURATION);
        // The callback waits exactly as long as the camera move, so the partner's view opens when
        // the camera arrives.
        Invoke("OnCompleteMoveViewPartner", MOVE_CAMERA_TO_PARTNER_DURATION);
        if (npc) {
            npc->NpcAniPlay(static_cast<int>(QX_Enum::eNpcAniValue::stand_basic_loop));
            // On the way out the partner changes status at once; on the way back this waits until
            // the camera has returned, in OnCompleteMoveReadyFromViewPartner.
            npc->SetStatus(eInGameStatus::Partner_View);
        }
    } else if (partnerViewStatus == eInGamePartnerViewStatus::Partner_View) {
        if (_partnerViewController) _partnerViewController->Hide();
        if (camera) camera->CameraControllerMotos(eCameraAni::CastReady, true, MOVE_CAMERA_TO_PARTNER_DURATION);
        Invoke("OnCompleteMoveReadyFromViewPartner", MOVE_CAMERA_TO_PARTNER_DURATION);
    } else {
        return; // moving already: no second move
    }
    // Set for both directions. Until the callback replaces it, further presses end in the branch
    // above.
    partnerViewStatus = eInGamePartnerViewStatus::Moving_View;
}

void RC_InGame_Ui::OnCompleteMoveViewPartner() {
    partnerViewStatus = eInGamePartnerViewStatus::Partner_View;
    if (_partnerViewController) _partnerViewController->Show();
}

// Restores the cast screen after the close view: the ready buttons and buff icons hidden on the
// way out come back. The view status is set last, and from then on the button can start another
// move.
void RC_InGame_Ui::OnCompleteMoveReadyFromViewPartner() {
    SetActiveReadyButtons();
    if (partnerInfo) {
        partnerInfo->SetActivePartnerBuffParent(true);
        partnerInfo->SetPartnerBuffImage();
    }
    if (npc) npc->SetStatus(eInGameStatus::Cast_ready);
    partnerViewStatus = eInGamePartnerViewStatus::Cast_Ready;
}

} // namespace Rivercast
