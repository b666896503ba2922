#pragma once
// The lobby scene's controller, in the least form the start-up needs until
// the lobby page is built: it initialises the scene and shows the top bar in
// its lobby layout, with the status bar bound to the player's values.
#include "framework/SceneController.h"

namespace Rivercast {

class LobbySceneController : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override;
};

} // namespace Rivercast
