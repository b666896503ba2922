#pragma once
// The demonstration screens of the console front (rivercast --demo), opened
// through the game's navigation: a page with a text, a toggle, a slider and
// two buttons; one opens a small popup with OK and Cancel, the other the
// framework's message popup "Popup" with OK and Cancel. The back key closes
// the popup on top (as Cancel). They show the front and the navigation at
// work while the game's own screens are not there; they are no part of the
// game.
namespace rivercast_app {

// Registers the templates "DemoScreen" and "DemoPopup" with their pool rows,
// and the pool row of the message popup.
void RegisterDemoTemplates();
// Pushes the demo page.
void OpenDemoScreen();

} // namespace rivercast_app
