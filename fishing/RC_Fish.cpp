/*
 * Drives a hooked fish, or the predator that takes it, from the bite to the catch or escape.
 * SetStatus and SetFightingEvent set up each phase by choosing a direction, a jump type and a
 * speed; ChangeDirect then either starts a jump or turns the fish and schedules its next turn.
 * FrameUpdate moves the fish sideways, lets UpdateDistance work out its depth from the reel and
 * abilities, and reports a catch or predation to the page. The parent holder carries the world
 * position and the facing, while the fish itself rests at its origin. Set-up has to run before the
 * frames, since without a holder there is no movement.
 */
#include "fishing/RC_Fish.h"

#include <cmath>
#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/ViewNode.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/TouchGesture.h"
#include "engine/motion/TweenShortcuts.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishMoveDatumPoint.h"
#include "fishing/FishRules.h"
#include "fishing/FishStatusData.h"
#include "fishing/InGameFishCalls.h"
#include "fishing/QX_Camera.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "player/PlayerData.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

namespace {

using Skerry::QX_Define;
using Skerry::QX_Enum;
using Ability = QX_Enum::eAbilityType;
using FishKind = QX_Enum::eFishAbilityType;
using GlobalKey = QX_Enum::eGlobal;

// The three lookups can give null, for example before the data is there, so callers test the
// pointer and fall back to 0 or skip the step.
FishData* Data() { return Skerry::QX_DataManager::Instance().fishData.get(); }
FishEventData* Events() { return Skerry::QX_DataManager::Instance().fishEventData.get(); }
FishStatusData* Statuses() { return Skerry::QX_DataManager::Instance().fishStatusData.get(); }

// Yaw of the holder in degrees. FrameUpdate moves the fish along the holder's forward x, so -90
// carries it to lower x, 90 to higher x, and 0 or 180 not sideways at all.
float FacingAngle(RC_Fish::eFishMoveDirect direct) {
    switch (direct) {
    case RC_Fish::eFishMoveDirect::None: return 180.0f;
    case RC_Fish::eFishMoveDirect::Left: return -90.0f;
    case RC_Fish::eFishMoveDirect::Right: return 90.0f;
    default: return 0.0f;
    }
}

} // namespace

// Invoke and CancelInvoke name these methods by text, so the strings here must match the ones used
// in ChangeDirect and SetFightingEvent.
RC_Fish::RC_Fish() {
    RegisterMethod("ChangeDirect", &RC_Fish::ChangeDirect);
    RegisterMethod("SetGroggyReelPress", &RC_Fish::SetGroggyReelPress);
}

RC_Fish::RC_Fish(const RC_Fish& other) = default;

// ---------------------------------------------------------------- set-up

void RC_Fish::Init(RC_InGame_Ui& page, bool predator) {
    inGame = &page;
    isPredator = predator;
    page.SetFrameActor(predator ? eInGameFrameOrder::PredatorFish : eInGameFrameOrder::Fish, *this);
    fishAni = gameObject().GetOrAddComponent<RC_FishAni>();
    // This flag lives in the shared fish data, not in the fish, so the last fish to be initialised
    // decides it.
    if (FishData* data = Data()) data->isPredator = predator;
}

float RC_Fish::PlayerAbility(Ability kind) const {
    const RC_InGame_Ui* page = inGame.get();
    return page ? page->GetTotalPlayerAbility(kind) : 0.0f;
}

float RC_Fish::FishAbility(FishKind kind) const {
    const FishData* data = Data();
    return data ? data->GetTotalFishAbility(kind) : 0.0f;
}

float RC_Fish::Global(GlobalKey key) const { return Skerry::QX_App::Instance()->GetGlobal(key); }

// Chapter 3 of the tutorial does not count: there the fight runs on the player's and the fish's
// abilities as in an ordinary game.
bool RC_Fish::IsTutorialFight() const {
    return Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::Tutorial &&
           TutorialManager::Instance()->nowChapterIndex != 3;
}

bool RC_Fish::IsNoDamageContest() const {
    const auto& manager = Skerry::QX_DataManager::Instance();
    return manager.inGameType == QX_Enum::eInGameType::MasterCup && manager.masterCupType == QX_Enum::eMasterCupType::URC;
}

bool RC_Fish::IsPlayerAbilityFight() const { return !IsTutorialFight() && !IsNoDamageContest(); }

// Prepares the bait fish. The holder is taken over first, because PlaceAt moves the holder, and
// the table row is read before health, model and size, which all come from it.
void RC_Fish::SetUpAtBite() {
    RC_InGame_Ui* page = inGame.get();
    FishData* data = Data();
    isReservedGroggy = false;
    if (page && page->fishParent) {
        fishParent = page->fishParent;
        transform().SetParent(fishParent.get(), false);
    }
    nowDistance = CastingDistance();
    SetFishMouthObj();

    tbFish = data ? data->tbFish : nullptr;
    maxHp = tbFish ? tbFish->Ability[static_cast<int>(FishKind::Hp)] : 0.0f;
    float startHp = maxHp;
    // On a retry the fish keeps the health stored when it escaped. If nothing is left, it gets a
    // share of its maximum: with 500 and a global of 0.3 it starts at 150. maxHp stays at the full
    // value, so health ratios still refer to the whole fish.
    if (page && page->retryCount != 0 && data) {
        startHp = static_cast<float>(data->remainFishHp);
        if (startHp <= 0.0f) startHp = maxHp * Global(GlobalKey::RETRY_FISH_HP_VALUE);
    }
    nowHp = startHp;
    isWhale = tbFish && TableExtension::IsWhale(*tbFish);
    if (fishAni && tbFish) fishAni->SetFishAni(tbFish->FishType);

    fightingFishPosY = INIT_FISH_POS_Y;
    // The distance is in metres and the position in world units, so 50 metres puts the fish at z
    // 20.
    PlaceAt({0.0f, INIT_FISH_POS_Y, nowDistance / QX_Define::CALCULATE_CASTING_FISH_POS_FOR_DISTANCE});

    float length = data ? data->serverBitingFishSize : 0.0f;
    // The order sets the priority: the table's smallest length without a server, then the
    // tutorial's fixed length, then the one for a reserved predator, and otherwise the size from
    // the server.
    if (!Skerry::QX_App::Instance()->IsConnectServer()) length = tbFish ? static_cast<float>(tbFish->MinLength) : 0.0f;
    else if (TutorialManager::Instance()->isTutorial) length = 10000.0f;
    else if (data && data->IsReservePredator) length = 8000.0f;
    BeginFight(tbFish.get(), length);
    biteJumpHeight = 3.0f;
}

void RC_Fish::SetUpAsPredator() {
    RC_InGame_Ui* page = inGame.get();
    FishData* data = Data();
    RC_Fish* prey = page ? page->fish.get() : nullptr;
    if (page && page->predatorParent) {
        fishParent = page->predatorParent;
        transform().SetParent(fishParent.get(), false);
    }
    // The predator takes over the prey's distance, so the fight goes on from where it was
    // interrupted, but it starts with full health of its own.
    nowDistance = prey ? prey->nowDistance : 0.0f;
    maxDistance = PlayerAbility(Ability::LineLength);
    const auto predatorRow = data ? data->tbPredatorFish : nullptr;
    maxHp = nowHp = predatorRow ? predatorRow->Ability[static_cast<int>(FishKind::Hp)] : 0.0f;
    isWhale = predatorRow && TableExtension::IsWhale(*predatorRow);
    if (fishAni && predatorRow) fishAni->SetFishAni(predatorRow->FishType);
    fightingFishPosY = INIT_FISH_POS_Y;

    engine::Vector3 bone{0.0f, 0.0f, 0.0f};
    if (page && page->fishParent) {
        if (engine::Transform* b = ChildNamed(*page->fishParent, "Bone004")) bone = b->position();
        else engine::Log::Warning("[RC_Fish] the prey has no \"Bone004\"");
    }
    // Starts 2 units below the usual height and just behind the prey's bone. If the bone is
    // missing, x is 0 and z is 0.1.
    PlaceAt({bone.x, INIT_FISH_POS_Y - 2.0f, bone.z + 0.1f});

    float length = data ? data->serverBitingFishSize : 0.0f;
    if (!Skerry::QX_App::Instance()->IsConnectServer()) length = predatorRow ? static_cast<float>(predatorRow->MinLength) : 0.0f;
    BeginFight(predatorRow.get(), length);
    bitePredatorJumpHeight = 3.0f;
}

// Moves the holder to the world position and clears the fish's own offset and rotation, so that
// from here on moving the holder alone moves the fish. Without a holder only the stored positions
// change.
void RC_Fish::PlaceAt(engine::Vector3 position) {
    initFishPos = fishPos = position;
    if (auto* holder = fishParent.get()) {
        holder->SetPosition(initFishPos);
        holder->SetLocalEulerAngles({0, 0, 0});
    }
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalEulerAngles({0, 0, 0});
}

// The part of the set-up shared by both kinds of fish. enableMove is what lets FrameUpdate past
// its first line, so position and data should be in place before this is called.
void RC_Fish::BeginFight(const tb_FishEx* row, float length) {
    SetFishScale(length, true);
    if (FishEventData* events = Events(); events && row) events->InitFishEvent(*row);
    if (FishStatusData* statuses = Statuses()) statuses->InitFishStatus();
    isRunAway = false;
    moveSpeed = NormalSpeed(NORMAL_MOVE_SPEED);
    isActiveFishInfo = false;
    enableMove = true;
}

// ---------------------------------------------------------------- status and events

void RC_Fish::SetStatus(eInGameStatus s) {
    status = s;
    switch (s) {
    case eInGameStatus::Bite_action:
        SetUpAtBite();
        // moveDirect has to be Jump before ChangeDirect is called; otherwise it would turn the
        // fish and schedule another turn instead of jumping. The jump type is set first too, so
        // that it is in place when the jump starts.
        moveDirect = eFishMoveDirect::Jump;
        jumpType = eJumpType::Bite;
        ChangeDirect();
        break;
    case eInGameStatus::Biting: maxDistance = PlayerAbility(Ability::LineLength); break;
    case eInGameStatus::Fighting:
        if (isPredator) CompleteBitePredatorJumpTop();
        else CompleteBiteJumpTop();
        break;
    case eInGameStatus::Fish_catch:
        Skerry::QX_Sound::Instance().PlayEffect("Jingle_Landing");
        jumpType = eJumpType::Catch;
        CommonEnding();
        break;
    case eInGameStatus::Fish_escape:
        // Only stage games keep the health for a retry. The cast drops the fraction: 37.8 is
        // stored as 37, and anything below 1 as 0, which SetUpAtBite replaces with the retry
        // share.
        if (Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::Stage)
            if (FishData* data = Data()) data->remainFishHp = static_cast<int>(nowHp);
        enableMove = false;
        jumpType = eJumpType::Escape;
        CommonEnding();
        break;
    case eInGameStatus::Landing: SetUpLanding(); break;
    case eInGameStatus::Predation:
        SetUpAsPredator();
        jumpType = eJumpType::Predation_predator;
        moveDirect = eFishMoveDirect::Jump;
        ChangeDirect();
        break;
    default: break;
    }
    // Follows every status change, including those without a case above.
    CancelInvokeSetGroggyReelPress();
}

void RC_Fish::HideFishInfo() {
    // Clearing the flag also drops a request to show the panel that FrameUpdate has not yet
    // carried out.
    isActiveFishInfo = false;
    if (RC_InGame_Ui* page = inGame.get(); page && page->fishInfo) page->fishInfo->SetActive(false);
}

// Callers set jumpType before this, because ChangeDirect starts the jump at once.
void RC_Fish::CommonEnding() {
    moveDirect = eFishMoveDirect::Jump;
    ChangeDirect();
    HideFishInfo();
}

void RC_Fish::SetFightingEvent(eFightingEvent e) {
    fightingEvent = e;
    switch (e) {
    case eFightingEvent::None:
    case eFightingEvent::Fever_end:
        moveSpeed = NormalSpeed(NORMAL_MOVE_SPEED);
        break;
    case eFightingEvent::Fever_start:
        moveSpeed = NormalSpeed(STUN_MOVE_SPEED);
        break;
    case eFightingEvent::RunAway_start:
        // Must be set before ChangeDirect, which then turns the fish to face away and stops
        // without scheduling a turn. UpdateDistance also reads it to hold the distance.
        isRunAway = true;
        HideFishInfo();
        moveSpeed = 0.0f;
        moveDirect = eFishMoveDirect::Far;
        ChangeDirect();
        break;
    case eFightingEvent::RunAway_end:
        isActiveFishInfo = true;
        // Cleared before ChangeDirect so that the timed turns start again. moveDirect is still Far
        // at this point, so the fish keeps facing away until the first timed turn, which goes
        // right.
        isRunAway = false;
        ChangeDirect();
        moveSpeed = NormalSpeed(NORMAL_MOVE_SPEED);
        // A groggy state reserved earlier is started only now, after a delay, and the reservation
        // is cleared so that it is used once.
        if (isReservedGroggy) {
            isReservedGroggy = false;
            Invoke("SetGroggyReelPress", Global(GlobalKey::FISH_EVENT_CHECK_TIME));
        }
        break;
    default: break;
    }
}

void RC_Fish::SetMoveSpeed(float speed) { moveSpeed = NormalSpeed(speed); }

// ---------------------------------------------------------------- per frame

void RC_Fish::FrameUpdate() {
    if (!enableMove) return;
    if (status == eInGameStatus::Fish_escape || status == eInGameStatus::Fail || status == eInGameStatus::Predation)
        return;
    RC_InGame_Ui* page = inGame.get();
    if (status == eInGameStatus::Landing) {
        // The landing line runs from the rod to the landed fish's mouth.
        if (engine::GameObject* mouth = fishMouthObj.get(); mouth && page)
            SetLandingLinePosition(*page, 1, mouth->transform().position());
        return;
    }
    engine::Transform* holder = fishParent.get();
    if (!holder) return;
    const float dt = engine::Time::deltaTime();

    if (moveDirect != eFishMoveDirect::Jump) {
        // While running away the fish is only drawn towards x 0, by the current speed. The limit
        // check, the damage and the distance update are all left out.
        if (fightingEvent == eFightingEvent::RunAway_start) {
            const float step = moveSpeed * dt;
            if (fishPos.x > 0.0f) fishPos.x -= step;
            else if (fishPos.x < 0.0f) fishPos.x += step;
        } else {
            const engine::Vector3 forward = holder->TransformDirection({0, 0, 1});
            // Only x is taken from the facing; the depth comes from UpdateDistance. Facing right
            // at speed 2, a frame of 0.02 s adds 0.04.
            fishPos.x += forward.x * moveSpeed * dt;
            limitFishMoveLRCheckTime += dt;
            // The side limits are tested about every 0.3 s rather than each frame. A negative side
            // sends the fish right and a positive one left; isCheckLimitX tells ChangeDirect that
            // this turn was forced.
            if (limitFishMoveLRCheckTime >= 0.3f && !isCheckLimitX && !IsDie()) {
                limitFishMoveLRCheckTime = 0.0f;
                if (FishMoveDatumPoint* cone = MoveLimit()) {
                    const int side = cone->CheckLimitPos(fishPos);
                    if (side < 0) {
                        isCheckLimitX = true;
                        moveDirect = eFishMoveDirect::Right;
                        ChangeDirect();
                    } else if (side > 0) {
                        isCheckLimitX = true;
                        moveDirect = eFishMoveDirect::Left;
                        ChangeDirect();
                    }
                }
            }
            if (const RC_InGameTension* gauge = page ? page->tensionBar.get() : nullptr)
                ApplyDamageLines(gauge->GetTensionBarFillAmount());
            UpdateDistance();
        }
        holder->SetPosition({fishPos.x, fightingFishPosY, fishPos.z});
        // A one-time request: the panel is shown only after the holder has its new position, and
        // the flag is cleared so that later frames do not show it again.
        if (isActiveFishInfo) {
            isActiveFishInfo = false;
            if (page && page->fishInfo) page->fishInfo->SetActive(true);
        }
        // Reaching the near end counts as the catch. The status test keeps it from being reported
        // again once the fish has the catch status.
        if (holder->position().z <= static_cast<float>(QX_Define::POINT_ZERO) && page &&
            status != eInGameStatus::Fish_catch)
            page->SetStatus(eInGameStatus::Fish_catch);
        if (page) {
            const engine::Vector3 at = transform().position();
            SetMoveWaterEffectPos(*page, at.x, -0.5f, at.z);
        }
        CheckPredationOrEventJump();
    } else if (jumpType == eJumpType::Normal) {
        // During an event jump the fish glides at half speed along its facing, in x and z, and y
        // is left as the holder has it. fishPos is read back so that normal movement resumes from
        // the landing place.
        const engine::Vector3 forward = holder->TransformDirection({0, 0, 1});
        const float step = moveSpeed * dt * 0.5f;
        const engine::Vector3 p = holder->position();
        holder->SetPosition({p.x + forward.x * step, p.y, p.z + forward.z * step});
        fishPos = holder->position();
    }

    if (!page) return;
    // The line is tied to the mouth every frame of the fight.
    if (engine::GameObject* mouth = fishMouthObj.get(); mouth && page->rod) page->rod->SetLineTarget(&mouth->transform());
    if (page->fishInfo) page->fishInfo->UpdateInfo();
    if (const engine::Camera* camera = engine::Camera::main()) fishScreenPos = camera->WorldToScreenPoint(holder->position());
    if (engine::Transform* target = page->CameraFightingTarget.get()) {
        // Copied from the target each frame, so a move made elsewhere is kept and not overwritten
        // by an older value.
        page->cameraFightingTargetLocalPos = target->localPosition();
        SetCameraFightingTargetMoveSpeed();
        const float width = static_cast<float>(engine::Device::screenWidth());
        const float step = dt * page->cameraFightingTargetMoveSpeed;
        // Keeps the fish in the middle band of the screen: on a width of 1000 the target moves to
        // lower x when the fish is left of 300, to higher x when it is right of 600, and rests in
        // between.
        if (fishScreenPos.x < width * 3.0f / 10.0f) page->cameraFightingTargetLocalPos.x -= step;
        else if (fishScreenPos.x > width * 6.0f / 10.0f) page->cameraFightingTargetLocalPos.x += step;
        target->SetLocalPosition(page->cameraFightingTargetLocalPos);
    }
}

// Tries the predation first and the event jump second. Both need jumpType None, so neither starts
// while another jump is under way.
void RC_Fish::CheckPredationOrEventJump() {
    RC_InGame_Ui* page = inGame.get();
    FishData* data = Data();
    FishEventData* events = Events();
    if (!page || !data) return;
    const bool predationCandidate = status == eInGameStatus::Fighting && fightingEvent == eFightingEvent::None &&
                                    !IsDie() && data->IsReservePredator && tbFish && tbFish->Rarity <= 2 &&
                                    jumpType == eJumpType::None;
    if (predationCandidate) {
        std::shared_ptr<tb_PredationInfo> info;
        try {
            const auto& player = Skerry::QX_DataManager::Instance().playerData;
            const int stage = page->tbStage ? page->tbStage->Index : 0;
            const auto radar = player ? player->GetPredatorRadar(stage) : nullptr;
            const int radarType = radar ? static_cast<int>(radar->radarType) : 0;
            info = TableData::Instance().GetPredationInfo(stage, radarType);
        } catch (const std::exception& error) {
            // Without its row the predation cannot run: the fight goes on without it.
            if (!loggedPredationError_) {
                loggedPredationError_ = true;
                engine::Log::Error(std::string("[RC_Fish] no predation this fight: ") + error.what());
            }
        }
        // A predator this client's tables do not hold cannot be spawned: no
        // predation, the fight goes on with the bait fish.
        if (info && !TableData::Instance().GetFish(page->PredatorFishIndex())) {
            if (!loggedPredationError_) {
                loggedPredationError_ = true;
                engine::Log::Error("[RC_Fish] no predation this fight: the predator fish " +
                                   std::to_string(page->PredatorFishIndex()) + " has no Fish row");
            }
            info.reset();
        }
        // With HpCondition 30 and a maximum of 500, the predator comes once health is 150 or less.
        if (info && nowHp <= static_cast<float>(info->HpCondition) / 100.0f * maxHp) {
            if (events) events->InitFishEvent();
            // The changed jump type makes the candidate test fail from now on, so the predation is
            // started once.
            jumpType = eJumpType::Predation_prey;
            HideFishInfo();
            page->SetStatus(eInGameStatus::Predation);
            moveDirect = eFishMoveDirect::Jump;
            ChangeDirect();
        }
        if (info) return; // the event jump waits while a predation is pending
    }
    if (jumpType != eJumpType::None || !events) return;
    bool jump = false;
    if (events->IsFishEventType(eFishEventType::Jumping) && events->isEnableJumpMotionForFishEventJumping) {
        // The flag is used up here, so one event gives one jump and not a new one as soon as the
        // last has ended.
        events->isEnableJumpMotionForFishEventJumping = false;
        jump = true;
    } else if (events->IsFishEventType(eFishEventType::ResetCombo) && events->isEnableJumpMotionForFishEventResetCombo) {
        events->isEnableJumpMotionForFishEventResetCombo = false;
        jump = true;
    }
    if (!jump) return;
    maxEventTime = events->GetMaxEventTime();
    jumpType = eJumpType::Normal;
    moveDirect = eFishMoveDirect::Jump;
    ChangeDirect();
}

// Turns the fish to moveDirect and then stores the direction for the next turn, so between calls
// moveDirect is usually the coming direction and the holder's yaw the present one. Cancelling
// first leaves at most one turn pending, even when a limit or an event calls this early. A jump
// schedules no turn, so turning resumes with the next call that is not a jump.
void RC_Fish::ChangeDirect() {
    CancelInvoke("ChangeDirect");
    if (moveDirect == eFishMoveDirect::Jump) {
        Jump();
        return;
    }
    if (engine::Transform* holder = fishParent.get()) holder->SetLocalEulerAngles({0, FacingAngle(moveDirect), 0});
    if (moveDirect == eFishMoveDirect::Left) isBeforeMoveLeft = true;
    else if (moveDirect == eFishMoveDirect::Right || moveDirect == eFishMoveDirect::Far) isBeforeMoveLeft = false;
    if (isRunAway || IsDie()) return;
    Invoke("ChangeDirect", static_cast<float>(engine::Random::Range(2, 5)));
    // After a forced turn the direction is not flipped, so the next timed turn faces the same way
    // again and the fish gets clear of the limit before it may come back.
    if (isCheckLimitX) {
        isCheckLimitX = false;
        return;
    }
    moveDirect = moveDirect == eFishMoveDirect::Right ? eFishMoveDirect::Left : eFishMoveDirect::Right;
}

// Collects the state of reel, fish and events into one input, lets FishRules work out the change,
// then clamps the distance and derives the depth from it.
void RC_Fish::UpdateDistance() {
    RC_InGame_Ui* page = inGame.get();
    const FishEventData* events = Events();
    const FishStatusData* statuses = Statuses();
    FishRules::DistanceInput in;
    in.pressing = page && page->isReelPress;
    const bool feverPhase = fightingEvent == eFightingEvent::Fever_notice || fightingEvent == eFightingEvent::Fever_start ||
                            fightingEvent == eFightingEvent::Fever_result;
    const bool stunned = statuses && statuses->IsPlayFishStatusType(eFishStatusType::Stun);
    const bool holdEvent = events && events->IsFishEventType(eFishEventType::Hold);
    // The distance is held during a run-away or fever phase, during a stun while the reel is
    // released, and during a Hold event while it is pressed.
    in.holds = isRunAway || feverPhase || (stunned && !in.pressing) || (holdEvent && in.pressing);
    in.groggyReel = isGroggyReelPress;
    in.dead = IsDie();
    const bool tutorial = IsTutorialFight();
    const bool contest = IsNoDamageContest();
    in.fixedRun = tutorial || contest;
    in.nowDistance = nowDistance;
    in.maxDistance = maxDistance;
    in.nowHp = nowHp;
    in.maxHp = maxHp;
    // The abilities are looked up only in cases that go past the hold, groggy and
    // dead-and-released states; in those the fields keep their defaults.
    if (!in.holds && !in.groggyReel && !(in.dead && !in.pressing)) {
        in.dragLength = PlayerAbility(Ability::DragLength);
        in.elasticity = PlayerAbility(Ability::Elasticity);
        in.globalDrag = Global(GlobalKey::DRAG_LENGTH);
        in.globalTensionDrag = Global(GlobalKey::TENSION_VALUE_FOR_FISH_DRAG);
        in.tensionUp = page && page->tensionBar ? page->tensionBar->addTensionUpValue : 0.0f;
        if (in.fixedRun && !in.pressing) {
            const GlobalKey keys[] = {GlobalKey::URC_1, GlobalKey::URC_2, GlobalKey::URC_3, GlobalKey::URC_4, GlobalKey::URC_5, GlobalKey::URC_6};
            for (std::size_t i = 0; i < 6; ++i) in.urc[i] = Global(keys[i]);
        } else if (!in.pressing) {
            in.moveSpeed = FishAbility(FishKind::MoveSpeed);
            in.dex = FishAbility(FishKind::Dex);
            in.elasticityDec = FishAbility(FishKind::ElasticityDec);
        }
    }
    in.dt = engine::Time::deltaTime();
    const float change = FishRules::DistanceChange(in);
    // A paused game leaves the distance alone, whatever the rule returned.
    if (engine::Time::timeScale() != 0.0f) nowDistance += change;

    if (tutorial || contest) {
        const float cast = CastingDistance();
        if (nowDistance > cast) nowDistance = cast;
    }
    // The contest minimum is applied after the cap, so it wins if the two conflict. With a cast of
    // 40 and a minimum of 5, 43 becomes 40 and 3 becomes 5. A dead fish is exempt, or it could not
    // be reeled in all the way.
    if (contest && !IsDie()) {
        const float least = Global(GlobalKey::URC_MIN_DISTANCE);
        if (nowDistance < least) nowDistance = least;
    }
    if (in.pressing && nowDistance <= QX_Define::POINT_CASTING) {
        // Close in, a pressed reel draws the fish in front of the camera. At 0.02 s per frame it
        // covers 4% of the remaining gap, so a gap of 1 becomes 0.96.
        if (const engine::Camera* camera = engine::Camera::main())
            fishPos.x = engine::Mathf::Lerp(fishPos.x, camera->transform().position().x, 2.0f * in.dt);
    }
    if (nowDistance <= static_cast<float>(QX_Define::POINT_ZERO)) {
        nowDistance = 0.0f;
        fishPos.z = 0.0f;
    } else {
        fishPos.z = FishRules::DepthForDistance(nowDistance);
    }
    if (page && nowDistance > 0.0f && fishPos.z <= static_cast<float>(QX_Define::POINT_CAMERA_FIGHTING) &&
        Skerry::QX_DataManager::Instance().inGameType != QX_Enum::eInGameType::Tutorial) {
        // Close to the boat the groggy view would look into the hull.
        if (Skerry::QX_Camera* camera = Skerry::QX_Camera::Instance();
            camera && camera->IsActiveCameraControllerMotos(static_cast<int>(Skerry::eCameraAni::Fighting_FishGroggy)))
            page->CancelInvokeFishGroggyCamera();
    }
}

void RC_Fish::SetCameraFightingTargetMoveSpeed() {
    // Tied to the fish's own speed, so the target stands still when the fish does; the factor
    // adapts it to the distance.
    if (RC_InGame_Ui* page = inGame.get())
        page->cameraFightingTargetMoveSpeed = moveSpeed * FishRules::CameraTargetFactor(nowDistance);
}

engine::Transform* RC_Fish::ChildNamed(engine::Transform& root, std::string_view name) {
    engine::GameObject* found = engine::FindChild(root.gameObject(), name);
    return found ? &found->transform() : nullptr;
}

float RC_Fish::CastingDistance() const { return castingDistance; }

// Null means that no side limit is set, and FrameUpdate then lets the timed turns alone steer the
// fish.
FishMoveDatumPoint* RC_Fish::MoveLimit() const {
    const RC_InGame_Ui* page = inGame.get();
    if (!page || !page->fishMoveDatumPoint) return nullptr;
    return page->fishMoveDatumPoint->gameObject().GetComponent<FishMoveDatumPoint>();
}

// ---------------------------------------------------------------- model

void RC_Fish::SetFishScale(float length, bool isFighting) {
    const float scale = TableData::Instance().GetFishScale(length, isFighting);
    // Chosen from the length only for a fight, so a rescale for another purpose keeps the fight's
    // index.
    if (isFighting) waterParticleIndex = TableData::Instance().GetFishWaterParticleIndex(length);
    transform().SetLocalScale({scale, scale, scale});
}

// One axis is enough, because SetFishScale gives all three the same value.
float RC_Fish::GetFishScale() const { return transform().localScale().x; }

engine::GameObject* RC_Fish::GetFishMouthObj() const {
    engine::Transform* mouth = ChildNamed(transform(), "Fish_mouth");
    return mouth ? &mouth->gameObject() : nullptr;
}

// Kept because FrameUpdate ties the line to the mouth each frame and a search by name would be
// repeated there. Null when the model has no such child; the line is then left as it is.
void RC_Fish::SetFishMouthObj() { fishMouthObj = GetFishMouthObj(); }

engine::Transform* RC_Fish::GetFishRootObj() const { return ChildNamed(transform(), "Fish_root"); }

} // namespace Rivercast
