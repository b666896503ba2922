#pragma once
// The view templates of the popups over the fishing page, in the popup
// folder where the pool table's Ui rows look for them: "InGame_PopupPause",
// "InGame_PopupMenu", "InGame_PopupRadar" and "Popup_InGameSettingUi".
// Registered with the fishing scene (InGameScene::Register).
namespace Rivercast {

class FightMenuScreens {
public:
    static void Register();
};

} // namespace Rivercast
