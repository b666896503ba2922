#pragma once
// The in-game menu over the fishing page: the ways out of the fight (lobby,
// stage list, master cup, inventory, shop, partners, collection book, fish
// tank) and the settings, with the new marks of each.
//
// Parameters: "ingame_ui" (the fishing page).
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class InGame_PopupMenu : public PopupViewController {
public:
    engine::Ref<RC_InGame_Ui> inGameUi;
    engine::Ref<engine::Button> btnSelectMap, btnMasterCup;
    engine::Ref<engine::GameObject> stageTierLockNewMark, invenNewMark, partnerNewMark, collectionNewMark,
        fishTankNewMark;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override { OnBtnContinue(); }

    void StopTime();
    void OnBtnContinue();
    void OnBtnLobby();
    void OnBtnStage();
    void OnBtnMasterCup();
    void OnBtnInventory();
    void OnBtnShop();
    void OnBtnPartner();
    void OnBtnFishBook();
    void OnBtnFishTank();
    void OnBtnOption();
    // Back from the settings: the reel readout in the unit now chosen, the menu shown again.
    void SetActive();

private:
    void Close();
    bool wired_ = false;
};

} // namespace Rivercast
