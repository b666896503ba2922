/*
 * Sets up the fishing page, moves it between cast, result and scene change, and drives its frame.
 * InitSetting takes the scene's objects and binds the actors; Init then rebinds the gauges and
 * notices for each attempt and enters the requested status. StartCastReady and Restart are two
 * ways into Init, differing in the result flags they leave for it. Show and Hide open and close
 * the message subscriptions, while the key, popup and foreground handlers choose their action from
 * nowStatus and partnerViewStatus. Each Update steps the registered actors before the page's own
 * fight, partner and fish effect work.
 */
#include "fishing/RC_InGame_Ui.h"

#include "engine/reactive/MessageBroker.h"
#include "fishing/InGameBiteCheat.h"
#include "fishing/scenery/SkyManager.h"
#include "data/TableExtension.h"
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ViewNode.h"
#include "fishing/IInGameFishingResult.h"
#include "fishing/InGameFishCalls.h"
#include "fishing/InGameMenuCalls.h"
#include "fishing/InGameTutorialLink.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_CastingDistanceInfo.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGameBrake.h"
#include "fishing/hud/RC_InGameCast.h"
#include "fishing/hud/RC_InGameNotice_BrakeResult.h"
#include "fishing/hud/RC_InGameNotice_CastResult.h"
#include "fishing/hud/RC_InGameNotice_Strike.h"
#include "fishing/hud/RC_InGameRetryFishContainer.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGameTouch.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "fishing/hud/RC_InGame_FxReadyButtons.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "framework/NetFormat.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "partners/PartnerViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/Shown.h"
#include "player/PlayerData.h"
#include "framework/screens/RC_TopInfo.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

using Skerry::eCameraAni;
using Skerry::QX_Camera;

using Skerry::SetShown;

namespace {

// Gives null when the scene has no object of that name, so the caller's field simply stays empty
// and its users have to test it.
engine::Transform* FindTransform(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? &go->transform() : nullptr;
}

} // namespace

// Methods are registered under their names so that timed calls can reach them by string; the
// string and the method must be kept in step.
RC_InGame_Ui::RC_InGame_Ui() {
    RegisterStatusMethods();
    RegisterFightMethods();
    RegisterPartnerMethods();
}
// Only the base part is copied: the page's own fields start from their declared defaults, and the
// three Register calls are not made here.
RC_InGame_Ui::RC_InGame_Ui(const RC_InGame_Ui& other) : Skerry::IBaseUi(other) {}

void RC_InGame_Ui::RegisterStatusMethods() { RegisterMethod("SetActiveReadyButtons", &RC_InGame_Ui::SetActiveReadyButtons); }

// ---------------------------------------------------------------- set-up

void RC_InGame_Ui::Awake() {
    engine::GameObject& root = gameObject();
    auto take = [&root](engine::Ref<engine::GameObject>& field, const char* name) {
        // A field already set in the layout wins; the name search only fills empty ones. Renaming
        // a child in the layout therefore leaves its field empty without an error here.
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
    if (!castBar) castBar = engine::FindWidget<RC_InGameCast>(root, "castBar");
    if (!BiteTimeBar) BiteTimeBar = engine::FindWidget<RC_InGameBiteTime>(root, "BiteTimeBar");
    if (!brakeBar) brakeBar = engine::FindWidget<RC_InGameBrake>(root, "brakeBar");
    if (!noticeCastResult) noticeCastResult = engine::FindWidget<RC_InGameNotice_CastResult>(root, "noticeCastResult");
    if (!noticeBrakeResult) noticeBrakeResult = engine::FindWidget<RC_InGameNotice_BrakeResult>(root, "noticeBrakeResult");
    if (!noticeStrike) noticeStrike = engine::FindWidget<RC_InGameNotice_Strike>(root, "noticeStrike");
    if (!noticePredator) noticePredator = engine::FindWidget<RC_InGameNotice_Predator>(root, "noticePredator");
    if (!inGameTouch) inGameTouch = engine::FindWidget<RC_InGameTouch>(root, "inGameTouch");
    if (!castingDistanceInfo) castingDistanceInfo = engine::FindWidget<RC_CastingDistanceInfo>(root, "castingDistanceInfo");
    if (!fxReadyButtons) fxReadyButtons = engine::FindWidget<RC_InGame_FxReadyButtons>(root, "fxReadyButtons");
    // This field holds a Transform, not a widget, so the child is looked up as a GameObject first
    // and may be missing.
    if (!fishDamageParent)
        if (auto* go = engine::FindChild(root, "fishDamageParent")) fishDamageParent = &go->transform();
    if (!runAwayEffectCanvasGroup) runAwayEffectCanvasGroup = engine::FindWidget<engine::CanvasGroup>(root, "runAwayEffect");
}

// Binds the page to one scene. The order matters: an actor's Init receives the page while later
// fields are not assigned yet, so rod->Init cannot rely on npc, retryFishContainer or tbStage from
// this call.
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
    if (retryFishContainer) retryFishContainer->Init(*this);

    // Without player data the stage is null, which SetPlaceAndPartnerLabels turns into an empty
    // place name. It has to be set before that call.
    tbStage = Skerry::QX_DataManager::Instance().playerData ? Skerry::QX_DataManager::Instance().playerData->tbStage
                                                             : nullptr;
    brakeArrow = objects.brakeArrow;
    brakeArrow2 = objects.brakeArrow2;
    // The list holds raw pointers taken from the references, so an arrow the scene did not supply
    // is skipped as null.
    for (auto* arrow : {brakeArrow.get(), brakeArrow2.get()})
        if (arrow) arrow->gameObject().SetActive(false);
    fishMoveDatumPoint = objects.fishMoveDatumPoint;
    feverTouchTime = objects.feverTouchTime;

    // Both speeds use only the second and fourth components. The runaway flips their sign as well
    // as their size: -3 and -15 become 200 and 200.
    initWaterWaveSpeed = engine::Vector4{0.0f, -3.0f, 0.0f, -15.0f};
    runAwayWaterWaveSpeed = engine::Vector4{0.0f, 200.0f, 0.0f, 200.0f};

    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::Fishing_prepare, false, 0.0f);
    // The scene lookups need the scene's objects in place; they also give fishParent its starting
    // value.
    InitFindScene();
    MakeResultPanel();
    if (castingDistanceInfo) castingDistanceInfo->SetActive(false);

    SetPlaceAndPartnerLabels();
    if (partnerInfo) partnerInfo->Init(*this);
    // The totals stay at zero until the strike, when InitTotalPlayerAbility works them out for the
    // attempt.
    totalPlayerAbility.fill(0.0f);
    // The flag lives in the data manager, not in the page, so it would otherwise carry over from
    // an earlier scene.
    Skerry::QX_DataManager::Instance().isAutoPlay = false;
    SetShown(uiStartInfo, false);
    SetShown(barInfoObj, true);
    SkyManager::Instance()->SetSkyForInGame();
    // The mission and radar buttons belong to stage fishing (not the cup, not the tutorial).
    const bool stage = Skerry::QX_DataManager::Instance().inGameType == Skerry::QX_Enum::eInGameType::Stage;
    for (const char* button : {"Button_mission", "Button_radarSetting"})
        SetShown(engine::FindChild(gameObject(), button), stage);
    // OnBackKey tests whether this same button is active, so hiding it here also keeps the back
    // key from opening the pause popup.
    SetShown(engine::FindChild(gameObject(), "Button_Pause"), IsPauseButtonAllowed());
    // The tutorial fishes without a partner on screen.
    if (partnerInfo)
        partnerInfo->gameObject().SetActive(!(TutorialManager::HasInstance() && TutorialManager::Instance()->isTutorial));
    SetBtnStageMissionInfo();
    if (masterCupInfo) masterCupInfo->Init(*this);
    if (masterCupRankingInfo) masterCupRankingInfo->inGame = this;
    // Attached last, when the scene objects, labels and panels above have been bound to the page.
    InGameTutorialLink::Attach(*this);
}

void RC_InGame_Ui::SetPlaceAndPartnerLabels() {
    if (auto* place = uiPlaceInfo.get()) {
        // The text is filled in while the panel is active, and the panel is hidden again
        // afterwards: this step prepares the label without showing it.
        place->SetActive(true);
        if (auto* text = engine::FindWidget<engine::Text>(*place, "place_text"))
            text->text = tbStage ? TableExtension::GetName(*tbStage) : std::string();
        place->SetActive(false);
    }
    if (auto* partner = uiPartnerInfo.get()) {
        partner->SetActive(false);
        // An account without a partner yet (the tutorial's) has no name or
        // level to show: the labels stay empty and the panel hidden.
        const bool known = HasSelectedPartner();
        // The view model is fetched in both cases, but its level is read only when a partner is
        // known, because the conditional below evaluates just one branch.
        const auto partners = GameIoc::PartnerViewModel();
        if (auto* level = engine::FindWidget<engine::Text>(*partner, "level_label"))
            level->text = known ? sys::Format(Skerry::QX_Localization::Instance().GetText("OnlyEn_Lv_X",
                                                                                          Skerry::eTextCategory::OnlyEn),
                                              partners->GetPartnerLevel())
                                : std::string();
        if (auto* name = engine::FindWidget<engine::Text>(*partner, "name_label"))
            name->text = known ? PartnerNoticeName() : std::string();
    }
}

// Fills the fields the layout left empty by searching the scene by name. A second call keeps what
// was found before, though it disables the landing line again.
void RC_InGame_Ui::InitFindScene() {
    if (!originFishParent) originFishParent = FindTransform("fishParent");
    if (!predatorParent) predatorParent = FindTransform("predatorParent");
    if (!CameraFightingTarget) CameraFightingTarget = FindTransform("CameraFightingTarget");
    if (!landingLine)
        if (engine::GameObject* go = engine::GameObject::Find("LandingLine"))
            landingLine = go->GetComponent<engine::LineRenderer>();
    // Applies to a line set in the layout as well as to one just found, so the landing line starts
    // hidden either way.
    if (landingLine) landingLine->SetEnabled(false);
    if (!cameraPosForFishLimitX) cameraPosForFishLimitX = FindTransform("CameraPosForFishLimitX");
    // Has to follow the originFishParent lookup above. A fishParent that is already set is kept.
    if (!fishParent) fishParent = originFishParent;
}

// Builds the panel once; later calls return at the first test. If the template or its component
// cannot be had, popupResult stays empty, which is why its users check it before calling.
void RC_InGame_Ui::MakeResultPanel() {
    if (popupResult) return;
    auto* go = Skerry::IBaseUi::CreateChildFromResources(&gameObject(), std::string(IInGameFishingResult::kTemplatePath));
    if (!go) return;
    // The interface pointer is stored together with the GameObject that carries it, as the
    // interface alone does not name its owner.
    if (auto* panel = go->GetComponent<IInGameFishingResult>()) popupResult = engine::Ref<IInGameFishingResult>(panel, *go);
}

// Starts an attempt in the given status. The gauges, fish panel and fish effects are bound before
// SetStatus so that entering the status finds them tied to this page; the notices and the result
// panel follow after it.
void RC_InGame_Ui::Init(eInGameStatus status) {
    SetShown(whiteFadeEffect, false);
    if (castBar) castBar->Init(*this);
    if (BiteTimeBar) BiteTimeBar->Init(*this);
    if (brakeBar) brakeBar->Init(*this);
    if (tensionBar) tensionBar->Init(*this);
    if (fishInfo) fishInfo->Init(*this);
    BindFishEffects();
    SetStatus(status);
    SetFightingEvent(eFightingEvent::None);
    if (noticeCastResult) noticeCastResult->Init();
    if (noticeBrakeResult) noticeBrakeResult->Init(*this);
    if (noticeStrike) noticeStrike->Init(*this);
    if (noticePredator) noticePredator->Init(*this);
    if (auto* result = popupResult.get()) result->Init(*this);
    // Lets go of a reel still held from the attempt before, so the new one starts unpressed.
    SetReelPress(false);
    // Cleared only after SetStatus has run, so the status entry can still read it.
    // Restart(Fishing_Prepare_Delay, false, true) sets the flag, enters the status with it true
    // and leaves here with it false; other statuses keep it.
    if (status == eInGameStatus::Fishing_Prepare_Delay) isRetrySameFish = false;
}

// Opens a cast that does not come from a result: isFromResult is cleared before Init, and the
// gauges of the last attempt are hidden before the new status is entered.
void RC_InGame_Ui::StartCastReady() {
    isFromResult = false;
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::CastReady, false, 0.0f);
    if (castBar) castBar->SetActive(false);
    if (BiteTimeBar) BiteTimeBar->SetActive(false);
    ShowTensionBar(false);
    if (brakeBar) brakeBar->SetActive(false);
    SetShown(warningEffect, false);
    Init(eInGameStatus::Cast_ready);
    auto& data = Skerry::QX_DataManager::Instance();
    // The flag says the player left through the in-game menu, which is then opened again. It is
    // lowered before OnBtnMenu, so the next cast does not reopen the menu.
    if (data.isFromInGamePopupMenu) {
        data.isFromInGamePopupMenu = false;
        ResetTopInfoMode();
        OnBtnMenu();
    }
    partnerViewStatus = eInGamePartnerViewStatus::Cast_Ready;
}

// Starts the next attempt from the result panel. The three flags are written before Init because
// Init enters the status at once and may also clear isRetrySameFish.
void RC_InGame_Ui::Restart(eInGameStatus status, bool fromFail, bool retrySameFish) {
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(eCameraAni::CastReady, fromFail, 0.5f);
    isFromResult = true;
    isFromResultFail = fromFail;
    isRetrySameFish = retrySameFish;
    Init(status);
}

// Ends the attempt by a scene change: to the lobby, or to the fishing scene again for a fresh
// start. Delayed calls of the page and its actors are cancelled first so that none fires while the
// scene is being left.
void RC_InGame_Ui::StopGame(bool isGoLobby) {
    CancelInvoke();
    if (rod) {
        rod->CancelInvoke();
        if (rod->rodLine) rod->rodLine->CancelInvoke();
    }
    if (npc) npc->CancelInvoke();
    if (fish) fish->CancelInvoke();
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
    SubscribeNewMarks();
    // Drops an earlier subscription before making a new one; a second Show without a Hide between
    // would otherwise handle each message twice.
    biteCheatDispose.Dispose();
    const engine::Ref<RC_InGame_Ui> self(this);
    biteCheatDispose = engine::MessageBroker::Default().Receive<BiteCheatMessage>().Subscribe(
        [self](const BiteCheatMessage& message) {
            // The callback holds a reference, not a bare this, and tests it, since a message may
            // arrive when the page is gone.
            if (self) OnMessageBiteCheat(*self, message.ResponseContext);
        });
    if (runAwayEffectCanvasGroup) runAwayEffectCanvasGroup->gameObject().SetActive(false);
    SetNewMartMainMenu();
    auto& bus = GameMessenger::Instance();
    // Same reason as the dispose above: registering again without this would leave two handlers
    // for one page.
    bus.Unregister(self);
    bus.Register<SelectItemMessage>(self, [self](const SelectItemMessage&) {
        if (auto* page = self.get()) page->SetPopupSelectedItemInfo();
    });
}

// Undoes what Show opened, so a hidden page no longer reacts to item selections or the bite
// message, and has the partner figure release its character.
void RC_InGame_Ui::Hide() {
    Skerry::IBaseUi::Hide();
    GameMessenger::Instance().Unregister(engine::Ref<RC_InGame_Ui>(this));
    missionRewardCountDispose.Dispose();
    biteCheatDispose.Dispose();
    if (npc) npc->ReleaseCharacter();
}

void RC_InGame_Ui::OnDestroy() {
    Skerry::IBaseUi::OnDestroy();
    DespawnFishMoveWaterEffect(*this);
}

bool RC_InGame_Ui::IsCloseableAsBackKey() { return !Skerry::QX_App::Instance()->isLockBackKey; }

// Outside the tutorial the cases run from the most specific: partner view, cast, result, then the
// master cup, where the key does nothing. What remains, including an allowed tutorial chapter,
// ends at the pause check.
void RC_InGame_Ui::OnBackKey() {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isTutorial) {
        if (partnerViewStatus == eInGamePartnerViewStatus::Moving_View) return; // the camera is on its way
        // Tested before nowStatus, because the partner can be viewed while the status is still
        // Cast_ready; the key then leaves the view and does not open the menu.
        if (partnerViewStatus == eInGamePartnerViewStatus::Partner_View) {
            OnBtnReturnAndViewPartner();
            return;
        }
        if (nowStatus == eInGameStatus::Cast_ready) {
            OnBtnMenu();
            return;
        }
        // The result page owns the keys of Fail and Landing.
        if (nowStatus == eInGameStatus::Fail) {
            if (auto* result = popupResult.get()) result->GoRestart();
            return;
        }
        if (nowStatus == eInGameStatus::Landing) {
            // Outside the enjoy state the key is swallowed, so the landing result cannot be
            // skipped with it.
            if (auto* result = popupResult.get(); result && result->IsEnjoy()) result->OnBtnEnjoy();
            return;
        }
        if (Skerry::QX_DataManager::Instance().inGameType == Skerry::QX_Enum::eInGameType::MasterCup) return;
    } else if (!(tutorial->nowChapterIndex > 1 ||
                 (tutorial->nowChapterIndex == 1 && tutorial->nowChapterIndex < tutorial->lastChapterIndex))) {
        // With nowChapterIndex 1 and lastChapterIndex 3 the key goes on to the pause check; with 1
        // and 1, or with 0, it is dropped here.
        return; // the first play of the first chapter cannot be paused
    }
    auto* pause = engine::FindChild(gameObject(), "Button_Pause");
    // Both the fishing buttons and the pause button must be visible, so the key can do no more
    // than a tap could.
    if (uiButtons_Fishing && uiButtons_Fishing->activeInHierarchy() && pause && pause->activeInHierarchy()) OnBtnPause();
}

// Brings the page up to date with what the closed screen may have changed. The names are compared
// as plain strings, so they must match the screens' own names exactly.
void RC_InGame_Ui::OnForeground(const std::string& closedName) {
    if (closedName == "Inventory_Ui") {
        SetAllEquipItemInfo();
        if (rod) rod->RefreshAll();
    }
    if (closedName == "Partner_Ui") {
        // The room took the partner's model and played her theme: the music
        // stops at once and the fishing figure takes the model back.
        Skerry::QX_Sound::Instance().JustStopNowBgm();
        if (npc) npc->Init(*this);
        SetActiveSkyAndWater(true);
        SetPartnerSkillInfo();
        // Played after Init, which has just set the figure up again, so that she stands in her
        // idle loop.
        if (npc) npc->NpcAniPlay(static_cast<int>(Skerry::QX_Enum::eNpcAniValue::stand_basic_loop));
    }
    // Runs whichever screen was closed. OnBackground stops every sound for the shop and the
    // partner room, so the ripple has to be started again here.
    PlayEffectSeaRipple();
    SetPredatorRadar();
}

void RC_InGame_Ui::SetActiveSkyAndWater(bool isActive) {
    SkyManager::Instance()->SetActive(isActive);
    SetShown(waterRenderer, isActive);
}

void RC_InGame_Ui::OnBackground(const std::string& foregroundName) {
    // Other screens leave the fishing sounds running underneath.
    if (foregroundName == "Shop_Ui" || foregroundName == "Partner_Ui") StopAllSound();
}

void RC_InGame_Ui::OnBtnMenu() {
    StopAllSound();
    auto parameters = FlowNavigationHelper::SpawnParam();
    // The popup receives the page under this key; OnBtnPause uses the same one, so a change here
    // must also be made there and in the popups.
    parameters->Set("ingame_ui", engine::Ref<RC_InGame_Ui>(this));
    FlowNavigationHelper::PushPopup(ePopupUi::InGame_PopupMenu, parameters);
}

void RC_InGame_Ui::OnBtnPause() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", engine::Ref<RC_InGame_Ui>(this));
    const engine::Ref<RC_InGame_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        // The popup keeps this callback, and the page may be destroyed before it
                        // is called, hence the test.
                        if (self) self->DidCallBack_Pause();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::InGame_PopupPause, parameters);
}

void RC_InGame_Ui::DidCallBack_Pause() {
    // The pause's settings may have switched the distance unit: the maximum
    // reads in the unit the current distance is shown in.
    if (fishInfo) fishInfo->SetMaxDistanceInfo();
    // The top bar belongs to the cast screen; in other statuses it is hidden again after the pause
    // popup.
    if (nowStatus != eInGameStatus::Cast_ready)
        if (auto* ui = Skerry::QX_UiManager::Instance(); ui && ui->topInfo) ui->topInfo->SetActive(false);
}

void RC_InGame_Ui::CallBackPopupMenu() {
    ResetTopInfoMode();
    OnBtnMenu();
}

// Reads the equipment into the panel and the rod again, then refreshes the radar. It runs before
// the menu is reopened, so the page behind it already shows the current items.
void RC_InGame_Ui::ResetTopInfoMode() {
    SetAllEquipItemInfo();
    if (rod) rod->RefreshAll();
    SetPredatorRadar();
}

void RC_InGame_Ui::StopAllSound() { Skerry::QX_Sound::Instance().StopEverything(); }

// ---------------------------------------------------------------- the frame

void RC_InGame_Ui::Update() {
    // The actors step first, so the page's own work below sees their results of this frame, not
    // those of the last.
    RunFrameActors();
    UpdateController();
}

// Steps the actors in the order of their slots in eInGameFrameOrder, whatever order they were
// registered in. The array has a fixed size, so a step may set or clear a slot without upsetting
// the loop.
void RC_InGame_Ui::RunFrameActors() {
    for (FrameActor& actor : frameActors_) {
        engine::Component* owner = actor.owner.get();
        // The owner is tested before the step pointer is used, because that pointer is valid only
        // while the owner lives. An empty slot has no owner and is skipped, as is an actor that
        // has not started or is inactive.
        if (!owner || !owner->started() || !owner->isActiveAndEnabled()) continue;
        try {
            actor.step->FrameUpdate();
        } catch (const std::exception& e) {
            // As the engine does for an Update: reported, and the frame goes on.
            engine::Log::Error(std::string("FrameUpdate of \"") + owner->gameObject().name() + "\" failed: " + e.what());
        }
    }
}

void RC_InGame_Ui::UpdateController() {
    // The master cup's fight clock runs while no fighting event does.
    if (nowStatus == eInGameStatus::Fighting && nowFightingEvent == eFightingEvent::None &&
        Skerry::QX_DataManager::Instance().inGameType == Skerry::QX_Enum::eInGameType::MasterCup) {
        // At 12.00 s a frame of 0.02 s gives 12.02 s; while a fighting event runs the clock stays
        // at 12.00. An event raised further down in this frame stops it from the next frame on.
        fightingTime += engine::Time::deltaTime();
        if (masterCupInfo) masterCupInfo->SetTime(fightingTime);
    }
    // The fight goes first: an event it starts or ends is already in nowFightingEvent when the
    // partner's and the fish effects' shares, which wait while an event runs, are worked out.
    UpdateFight(engine::Time::deltaTime());
    UpdatePartner(engine::Time::deltaTime());
    UpdateFishEffects();
}

} // namespace Rivercast
