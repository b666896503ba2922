#pragma once
// The upgrade advice over the fishing page, for a player who keeps losing
// fish: better gear (inventory), the partner, or the shop's packages. Each way
// closes the advice first, so the back key on the page it opens does not come
// back here. The back key closes it without a sound.
//
// Parameters: "ingame_ui" (the fishing page, required).
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace Rivercast {

class RC_InGame_Ui;

class InGame_PopupFailUpgrade : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<RC_InGame_Ui> inGameUi;

    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBackKey() override { OnClose(); }

    void OnBtnInventory();
    void OnBtnPartner();
    void OnBtnShop();
    void OnBtnClose();
    void OnClose();
};

} // namespace Rivercast
