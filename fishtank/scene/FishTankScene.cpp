#include "fishtank/scene/FishTankScene.h"

#include <string>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishTank.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/MeshRenderer.h"
#include "fishtank/scene/FishTankCamMove.h"
#include "fishtank/scene/FishTankPopups.h"
#include "fishtank/scene/FishTankTouch.h"
#include "fishtank/scene/FishTank_Ui.h"
#include "fishtank/scene/SchoolController.h"
#include "framework/screens/FlowNavigationHelper.h"

namespace Rivercast {

namespace {

using engine::GameObject;

GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return go;
}

// A fish model of the Fish pool. The pool is shared by every scene that
// shows fish (the fishing scene, the tank, the partner's bowl), and the
// first to register a model is the one all of them get: it carries what each
// needs. The fishing scene's: the root the predator's jaw holds the prey by
// ("Fish_root" with the bone "Bone004") and the mouth the line is tied to
// ("Fish_mouth"); the tank's: the box a touch finds on the fish layer.
void BuildFishModel(GameObject& root) {
    Child(root, "FishMesh")->AddComponent<engine::SkinnedMeshRenderer>();
    GameObject* fishRoot = Child(root, "Fish_root");
    Child(*fishRoot, "Bone004")->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.3f));
    Child(root, "Fish_mouth")->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.5f));
    root.SetLayer(FishTankScene::kFishLayer);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = engine::Vector3(0.4f, 0.3f, 1.0f);
}

// A tank's background: the plane the camera fits its range to.
void BuildBackground(GameObject& root) {
    GameObject* plane = Child(root, "Background");
    plane->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    plane->transform().SetLocalScale(engine::Vector3(40.0f, 12.0f, 1.0f));
}

void BuildFishTank(engine::Scene) {
    FishTankScene::RegisterFishModels();
    for (const auto& row : tb_FishTank::Objects())
        if (row) {
            const std::string path = "Blueprints/0_Pool/Object/FishTank_" + std::to_string(row->Index);
            if (!engine::Resources::Load<engine::ObjectTemplate>(path)) engine::Resources::RegisterTemplate(path, &BuildBackground);
        }
    GameObject* root = GameObject::Create("FishTankScene");
    GameObject* cameraObject = Child(*root, "FishTankCamera");
    cameraObject->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* mover = cameraObject->AddComponent<FishTankCamMove>();
    mover->_targetCamera = camera;
    auto* touch = cameraObject->AddComponent<FishTank_FishTouchEvent>();
    touch->_targetCamera = camera;
    touch->_layerMask = 1u << FishTankScene::kFishLayer;
    GameObject* environment = Child(*root, "FishTank_Environment");
    environment->AddComponent<SchoolController>();
    Child(*environment, SchoolController::kFishParentName);
    GameObject* canvasCameraObject = Child(*root, "FishTankCanvasCamera");
    canvasCameraObject->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, -100.0f));
    auto* canvasCamera = canvasCameraObject->AddComponent<engine::Camera>();
    canvasCamera->orthographic = true;
    canvasCamera->orthographicSize = FishTankSceneController::kCanvasCameraSize;
    root->AddComponent<FishTankSceneController>()->canvasCamera = canvasCamera;
}

} // namespace

void FishTankSceneController::Initialize(const Skerry::ParametersReader& parameters) {
    SceneController::Initialize(parameters);
    FlowNavigationHelper::PushPage(ePageUi::FishTank_Ui, FlowNavigationHelper::SpawnParam());
}

void FishTankScene::RegisterFishModels() {
    if (engine::LayerMask::LayerToName(kFishLayer).empty()) engine::LayerMask::SetLayerName(kFishLayer, kFishLayerName);
    for (const auto& row : TableData::Instance().Fish) {
        if (!row || row->Code.empty()) continue;
        const std::string path = std::string("Blueprints/0_Pool/Fish/") + row->Code;
        if (!engine::Resources::Load<engine::ObjectTemplate>(path)) engine::Resources::RegisterTemplate(path, &BuildFishModel);
    }
}

void FishTankScene::Register() {
    FishTank_Ui::RegisterTemplate();
    RegisterFishTankPopupTemplates();
    for (const char* effect : {"Effect_Bubble03", "Effect_FishTouch_Bubble01"}) {
        const std::string path = std::string("Blueprints/0_Pool/Effect/") + effect;
        if (!engine::Resources::Load<engine::ObjectTemplate>(path)) engine::Resources::RegisterTemplate(path, [](GameObject&) {});
    }
    engine::SceneManager::Register("FishTank", kBuildIndex, &BuildFishTank);
}

} // namespace Rivercast
