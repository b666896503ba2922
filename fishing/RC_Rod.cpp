/*
 * Drives the player's rod through a fishing attempt. SetStatus and SetFightingEvent store the
 * current state and do its one-off work; FrameUpdate then reads that state each frame for the
 * fight, the animator and the line. Init has to run first, because it stores the page that the
 * frame work depends on. Animation takes two routes: rodAniValue waits for the next frame and is
 * then cleared, while RodAniPlay starts a state at once. The lure and the watch are borrowed from
 * pools, so hiding the rod or changing the watch hands them back.
 */
#include "fishing/RC_Rod.h"

#include <cmath>
#include <string>

#include "data/tables/tb_Item.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/ViewNode.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_CastingDistanceInfo.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_ReelDistanceInfo.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/scenery/PlayerCharacterSystem.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "player/PlayerViewModel.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

using Skerry::QX_Define;
using Skerry::QX_Enum;
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using Value = QX_Enum::eRodAniValue;

namespace {
constexpr int kValue(Value v) { return static_cast<int>(v); }
} // namespace

RC_Rod::RC_Rod() {
    // Invoke finds its target by these names, so each string must match the one used in the Invoke
    // calls below.
    RegisterMethod("InvokePlayCastingSound", &RC_Rod::InvokePlayCastingSound);
    RegisterMethod("SetCastingCamera", &RC_Rod::SetCastingCamera);
    RegisterMethod("SetBiteReadyCamera", &RC_Rod::SetBiteReadyCamera);
}

// A copy (the scene's rod cloned) binds itself again at its Init.
RC_Rod::RC_Rod(const RC_Rod& other)
    : engine::Component(other), lureLineGap(other.lureLineGap), startTensionShakeTime(other.startTensionShakeTime) {
    // Copying does not run the default constructor, so the names are registered here as well; a
    // timed call added to one list belongs in the other too. Apart from the base class, just the
    // line gap and the shake times are carried over, and the other fields start at their defaults.
    RegisterMethod("InvokePlayCastingSound", &RC_Rod::InvokePlayCastingSound);
    RegisterMethod("SetCastingCamera", &RC_Rod::SetCastingCamera);
    RegisterMethod("SetBiteReadyCamera", &RC_Rod::SetBiteReadyCamera);
}

// Falls back to the rod's own transform while no model is set, so searches below it still have a
// root.
engine::Transform* RC_Rod::ModelRoot() const { return playerObj ? &playerObj->transform() : &transform(); }

// This is the transform of the whole gauge component, not of the image child that is also called
// tensionBar. Null when the page or its gauge is not bound, so callers test it.
engine::Transform* RC_Rod::TensionBar() const {
    RC_InGame_Ui* page = inGame.get();
    return page && page->tensionBar ? &page->tensionBar->transform() : nullptr;
}

void RC_Rod::Init(RC_InGame_Ui& page) {
    inGame = &page;
    if (!playerCharacterSystem) {
        auto* system = gameObject().AddComponent<PlayerCharacterSystem>();
        playerCharacterSystem = system;
        if (engine::GameObject* model =
                system->LoadRodAndReel(QX_Define::PLAYER_MESH_TYPE, QX_Define::PLAYER_BASE_PARTS_INDEX, 0, 0)) {
            system->ExchangePlayerParts(QX_Define::PLAYER_MESH_TYPE, true);
            // The model has to hang under the rod before the tip is looked up below, because that
            // search starts at the rod's own object.
            Skerry::PlaykitExtension::SetParentLocalReset(model->transform(), &transform());
            playerObj = model;
        }
    }
    if (!rodAni) rodAni = ModelRoot()->gameObject().GetComponentInChildren<engine::Animator>(true);
    if (engine::GameObject* tip = engine::FindChild(gameObject(), "Rod_Line_Dummy_7")) lineStartPos = &tip->transform();
    // The lure comes before RefreshAll, which gives the equipped texture only to a lure that
    // already exists.
    SpawnLure();
    if (rodLine) rodLine->Init(page, lineStartPos.get(), *this);
    RefreshAll();
    // Wherever the gauge stands now becomes its home, to which every later shake returns. The
    // page's tensionBar must be bound by this time, otherwise home stays at the default vector.
    if (engine::Transform* bar = TensionBar()) tensionOriginPos = tensionPos = bar->localPosition();
    if (rodLine && lureTran) {
        rodLine->SetEndPosition(lureTran.get());
        // Puts the lure under the tip straight away, so that the line and the lure have a sensible
        // place before the first frame.
        SetInitLineTarget();
        rodLine->SetUpdateGuidePosition();
    }
    page.SetFrameActor(eInGameFrameOrder::Rod, *this);
}

void RC_Rod::SpawnLure() {
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (!pools || !inGame) return;
    // Spawned once; again only when hiding the rod gave it back to its pool.
    if (lureTran && pools->GetOrCreatePool(Category::Object).IsSpawned(&lureTran->gameObject())) return;
    engine::Transform* spawned = pools->SpawnObject(Category::Object, kLureName, true);
    if (!spawned) return;
    spawned->SetLocalScale(engine::Vector3(kLureScale, kLureScale, kLureScale));
    spawned->gameObject().SetActive(true);
    RC_Lure* found = spawned->gameObject().GetComponent<RC_Lure>();
    // A pooled object may come without the component, in which case it is added here; reused
    // objects keep theirs.
    lure = found ? found : spawned->gameObject().AddComponent<RC_Lure>();
    lureTran = spawned;
    lure->Init(*this, *inGame);
    // A respawn can return a different object, so the line's end reference is renewed with it.
    if (rodLine) rodLine->endPosition = lureTran;
}

void RC_Rod::RefreshAll() {
    if (playerCharacterSystem) playerCharacterSystem->RefreshRodAndReel();
    auto inventory = GameIoc::InventoryViewModel();
    if (!reelDistanceInfo)
        if (engine::GameObject* canvas = engine::FindChild(ModelRoot()->gameObject(), "Canvas"))
            reelDistanceInfo = canvas->GetComponentInChildren<RC_ReelDistanceInfo>(true);
    if (reelDistanceInfo) {
        // Without an inventory the mesh type counts as 0, which differs from 206, so the readout
        // is switched off; a reel of mesh type 206 switches it on.
        const int reelMesh = inventory ? inventory->GetEquipItemMeshType(static_cast<int>(QX_Enum::eItemType::Reel)) : 0;
        reelDistanceInfo->Init(reelMesh == RC_ReelDistanceInfo::kReadoutReelMeshType);
    }
    if (!inventory) return;
    // With nothing equipped in a slot, the lure or line keeps the look it has.
    if (auto item = inventory->GetEquipItemByType(static_cast<int>(QX_Enum::eItemType::Lure)); item && lure)
        lure->SetTexture(item->itemIndex);
    if (auto item = inventory->GetEquipItemByType(static_cast<int>(QX_Enum::eItemType::Line)); item && rodLine)
        rodLine->SetColors(item->itemIndex);
}

void RC_Rod::SetActive(bool isActive) {
    gameObject().SetActive(isActive);
    // The old subscription ends before a new one is made, so showing a rod that is already shown
    // does not leave two callbacks setting the watch.
    watchDispose.Dispose();
    if (!isActive) return;
    // Hiding the rod returned the lure to its pool, so it is fetched again here; a lure still in
    // use is left alone.
    SpawnLure();
    if (auto player = GameIoc::PlayerViewModel()) {
        const engine::Ref<RC_Rod> self(this);
        watchDispose = player->WatchIndex.Subscribe([self](const int& index) {
            if (self) self->SetWatch(index);
        });
    }
}

// Swaps the watch model on the hand. The old watch goes back first, so an index of 3 spawns
// "watch_3" and a later 0 just leaves the hand bare.
void RC_Rod::SetWatch(int watchIndex) {
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (!pools) return;
    if (watch) pools->DeSpawn(Category::PlayerAccessories, &watch->transform(), 0.0f);
    watch.reset();
    // 0: the player's choice is not known yet (before the login), no watch.
    if (watchIndex <= 0) return;
    engine::GameObject* root = engine::FindChild(ModelRoot()->gameObject(), "Watch_Root");
    engine::Transform* spawned =
        pools->SpawnAccessories(Category::PlayerAccessories, "watch_" + std::to_string(watchIndex), true);
    if (!spawned) return;
    // A model without a "Watch_Root" carries the watch at its root instead.
    Skerry::PlaykitExtension::SetParentLocalReset(*spawned, root ? &root->transform() : ModelRoot());
    spawned->gameObject().SetActive(true);
    watch = &spawned->gameObject();
}

// lureTran keeps pointing at the returned lure, which is why SpawnLure asks the pool whether it is
// still spawned instead of testing the reference alone.
void RC_Rod::OnDisable() {
    watchDispose.Dispose();
    if (lureTran)
        if (auto* pools = Skerry::QX_PoolManager::Instance()) pools->DeSpawn(Category::Object, lureTran.get(), 0.0f);
}

// Does the one-off work of entering a state. A status without a case, such as Cast_pinMove or
// Biting, still changes nowStatus and with it what FrameUpdate does.
void RC_Rod::SetStatus(eInGameStatus status) {
    nowStatus = status;
    switch (status) {
    case eInGameStatus::Fishing_Prepare_Delay:
        SetActive(false);
        break;
    case eInGameStatus::Fishing_Sunglasses:
        SetActive(true);
        rodAniValue = kValue(Value::h_sunglasses);
        break;
    case eInGameStatus::Fishing_Hifive:
        if (lure) lure->SetActive(true);
        rodAniValue = kValue(Value::h_enter_hifive);
        break;
    case eInGameStatus::Cast_ready:
        // Comes first because it may spawn a new lure, which the lines below then show.
        SetActive(true);
        // Clears whatever offset the last fight's shaking left on the gauge.
        tensionPos = tensionOriginPos;
        if (engine::Transform* bar = TensionBar()) bar->SetLocalPosition(tensionPos);
        if (lure) lure->SetActive(true);
        if (rodLine) rodLine->InitLineInfo();
        // Undoes the roll that UpdateFighting gave the rod while it followed the fish.
        transform().SetLocalEulerAngles(engine::Vector3());
        rodAniValue = kValue(inGame && inGame->isFromResult ? Value::h_failed_standby : Value::h_standby_loop);
        if (reelDistanceInfo) reelDistanceInfo->SetDistance(0.0f);
        // The list is gathered again before it is used, since the next call reaches only renderers
        // in the list. This also brings back what Landing switched off.
        SetSkinnedMeshRenderers();
        SetActiveSkinnedMeshRenderers(true);
        break;
    case eInGameStatus::Casting:
        SetSkinnedMeshRenderers();
        // Timeline from the start of the cast: sound and vibration at 0.45 s, lure and casting
        // camera at 1.0 s, bite-ready camera at 2.0 s, because SetCastingCamera starts a further
        // one-second wait.
        Invoke("InvokePlayCastingSound", 0.45f);
        rodAniValue = kValue(Value::h_casting);
        if (lure) {
            // Hidden for the first second of the swing; SetCastingCamera shows it again.
            lure->SetActive(false);
            lure->SetCasting();
        }
        Invoke("SetCastingCamera", 1.0f);
        break;
    case eInGameStatus::Bite_ready:
        if (lure) lure->SetActive(false);
        if (rodLine) {
            rodLine->ResetLinePositionCount();
            rodLine->isFallDownWater = false;
            rodLine->SetEndPosition(lureTran.get());
        }
        rodAniValue = kValue(Value::h_casting_loop);
        break;
    case eInGameStatus::Bite_action:
        rodAniValue = kValue(Value::h_bite);
        break;
    case eInGameStatus::Fighting:
        // Restarts the clock of the opening shake, so every fight begins with it.
        startTensionShakeFlowTime = 0.0f;
        break;
    case eInGameStatus::Fish_catch:
        // Played directly because FrameUpdate sends no animator value in this state; a value left
        // in rodAniValue would not arrive.
        RodAniPlay(kValue(Value::h_landing));
        break;
    case eInGameStatus::Fish_escape:
        RodAniPlay(kValue(Value::h_failed));
        if (reelDistanceInfo) reelDistanceInfo->SetDistance(0.0f);
        break;
    case eInGameStatus::Landing:
        rodAniValue = kValue(Value::h_standby_loop);
        // The model, the line and the readout stay hidden until Cast_ready shows them again.
        SetActiveSkinnedMeshRenderers(false);
        break;
    default:
        break;
    }
}

// Storing the event matters as much as the two reactions below: during events other than None and
// RunAway_warning, UpdateFighting stops choosing the rod's animation from the reel.
void RC_Rod::SetFightingEvent(eFightingEvent event) {
    nowFightingEvent = event;
    if (event == eFightingEvent::Fever_start) RodAniPlay(kValue(Value::h_tug_fever_loop));
    else if (event == eFightingEvent::RunAway_end)
        if (auto* camera = Skerry::QX_Camera::Instance()) camera->SetInitCamera();
}

void RC_Rod::SetSkinnedMeshRenderers() {
    skinnedMeshRenderers.clear();
    for (auto* renderer : ModelRoot()->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        skinnedMeshRenderers.emplace_back(renderer);
}

void RC_Rod::SetActiveSkinnedMeshRenderers(bool shown) {
    for (auto& renderer : skinnedMeshRenderers)
        if (renderer) renderer->SetEnabled(shown);
    if (rodLine) rodLine->EnableRodLine(shown);
    // Passing true is harmless on a reel without a readout, because the readout combines it with
    // its own flag.
    if (reelDistanceInfo) reelDistanceInfo->SetActive(shown);
}

// Hands over the position as three numbers, not the transform, so a moving target needs a new call
// for every move.
void RC_Rod::SetLineTarget(engine::Transform* target) {
    if (rodLine && target) rodLine->SetEndPosition(target->position().x, target->position().y, target->position().z);
}

void RC_Rod::SetInitLineTarget() {
    if (!lineStartPos) return;
    const engine::Vector3 tip = lineStartPos->position();
    // The gap is negative and therefore added: a tip at height 1.5 with a gap of -0.2 puts the
    // lure at 1.3.
    const engine::Vector3 hang(tip.x, tip.y + lureLineGap, tip.z);
    if (rodLine) rodLine->SetEndPosition(hang.x, hang.y, hang.z);
    if (lureTran) lureTran->SetPosition(hang);
}

void RC_Rod::RodAniPlay(int value) {
    // The enumerator's text is used as the state name, so renaming a value of eRodAniValue also
    // changes which animator state is asked for.
    if (rodAni) rodAni->Play(engine::EnumName(static_cast<Value>(value)));
}

void RC_Rod::InvokeBiteReady(float delay) {
    if (inGame) inGame->SetStepTask(eStepTaskType::InvokeSetBiteReady, delay);
}

void RC_Rod::InvokePlayCastingSound() {
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_Rod_Throw);
    Skerry::QX_Vibration::Casting();
    if (inGame && inGame->castingDistanceInfo) inGame->castingDistanceInfo->Init(*inGame);
}

void RC_Rod::SetCastingCamera() {
    if (lure) lure->SetActive(true);
    if (auto* camera = Skerry::QX_Camera::Instance()) {
        camera->SetCameraControllerTarget(static_cast<int>(Skerry::eCameraAni::Casting), lureTran.get());
        camera->CameraControllerMotos(Skerry::eCameraAni::Casting, true, 0.5f);
    }
    Invoke("SetBiteReadyCamera", 1.0f);
}

void RC_Rod::SetBiteReadyCamera() {
    if (auto* camera = Skerry::QX_Camera::Instance()) camera->CameraControllerMotos(Skerry::eCameraAni::CastReady, true, 1.0f);
}

// Moves the gauge steadily to one side, then snaps it home and turns to the other side. At 60
// frames a second a big shake moves 2 units a frame and turns on every third frame, giving offsets
// of 2, 4 and 6 on one side and then the same on the other.
void RC_Rod::ShakeTension(bool isBigShake) {
    engine::Transform* bar = TensionBar();
    if (!bar) return;
    // While the opening clock is within its first limit (2 s by default), even a light request
    // shakes strongly.
    const bool big = isBigShake || startTensionShakeFlowTime <= startTensionShakeTime[0];
    const float dt = engine::Time::deltaTime();
    tensionEffectTime += dt;
    if (tensionEffectTime > (big ? 0.04f : 0.07f)) {
        tensionEffectTime = 0.0f;
        tensionPos = tensionOriginPos;
        isTensionShakeLeft = !isTensionShakeLeft;
    }
    const float speed = big ? 120.0f : 60.0f;
    tensionPos.x += (isTensionShakeLeft ? -speed : speed) * dt;
    bar->SetLocalPosition(tensionPos);
}

// Needs inGame to be set; FrameUpdate checks that before calling.
void RC_Rod::UpdateFighting(float dt) {
    RC_InGame_Ui& page = *inGame;
    if (nowFightingEvent == eFightingEvent::None || nowFightingEvent == eFightingEvent::RunAway_warning) {
        if (page.isReelPress) {
            // Counts how long the reel has been held without a break. Reaching TUG_CONTINUE_TIME
            // turns the plain tug into the shaking one, and a release sets the count back to 0.
            tugShakeFlowTime += dt;
            if (tugShakeFlowTime >= QX_Define::TUG_CONTINUE_TIME) {
                rodAniValue = kValue(Value::h_tug_shake);
                ShakeTension(false);
            } else {
                rodAniValue = kValue(Value::h_tug);
            }
        } else {
            tugShakeFlowTime = 0.0f;
            rodAniValue = kValue(Value::h_unwind);
            tensionPos = tensionOriginPos;
            if (engine::Transform* bar = TensionBar()) bar->SetLocalPosition(tensionPos);
        }
    }
    // With the default limits the gauge shakes strongly up to 2 s, lightly up to 4 s, then stops.
    // This runs after the reel branch because a released reel puts the gauge home every frame,
    // which would otherwise wipe out the shake.
    if (startTensionShakeFlowTime <= startTensionShakeTime[1]) {
        startTensionShakeFlowTime += dt;
        ShakeTension(startTensionShakeFlowTime <= startTensionShakeTime[0]);
    }
    if (RC_Fish* fish = page.fish.get()) {
        // Taken in the rod's own space, so the angle is 0 when the fish lies straight along local
        // z. A fish at x 1 and z 10 gives about 5.7 degrees, and the rod and the boat both receive
        // 1.5 times that, about 8.6.
        const engine::Vector3 local = transform().InverseTransformPoint(fish->transform().position());
        const float angle = std::atan2(local.x, local.z) * 57.29578f;
        const engine::Vector3 euler = transform().localEulerAngles();
        transform().SetLocalEulerAngles(engine::Vector3(euler.x, euler.y, 1.5f * angle));
        page.SetBoatRotation(1.5f * angle);
        if (reelDistanceInfo) reelDistanceInfo->SetDistance(fish->nowDistance);
    }
}

void RC_Rod::UpdateLine() {
    if (!rodLine) return;
    rodLine->SetUpdateGuidePosition();
    // The range test relies on the numeric order of eInGameStatus and covers values 4 to 9, so all
    // the high-five steps are included. Cast_pinMove, at 10, is outside it and leaves the line's
    // end where Cast_ready put it.
    const bool hanging = (nowStatus >= eInGameStatus::Fishing_Hifive && nowStatus <= eInGameStatus::Cast_ready) ||
                         nowStatus == eInGameStatus::Fish_escape || nowStatus == eInGameStatus::Fail;
    if (hanging)
        SetInitLineTarget();
    else if (nowStatus == eInGameStatus::Casting)
        rodLine->UpdateLine(nowStatus);
    else if (nowStatus == eInGameStatus::Bite_ready && lureTran)
        rodLine->SetEndPosition(lureTran.get());
}

void RC_Rod::FrameUpdate() {
    if (!inGame) return;
    // Only once the model is there.
    if (playerCharacterSystem && !playerObj) return;
    // Runs before the animator is fed, so the tug or unwind value chosen here takes effect in the
    // same frame.
    if (nowStatus == eInGameStatus::Fighting) UpdateFighting(engine::Time::deltaTime());
    // A value set by SetStatus reaches the animator once, on the next frame.
    if (nowStatus != eInGameStatus::Fish_catch && rodAni) {
        rodAni->SetInteger(QX_Define::ROD_ACTION, rodAniValue);
        // Cleared after sending, so a one-time value from SetStatus is not sent twice; the fight
        // chooses its value anew each frame.
        rodAniValue = 0;
    }
    // Last, because the fight may just have turned the rod and moved the tip from which the line
    // starts.
    UpdateLine();
}

} // namespace Rivercast
