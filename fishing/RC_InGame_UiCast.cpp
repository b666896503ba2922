// The fishing page from the start button to the bite: the checks before a
// cast, the ready check at the cast, the bite request and the bite timer.
#include "data/tables/ShopType.h"
#include "data/tables/tb_Mastercup.h"
#include "data/tables/tb_Stage.h"
#include "data/TableData.h"
#include "engine/Log.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "engine/Random.h"
#include "fishing/InGameBiteCheat.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGameCast.h"
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "fishtank/FishTankViewModel.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/NetworkService.h"
#include "protocol/services/Services.h"
#include "shop/ShopViewModel.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

} // namespace

namespace {

// The running master cup's row, when a cup runs and its row is loaded.
const tb_Mastercup* RunningCupRow() {
    const auto cups = GameIoc::MasterCupViewModel();
    const auto running = cups ? cups->GetNowMasterCupDesc() : nullptr;
    return running ? tb_Mastercup::Manager.GetItemByIndex(running->MasterCups.MasterCupIndex).get() : nullptr;
}

} // namespace

// In the master cup a cup paid in hooks costs its own count; any other cup
// (or none running) costs the stage's hooks.
int RC_InGame_Ui::HookCost() const {
    if (Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::MasterCup)
        if (const tb_Mastercup* cup = RunningCupRow();
            cup && cup->CostIndex == static_cast<int>(QX_Enum::eConsumeItem::Hook))
            return cup->CostCount;
    return tbStage ? tbStage->CostHook : 0;
}

void RC_InGame_Ui::OnBtnStartFishing() {
    if (nowStatus != eInGameStatus::Cast_ready) return;
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_BT_Start);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->OnClickTutorialObject();
    if (!CheckStartFishing()) return;
    SetStatus(eInGameStatus::Cast_pinMove);
    if (castBar) castBar->SetActive(true);
}

bool RC_InGame_Ui::CheckStartFishing() {
    auto& data = Skerry::QX_DataManager::Instance();
    const engine::Ref<RC_InGame_Ui> self(this);
    auto refuse = [&data] {
        data.isAutoPlay = false;
        return false;
    };
    auto player = GameIoc::PlayerViewModel();
    if (player && player->GetHook() < HookCost()) {
        const std::string currency = Text("Common_ConsumeItemName_" + std::to_string(static_cast<int>(QX_Enum::eConsumeItem::Hook)),
                                          Skerry::eTextCategory::Common);
        Skerry::QX_PopupManager::Open2did(Skerry::ePopupType::ButtonType2,
                                          sys::Format(Text("Common_X_Lack_Question_Buy", Skerry::eTextCategory::Common), currency),
                                          "", nullptr, [self] {
                                              if (self) self->OpenPopupHookShop();
                                          });
        return refuse();
    }
    if (data.itemData) {
        const auto kind = static_cast<int>(data.itemData->CheckEquipItemForFishing());
        if (kind != -1) {
            data.selectInventoryListType = kind - 1;
            const std::string item = Text("Item_Name_" + std::to_string(kind), Skerry::eTextCategory::Item);
            Skerry::QX_PopupManager::Open2did(Skerry::ePopupType::ButtonType2,
                                              sys::Format(Text("InGame_Warning_CantUseItem", Skerry::eTextCategory::InGame), item),
                                              "", nullptr, [self] {
                                                  if (self) self->OpenPopupInventory();
                                              });
            return refuse();
        }
    }
    if (data.inGameType == QX_Enum::eInGameType::Stage) {
        auto tanks = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
        if (tanks && !tanks->CheckExistEmptyFishTank()) {
            Skerry::QX_PopupManager::Open2did(Skerry::ePopupType::ButtonType2,
                                              Text("InGame_Warning_FullFishTank", Skerry::eTextCategory::InGame), "",
                                              nullptr, [self] {
                                                  // As the menu's fish tank button goes: the tank
                                                  // learns that it was opened from the fishing scene.
                                                  if (self) self->GoFishTank(false);
                                              });
            return refuse();
        }
    }
    return true;
}

void RC_InGame_Ui::OpenPopupHookShop() {
    const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) {
        engine::Log::Error("no shop view model is installed: the hook shop cannot open");
        return;
    }
    // The shop opens only once its data has come; a failed request leaves the page as it was.
    const engine::Ref<RC_InGame_Ui> self(this);
    shop->RequestShopInfo()->OnSuccessContinueWith([self] {
        if (!self) return;
        constexpr int kHookTab = 5; // the currency shop's hook tab
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("shop_type", static_cast<int>(ShopType::Currency));
        parameters->Set("tab_type", kHookTab);
        parameters->Set("did_ok", std::function<void()>([self] {
                            if (self) self->ResetTopInfoMode();
                        }));
        FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters);
    });
}

void RC_InGame_Ui::OpenPopupInventory() {
    StopAllSound();
    auto parameters = FlowNavigationHelper::SpawnParam();
    const engine::Ref<RC_InGame_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->ResetTopInfoMode();
                    }));
    FlowNavigationHelper::PushPage(ePageUi::Inventory_Ui, parameters);
}

// At every cast: a feature the last level-up opened is announced first, and
// the ready check runs once its guide is answered.
void RC_InGame_Ui::CheckContentsOpenGuide() {
    const int code = Skerry::QX_DataManager::Instance().unlockContentsType;
    if (code <= 0 || code == static_cast<int>(QX_Enum::eContentsUnlockCode::MasterCup)) {
        ReadyCheck();
        return;
    }
    auto parameters = FlowNavigationHelper::SpawnParam();
    const engine::Ref<RC_InGame_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->ReadyCheck();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ContentsOpenGuide, parameters);
}

void RC_InGame_Ui::ReadyCheck() {
    switch (Skerry::QX_DataManager::Instance().inGameType) {
    case QX_Enum::eInGameType::Tutorial:
        if (auto* tutorial = TutorialManager::Instance())
            tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_Ready, 1);
        break;
    case QX_Enum::eInGameType::Stage: CheckStageMissionStory(); break;
    default: break;
    }
}

// The stage mission's story due at this cast plays first; the mission button
// is drawn again once the story is done.
void RC_InGame_Ui::CheckStageMissionStory() {
    const engine::Ref<RC_InGame_Ui> self(this);
    MissionStageStoryManager::Instance()->CheckStageMissionStory([self] {
        if (self) self->SetBtnStageMissionInfo();
    });
}

void RC_InGame_Ui::DecideBite() {
    if (isDeviceCheat) {
        isDeviceCheat = false;
        StartBiteTimeBar();
        return;
    }
    if (!Skerry::QX_App::Instance()->IsConnectServer()) return;
    auto* tutorial = TutorialManager::Instance();
    if (tutorial->isTutorial) {
        ApplyLocalBite(tbStage && !tbStage->FishIndex.empty() ? tbStage->FishIndex[0] : 0);
        StartBiteTimeBar();
    } else {
        RequestBite();
    }
    tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_CompleteCasting, 1);
}

void RC_InGame_Ui::RequestBite() {
    auto& data = Skerry::QX_DataManager::Instance();
    auto service = Service::BitingFishService::Spawn();
    auto& request = *service->Context;
    request.ig_type = static_cast<int>(data.inGameType);
    request.stage_idx = tbStage ? tbStage->Index : 0;
    const auto radar = data.playerData && tbStage ? data.playerData->GetPredatorRadar(tbStage->Index) : nullptr;
    request.radar_use = radar && radar->active ? 1 : 0;
    request.radar_type = radar ? static_cast<int>(radar->radarType) : 0;
    const auto typeIndex = radar ? static_cast<std::size_t>(radar->radarType) : 0;
    request.cost_type = radar && typeIndex < radar->radarCostType.size() ? static_cast<int>(radar->radarCostType[typeIndex]) : 0;
    if (data.inGameType == QX_Enum::eInGameType::MasterCup) {
        const auto cups = GameIoc::MasterCupViewModel();
        if (const auto running = cups ? cups->GetNowMasterCupDesc() : nullptr) request.mts_idx = running->Idx;
    }
    const engine::Ref<RC_InGame_Ui> self(this);
    service->Request(true)
        ->OnSuccess([self](const Service::BitingFishService::ResponseContext& res) {
            if (self) self->CallBackServerBiteFishInfo(res);
        })
        ->OnError([self](const Service::BitingFishService::ResponseContext& res) {
            if (self) self->OnBiteFailed(res.code);
        });
}

// The game left a failed bite in Bite_ready, where no pause button shows
// outside Stage: once the error popup closes, the attempt goes back to the
// cast (1402, the cup's end, leads away to the master cup page instead).
void RC_InGame_Ui::OnBiteFailed(int code) {
    const engine::Ref<RC_InGame_Ui> self(this);
    NetworkService::DefaultErrorHandler(code, [self, code] {
        if (code == 1402) {
            RC_InGame_MasterCupRankingInfo::GoMasterCupUi();
            return;
        }
        if (!self) return;
        if (self->nowStatus == eInGameStatus::Bite_ready) self->SetStatus(eInGameStatus::Cast_ready);
    });
}

void RC_InGame_Ui::CallBackServerBiteFishInfo(const Service::BitingFishService::ResponseContext& res) {
    if (res.code != 1000) {
        OnBiteFailed(res.code);
        return;
    }
    auto& data = Skerry::QX_DataManager::Instance();
    if (auto player = GameIoc::PlayerViewModel(); player && res.player) player->UpdatePlayer(res.player);
    if (auto inventory = GameIoc::InventoryViewModel(); inventory && res.coupon_item) inventory->UpdateItem(*res.coupon_item, 0);
    if (!res.retry_info) {
        if (data.playerData && tbStage) data.playerData->SetRetryCount(tbStage->Index, 0);
        retryCount = 0;
    }
    if (res.predator_rate && data.playerData && tbStage) data.playerData->SetRadarRate(tbStage->Index, res.predator_rate);
    ApplyServerBite(res.biteFish.get(), res.retry_info.get());
    if (res.server_time) Skerry::QX_App::Instance()->Parsing_server_time(*res.server_time);
    if (!TableData::Instance().GetFish(BiteFishIndex())) {
        // A fish the server knows before this client's tables do: there is no
        // fish to spawn and fight, so the bite fails and the attempt goes back to the cast.
        engine::Log::Error("[RC_InGame_Ui] the bite names fish " + std::to_string(BiteFishIndex()) +
                           ", which has no Fish row; back to the cast");
        isDeviceCheat = false;
        if (nowStatus == eInGameStatus::Bite_ready) SetStatus(eInGameStatus::Cast_ready);
        return;
    }
    if (!isDeviceCheat) StartBiteTimeBar();
    // Each bite wears the equipment; used-up capsules leave it.
    if (auto inventory = GameIoc::InventoryViewModel()) inventory->UseEquipedItem();
}

void OnMessageBiteCheat(RC_InGame_Ui& page, const Service::CheatBitingFishService::ResponseContext& res) {
    page.isDeviceCheat = true;
    Service::BitingFishService::ResponseContext bite;
    bite.code = res.code;
    bite.biteFish = res.biteFish;
    bite.player = res.player;
    bite.server_time = res.server_time;
    page.CallBackServerBiteFishInfo(bite);
}

void RC_InGame_Ui::StartBiteTimeBar() {
    if (BiteTimeBar) BiteTimeBar->StartTime();
    SetStepTask(eStepTaskType::InvokeSetBiteAction,
                engine::Random::Range(Skerry::QX_Define::MIN_BITING_TIME, Skerry::QX_Define::MAX_BITING_TIME));
}

} // namespace Rivercast
