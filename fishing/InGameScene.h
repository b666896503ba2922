#pragma once
// The fishing scene's content, registered with the engine's scene manager as
// "InGame" (build index 4), and the fishing page's view template
// "InGame_Ui" where the pool table's Ui row looks for it. Scene
// registrations belong to the world: whoever renews the engine registers
// them again (the executable at start, tests in their fixtures).
//
// The scene holds: the camera rig with its twenty motors (indexes of
// eCameraAni, 9 and 15 look-at motors, 5 taking a look-at target) and the
// transition motor "SmouthMover" after them, with QX_Camera and the fight
// target "CameraFightingTarget"; the boat with the rod (and its line) and the
// partner figure, whose models are templates: the rod-and-reel model
// "Blueprints/0_Pool/Player/Parts/RodAndReel_101" (guides "Rod_Line_Dummy_1" to
// "_7", the reel readout under "Canvas", "Watch_Root"), the lure
// "Lure_3001" of the Object pool, the partner models "Partner_<index>", the
// sunglasses and watches of the player-accessory pool; the fish
// parents "fishParent" and "predatorParent"; "LandingLine";
// "CameraPosForFishLimitX"; the map parent; the water, its splash on the
// camera and the two brake arrows; and InGame_SceneMain holding them.
namespace Rivercast {

class InGameScene {
public:
    static constexpr const char* kPageFolder = "Blueprints/0_Pool/Ui/Page/";
    static constexpr int kMotorCount = 20;

    static void Register();
    // The page template alone (for tests that build the scene objects
    // themselves).
    static void RegisterPageTemplate();
};

} // namespace Rivercast
