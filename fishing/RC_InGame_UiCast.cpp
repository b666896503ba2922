// The fishing page from the start button to the bite: the checks before a
// cast, the ready check at the cast, the bite request and the bite timer.
#include "data/tables/tb_Stage.h"
#include "engine/Random.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGameCast.h"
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
#include "items/ItemData.h"
#include "lobby/PlayerViewModel.h"
#include "missions/TutorialManager.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

} // namespace

int RC_InGame_Ui::HookCost() const { return tbStage ? tbStage->CostHook : 0; }

void RC_InGame_Ui::OnBtnStartFishing() {
    if (nowStatus != eInGameStatus::Cast_ready) return;
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_BT_Start);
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
                                                  if (!self) return;
                                                  self->StopAllSound();
                                                  FlowNavigationHelper::ChangeScene(eScene::FishTank);
                                              });
            return refuse();
        }
    }
    return true;
}

void RC_InGame_Ui::OpenPopupHookShop() {}

void RC_InGame_Ui::OpenPopupInventory() {
    StopAllSound();
    auto parameters = FlowNavigationHelper::SpawnParam();
    const engine::Ref<RC_InGame_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->ResetTopInfoMode();
                    }));
    FlowNavigationHelper::PushPage(ePageUi::Inventory_Ui, parameters);
}

void RC_InGame_Ui::ReadyCheck() {}

void RC_InGame_Ui::DecideBite() {
    if (isDeviceCheat) {
        isDeviceCheat = false;
        StartBiteTimeBar();
        return;
    }
}

void RC_InGame_Ui::StartBiteTimeBar() {
    if (BiteTimeBar) BiteTimeBar->StartTime();
    SetStepTask(eStepTaskType::InvokeSetBiteAction,
                engine::Random::Range(Skerry::QX_Define::MIN_BITING_TIME, Skerry::QX_Define::MAX_BITING_TIME));
}

} // namespace Rivercast
