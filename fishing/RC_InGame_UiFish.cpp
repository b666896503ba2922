// What the fishing page's states ask of the hooked fish, the predator and
// the tension gauge, and what the fish asks of the page (its water trail,
// the landing line's point, the splash on the camera).
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "fishing/FishData.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/InGameFishCalls.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/scenery/WaterSplashOnCamera.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameTension.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {

using Category = Skerry::QX_PoolManager::ePoolMgrCategory;

FishData* Data() { return Skerry::QX_DataManager::Instance().fishData.get(); }

Skerry::QX_PoolManager* Pools() { return Skerry::QX_PoolManager::Instance(); }

// A fish model from the Fish pool, unparented, with its fish component
// (taken when the model already has one). Null when the row has no model.
RC_Fish* SpawnFishModel(int fishIndex) {
    Skerry::QX_PoolManager* pools = Pools();
    engine::Transform* model = pools ? pools->SpawnFish(fishIndex, true) : nullptr;
    if (!model) {
        engine::Log::Warning("[RC_InGame_Ui] no fish model for the fish " + std::to_string(fishIndex));
        return nullptr;
    }
    model->SetParent(nullptr, true);
    return model->gameObject().GetOrAddComponent<RC_Fish>();
}

// A model of the last attempt leaves the fight: its touch components and
// its fish component go, the model returns to the Fish pool.
void ReturnFishModel(engine::Ref<RC_Fish>& fish, engine::Ref<engine::Transform>& model) {
    engine::Transform* copy = model ? model.get() : fish ? &fish->transform() : nullptr;
    if (RC_Fish* component = fish.get()) {
        component->SetDestroyTouchComponents();
        component->CancelInvoke();
        engine::Destroy(component);
    }
    if (copy)
        if (Skerry::QX_PoolManager* pools = Pools()) pools->DeSpawn(Category::Fish, copy, 0.0f);
    fish.reset();
    model.reset();
}

} // namespace

int RC_InGame_Ui::BiteFishIndex() const {
    const FishData* data = Data();
    return data ? data->serverBait_FishIndex : fishId;
}

void RC_InGame_Ui::ApplyServerBite(const Service::Param::BiteFish* biteFish, const Service::Param::RetryInfo* retryInfo) {
    if (biteFish) fishId = biteFish->bait_fish_idx;
    FishData* data = Data();
    if (!data) return;
    if (retryInfo) data->remainFishHp = retryInfo->remain_hp;
    if (!biteFish) return;
    data->serverIsReservePredator = biteFish->is_predator == 1;
    data->serverBait_FishIndex = biteFish->bait_fish_idx;
    if (const auto& bitten = biteFish->bite_fish) {
        data->serverBitingFishIndex = bitten->fish_idx;
        data->serverBitingFishSize = static_cast<float>(bitten->fish_length);
        data->serverBitingFishExp = bitten->exp;
        data->serverBitingFishCoin = bitten->coin;
    }
    data->IsReservePredator = data->serverIsReservePredator;
}

void RC_InGame_Ui::ApplyLocalBite(int baitFishIndex) {
    if (FishData* data = Data()) {
        data->serverBait_FishIndex = baitFishIndex;
        data->IsReservePredator = false;
    }
    fishId = baitFishIndex;
}

void RC_InGame_Ui::SpawnBiteFish() {
    DespawnFishMoveWaterEffect(*this); // one trail at a time, whatever ended the last fish
    if (Skerry::QX_PoolManager* pools = Pools()) {
        if (engine::Transform* trail = pools->SpawnEffect(Category::Effect, "Water_Move", true)) {
            trail->SetParent(nullptr, true);
            trail->gameObject().SetActive(true);
            fishMoveWaterEffect = trail;
        }
    }
    if (FishData* data = Data()) data->SetTbFish(fishId);
    RC_Fish* hooked = SpawnFishModel(fishId);
    fish = hooked;
    fishTransform = hooked ? &hooked->transform() : nullptr;
    if (hooked) {
        // The fish comes up where the lure fell.
        if (rod && rod->lure) hooked->castingDistance = rod->lure->castingDistance;
        hooked->Init(*this, false);
        hooked->SetStatus(eInGameStatus::Bite_action);
    }
    if (tensionBar) tensionBar->InitFever();
}

int RC_InGame_Ui::PredatorFishIndex() const {
    const FishData* data = Data();
    return data && Skerry::QX_App::Instance()->IsConnectServer() ? data->serverBitingFishIndex : fishId;
}

void RC_InGame_Ui::SpawnPredatorFish() {
    FishData* data = Data();
    if (data) {
        data->IsReservePredator = false;
        fishId = PredatorFishIndex();
        data->SetPredatorFish(fishId);
    }
    RC_Fish* predator = SpawnFishModel(fishId);
    predatorFish = predator;
    predatorFishTransform = predator ? &predator->transform() : nullptr;
    if (!predator) return;
    // The predator takes the same line: its cast distance is the bait fish's
    // (a fight that keeps the fish within the cast, as the tutorial and the
    // damage contest do, would otherwise pull it in to the boat at once).
    if (rod && rod->lure) predator->castingDistance = rod->lure->castingDistance;
    predator->Init(*this, true);
    predator->SetStatus(eInGameStatus::Predation);
}

void RC_InGame_Ui::ReturnFishModels() {
    // After a predation the fought fish is the predator: it is returned once.
    if (predatorFish && predatorFish.get() == fish.get()) {
        predatorFish.reset();
        predatorFishTransform.reset();
    }
    ReturnFishModel(fish, fishTransform);
    ReturnFishModel(predatorFish, predatorFishTransform);
    ClearFrameActor(eInGameFrameOrder::Fish);
    ClearFrameActor(eInGameFrameOrder::PredatorFish);
    fishParent = originFishParent;
    if (fishParent) fishParent->SetLocalEulerAngles(engine::Vector3());
}

void RC_InGame_Ui::TellFish(eInGameStatus status) {
    if (RC_Fish* hooked = fish.get()) hooked->SetStatus(status);
}

bool RC_InGame_Ui::IsBossFish() const {
    const FishData* data = Data();
    return data && data->tbFish && TableExtension::IsBoss(*data->tbFish);
}

bool RC_InGame_Ui::IsPredatorFight() const {
    const RC_Fish* hooked = fish.get();
    return hooked && hooked->isPredator;
}

bool RC_InGame_Ui::IsFishDie() const {
    const RC_Fish* hooked = fish.get();
    return hooked && hooked->IsDie();
}

int RC_InGame_Ui::FishRarity() const {
    const FishData* data = Data();
    return data && data->tbFish ? data->tbFish->Rarity : 0;
}

float RC_InGame_Ui::FishScale() const {
    const RC_Fish* hooked = fish.get();
    return hooked ? hooked->GetFishScale() : 1.0f;
}

// Shown when the fight starts; hidden at the catch and the escape with the
// fever cleared, at the predation with the fever kept for the predator.
void RC_InGame_Ui::ShowTensionBar(bool shown) {
    if (!tensionBar) return;
    tensionBar->SetActive(shown, !shown && nowStatus != eInGameStatus::Predation);
}

const tb_Fish* RC_InGame_Ui::BannerFishRow(bool isPredator) const {
    const FishData* data = Data();
    if (!data) return nullptr;
    return isPredator ? data->tbPredatorFish.get() : data->tbFish.get();
}

void RC_InGame_Ui::OnPredatorNoticeEnd() {
    if (whiteFadeEffect) whiteFadeEffect->SetActive(true);
    if (auto* camera = Skerry::QX_Camera::Instance())
        camera->CameraControllerMotos(Skerry::eCameraAni::Fighting, false, 0.0f);
    ApplyPredatorFishData();
    SetFightingStatus();
}

// ---------------------------------------------------------------- the fish's calls

void SetLandingLinePosition(RC_InGame_Ui& page, int index, engine::Vector3 position) {
    engine::LineRenderer* line = page.landingLine.get();
    if (line && index >= 0 && index < line->positionCount()) line->SetPosition(index, position);
}

void SetMoveWaterEffectPos(RC_InGame_Ui& page, float x, float y, float z) {
    if (page.fishMoveWaterEffect) page.fishMoveWaterEffect->SetLocalPosition(engine::Vector3(x, y, z));
}

void SetActiveMoveWaterEffect(RC_InGame_Ui& page, bool active) {
    if (page.fishMoveWaterEffect) page.fishMoveWaterEffect->gameObject().SetActive(active);
}

void DespawnFishMoveWaterEffect(RC_InGame_Ui& page) {
    if (!page.fishMoveWaterEffect) return;
    if (Skerry::QX_PoolManager* pools = Pools()) pools->DeSpawn(Category::Effect, page.fishMoveWaterEffect.get(), 0.0f);
    page.fishMoveWaterEffect.reset();
}

void ActiveWaterSplashOnCamera(RC_InGame_Ui& page) {
    if (!page.waterSplashOnCamera) return;
    if (auto* splash = page.waterSplashOnCamera->GetComponent<WaterSplashOnCamera>()) splash->ActiveSplash();
}

} // namespace Rivercast
