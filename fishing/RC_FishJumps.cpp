// The hooked fish's jumps out of the water (bite, catch, escape, event jump,
// the prey and the predator of a predation), the predator's strike, and the
// landed fish on the boat.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/ViewNode.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/TouchGesture.h"
#include "engine/motion/TweenShortcuts.h"
#include "fishing/FishData.h"
#include "fishing/InGameFishCalls.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

namespace {

using engine::Ease;
using engine::Vector3;

FishData* Data() { return Skerry::QX_DataManager::Instance().fishData.get(); }

// Without fish data the size is 0, which makes PlayEffectSound choose the small sound.
float BitingFishSize() {
    const FishData* data = Data();
    return data ? data->serverBitingFishSize : 0.0f;
}

void PlaySound(const std::string& name) { Skerry::QX_Sound::Instance().PlayEffect(name); }

// The fish's callbacks run only while it lives (the holder it moves is the page's).
template <class F>
engine::TweenCallback Safely(RC_Fish* fish, F f) {
    // The callback holds a Ref instead of a bare pointer and hands the live fish to f, so the
    // lambdas passed in need no capture of their own.
    return [self = engine::Ref<RC_Fish>(fish), f] {
        if (RC_Fish* live = self.get()) f(*live);
    };
}

} // namespace

// The limit itself counts as large: a size of 16999 plays the small sound, 17000 the large one.
void RC_Fish::PlayEffectSound(const std::string& small, const std::string& large) const {
    PlaySound(BitingFishSize() < static_cast<float>(fishSizeForWaterSound) ? small : large);
}

// Plays the jump that jumpType names, so the type must be set before the call. The holder is moved
// and the model is turned, each by its own tween. Where a jump has a next step, the move's
// completion callback starts it, and jumpType must stay unchanged until CompleteJumpDown reads it.
void RC_Fish::Jump() {
    engine::Transform* holder = fishParent.get();
    engine::Transform& model = transform();

    if (jumpType == eJumpType::Predation_predator) {
        PlaySound("FX_Water_Jump_Large");
        if (fishAni) fishAni->PlayAni(eFishAni::landing_idle);
    } else {
        const bool catching = status == eInGameStatus::Fish_catch;
        if (!catching) PlayEffectSound("FX_Water_Jump", "FX_Water_Jump_Large");
        if (isWhale && !catching) PlaySound("FX_Fish_Whale");
        if (fishAni) fishAni->PlayAni(isWhale ? eFishAni::landing_idle : eFishAni::Struggle);
    }
    // Out of the water the fish leaves no trail; the jump's end shows it again.
    if (RC_InGame_Ui* page = inGame.get()) SetActiveMoveWaterEffect(*page, false);
    // The splash is spawned before the holder is checked, so a fish without a holder still
    // splashes but does not move.
    const Vector3 at = model.position();
    SpawnWaterFishJumpUpEffect(at.x, at.y, at.z);
    if (!holder) return;

    const Vector3 p = holder->position();
    switch (jumpType) {
    case eJumpType::Bite:
        if (isWhale) {
            model.SetLocalEulerAngles({-30, -90, 0});
            engine::DOLocalRotate(model, {-30, -90, -60}, 0.5f);
        } else {
            model.SetLocalEulerAngles({-45, -90, 0});
        }
        // Ends at the top of the leap. The callback only lets the fish hover there; the fall is a
        // separate step, CompleteBiteJumpTop.
        engine::DOMove(*holder, {p.x, biteJumpHeight, p.z}, 0.5f)
            ->OnComplete(Safely(this, [](RC_Fish& f) { f.CompleteBiteJumpTopRotation(); }));
        break;
    case eJumpType::Catch: {
        holder->SetLocalEulerAngles({0, 0, 0});
        const float h = engine::Random::Range(5.0f, 5.5f);
        if (isWhale) {
            model.SetLocalEulerAngles({-30, -90, 60});
            engine::DOLocalRotate(model, {-30, -90, 20}, 1.0f);
        } else {
            model.SetLocalEulerAngles({-45, -90, 0});
        }
        engine::DOMove(*holder, {p.x, h, p.z}, 1.0f)
            ->SetEase(Ease::OutCirc)
            ->OnComplete(Safely(this, [](RC_Fish& f) { f.CompleteCatchJump(); }));
        break;
    }
    // Half a second up and half a second down, while the single turn of one second spans both. A
    // whale sinks deeper, to -1.1 instead of -0.5, and keeps the rotation it had when the jump
    // began.
    case eJumpType::Escape: {
        float bottom = -1.1f;
        Vector3 turn{-15, 0, -120};
        if (!isWhale) {
            holder->SetLocalEulerAngles({0, 0, 0});
            model.SetLocalEulerAngles({-45, -90, 0});
            bottom = -0.5f;
            turn = {45, -90, 0};
        }
        auto rise = engine::Tweens::Sequence();
        rise->Append(engine::DOMoveY(*holder, 2.0f, 0.5f)->SetEase(Ease::OutCirc));
        rise->Append(engine::DOMoveY(*holder, bottom, 0.5f)->SetEase(Ease::InCirc));
        rise->OnComplete(Safely(this, [](RC_Fish& f) { f.CompleteJumpDown(); }));
        rise->SetTarget(engine::TargetOf(*this));
        engine::DOLocalRotate(model, turn, 1.0f);
        break;
    }
    // There is no completion step: the prey stays at 1.5, which helps its bone pass the height of
    // 1 that CheckPreyPosition asks for.
    case eJumpType::Predation_prey: engine::DOMoveY(*holder, 1.5f, 0.5f)->SetEase(Ease::OutCirc); break;
    case eJumpType::Predation_predator: {
        auto strike = engine::Tweens::Sequence();
        // The wait is as long as the prey's rise, so when both jumps start together the predator
        // leaves the water as the prey reaches its top.
        strike->AppendInterval(0.5f);
        strike->AppendCallback(Safely(this, [](RC_Fish& f) { f.transform().SetLocalEulerAngles({-40, -180, 0}); }));
        strike->Append(engine::DOMoveY(*holder, bitePredatorJumpHeight, 0.5f)->SetEase(Ease::OutCirc));
        // Tests for contact on each update of the sequence, because the bite depends on where the
        // two fish are and not on a fixed time.
        strike->OnUpdate(Safely(this, [](RC_Fish& f) { f.CheckPreyPosition(); }));
        strike->OnComplete(Safely(this, [](RC_Fish& f) { f.OnCompletePredatorJumpBite(); }));
        strike->SetTarget(engine::TargetOf(*this));
        break;
    }
    case eJumpType::Normal: {
        if (Skerry::QX_Camera* camera = Skerry::QX_Camera::Instance()) camera->SetInstanceZoom(0.1f);
        // The hop fills the whole event: with a maxEventTime of 3 seconds it rises for 1.5 and
        // falls for 1.5. The turn below takes one second whatever the event's length.
        const float half = maxEventTime / 2.0f;
        auto hop = engine::Tweens::Sequence();
        hop->Append(engine::DOMoveY(*holder, 2.0f, half)->SetEase(Ease::OutCirc));
        hop->Append(engine::DOMoveY(*holder, -2.5f, half)->SetEase(Ease::InCirc));
        hop->OnComplete(Safely(this, [](RC_Fish& f) { f.CompleteJumpDown(); }));
        hop->SetTarget(engine::TargetOf(*this));
        engine::DOLocalRotate(model, isWhale ? Vector3{-15, 0, -120} : Vector3{15, 0, 0}, 1.0f);
        break;
    }
    case eJumpType::None: break;
    }
}

// Lets the fish hang just below the top, slightly beside its starting place. Nothing is chained to
// this move, so the fish stays up until CompleteBiteJumpTop brings it down.
void RC_Fish::CompleteBiteJumpTopRotation() {
    if (!isWhale) engine::DOLocalRotate(transform(), {-30, -90, 0}, 0.5f);
    if (engine::Transform* holder = fishParent.get())
        engine::DOMove(*holder, {initFishPos.x - 0.1f, 2.9f, initFishPos.z}, 0.5f);
}

// Drops the fish back to initFishPos. The model's tilt during the fall is undone by
// CompleteJumpDown, which sets the rotation to zero for swimming.
void RC_Fish::CompleteBiteJumpTop() {
    if (!isWhale) engine::DOLocalRotate(transform(), {45, -90, 0}, 0.3f);
    if (engine::Transform* holder = fishParent.get())
        engine::DOMove(*holder, initFishPos, 0.3f)->OnComplete(Safely(this, [](RC_Fish& f) { f.CompleteJumpDown(); }));
}

// The predator's way down. It ends in the same CompleteJumpDown as the other falls, which tells
// the predator apart by jumpType.
void RC_Fish::CompleteBitePredatorJumpTop() {
    if (engine::Transform* holder = fishParent.get())
        engine::DOMove(*holder, initFishPos, 0.5f)->OnComplete(Safely(this, [](RC_Fish& f) { f.CompleteJumpDown(); }));
}

// The common end of the jumps that fall back into the water. It restores the swimming pose and
// then either resumes swimming or, after an escape, ends the fight.
void RC_Fish::CompleteJumpDown() {
    RC_InGame_Ui* page = inGame.get();
    engine::Transform& model = transform();
    PlayEffectSound("FX_Water_Splash", "FX_Water_Splash_Large");
    model.SetLocalEulerAngles({0, 0, 0});
    if (fishAni) fishAni->PlayAni(eFishAni::f_swim);

    // Kept in a local because jumpType is cleared before the method ends.
    const eJumpType ended = jumpType;
    if (ended == eJumpType::Predation_predator) {
        if (engine::Transform* holder = fishParent.get()) holder->SetLocalEulerAngles({0, 0, 0});
        isActiveFishInfo = true;
    } else if (ended == eJumpType::Bite) {
        isActiveFishInfo = true;
        if (auto* tutorial = TutorialManager::Instance())
            tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_CompleteBiting, 1);
    }
    const Vector3 at = model.position();
    SpawnWaterFishJumpDownEffect(at.x, at.y, at.z);
    const float scale = GetFishScale();
    // The shake grows with the fish: a scale of 1.9 gives none, 2.5 gives 0.1, and 3 or more gives
    // 0.2.
    if (scale >= 2.0f)
        if (Skerry::QX_Camera* camera = Skerry::QX_Camera::Instance())
            camera->CameraControllerShake(scale < 3.0f ? 0.1f : 0.2f, 0.0f, 0.5f, 0.1f);

    // An escaped fish is sunk to -5 and returns early, so its water trail stays hidden and it gets
    // no new direction. The jump type is cleared before the page is told, so whatever reacts to
    // Fail finds no jump in progress.
    if (ended == eJumpType::Escape) {
        const Vector3 local = model.localPosition();
        model.SetLocalPosition({local.x, -5.0f, local.z});
        jumpType = eJumpType::None;
        if (page) page->SetStatus(eInGameStatus::Fail);
        return;
    }
    if (page) SetActiveMoveWaterEffect(*page, true);
    // After the bite the side is drawn at random, odd for right and even for left. After the other
    // jumps the fish goes on to the side it swam to before.
    if (ended == eJumpType::Bite) moveDirect = engine::Random::Range(0, 100) % 2 == 1 ? eFishMoveDirect::Right : eFishMoveDirect::Left;
    else moveDirect = isBeforeMoveLeft ? eFishMoveDirect::Left : eFishMoveDirect::Right;
    jumpType = eJumpType::None;
    ChangeDirect();
}

// Slows the game to a tenth while the fish hangs in the air. The step to Landing is timed in real
// seconds, since two scaled seconds would last twenty.
void RC_Fish::CompleteCatchJump() {
    engine::Time::SetTimeScale(0.1f);
    if (isWhale) sqWhileCatchJump = engine::DOLocalRotate(transform(), {0, -90, 0}, 2.0f);
    StartCoroutine(StepTaskCatchAni(2.0f));
}

engine::Routine RC_Fish::StepTaskCatchAni(float duration) {
    co_await QX_Util::WaitForRealSeconds(duration);
    // A whale's slow turn may still be running, and it is stopped before the page moves on to
    // Landing, where SetUpLanding sets the model's rotation itself.
    if (sqWhileCatchJump && sqWhileCatchJump->IsActive()) sqWhileCatchJump->Kill();
    if (RC_InGame_Ui* page = inGame.get()) page->SetStatus(eInGameStatus::Landing);
}

// Runs on the predator during its strike and compares its root's height with a bone of the prey.
// The bone is looked up under the page's fishParent, which holds the prey, not under the
// predator's own holder.
void RC_Fish::CheckPreyPosition() {
    RC_InGame_Ui* page = inGame.get();
    RC_Fish* prey = page ? page->fish.get() : nullptr;
    if (!prey || !page->fishParent) return;
    engine::Transform& preyModel = prey->transform();
    // BitePredatorFish hangs the prey on the predator's root, so this parent means the bite has
    // already happened. Without the check every later update would bite again.
    if (preyModel.parent() && preyModel.parent()->gameObject().name() == "Fish_root") return;
    engine::Transform* root = GetFishRootObj();
    engine::Transform* bone = ChildNamed(*page->fishParent, "Bone004");
    if (!root || !bone) return;
    const float a = root->position().y;
    const float b = bone->position().y;
    // The prey must be clear of the water and the predator level with it or higher: with the bone
    // at 1.4 a root at 1.3 does nothing and 1.45 bites, but with the bone at 0.9 no height does.
    if (b > 1.0f && a >= b) {
        const Vector3 p = preyModel.position();
        preyModel.SetPosition({p.x, a, p.z});
        BitePredatorFish();
    }
}

// Fixes the prey to the predator's root, so from here on it follows the predator's moves. The prey
// lies across the mouth, mirrored by the side it last swam to.
void RC_Fish::BitePredatorFish() {
    RC_InGame_Ui* page = inGame.get();
    RC_Fish* prey = page ? page->fish.get() : nullptr;
    engine::Transform* root = GetFishRootObj();
    Skerry::QX_Vibration::BitePredator();
    if (prey && root) {
        engine::Transform& preyModel = page->fishTransform ? *page->fishTransform : prey->transform();
        preyModel.SetParent(root, true);
        preyModel.SetLocalEulerAngles(prey->isBeforeMoveLeft ? Vector3{0, 0, 100} : Vector3{0, 180, -100});
        if (prey->fishAni) prey->fishAni->PlayAni(eFishAni::f_bitten);
    }
    if (fishAni) fishAni->PlayAni(eFishAni::f_bitten);
    // The camera is anchored to the predator's holder, the object that the jump tweens move.
    if (Skerry::QX_Camera* camera = Skerry::QX_Camera::Instance(); camera && page)
        camera->SetCameraControllerAnchor(static_cast<int>(Skerry::eCameraAni::Predation), page->predatorParent.get());
}

// Starts the slow drift to a height of 2 over five seconds. It has no completion step;
// CompleteBitePredatorJumpTop is what returns the predator to the water.
void RC_Fish::OnCompletePredatorJumpBite() {
    PlaySound("Jingle_Bite_Predator");
    if (RC_InGame_Ui* page = inGame.get()) page->SetPredationCameraMove();
    if (engine::Transform* holder = fishParent.get()) engine::DOMoveY(*holder, 2.0f, 5.0f)->SetEase(Ease::OutCirc);
}

namespace {

// Places the effect at height 0 whatever the fish's own height. Returns null when there is no pool
// or no such effect, and the callers store that null.
engine::Transform* SpawnWaterEffect(const std::string& name, float x, float z) {
    auto* pools = Skerry::QX_PoolManager::Instance();
    engine::Transform* effect = pools ? pools->Spawn(Skerry::QX_PoolManager::ePoolMgrCategory::Effect, name, true) : nullptr;
    if (!effect) return nullptr;
    effect->SetParent(nullptr, true);
    effect->SetPosition({x, 0.0f, z});
    return effect;
}

} // namespace

// The index picks the variant by name: 2 spawns "Water_Jumping_2".
void RC_Fish::SpawnWaterFishJumpUpEffect(float x, float /*y*/, float z) {
    waterFishJumpUpEffect = SpawnWaterEffect("Water_Jumping_" + std::to_string(waterParticleIndex), x, z);
}

void RC_Fish::SpawnWaterFishJumpDownEffect(float x, float /*y*/, float z) {
    waterFishJumpDownEffect = SpawnWaterEffect("Water_Splash_" + std::to_string(waterParticleIndex), x, z);
}

// Lays the fish out on the boat. The holder is reset first because the model is its child: moving
// the holder after the model would carry the model away from its place.
void RC_Fish::SetUpLanding() {
    jumpType = eJumpType::None;
    if (engine::Transform* holder = fishParent.get()) {
        holder->SetPosition({0, 0, 0});
        holder->SetEulerAngles({0, 0, 0});
    }
    engine::Transform& model = transform();
    model.SetPosition({0.634f, 2.914f, 2.626f});
    model.SetEulerAngles({-90, 0, 25});
    float length = BitingFishSize();
    // Without a server connection the length comes from the fish's table row, or is 0 when there
    // is no row.
    if (!Skerry::QX_App::Instance()->IsConnectServer()) length = tbFish ? static_cast<float>(tbFish->MinLength) : 0.0f;
    SetFishScale(length, false);

    auto* gesture = gameObject().GetOrAddComponent<engine::TouchGesture>();
    fishTouch = gesture;
    // The gesture may be left from an earlier landing. Its listeners are cleared first, or one tap
    // would be answered twice.
    gesture->onTap.RemoveAllListeners();
    gesture->onSwipe.RemoveAllListeners();
    const engine::Ref<RC_Fish> self(this);
    gesture->onTap.AddListener([self](engine::Vector2) {
        if (RC_Fish* f = self.get()) f->PlayLandingStruggleFromTouch();
    });
    gesture->onSwipe.AddListener([self](engine::SwipeDirection, engine::Vector2 movement) {
        if (RC_Fish* f = self.get()) f->PlayLandingFishSwipe(movement);
    });
    PlayLandingStruggle(false);
}

// The sound is chosen by kind before size: a whale first, then FishType 2, then the small or big
// sound for the rest. The flag affects only the animation.
void RC_Fish::PlayLandingStruggle(bool isPlayerTouch) {
    Skerry::QX_Vibration::Struggle();
    if (isWhale) PlaySound("FX_Fish_Whale_Struggle");
    else if (tbFish && tbFish->FishType == 2) PlaySound("FX_Fish_Shark_Struggle");
    else PlayEffectSound("FX_Fish_Struggle", "FX_Fish_Struggle_Big");
    if (fishAni) fishAni->PlayAni(isPlayerTouch ? eFishAni::Struggle : eFishAni::Landing_Struggle);
}

void RC_Fish::PlayLandingStruggleFromTouch() {
    // A tap counts only while the animator is in the state whose name equals the text of
    // landing_idle, so taps during a struggle are ignored and do not pile up sounds and splashes.
    if (!fishAni || !fishAni->GetAnimatorStateInfo().IsName(std::string(engine::EnumName(eFishAni::landing_idle)))) return;
    RC_InGame_Ui* page = inGame.get();
    if (page) ActiveWaterSplashOnCamera(*page);
    PlayLandingStruggle(true);
    if (page && page->npc) page->npc->SetNpcAniValueFromeFishTouch();
}

// Turns the fish by a third of the sideways movement: a swipe of 90 lowers the yaw by 30 degrees.
// The vertical part is ignored.
void RC_Fish::PlayLandingFishSwipe(engine::Vector2 swipeVector) {
    const Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y - swipeVector.x / 3.0f, e.z});
}

// Clearing the reference makes a second call do nothing.
void RC_Fish::SetDestroyTouchComponents() {
    if (engine::TouchGesture* gesture = fishTouch.get()) engine::Destroy(gesture);
    fishTouch = nullptr;
}

} // namespace Rivercast
