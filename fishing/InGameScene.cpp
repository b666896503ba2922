/*
 * Builds the fishing scene in code and registers the templates it draws on. Register stores
 * builders under resource paths, and they run later, when something is made from them. BuildInGame
 * runs when the scene is built: it registers what depends on table rows, then makes the camera,
 * light, boat, rod and partner figure and hands them to InGame_SceneMain as pointers. The page is
 * first declared as a tree of named nodes and then wired by looking those names up again. A name
 * is thus shared between the declaring and the wiring functions and has to change in both.
 */
#include "fishing/InGameScene.h"

#include <string>
#include <utility>

#include "data/TableData.h"
#include "data/tables/tb_Stage.h"
#include "engine/ObjectTemplate.h"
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
#include "fishing/RC_InGame_PartnerActiveSkillCam.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_CastingDistanceInfo.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishing/scenery/Caustics_Generator.h"
#include "fishing/scenery/SkyManager.h"
#include "fishing/scenery/WaterSplashOnCamera.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_ReelDistanceInfo.h"
#include "fishing/scenery/CharacterManager.h"
#include "fishing/scenery/CharacterTemplates.h"
#include "fishing/scenery/PlayerCharacterSystem.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/Light.h"
#include "engine/motion/MaterialLibrary.h"
#include "engine/motion/RenderTexture.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGame_EffectDamage.h"
#include "fishing/hud/RC_InGame_EffectRisingNumber.h"
#include "fishing/hud/RC_InGame_TutorialInfo.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGameBrake.h"
#include "fishing/hud/RC_InGameCast.h"
#include "fishing/hud/RC_InGameNotice_CastResult.h"
#include "fishing/hud/RC_InGameNotice_BrakeResult.h"
#include "fishing/hud/RC_InGameNotice_Strike.h"
#include "fishing/hud/RC_InGameTouch.h"
#include "fishing/hud/RC_InGame_FxReadyButtons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "fishing/hud/FightHudLayout.h"
#include "fishing/hud/PartnerCupHudLayout.h"
#include "fishing/hud/FightMenuScreens.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::GameObject;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;
using Skerry::eCameraAni;
using Skerry::QX_Enum;

// Creates and parents in one step, so an object made through this helper does not stay at the top
// level of the scene. The returned pointer lets the caller add components or nest further
// children.
GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return go;
}

// Makes the camera rig, the main camera and the partner's skill camera under one rig object. The
// fighting target hangs under the scene root instead, so that moving the rig does not drag along
// the point it looks at.
void BuildCamera(GameObject& root) {
    GameObject* rigObject = Child(root, "CameraRig");
    auto* rig = rigObject->AddComponent<engine::CameraRig>();
    // One motor more than kMotorCount: indexes 0 to kMotorCount - 1 match the eCameraAni values,
    // and the extra one at the end is the transition motor. The size is set in full here because
    // references into the vector, such as the one to the last motor below, would dangle if it grew
    // later.
    rig->motors.resize(InGameScene::kMotorCount + 1);
    for (int i = 0; i < InGameScene::kMotorCount; ++i)
        rig->motors[static_cast<std::size_t>(i)].name = engine::EnumName(static_cast<eCameraAni>(i));
    // These values index the vector directly, so each has to be below kMotorCount; otherwise it
    // would hit the transition motor or run past the end. Motors not listed keep their default
    // kind.
    for (eCameraAni lookAt : {eCameraAni::Casting, eCameraAni::Catched, eCameraAni::Fighting})
        rig->motors[static_cast<std::size_t>(lookAt)].kind = engine::CameraMotor::Kind::LookAt;
    auto& mover = rig->motors.back();
    mover.name = "SmouthMover";
    mover.kind = engine::CameraMotor::Kind::Transition;
    GameObject* cameraObject = Child(*rigObject, "Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // The partner's skill camera, off until the skill starts it; made after
    // its lens, which it takes at creation.
    GameObject* skillCamObject = Child(*rigObject, "PartnerActiveSkillCam");
    GameObject* skillLens = Child(*skillCamObject, "Camera");
    // Only the camera component is disabled. The lens object itself stays active, and so does the
    // animator added to it next.
    skillLens->AddComponent<engine::Camera>()->SetEnabled(false);
    skillLens->AddComponent<engine::Animator>();
    skillCamObject->AddComponent<RC_InGame_PartnerActiveSkillCam>();
    auto* camera = rigObject->AddComponent<Skerry::QX_Camera>();
    camera->cameraController = rig;
    GameObject* target = Child(root, "CameraFightingTarget");
    // The fight view aims at a point 60 units along z from the scene root. Of the three look-at
    // motors only the Fighting one is given a target here; Casting and Catched leave this function
    // without one.
    target->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 60.0f));
    camera->cameraFightingTargetObj = target;
    rig->motors[static_cast<std::size_t>(eCameraAni::Fighting)].target = &target->transform();
}

// Declared ahead because BuildInGame calls both, while their definitions follow further down
// beside the fish model builder.
void RegisterFishModels();
void SetFishAnimators();

// A stage map with its light beam, off until the sky lights it.
void BuildStageMapWithBeam(GameObject& root) { Child(root, "LongBeam")->SetActive(false); }

// The stage maps of the Map pool, one per Stage row ("World_<Index>"), a
// piece of scenery holding only the light beam where the content brings none.
void RegisterStageMaps() {
    // Registers the plain map only when nothing loads from the path, so a map that has content of
    // its own is kept. A row with Index 3 is looked for at "Blueprints/0_Pool/Map/World_3" and
    // gets the bare beam map only if that path is empty.
    const auto plain = [](const std::string& path) {
        if (!engine::Resources::Load<engine::ObjectTemplate>(path)) engine::Resources::RegisterTemplate(path, &BuildStageMapWithBeam);
    };
    for (const auto& row : tb_Stage::Objects())
        if (row) plain("Blueprints/0_Pool/Map/World_" + std::to_string(row->Index));
}

// The light that throws the moving caustics pattern on the sea floor: one
// render texture for the process, so that every visit's light shares the
// first registration (the registry keeps its entries for the process).
void BuildCausticsLight(GameObject& root) {
    // The static is filled on the first call and holds its own reference, so the texture outlives
    // the scene that first made it. Creating it per visit would give each light a different
    // target.
    static const std::shared_ptr<engine::RenderTexture> target = [] {
        auto texture = std::make_shared<engine::RenderTexture>(256, 256, 0);
        texture->name = "CausticsRenderTexture";
        return texture;
    }();
    constexpr const char* kSource = "Blueprints/Object/Caustics/caustics";
    constexpr const char* kMaterial = "Blueprints/Object/Caustics/causticsMat";
    // The fallback pattern is a single opaque white pixel: 1 x 1 with four channel values, so rgba
    // has to hold exactly four entries. It is registered only when no image loads from the path,
    // which keeps a real pattern in place.
    if (!engine::Resources::Load<engine::Texture2D>(kSource)) {
        engine::Texture2D source;
        source.name = "caustics";
        source.width = 1;
        source.height = 1;
        source.rgba = {255, 255, 255, 255};
        engine::Resources::RegisterImage(kSource, std::move(source));
    }
    if (!engine::MaterialLibrary::Load(kMaterial)) {
        engine::Material material;
        material.name = "causticsMat";
        material.shader = "Custom/Caustics";
        engine::MaterialLibrary::Register(kMaterial, std::move(material));
    }
    GameObject* go = Child(root, "CausticsLight");
    go->transform().SetLocalPosition(engine::Vector3(0.0f, 30.0f, 40.0f));
    // The quarter turn about x tips the light from level to vertical, to go with its place 30
    // units up.
    go->transform().SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    go->AddComponent<engine::Light>()->type = engine::LightType::Spot;
    auto* generator = go->AddComponent<Caustics_Generator>();
    // The texture and the material are loaded by path rather than taken from the blocks above, so
    // that existing content and the fallbacks reach the generator the same way. Both lookups have
    // to come after those blocks, or the first visit could find nothing.
    generator->causticTexture = engine::Resources::Load<engine::Texture2D>(kSource);
    generator->renderTexture = target;
    generator->causticsMaterial = engine::MaterialLibrary::Load(kMaterial);
}

// The scene's builder, handed to the scene manager in Register. The models, maps, animators and
// costumes are registered before the first object is made, so their paths are in place for
// whatever the scene's components ask for afterwards.
void BuildInGame(engine::Scene) {
    RegisterFishModels();
    RegisterStageMaps();
    SetFishAnimators();
    CharacterTemplates::RegisterCostumes();
    GameObject* root = GameObject::Create("InGameScene");
    BuildCamera(*root);
    auto* main = root->AddComponent<InGame_SceneMain>();

    main->mapParent = &Child(*root, "MapParent")->transform();
    main->objects.waterRenderer = Child(*root, "Water");
    // The sky (kept across scenes once placed).
    SkyManager::Place();
    BuildCausticsLight(*root);
    GameObject* splash = Child(*root, "WaterSplashOnCamera");
    splash->AddComponent<WaterSplashOnCamera>();
    main->objects.waterSplashOnCamera = splash;
    // The rod and the partner figure are made as children of the boat, not of the scene root, so
    // both follow its transform when it moves.
    GameObject* boat = Child(*root, "Boat");
    main->objects.boat = &boat->transform();

    // The rod: its model (with the guides) is loaded at the page's set-up.
    GameObject* rodObject = Child(*boat, "Rod");
    GameObject* lineObject = Child(*rodObject, "RodLine");
    lineObject->AddComponent<engine::LineRenderer>();
    auto* line = lineObject->AddComponent<InGame_LineRender>();
    auto* rod = rodObject->AddComponent<RC_Rod>();
    // The line is assigned after AddComponent has returned, so code that runs while RC_Rod is
    // being created cannot count on rodLine yet. The same holds for the fields of main and of the
    // camera set in this file.
    rod->rodLine = line;
    main->objects.rod = rod;

    // The partner figure: its model is borrowed from the character manager.
    GameObject* npcObject = Child(*boat, "NPC");
    main->objects.npc = npcObject->AddComponent<RC_NPC>();

    // No pointer to this object or the next three is kept here, unlike the arrows and the datum
    // point below. Their names are the only handle this builder leaves, so renaming one needs a
    // search for its string.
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

// An animator controller with a state per member of the enumeration (the
// value names) and the integer parameter the actor drives.
template <class E>
std::shared_ptr<const engine::AnimatorController> ActorController(const char* name, const std::string& parameter) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    // States follow the order of the enumeration's text entries, not its numeric values. A state's
    // index equals the enumerator's value only when the entries start at zero and are listed in
    // order without gaps, and an enumerator without an entry gets no state.
    for (const auto& [value, member] : engine::EnumText<E>::entries) controller->states.push_back({std::string(member), "", 1.0f});
    controller->parameters.push_back({parameter, engine::AnimatorParameterType::Int});
    return controller;
}

// The rod-and-reel model: the animator, the rod's renderer, the seven line
// guides (the last is the tip), the reel's readout canvas, the watch root and
// the hand.
void BuildRodAndReel(GameObject& root) {
    root.AddComponent<engine::Animator>()->SetController(
        ActorController<QX_Enum::eRodAniValue>("Rod", Skerry::QX_Define::ROD_ACTION));
    // The guides are numbered from 1 and rise in a straight line: guide 1 sits at (0, 0.1, 0.2)
    // and guide 7, the tip, at (0, 0.7, 1.4). These places are relative to the model's root.
    for (int i = 1; i <= 7; ++i) {
        GameObject* guide = Child(root, "Rod_Line_Dummy_" + std::to_string(i));
        guide->transform().SetLocalPosition(engine::Vector3(0.0f, 0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i)));
    }
    GameObject* canvas = Child(root, "Canvas");
    // The readout's nodes are built into an object that already hangs under the canvas, so the
    // finished tree needs no parenting afterwards.
    ViewNode("ReelDistanceInfo")
        .Add<RC_ReelDistanceInfo>()
        .Children({ViewNode("distanceInfoObj").Children(
            {TextNode("txtTitle", "Distance"), TextNode("txtDistance", "0.0"), TextNode("txtDistanceUnit")})})
        .BuildInto(*Child(*canvas, "ReelDistanceInfo"));
    Child(root, "Watch_Root");
    Child(root, "R_Hand_Dummy");
    Child(root, "L_Hand_Dummy");
}

// Registers the builders whose paths are fixed in code or come from constants. Fish and stage maps
// are left to the scene's build, because their paths are made from table rows.
void RegisterFightModels() {
    // The figures' parts and the partners' models; the rod figure's base
    // body is this scene's (it carries the reel readout).
    CharacterTemplates::Register();
    engine::Resources::RegisterTemplate(std::string(CharacterTemplates::kPlayerPartsFolder) + CharacterTemplates::kPlayerBase,
                                        &BuildRodAndReel);
    engine::Resources::RegisterTemplate(std::string("Blueprints/0_Pool/Object/") + RC_Rod::kLureName, [](GameObject& root) {
        auto* renderer = root.AddComponent<engine::MeshRenderer>();
        // The material is created inside the builder, so each lure made from the template owns
        // one. Changing the colour or shader on one lure does not touch another.
        auto material = std::make_shared<engine::Material>();
        material->name = "Lure";
        renderer->materials.push_back(std::move(material));
        root.AddComponent<RC_Lure>();
    });
    // An empty builder adds no parts: the path resolves to a plain object that can be made and
    // parented like a full model. The water effects and the watches below are registered the same
    // way.
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Player/Accessories/SunGlasses", [](GameObject&) {});
    // The floating damage number over the fish: normal, critical and added
    // damage, the miss mark and the cap's mark.
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Effect/Effect_Damage", [](GameObject& root) {
        auto* number = root.AddComponent<RC_InGame_EffectDamage>();
        // Makes one part of the number, switched off, and returns its text for the field. Since
        // all five parts start inactive, a new number shows nothing until one is turned on. The
        // helper holds root by reference and so may only be used inside this builder.
        const auto text = [&root](const char* name) {
            auto* child = Child(root, name);
            child->SetActive(false);
            return child->AddComponent<engine::Text>();
        };
        number->textNormalDamage = text("textNormalDamage");
        number->textCriDamage = text("textCriDamage");
        number->textAddDamage = text("textAddDamage");
        const auto image = [&root](const char* name) {
            auto* child = Child(root, name);
            child->SetActive(false);
            return child->AddComponent<engine::Image>();
        };
        number->imageMiss = image("imageMiss");
        number->imageMaxDamage = image("imageMaxDamage");
    });
    // The lure's splash and the hooked fish's water trail (Effect pool rows).
    for (const char* effect : {"Water_Plop", "Water_Move"})
        engine::Resources::RegisterTemplate(std::string("Blueprints/0_Pool/Effect/") + effect, [](GameObject&) {});
    // The jumps' splashes by water particle size (the scale table's 0 to 3).
    for (int size = 0; size <= 3; ++size)
        for (const char* effect : {"Water_Jumping_", "Water_Splash_"})
            engine::Resources::RegisterTemplate(std::string("Blueprints/0_Pool/Effect/") + effect + std::to_string(size),
                                                [](GameObject&) {});
    // The watches of the user grades (their rows' indexes).
    for (int watch = 1; watch <= 4; ++watch)
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Player/Accessories/watch_" + std::to_string(watch),
                                            [](GameObject&) {});
}

// A fish model: the mesh, the root the predator's jaw holds the prey by
// ("Fish_root", with the prey's bone "Bone004") and the mouth the line is
// tied to ("Fish_mouth").
void BuildFishModel(GameObject& root) {
    Child(root, "FishMesh")->AddComponent<engine::SkinnedMeshRenderer>();
    GameObject* fishRoot = Child(root, "Fish_root");
    // The bone lies 0.3 along z under Fish_root, which is left unmoved here, and the mouth lies at
    // 0.5 under the model's root. The line's end is therefore 0.2 ahead of the point where a
    // predator holds the prey.
    Child(*fishRoot, "Bone004")->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.3f));
    Child(root, "Fish_mouth")->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.5f));
}

// The Fish pool's models, one per Fish row's Code, registered when the scene
// is built (the table is loaded by then); a Code that has its own template
// keeps it.
void RegisterFishModels() {
    for (const auto& row : TableData::Instance().Fish) {
        // An empty Code would register a model under the bare folder path, so such a row is
        // skipped along with null rows. Rows that share a Code share one path and therefore one
        // model.
        if (!row || row->Code.empty()) continue;
        const std::string path = std::string("Blueprints/0_Pool/Fish/") + row->Code;
        if (!engine::Resources::Load<engine::ObjectTemplate>(path)) engine::Resources::RegisterTemplate(path, &BuildFishModel);
    }
}

// The fish models' animator controllers by fish type, each with the states
// the fight plays.
void SetFishAnimators() { RC_FishAni::InstallControllers(); }

// A banner's name, boss mark and rows of icons (five of each).
std::vector<ViewNode> BannerChildrenList() {
    // Gives 22 nodes: the name, the mark and four rows of five icons, from "rarityIcon_0" to
    // "dexIcon_4". The prefixes and the count of five are repeated in WireBanner and have to match
    // there.
    std::vector<ViewNode> children{TextNode("fishName"), ViewNode("mark_0").Inactive()};
    for (const char* row : {"rarityIcon_", "hpIcon_", "strIcon_", "dexIcon_"})
        for (int i = 0; i < 5; ++i) children.push_back(ViewNode(row + std::to_string(i)).Inactive());
    return children;
}

// T is the notice component that drives the banner. The banner starts inactive as a whole, and
// apart from the name its children are inactive too, so showing the banner alone does not light
// any icon.
template <class T>
ViewNode BannerNode(const char* name) {
    ViewNode node(name);
    node.Inactive().Add<T>();
    for (ViewNode& child : BannerChildrenList()) node.Child(std::move(child));
    return node;
}

// Looks the parts up under the banner's own object, not under the page. The strike and predator
// banners use the same child names, so a search from the page root could return the other banner's
// parts.
void WireBanner(RC_InGameNotice_FishBanner& banner) {
    GameObject& go = banner.gameObject();
    banner.fishName = engine::FindWidget<engine::Text>(go, "fishName");
    banner.mark = {engine::FindChild(go, "mark_0")};
    auto row = [&go](const char* prefix) {
        std::vector<engine::Ref<GameObject>> icons;
        // An icon that is not found still takes its place as an empty reference, so icons[i]
        // always belongs to the node numbered i. Skipping it would shift the later icons down by
        // one.
        for (int i = 0; i < 5; ++i) icons.emplace_back(engine::FindChild(go, prefix + std::to_string(i)));
        return icons;
    };
    banner.rarityIcon = row("rarityIcon_");
    banner.hpIcon = row("hpIcon_");
    banner.strIcon = row("strIcon_");
    banner.dexIcon = row("dexIcon_");
}

// Connects a button, found by name, to a page method without arguments. If the page or the button
// is missing it returns silently, so a misspelt name shows up only as a button that does nothing.
void Bind(GameObject& root, const char* button, void (RC_InGame_Ui::*handler)()) {
    auto* page = root.GetComponent<RC_InGame_Ui>();
    auto* widget = engine::FindWidget<engine::Button>(root, button);
    if (!page || !widget) return;
    // The listener keeps a reference it can test rather than a raw pointer, and checks it on each
    // click, so a click after the page is gone does nothing.
    const engine::Ref<RC_InGame_Ui> self(page);
    widget->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

// Shared by the panel's layout and its wiring. Raising it also needs room in the page's
// _equipIcons, which is indexed up to kEquipSlots - 1.
constexpr int kEquipSlots = 8;

// The equipment panel: per kind 1 to 8 a slot button with its background,
// frame, icon and durability; reinforcement for rod and reel, set marks for
// the four tackle kinds; the slide toggle with its arrow and repair all.
ViewNode EquipPanelNode() {
    ViewNode panel("equipItemObj");
    for (int kind = 1; kind <= kEquipSlots; ++kind) {
        const std::string k = std::to_string(kind);
        ViewNode slot = ButtonNode("Button_equipItem_" + k);
        slot.Children({ViewNode("IconBg_" + k).Add<engine::RawImage>(), ViewNode("IconFrame_" + k).Add<engine::RawImage>(),
                       ImageNode("equipIcon_" + k), TextNode("Text_Durability_" + k)});
        // The two tests overlap: kinds 1 and 2 get both the reinforcement and the set mark, kinds
        // 3 and 4 only the set mark, and kinds 5 to 8 neither. Code that looks these nodes up has
        // to expect them to be absent for the higher kinds.
        if (kind <= 2) slot.Children({ViewNode("Reinforce_bg_" + k).Inactive(), TextNode("Text_Reinforce_" + k)});
        if (kind <= 4) slot.Child(ViewNode("Image_SetBg_" + k).Inactive());
        panel.Child(std::move(slot));
    }
    panel.Child(ButtonNode("Button_equipItemMenu", "Equipment").Children({ViewNode("Image_equipItemMenuArrow")}));
    panel.Child(ButtonNode("Button_RepairAll", "Repair all"));
    return panel;
}

void WireEquipPanel(GameObject& root) {
    auto* page = root.GetComponent<RC_InGame_Ui>();
    if (!page) return;
    // A panel reference that is already set is kept, and so are the icons in the loop below. Only
    // the gaps are filled by name.
    if (!page->equipItemObjTrans)
        if (auto* panel = engine::FindChild(root, "equipItemObj"))
            page->equipItemObjTrans = engine::Ref<engine::Transform>(&panel->transform());
    // Emptied first because the loop appends. Each kind adds exactly one entry, even when its
    // background is not found, so the background of kind k stays at index k - 1.
    page->_equipBgs.clear();
    const engine::Ref<RC_InGame_Ui> self(page);
    for (int kind = 1; kind <= kEquipSlots; ++kind) {
        const std::string k = std::to_string(kind);
        if (!page->_equipIcons[kind - 1]) page->_equipIcons[kind - 1] = engine::FindWidget<engine::Image>(root, "equipIcon_" + k);
        page->_equipBgs.emplace_back(engine::FindWidget<engine::RawImage>(root, "IconBg_" + k));
        // The kind is captured by value, so each button keeps its own number. The handler receives
        // the kind counted from 1, while the arrays above count from 0: the button of kind 3
        // passes 3, and its icon is at index 2.
        if (auto* slot = engine::FindWidget<engine::Button>(root, "Button_equipItem_" + k))
            slot->onClick.AddListener([self, kind] {
                if (self) self->OnBtnEquipItem(kind);
            });
    }
    // Full durability white, running low (1 to 3) yellow, used up red.
    if (page->durabilityColor.empty())
        page->durabilityColor = {engine::Color(1.0f, 1.0f, 1.0f, 1.0f), engine::Color(1.0f, 1.0f, 0.0f, 1.0f),
                                 engine::Color(1.0f, 0.0f, 0.0f, 1.0f)};
}

// Fills the widgets' fields and attaches the page's buttons once the tree stands. It is meant to
// run once per built page, because the check marks and the click listeners are added to what is
// there and do not replace it.
void WirePageWidgets(GameObject& root) {
    // Each widget is found from the page root first, and its parts are then searched under the
    // widget itself. That keeps common names such as "textResult", used by both the cast and the
    // brake notice, from being mixed up.
    if (auto* cast = engine::FindWidget<RC_InGameCast>(root, "castBar")) {
        cast->insidePin = engine::FindChild(cast->gameObject(), "insidePin");
        cast->outsidePin = engine::FindChild(cast->gameObject(), "outsidePin");
        cast->castingEffect = engine::FindWidget<engine::Animator>(cast->gameObject(), "castingEffect");
    }
    if (auto* bite = engine::FindWidget<RC_InGameBiteTime>(root, "BiteTimeBar")) {
        for (int i = 0; i < 4; ++i) bite->checkCount.emplace_back(engine::FindChild(bite->gameObject(), "check_" + std::to_string(i)));
        bite->fill = engine::FindWidget<engine::Image>(bite->gameObject(), "biteTimeFill");
    }
    if (auto* brake = engine::FindWidget<RC_InGameBrake>(root, "brakeBar")) brake->pin = engine::FindChild(brake->gameObject(), "pin");
    if (auto* notice = engine::FindWidget<RC_InGameNotice_CastResult>(root, "noticeCastResult")) {
        notice->textResult = engine::FindWidget<engine::Text>(notice->gameObject(), "textResult");
        notice->textBuffInfo = engine::FindWidget<engine::Text>(notice->gameObject(), "textBuffInfo");
    }
    if (auto* brake = engine::FindWidget<RC_InGameNotice_BrakeResult>(root, "noticeBrakeResult"))
        brake->textResult = engine::FindWidget<engine::Text>(brake->gameObject(), "textResult");
    if (auto* strike = engine::FindWidget<RC_InGameNotice_Strike>(root, "noticeStrike")) WireBanner(*strike);
    if (auto* predator = engine::FindWidget<RC_InGameNotice_Predator>(root, "noticePredator")) WireBanner(*predator);
    Bind(root, "Button_Start", &RC_InGame_Ui::OnBtnStartFishing);
    Bind(root, "Button_Menu", &RC_InGame_Ui::OnBtnMenu);
    Bind(root, "Button_ViewPartner", &RC_InGame_Ui::OnBtnReturnAndViewPartner);
    Bind(root, "Button_Pause", &RC_InGame_Ui::OnBtnPause);
    Bind(root, "Button_radarSetting", &RC_InGame_Ui::OnBtnRadarSetting);
    Bind(root, "Button_mission", &RC_InGame_Ui::OnBtnMission);
    Bind(root, "Button_radarAds", &RC_InGame_Ui::OnBtnRadarAds);
    Bind(root, "Button_stageMissionInfo", &RC_InGame_Ui::OnBtnStageMissionInfo);
    Bind(root, "Button_equipItemMenu", &RC_InGame_Ui::OnBtnItemInfoOpenClose);
    Bind(root, "Button_RepairAll", &RC_InGame_Ui::OnBtnRepairAll);
    Bind(root, "Button_StopAuto", &RC_InGame_Ui::OnBtnStopAuto);
    WireEquipPanel(root);
}

} // namespace

// Registers the page under kPageFolder plus "InGame_Ui". The lambda runs for each page made and
// builds the tree into the object it is given. Most panels start inactive and are shown as the
// page needs them. The wiring steps sit on the root node because they look up nodes from the whole
// tree.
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
                    ButtonNode("Button_stageMissionInfo", "Stage mission").Inactive().Children({
                        TextNode("Text_stageMissionTitle"), TextNode("Text_stageMissionName"),
                        TextNode("Text_stageMissionProgress"),
                    }),
                    EquipPanelNode(),
                    ButtonNode("Button_radarSetting", "Radar"),
                    ButtonNode("Button_Menu", "Menu"),
                    ButtonNode("Button_ViewPartner", "Partner"),
                    // The radar panel: on or off, type, appearance rate and cost.
                    ViewNode("radarPanel").Children({
                        ImageNode("iconRadar"), ViewNode("Image_Radar_Off"), TextNode("Text_RadarOnOff"),
                        TextNode("Text_RadarRateInfo"), ImageNode("iconRadarCost"), TextNode("Text_RadarCost"),
                        ButtonNode("Button_radarAds", "Free radar"),
                    }),
                }),
                ViewNode("uiButtons_Fishing").Inactive().Children({
                    ButtonNode("Button_Pause", "Pause"),
                    ButtonNode("Button_StopAuto", "Stop auto").Inactive(),
                }),
                // The reel sits in the lower right corner, under the thumb and
                // clear of the gauges, so a touch there reaches the reel.
                ViewNode("uiButton_Reel")
                    .Inactive()
                    .Anchors({1.0f, 0.0f}, {1.0f, 0.0f})
                    .At(-140.0f, 100.0f)
                    .Children({ButtonNode("Button_Reel", "Reel")}),
                ViewNode("whiteFadeEffect").Inactive(),
                ViewNode("warningEffect").Inactive(),
                ViewNode("barInfoObj").Inactive(),
                ViewNode("newMarkMission").Inactive(),
                ViewNode("newMarkMainMenu").Inactive(),
                ViewNode("radarOnBgObj").Inactive(),
                ViewNode("runAwayEffect").Group().Inactive(),
                ViewNode("castBar").Inactive().Add<RC_InGameCast>().Children({
                    ViewNode("insidePin"), ViewNode("outsidePin"), ViewNode("castingEffect").Add<engine::Animator>(),
                }),
                ViewNode("BiteTimeBar").Inactive().Add<RC_InGameBiteTime>().Children({
                    ImageNode("biteTimeFill").Do([](GameObject& go) {
                        // The image is made a filled one and its amount set to zero, so the bite
                        // bar starts empty. WirePageWidgets later finds this same image by name
                        // and stores it as the bar's fill.
                        auto* image = go.GetComponent<engine::Image>();
                        image->type = engine::Image::Type::Filled;
                        image->SetFillAmount(0.0f);
                    }),
                    ViewNode("check_0").Inactive(), ViewNode("check_1").Inactive(), ViewNode("check_2").Inactive(),
                    ViewNode("check_3").Inactive(),
                }),
                ViewNode("brakeBar").Inactive().Add<RC_InGameBrake>().Children({ViewNode("pin")}),
                ViewNode("noticeCastResult").Inactive().Add<RC_InGameNotice_CastResult>().Children({
                    TextNode("textResult"), TextNode("textBuffInfo"),
                }),
                ViewNode("noticeBrakeResult").Inactive().Add<RC_InGameNotice_BrakeResult>().Children({TextNode("textResult")}),
                BannerNode<RC_InGameNotice_Strike>("noticeStrike"),
                BannerNode<RC_InGameNotice_Predator>("noticePredator"),
                ViewNode("fxReadyButtons").Inactive().Add<RC_InGame_FxReadyButtons>(),
                ViewNode("inGameTouch").Group(0.0f).Add<RC_InGameTouch>(),
                ViewNode("fishDamageParent"),
                ViewNode("castingDistanceInfo").Inactive().Add<RC_CastingDistanceInfo>().Children({
                    TextNode("textDistance"), TextNode("textDistanceUnit"),
                }),
                TensionGaugeNode(),
                FishInfoNode(),
                // The tutorial's count of damage lines crossed or combos made.
                ViewNode("tutorialInfo").Inactive().Add<RC_InGame_TutorialInfo>().Children({TextNode("textCount", "0")}),
                PartnerInfoNode(),
                PartnerNoticeParentsNode(),
                MasterCupInfoNode(),
                MasterCupRankingInfoNode(),
            })
            .Then([](GameObject& go) {
                if (auto* ui = go.GetComponent<RC_InGame_Ui>()) {
                    BindFightHud(*ui);
                    BindPartnerCupHud(*ui);
                }
            })
            .Then([](GameObject& root) { WirePageWidgets(root); })
            .BuildRoot(page);
    });
}

// Has to run before the InGame scene is first loaded, since the scene and its page are made from
// what is registered here. The sky's templates, for one, have to be known before BuildInGame calls
// SkyManager::Place.
void InGameScene::Register() {
    RegisterPageTemplate();
    FightMenuScreens::Register();
    RegisterFightModels();
    SkyManager::RegisterTemplates();
    WaterSplashOnCamera::RegisterResources();
    RC_InGame_EffectRisingNumber::RegisterTemplates();
    RegisterPartnerNoticeTemplates();
    // Only the builder is stored here, so no scene object exists until the scene is loaded. It
    // comes last, when the templates above are already in place.
    engine::SceneManager::Register("InGame", 4, &BuildInGame);
}

} // namespace Rivercast
