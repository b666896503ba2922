#pragma once
// The lobby scene's controller: it shows the top bar in its lobby layout
// (the status bar bound to the player's values), pushes the lobby page and
// then the page and popup other screens ask for ("sub_page", an ePageUi:
// the stage list or the master cup page; "sub_popup", an ePopupUi). The
// scene dressing it holds is set by the scene's layout.
#include <vector>

#include "engine/Ref.h"
#include "engine/Component.h"
#include "framework/SceneController.h"

namespace engine {
class Camera;
class GameObject;
}

// The lobby's boat; a touch on it does nothing.
class Lobby_Boat : public engine::Component {
public:
    void SetActive(bool isActive);
};

namespace Rivercast {

class RC_NPCLobby;
class RC_RodLobby;

class LobbySceneController : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override;

    engine::Ref<Lobby_Boat> boat;
    engine::Ref<engine::GameObject> waterRenderer; // the water surface
    engine::Ref<RC_RodLobby> rod;                  // the player's hand
    std::vector<engine::Ref<RC_NPCLobby>> npc;     // a figure per partner slot
    // The camera the lobby page's canvas is seen through (orthographic, the
    // screen's height is 2 x kCanvasCameraSize of its units); the page gives
    // it to its canvas at every display.
    engine::Ref<engine::Camera> canvasCamera;
    static constexpr float kCanvasCameraSize = 5.0f;

    // The scene's dressing under `root`: the main camera, the canvas
    // camera, the boat, the water, the partner figures' slots and the
    // player's hand, bound to the controller.
    static void BuildScenery(engine::GameObject& root, LobbySceneController& controller);
};

} // namespace Rivercast
