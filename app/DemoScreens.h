#pragma once
// The demonstration screens of the console front (rivercast --demo): a small
// screen with a text, a toggle, a slider and a button that opens a message
// popup with OK and Cancel (the back key cancels it). They show the front at
// work while the game's own screens are not there; they are no part of the game.
namespace rivercast_app {

// Registers the templates "DemoScreen" and "DemoPopup".
void RegisterDemoTemplates();
// Opens the demo screen.
void OpenDemoScreen();

} // namespace rivercast_app
