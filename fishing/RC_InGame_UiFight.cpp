// The reel input and the fighting events of the fishing page: the reel's
// press and release, the runaway brake (the partner's active skill), the
// predation hand-over, the fish's groggy and resurrection moments, the boat's
// roll and the small operations the fish and the gauges call on the page.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/TableData.h"
#include "data/tables/tb_PartnerSkillActive.h"
#include "data/tables/tb_PartnerSkillActiveBuff.h"
#include "data/tables/tb_TensionDamage.h"
#include "engine/GameObject.h"
#include "engine/ui/ViewNode.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LookRotation.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/InGameMenuCalls.h"
#include "fishing/FishData.h"
#include "fishing/FishStatusData.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/RC_InGameBrake.h"
#include "fishing/hud/RC_InGameCast.h"
#include "fishing/hud/RC_InGameNotice_BrakeResult.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGameTouch.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/model/PartnerSkillDesc.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

using Skerry::eCameraAni;
using Skerry::QX_Camera;
using Skerry::QX_Enum;
using eSound = QX_Enum::eSound;

using Skerry::SetShown;

namespace {

Skerry::QX_Sound& Sound() { return Skerry::QX_Sound::Instance(); }
Skerry::QX_DataManager& Data() { return Skerry::QX_DataManager::Instance(); }

// HasInstance is asked first, so Instance() is not reached when no tutorial manager exists; that
// case counts as no chapter running.
bool TutorialChapterRuns() {
    return TutorialManager::HasInstance() && TutorialManager::Instance()->isTutorial;
}

// The white flash over the page, hidden again by its timed step.
void ShowWhiteFade(RC_InGame_Ui& page) {
    SetShown(page.whiteFadeEffect, true);
    // The flash needs no clean-up by its caller: this step hides it 0.1 seconds later.
    page.SetStepTask(eStepTaskType::InvokeHideWhiteFadeEffect, 0.1f);
}

// The fight's partner, whose skills the strike took (0 without one).
int SelectedPartnerIndex(const RC_InGame_Ui& page) {
    // The number ends up in text keys and voice names, so a fight without a partner asks for
    // entries ending in 0.
    return page.partnerSkillDesc ? page.partnerSkillDesc->PartnerIndex : 0;
}

void SpawnEffectAt(const std::string& name, engine::Vector3 position) {
    if (engine::Transform* effect =
            Skerry::QX_PoolManager::Instance()->SpawnEffect(Skerry::QX_PoolManager::ePoolMgrCategory::Effect, name, true)) {
        // Detached before it is placed, so the position counts in world space and the effect does
        // not depend on what happens to the arrow that caused it.
        effect->SetParent(nullptr);
        effect->SetPosition(position);
    }
}

void StopCastPin(RC_InGame_Ui& page) {
    if (page.castBar) page.castBar->StopMovePin();
}

void ShowTouchMark(RC_InGame_Ui& page, bool isPress) {
    if (page.inGameTouch) page.inGameTouch->SetActive(isPress);
}

// The rod's meshes have no widget yet (see the fishing notes): the arrow
// flies without them.
void ShowRodMeshes(RC_InGame_Ui&) {}

// The result's banner and, with it, the partner's comment on the brake.
void ShowBrakeResultNotice(RC_InGame_Ui& page, eBrakeResult result) {
    if (page.noticeBrakeResult) page.noticeBrakeResult->SetActive(true, result);
}

// The partner's voice line for a brake result, when that partner has one
// recorded: a voice missing for a partner must not stop the runaway.
void PlayPartnerVoice(const std::string& name) {
    if (const auto voice = engine::ParseEnum<eSound>(name))
        Sound().PlayEffect(*voice);
    else
        engine::Log::Warning("RC_InGame_Ui: no voice " + name);
}

// The brake gauge draws the result (Perfect or Good); without one, Good.
eBrakeResult DrawBrakeResult(RC_InGame_Ui& page) {
    return page.brakeBar ? page.brakeBar->GetAreaResult() : eBrakeResult::Good;
}

} // namespace

// ---------------------------------------------------------------- rules

float RC_InGame_Ui::BrakeSkillDamage(float skillDamage, float buffDamageIncPer, float resultFactor, float fishDpPer,
                                     float fishDp) {
    // The buffs add a percentage of the base skill, the brake result scales that sum, and the
    // fish's flat defence comes off before its percentage share. With skill 100, buffs 20, factor
    // 1.5, share 0.1 and defence 30: 120, then 180, then 0.9 * 150 = 135.
    float damage = skillDamage + buffDamageIncPer * skillDamage / 100.0f;
    damage *= resultFactor;
    damage = (1.0f - fishDpPer) * (damage - fishDp);
    // A defence as large as the hit would give zero or a negative number, which would heal the
    // fish once the sign is turned. Such a hit still takes 1.
    return damage <= 0.0f ? 1.0f : damage;
}

// One frame of the boat's lean, in degrees, at 5 degrees a second. The lean goes against the line:
// an angle of 35 has its target at -4, an angle of -35 at +4. It is static arithmetic on its
// arguments; SetBoatRotation reads and writes the boat.
float RC_InGame_Ui::NextBoatRoll(float roll, float lineAngle, bool reelHeld, float dt) {
    const float step = 5.0f * dt;
    const float target = -4.0f / 35.0f * lineAngle;
    if (reelHeld && lineAngle >= 8.0f) {
        // At or past the target the roll is left alone. The centring branches below are not
        // reached while the reel is held at this angle, so the boat keeps its lean.
        if (roll > target) roll -= step;
    } else if (reelHeld && lineAngle <= -8.0f) {
        if (roll < target) roll += step;
    } else if (roll > 0.0f) {
        // With the reel released, or the line within 8 degrees of the middle, the boat rights
        // itself at the same rate from either side.
        roll -= step;
    } else if (roll < 0.0f) {
        roll += step;
    }
    return roll;
}

void RC_InGame_Ui::RegisterFightMethods() {
    // Invoke and CancelInvoke find these methods by string. The names here must match the ones
    // used in the camera methods below letter for letter, and a renamed method has to be changed
    // in both places.
    RegisterMethod("StopFishGroggyCamera", &RC_InGame_Ui::StopFishGroggyCamera);
    RegisterMethod("SetPredationTopViewCamera", &RC_InGame_Ui::SetPredationTopViewCamera);
}

// ---------------------------------------------------------------- reel

void RC_InGame_Ui::OnReelPress() {
    // While auto play has the reel, the player's finger is ignored, both here and on release.
    if (Data().CheckAutoPlay()) return;
    if (nowStatus == eInGameStatus::Fighting) {
        // A press counts only between fighting events. The isReelPress test drops a repeated
        // press, so the sounds and the tension direction are not started again.
        if (nowFightingEvent != eFightingEvent::None || isReelPress) return;
        SetReelPress(true);
        Sound().StopEffect(eSound::FX_Rod_Unwind);
        if (!TutorialChapterRuns()) Sound().PlayEffect(eSound::FX_Rod_Spool);
        // The bar moves in direction 1 while the reel is held and -1 after the release; the two
        // handlers must stay a pair, as must the spool and unwind sounds.
        if (tensionBar) tensionBar->SetTensionBarMoveType(1);
        if (auto* camera = QX_Camera::Instance()) camera->SetIsUpFightingFov(true);
    } else if (nowStatus == eInGameStatus::Cast_pinMove) {
        // Before the fight the same press stops the moving pin of the cast bar. It does not set
        // isReelPress, so the release that follows does nothing.
        Sound().PlayEffect(eSound::FX_UI_Pin_Stop);
        StopCastPin(*this);
    }
}

void RC_InGame_Ui::OnReelRelease() {
    if (Data().CheckAutoPlay()) return;
    // The release must belong to a press that still counts. If a runaway cleared isReelPress while
    // the finger was down, lifting it later changes nothing.
    if (nowStatus != eInGameStatus::Fighting || nowFightingEvent != eFightingEvent::None || !isReelPress) return;
    SetReelPress(false);
    // The tug is measured per hold, so a new press starts again from zero.
    shakePlusDistanceTime = 0.0f;
    if (fishInfo) fishInfo->SetNowDistanceFontSize(34);
    Sound().StopEffect(eSound::FX_Rod_Spool);
    if (!TutorialChapterRuns()) Sound().PlayEffect(eSound::FX_Rod_Unwind);
    if (tensionBar) tensionBar->SetTensionBarMoveType(-1);
    if (auto* camera = QX_Camera::Instance()) camera->SetIsUpFightingFov(false);
    if (tensionBar) tensionBar->CheckFinalPin();
}

void RC_InGame_Ui::SetReelPress(bool isPress) {
    // Flag and touch mark change together here. Sounds, camera and tension bar are left to the
    // callers, because the runaway start drops the reel without the effects of a normal release.
    isReelPress = isPress;
    ShowTouchMark(*this, isPress);
}

void RC_InGame_Ui::UpdateTug(float dt) {
    if (nowStatus != eInGameStatus::Fighting || nowFightingEvent != eFightingEvent::None || !isReelPress) return;
    // Held time adds up over frames. Once it passes TUG_CONTINUE_TIME, every further frame of the
    // same hold renews the short camera shake.
    shakePlusDistanceTime += dt;
    if (shakePlusDistanceTime <= Skerry::QX_Define::TUG_CONTINUE_TIME) return;
    if (fishInfo) fishInfo->SetNowDistanceFontSize(34);
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerShake(0.02f, 0.1f);
}

// ---------------------------------------------------------------- fighting events

void RC_InGame_Ui::SetFightingEvent(eFightingEvent event) {
    // A runaway passes through RunAway_start, RunAway_brake_arrow, RunAway_brake and RunAway_end,
    // then returns to None. The field is set before anything else runs, because the reel handlers
    // and the per-frame updates decide by it.
    nowFightingEvent = event;
    auto* camera = QX_Camera::Instance();
    switch (event) {
    case eFightingEvent::None: break; // auto play (never switched on) would act here
    case eFightingEvent::RunAway_start:
        // Either reel sound may be playing, depending on whether the reel was held, so both are
        // stopped.
        Sound().StopEffect(eSound::FX_Rod_Spool);
        Sound().StopEffect(eSound::FX_Rod_Unwind);
        Sound().PlayEffect(eSound::FX_Water_Divide);
        // Pressing stays allowed under the hidden fishing buttons.
        if (masterCupInfo) masterCupInfo->SetActive(false);
        SetShown(uiButtons_Fishing, false);
        SetViewPartnerActiveSkill(false, true);
        InitBoatRotation();
        // OnReelRelease ignores releases during an event, so the hold has to be ended here;
        // otherwise the reel would still count as held when the fight resumes.
        SetReelPress(false);
        ShowWhiteFade(*this);
        if (tensionBar) tensionBar->SetActive(false, false);
        SetWarningEffect(false);
        if (highComboEffect) highComboEffect->SetActive(false, false);
        SetRunAwayWater(true);
        if (runAwayEffectCanvasGroup) {
            runAwayEffectCanvasGroup->gameObject().SetActive(true);
            // Full alpha is the starting point of the fade that UpdateRunAwayFade runs down after
            // the brake.
            runAwayEffectCanvasGroup->alpha = 1.0f;
        }
        SetStepTask(eStepTaskType::InvokeCompleteRunAwayStart, 0.0f);
        break;
    case eFightingEvent::RunAway_brake_arrow:
        ShowRodMeshes(*this);
        if (camera) camera->CameraControllerMotos(eCameraAni::Fighting, false, 0.0f);
        if (brakeArrow) {
            brakeArrow->gameObject().SetActive(true);
            brakeArrow->SetPosition({1.121f, 0.361f, 1.546f});
            if (fishParent) {
                // The direction is taken from the arrow's own position, so the arrow must be
                // placed before it is turned.
                brakeArrow->SetRotation(engine::LookRotation(fishParent->position() - brakeArrow->position()));
                const engine::Ref<RC_InGame_Ui> self(this);
                // The flight takes half a second, in which the page may go away; the callback
                // therefore checks its reference first.
                engine::DOMove(*brakeArrow, fishParent->position(), 0.5f)->OnComplete([self] {
                    if (self) self->OnCompleteRunAwayBrakeArrow();
                });
            } else {
                // With no fish point to fly to, the hit is resolved at once, so the runaway still
                // gets its brake result.
                OnCompleteRunAwayBrakeArrow();
            }
        } else {
            OnCompleteRunAwayBrakeArrow();
        }
        Sound().PlayEffect(eSound::FX_Skill_Shot);
        break;
    case eFightingEvent::RunAway_brake: SetRunAwayWater(false); break;
    case eFightingEvent::RunAway_end:
        // If the fish was lost during the runaway, the fighting display stays hidden. The break
        // leaves only the switch: fish, rod and NPC still hear of the end, and the event still
        // returns to None.
        if (nowStatus == eInGameStatus::Fish_escape || nowStatus == eInGameStatus::Fail) break;
        ShowWhiteFade(*this);
        if (fishInfo) fishInfo->SetNowDistanceFontSize(34);
        if (runAwayEffectCanvasGroup) runAwayEffectCanvasGroup->gameObject().SetActive(false);
        if (tensionBar) tensionBar->SetActive(true, false);
        if (highComboEffect) highComboEffect->SetActive(true, false);
        // Outside the master cup the pause button comes back, if it is allowed at all. In the cup
        // the cup's info panel returns instead, except in a BIG_FISH cup.
        if (Data().inGameType != QX_Enum::eInGameType::MasterCup) {
            if (engine::GameObject* pause = engine::FindChild(gameObject(), "Button_Pause"))
                pause->SetActive(IsPauseButtonAllowed());
        } else if (Data().masterCupType != QX_Enum::eMasterCupType::BIG_FISH && masterCupInfo) {
            masterCupInfo->SetActive(true);
        }
        SetShown(uiButtons_Fishing, true);
        Sound().PlayEffect(eSound::FX_Rod_Unwind);
        break;
    // The fever phase is not offered (nothing raises these); when a fever is
    // entered, the partner's speech still follows it.
    case eFightingEvent::Fever_notice:
        SetPartnerNotice(partnerNoticeParent.get(),
                         Skerry::QX_Localization::Instance().GetText("InGame_PartnerNotice_FeverTouchScreen",
                                                                     Skerry::eTextCategory::InGame),
                         0, 0.0f);
        break;
    case eFightingEvent::Fever_start: DespawnInGamePartnerNotice(); break;
    default: break; // the rest of the dormant fever values and the unraised runaway steps
    }
    // The page's own work comes first, then the same event goes to the fish, the rod and the NPC,
    // each of which may be absent.
    if (fish) fish->SetFightingEvent(event);
    if (rod) rod->SetFightingEvent(event);
    if (npc) npc->SetFightingEvent(event);
    if (event == eFightingEvent::RunAway_end) {
        if (camera) camera->SetIsActiveFightingFov(true);
        // RunAway_end is a passing state: this nested call tells everyone about None as well and
        // opens the reel to input again. The partner's skill view comes back after it, unless the
        // fish was lost.
        SetFightingEvent(eFightingEvent::None);
        if (nowStatus != eInGameStatus::Fish_escape && nowStatus != eInGameStatus::Fail) SetViewPartnerActiveSkill(true, true);
    }
}

void RC_InGame_Ui::UpdateFight(float dt) {
    UpdateTug(dt);
    UpdateRunAwayFade(dt);
}

void RC_InGame_Ui::UpdateRunAwayFade(float dt) {
    if (nowFightingEvent != eFightingEvent::RunAway_brake || !runAwayEffectCanvasGroup) return;
    // Alpha falls from 1 by the elapsed seconds, so the RunAway_brake phase lasts about one
    // second.
    runAwayEffectCanvasGroup->alpha -= dt;
    if (runAwayEffectCanvasGroup->alpha <= 0.0f) {
        runAwayEffectCanvasGroup->alpha = 0.0f;
        // This moves the event on from RunAway_brake, so the guard above stops the fade from
        // ending the runaway a second time.
        SetFightingEvent(eFightingEvent::RunAway_end);
    }
}

void RC_InGame_Ui::OnCompleteRunAwayBrakeArrow() {
    if (auto* camera = QX_Camera::Instance()) camera->SetImpactShake(0.3f);
    if (brakeArrow) {
        // The splash takes the arrow's position at the moment of impact, before the arrow is
        // hidden.
        SpawnEffectAt("Water_BrakeEffect", brakeArrow->position());
        brakeArrow->gameObject().SetActive(false);
    }
    // The result is drawn once and kept, so voice, banner, damage and vibration all speak of the
    // same one.
    const eBrakeResult result = DrawBrakeResult(*this);
    Sound().StopEffect(eSound::FX_Water_Divide);
    // The partner's number completes the voice name: a Good brake with partner 3 asks for
    // VC_Nice_3.
    const std::string partner = std::to_string(SelectedPartnerIndex(*this));
    switch (result) {
    case eBrakeResult::Miss: PlayPartnerVoice("VC_Oops_" + partner); break;
    case eBrakeResult::Good: PlayPartnerVoice("VC_Nice_" + partner); break;
    case eBrakeResult::Perfect:
        Sound().PlayEffect(eSound::FX_UI_Pin_Stop);
        PlayPartnerVoice("VC_Cool_" + partner);
        break;
    }
    SetBrakeResult(result);
    Skerry::QX_Vibration::RunAway_Brake(result != eBrakeResult::Miss);
    // Comes last, after the damage and any status have been dealt with; from here on
    // UpdateRunAwayFade carries the runaway to its end.
    SetFightingEvent(eFightingEvent::RunAway_brake);
}

void RC_InGame_Ui::SetBrakeResult(eBrakeResult result) {
    // The banner shows even when there is no fish to hit.
    ShowBrakeResultNotice(*this, result);
    if (!fish) return;
    auto& tables = TableData::Instance();
    const auto& skills = partnerSkillDesc;
    const auto row = skills ? tables.GetPartnerSkillActive(skills->Active.SkillIndex) : nullptr;
    if (!row) {
        // Only the damage and the status effects are dropped. The caller still moves on to
        // RunAway_brake, so a missing row does not hold up the runaway.
        engine::Log::Warning("RC_InGame_Ui: no active skill row for the brake; no damage");
        return;
    }
    float buffDamageIncPer = 0.0f;
    for (const auto& buff : skills->Active.Buffs) {
        // Locked buffs add nothing. The percentages of the unlocked ones are summed, not
        // multiplied: 10 and 15 give 25.
        if (!buff.Unlocked) continue;
        if (const auto buffRow = tables.PartnerSkillActiveBuff.FirstWhere(
                [&](const tb_PartnerSkillActiveBuff& r) { return r.SkillId == buff.SkillId; }))
            buffDamageIncPer += static_cast<float>(buffRow->DamageIncPer);
    }
    auto* app = Skerry::QX_App::Instance();
    const QX_Enum::eGlobal factorKey = result == eBrakeResult::Perfect ? QX_Enum::eGlobal::PARTNER_ACTIVE_SKILL_PERFECT_VALUE
                                       : result == eBrakeResult::Good  ? QX_Enum::eGlobal::PARTNER_ACTIVE_SKILL_GOOD_VALUE
                                                                       : QX_Enum::eGlobal::PARTNER_ACTIVE_SKILL_MISS_VALUE;
    const auto& fishData = Data().fishData;
    // The row's own DpPer: the running event and the angry stacks change the
    // fish's defence (Dp), not this share.
    const float dpPer = fishData && fishData->tbFish
                            ? fishData->tbFish->Ability[static_cast<std::size_t>(QX_Enum::eFishAbilityType::DpPer)]
                            : 0.0f;
    // Unlike the share above, the flat defence is the total, and 0 when there is no fish data.
    const float dp = fishData ? fishData->GetTotalFishAbility(QX_Enum::eFishAbilityType::Dp) : 0.0f;
    const float damage =
        BrakeSkillDamage(static_cast<float>(row->Damage), buffDamageIncPer, app->GetGlobal(factorKey), dpPer, dp);
    const float maxHp = static_cast<float>(fish->maxHp);
    // The number is given the uncapped damage; it shows the cap itself.
    if (fishInfo) fishInfo->SetDamageEffect(maxHp, damage, 0.0f, true);
    // One brake can take at most a fixed share of the fish's full health. With 1000 health, a
    // limit of 0.3 and 450 damage, addHp becomes -300. The sign is negative because addHp is a
    // change in health, and it must be set before AddFishHpNew.
    fish->addHp = -std::min(damage, maxHp * app->GetGlobal(QX_Enum::eGlobal::LIMIT_MAX_FISH_DAMAGE));
    fish->AddFishHpNew();
    // A miss has already done its damage, scaled by the miss factor and at least 1; what it loses
    // is the status effects.
    if (result == eBrakeResult::Miss) return;
    // The row has two status slots, and a value of 0 or less means the slot is empty.
    if (auto& statuses = Data().fishStatusData)
        for (const int status : {row->SkillStatuseffect, row->SkillStatuseffect2})
            if (status > 0) statuses->SetReserveFishStatus(status, eFishStatusBuffType::Partner_Skill_Active);
}

// ---------------------------------------------------------------- boat

void RC_InGame_Ui::SetBoatRotation(float angle) {
    if (!boat) return;
    const engine::Vector3 euler = boat->localEulerAngles();
    // The loops below bring the angle into -180 to 180. A slight lean read back as 356 becomes -4;
    // left as 356 it would look like a large positive roll and be turned the wrong way.
    float roll = euler.z;
    while (roll > 180.0f) roll -= 360.0f;
    while (roll < -180.0f) roll += 360.0f;
    roll = NextBoatRoll(roll, angle, isReelPress, engine::Time::deltaTime());
    boat->SetLocalEulerAngles({euler.x, euler.y, roll});
}

void RC_InGame_Ui::InitBoatRotation() {
    if (!boat) return;
    const engine::Vector3 euler = boat->localEulerAngles();
    // Levels the boat at once instead of step by step; pitch and heading are kept.
    boat->SetLocalEulerAngles({euler.x, euler.y, 0.0f});
}

// ---------------------------------------------------------------- damage lines and warnings

void RC_InGame_Ui::SetMovingTensionDamageLine(int perfectTensionCount) {
    const auto rows = TableData::Instance().GetTbTensionDamageList(perfectTensionCount);
    // The line rates keep the number of lines of group 0; a step with more
    // rows than that writes only the lines there are.
    const std::size_t lines = static_cast<std::size_t>(TableData::Instance().GetTbTensionDamageLineCount());
    // The list is rebuilt only when the number of lines changes. Otherwise a step with fewer rows
    // than lines leaves the remaining lines at their earlier rates.
    if (tensionDamageLinePosionRate.size() != lines) tensionDamageLinePosionRate.assign(lines, 0.0f);
    if (rows.size() > lines)
        engine::Log::Warning("RC_InGame_Ui: damage-line step " + std::to_string(perfectTensionCount) + " has " +
                             std::to_string(rows.size()) + " rows for " + std::to_string(lines) + " lines");
    // The table holds percentages and the list holds shares of the full tension: 75 is stored as
    // 0.75.
    for (std::size_t i = 0; i < rows.size() && i < lines; ++i)
        tensionDamageLinePosionRate[i] = static_cast<float>(rows[i]->PositionRate) / 100.0f;
}

// Gives the number, counted from 1, of the last line the tension has reached, or 0 below all of
// them. With a maximum of 200 and lines at 0.5 and 0.8, a tension of 170 is 0.85 and gives 2, 120
// gives 1 and 80 gives 0.
int RC_InGame_Ui::GetNextTensionDamageArr(float nowTension) const {
    const float maxTension = Skerry::QX_App::Instance()->GetGlobal(QX_Enum::eGlobal::MAX_TENSION);
    const float share = maxTension == 0.0f ? 0.0f : nowTension / maxTension;
    // The search runs from the end and stops at the first match, so it relies on the rates rising
    // with the index.
    for (int i = static_cast<int>(tensionDamageLinePosionRate.size()) - 1; i >= 0; --i)
        if (tensionDamageLinePosionRate[static_cast<std::size_t>(i)] <= share) return i + 1;
    return 0;
}

void RC_InGame_Ui::SetWarningEffect(bool active) { SetShown(warningEffect, active); }

bool RC_InGame_Ui::IsWarningEffectActive() const { return warningEffect && warningEffect->activeSelf(); }

void RC_InGame_Ui::SetFishEscapePartnerNotice(bool isTensionFail) {
    // The cause picks the key and the partner completes it: a tension failure with partner 3 reads
    // InGame_PartnerNotice_FailTension_3.
    const std::string key = std::string(isTensionFail ? "InGame_PartnerNotice_FailTension_" : "InGame_PartnerNotice_FailDistance_") +
                            std::to_string(SelectedPartnerIndex(*this));
    SetPartnerNotice(partnerNoticeParent.get(), Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::InGame),
                     2, 0.0f);
}

void RC_InGame_Ui::SetRunAwayWater(bool isRunAway) {
    nowWaterWaveSpeed = isRunAway ? runAwayWaterWaveSpeed : initWaterWaveSpeed;
}

// ---------------------------------------------------------------- fish moments

void RC_InGame_Ui::SetFishDieNoti(bool isActive) {
    if (!isActive) {
        if (partnerNoticeSmall) partnerNoticeSmall->AniPlayPopOff();
        // The page lets go of the notice while it pops off, so a later call does not touch it
        // again.
        partnerNoticeSmall.reset();
        return;
    }
    // A notice still on screen is removed without its animation, so two do not stand there
    // together.
    if (partnerNoticeSmall) partnerNoticeSmall->Despawn();
    partnerNoticeSmall.reset();
    if (auto* pools = Skerry::QX_PoolManager::Instance())
        if (engine::Transform* notice =
                pools->SpawnUi(Skerry::QX_PoolManager::ePoolMgrCategory::Ui, "PartnerNotice_Small", true)) {
            if (partnerNoticeSmallParent) notice->SetParent(partnerNoticeSmallParent.get(), false);
            partnerNoticeSmall = notice->gameObject().GetComponent<RC_InGame_PartnerNotice_Small>();
            if (partnerNoticeSmall) partnerNoticeSmall->OpenFishDie();
        }
    if (fishInfo) fishInfo->SetFishInfoObjChangeScale(true);
}

void RC_InGame_Ui::SetFishResurrection(float fishHp) {
    if (fish) fish->SetResurrection(fishHp);
    SetFishDieNoti(false);
    if (fishInfo) {
        fishInfo->InitFishInfoObjScale();
        fishInfo->SetFishStatus();
    }
    // The revived fish ends the groggy shot early: the pending return is cancelled first, then the
    // fighting camera is set up again with its own offsets.
    CancelInvokeFishGroggyCamera();
    SetFightingCamera(0.2f);
}

void RC_InGame_Ui::SetFightingFishGroggyCamera() {
    auto* camera = QX_Camera::Instance();
    if (!camera) return;
    const int motor = static_cast<int>(eCameraAni::Fighting_FishGroggy);
    camera->SetCameraControllerAnchorOffset(motor, 0.0f, 3.0f, 3.0f);
    camera->SetCameraControllerAnchor(motor, fishParent.get());
    camera->CameraControllerMotos(motor, true, 0.2f);
    // The shot ends by itself after fishGroggyCameraTime, unless CancelInvokeFishGroggyCamera
    // comes first.
    Invoke("StopFishGroggyCamera", fishGroggyCameraTime);
}

void RC_InGame_Ui::StopFishGroggyCamera() {
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::Fighting, true, 0.2f);
}

void RC_InGame_Ui::CancelInvokeFishGroggyCamera() {
    // Without the cancel, the timer would switch to the fighting camera once more later, possibly
    // over another shot. The switch it would have made is done right here instead.
    CancelInvoke("StopFishGroggyCamera");
    StopFishGroggyCamera();
}

void RC_InGame_Ui::SetFightingCamera(float speed) {
    auto* camera = QX_Camera::Instance();
    if (!camera) return;
    const int motor = static_cast<int>(eCameraAni::Fighting);
    camera->SetCameraControllerOffset(motor, -0.21f, 2.45f, 1.08f);
    camera->SetCameraControllerTargetOffset(motor, 0.0f, -2.51f, 0.0f);
    camera->CameraControllerMotos(motor, true, speed);
}

// ---------------------------------------------------------------- predation hand-over

void RC_InGame_Ui::SetPredationCameraMove() {
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::Predation, true, 0.3f);
    // The hand-over is a chain of timers: the predation shot, 0.2 seconds later the flash and the
    // top view, and 0.1 seconds after that the InvokeCameraPredationMoveComplete step.
    Invoke("SetPredationTopViewCamera", 0.2f);
}

void RC_InGame_Ui::SetPredationTopViewCamera() {
    ShowWhiteFade(*this);
    // The fish's last sideways move picks the side of the top view: after a move to the left the R
    // view is used, otherwise, or without a fish, the L view.
    const bool left = fish && fish->isBeforeMoveLeft;
    if (auto* camera = QX_Camera::Instance())
        camera->CameraControllerMotos(left ? eCameraAni::Predation_topViewR : eCameraAni::Predation_topViewL, true,
                                      0.1f);
    SetStepTask(eStepTaskType::InvokeCameraPredationMoveComplete, 0.1f);
}

void RC_InGame_Ui::ApplyPredatorFishData() {
    // The comparison protects the predator: if it is already the page's fish, a second call must
    // not destroy it and send it to the pool.
    if (fish && fish.get() != predatorFish.get()) {
        // The prey leaves the fight: its model goes back to the fish pool.
        engine::Transform& prey = fish->transform();
        // The transform was fetched beforehand because the fish component is not to be used once
        // it is destroyed; the pool needs only the transform.
        engine::Destroy(fish.get());
        Skerry::QX_PoolManager::Instance()->DeSpawn(Skerry::QX_PoolManager::ePoolMgrCategory::Fish, &prey, 0.0f);
    }
    // The data changes over first, because the new fish takes its table row from it below.
    if (Data().fishData) Data().fishData->ApplyPredatorFishData();
    // Fish, transform and parent change together, so that the camera, the brake arrow and the
    // damage all refer to the predator from now on.
    fish = predatorFish;
    fishTransform = predatorFishTransform;
    fishParent = predatorParent;
    if (fish) {
        if (Data().fishData) fish->tbFish = Data().fishData->tbFish;
        fish->fishParent = fishParent;
        fish->SetFishMouthObj();
    }
}

} // namespace Rivercast
