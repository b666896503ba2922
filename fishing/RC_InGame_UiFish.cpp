// What the fishing page's states ask of the hooked fish, the predator and
// the tension gauge.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameTension.h"

namespace Rivercast {

int RC_InGame_Ui::BiteFishIndex() const { return fishId; }

void RC_InGame_Ui::ApplyServerBite(const Service::Param::BiteFish* biteFish, const Service::Param::RetryInfo* retryInfo) {
    if (biteFish) fishId = biteFish->bait_fish_idx;
    (void)retryInfo;
}

void RC_InGame_Ui::ApplyLocalBite(int baitFishIndex) { fishId = baitFishIndex; }

void RC_InGame_Ui::SpawnBiteFish() {}

void RC_InGame_Ui::SpawnPredatorFish() {}

void RC_InGame_Ui::ReturnFishModels() {
    fishParent = originFishParent;
    if (fishParent) fishParent->SetLocalEulerAngles(engine::Vector3());
}

void RC_InGame_Ui::TellFish(eInGameStatus status) { (void)status; }

bool RC_InGame_Ui::IsBossFish() const { return false; }

bool RC_InGame_Ui::IsPredatorFight() const { return false; }

bool RC_InGame_Ui::IsFishDie() const { return false; }

int RC_InGame_Ui::FishRarity() const { return 0; }

float RC_InGame_Ui::FishScale() const { return 1.0f; }

// Shown when the fight starts; hidden at the catch and the escape with the
// fever cleared, at the predation with the fever kept for the predator.
void RC_InGame_Ui::ShowTensionBar(bool shown) {
    if (!tensionBar) return;
    tensionBar->SetActive(shown, !shown && nowStatus != eInGameStatus::Predation);
}

const tb_Fish* RC_InGame_Ui::BannerFishRow(bool isPredator) const {
    (void)isPredator;
    return nullptr;
}

void RC_InGame_Ui::OnPredatorNoticeEnd() {
    if (whiteFadeEffect) whiteFadeEffect->SetActive(true);
    if (auto* camera = Skerry::QX_Camera::Instance())
        camera->CameraControllerMotos(Skerry::eCameraAni::Fighting, false, 0.0f);
    SetFightingStatus();
}

} // namespace Rivercast
