#pragma once
// A fishing page operation kept beside the page (fishing/RC_InGame_UiMenus.cpp)
// as a free function, so that the result screens reach it without every
// fishing source recompiling for it.
namespace Rivercast {

class RC_InGame_Ui;

// Opens the upgrade advice (InGame_PopupFailUpgrade) over the page.
void SetPopupFailUpdate(RC_InGame_Ui& page);

// Whether the page may show its Pause button: in stage fishing; in the
// tutorial from chapter 2, or in chapter 1 while it is below the last chapter
// (a replay); never in the master cup, whose timed contest a pause would freeze.
bool IsPauseButtonAllowed();

} // namespace Rivercast
