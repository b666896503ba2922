// The fishing page's state machine: each status's entry work, then the
// partner figure, the rod and the reel; and the timed steps.
#include "data/tables/tb_Stage.h"
#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/EnumText.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/IInGameFishingResult.h"
#include "fishing/InGameFishCalls.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_CastingDistanceInfo.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGameBrake.h"
#include "fishing/hud/RC_InGameCast.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/RC_InGameNotice_Strike.h"
#include "fishing/hud/RC_InGame_FxReadyButtons.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "fishing/hud/RC_InGame_PartnerViewController.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "framework/screens/RC_TopInfo.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

using Skerry::eCameraAni;
using Skerry::QX_Camera;
using Skerry::QX_Enum;
using Sound = Skerry::QX_Enum::eSound;

using Skerry::SetShown;

namespace {

// The top bar belongs to the UI manager and not to this page, so either may be missing; the call
// then does nothing.
void ShowTopBar(bool shown) {
    if (auto* ui = Skerry::QX_UiManager::Instance(); ui && ui->topInfo) ui->topInfo->SetActive(shown);
}

Skerry::QX_Sound& Sounds() { return Skerry::QX_Sound::Instance(); }

} // namespace

// Enters a status: the case does the page's own work, and the partner figure, the rod and the reel
// follow below. nowStatus is written first, so helpers called from a case already see the new
// status. Many cases queue a timed step whose end calls SetStatus again through RunStepTask, and
// that is how the opening scene advances by itself.
void RC_InGame_Ui::SetStatus(eInGameStatus status) {
    nowStatus = status;
    QX_Camera* camera = QX_Camera::Instance();
    auto& data = Skerry::QX_DataManager::Instance();
    switch (status) {
    // Start of the opening scene. The waits from here to Fishing_Hifive_end are 1.0, 1.2, 1.0,
    // 1.3, 0.8, 0.5, 1.5 and 0.8 seconds, 8.1 in all. What belongs to the cast or the fight is
    // hidden first, so nothing from an earlier attempt shows during the scene.
    case eInGameStatus::Fishing_Prepare_Delay:
        PlayEffectSeaRipple();
        Sounds().PlayBgm(Sound::BGM_Enter);
        ShowTopBar(false);
        SetShown(uiButtons_Ready, false);
        if (fxReadyButtons) {
            // Initialised with the page here but kept inactive until Fishing_Hifive_end switches
            // it on.
            fxReadyButtons->Init(*this);
            fxReadyButtons->SetActive(false);
        }
        SetShown(uiButton_Reel, false);
        SetShown(uiButtons_Fishing, false);
        HideGauges();
        if (landingLine) landingLine->SetEnabled(false);
        SetStepTask(eStepTaskType::InvokeFishingPrepareDelay, 1.0f);
        break;
    case eInGameStatus::Fishing_Sunglasses_Give:
        PlaySelectedPartnerVoice("VC_Give_");
        SetStepTask(eStepTaskType::InvokeFishing_Sunglasses_Give, 1.2f);
        break;
    case eInGameStatus::Fishing_Sunglasses:
        SetStepTask(eStepTaskType::InvokeFishing_Sunglasses, 1.0f);
        break;
    case eInGameStatus::Fishing_Sunglasses_Info:
        SetShown(uiPartnerInfo, HasSelectedPartner());
        SetShown(uiStartInfo, true);
        SetStepTask(eStepTaskType::InvokeFishing_Sunglasses_Info, 1.3f);
        break;
    case eInGameStatus::Fishing_Hifive:
        SetStepTask(eStepTaskType::InvokeFishingHiFive_1, 0.8f);
        break;
    case eInGameStatus::Fishing_Hifive_1:
        SetShown(uiPartnerInfo, false);
        // In the three high five moves the camera's duration equals the step's wait, so the next
        // move starts as this one ends. Change both numbers together.
        if (camera) camera->CameraControllerMotos(eCameraAni::HiFive_1, true, 0.5f);
        SetStepTask(eStepTaskType::InvokeFishingHiFive_2, 0.5f);
        break;
    case eInGameStatus::Fishing_Hifive_2:
        if (camera) camera->CameraControllerMotos(eCameraAni::HiFive_2, true, 1.5f);
        SetStepTask(eStepTaskType::InvokeFishingHiFive_3, 1.5f);
        break;
    case eInGameStatus::Fishing_Hifive_3:
        if (camera) camera->CameraControllerMotos(eCameraAni::HiFive_end, true, 0.8f);
        SetStepTask(eStepTaskType::InvokeFishingHiFive_end, 0.8f);
        break;
    // The opening scene's last status. It queues no timed step; the ready buttons' effect carries
    // the flow on.
    case eInGameStatus::Fishing_Hifive_end:
        if (camera) camera->CameraControllerMotos(eCameraAni::CastReady, true, 0.8f);
        if (fxReadyButtons) fxReadyButtons->SetActive(true); // its end starts the cast step
        break;
    case eInGameStatus::Cast_ready:
        EnterCastReady();
        break;
    // The pin starts to move: the cast screen's parts give way to the fishing buttons, and the
    // entry music stops.
    case eInGameStatus::Cast_pinMove:
        DespawnInGamePartnerNotice();
        Sounds().StopBgm(Sound::BGM_Enter);
        Sounds().PlayEffect(Sound::FX_UI_Pin_Cast);
        ShowTopBar(false);
        SetShown(uiPlaceInfo, false);
        SetShown(uiButtons_Ready, false);
        SetShown(uiButtons_Fishing, true);
        // The stop button sits on the page along with the fishing buttons, so its visibility is
        // set again here and shows just during automatic play.
        if (auto* stopAuto = engine::FindChild(gameObject(), "Button_StopAuto")) stopAuto->SetActive(data.isAutoPlay);
        SetViewPartnerActiveSkill(false, true);
        break;
    case eInGameStatus::Casting:
        Sounds().StopEffect(Sound::FX_UI_Pin_Cast);
        break;
    case eInGameStatus::Bite_ready:
        DecideBite();
        break;
    // The bite itself. RunStepTask enters this status and queues Biting 0.3 seconds later.
    case eInGameStatus::Bite_action:
        if (camera) camera->SetImpactShake(0.6f);
        if (BiteTimeBar) BiteTimeBar->SetActive(false);
        Skerry::QX_Vibration::Biting();
        if (castingDistanceInfo) castingDistanceInfo->SetActive(false);
        if (LurePlop)
            if (auto* pools = Skerry::QX_PoolManager::Instance())
                pools->DeSpawn(Skerry::QX_PoolManager::ePoolMgrCategory::Effect, LurePlop.get(), 0.0f);
        // The reference is dropped after the effect has gone back to the pool, so a later bite
        // cannot return the same object twice.
        LurePlop.reset();
        SetShown(uiButtons_Fishing, false);
        // With a server connection the fish index comes from BiteFishIndex, and it must be set
        // before SpawnBiteFish. Without one, fishId keeps the value it already has.
        if (Skerry::QX_App::Instance()->IsConnectServer()) fishId = BiteFishIndex();
        SpawnBiteFish();
        break;
    case eInGameStatus::Biting:
        Sounds().PlayEffect(IsBossFish() ? Sound::Jingle_Bite_Boss : Sound::Jingle_Bite);
        // The anchor and distance are set before the move to the Biting camera starts, so the
        // blend heads for the right framing of this fish.
        SetStrikeCamera(static_cast<int>(eCameraAni::Biting));
        if (camera) camera->CameraControllerMotos(eCameraAni::Biting, true, 0.5f);
        if (fishParent) fishParent->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 7.0f));
        // Timed to the end of the half second camera move. The step then slows time and shows the
        // strike notice.
        SetStepTask(eStepTaskType::InvokeCameraStrikeMoveComplete, 0.5f);
        // The skill and the ability snapshot are prepared here, before the fight, because
        // UpdatePartner starts counting as soon as the status is Fighting.
        SetPartnerAutoSkillForFight();
        InitTotalPlayerAbility();
        TellFish(status);
        break;
    // Start of the fight. SetFightingStatus is the way in that also puts the time scale back to
    // normal.
    case eInGameStatus::Fighting:
        SetShown(uiButtons_Fishing, true);
        SetViewPartnerActiveSkill(true, true);
        if (auto* stopAuto = engine::FindChild(gameObject(), "Button_StopAuto")) stopAuto->SetActive(data.isAutoPlay);
        if (camera) {
            camera->SetActiveZoom(true);
            camera->isActiveFightingFov = true;
        }
        Sounds().StopEffect(Sound::FX_Environ_Sea);
        Sounds().StopEffect(Sound::FX_Environ_Gull);
        // A rarity of 4 or less plays the ordinary fight music, 5 and above the boss music. This
        // goes by rarity, whereas the bite jingle goes by IsBossFish.
        Sounds().PlayBgm(FishRarity() < 5 ? Sound::BGM_Fighting : Sound::BGM_Fighting_Boss);
        ShowTensionBar(true);
        // The fight's running totals start from zero here, so they do not carry over from an
        // earlier fish.
        totalFishDamage = 0.0f;
        fightingTime = 0.0f;
        if (masterCupInfo) masterCupInfo->SetStartFighting();
        TellFish(status);
        SetFightingCamera(0.2f);
        break;
    // The fish is beaten. The fight's gauges, buttons, notices and water trail are cleared before
    // the catch camera takes over, and timed steps still waiting are dropped by the check in
    // StepTask.
    case eInGameStatus::Fish_catch:
        InitBoatRotation();
        if (camera) camera->InitFightingFov();
        Skerry::QX_Vibration::Success();
        StopAllSound();
        ActiveWaterSplashOnCamera(*this);
        SetShown(uiButtons_Fishing, false);
        SetShown(uiButton_Reel, false);
        SetViewPartnerActiveSkill(false, true);
        if (masterCupInfo) masterCupInfo->SetActive(false);
        HideGauges();
        HideFishDieAndCombo();
        DespawnFishMoveWaterEffect(*this);
        TellFish(status);
        SetCatchCamera();
        break;
    case eInGameStatus::Fish_escape:
        InitBoatRotation();
        if (camera) camera->isUpFightingFov = false;
        Skerry::QX_Vibration::Fail();
        StopAllSound();
        Sounds().PlayEffect(Sound::FX_Rod_Cut);
        PlayEffectSeaRipple();
        // Drops calls waiting through Invoke. The timed steps are coroutines and are stopped by
        // the status check in StepTask instead.
        CancelInvoke();
        ShowTensionBar(false);
        SetShown(uiButton_Reel, false);
        SetShown(uiButtons_Fishing, false);
        SetViewPartnerActiveSkill(false, true);
        HideFishDieAndCombo();
        if (masterCupInfo) masterCupInfo->SetActive(false);
        // The fish is gone: its trail goes back to the pool, as at a catch.
        DespawnFishMoveWaterEffect(*this);
        TellFish(status);
        // The same camera call as at the start of the fight, with 0.0 where that one passes 0.2.
        SetFightingCamera(0.0f);
        break;
    // The attempt is lost and the result popup is told so. The stage row is needed just for the
    // event name, so without it the rest still runs.
    case eInGameStatus::Fail:
        if (tbStage) Skerry::QX_App::AnalyseTracklet(tbStage->EventName + "fail");
        InitBoatRotation();
        DespawnFishMoveWaterEffect(*this);
        TellFish(status);
        SetShown(warningEffect, false);
        if (auto* result = popupResult.get()) result->SetResult(false);
        break;
    // The fish is brought in: pending calls are dropped, the landing line and camera are set up,
    // and the result popup is told of the success.
    case eInGameStatus::Landing:
        if (tbStage) {
            Skerry::QX_App::AnalyseTracklet(tbStage->EventName + "_success");
            if (IsBossFish()) Skerry::QX_App::AnalyseTracklet(tbStage->EventName + "_boss");
            if (IsPredatorFight()) Skerry::QX_App::AnalyseTracklet(tbStage->EventName + "_predetor");
        }
        PlayEffectSeaRipple();
        CancelInvoke();
        // The strike and predation steps slow time to a tenth, so the normal speed is restored
        // before the landing plays.
        engine::Time::SetTimeScale(1.0f);
        SetShown(whiteFadeEffect, true);
        // The line is enabled and coloured here, while Fishing_Prepare_Delay and EnterCastReady
        // switch it off. It is therefore drawn from the landing until the next attempt is
        // prepared.
        if (landingLine) {
            landingLine->SetEnabled(true);
            ColourLandingLine();
        }
        TellFish(status);
        DespawnFishMoveWaterEffect(*this);
        if (camera) {
            camera->CameraControllerMotos(eCameraAni::Landing, false, 0.0f);
            camera->SetForLandingCamera(FishScale());
        }
        if (auto* result = popupResult.get()) result->SetResult(true);
        break;
    // A predator takes the hooked fish. The tension bar and the fishing buttons go away before the
    // predator is spawned.
    case eInGameStatus::Predation:
        Sounds().StopBgm(Sound::BGM_Fighting);
        ShowTensionBar(false);
        SetShown(uiButtons_Fishing, false);
        // Its follow bar would start a runaway in the middle of the predation.
        SetViewPartnerActiveSkill(false, true);
        SpawnPredatorFish();
        break;
    default:
        break;
    }
    // The partner and the rod are told after the page's own work, so what the case has set up is
    // in place when they react. Statuses without a case above still reach them.
    if (npc) npc->SetStatus(status);
    if (rod) rod->SetStatus(status);
    // The reel is released on each change of status, so a press held in one status does not carry
    // over into the next.
    SetReelPress(false);
}

// Hides the cast, bite, tension and brake bars together with the warning. It is used at the start
// of the opening scene and at a catch.
void RC_InGame_Ui::HideGauges() {
    if (castBar) castBar->SetActive(false);
    if (BiteTimeBar) BiteTimeBar->SetActive(false);
    ShowTensionBar(false);
    if (brakeBar) brakeBar->SetActive(false);
    SetShown(warningEffect, false);
}

// Brings the page back to the state before a cast, both after the opening scene and after an
// earlier attempt. It therefore resets what a fight may have left behind, such as the boat's
// rotation, the camera, the warning and the combo, and then refreshes what may have changed
// meanwhile, such as equipment, hook cost and mission.
void RC_InGame_Ui::EnterCastReady() {
    auto& data = Skerry::QX_DataManager::Instance();
    if (landingLine) landingLine->SetEnabled(false);
    PlayEffectSeaRipple();
    if (data.inGameType == QX_Enum::eInGameType::Stage) {
        SetShown(uiPlaceInfo, true);
        // Retries are counted for stages alone; other modes use 0. Without player data or a stage
        // row the count is 0 too. The radar button and the retry notice below depend on it, so it
        // has to be set first.
        retryCount = data.playerData && tbStage ? data.playerData->GetRetryCount(tbStage->Index) : 0;
    } else {
        retryCount = 0;
    }
    if (auto inventory = GameIoc::InventoryViewModel()) equipItemList = inventory->GetEquipItemList();
    SetShown(uiStartInfo, false);
    InitBoatRotation();
    if (fishMoveWaterEffect) fishMoveWaterEffect->gameObject().SetActive(false);
    shakePlusDistanceTime = 0.0f;
    if (auto* camera = QX_Camera::Instance()) {
        camera->InitFightingFov();
        camera->SetInitCamera();
    }
    // Puts the fight camera's target back to its resting place, 60 units ahead on its local z
    // axis.
    if (CameraFightingTarget) CameraFightingTarget->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 60.0f));
    SetShown(uiButtons_Fishing, false);
    SetShown(warningEffect, false);
    HideFishDieAndCombo();
    ShowTopBar(true);
    // After a failed result the ready buttons come one second later. Both flags must be set;
    // coming from elsewhere, or from a success, shows them at once.
    if (isFromResultFail && isFromResult)
        Invoke("SetActiveReadyButtons", 1.0f);
    else
        SetActiveReadyButtons();
    if (fxReadyButtons) fxReadyButtons->SetActive(false);
    if (auto* start = engine::FindWidget<engine::Image>(gameObject(), "Button_Start")) start->color.a = 1.0f;
    const int cost = HookCost();
    if (auto* text = engine::FindWidget<engine::Text>(gameObject(), "Text_needHookCount")) text->text = std::to_string(cost);
    // The cost text is filled in either way, but the panel shows just for a stage row whose
    // CostHook is above zero.
    SetShown(uiNeedHookInfo, tbStage && tbStage->CostHook > 0);
    SetShown(uiButton_Reel, true);
    if (_partnerViewController) _partnerViewController->Hide();
    partnerNoticeSmall.reset();
    SetPartnerSkillInfo();
    // This has to come before the retry notice below, otherwise it would remove the notice just
    // shown.
    DespawnInGamePartnerNotice();
    SetPredatorRadar();
    // While the stage's fish is being retried no radar can be bought for it;
    // the partner says so at the cast instead.
    const bool stage = Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::Stage;
    // On a stage the radar button appears at the first try alone: a retry count of 0 shows it, 1
    // or more hides it. In other modes its state is left untouched.
    if (stage) SetShown(engine::FindChild(gameObject(), "Button_radarSetting"), retryCount == 0);
    if (stage && retryCount > 0)
        SetPartnerNotice(partnerRadarNoticeParent.get(),
                         Skerry::QX_Localization::Instance().GetText(
                             "InGame_PartnerNotice_Retry_Check_" + std::to_string(PartnerNoticeIndex()),
                             Skerry::eTextCategory::InGame),
                         0, 0.0f);
    // Reads the inventory again, so durability used up in the last attempt shows at the next cast.
    SetAllEquipItemInfo();
    SetBtnStageMissionInfo();
    ReturnFishModels();
    CheckContentsOpenGuide();
}

void RC_InGame_Ui::HideFishDieAndCombo() {
    // The groggy comment does not outlive the fight it spoke about.
    if (partnerNoticeSmall) partnerNoticeSmall->Despawn();
    // The reference is dropped after the despawn, so a second call, for instance at the next cast,
    // does not send the same notice back again.
    partnerNoticeSmall.reset();
    if (highComboEffect) highComboEffect->SetActive(false, false);
}

void RC_InGame_Ui::ColourLandingLine() {
    // The landing line takes the rod line's colours; a colour text that does
    // not parse leaves that end as it was.
    const InGame_LineRender* line = rod ? rod->rodLine.get() : nullptr;
    if (!line || !landingLine) return;
    // The two ends are parsed separately, so one unreadable colour does not stop the other from
    // being applied.
    if (auto colour = engine::ColorUtility::TryParseHtmlString(line->startHexColor)) landingLine->startColor = *colour;
    if (auto colour = engine::ColorUtility::TryParseHtmlString(line->endHexColor)) landingLine->endColor = *colour;
}

// Builds the sound's name from the prefix and the partner's number, so "VC_Give_" with number 3
// becomes "VC_Give_3", and looks it up among the eSound names. An unknown name is logged and the
// scene goes on silently.
void RC_InGame_Ui::PlaySelectedPartnerVoice(const std::string& prefix) {
    const std::string name = prefix + std::to_string(PartnerNoticeIndex());
    // Only partners with recorded voices have one.
    if (auto voice = engine::ParseEnum<QX_Enum::eSound>(name))
        Sounds().PlayEffect(*voice);
    else
        engine::Log::Warning("RC_InGame_Ui: no voice " + name);
}

// Reached directly, through the delayed Invoke in EnterCastReady, and on the return from the
// partner view. The cup ranking is refreshed whenever the buttons appear.
void RC_InGame_Ui::SetActiveReadyButtons() {
    SetShown(uiButtons_Ready, true);
    if (masterCupRankingInfo) masterCupRankingInfo->Init();
}

// The strike step leaves time running at a tenth, so the speed is restored before the fight
// begins; otherwise the fight would start in slow motion.
void RC_InGame_Ui::SetFightingStatus() {
    engine::Time::SetTimeScale(1.0f);
    SetStatus(eInGameStatus::Fighting);
}

// Frames the fish for the given camera motor according to its size. It is used for the bite and
// for the newer catch view, so a change here affects both.
void RC_InGame_Ui::SetStrikeCamera(int motor) {
    auto* camera = QX_Camera::Instance();
    if (!camera) return;
    const float scale = FishScale();
    // A bigger fish moves the view further to the side. A scale of 1.2 gives 0.4, 1.8 gives 0.66,
    // and above 2 it stays at 0.7.
    const float x = scale <= 1.0f ? 0.22f : scale <= 1.5f ? 0.4f : scale <= 2.0f ? 0.66f : 0.7f;
    // The distance does not simply grow with the fish: up to 1.0 it is 3, up to 2.0 it is 4, up to
    // 3.0 it is 3.5, and beyond that 3 again. A scale of 2.5 therefore gets offset 0.7 and
    // distance 3.5.
    const float distance = scale <= 1.0f ? 3.0f : scale <= 2.0f ? 4.0f : scale <= 3.0f ? 3.5f : 3.0f;
    camera->SetCameraControllerAnchorOffset(motor, x, 0.0f, 0.0f);
    // The camera is tied to the fish's transform. For the Biting motor the strike step releases it
    // again by setting a null anchor.
    camera->SetCameraControllerAnchor(motor, fishParent.get());
    camera->SetDistanceFromAnchor(motor, distance);
}

void RC_InGame_Ui::SetCatchCamera() {
    auto* camera = QX_Camera::Instance();
    if (!camera) return;
    // The flag chooses between two catch views: one follows the fish through an anchor and blends
    // in over 1.1 seconds, the other cuts at once to the Catched motor.
    if (Skerry::QX_App::Instance()->isNewFishCatchCamera) {
        SetStrikeCamera(static_cast<int>(eCameraAni::Catched_fishFollow));
        camera->CameraControllerMotos(eCameraAni::Catched_fishFollow, true, 1.1f);
        return;
    }
    const float scale = FishScale();
    const float x = scale <= 1.0f ? 0.22f : scale <= 1.5f ? 0.4f : scale <= 2.0f ? 0.66f : 0.7f;
    const int motor = static_cast<int>(eCameraAni::Catched);
    // The current offset is read first because just its x changes with the fish's size; y and z
    // are written back as they were.
    const engine::Vector3 offset = camera->GetCameraControllerTargetOffset(motor);
    camera->SetCameraControllerTargetOffset(motor, x, offset.y, offset.z);
    camera->SetCameraControllerTarget(motor, fishParent.get());
    camera->CameraControllerMotos(motor, false, 0.0f);
}

// ---------------------------------------------------------------- timed steps

void RC_InGame_Ui::SetStepTask(eStepTaskType type, float waitTime) { StartCoroutine(StepTask(type, waitTime)); }

// Waits and then runs the step, unless the attempt has ended meanwhile. The check is a range from
// Fish_catch to Landing, so it depends on the order of eInGameStatus: a status placed between the
// two also stops waiting steps. Both parameters are taken by value, as they must outlive the
// caller while the coroutine is suspended.
engine::Routine RC_InGame_Ui::StepTask(eStepTaskType type, float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    // A step that falls due after the attempt ended does nothing; no status
    // change cancels one.
    if (nowStatus >= eInGameStatus::Fish_catch && nowStatus <= eInGameStatus::Landing) co_return;
    RunStepTask(type);
}

// Says what happens when a timed step falls due. Most entries move on to the next status, whose
// case in SetStatus queues the following step, so the order of the opening scene is spread over
// both switches and has to be changed in both.
void RC_InGame_Ui::RunStepTask(eStepTaskType type) {
    switch (type) {
    case eStepTaskType::InvokeFishingPrepareDelay: SetStatus(eInGameStatus::Fishing_Sunglasses_Give); break;
    case eStepTaskType::InvokeFishing_Sunglasses_Give: SetStatus(eInGameStatus::Fishing_Sunglasses); break;
    case eStepTaskType::InvokeFishing_Sunglasses: SetStatus(eInGameStatus::Fishing_Sunglasses_Info); break;
    case eStepTaskType::InvokeFishing_Sunglasses_Info: SetStatus(eInGameStatus::Fishing_Hifive); break;
    case eStepTaskType::InvokeFishingHiFive_1: SetStatus(eInGameStatus::Fishing_Hifive_1); break;
    case eStepTaskType::InvokeFishingHiFive_2: SetStatus(eInGameStatus::Fishing_Hifive_2); break;
    case eStepTaskType::InvokeFishingHiFive_3: SetStatus(eInGameStatus::Fishing_Hifive_3); break;
    case eStepTaskType::InvokeFishingHiFive_end: SetStatus(eInGameStatus::Fishing_Hifive_end); break;
    case eStepTaskType::InvokeCastReady: SetStatus(eInGameStatus::Cast_ready); break;
    case eStepTaskType::InvokeSetBiteReady: SetStatus(eInGameStatus::Bite_ready); break;
    case eStepTaskType::InvokeSetBiteAction:
        SetStatus(eInGameStatus::Bite_action);
        // Queued after the status change, so the bite has been set up and its fish spawned when
        // the 0.3 seconds to Biting begin.
        SetStepTask(eStepTaskType::InvokeSetBiting, 0.3f);
        break;
    case eStepTaskType::InvokeCameraStrikeMoveComplete:
        // The camera has reached the fish: time drops to a tenth while the strike notice shows.
        // SetFightingStatus and the Landing case bring it back to 1.
        engine::Time::SetTimeScale(0.1f);
        if (noticeStrike) noticeStrike->SetActive(true);
        // The Biting camera lets go of the fish, which SetStrikeCamera had set as its anchor half
        // a second earlier.
        if (auto* camera = QX_Camera::Instance())
            camera->SetCameraControllerAnchor(static_cast<int>(eCameraAni::Biting), nullptr);
        break;
    case eStepTaskType::InvokeCompleteFeverResult: SetFightingEvent(eFightingEvent::Fever_end); break;
    case eStepTaskType::InvokeCompleteRunAwayWarning:
        // The fish may have died or the event may have changed during the warning, so the runaway
        // starts just when both still hold. A late step would otherwise replace a newer event.
        if (!IsFishDie() && nowFightingEvent == eFightingEvent::RunAway_warning)
            SetFightingEvent(eFightingEvent::RunAway_start);
        break;
    case eStepTaskType::InvokeCompleteRunAwayStart:
    case eStepTaskType::InvokeCompleteRunAwayPinStop:
    // Three different steps of the runaway lead to the same brake arrow event.
    case eStepTaskType::InvokeCompleteRunAwayBrakeNpcAni: SetFightingEvent(eFightingEvent::RunAway_brake_arrow); break;
    case eStepTaskType::InvokeHideWhiteFadeEffect: SetShown(whiteFadeEffect, false); break;
    case eStepTaskType::InvokeSetBiting: SetStatus(eInGameStatus::Biting); break;
    case eStepTaskType::InvokeCameraPredationMoveComplete: {
        engine::Time::SetTimeScale(0.1f);
        if (noticePredator) noticePredator->SetActive(true);
        Sounds().StopEffect(Sound::FX_Rod_Spool);
        Sounds().StopEffect(Sound::FX_Rod_Unwind);
        if (auto* camera = QX_Camera::Instance()) {
            // Switches to whichever top view is not in use: from the right one to the left, and
            // otherwise to the right. The camera therefore moves when this step comes round again.
            const bool rightActive = camera->IsActiveCameraControllerMotos(static_cast<int>(eCameraAni::Predation_topViewR));
            camera->CameraControllerMotos(rightActive ? eCameraAni::Predation_topViewL : eCameraAni::Predation_topViewR,
                                          true, 0.5f);
        }
        break;
    }
    // Listed so that the step is accepted, but it has no effect here.
    case eStepTaskType::InvokeCompletePredationAni: break;
    }
}

} // namespace Rivercast
