// The fishing page around the fight: background and return, the pause's
// sounds, the sea ambience, the radar panel and its rewarded-ad coupon, the
// mission list and the master cup ranking buttons, the ways out to the
// partners and the fish tank.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/tables/tb_PredationInfo.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/mastercup/MasterCupScheduleDesc.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishing/InGameMenuCalls.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/InGame_PopupRadar.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Time.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "missions/MissionData.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "platform/JX_AdsManager.h"
#include "protocol/services/FishingServices.h"
#include "protocol/services/MissionEventServices.h"
#include "protocol/services/RankingMailServices.h"

namespace Rivercast {

using Skerry::QX_Enum;
using eSound = QX_Enum::eSound;

using Skerry::SetShown;

namespace {

// A missing object counts as not shown, so the result of a child lookup or an unset reference can
// be passed in unchecked. An active object under a hidden parent is not shown either.
bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// True when now lies more than `minutes` after `since` (exactly the limit is not beyond it).
bool BeyondMinutes(const sys::DateTime& since, const sys::DateTime& now, float minutes) {
    // The minutes are rounded to whole seconds before they become ticks: 2.5 gives 150 seconds,
    // and 1.33 gives 79.8, rounded to 80.
    const auto limit = static_cast<std::int64_t>(std::llround(static_cast<double>(minutes) * 60.0)) *
                       sys::TimeSpan::TicksPerSecond;
    // The comparison is strict. With a limit of 5 minutes and a start at 10:00:00, 10:05:00 is
    // still within it and one tick later is beyond it.
    return since.Ticks() < now.Ticks() - limit;
}

} // namespace

// ---------------------------------------------------------------- background

void RC_InGame_Ui::OnApplicationPause(bool paused) {
    // Going to the background only stamps the time. Everything below runs on the return and
    // measures the absence from that stamp.
    if (paused) {
        suspendTime = QX_Time::GetNowDateTime();
        return;
    }
    // The pause menu opens by itself on return only when the player could have pressed its button:
    // the cast is past ready, and both the fishing buttons and the pause button are visible. The
    // popup check keeps a second menu from stacking on one left open before the pause.
    const auto* pause = engine::FindChild(gameObject(), "Button_Pause");
    if (nowStatus > eInGameStatus::Cast_ready && Shown(uiButtons_Fishing.get()) && Shown(pause) &&
        !FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupPause))
        OnBtnPause();

    auto* app = Skerry::QX_App::Instance();
    // Without a configured limit the restart is never asked for, however long the absence was.
    const auto limit = app->FindGlobal(QX_Enum::eGlobal::APP_RESTART_TIME_FOR_BACKGROUND);
    if (!limit || !BeyondMinutes(suspendTime, QX_Time::GetNowDateTime(), *limit)) return;
    // A bite, a fight or the open landing choice is never thrown away.
    if (nowStatus == eInGameStatus::Bite_action || nowStatus == eInGameStatus::Biting ||
        nowStatus == eInGameStatus::Fighting)
        return;
    // Landing blocks the restart only while its choice popup is open. In that status without the
    // popup, the code goes on to the restart below.
    if (nowStatus == eInGameStatus::Landing && FlowNavigationHelper::HasPopup(ePopupUi::Popup_LandingFishHandleResult))
        return;
    // The flag is raised before the popup opens, so leaving and returning again while the popup
    // waits does not open another. The restart itself runs only from the popup's callback.
    if (app->isAppRestart) return;
    StopAllSound();
    app->isAppRestart = true;
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                  Skerry::QX_Localization::Instance().GetProtocolResult(401), "",
                                  [] { Skerry::QX_App::Instance()->RestartApp(); }, false);
}

// ---------------------------------------------------------------- sounds

void RC_InGame_Ui::CheckPauseInGameSound(bool isPause) {
    auto& sound = Skerry::QX_Sound::Instance();
    // The ranges below compare the numeric values of the status, so they depend on the order of
    // the enum: adding or moving a status shifts which ones own the sea ambience. Values 15, 16
    // and those above 19 leave it untouched.
    const int status = static_cast<int>(nowStatus);
    if ((status >= 0 && status <= 14) || (status >= 17 && status <= 19)) {
        if (isPause) {
            sound.StopEffect(eSound::FX_Environ_Sea);
            sound.StopEffect(eSound::FX_Environ_Gull);
        } else {
            sound.PlayEffect(eSound::FX_Environ_Sea);
            sound.PlayEffect(eSound::FX_Environ_Gull);
        }
    }
    // The blocks from here on are not alternatives to the one above. A fight whose status also
    // lies in the ambience ranges, or which is in a runaway, gets the handling of each block that
    // matches.
    if (nowStatus == eInGameStatus::Fighting) {
        if (isPause) {
            // The music is paused only when one of the two fight tracks is playing, so another
            // track is left running. The rod sounds are stopped outright, and on resume only the
            // unwinding one starts again, and only when no fighting event is under way.
            if (sound.IsPlaying(eSound::BGM_Fighting) || sound.IsPlaying(eSound::BGM_Fighting_Boss)) sound.PauseNowBgm();
            sound.StopEffect(eSound::FX_Rod_Spool);
            sound.StopEffect(eSound::FX_Rod_Unwind);
        } else {
            sound.PlayNowBgm();
            if (nowFightingEvent == eFightingEvent::None) sound.PlayEffect(eSound::FX_Rod_Unwind);
        }
    }
    if (nowStatus == eInGameStatus::Cast_pinMove) {
        if (!isPause) sound.PlayEffect(eSound::FX_UI_Pin_Cast);
        else if (sound.IsPlaying(eSound::FX_UI_Pin_Cast)) sound.PauseEffect(eSound::FX_UI_Pin_Cast);
    }
    // This also relies on enum order: every event from RunAway_start to RunAway_brake_arrow has
    // the water sound, while the target sound belongs to the pin step alone.
    const int event = static_cast<int>(nowFightingEvent);
    if (event >= static_cast<int>(eFightingEvent::RunAway_start) &&
        event <= static_cast<int>(eFightingEvent::RunAway_brake_arrow)) {
        const bool pin = nowFightingEvent == eFightingEvent::RunAway_pinMove;
        if (isPause) {
            sound.PauseEffect(eSound::FX_Water_Divide);
            if (pin) sound.PauseEffect(eSound::FX_UI_Skill_Target);
        } else {
            sound.PlayEffect(eSound::FX_Water_Divide);
            if (pin) sound.PlayEffect(eSound::FX_UI_Skill_Target);
        }
    }
}

// Starts the ambience unless the current status has to stay without it. Each sound is checked
// first, so calling this repeatedly does not start one that is already playing.
void RC_InGame_Ui::PlayEffectSeaRipple() {
    switch (nowStatus) {
    case eInGameStatus::Fighting:
    case eInGameStatus::Fish_catch:
    case eInGameStatus::Predation:
    case eInGameStatus::Partner_View:
        return;
    default:
        break;
    }
    auto& sound = Skerry::QX_Sound::Instance();
    if (!sound.IsPlaying(eSound::FX_Environ_Sea)) sound.PlayEffect(eSound::FX_Environ_Sea);
    if (!sound.IsPlaying(eSound::FX_Environ_Gull)) sound.PlayEffect(eSound::FX_Environ_Gull);
}

// ---------------------------------------------------------------- the ad coupon

void RC_InGame_Ui::OnBtnRadarAds() {
    auto* ads = Skerry::JX_AdsManager::Instance();
    // An ad that is not ready ends in the same failure popup as an ad that fails while showing.
    if (ads && ads->IsRoadAdmob())
        ShowAd();
    else
        ResultShowFail();
}

void RC_InGame_Ui::ShowAd() {
    auto* ads = Skerry::JX_AdsManager::Instance();
    if (!ads) {
        ResultShowFail();
        return;
    }
    // The callbacks run later, when the page may be gone, so they hold a reference and test it
    // before use instead of capturing the bare pointer.
    const engine::Ref<RC_InGame_Ui> self(this);
    ads->Show(
        [self] {
            if (self) self->ResultReward();
        },
        [self] {
            if (self) self->ResultShowFail();
        },
        true);
}

void RC_InGame_Ui::ResultShowFail() {
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                  Skerry::QX_Localization::Instance().GetText("Popup_Free_Error", Skerry::eTextCategory::Popup),
                                  "", {});
}

void RC_InGame_Ui::ResultReward() { ReceiveAdReward(); }

// The coupon comes from the server: the inventory changes only in the success handler and only
// when the answer carries an item. The popup and the analytics event follow in either case.
void RC_InGame_Ui::ReceiveAdReward() {
    const engine::Ref<RC_InGame_Ui> self(this);
    Service::IngameAdsCouponService::Spawn()->Request(true)->OnSuccess(
        [self](const Service::IngameAdsCouponService::ResponseContext& answer) {
            if (answer.item)
                if (const auto inventory = GameIoc::InventoryViewModel()) inventory->AddItem(*answer.item, 1);
            auto* popup = Skerry::QX_PopupManager::Open(
                Skerry::ePopupType::ButtonType0,
                Skerry::QX_Localization::Instance().GetText("Tutorial_Popup_RewardGet", Skerry::eTextCategory::Tutorial), "",
                {});
            // The page may have closed while the request was running. The popup still opens then,
            // but it is remembered only on a live page.
            if (auto* page = self.get()) page->pop = popup ? &popup->gameObject() : nullptr;
            Skerry::QX_App::AnalyseTracklet("add_premium_radar");
        });
}

// ---------------------------------------------------------------- the radar panel

void RC_InGame_Ui::SetPredatorRadar() {
    // Both icons are looked up on the first call and kept for later ones.
    if (!iconRadar) iconRadar = engine::FindWidget<engine::Image>(gameObject(), "iconRadar");
    if (!iconRadarCost) iconRadarCost = engine::FindWidget<engine::Image>(gameObject(), "iconRadarCost");
    auto& data = Skerry::QX_DataManager::Instance();
    const int stage = PlayedStageIndex();
    const auto radar = data.playerData ? data.playerData->GetPredatorRadar(stage) : nullptr;
    // With no radar record, or no row for its stage and type below, the panel just shows off. The
    // icon, rate and cost keep what they last displayed.
    if (!radar) {
        SetRadarOnOff(false);
        return;
    }
    const int type = static_cast<int>(radar->radarType);
    const auto row = InGame_PopupRadar::FindPredationInfo(stage, type);
    if (!row) {
        SetRadarOnOff(false);
        return;
    }
    // Stays false when the view model needed for the check is missing, so an unverifiable cost
    // counts as one the player cannot pay.
    bool affordable = false;
    if (radar->selectRadarCostType == QX_Enum::eRadarCostType::Default) {
        const auto player = GameIoc::PlayerViewModel();
        affordable = player && player->CompareConsumeItemCount(row->CostIndex, row->CostCount);
    } else {
        const auto inventory = GameIoc::InventoryViewModel();
        affordable = inventory && inventory->CompareStackItemCount(row->TicketIndex, row->TicketCount) >= 0;
    }
    // This changes the radar record and not just the display. Nothing in this method sets it back
    // to true, so gaining the item later does not switch the radar on by itself.
    if (!affordable) radar->active = false;
    SetRadarOnOff(radar->active);

    if (auto* icon = iconRadar.get()) icon->sprite = sys::Format("radar_{0}", type);
    if (auto* rate = engine::FindWidget<engine::Text>(gameObject(), "Text_RadarRateInfo")) {
        // The shown rate is capped by the row: a rate of 70 with a MaxRate of 60 reads "60%". The
        // player data needs no check here, since the radar came from it.
        const int shown = std::min(row->MaxRate, data.playerData->GetRadarRate(stage, type));
        rate->text = sys::Format("{0}%", shown);
        rate->gameObject().SetActive(radar->active);
    }
    const bool byTicket = radar->selectRadarCostType == QX_Enum::eRadarCostType::Ticket;
    if (auto* cost = iconRadarCost.get()) cost->sprite = ResourceHelper::ItemSpriteName(byTicket ? row->TicketIndex : row->CostIndex);
    if (auto* cost = engine::FindWidget<engine::Text>(gameObject(), "Text_RadarCost"))
        cost->text = sys::Format("x{0}", byTicket ? row->TicketCount : row->CostCount);
}

void RC_InGame_Ui::SetRadarOnOff(bool isActive) {
    SetShown(radarOnBgObj.get(), isActive);
    SetShown(engine::FindChild(gameObject(), "Image_Radar_Off"), !isActive);
    if (auto* text = engine::FindWidget<engine::Text>(gameObject(), "Text_RadarOnOff"))
        text->text = Skerry::QX_Localization::Instance().GetText(isActive ? "Common_On" : "Common_Off",
                                                                 Skerry::eTextCategory::Common);
}

void RC_InGame_Ui::OnBtnRadarSetting() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", engine::Ref<RC_InGame_Ui>(this));
    const engine::Ref<RC_InGame_Ui> self(this);
    // The popup calls this back so that the panel is rebuilt from the settings as they then stand,
    // including the affordability check.
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->SetPredatorRadar();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::InGame_PopupRadar, parameters);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->OnClickTutorialObject();
}

// ---------------------------------------------------------------- missions and the cup ranking

void RC_InGame_Ui::OnBtnMission() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const int stage = PlayedStageIndex();
    // The stage is captured by value and the page not at all, because a server answer may run this
    // after the page has closed.
    auto open = [stage] {
        auto bag = FlowNavigationHelper::SpawnParam();
        bag->Set("mission_type", 0);
        bag->Set("stage_index", stage);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Mission, bag);
    };
    auto* app = Skerry::QX_App::Instance();
    // Offline, or with the local mission cheat, the list opens at once. Otherwise it opens only
    // after the server has answered successfully, so it shows the refreshed missions.
    if (!app->IsConnectServer() || app->CheatUseLocalMissionData) {
        open();
        return;
    }
    auto service = Service::MissionInfoListService::Spawn();
    service->Context->mission_type = -1;
    service->Request(true)->OnSuccess([open](const Service::MissionInfoListService::ResponseContext& answer) {
        if (const auto missions = Skerry::QX_DataManager::Instance().missionData) {
            // Cleared first so that missions absent from the answer do not linger in the list.
            missions->ClearAllMissionDataInfo();
            missions->UpdateMissions(answer.missions, false);
        }
        open();
    });
}

void RC_InGame_Ui::OnBtnMasterCupRanking() {
    if (!Skerry::QX_App::Instance()->IsConnectServer()) return;
    const auto cup = GameIoc::MasterCupViewModel();
    const auto running = cup ? cup->GetNowMasterCupDesc() : nullptr;
    if (!running) {
        engine::Log::Warning("The master cup ranking asked for with no cup running: nothing is sent");
        return;
    }
    auto service = Service::MastercupRankingInfoService::Spawn();
    service->Context->mts_idx = running->Idx;
    service->Request(true);
}

// The page's own stage row wins over the player's, and 0 means that neither is set. The radar
// panel and the mission list both use this.
int RC_InGame_Ui::PlayedStageIndex() const {
    if (tbStage) return tbStage->Index;
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player && player->tbStage ? player->tbStage->Index : 0;
}

// ---------------------------------------------------------------- auto play

void RC_InGame_Ui::OnBtnStopAuto() {
    Skerry::QX_DataManager::Instance().isAutoPlay = false;
    SetShown(engine::FindChild(gameObject(), "Button_StopAuto"), false);
    // The pending automatic press is cancelled before the reel is let go, so it cannot press the
    // reel again afterwards. The release runs only if the reel is held at that moment.
    CancelInvoke("OnReelPressForAutoPlay");
    if (isReelPress) OnReelRelease();
}

// ---------------------------------------------------------------- ways out

bool IsPauseButtonAllowed() {
    // During the tutorial the chapter decides: from chapter 2 on the button is allowed, in chapter
    // 1 only when a later chapter exists (a last chapter of 3 allows it, a last chapter of 1 does
    // not), and in chapter 0 never. Outside the tutorial only the Stage game type allows it.
    if (TutorialManager::HasInstance() && TutorialManager::Instance()->isTutorial) {
        const auto* tutorial = TutorialManager::Instance();
        return tutorial->nowChapterIndex > 1 ||
               (tutorial->nowChapterIndex == 1 && tutorial->nowChapterIndex < tutorial->lastChapterIndex);
    }
    return Skerry::QX_DataManager::Instance().inGameType == Skerry::QX_Enum::eInGameType::Stage;
}

void SetPopupFailUpdate(RC_InGame_Ui& page) {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", engine::Ref<RC_InGame_Ui>(page));
    FlowNavigationHelper::PushPopup(ePopupUi::InGame_PopupFailUpgrade, parameters);
}

void RC_InGame_Ui::GoPartner(bool isFromInGamePopupMenu) {
    // Kept so that the cast ready on return opens the in-game menu again.
    Skerry::QX_DataManager::Instance().isFromInGamePopupMenu = isFromInGamePopupMenu;
    StopAllSound();
    FlowNavigationHelper::PushCustomPage(ePageUi::Partner_Ui);
    SetActiveSkyAndWater(false); // the partner room covers them
}

void RC_InGame_Ui::GoFishTank(bool isFromInGamePopupMenu) {
    auto& data = Skerry::QX_DataManager::Instance();
    data.isFromInGamePopupMenu = isFromInGamePopupMenu;
    // Tells the fish tank that it was opened from the fishing scene.
    data.isFromInGame = true;
    StopAllSound();
    // Unlike the way to the partners, which pushes a page over this one, this changes the scene,
    // so both flags are set beforehand in the data manager.
    FlowNavigationHelper::ChangeScene(eScene::FishTank);
}

} // namespace Rivercast
