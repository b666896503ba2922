#pragma once
// The hooked fish of one fishing attempt, a component on the fish model that
// the fishing page spawns at the bite (and a second time on the predator
// that takes the hooked fish). It owns where the fish is (sideways position,
// distance from the boat, depth), how it swims (turns, the limit cone, speed
// by fighting event and status), how the reel and the fish's run change the
// distance, its hit points and the damage lines that hurt it, its jumps out
// of the water, the predator's strike and the landed fish on the boat.
//
// The page forwards every status change (SetStatus) and fighting event
// (SetFightingEvent); the fish's per-frame work runs in the page's frame
// order, after nothing and before the tension gauge's readers (the fish reads
// the gauge's fill and last rise of the same frame, which the page runs first
// in its own slot order; see fishing/InGameFrame.h).
//
// The model sits at the origin of its holder (`fishParent`, the page's fish
// parent or predator parent), which is what moves.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/motion/Tween.h"
#include "fishing/InGameFrame.h"
#include "fishing/eFightingEvent.h"
#include "fishing/eInGameStatus.h"
#include "framework/QX_Enum.h"

struct tb_FishEx;

namespace engine {
class GameObject;
class Transform;
class TouchGesture;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class RC_FishAni;
class FishMoveDatumPoint;

class RC_Fish : public engine::Component, public IInGameFrameActor {
public:
    enum class eFishMoveDirect : int { None = -10, Left = -1, Far = 0, Right = 1, Jump = 2, MAX = 3 };
    enum class eJumpType : int {
        None = 0,
        Bite = 1,
        Catch = 2,
        Escape = 3,
        Predation_prey = 4,
        Predation_predator = 5,
        Normal = 6,
    };

    RC_Fish();
    RC_Fish(const RC_Fish& other);

    // ---- movement and distance
    engine::Ref<RC_InGame_Ui> inGame;
    std::shared_ptr<tb_FishEx> tbFish;
    bool isPredator = false;
    bool isWhale = false;
    eInGameStatus status = eInGameStatus::None;
    eFightingEvent fightingEvent = eFightingEvent::None;
    eFishMoveDirect moveDirect = eFishMoveDirect::None;
    bool isBeforeMoveLeft = false;
    eJumpType jumpType = eJumpType::None;
    float moveSpeed = 0.0f;
    float NORMAL_MOVE_SPEED = 2.0f;
    float STUN_MOVE_SPEED = 2.0f;
    float DIE_MOVE_SPEED = 0.5f;
    float INIT_FISH_POS_Y = -1.0f;
    float fightingFishPosY = -1.0f;
    bool enableMove = false;
    engine::Ref<engine::Transform> fishParent;
    engine::Vector3 initFishPos;
    engine::Vector3 fishPos;
    float nowDistance = 0.0f;
    float maxDistance = 0.0f;
    bool isRunAway = false;
    bool isCheckLimitX = false;
    float limitFishMoveLRCheckTime = 0.0f;
    bool isActiveFishInfo = false;
    float biteJumpHeight = 3.0f;
    float bitePredatorJumpHeight = 3.0f;
    float maxEventTime = 0.0f;
    engine::Ref<engine::GameObject> fishMouthObj;
    engine::Ref<RC_FishAni> fishAni;
    int waterParticleIndex = 0;
    engine::Vector3 fishScreenPos;
    static constexpr int fishSizeForWaterSound = 17000;

    // ---- hit points
    float nowHp = 0.0f;
    float maxHp = 0.0f;
    float addHp = 0.0f; // the pending change: negative hurts, positive heals
    bool isGroggyReelPress = false;
    bool isReservedGroggy = false;

    // ---- jumps and landing
    engine::Ref<engine::Transform> waterFishJumpUpEffect;
    engine::Ref<engine::Transform> waterFishJumpDownEffect;
    engine::TweenPtr sqWhileCatchJump;
    // The landed fish's tap and swipe (one gesture object takes both).
    engine::Ref<engine::TouchGesture> fishTouch;

    // Binds the page; gets or adds the animation component on the model.
    void Init(RC_InGame_Ui& page, bool isPredator);
    void SetStatus(eInGameStatus status);
    void SetFightingEvent(eFightingEvent event);

    // One frame (run by the page in its frame order).
    void FrameUpdate() override;
    void ChangeDirect();
    void UpdateDistance();
    void SetMoveSpeed(float speed);
    void SetCameraFightingTargetMoveSpeed();

    bool IsDie() const { return nowHp <= 0.0f; }
    void SetFishScale(float length, bool isFighting);
    float GetFishScale() const;
    // The model's child "Fish_mouth" (the line is tied to it); null when absent.
    engine::GameObject* GetFishMouthObj() const;
    void SetFishMouthObj();
    engine::Transform* GetFishRootObj() const;
    // The first object of that name under root (root included), depth first.
    static engine::Transform* ChildNamed(engine::Transform& root, std::string_view name);

    // ---- hit points and the damage lines
    void AddFishHpNew();
    float GetNormalDamage() const;
    bool IsApplyDamage() const;
    // The damage lines against the tension gauge's fill of this frame.
    void ApplyDamageLines(float fill);
    void SetFishDie();
    void SetGroggyReelPress();
    void CancelInvokeSetGroggyReelPress();
    void SetResurrection(float hp);

    // ---- jumps, predation, landing
    void Jump();
    void CompleteBiteJumpTopRotation();
    void CompleteBiteJumpTop();
    void CompleteBitePredatorJumpTop();
    void CompleteJumpDown();
    void CompleteCatchJump();
    engine::Routine StepTaskCatchAni(float duration);
    void CheckPreyPosition();
    void BitePredatorFish();
    void OnCompletePredatorJumpBite();
    void SpawnWaterFishJumpUpEffect(float x, float y, float z);
    void SpawnWaterFishJumpDownEffect(float x, float y, float z);
    void PlayLandingStruggle(bool isPlayerTouch);
    void PlayLandingStruggleFromTouch();
    void PlayLandingFishSwipe(engine::Vector2 swipeVector);
    void SetDestroyTouchComponents();

    // The lure's cast distance, where the fish comes up (handed over by the page at the bite).
    float castingDistance = 0.0f;

private:
    bool IsPlayerAbilityFight() const; // HP can change (not the tutorial but chapter 3, not the damage contest)
    bool IsNoDamageContest() const;
    bool IsTutorialFight() const;
    float PlayerAbility(Skerry::QX_Enum::eAbilityType kind) const;
    float FishAbility(Skerry::QX_Enum::eFishAbilityType kind) const;
    float Global(Skerry::QX_Enum::eGlobal key) const;
    void SetUpAtBite();
    void SetUpAsPredator();
    void SetUpLanding();
    void CommonEnding();
    // The panel over the fish hidden, and not shown again until told.
    void HideFishInfo();
    void CheckPredationOrEventJump();
    void PlayEffectSound(const std::string& small, const std::string& large) const;
    float CastingDistance() const;
    FishMoveDatumPoint* MoveLimit() const;
    float NormalSpeed(float speed) const { return isWhale ? speed * 0.5f : speed; }
    // The fish's holder and the fish itself put at a starting place.
    void PlaceAt(engine::Vector3 position);
    // What every fight starts with: size, events and statuses of its row, swimming.
    void BeginFight(const tb_FishEx* row, float length);

    bool wasBiteJump_ = false;
    bool wasPredatorJump_ = false;
    bool loggedPredationError_ = false;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::RC_Fish::eFishMoveDirect, {Rivercast::RC_Fish::eFishMoveDirect::None, "None"},
    {Rivercast::RC_Fish::eFishMoveDirect::Left, "Left"}, {Rivercast::RC_Fish::eFishMoveDirect::Far, "Far"},
    {Rivercast::RC_Fish::eFishMoveDirect::Right, "Right"}, {Rivercast::RC_Fish::eFishMoveDirect::Jump, "Jump"},
    {Rivercast::RC_Fish::eFishMoveDirect::MAX, "MAX"});
RC_ENUM_TEXT(Rivercast::RC_Fish::eJumpType, {Rivercast::RC_Fish::eJumpType::None, "None"},
    {Rivercast::RC_Fish::eJumpType::Bite, "Bite"}, {Rivercast::RC_Fish::eJumpType::Catch, "Catch"},
    {Rivercast::RC_Fish::eJumpType::Escape, "Escape"},
    {Rivercast::RC_Fish::eJumpType::Predation_prey, "Predation_prey"},
    {Rivercast::RC_Fish::eJumpType::Predation_predator, "Predation_predator"},
    {Rivercast::RC_Fish::eJumpType::Normal, "Normal"});
