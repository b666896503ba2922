/*
 * Drives the line tension of the fight and what hangs on it: losing the fish, the fever gauge, the
 * damage lines and the final pin with its combo. Init binds the page and reads the tuning,
 * SetActive(true) starts the gauge at half, and UpdateTension then moves nowTensionValue each
 * frame, checks both ends and draws the bar. CheckFinalPin judges the same value, lowers it,
 * starts a cooldown that UpdateTension counts down, and deals damage to the fish. The combo count
 * feeds back into the bar's colour and the position of the damage lines.
 */
#include "fishing/hud/RC_InGameTension.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "data/TableData.h"
#include "data/tables/tb_FinalPinCombo.h"
#include "data/tables/tb_FinalPinInfo.h"
#include "data/tables/tb_Stage.h"
#include "data/tables/tb_TensionDamage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/InGame_Tension_EffectFinalPin.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "player/PlayerData.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

using Skerry::QX_Define;
using Skerry::QX_Enum;
using eGlobal = QX_Enum::eGlobal;
using eFinalPinResult = QX_Enum::eFinalPinResult;
using eFishAbilityType = QX_Enum::eFishAbilityType;
using eAbilityType = QX_Enum::eAbilityType;

using Skerry::SetShown;

namespace {

// Tutorial step conditions the gauge pauses its rules for.
constexpr int kConditionUp5thDamagePin = 7;
constexpr int kConditionDown1stDamagePin = 8;
// This condition and the next are reported to the tutorial; the two above are compared with the
// condition it is waiting for.
constexpr int kConditionTensionCombo = 10;
constexpr int kConditionTensionLimit = 100;

void PlayEffect(QX_Enum::eSound sound) { Skerry::QX_Sound::Instance().PlayEffect(sound); }

} // namespace

// Invoke and CancelInvoke find these methods by name, so the strings must match the ones used
// further down.
void RC_InGameTension::Awake() {
    RegisterMethod("UnCheckDamageLineEffect", &RC_InGameTension::UnCheckDamageLineEffect);
    RegisterMethod("InitFinalPinResult", &RC_InGameTension::InitFinalPinResult);
    RegisterMethod("CheckTutorialConditionForTensionCombo", &RC_InGameTension::CheckTutorialConditionForTensionCombo);
}

// ---- fight inputs ----

bool RC_InGameTension::IsFishDie() const { return inGame && inGame->fish && inGame->fish->IsDie(); }

// Without fish data an ability counts as 0, which leaves the factors built from it neutral.
float RC_InGameTension::FishAbility(eFishAbilityType kind) const {
    const auto& data = Skerry::QX_DataManager::Instance().fishData;
    return data ? data->GetTotalFishAbility(kind) : 0.0f;
}

float RC_InGameTension::PlayerAbility(eAbilityType kind) const {
    return inGame ? inGame->GetTotalPlayerAbility(kind) : 0.0f;
}

float RC_InGameTension::Global(eGlobal key) { return Skerry::QX_App::Instance()->GetGlobal(key); }

// Copies the values into tuning_ so the frame code need not look them up. A changed global takes
// effect at the next Init.
void RC_InGameTension::ReadTuning() {
    auto& t = tuning_;
    t.upSpeed = Global(eGlobal::DEFAULT_TENSION_UP_SPEED);
    t.downSpeed = Global(eGlobal::DEFAULT_TENSION_DOWN_SPEED);
    t.minUpSpeed = Global(eGlobal::MIN_TENSION_UP_SPEED);
    t.maxUpSpeed = Global(eGlobal::MAX_TENSION_UP_SPEED);
    t.failMaxRate = Global(eGlobal::FAIL_MAX_TENSION_RATE);
    t.failMaxDelay = Global(eGlobal::FAIL_MAX_TENSION_DELAY_TIME);
    t.failMinDelay = Global(eGlobal::FAIL_MIN_TENSION_DELAY_TIME);
    t.jumpingUp = Global(eGlobal::TENSION_UP_FOR_FISH_EVENT_JUMPING);
    t.runawayRate = Global(eGlobal::TENSION_RATE_FOR_FISH_EVENT_RUNAWAY);
    t.holdUpSpeed = Global(eGlobal::HOLD_EVENT_TENSION_UP_SPEED);
    t.holdDownSpeed = Global(eGlobal::HOLD_EVENT_TENSION_DOWN_SPEED);
    t.maxNormalTension = Global(eGlobal::MAX_NORMAL_TENSION);
    t.normalAmountForFever = Global(eGlobal::NORMAL_TENSION_AMOUNT_FOR_FEVER);
    t.highAmountForFever = Global(eGlobal::HIGH_TENSION_AMOUNT_FOR_FEVER);
    t.normalFeverInc = Global(eGlobal::NORMAL_FEVER_DEFAULT_INC);
    t.highFeverInc = Global(eGlobal::HIGH_FEVER_DEFAULT_INC);
    t.limitMaxFishDamage = Global(eGlobal::LIMIT_MAX_FISH_DAMAGE);
}

bool RC_InGameTension::IsTutorialType() const {
    return Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::Tutorial;
}

namespace {
TutorialManager* Tutorial() { return TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr; }
} // namespace

// Returns 0 when no step is waiting, which matches none of the conditions compared in
// UpdateTension.
int RC_InGameTension::TutorialNextCondition() const {
    auto* tutorial = Tutorial();
    if (!tutorial || !tutorial->nextTbTutorialChapter) return 0;
    return tutorial->nextTbTutorialChapter->NextStepConditionType;
}

namespace {
const FishEventData* Events() { return Skerry::QX_DataManager::Instance().fishEventData.get(); }
bool IsEvent(eFishEventType type) {
    const auto* events = Events();
    return events && events->IsFishEventType(type);
}
} // namespace

// ---- rules on their own ----

float RC_InGameTension::SafeFill(float value, float maximum) {
    // Guards the division, and the NaN test comes before the clamp because a clamp would let NaN
    // through. 150 of 100 gives 1, and -1 of 100 gives 0.
    if (maximum == 0.0f) return 0.0f;
    const float fill = value / maximum;
    if (std::isnan(fill)) return 0.0f;
    return std::clamp(fill, 0.0f, 1.0f);
}

float RC_InGameTension::ReelRiseSpeed(float defaultSpeed, float fishStr, float playerStr, float minSpeed,
                                      float maxSpeed) {
    // Each point of strength the fish has over the player adds one percent: a default of 20 with
    // strengths 150 and 100 gives 20 * 1.5 = 30, which is then held between minSpeed and maxSpeed.
    float speed = defaultSpeed * ((fishStr - playerStr) / 100.0f + 1.0f);
    if (speed < minSpeed) speed = minSpeed;
    else if (speed > maxSpeed) speed = maxSpeed;
    return speed;
}

bool RC_InGameTension::IsWarningFill(float fill) {
    // The upper zone leaves out exactly 1, while the lower one includes 0.
    return (fill >= 0.0f && fill <= 0.2f) || (fill >= 0.8f && fill < 1.0f);
}

float RC_InGameTension::GetTensionBarFillAmount() const {
    // With a bar present this is the fill last drawn, which can lag behind nowTensionValue until
    // SetTensionBar runs again.
    if (tensionBar) return tensionBar->fillAmount();
    return SafeFill(nowTensionValue, G_MAX_TENSION);
}

// ---- set-up and showing ----

void RC_InGameTension::Init(engine::Ref<RC_InGame_Ui> page) {
    // Binding, line visibility and the mark colours are handled once. The colours must be saved
    // here, before SetActive makes the marks see-through, or the laid-out ones would be lost.
    if (!bound_) {
        bound_ = true;
        inGame = page;
        if (inGame) inGame->SetFrameActor(eInGameFrameOrder::Tension, *this);
        G_MAX_TENSION = Global(eGlobal::MAX_TENSION);
        const int lineCount = TableData::Instance().GetTbTensionDamageLineCount();
        for (std::size_t i = 0; i < tensionDamageBaseLine.size(); ++i)
            SetShown(tensionDamageBaseLine[i], static_cast<int>(i) < lineCount);
        for (std::size_t i = 0; i < tensionDamageLine.size(); ++i)
            SetShown(tensionDamageLine[i], static_cast<int>(i) < lineCount);
        if (static_cast<int>(tensionDamageBaseLine.size()) < lineCount)
            engine::Log::Warning("RC_InGameTension: " + std::to_string(lineCount) + " damage lines in the table, " +
                                 std::to_string(tensionDamageBaseLine.size()) + " laid out; the rest are not drawn");
        if (imageHigh) textTensionColor[0] = imageHigh->color;
        if (imageLow) textTensionColor[1] = imageLow->color;
        for (auto& obj : finalPinResultObj) SetShown(obj, false);
    }
    // From here on the work is repeated at each Init: fresh tuning, one new log message allowed
    // per kind of table problem, and a cleared final pin.
    ReadTuning();
    loggedPinGroup_ = false;
    loggedPinJudge_ = false;
    loggedStackBoost_ = false;
    ResetFinalPin();
}

void RC_InGameTension::SetActive(bool active, bool isFeverReset) {
    isActive = active;
    SetShown(gaugeObject, active);
    // Comes before the early return, so fever can also be reset while the gauge is being hidden.
    if (isFeverReset) {
        nowFeverValue = 0.0f;
        totalNormalTensionUpValue = 0.0f;
        totalHighTensionUpValue = 0.0f;
        isFeverReady = false;
    }
    if (finalPinEffect) finalPinEffect->Init();
    if (!active) return;
    barMoveDirect = -1;
    // Set before the bar is drawn and the next damage line is looked up, since both read it. At
    // half, the bar is outside both warning zones, so drawing it also ends a warning left over
    // from before.
    nowTensionValue = G_MAX_TENSION * 0.5f;
    tensionFail = false;
    tensionHighFlowTime = 0.0f;
    tensionLowFlowTime = 0.0f;
    // The marks start see-through; each takes its laid-out colour (kept in
    // textTensionColor) when the bar enters its zone.
    for (std::size_t i = 0; i < textTensionColor.size(); ++i) {
        engine::Color clear = textTensionColor[i];
        clear.a = 0.0f;
        if (const auto& mark = i == 0 ? imageHigh : imageLow) mark->color = clear;
    }
    SetTensionBar();
    if (inGame) {
        inGame->checkedTensionDamageArr = -1;
        inGame->nextTensionDamageArr = inGame->GetNextTensionDamageArr(nowTensionValue);
    }
    for (auto& line : tensionDamageLine) SetShown(line, false);
}

void RC_InGameTension::InitFever() {
    nowFeverValue = 0.0f;
    totalNormalTensionUpValue = 0.0f;
    totalHighTensionUpValue = 0.0f;
}

// ---- per frame ----

void RC_InGameTension::FrameUpdate() { UpdateTension(engine::Time::deltaTime()); }

// Works in a fixed order: move the tension, count down the final pin, check the lower end, draw.
// The upper end is checked within the move. Both ends have to be held for a delay before the fish
// is lost, so a short touch is forgiven. An inactive gauge does nothing, its cooldown included.
void RC_InGameTension::UpdateTension(float dt) {
    if (!isActive) return;
    const bool fishDie = IsFishDie();
    if (barMoveDirect == 1) {
        float speed = ReelRiseSpeed(tuning_.upSpeed, FishAbility(eFishAbilityType::Str),
                                    PlayerAbility(eAbilityType::Str), tuning_.minUpSpeed, tuning_.maxUpSpeed);
        // While the tutorial waits for this step, fish events do not alter the rise.
        const bool skipEvents = IsTutorialType() && TutorialNextCondition() == kConditionDown1stDamagePin;
        if (!skipEvents) {
            if (IsEvent(eFishEventType::Jumping)) {
                // The events are tested in order and the first match decides. With jumpingUp at
                // 0.5, a jump raises the speed by half.
                speed *= 1.0f + tuning_.jumpingUp;
            } else if (IsEvent(eFishEventType::Reverse)) {
                // The tension is about to move against the reel, so the line it will meet next has
                // to be looked up again.
                if (inGame) inGame->nextTensionDamageArr = inGame->GetNextTensionDamageArr(nowTensionValue);
                speed = -speed;
            } else if (IsEvent(eFishEventType::Runaway)) {
                // A runawayRate of 0.25 leaves three quarters of the speed.
                speed -= speed * tuning_.runawayRate;
            } else if (IsEvent(eFishEventType::Hold)) {
                speed = tuning_.holdUpSpeed;
            }
        }
        if (fishDie) {
            // With a dead fish the bar only trembles; reeling adds neither tension nor fever.
            SetTensionBarShake(eTensionBarShakeType::Die, dt);
        } else {
            SetTensionBarShake(IsEvent(eFishEventType::Hold) ? eTensionBarShakeType::Hold : eTensionBarShakeType::Normal,
                               dt);
            const float amount = speed * dt;
            addTensionUpValue = amount;
            nowTensionValue += amount;
            CheckTotalTensionValueForFever(true, amount);
        }
        // The value may pass the maximum by failMaxRate: 100 with a rate of 0.1 gives 110. It is
        // held there while the delay runs, and one rising frame below the limit starts the delay
        // again.
        const float limit = G_MAX_TENSION * (1.0f + tuning_.failMaxRate);
        if (nowTensionValue >= limit) {
            nowTensionValue = limit;
            tensionHighFlowTime += dt;
            if (tensionHighFlowTime >= tuning_.failMaxDelay) SetFail(G_MAX_TENSION);
        } else {
            tensionHighFlowTime = 0.0f;
        }
    } else {
        float speed = tuning_.downSpeed;
        if (fishDie) {
            // A dead fish lets the line slacken at 70 percent of the usual speed, and this case
            // comes before the events.
            speed *= 0.7f;
        } else if (IsEvent(eFishEventType::Reverse)) {
            if (inGame) inGame->nextTensionDamageArr = inGame->GetNextTensionDamageArr(nowTensionValue);
            speed = -speed;
        } else if (IsEvent(eFishEventType::Hold)) {
            speed *= 1.0f + tuning_.holdDownSpeed;
        }
        // While the tutorial waits for this step, letting go does not lower the tension.
        const bool hold = IsTutorialType() && TutorialNextCondition() == kConditionUp5thDamagePin;
        if (!hold) {
            // During a jump or a runaway the released line trembles around its level instead of
            // falling.
            if (IsEvent(eFishEventType::Jumping) || IsEvent(eFishEventType::Runaway))
                SetTensionBarShake(eTensionBarShakeType::Hold, dt);
            else
                nowTensionValue -= speed * dt;
        }
        // Any frame below the limit restarts the upper delay, a released one too.
        if (nowTensionValue < G_MAX_TENSION * (1.0f + tuning_.failMaxRate)) tensionHighFlowTime = 0.0f;
    }

    if (finalPinCoolTime > 0.0f) {
        finalPinCoolTime -= dt;
        if (finalPinCoolTime <= 0.0f) {
            finalPinCoolTime = 0.0f;
            SetActiveFinalPinMoveEffect(false);
        }
    }
    // Drawn after the countdown, so the bar shows what is left in this frame.
    SetFinalPinBar(false);

    if (!tensionFail) {
        if (nowTensionValue <= 0.0f) {
            nowTensionValue = 0.0f;
            tensionLowFlowTime += dt;
            // The value -1 draws as an empty bar, since SafeFill clamps it.
            if (tensionLowFlowTime >= tuning_.failMinDelay) SetFail(-1.0f);
        } else {
            tensionLowFlowTime = 0.0f;
        }
    }
    // A lost fish keeps the warning off: redrawing the bar at the failing
    // value would switch it on again for the escape.
    if (tensionFail) return;

    SetTensionBar();
    if (gaugeObject && gaugeObject->activeSelf())
        for (auto& pin : pinAni)
            if (pin) pin->SetInteger(QX_Define::PIN_ACTION, -1);
}

void RC_InGameTension::SetTensionBar() {
    const float fill = SafeFill(nowTensionValue, G_MAX_TENSION);
    if (tensionBar) tensionBar->SetFillAmount(fill);
    if (!inGame) return;
    // The page's warning is switched only when the bar enters or leaves a zone, not on each frame
    // spent inside it. The mark's colour is not taken back on leaving; the next SetActive(true)
    // does that.
    if (IsWarningFill(fill)) {
        if (!inGame->IsWarningEffectActive()) inGame->SetWarningEffect(true);
        if (fill > 0.0f && fill <= 0.2f && imageLow) imageLow->color = textTensionColor[1];
        if (fill >= 0.8f && fill < 1.0f && imageHigh) imageHigh->color = textTensionColor[0];
    } else if (inGame->IsWarningEffectActive()) {
        inGame->SetWarningEffect(false);
    }
}

// Adds a tremor to the real tension, not just to the drawing, so it counts towards both limits.
// The direction turns after a little more than 0.1 s. Normal moves a fixed 2 units a call, while
// the other types move with time: 4 units for a frame of 0.02 s.
void RC_InGameTension::SetTensionBarShake(eTensionBarShakeType type, float dt) {
    tensionBarShakeTime += dt;
    if (tensionBarShakeTime > 0.1f) {
        tensionBarShakeTime = 0.0f;
        isTensionBarPlusShake = !isTensionBarPlusShake;
    }
    const float step = type == eTensionBarShakeType::Normal ? 2.0f : 200.0f * dt;
    nowTensionValue += isTensionBarPlusShake ? step : -step;
}

void RC_InGameTension::SetFail(float tension) {
    auto* tutorial = Tutorial();
    const bool tutorialType = IsTutorialType();
    // In the tutorial, apart from chapter index 3, the fish is not lost: the gauge returns to
    // half, both delays restart and the tutorial is told that a limit was reached.
    if (tutorialType && !(tutorial && tutorial->nowChapterIndex == 3)) {
        nowTensionValue = G_MAX_TENSION * 0.5f;
        tensionHighFlowTime = 0.0f;
        tensionLowFlowTime = 0.0f;
        if (tutorial) tutorial->CheckTutorialCondition(kConditionTensionLimit, 1);
        return;
    }
    nowTensionValue = tension;
    // Set before the page changes status, so code reached from there already finds the fish lost;
    // AddFeverValue, for one, then ignores further changes.
    tensionFail = true;
    if (!inGame) return;
    inGame->SetWarningEffect(false);
    inGame->SetStatus(eInGameStatus::Fish_escape);
    if (!tutorialType) SetEscapePartnerNotice();
}

void RC_InGameTension::ImpactShake(float strength) {
    if (auto* camera = Skerry::QX_Camera::Instance()) camera->SetImpactShake(strength);
}

void RC_InGameTension::SetEscapePartnerNotice() {
    if (inGame) inGame->SetFishEscapePartnerNotice(true);
}

// ---- fever ----

void RC_InGameTension::CheckTotalTensionValueForFever(bool isTensionUp, float amount) {
    if (!isTensionUp) return;
    // Player bonus and fish reduction are shares: 0.2 against 0.1 gives a factor of 1.1.
    const float normalFactor =
        PlayerAbility(eAbilityType::NormalFeverInc) - FishAbility(eFishAbilityType::NormalFeverDec) + 1.0f;
    if (nowTensionValue <= tuning_.maxNormalTension) {
        totalNormalTensionUpValue += amount;
        if (totalNormalTensionUpValue >= tuning_.normalAmountForFever) {
            // The total starts again from 0 and the excess is dropped: with a threshold of 50,
            // going from 48 to 52 adds fever once and does not carry 2 over.
            totalNormalTensionUpValue = 0.0f;
            AddFeverValue(tuning_.normalFeverInc * normalFactor);
        }
    } else {
        totalHighTensionUpValue += amount;
        if (totalHighTensionUpValue >= tuning_.highAmountForFever) {
            totalHighTensionUpValue = 0.0f;
            const float highFactor =
                PlayerAbility(eAbilityType::HighFeverInc) - FishAbility(eFishAbilityType::HighFeverDec) + 1.0f;
            // Above normal tension both factors apply: 1.1 and 1.3 multiply the increase by 1.43.
            AddFeverValue(tuning_.highFeverInc * normalFactor * highFactor);
        }
    }
}

void RC_InGameTension::AddFeverValue(float add) {
    if (add == 0.0f) return;
    // A full gauge refuses more but still accepts a negative amount.
    if (add > 0.0f && nowFeverValue >= QX_Define::MAX_FEVER) return;
    if (IsFishDie() || tensionFail) return;
    nowFeverValue += add;
    if (nowFeverValue >= QX_Define::MAX_FEVER) {
        nowFeverValue = QX_Define::MAX_FEVER;
    } else {
        isFeverReady = false;
        if (nowFeverValue < 0.0f) nowFeverValue = 0.0f;
    }
    // Called after clamping, so the partner's skills are checked against a value between 0 and
    // MAX_FEVER.
    if (inGame && inGame->partnerInfo) inGame->partnerInfo->CheckActiveSkillForFever(nowFeverValue);
}

void RC_InGameTension::OnBtnActiveFever() {
    // The fever phase is not offered: the control only empties the gauge.
    nowFeverValue = 0.0f;
}

// ---- damage-line display ----

void RC_InGameTension::CheckedDamageLineEffect(int index) {
    // The pending timer hides whichever line is stored when it fires. Left running, it would put
    // out the new line before its 0.2 s are over, so it is cancelled along with hiding the old
    // line.
    if (arrCheckedDamageLine >= 0 && arrCheckedDamageLine != index &&
        arrCheckedDamageLine < static_cast<int>(tensionDamageLine.size())) {
        auto& previous = tensionDamageLine[arrCheckedDamageLine];
        if (previous && previous->activeSelf()) {
            CancelInvoke("UnCheckDamageLineEffect");
            previous->SetActive(false);
        }
    }
    arrCheckedDamageLine = index;
    if (index >= 0 && index < static_cast<int>(tensionDamageLine.size())) SetShown(tensionDamageLine[index], true);
    Invoke("UnCheckDamageLineEffect", 0.2f);
}

void RC_InGameTension::UnCheckDamageLineEffect() {
    if (arrCheckedDamageLine >= 0 && arrCheckedDamageLine < static_cast<int>(tensionDamageLine.size()))
        SetShown(tensionDamageLine[arrCheckedDamageLine], false);
}

// Collects stacks for the next Perfect final pin, which turns them into extra damage and sets the
// count back to 0.
void RC_InGameTension::AddDamageLineStackCount() {
    ++damageLineStackCount;
    SetTextDamageLineStackCount();
    if (stackEffect) stackEffect->Play("fx_stack_on");
}

void RC_InGameTension::SetDamageLineStackCount(int count) {
    damageLineStackCount = count;
    SetTextDamageLineStackCount();
}

void RC_InGameTension::SetTextDamageLineStackCount() {
    if (textDamageLineStackCount) textDamageLineStackCount->text = std::to_string(damageLineStackCount);
}

// ---- final pin and combo ----

void RC_InGameTension::ResetFinalPin() {
    std::vector<std::shared_ptr<tb_FinalPinInfoEx>> rows;
    if (const auto stage = Skerry::QX_DataManager::Instance().playerData
                               ? Skerry::QX_DataManager::Instance().playerData->GetTbStage()
                               : nullptr)
        rows = TableData::Instance().GetTbFinalPinInfo(stage->FinalFinGroupMatch);
    // The marks show where the bands of rows 2 to 4 begin; a group with fewer
    // rows leaves the rest of the marks where they are.
    for (std::size_t k = 0; k < finalPinResultRange.size(); ++k) {
        if (k + 1 < rows.size()) {
            // Mark k belongs to row k + 1, since the first row needs none. The fill is the part
            // above the band's start: a MinRange of 0.7 gives 0.3.
            if (finalPinResultRange[k]) finalPinResultRange[k]->SetFillAmount(1.0f - rows[k + 1]->MinRange);
        } else if (!loggedPinGroup_) {
            loggedPinGroup_ = true;
            engine::Log::Warning("RC_InGameTension: the final-pin group has " + std::to_string(rows.size()) +
                                 " rows; the band marks need 4");
        }
    }
    // Forgetting the band keeps the full bar set on the next line, because SetFinalPinBar(false)
    // draws nothing without one.
    tbFinalPinInfo.reset();
    if (finalPinBar) finalPinBar->SetFillAmount(1.0f);
    SetActiveFinalPinMoveEffect(false);
    // A count of 0 also clears the stacks and puts the high combo effect away.
    SetComboCount(0);
    SetActiveTextStackInfoObj(true);
    finalPinCoolTime = 0.0f;
    finalPinResetTime = 0.0f;
    if (finalPinResetTimeBar) finalPinResetTimeBar->SetFillAmount(0.0f);
}

// Judges the current tension against the stage's bands. A press during the cooldown, without a
// stage or in a band with result None costs nothing. Otherwise the tension drops, the cooldown
// starts, and the result decides the combo, the sound and the damage before it is shown.
void RC_InGameTension::CheckFinalPin() {
    if (finalPinCoolTime > 0.0f) return;
    const auto& data = Skerry::QX_DataManager::Instance();
    const auto stage = data.playerData ? data.playerData->GetTbStage() : nullptr;
    if (!stage) return;
    std::shared_ptr<tb_FinalPinInfoEx> band;
    try {
        // Not clamped: with the tension held at 110 of 100, the share looked up is 1.1.
        const float share = G_MAX_TENSION == 0.0f ? 0.0f : nowTensionValue / G_MAX_TENSION;
        band = TableData::Instance().GetTbFinalPinInfo(stage->FinalFinGroupMatch, share);
    } catch (const std::exception& e) {
        // A group without rows cannot be judged: the fight goes on without it.
        if (!loggedPinJudge_) {
            loggedPinJudge_ = true;
            engine::Log::Error(std::string("RC_InGameTension: no final pin: ") + e.what());
        }
        return;
    }
    tbFinalPinInfo = band;
    const auto result = static_cast<eFinalPinResult>(band->Result);
    if (result == eFinalPinResult::None) return;

    // Also applies to a Miss: a tension of 80 with a rate of 0.25 falls to 60.
    nowTensionValue -= nowTensionValue * band->TensionDecRate;
    finalPinCoolTime = band->CoolTime;
    SetActiveFinalPinMoveEffect(true);

    auto* fish = inGame && inGame->fish ? inGame->fish.get() : nullptr;
    float damage = fish ? fish->GetNormalDamage() * band->PinDamageMultiple : 0.0f;
    switch (result) {
    case eFinalPinResult::Miss:
        SetComboCount(0);
        PlayEffect(QX_Enum::eSound::FX_UI_Pin_Miss);
        break;
    case eFinalPinResult::Perfect: {
        PlayEffect(QX_Enum::eSound::FX_UI_Pin_Perfect);
        ImpactShake(0.3f);
        // Raised before the row is read, so in normal play the first Perfect after a reset uses
        // the row for a combo of 1.
        AddComboCount();
        // A missing combo row counts as no bonus and no reset time.
        const auto combo = TableData::Instance().GetTbFinalPinCombo(comboCount);
        float boost = 0.0f;
        try {
            // Must be read before the stack count is set to 0 below. If the lookup throws, the
            // boost stays 0 and the hit is still dealt.
            boost = TableData::Instance().GetTbStackBoostInfoDamageIncRate(damageLineStackCount);
        } catch (const std::exception& e) {
            if (!loggedStackBoost_) {
                loggedStackBoost_ = true;
                engine::Log::Error(std::string("RC_InGameTension: no stack boost: ") + e.what());
            }
        }
        // The bonuses are added together before multiplying: a boost of 0.3 and a combo bonus of
        // 0.2 give 1.5 times the damage.
        damage *= boost + (combo ? combo->FinalPinDamageInc : 0.0f) + 1.0f;
        SetDamageLineStackCount(0);
        finalPinResetTime = maxFinalPinResetTime = combo ? static_cast<float>(combo->FinalPinResetTime) : 0.0f;
        if (finalPinResetTimeBar) finalPinResetTimeBar->SetFillAmount(0.0f);
        if (finalPinEffect) finalPinEffect->PlayTouchEffect();
        break;
    }
    case eFinalPinResult::Cool: PlayEffect(QX_Enum::eSound::FX_UI_Pin_Cool); break;
    default: break;
    }

    if (damage > 0.0f && fish) {
        const float eventShare = Events() ? Events()->GetFishEventAbility(eFishAbilityType::FinalPinDamageDec) : 0.0f;
        // The event enlarges the fish's own reduction and does nothing without one. A player bonus
        // of 0.1, a fish reduction of 0.2 and an event share of 0.5 give 1.1 * (1 - 0.2 * 1.5) =
        // 0.77.
        damage *= (PlayerAbility(eAbilityType::FinalPinDamageInc) + 1.0f) *
                  (1.0f - FishAbility(eFishAbilityType::FinalPinDamageDec) * (eventShare + 1.0f));
    }
    // A reduction beyond the whole hit leaves nothing to deal: a hit never heals.
    if (damage > 0.0f && fish) {
        const float maxHp = static_cast<float>(fish->maxHp);
        if (inGame && inGame->fishInfo) inGame->fishInfo->SetDamageEffect(maxHp, std::trunc(damage), 0.0f, true);
        // Negative because it is added to the fish's health. One hit takes at most a set share:
        // 350 damage on 1000 health with a limit of 0.2 becomes -200. The number passed for
        // display is taken before this cap.
        fish->addHp = -std::min(damage, maxHp * tuning_.limitMaxFishDamage);
        fish->AddFishHpNew();
    }
    SetFinalPinResult(result);
}

void RC_InGameTension::SetComboCount(int count) {
    // Auto play holds the combo at 0, so even a Perfect takes the reset path below.
    if (Skerry::QX_DataManager::Instance().CheckAutoPlay()) count = 0;
    comboCount = count;
    if (count <= 0) {
        displayComboCount = 0;
        if (highComboEffect) highComboEffect->SetActive(false, true);
    } else {
        // Counts Perfects in a row for display and is not capped by the table, unlike comboCount.
        // With 5 rows, the sixth Perfect leaves comboCount at 5 while the text reads 6.
        ++displayComboCount;
        if (comboCountEffect) comboCountEffect->Play("text_combo");
    }
    if (textComboCount) textComboCount->text = std::to_string(displayComboCount);
    if (highComboEffect) highComboEffect->SetCombo(displayComboCount);

    const int rows = TableData::Instance().GetFinalPinComboCount();
    // Capped before the colour and the line positions are chosen, so these stay at the last step
    // of the table during a longer run.
    if (comboCount > rows) comboCount = rows;
    SetTensionBarColor(comboCount);
    SetDamageLinePosition(comboCount);
    if (inGame) inGame->SetMovingTensionDamageLine(comboCount);
    if (comboCount == 0) {
        if (finalPinResetTimeBar) finalPinResetTimeBar->SetFillAmount(0.0f);
        finalPinResetTime = 0.0f;
        SetDamageLineStackCount(0);
    }
}

void RC_InGameTension::AddComboCount() {
    SetComboCount(comboCount + 1);
    // The tutorial hears of the combo 0.2 s later, through the method registered in Awake.
    Invoke("CheckTutorialConditionForTensionCombo", 0.2f);
}

void RC_InGameTension::CheckTutorialConditionForTensionCombo() {
    if (auto* tutorial = Tutorial()) tutorial->CheckTutorialCondition(kConditionTensionCombo, 1);
}

void RC_InGameTension::SetFinalPinResult(eFinalPinResult result) {
    if (!tbFinalPinInfo || static_cast<eFinalPinResult>(tbFinalPinInfo->Result) == eFinalPinResult::None) return;
    // Drops the timer of an earlier result, which would otherwise hide this one too soon, and
    // clears the earlier label at once.
    CancelInvoke("InitFinalPinResult");
    InitFinalPinResult();
    const auto i = static_cast<std::size_t>(result);
    if (i < finalPinResultObj.size()) SetShown(finalPinResultObj[i], true);
    Invoke("InitFinalPinResult", QX_Define::FINAL_PIN_RESULT_VIEW_TIME);
    // Has to follow InitFinalPinResult, which shows the stack text again. The text stays hidden
    // until the timer ends the result.
    SetActiveTextStackInfoObj(false);
}

void RC_InGameTension::InitFinalPinResult() {
    for (auto& obj : finalPinResultObj) SetShown(obj, false);
    SetActiveTextStackInfoObj(true);
}

void RC_InGameTension::SetFinalPinBar(bool isFull) {
    if (!finalPinBar) return;
    if (isFull) {
        finalPinBar->SetFillAmount(1.0f);
        return;
    }
    // Until a band has been judged there is nothing to draw.
    if (!tbFinalPinInfo) return;
    // The bar fills as the cooldown runs out: with 0.5 s left of 2 s it is at 0.75, and the moving
    // effect sits at x = 0.75 * 140 = 105.
    const float fill = SafeFill(tbFinalPinInfo->CoolTime - finalPinCoolTime, tbFinalPinInfo->CoolTime);
    finalPinBar->SetFillAmount(fill);
    if (finalPinBarMoveEffect) {
        auto& t = finalPinBarMoveEffect->transform();
        auto p = t.localPosition();
        t.SetLocalPosition({fill * 140.0f, p.y, 0.0f});
    }
}

void RC_InGameTension::SetFinalPinResetTimeBar(float time, bool /*isFull*/) {
    // With a maximum of 0, as after a Perfect without a combo row, SafeFill leaves the bar empty.
    if (finalPinResetTimeBar) finalPinResetTimeBar->SetFillAmount(SafeFill(time, maxFinalPinResetTime));
}

void RC_InGameTension::SetActiveFinalPinMoveEffect(bool active) { SetShown(finalPinBarMoveEffect, active); }

void RC_InGameTension::SetActiveTextStackInfoObj(bool active) { SetShown(textStackInfoObj, active); }

void RC_InGameTension::SetTensionBarColor(int step) {
    if (!tensionBar) return;
    // Steps beyond the list take its last colour, so there may be fewer colours than combo steps.
    if (step >= 0 && step < static_cast<int>(tensionBarComboColor.size()))
        tensionBar->color = tensionBarComboColor[step];
    else if (!tensionBarComboColor.empty())
        tensionBar->color = tensionBarComboColor.back();
}

// Moves the damage lines to the layout for a combo step. Row i places entry i of both line lists,
// so the base line and its lit version stay on top of each other; rows without a line object are
// skipped. The pins are animated only while the gauge is showing.
void RC_InGameTension::SetDamageLinePosition(int step) {
    const auto rows = TableData::Instance().GetTbTensionDamageList(step);
    const bool shown = gaugeObject && gaugeObject->activeSelf();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        for (auto* lines : {&tensionDamageBaseLine, &tensionDamageLine}) {
            if (i >= lines->size() || !(*lines)[i]) continue;
            auto& t = (*lines)[i]->transform();
            t.SetLocalPosition({row.LinePositionX, row.LinePositionY, 0.0f});
            t.SetLocalEulerAngles({0.0f, 0.0f, row.LineRotationZ});
        }
        if (shown && i < pinAni.size() && pinAni[i]) pinAni[i]->Play(step > 0 ? "pin_move_on" : "pin_move_off");
    }
}

} // namespace Rivercast
