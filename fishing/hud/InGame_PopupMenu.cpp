/*
 * Runs the in-game menu: Awake wires the buttons once, Show picks the buttons and new marks that
 * fit the game type and the player's state, and the handlers lead to other screens. The fishing
 * page arrives as a parameter and is kept in inGameUi; handlers that need it after Close take
 * their own reference first. Where a handler stops the sound and plays the click together,
 * StopSound comes first, since it would otherwise cut the click off.
 */
#include "fishing/hud/InGame_PopupMenu.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_ReelDistanceInfo.h"
#include "fishing/RC_Rod.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "protocol/services/AccountLobbyServices.h"

namespace Rivercast {

using Skerry::QX_Enum;

using Skerry::SetShown;

namespace {

void StopSound() { Skerry::QX_Sound::Instance().StopEverything(); }
void ButtonSound() { Skerry::QX_Sound::Instance().PlayUiButtonSound(); }

void ChangeToLobby(ePageUi subPage) {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("sub_page", subPage);
    FlowNavigationHelper::ChangeScene(eScene::Lobby, parameters);
}

} // namespace

void InGame_PopupMenu::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    // A field that is already set is kept, and only an empty one is looked up by node name. This
    // stands before the wired_ check, so a repeated Awake can still fill empty fields.
    if (!btnSelectMap) btnSelectMap = engine::FindWidget<engine::Button>(go, "btnSelectMap");
    if (!btnMasterCup) btnMasterCup = engine::FindWidget<engine::Button>(go, "btnMasterCup");
    auto take = [&go](engine::Ref<engine::GameObject>& field, const char* name) {
        if (!field) field = engine::FindChild(go, name);
    };
    take(stageTierLockNewMark, "stageTierLockNewMark");
    take(invenNewMark, "invenNewMark");
    take(partnerNewMark, "partnerNewMark");
    take(collectionNewMark, "collectionNewMark");
    take(fishTankNewMark, "fishTankNewMark");
    // Without this flag a second Awake would add the listeners again, and one click would call its
    // handler twice.
    if (wired_) return;
    wired_ = true;
    const engine::Ref<InGame_PopupMenu> self(this);
    const std::pair<const char*, void (InGame_PopupMenu::*)()> buttons[] = {
        {"Button_Continue", &InGame_PopupMenu::OnBtnContinue}, {"Button_Lobby", &InGame_PopupMenu::OnBtnLobby},
        {"btnSelectMap", &InGame_PopupMenu::OnBtnStage},        {"btnMasterCup", &InGame_PopupMenu::OnBtnMasterCup},
        {"Button_Inventory", &InGame_PopupMenu::OnBtnInventory}, {"Button_Shop", &InGame_PopupMenu::OnBtnShop},
        {"Button_Partner", &InGame_PopupMenu::OnBtnPartner},     {"Button_FishBook", &InGame_PopupMenu::OnBtnFishBook},
        {"Button_FishTank", &InGame_PopupMenu::OnBtnFishTank},   {"Button_Option", &InGame_PopupMenu::OnBtnOption},
    };
    // A button absent from the tree is passed over. The listener takes its own copy of the handler
    // because it outlives both the loop and the local table.
    for (const auto& [name, handler] : buttons)
        if (auto* button = engine::FindWidget<engine::Button>(go, name))
            button->onClick.AddListener([self, handler = handler] {
                if (self) (self.get()->*handler)();
            });
}

void InGame_PopupMenu::Show(const Skerry::ParametersReader& parameters) {
    inGameUi = parameters.GetValueOrDefault<engine::Ref<RC_InGame_Ui>>("ingame_ui", {});
    PopupViewController::Show(parameters);
    // Both mode buttons are switched off first, so a menu shown again after a change of game type
    // does not keep the wrong one. In a type that is neither Stage nor MasterCup both stay hidden.
    SetShown(btnSelectMap, false);
    SetShown(btnMasterCup, false);
    const auto type = Skerry::QX_DataManager::Instance().inGameType;
    const auto player = GameIoc::PlayerViewModel();
    if (type == QX_Enum::eInGameType::Stage) {
        SetShown(btnSelectMap, true);
        SetShown(stageTierLockNewMark, player && player->stageTierLock.Value());
    } else if (type == QX_Enum::eInGameType::MasterCup) {
        SetShown(stageTierLockNewMark, false);
        SetShown(btnMasterCup, true);
    }
    // From here on the marks do not depend on the game type. They are worked out at Show and not
    // followed while the menu is open; a missing view model counts as nothing new and hides its
    // mark.
    SetShown(collectionNewMark, player && player->FishCollectionRewardCount.Value() > 0);
    const auto tanks = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    SetShown(fishTankNewMark, tanks && tanks->IsExistMaxGrowthFishForFishTank());
    const auto inventory = GameIoc::InventoryViewModel();
    SetShown(invenNewMark, inventory && inventory->IsExistNewHaveItem());
    const auto partners = GameIoc::PartnerViewModel();
    SetShown(partnerNewMark, partners && partners->CheckPartnerAllNewMark());
}

// Show makes no direct call to this, so freezing the fight is a separate step; Hide ends the
// freeze.
void InGame_PopupMenu::StopTime() { engine::Time::SetTimeScale(0.0f); }

void InGame_PopupMenu::Hide() {
    PopupViewController::Hide();
    if (auto* page = inGameUi.get()) page->PlayEffectSeaRipple();
    // The scale becomes 1 whatever it was before, not the value it had when the menu opened.
    engine::Time::SetTimeScale(1.0f);
}

void InGame_PopupMenu::Close() { FlowNavigationHelper::Pop(this); }

void InGame_PopupMenu::OnBtnContinue() { Close(); }

void InGame_PopupMenu::OnBtnLobby() {
    StopSound();
    ButtonSound();
    // The page is held in a local reference so that StopGame can follow Close without reading a
    // field of a popup that may already be gone.
    const engine::Ref<RC_InGame_Ui> page = inGameUi;
    Close();
    if (auto* ui = page.get()) ui->StopGame(true);
}

void InGame_PopupMenu::OnBtnStage() {
    ButtonSound();
    // Without a server connection the click ends here and the menu stays open.
    if (!Skerry::QX_App::Instance()->IsConnectServer()) return;
    using Service::StageSelectService;
    const engine::Ref<InGame_PopupMenu> self(this);
    // Until a successful answer arrives the menu stays open and the fight's sound is left alone.
    // The stage extras are stored before the menu is checked, so an answer that comes after
    // closing still updates the player data.
    StageSelectService::Spawn()->Request(true)->OnSuccess([self](const StageSelectService::ResponseContext& answer) {
        if (const auto& player = Skerry::QX_DataManager::Instance().playerData; player && answer.stage_extras)
            player->UpdateStageExtra(*answer.stage_extras);
        // The menu was closed while the answer was out (the player fights
        // again): the stage list is not wanted any more.
        auto* menu = self.get();
        if (!menu || !menu->IsVisible) return;
        menu->Close();
        StopSound();
        ChangeToLobby(ePageUi::SelectMap_Ui);
    });
}

void InGame_PopupMenu::OnBtnMasterCup() {
    Close();
    StopSound();
    ButtonSound();
    ChangeToLobby(ePageUi::MasterCup_Ui);
}

void InGame_PopupMenu::OnBtnInventory() {
    Close();
    StopSound();
    ButtonSound();
    // Set before the push, so the value is in place by the time the page opens.
    Skerry::QX_DataManager::Instance().selectInventoryListType = 0;
    FlowNavigationHelper::PushPage(ePageUi::Inventory_Ui);
}

void InGame_PopupMenu::OnBtnShop() {
    Close();
    StopSound();
    ButtonSound();
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("IsPopup", true);
    FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters);
}

void InGame_PopupMenu::OnBtnPartner() {
    StopSound();
    ButtonSound();
    const engine::Ref<RC_InGame_Ui> page = inGameUi;
    Close();
    if (auto* ui = page.get()) ui->GoPartner(false);
}

void InGame_PopupMenu::OnBtnFishBook() {
    Close();
    StopSound();
    ButtonSound();
    FlowNavigationHelper::PushPage(ePageUi::Collection_Ui);
}

void InGame_PopupMenu::OnBtnFishTank() {
    const engine::Ref<RC_InGame_Ui> page = inGameUi;
    Close();
    StopSound();
    ButtonSound();
    if (auto* ui = page.get()) ui->GoFishTank(false);
}

void InGame_PopupMenu::OnBtnOption() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", inGameUi);
    const engine::Ref<InGame_PopupMenu> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->SetActive();
                    }));
    // The menu is deactivated rather than closed, so this handler neither calls Hide nor touches
    // the clock. did_ok brings the menu back through SetActive, and does nothing if the menu no
    // longer exists.
    gameObject().SetActive(false);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_InGameSettingUi, parameters);
}

void InGame_PopupMenu::SetActive() {
    // The refresh is skipped when the page, its rod or the readout is absent; the menu is shown
    // again in either case.
    if (auto* page = inGameUi.get(); page && page->rod && page->rod->reelDistanceInfo) page->rod->reelDistanceInfo->Refresh();
    gameObject().SetActive(true);
}

} // namespace Rivercast
