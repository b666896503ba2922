#pragma once
// The lobby scene's controller: it shows the top bar in its lobby layout
// (the status bar bound to the player's values), pushes the lobby page and
// then the page and popup other screens ask for ("sub_page", an ePageUi:
// the stage list or the master cup page; "sub_popup", an ePopupUi). The
// scene dressing it holds is set by the scene's layout.
#include "engine/Ref.h"
#include "engine/Component.h"
#include "framework/SceneController.h"

namespace engine {
class GameObject;
}

// The lobby's boat; a touch on it does nothing.
class Lobby_Boat : public engine::Component {
public:
    void SetActive(bool isActive);
};

namespace Rivercast {

class LobbySceneController : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override;

    engine::Ref<Lobby_Boat> boat;
    engine::Ref<engine::GameObject> waterRenderer; // the water surface
};

} // namespace Rivercast
