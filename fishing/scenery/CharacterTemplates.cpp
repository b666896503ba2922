/*
 * Builds the models the pools hand out, as code rather than as loaded assets. Register and
 * RegisterCostumes only store builder functions under a pool folder plus a name; a builder then
 * fills the root object it is given with bones, skinned meshes, renderers and materials. The small
 * helpers at the top do that filling. The names they give are the contract with the rest of the
 * scenery: PartsSystem re-binds skins by bone name and picks materials by parts of their name.
 * Register needs no table data, while RegisterCostumes walks the PartnerItem rows and so must
 * follow the table load.
 */
#include "fishing/scenery/CharacterTemplates.h"

#include <string>
#include <vector>

#include "data/TableData.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/SpringBone.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

namespace {
using engine::GameObject;
using Npc = Skerry::QX_Enum::eNpcAniValue;

// The parent is set before the local position, so `at` is an offset from the parent whatever its
// own place is.
GameObject* Child(GameObject& parent, const std::string& name, engine::Vector3 at = {0.0f, 0.0f, 0.0f}) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(at);
    return go;
}

// The skeleton of a partner: every accessory bone, from the hip up.
void BuildSkeleton(GameObject& root) {
    // Offsets add up along the chain: hip 0.9, breast 1.25, neck 1.45 and head 1.7 above the root.
    // Moving one bone moves everything hung below it.
    GameObject* hip = Child(root, "DM_Top_Hip", {0.0f, 0.9f, 0.0f});
    GameObject* breast = Child(*hip, "DM_Top_Breast", {0.0f, 0.35f, 0.05f});
    GameObject* neck = Child(*breast, "DM_Top_Neck_Upper", {0.0f, 0.2f, 0.0f});
    GameObject* head = Child(*neck, "DM_Head_Top", {0.0f, 0.25f, 0.0f});
    Child(*head, "DM_Hair_Root", {0.0f, -0.05f, -0.05f});
    for (const char* side : {"Left", "Right"}) {
        // Both arms come from one set of offsets, with x mirrored by this sign. The left hand ends
        // at -(0.18 + 0.12 + 0.25 + 0.06) = -0.61 from the middle and the right hand at +0.61.
        const float x = std::string(side) == "Left" ? -1.0f : 1.0f;
        GameObject* shoulder = Child(*breast, std::string("DM_Top_") + side + "_Shoulder", {0.18f * x, 0.15f, 0.0f});
        GameObject* arm = Child(*shoulder, std::string("DM_Arm_") + side + "_Arm", {0.12f * x, -0.1f, 0.0f});
        GameObject* wrist = Child(*arm, std::string("DM_Arm_") + side + "_Wrist", {0.25f * x, -0.15f, 0.0f});
        GameObject* hand = Child(*wrist, std::string("DM_Arm_") + side + "_Hand", {0.06f * x, 0.0f, 0.0f});
        Child(*hand, std::string("DM_Arm_") + side + "_Ringfinger", {0.04f * x, -0.02f, 0.0f});
        Child(*hand, std::string("DM_Arm_") + side + "_Forefinger", {0.04f * x, 0.02f, 0.0f});
    }
}

// The bones a body's skin is bound to, by name, in order.
const std::vector<std::string>& BodyBones() {
    // These names must match the ones BuildSkeleton gives. A name missing there would leave an
    // empty bone on every body when PartsSystem re-binds it.
    static const std::vector<std::string> bones{"DM_Top_Hip", "DM_Top_Breast", "DM_Top_Neck_Upper", "DM_Head_Top",
                                                "DM_Arm_Left_Arm", "DM_Arm_Right_Arm"};
    return bones;
}

std::shared_ptr<engine::Material> NewMaterial(std::string name, std::string shader = "Standard") {
    auto m = std::make_shared<engine::Material>();
    m->name = std::move(name);
    m->shader = std::move(shader);
    return m;
}

// A skinned mesh object under `root` bound to template bones of the given
// names (made under the root, standing in for the skeleton's).
void SkinnedMesh(GameObject& root, const std::string& name, const std::vector<std::string>& bones,
                 std::vector<std::shared_ptr<engine::Material>> materials, int vertexCount) {
    GameObject* object = Child(root, name);
    auto* skin = object->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    // Only the number of vertices is set; each one keeps its default value.
    mesh->vertices.resize(static_cast<std::size_t>(vertexCount));
    mesh->boneNames = bones;
    skin->sharedMesh = mesh;
    skin->materials = std::move(materials);
    for (const std::string& bone : bones) {
        GameObject* stand = Child(root, bone);
        skin->bones.emplace_back(&stand->transform());
    }
    // The first name of the list becomes the root bone, which for a partner body is the hip. An
    // empty list leaves it unset.
    if (!skin->bones.empty()) skin->rootBone = skin->bones.front();
}

// The animator shares the one controller of PartnerController with every other partner base, so a
// change to that controller reaches them all.
void BuildPartnerBase(GameObject& root) {
    root.AddComponent<engine::Animator>()->SetController(CharacterTemplates::PartnerController());
    root.AddComponent<engine::SpringManager>();
    BuildSkeleton(root);
}

// The skin comes before the dress, and both are looked up by name: "NPC_Skin" and "NPC_Item" have
// to stay part of these material names for the costume textures to find them.
void BuildPartnerBody(GameObject& root, int clothes) {
    SkinnedMesh(root, "Body_" + std::to_string(clothes), BodyBones(),
                {NewMaterial("NPC_Skin_Mat"), NewMaterial("NPC_Item_Mat")}, 4200);
}

void BuildAccessory(GameObject& root, PartnerItemType kind) {
    auto* renderer = Child(root, "Mesh")->AddComponent<engine::MeshRenderer>();
    renderer->materials.push_back(NewMaterial("NPC_Accessory_Mat"));
    // Hair swings; head pieces sit a little above their bone.
    if (kind == PartnerItemType::Hair) {
        // The second strand hangs below the first, so the hair forms a chain of two spring bones.
        GameObject* strand = Child(root, "Hair_Spring_1");
        strand->AddComponent<engine::SpringBone>();
        Child(*strand, "Hair_Spring_2")->AddComponent<engine::SpringBone>();
    } else {
        root.transform().SetPosition({0.0f, 0.05f, 0.0f});
    }
}

void RegisterPart(const std::string& folder, const std::string& name, engine::ObjectTemplate::Builder builder) {
    engine::Resources::RegisterTemplate(folder + name, std::move(builder));
}

} // namespace

// Built by the first call and kept for the life of the process; later calls return the same
// object. It is handed out as const because every partner animator shares it.
std::shared_ptr<const engine::AnimatorController> CharacterTemplates::PartnerController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Partner";
        const auto name = [](Npc v) { return std::string(engine::EnumName(v)); };
        const std::string action = Skerry::QX_Define::NPC_ACTION;
        // The clips have to be in place before the states are made, since the loop below asks
        // FindClip which states have one.
        c->clips = {{"lobby_basic_loop", 3.0f, true, {}},  {"lobby_basic_idle", 4.0f, false, {}},
                    {"lobby_look_start", 1.0f, false, {}}, {"lobby_look_loop", 3.0f, true, {}},
                    {"lobby_look_end", 1.0f, false, {}}};
        // Every animation value gets a state, so each can be addressed by name even without a
        // clip. "lobby_look_loop" finds its clip and uses it; a value outside the five clips gets
        // an empty clip name.
        for (const auto& [value, member] : engine::EnumText<Npc>::entries) {
            const std::string state(member);
            const bool clipped = c->FindClip(state) != nullptr;
            c->states.push_back({state, clipped ? state : std::string(), 1.0f});
        }
        c->parameters.push_back({action, engine::AnimatorParameterType::Int});
        // The lobby's values, sent for a frame, take the figure from wherever
        // it is; the one-off states lead back to their loops.
        for (Npc v : {Npc::lobby_basic_loop, Npc::lobby_basic_idle, Npc::lobby_look_start, Npc::lobby_look_loop,
                      Npc::lobby_look_end}) {
            // `from` stays empty here, which is what lets the transition start in any state. The
            // condition compares the action parameter with the number of the enum value, so
            // renumbering the enum changes both sides together.
            engine::AnimatorTransition t;
            t.to = name(v);
            t.conditions.push_back({engine::AnimatorCondition::Mode::Equals, action, static_cast<float>(static_cast<int>(v))});
            c->transitions.push_back(t);
        }
        for (auto [from, to] : {std::pair{Npc::lobby_basic_idle, Npc::lobby_basic_loop},
                                std::pair{Npc::lobby_look_start, Npc::lobby_look_loop},
                                std::pair{Npc::lobby_look_end, Npc::lobby_basic_loop}}) {
            // These carry no condition and fire on exit time alone. lobby_look_start runs on into
            // lobby_look_loop, which has no such way out: it lasts until another value is sent,
            // normally lobby_look_end, which then falls back to lobby_basic_loop.
            engine::AnimatorTransition t;
            t.from = name(from);
            t.to = name(to);
            t.hasExitTime = true;
            t.exitTime = 1.0f;
            c->transitions.push_back(t);
        }
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void CharacterTemplates::RegisterCostumes() {
    // A body per clothes row, an accessory per other costume row; a template
    // already there (a test's own) is kept.
    for (const auto& row : tb_PartnerItem::Objects()) {
        if (!row) continue;
        const int index = row->Index;
        const PartnerItemType kind = row->ItemType;
        // The range test relies on the enum order: a kind placed between AccHead and AccArm counts
        // as an accessory too. Hair is tested by itself, and whatever is neither clothes nor
        // accessory gets no template.
        const bool accessory =
            kind == PartnerItemType::Hair || (kind >= PartnerItemType::AccHead && kind <= PartnerItemType::AccArm);
        if (kind != PartnerItemType::Clothes && !accessory) continue;
        // The inner brackets build a std::string first; without them two character pointers would
        // be added, which does not compile. Clothes index 12 gives "NPC_Body_12" in the parts
        // folder, and its mesh object is then named "Body_12".
        const std::string path = kind == PartnerItemType::Clothes
                                     ? kPartnerPartsFolder + ("NPC_Body_" + std::to_string(index))
                                     : kPartnerAccessoriesFolder + ("NPC_Item_" + std::to_string(index));
        // This check also lets several scenes call the method in turn: a second call finds the
        // paths taken and registers nothing again.
        if (engine::Resources::Load<engine::ObjectTemplate>(path)) continue;
        // The builders run later, when the row variable of this loop is gone, so they capture the
        // index or the kind by value.
        if (kind == PartnerItemType::Clothes)
            engine::Resources::RegisterTemplate(path, [index](GameObject& root) { BuildPartnerBody(root, index); });
        else
            engine::Resources::RegisterTemplate(path, [kind](GameObject& root) { BuildAccessory(root, kind); });
    }
}

void CharacterTemplates::Register() {
    for (int partner : {70001, 70002, 70003})
        RegisterPart(kPartnerPartsFolder, "Partner_" + std::to_string(partner), &BuildPartnerBase);
    // The lobby hand's glass.
    RegisterPart("Blueprints/0_Pool/Player/Accessories/", "WineGlass",
                 [](GameObject& root) { root.AddComponent<engine::MeshRenderer>()->materials.push_back(NewMaterial("WineGlass_Mat")); });
    // The player's hand on its dummies, the rods along the guides, the reels
    // with their line.
    RegisterPart(kPlayerPartsFolder, "Player_Hand", [](GameObject& root) {
        SkinnedMesh(root, "Hand", {"R_Hand_Dummy", "L_Hand_Dummy"}, {NewMaterial("Player_Hand_Mat")}, 1800);
    });
    // `rod` is captured as a pointer, which holds because it points to a string literal that lives
    // as long as the program. The same goes for the reels below.
    for (const char* rod : {"Rod_Willow", "Rod_Reed", "Rod_Carbon"})
        RegisterPart(kPlayerPartsFolder, rod, [rod](GameObject& root) {
            std::vector<std::string> guides;
            // Seven guides, "Rod_Line_Dummy_1" to "Rod_Line_Dummy_7"; the base body's skeleton has
            // to carry the same names for the rod to bind.
            for (int i = 1; i <= 7; ++i) guides.push_back("Rod_Line_Dummy_" + std::to_string(i));
            SkinnedMesh(root, std::string(rod) + "_Mesh", guides, {NewMaterial(std::string(rod) + "_Mat")}, 900);
        });
    for (const char* reel : {"Reel_Pebble", "Reel_Brook", "Reel_Counter"})
        RegisterPart(kPlayerPartsFolder, reel, [reel](GameObject& root) {
            // The order of the two materials matters. PartsSystem textures the first one whose
            // name holds "Reel", and "Reel_Pebble_Lines_Mat" holds it as well through the reel's
            // own name. With the lines first, the reel's texture would land on the line.
            SkinnedMesh(root, std::string(reel) + "_Mesh", {"R_Hand_Dummy"},
                        {NewMaterial(std::string(reel) + "_Reel_Mat"), NewMaterial(std::string(reel) + "_Lines_Mat")}, 700);
        });
}

} // namespace Rivercast
