#include "fishing/RC_InGame_Ui.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ViewNode.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "lobby/PlayerData.h"
#include "lobby/RC_TopInfo.h"

namespace Rivercast {

using Skerry::eCameraAni;
using Skerry::QX_Camera;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

engine::Transform* FindTransform(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? &go->transform() : nullptr;
}

} // namespace

RC_InGame_Ui::RC_InGame_Ui() = default;
RC_InGame_Ui::RC_InGame_Ui(const RC_InGame_Ui& other) : Skerry::IBaseUi(other) {}

// ---------------------------------------------------------------- set-up

void RC_InGame_Ui::Awake() {
    engine::GameObject& root = gameObject();
    auto take = [&root](engine::Ref<engine::GameObject>& field, const char* name) {
        if (!field) field = engine::FindChild(root, name);
    };
    take(uiPlaceInfo, "uiPlaceInfo");
    take(uiPartnerInfo, "uiPartnerInfo");
    take(uiStartInfo, "uiStartInfo");
    take(uiNeedHookInfo, "uiNeedHookInfo");
    take(uiButtons_Ready, "uiButtons_Ready");
    take(uiButtons_Fishing, "uiButtons_Fishing");
    take(uiButton_Reel, "uiButton_Reel");
    take(whiteFadeEffect, "whiteFadeEffect");
    take(warningEffect, "warningEffect");
    take(barInfoObj, "barInfoObj");
    take(newMarkMission, "newMarkMission");
    take(newMarkMainMenu, "newMarkMainMenu");
    take(radarOnBgObj, "radarOnBgObj");
    if (!runAwayEffectCanvasGroup) runAwayEffectCanvasGroup = engine::FindWidget<engine::CanvasGroup>(root, "runAwayEffect");
}

void RC_InGame_Ui::InitSetting(const InGameSceneObjects& objects) {
    transform().SetLocalPosition(engine::Vector3());
    waterRenderer = objects.waterRenderer;
    waterSplashOnCamera = objects.waterSplashOnCamera;
    boat = objects.boat;
    rod = objects.rod;
    if (rod) rod->Init(*this);
    npc = objects.npc;
    if (npc) npc->Init(*this);
    retryFishContainer = objects.retryFishContainer;

    tbStage = Skerry::QX_DataManager::Instance().playerData ? Skerry::QX_DataManager::Instance().playerData->tbStage
                                                             : nullptr;
    brakeArrow = objects.brakeArrow;
    brakeArrow2 = objects.brakeArrow2;
    for (auto* arrow : {brakeArrow.get(), brakeArrow2.get()})
        if (arrow) arrow->gameObject().SetActive(false);
    fishMoveDatumPoint = objects.fishMoveDatumPoint;
    feverTouchTime = objects.feverTouchTime;

    initWaterWaveSpeed = engine::Vector4{0.0f, -3.0f, 0.0f, -15.0f};
    runAwayWaterWaveSpeed = engine::Vector4{0.0f, 200.0f, 0.0f, 200.0f};

    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::Fishing_prepare, false, 0.0f);
    InitFindScene();

    totalPlayerAbility.fill(0.0f);
    Skerry::QX_DataManager::Instance().isAutoPlay = false;
    SetShown(uiStartInfo, false);
    SetShown(barInfoObj, true);
}

void RC_InGame_Ui::InitFindScene() {
    if (!originFishParent) originFishParent = FindTransform("fishParent");
    if (!predatorParent) predatorParent = FindTransform("predatorParent");
    if (!CameraFightingTarget) CameraFightingTarget = FindTransform("CameraFightingTarget");
    if (!landingLine)
        if (engine::GameObject* go = engine::GameObject::Find("LandingLine"))
            landingLine = go->GetComponent<engine::LineRenderer>();
    if (landingLine) landingLine->SetEnabled(false);
    if (!cameraPosForFishLimitX) cameraPosForFishLimitX = FindTransform("CameraPosForFishLimitX");
    if (!fishParent) fishParent = originFishParent;
}

void RC_InGame_Ui::Init(eInGameStatus status) {
    SetShown(whiteFadeEffect, false);
    SetStatus(status);
    SetFightingEvent(eFightingEvent::None);
    SetReelPress(false);
    if (status == eInGameStatus::Fishing_Prepare_Delay) isRetrySameFish = false;
}

void RC_InGame_Ui::StartCastReady() {
    isFromResult = false;
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::CastReady, false, 0.0f);
    SetShown(warningEffect, false);
    Init(eInGameStatus::Cast_ready);
    auto& data = Skerry::QX_DataManager::Instance();
    if (data.isFromInGamePopupMenu) {
        data.isFromInGamePopupMenu = false;
        ResetTopInfoMode();
        OnBtnMenu();
    }
    partnerViewStatus = eInGamePartnerViewStatus::Cast_Ready;
}

void RC_InGame_Ui::Restart(eInGameStatus status, bool fromFail, bool retrySameFish) {
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::CastReady, fromFail, 0.5f);
    isFromResult = true;
    isFromResultFail = fromFail;
    isRetrySameFish = retrySameFish;
    Init(status);
}

void RC_InGame_Ui::StopGame(bool isGoLobby) {
    CancelInvoke();
    if (rod) {
        rod->CancelInvoke();
        if (rod->rodLine) rod->rodLine->CancelInvoke();
    }
    if (npc) npc->CancelInvoke();
    AllDeSpawn();
    StopAllSound();
    if (isGoLobby)
        FlowNavigationHelper::ChangeScene(eScene::Lobby);
    else
        FlowNavigationHelper::ChangeScene(eScene::InGame);
}

void RC_InGame_Ui::AllDeSpawn() {}

// ---------------------------------------------------------------- lifetime and keys

void RC_InGame_Ui::Show(const Skerry::ParametersReader& parameters) {
    Skerry::IBaseUi::Show(parameters);
    if (runAwayEffectCanvasGroup) runAwayEffectCanvasGroup->gameObject().SetActive(false);
}

void RC_InGame_Ui::Hide() {
    Skerry::IBaseUi::Hide();
    missionRewardCountDispose.Dispose();
    if (npc) npc->ReleaseCharacter();
}

void RC_InGame_Ui::OnDestroy() { Skerry::IBaseUi::OnDestroy(); }

bool RC_InGame_Ui::IsCloseableAsBackKey() { return !Skerry::QX_App::Instance()->isLockBackKey; }

void RC_InGame_Ui::OnBackKey() {}

void RC_InGame_Ui::OnForeground(const std::string& closedName) { (void)closedName; }

void RC_InGame_Ui::OnBackground(const std::string& foregroundName) {
    if (foregroundName == "Shop_Ui" || foregroundName == "Partner_Ui") StopAllSound();
}

void RC_InGame_Ui::OnBtnMenu() {
    StopAllSound();
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", engine::Ref<RC_InGame_Ui>(this));
    FlowNavigationHelper::PushPopup(ePopupUi::InGame_PopupMenu, parameters);
}

void RC_InGame_Ui::OnBtnPause() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", engine::Ref<RC_InGame_Ui>(this));
    const engine::Ref<RC_InGame_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->DidCallBack_Pause();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::InGame_PopupPause, parameters);
}

void RC_InGame_Ui::DidCallBack_Pause() {
    if (nowStatus != eInGameStatus::Cast_ready)
        if (auto* ui = Skerry::QX_UiManager::Instance(); ui && ui->topInfo) ui->topInfo->SetActive(false);
}

void RC_InGame_Ui::CallBackPopupMenu() {
    ResetTopInfoMode();
    OnBtnMenu();
}

void RC_InGame_Ui::ResetTopInfoMode() {
    if (rod) rod->RefreshAll();
}

void RC_InGame_Ui::StopAllSound() { Skerry::QX_Sound::Instance().StopEverything(); }

// ---------------------------------------------------------------- state machine

void RC_InGame_Ui::SetStatus(eInGameStatus status) {
    nowStatus = status;
    auto* camera = QX_Camera::Instance();
    switch (status) {
    case eInGameStatus::Fishing_Prepare_Delay:
        SetStepTask(eStepTaskType::InvokeFishingPrepareDelay, 1.0f);
        break;
    case eInGameStatus::Fishing_Sunglasses_Give:
        SetStepTask(eStepTaskType::InvokeFishing_Sunglasses_Give, 1.2f);
        break;
    case eInGameStatus::Fishing_Sunglasses:
        SetStepTask(eStepTaskType::InvokeFishing_Sunglasses, 1.0f);
        break;
    case eInGameStatus::Fishing_Sunglasses_Info:
        SetShown(uiPartnerInfo, true);
        SetShown(uiStartInfo, true);
        SetStepTask(eStepTaskType::InvokeFishing_Sunglasses_Info, 1.3f);
        break;
    case eInGameStatus::Fishing_Hifive:
        SetStepTask(eStepTaskType::InvokeFishingHiFive_1, 0.8f);
        break;
    case eInGameStatus::Fishing_Hifive_1:
        SetShown(uiPartnerInfo, false);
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
    case eInGameStatus::Fishing_Hifive_end:
        if (camera) camera->CameraControllerMotos(eCameraAni::CastReady, true, 0.8f);
        break;
    default:
        break;
    }
    if (npc) npc->SetStatus(status);
    if (rod) rod->SetStatus(status);
    SetReelPress(false);
}

void RC_InGame_Ui::SetFightingStatus() {
    engine::Time::SetTimeScale(1.0f);
    SetStatus(eInGameStatus::Fighting);
}

void RC_InGame_Ui::SetStepTask(eStepTaskType type, float waitTime) { StartCoroutine(StepTask(type, waitTime)); }

engine::Routine RC_InGame_Ui::StepTask(eStepTaskType type, float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    // A step that falls due after the attempt ended does nothing; no status
    // change cancels one.
    if (nowStatus >= eInGameStatus::Fish_catch && nowStatus <= eInGameStatus::Landing) co_return;
    RunStepTask(type);
}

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
        SetStepTask(eStepTaskType::InvokeSetBiting, 0.3f);
        break;
    case eStepTaskType::InvokeCameraStrikeMoveComplete:
        engine::Time::SetTimeScale(0.1f);
        if (auto* camera = QX_Camera::Instance()) camera->SetCameraControllerAnchor(static_cast<int>(eCameraAni::Biting), nullptr);
        break;
    case eStepTaskType::InvokeCompleteFeverResult: SetFightingEvent(eFightingEvent::Fever_end); break;
    case eStepTaskType::InvokeCompleteRunAwayWarning:
        if (nowFightingEvent == eFightingEvent::RunAway_warning) SetFightingEvent(eFightingEvent::RunAway_start);
        break;
    case eStepTaskType::InvokeCompleteRunAwayStart:
    case eStepTaskType::InvokeCompleteRunAwayPinStop:
    case eStepTaskType::InvokeCompleteRunAwayBrakeNpcAni: SetFightingEvent(eFightingEvent::RunAway_brake_arrow); break;
    case eStepTaskType::InvokeHideWhiteFadeEffect: SetShown(whiteFadeEffect, false); break;
    case eStepTaskType::InvokeSetBiting: SetStatus(eInGameStatus::Biting); break;
    case eStepTaskType::InvokeCameraPredationMoveComplete: {
        engine::Time::SetTimeScale(0.1f);
        auto& sound = Skerry::QX_Sound::Instance();
        sound.StopEffect(Skerry::QX_Enum::eSound::FX_Rod_Spool);
        sound.StopEffect(Skerry::QX_Enum::eSound::FX_Rod_Unwind);
        if (auto* camera = QX_Camera::Instance()) {
            const bool rightActive = camera->IsActiveCameraControllerMotos(static_cast<int>(eCameraAni::Predation_topViewR));
            camera->CameraControllerMotos(rightActive ? eCameraAni::Predation_topViewL : eCameraAni::Predation_topViewR,
                                          true, 0.5f);
        }
        break;
    }
    case eStepTaskType::InvokeCompletePredationAni: break;
    }
}

// ---------------------------------------------------------------- the frame

void RC_InGame_Ui::Update() {
    RunFrameActors();
    UpdateController();
}

void RC_InGame_Ui::RunFrameActors() {
    for (FrameActor& actor : frameActors_) {
        engine::Component* owner = actor.owner.get();
        if (!owner || !owner->started() || !owner->isActiveAndEnabled()) continue;
        try {
            actor.step->FrameUpdate();
        } catch (const std::exception& e) {
            // As the engine does for an Update: reported, and the frame goes on.
            engine::Log::Error(std::string("FrameUpdate of \"") + owner->gameObject().name() + "\" failed: " + e.what());
        }
    }
}

void RC_InGame_Ui::UpdateController() {}

} // namespace Rivercast
