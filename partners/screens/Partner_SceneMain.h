#pragma once
// The controller of a partner scene: its initialisation is the base's
// (the bootstrap scene added, the controller marked initialised).
#include "framework/SceneController.h"

namespace Rivercast {

class Partner_SceneMain : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override { SceneController::Initialize(parameters); }
};

} // namespace Rivercast
