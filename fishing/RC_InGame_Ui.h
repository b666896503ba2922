#pragma once
// The fishing page: the head-up display of one fishing attempt (one cast to
// its result) and the driver of the fight. Every widget, actor and fight data
// object gets a back pointer to it when bound and calls back into it.
//
// The page owns the attempt's state machine (SetStatus, the timed steps), the
// cast start, the bite and the strike; the reel input and the fighting events
// live in RC_InGame_UiFight.cpp. Its per-frame work runs the fight's actors in
// one fixed order first (fishing/InGameFrame.h).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector4.h"
#include "engine/reactive/Disposable.h"
#include "fishing/InGameFrame.h"
#include "fishing/eFightingEvent.h"
#include "fishing/eInGameStatus.h"
#include "framework/DateTime.h"
#include "framework/QX_Enum.h"
#include "framework/screens/PopupViewController.h"
#include "items/IItemInfoInGameUi.h"
#include "items/InGameItemMessages.h"
#include "missions/screens/IMissionInGameUi.h"
#include "protocol/services/FishingServices.h"

class tb_Stage;
class tb_Fish;
class tb_PartnerSkillAutoEx;
class ItemInfo;
struct MissionDataInfo;

namespace engine {
class CanvasGroup;
class Camera;
class GameObject;
class Image;
class LineRenderer;
class RawImage;
class Transform;
} // namespace engine

struct PartnerSkillDesc;
struct PartnerCommonSkillDesc;

namespace Rivercast {

class RC_Fish;
class RC_Rod;
class RC_NPC;
class RC_InGameCast;
class RC_InGameBiteTime;
class RC_InGameBrake;
class RC_InGameTension;
class RC_InGame_FishInfo;
class RC_InGameTouch;
class RC_InGameNotice_CastResult;
class RC_InGameNotice_BrakeResult;
class RC_InGameNotice_Strike;
class RC_InGameNotice_Predator;
class RC_CastingDistanceInfo;
class IInGameFishingResult;
class RC_InGame_PartnerInfo;
class RC_InGame_MasterCupInfo;
class RC_InGame_MasterCupRankingInfo;
class RC_InGame_TutorialInfo;
class RC_InGame_FxReadyButtons;
class InGame_HighComboEffect;
class RC_InGame_PartnerViewController;
class RC_InGameRetryFishContainer;
class RC_InGame_PartnerNotice_Small;

// What the scene hands to the page at set-up (InGame_SceneMain's fields).
struct InGameSceneObjects {
    engine::Ref<engine::GameObject> waterRenderer;
    engine::Ref<engine::GameObject> waterSplashOnCamera;
    engine::Ref<engine::Transform> boat;
    engine::Ref<RC_Rod> rod;
    engine::Ref<RC_NPC> npc;
    engine::Ref<RC_InGameRetryFishContainer> retryFishContainer;
    engine::Ref<engine::Transform> brakeArrow;
    engine::Ref<engine::Transform> brakeArrow2;
    engine::Ref<engine::Transform> fishMoveDatumPoint;
    float feverTouchTime = 0.0f;
};

class RC_InGame_Ui : public Skerry::IBaseUi, public IMissionInGameUi, public IItemInfoInGameUi {
public:
    RC_InGame_Ui();
    RC_InGame_Ui(const RC_InGame_Ui& other);

    static constexpr float MOVE_CAMERA_TO_PARTNER_DURATION = 0.7f;

    // ---- widgets set in the layout
    // The result panel (RC_InGame_FishingResult): reports the fight, shows its result, starts the next cast.
    engine::Ref<IInGameFishingResult> popupResult;
    engine::Ref<RC_InGameCast> castBar;
    engine::Ref<RC_InGameBiteTime> BiteTimeBar;
    engine::Ref<RC_InGameTension> tensionBar;
    engine::Ref<RC_InGameBrake> brakeBar;
    engine::Ref<RC_InGameNotice_CastResult> noticeCastResult;
    engine::Ref<RC_InGameNotice_BrakeResult> noticeBrakeResult;
    engine::Ref<RC_InGameNotice_Strike> noticeStrike;
    engine::Ref<RC_InGameNotice_Predator> noticePredator;
    engine::Ref<RC_InGame_FishInfo> fishInfo;
    engine::Ref<RC_CastingDistanceInfo> castingDistanceInfo;
    engine::Ref<RC_InGame_PartnerInfo> partnerInfo;
    engine::Ref<RC_InGame_MasterCupInfo> masterCupInfo;
    engine::Ref<RC_InGame_MasterCupRankingInfo> masterCupRankingInfo;
    engine::Ref<RC_InGame_TutorialInfo> tutorialInfo;
    engine::Ref<RC_InGame_FxReadyButtons> fxReadyButtons;
    engine::Ref<InGame_HighComboEffect> highComboEffect;
    engine::Ref<RC_InGameTouch> inGameTouch;
    engine::Ref<RC_InGame_PartnerViewController> _partnerViewController;

    // ---- screen groups set in the layout
    engine::Ref<engine::GameObject> uiPlaceInfo, uiPartnerInfo, uiStartInfo, uiNeedHookInfo, uiButtons_Ready,
        uiButtons_Fishing, uiButton_Reel, whiteFadeEffect, warningEffect, barInfoObj, newMarkMission, newMarkMainMenu,
        radarOnBgObj;
    engine::Ref<engine::CanvasGroup> runAwayEffectCanvasGroup;
    std::array<engine::Ref<engine::Image>, 8> _equipIcons;
    std::vector<engine::Ref<engine::RawImage>> _equipBgs;
    engine::Ref<engine::Image> iconRadar, iconRadarCost;
    engine::Ref<engine::Transform> equipItemObjTrans;
    std::vector<engine::Color> durabilityColor;

    // ---- scene objects handed over by the scene
    engine::Ref<engine::GameObject> waterRenderer;
    engine::Ref<engine::GameObject> waterSplashOnCamera;
    engine::Ref<engine::Transform> boat;
    engine::Ref<RC_Rod> rod;
    engine::Ref<RC_NPC> npc;
    engine::Ref<RC_InGameRetryFishContainer> retryFishContainer;
    engine::Ref<engine::Transform> brakeArrow, brakeArrow2;
    engine::Ref<engine::Transform> fishMoveDatumPoint;
    float feverTouchTime = 0.0f;

    // ---- scene objects found by name (when the layout left them empty)
    engine::Ref<engine::Transform> originFishParent;      // "fishParent"
    engine::Ref<engine::Transform> predatorParent;        // "predatorParent"
    engine::Ref<engine::Transform> CameraFightingTarget;  // "CameraFightingTarget"
    engine::Ref<engine::LineRenderer> landingLine;         // on "LandingLine"
    engine::Ref<engine::Transform> cameraPosForFishLimitX; // "CameraPosForFishLimitX"

    // ---- attempt state
    eInGameStatus nowStatus = eInGameStatus::None;
    eFightingEvent nowFightingEvent = eFightingEvent::None;
    bool isReelPress = false;
    eInGamePartnerViewStatus partnerViewStatus = eInGamePartnerViewStatus::Cast_Ready;
    bool isRetrySameFish = false;
    bool isFromResult = false;
    bool isFromResultFail = false;
    int retryCount = 0;
    int fishId = 0;
    std::shared_ptr<tb_Stage> tbStage;
    // The stage's index: tbStage's, else the player's chosen stage (0 without one).
    int PlayedStageIndex() const;

    // ---- fish
    engine::Ref<RC_Fish> fish;
    engine::Ref<engine::Transform> fishTransform;
    engine::Ref<engine::Transform> fishParent;
    engine::Ref<RC_Fish> predatorFish;
    engine::Ref<engine::Transform> predatorFishTransform;
    engine::Ref<engine::Transform> fishMoveWaterEffect;
    engine::Ref<engine::Transform> LurePlop;
    engine::Ref<engine::Transform> sunGlasses;

    // ---- fight values
    float totalFishDamage = 0.0f;
    float fightingTime = 0.0f;
    std::array<float, 33> totalPlayerAbility{};
    // At the strike: the player's totals by ability kind (items, sets and
    // level), the extra damage lessened by the hooked fish's resistance.
    void InitTotalPlayerAbility();
    // The player's total of that ability for this attempt plus the partner's
    // base and buff abilities of the last cast (0 outside the kinds).
    float GetTotalPlayerAbility(Skerry::QX_Enum::eAbilityType type) const;
    std::vector<float> tensionDamageLinePosionRate;
    // The tension gauge's damage lines: the last line that hit (-1 while
    // none), the next line above the tension.
    int checkedTensionDamageArr = -1;
    int nextTensionDamageArr = 0;
    float shakePlusDistanceTime = 0.0f;

    // ---- partner
    std::shared_ptr<PartnerSkillDesc> partnerSkillDesc;
    std::shared_ptr<tb_PartnerSkillAutoEx> tbPartnerSkillAutoEx;
    float partnerAutoSkillCoolTime = 0.0f;
    float partnerAutoSkillFlowTime = 0.0f;
    engine::Ref<engine::Transform> partnerNoticeParent, partnerNoticeSmallParent, partnerRadarNoticeParent;
    engine::Ref<engine::GameObject> inGamePartnerNotice;
    engine::Ref<RC_InGame_PartnerNotice_Small> partnerNoticeSmall;

    // ---- water: the material's "WaveSpeed" outside and during the runaway
    engine::Vector4 initWaterWaveSpeed;
    engine::Vector4 runAwayWaterWaveSpeed;
    engine::Vector4 nowWaterWaveSpeed; // the speed the water shows now

    // ---- layout tunables
    engine::Vector3 cameraFightingTargetLocalPos;
    float cameraFightingTargetMoveSpeed = 0.0f;
    float fishGroggyCameraFishRemainHpRate = 0.0f;
    float fishGroggyCameraTime = 0.0f;

    // ---- other
    engine::Ref<engine::Camera> targetCamera;
    engine::Disposable missionRewardCountDispose;
    engine::Disposable stageTierLockDispose;
    engine::Disposable biteCheatDispose; // the developer bite, taken while shown
    std::vector<std::shared_ptr<ItemInfo>> equipItemList;
    bool isDeviceCheat = false;
    engine::Ref<engine::GameObject> pop;
    // Where the floating damage numbers gather (moved to the fish panel).
    engine::Ref<engine::Transform> fishDamageParent;

    // Takes the layout's groups by name where the fields are empty.
    void Awake() override;

    // ---- set-up and tear-down
    void InitSetting(const InGameSceneObjects& objects);
    void Init(eInGameStatus status);
    void StartCastReady();
    void Restart(eInGameStatus status, bool fromFail, bool isRetrySameFish);
    void StopGame(bool isGoLobby);
    void AllDeSpawn();

    // ---- view lifetime and keys
    void Show(const Skerry::ParametersReader& parameters) override;
    void Hide() override;
    void OnDestroy() override;
    bool IsCloseableAsBackKey() override;
    void OnBackKey() override;
    void OnForeground(const std::string& closedName) override;
    void OnBackground(const std::string& foregroundName) override;

    // ---- state machine
    void SetStatus(eInGameStatus status);
    void SetFightingStatus();
    void SetStepTask(eStepTaskType type, float waitTime);
    void SetInvoke(eStepTaskType type, float waitTime) { SetStepTask(type, waitTime); }
    eInGameStatus GetStatus() const { return nowStatus; }
    // The fish that takes the bait fish in a predation: the server's biting fish online.
    int PredatorFishIndex() const;
    bool IsGameStatus(eInGameStatus status) const { return nowStatus == status; }
    eFightingEvent GetFightingEvent() const { return nowFightingEvent; }

    // ---- reel and fighting events (RC_InGame_UiFight.cpp)
    void OnReelPress();
    void OnReelRelease();
    void SetReelPress(bool isPress);
    // The tug: while the reel is held in the fight with no event, past its
    // time every frame enlarges the distance text and shakes the camera.
    void UpdateTug(float dt);
    void SetFightingEvent(eFightingEvent event);
    // The runaway effect fades after the brake; at alpha 0 the runaway ends.
    void UpdateRunAwayFade(float dt);
    // The fight's share of the page's frame: the tug and the runaway's fade.
    void UpdateFight(float dt);
    void OnCompleteRunAwayBrakeArrow();
    // The partner's active-skill damage by brake result.
    void SetBrakeResult(eBrakeResult result);
    void SetBoatRotation(float angle);
    void InitBoatRotation();
    // Hides the fish-die notice and the high-combo effect (cast, catch, escape).
    void HideFishDieAndCombo();
    // Colours the landing line as the rod's line.
    void ColourLandingLine();
    // The selected partner's voice named prefix + partner index, when recorded.
    void PlaySelectedPartnerVoice(const std::string& prefix);
    void SetPredationCameraMove();
    void SetPredationTopViewCamera();
    void ApplyPredatorFishData();
    void SetFishDieNoti(bool isActive);
    void SetFishResurrection(float fishHp);
    void SetFightingFishGroggyCamera();
    void StopFishGroggyCamera();
    void CancelInvokeFishGroggyCamera();
    void SetFightingCamera(float speed);
    void SetFishEscapePartnerNotice(bool isTensionFail);
    void SetWarningEffect(bool active);
    bool IsWarningEffectActive() const;
    // The line rates of a combo step (PositionRate / 100), as many as group 0 has lines.
    void SetMovingTensionDamageLine(int perfectTensionCount);
    // Scanning from the last line down, the 1-based number of the first line
    // at or below that tension; 0 when none.
    int GetNextTensionDamageArr(float nowTension) const;
    void SetRunAwayWater(bool isRunAway);
    // The fight's timed calls by name (the groggy camera's end, the predation's top view).
    void RegisterFightMethods();
    // The active skill's damage: the row's damage raised by the unlocked
    // buffs' percent, times the result's factor, less the fish's Dp and its
    // DpPer share; at least 1.
    static float BrakeSkillDamage(float skillDamage, float buffDamageIncPer, float resultFactor, float fishDpPer,
                                  float fishDp);
    // The boat's roll after one frame: 5 degrees a second towards -4/35 of a
    // steep line's angle (8 degrees or more) while reeling, else towards level.
    static float NextBoatRoll(float roll, float lineAngle, bool reelHeld, float dt);

    // ---- the banners
    // The fish row a banner shows: the hooked fish, or the predator.
    const tb_Fish* BannerFishRow(bool isPredator) const;
    // The predator banner's end: the white fade, the fight camera at once,
    // the predator becomes the fought fish and the fight begins.
    void OnPredatorNoticeEnd();
    // The ready buttons (by name after a failure, 1 s into the cast).
    void SetActiveReadyButtons();

    // ---- fish events and status effects (fishing/RC_InGame_UiFishEvents.cpp)
    // Binds the fight's event and status records to this page.
    void BindFishEffects();
    // Their share of the frame: while fighting, outside the tutorial, with no
    // fighting event, the fish events and then the status effects.
    void UpdateFishEffects();

    // ---- the partner in the fight (fishing/RC_InGame_UiPartner.cpp)
    // At every Cast_ready: the partner's abilities and active skill, the
    // panel hidden with pressing allowed, the buff list shown.
    void SetPartnerSkillInfo();
    void SetViewPartnerActiveSkill(bool isActive, bool enablePress);
    // At the strike: the selected partner's skills and, when the automatic
    // skill is unlocked, its row and a first cool time.
    void SetPartnerAutoSkillForFight();
    // A cool time drawn between SkillTimeMin and SkillTimeMax less the unlocked
    // buffs' decreases (both ends included); the flow time back to 0.
    void InitPartnerAutoSkillTime();
    // Its share of the frame: in the fight with no fighting event, outside the
    // tutorial stage and on a living fish, the automatic skill's countdown.
    void UpdatePartner(float dt);
    void ActivePartnerAutoSkill(bool isActive);
    void OnCompletePartnerAutoSkillArrow();
    void SetPartnerNotice(engine::Transform* parent, const std::string& text, int emotionType, float duration);
    void DespawnInGamePartnerNotice();
    void OnBtnReturnAndViewPartner();
    void OnCompleteMoveViewPartner();
    void OnCompleteMoveReadyFromViewPartner();
    struct AutoSkillBuffSums {
        float minTimeDec = 0.0f, maxTimeDec = 0.0f, damageIncPer = 0.0f;
    };
    // Over the automatic skill's unlocked buffs (a buff without a row is logged).
    static AutoSkillBuffSums SumAutoSkillBuffs(const PartnerCommonSkillDesc& skill);

    // ---- the frame order
    // Gives an actor its place in the page's frame (replacing the previous
    // one of that place). T is a component implementing IInGameFrameActor.
    template <class T>
    void SetFrameActor(eInGameFrameOrder slot, T& actor) {
        frameActors_[static_cast<std::size_t>(slot)] = FrameActor{engine::Ref<engine::Component>(&actor), &actor};
    }
    void ClearFrameActor(eInGameFrameOrder slot) { frameActors_[static_cast<std::size_t>(slot)] = FrameActor{}; }
    void Update() override;

    // ---- cast start and bite
    void OnBtnStartFishing();
    bool CheckStartFishing();
    void StartBiteTimeBar();
    void CallBackServerBiteFishInfo(const Service::BitingFishService::ResponseContext& res);

    // ---- buttons and navigation
    void OnBtnMenu();
    void OnBtnPause();
    void DidCallBack_Pause();
    void CallBackPopupMenu();
    void ResetTopInfoMode();
    void StopAllSound();
    void OpenPopupHookShop();
    void OpenPopupInventory() override;

    // ---- pause, background, sounds, the ad coupon and the panels around the
    // cast (fishing/RC_InGame_UiMenus.cpp)
    sys::DateTime suspendTime; // when the application last went to the background
    // Going away notes the time; coming back opens the pause popup (once,
    // beyond the cast with the pause button shown) and, after more than the
    // restart limit away, the 401 restart popup outside a bite or a fight.
    void OnApplicationPause(bool paused) override;
    void CheckPauseInGameSound(bool isPause);
    void PlayEffectSeaRipple();
    void OnBtnRadarAds();
    void ShowAd();
    void ResultReward();
    void ResultShowFail();
    void ReceiveAdReward();
    // The radar panel; an unaffordable radar is switched off in the stored state.
    void SetPredatorRadar();
    void SetRadarOnOff(bool isActive);
    void OnBtnRadarSetting();
    void OnBtnMission();
    void OnBtnMasterCupRanking();
    // The stage name and the selected partner's level and name, set once at set-up.
    void SetPlaceAndPartnerLabels();
    void GoPartner(bool isFromInGamePopupMenu);
    // Shows or hides the sky and the water (hidden under the partner room).
    void SetActiveSkyAndWater(bool isActive);
    void GoFishTank(bool isFromInGamePopupMenu);
    // Auto play's stop button: the flag off, its button hidden, a pending
    // automatic cast press cancelled and a held reel released.
    void OnBtnStopAuto();

    // ---- the equipment panel, the stage mission button and the new marks
    // (fishing/RC_InGame_UiPanels.cpp)
    void SetAllEquipItemInfo() override;
    // The durability's colour as "#RRGGBB": [2] at 0, [1] at 1 to 3, [0] above.
    std::string DurabilityColorText(int durability) const;
    void OnBtnItemInfoOpenClose();
    void SetAniPlayItemInfo();
    void OnCompleteEquipItemMenuAni();
    // An equipped kind opens its detail, an empty one the inventory on its tab.
    void OnBtnEquipItem(int itemType);
    void OpenPopupItemInfo();
    void SetPopupSelectedItemInfo();
    // Heard while the page is shown: a repair opened from its detail popup
    // was cancelled.
    using SelectItemMessage = InGameItemMessages::SelectItemMessage;
    // The cost of bringing the equipped rod, reel, lure and line back to full.
    int RepairAllPrice() const;
    void OnBtnRepairAll();
    void DidCallBack_RepairAll();
    // In Stage only: the sudden mission, else the stage mission in progress.
    std::shared_ptr<MissionDataInfo> StageMissionShown() const;
    void SetBtnStageMissionInfo() override;
    int MissionStageIndex() const override { return PlayedStageIndex(); }
    void SetActiveBtnStageMissionInfo(bool isActive);
    void OnBtnStageMissionInfo();
    // The in-game menu button's new mark: shown while any of the menu's own
    // new marks would show (a collection reward waits, a kept fish is fully
    // grown, a new item, a partner's new mark, the stage tier lock).
    // Refreshed when the page shows and after a stage catch's result.
    void SetNewMartMainMenu();
    void SetNewMarkMissionRewardCount(int count);
    void SubscribeNewMarks();
    void OnEnable() override;

private:
    struct FrameActor {
        engine::Ref<engine::Component> owner;
        IInGameFrameActor* step = nullptr; // valid while owner is
    };

    void RegisterStatusMethods();
    void RegisterPartnerMethods();
    void EnterCastReady();
    void HideGauges();
    void ShowTensionBar(bool shown);
    void SetStrikeCamera(int motor);
    void SetCatchCamera();
    // What the status entries ask of the fish (fishing/RC_InGame_UiFish.cpp).
    int BiteFishIndex() const;
    void SpawnBiteFish();
    void SpawnPredatorFish();
    void ReturnFishModels();
    void TellFish(eInGameStatus status);
    bool IsBossFish() const;
    bool IsPredatorFight() const;
    bool IsFishDie() const;
    int FishRarity() const;
    float FishScale() const;
    // The cast's checks and the bite (fishing/RC_InGame_UiCast.cpp).
    int HookCost() const;
    void CheckContentsOpenGuide();
    void ReadyCheck();
    void CheckStageMissionStory();
    void DecideBite();
    void RequestBite();
    void OnBiteFailed(int code);
    // The bite into the fight's fish data (fishing/RC_InGame_UiFish.cpp).
    void ApplyServerBite(const Service::Param::BiteFish* biteFish, const Service::Param::RetryInfo* retryInfo);
    void ApplyLocalBite(int baitFishIndex);

    void RunFrameActors();
    void UpdateController();
    void RunStepTask(eStepTaskType type);
    engine::Routine StepTask(eStepTaskType type, float waitTime);
    void InitFindScene();
    // The result panel from its template, under the page (once).
    void MakeResultPanel();

    std::array<FrameActor, static_cast<std::size_t>(eInGameFrameOrder::Count)> frameActors_{};
};

} // namespace Rivercast
