#pragma once
// The fishing scene's controller: lays out the stage's map, pushes the
// fishing page, hands it the scene objects and begins with the intro (a new
// stage) or at once with the cast.
#include "engine/Ref.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/SceneController.h"

namespace Rivercast {

class InGame_SceneMain : public Skerry::SceneController {
public:
    engine::Ref<engine::Transform> mapParent;
    engine::Ref<engine::Transform> map;
    InGameSceneObjects objects;

    void Initialize(const Skerry::ParametersReader& parameters) override;
    void Finalized() override;
    // Spawns the stage's map "World_<Index>" under the map parent. A saved
    // list index outside the stage list plays the first stage (a warning).
    void Spawn();

    // The page made by the last Initialize.
    engine::Ref<RC_InGame_Ui> page;
};

} // namespace Rivercast
