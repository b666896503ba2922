#pragma once
// Two of the fishing page's operations around its menus, kept beside the
// page (fishing/RC_InGame_UiMenus.cpp) as free functions so that the result
// screens reach them without every fishing source recompiling for them.
namespace Rivercast {

class RC_InGame_Ui;

// The in-game menu button's new mark: shown while any of the menu's own new
// marks would show (a collection reward waits, a kept fish is fully grown, a
// new item, a partner's new mark, the stage tier lock). Refreshed when the
// page shows and after a stage catch's result.
void SetNewMartMainMenu(RC_InGame_Ui& page);
// Opens the upgrade advice (InGame_PopupFailUpgrade) over the page.
void SetPopupFailUpdate(RC_InGame_Ui& page);

} // namespace Rivercast
