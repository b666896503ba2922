#include "fishing/InGameScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/motion/CameraRig.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Camera.h"
#include "engine/ui/ViewNode.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/InGame_SceneMain.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::GameObject;
using engine::TextNode;
using engine::ViewNode;
using Skerry::eCameraAni;

GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return go;
}

void BuildCamera(GameObject& root) {
    GameObject* rigObject = Child(root, "CameraRig");
    auto* rig = rigObject->AddComponent<engine::CameraRig>();
    rig->motors.resize(InGameScene::kMotorCount + 1);
    for (int i = 0; i < InGameScene::kMotorCount; ++i)
        rig->motors[static_cast<std::size_t>(i)].name = engine::EnumName(static_cast<eCameraAni>(i));
    for (eCameraAni lookAt : {eCameraAni::Casting, eCameraAni::Catched, eCameraAni::Fighting})
        rig->motors[static_cast<std::size_t>(lookAt)].kind = engine::CameraMotor::Kind::LookAt;
    auto& mover = rig->motors.back();
    mover.name = "SmouthMover";
    mover.kind = engine::CameraMotor::Kind::Transition;
    GameObject* cameraObject = Child(*rigObject, "Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* camera = rigObject->AddComponent<Skerry::QX_Camera>();
    camera->cameraController = rig;
    GameObject* target = Child(root, "CameraFightingTarget");
    target->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 60.0f));
    camera->cameraFightingTargetObj = target;
    rig->motors[static_cast<std::size_t>(eCameraAni::Fighting)].target = &target->transform();
}

void BuildInGame(engine::Scene) {
    GameObject* root = GameObject::Create("InGameScene");
    BuildCamera(*root);
    auto* main = root->AddComponent<InGame_SceneMain>();

    main->mapParent = &Child(*root, "MapParent")->transform();
    main->objects.waterRenderer = Child(*root, "Water");
    GameObject* splash = Child(*root, "WaterSplashOnCamera");
    splash->SetActive(false);
    main->objects.waterSplashOnCamera = splash;
    GameObject* boat = Child(*root, "Boat");
    main->objects.boat = &boat->transform();

    GameObject* rodObject = Child(*boat, "Rod");
    for (int i = 1; i <= 7; ++i) {
        GameObject* guide = Child(*rodObject, "Rod_Line_Dummy_" + std::to_string(i));
        guide->transform().SetLocalPosition(engine::Vector3(0.0f, 0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i)));
    }
    rodObject->AddComponent<engine::Animator>();
    GameObject* lineObject = Child(*rodObject, "RodLine");
    lineObject->AddComponent<engine::LineRenderer>();
    auto* line = lineObject->AddComponent<InGame_LineRender>();
    auto* rod = rodObject->AddComponent<RC_Rod>();
    rod->rodLine = line;
    rod->lineStartPos = &engine::FindChild(*rodObject, "Rod_Line_Dummy_7")->transform();
    main->objects.rod = rod;

    GameObject* npcObject = Child(*boat, "NPC");
    Child(*npcObject, "PartnerModel")->AddComponent<engine::Animator>();
    main->objects.npc = npcObject->AddComponent<RC_NPC>();

    Child(*root, "fishParent");
    Child(*root, "predatorParent");
    Child(*root, "LandingLine")->AddComponent<engine::LineRenderer>();
    Child(*root, "CameraPosForFishLimitX");
    GameObject* arrow = Child(*root, "BrakeArrow");
    main->objects.brakeArrow = &arrow->transform();
    GameObject* arrow2 = Child(*root, "BrakeArrow2");
    main->objects.brakeArrow2 = &arrow2->transform();
    main->objects.fishMoveDatumPoint = &Child(*root, "FishMoveDatumPoint")->transform();
}

} // namespace

void InGameScene::RegisterPageTemplate() {
    engine::Resources::RegisterTemplate(std::string(kPageFolder) + "InGame_Ui", [](GameObject& page) {
        ViewNode("InGame_Ui")
            .Stretch()
            .Group()
            .Add<RC_InGame_Ui>()
            .Children({
                ViewNode("uiPlaceInfo").Inactive().Children({TextNode("place_text")}),
                ViewNode("uiPartnerInfo").Inactive().Children({TextNode("level_label"), TextNode("name_label")}),
                ViewNode("uiStartInfo").Inactive(),
                ViewNode("uiNeedHookInfo").Inactive().Children({TextNode("Text_needHookCount")}),
                ViewNode("uiButtons_Ready").Inactive().Children({
                    ButtonNode("Button_Start", "Start"),
                    ButtonNode("Button_mission", "Missions"),
                    ButtonNode("Button_stageMissionInfo", "Stage mission"),
                    ButtonNode("Button_radarSetting", "Radar"),
                    ButtonNode("Button_Menu", "Menu"),
                }),
                ViewNode("uiButtons_Fishing").Inactive().Children({
                    ButtonNode("Button_Pause", "Pause"),
                    ButtonNode("Button_StopAuto", "Stop auto").Inactive(),
                }),
                ViewNode("uiButton_Reel").Inactive().Children({ButtonNode("Button_Reel", "Reel")}),
                ViewNode("whiteFadeEffect").Inactive(),
                ViewNode("warningEffect").Inactive(),
                ViewNode("barInfoObj").Inactive(),
                ViewNode("newMarkMission").Inactive(),
                ViewNode("newMarkMainMenu").Inactive(),
                ViewNode("radarOnBgObj").Inactive(),
                ViewNode("runAwayEffect").Group().Inactive(),
            })
            .BuildRoot(page);
    });
}

void InGameScene::Register() {
    RegisterPageTemplate();
    engine::SceneManager::Register("InGame", 4, &BuildInGame);
}

} // namespace Rivercast
