#pragma once
// The fish tank scene, registered with the engine's scene manager as
// "FishTank" (build index 5), and its templates: the page "FishTank_Ui", its
// four popups, the bubble effects "Effect_Bubble03" and
// "Effect_FishTouch_Bubble01" of the Effect pool, the tank backgrounds
// "FishTank_<Index>" of the Object pool (each with its "Background" plane),
// and the Fish pool's models (one per Fish row's Code, with a box collider on
// the "Fish" layer; a Code that has its own template keeps it).
//
// The scene holds the tank camera with its drag (FishTankCamMove), the
// school "FishTank_Environment" (SchoolController) with the parent of its
// fish "SchoolFishParent", the interface camera the page's canvas is seen
// through (the detail's fish stands before it), and the controller that
// pushes the page.
#include "engine/Ref.h"
#include "framework/SceneController.h"

namespace engine {
class Camera;
}

namespace Rivercast {

class FishTankSceneController : public Skerry::SceneController {
public:
    // The page's canvas is seen through this orthographic, untagged camera
    // behind the tank camera; the detail's fish stands before it, nearer
    // than the tank (FishTank_FishScrollViewController::FitTo).
    static constexpr float kCanvasCameraSize = 5.0f;

    engine::Ref<engine::Camera> canvasCamera;

    void Initialize(const Skerry::ParametersReader& parameters) override;
};

class FishTankScene {
public:
    static constexpr int kBuildIndex = 5;
    static constexpr const char* kFishLayerName = "Fish";
    static constexpr int kFishLayer = 8;

    // The scene and the templates; call after the engine is renewed.
    static void Register();
    // The Fish pool's models (the tables must be loaded); a model already
    // registered is kept. The tank and the partner's bowl call it before they
    // show fish.
    static void RegisterFishModels();
};

} // namespace Rivercast
