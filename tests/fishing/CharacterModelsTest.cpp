// The character models as scene graphs: skinned parts copied onto the
// skeleton (bones and root bone by name, active ones only), the slot and the
// accessory kind that hold one each, the body's fallback and textures, hair
// on its root and other accessories at their offsets, the spring-bone list,
// the player figure's parts index rule, and bad content that is logged and
// skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/SpringBone.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/CharacterManager.h"
#include "fishing/scenery/CharacterTemplates.h"
#include "fishing/scenery/PlayerCharacterSystem.h"
#include "tests/fishing/FishingFixture.h"

namespace {

using Rivercast::CharacterSystem;
using Rivercast::CharacterTemplates;
using Rivercast::PlayerCharacterSystem;
using Slot = Skerry::QX_Enum::ePartsType;

// A part template of skinned meshes bound to bones of these names.
void RegisterPartTemplate(const std::string& name, std::vector<std::vector<std::string>> meshes) {
    // The builder is stored and runs when the template is instantiated, which can be after this
    // function has returned, so it captures the mesh list by value. An empty list registers a
    // template that exists but has no mesh.
    engine::Resources::RegisterTemplate(CharacterTemplates::kPartnerPartsFolder + name, [meshes](engine::GameObject& root) {
        int n = 0;
        for (const auto& bones : meshes) {
            // Meshes are numbered from 1 in list order: a list of two gives Mesh_1 and Mesh_2 with
            // the materials NPC_Skin_1 and NPC_Skin_2, and the tests tell the copies apart by
            // these names.
            auto* mesh = engine::GameObject::Create("Mesh_" + std::to_string(++n));
            mesh->transform().SetParent(&root.transform(), false);
            auto* skin = mesh->AddComponent<engine::SkinnedMeshRenderer>();
            auto shared = std::make_shared<engine::Mesh>();
            shared->name = "mesh" + std::to_string(n);
            shared->vertices.resize(10);
            shared->boneNames = bones;
            skin->sharedMesh = shared;
            auto material = std::make_shared<engine::Material>();
            material->name = "NPC_Skin_" + std::to_string(n);
            skin->materials.push_back(material);
            for (const auto& bone : bones) {
                // Every bone name gets an object of its own under the template's root. A copied
                // skin that still points at one of these, and not at the model's bone of the same
                // name, was not re-bound.
                auto* stand = engine::GameObject::Create(bone);
                stand->transform().SetParent(&root.transform(), false);
                skin->bones.emplace_back(&stand->transform());
            }
            // The first bone doubles as the root bone, so a test can foretell it from the list.
            // The check is needed because front() on an empty vector is undefined.
            if (!skin->bones.empty()) skin->rootBone = skin->bones.front();
        }
    });
}

// The helpers are public because the cases below are lambdas outside the class and reach them
// through a reference to the fixture.
class CharacterModelsTest : public fishing_test::FishingTest {
public:
    // Registers the costume templates before loading, as the model is built from them, and puts
    // the CharacterSystem on a new object named after the partner. Rows a test adds later need
    // another RegisterCostumes call before they can be worn.
    CharacterSystem* Model(int partner = 70001) {
        CharacterTemplates::RegisterCostumes();
        auto* holder = engine::GameObject::Create("Character_" + std::to_string(partner));
        auto* model = holder->AddComponent<CharacterSystem>();
        model->CharacterLoad_NPC(Skerry::QX_Enum::eCharacterType::None, partner);
        return model;
    }
    void Frame() { pump->Frame(); }
    // Counts the objects of this name in the model's whole tree, its own object included. The
    // visitor is a std::function because it has to call itself for the children.
    static std::size_t Count(CharacterSystem& model, const std::string& name) {
        std::size_t n = 0;
        std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
            if (t.gameObject().name() == name) ++n;
            for (auto* c : t.children()) visit(*c);
        };
        visit(model.transform());
        return n;
    }
};

// One check on a freshly loaded model. The name describes the case to the reader, while the
// generated test names are built from the index, since gtest does not allow spaces or punctuation
// in them.
struct ModelCase {
    const char* name;
    std::function<void(CharacterModelsTest&, CharacterSystem&)> check;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ModelCases : public CharacterModelsTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelCases, SceneGraph) {
    CharacterSystem* model = Model();
    ASSERT_NE(model, nullptr);
    // Stops here if the base model did not load, because the cases use baseObject without testing
    // it again.
    ASSERT_TRUE(model->baseObject) << "the base model Partner_70001";
    GetParam().check(*this, *model);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelCases,
    ::testing::Values(
        ModelCase{"two meshes: both copied onto the skeleton, the slot keeps the second",
                  [](CharacterModelsTest&, CharacterSystem& model) {
                      // ExchangeParts finds the template through the row's name, so the row and
                      // the template must carry the same one. Type 1 places the part in the Body
                      // slot, which is read back below.
                      fishing_test::AddPartsRow(9001, "NPC_TwoMeshes", 1);
                      RegisterPartTemplate("NPC_TwoMeshes", {{"DM_Top_Hip"}, {"DM_Head_Top", "DM_Hair_Root", "Missing_Bone"}});
                      engine::GameObject* part = model.ExchangeParts(9001);
                      ASSERT_NE(part, nullptr);
                      // The slot has room for one object, so of the two copies the later mesh is
                      // returned and kept.
                      EXPECT_EQ(part->name(), "Mesh_2");
                      engine::GameObject* first = engine::FindChild(*model.baseObject, "Mesh_1");
                      ASSERT_NE(first, nullptr);
                      // The first mesh is held by no slot, yet it hangs directly under the base
                      // model beside the second.
                      EXPECT_EQ(first->transform().parent(), &model.baseObject->transform());
                      EXPECT_EQ(model._partsSystem.Find(Slot::Body)->Instance.get(), part);
                      auto* skin = part->GetComponent<engine::SkinnedMeshRenderer>();
                      // The missing bone keeps its place in the list. Skin weights refer to bones
                      // by position, so dropping the entry would shift the bones after it.
                      ASSERT_EQ(skin->bones.size(), 3u);
                      engine::GameObject* head = engine::FindChild(*model.baseObject, "DM_Head_Top");
                      EXPECT_EQ(skin->bones[0].get(), &head->transform()) << "the model's bone, not the template's";
                      EXPECT_EQ(skin->rootBone.get(), &head->transform());
                      EXPECT_FALSE(skin->bones[2]) << "a bone the skeleton lacks stays empty (logged)";
                      EXPECT_EQ(skin->sharedMesh->name, "mesh2");
                      EXPECT_EQ(skin->material()->name, "NPC_Skin_2");
                  }},
        ModelCase{"the same index again spawns and destroys nothing",
                  [](CharacterModelsTest& t, CharacterSystem& model) {
                      engine::GameObject* body = model.ExchangeParts(7001);
                      ASSERT_NE(body, nullptr);
                      // A Ref turns false once its object is destroyed, which the raw pointer
                      // cannot show. It is used here to prove that the copy survives the repeated
                      // call and goes with the next body.
                      const engine::Ref<engine::GameObject> kept(body);
                      const int children = model.baseObject->transform().childCount();
                      EXPECT_EQ(model.ExchangeParts(7001), body);
                      EXPECT_EQ(model.baseObject->transform().childCount(), children);
                      EXPECT_TRUE(kept);
                      model.ExchangeParts(7011);
                      // The frame gives the destruction of the old copy time to take effect before
                      // the Ref is read.
                      t.Frame();
                      EXPECT_FALSE(kept) << "a new body destroys the old copy";
                  }},
        ModelCase{"a body part without a mesh falls back to Body_<index> under the model, x angle kept",
                  [](CharacterModelsTest& t, CharacterSystem& model) {
                      fishing_test::AddPartsRow(9002, "NPC_NoMesh", 1);
                      RegisterPartTemplate("NPC_NoMesh", {});
                      // The fallback is found by name, built from the parts index 9002, so the
                      // object must already be under the base model when the body is exchanged.
                      auto* fallback = engine::GameObject::Create("Body_9002");
                      fallback->transform().SetParent(&model.baseObject->transform(), false);
                      fallback->transform().SetLocalEulerAngles({-90.0f, 30.0f, 10.0f});
                      model.ExchangeBody(70001, 9002);
                      EXPECT_EQ(model.BodyObject(), fallback);
                      const auto angles = fallback->transform().localEulerAngles();
                      EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
                      EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
                      // The angle may read as -90 or as 270. Adding 360 and taking the remainder
                      // brings both to 270: -90 + 360 = 270, and 270 + 360 = 630, which leaves
                      // 270. The y and z angles, set to 30 and 10 above, must have gone to 0.
                      EXPECT_NEAR(std::fmod(angles.x + 360.0f, 360.0f), 270.0f, 1e-2f);
                      (void)t;
                  }},
        ModelCase{"the body's first NPC_Skin and NPC_Item materials are textured",
                  [](CharacterModelsTest&, CharacterSystem& model) {
                      // The skin texture is named by the partner and the item texture by the
                      // clothes, so one skin can serve several bodies. Both are registered before
                      // the exchange that looks them up.
                      engine::Resources::RegisterImage("Texture/partner/NPC_Skin_70001", engine::Texture2D{"NPC_Skin_70001", 1, 1, {0, 0, 0, 255}});
                      engine::Resources::RegisterImage("Texture/partner/NPC_Item_7001", engine::Texture2D{"NPC_Item_7001", 1, 1, {0, 0, 0, 255}});
                      model.ExchangeBody(70001, 7001);
                      ASSERT_NE(model.BodyObject(), nullptr);
                      EXPECT_EQ(model.BodyObject()->name(), "Body_7001");
                      auto* skin = model.BodyObject()->GetComponent<engine::SkinnedMeshRenderer>();
                      // The order matters to the checks below: the skin material comes first and
                      // the item material second.
                      ASSERT_EQ(skin->materials.size(), 2u);
                      ASSERT_TRUE(skin->materials[0]->mainTexture);
                      EXPECT_EQ(skin->materials[0]->mainTexture->name, "NPC_Skin_70001");
                      ASSERT_TRUE(skin->materials[1]->mainTexture);
                      EXPECT_EQ(skin->materials[1]->mainTexture->name, "NPC_Item_7001");
                  }},
        ModelCase{"head then face only: the face is added, the head stays",
                  [](CharacterModelsTest& t, CharacterSystem& model) {
                      // This row is newer than the costumes Model() registered, so they are
                      // registered once more before the item is worn. Its kind, AccFace, differs
                      // from that of 7003, so the two do not compete for one slot.
                      fishing_test::AddPartnerItemRow(7004, PartnerItemType::AccFace, PartnerPartsType::TopNeckUpper, 70001);
                      Rivercast::CharacterTemplates::RegisterCostumes();
                      engine::Transform* head = model.ExchangeAccessories(7003);
                      ASSERT_NE(head, nullptr);
                      engine::Transform* face = model.ExchangeAccessories(7004);
                      ASSERT_NE(face, nullptr);
                      EXPECT_TRUE(model._accessoriesSystem.Find(PartnerItemType::AccHead));
                      EXPECT_EQ(model._accessoriesSystem.Find(PartnerItemType::AccHead)->Instance.get(), head);
                      EXPECT_EQ(head->parent()->gameObject().name(), "DM_Head_Top");
                      EXPECT_EQ(face->parent()->gameObject().name(), "DM_Top_Neck_Upper");
                      // The name may or may not carry the clone suffix, so both spellings are
                      // added up. A sum of 1 means that wearing the face neither removed nor
                      // doubled the head piece.
                      EXPECT_EQ(t.Count(model, "NPC_Item_7003(Clone)") + t.Count(model, "NPC_Item_7003"), 1u);
                  }},
        ModelCase{"a second head piece: the first goes back to its pool, the slot holds the second",
                  [](CharacterModelsTest& t, CharacterSystem& model) {
                      // The same kind and the same bone as 7003, so this time the two pieces do
                      // compete for one slot.
                      fishing_test::AddPartnerItemRow(7006, PartnerItemType::AccHead, PartnerPartsType::HeadTop, 70001);
                      Rivercast::CharacterTemplates::RegisterCostumes();
                      engine::Transform* first = model.ExchangeAccessories(7003);
                      ASSERT_NE(first, nullptr);
                      const engine::Ref<engine::GameObject> firstObject(&first->gameObject());
                      engine::Transform* second = model.ExchangeAccessories(7006);
                      ASSERT_NE(second, nullptr);
                      ASSERT_NE(second, first);
                      t.Frame();
                      // The raw pointer to the first piece is used again below, which is valid
                      // only while its object lives, so the test ends here if it does not.
                      ASSERT_TRUE(firstObject) << "pooled, not destroyed";
                      EXPECT_FALSE(firstObject->activeSelf()) << "back in the pool";
                      EXPECT_FALSE(first->IsChildOf(model.baseObject->transform())) << "no longer worn";
                      EXPECT_EQ(model._accessoriesSystem.Find(PartnerItemType::AccHead)->Instance.get(), second);
                      EXPECT_EQ(second->parent()->gameObject().name(), "DM_Head_Top");
                      // Getting the very same object back shows that the slot returned it to its
                      // pool and that no new copy was made.
                      EXPECT_EQ(model.ExchangeAccessories(7003), first) << "worn again, the pooled copy comes back";
                  }},
        ModelCase{"hair sits on DM_Hair_Root; a head piece keeps its pooled placement as its offset",
                  [](CharacterModelsTest&, CharacterSystem& model) {
                      engine::Transform* hair = model.ExchangeAccessories(7002);
                      ASSERT_NE(hair, nullptr);
                      EXPECT_EQ(hair->parent()->gameObject().name(), "DM_Hair_Root");
                      // Hair takes no offset: it sits exactly at its bone, unlike the head piece
                      // below, which stays 0.05 above its own.
                      EXPECT_EQ(hair->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
                      engine::Transform* head = model.ExchangeAccessories(7003);
                      ASSERT_NE(head, nullptr);
                      EXPECT_NEAR(head->localPosition().y, 0.05f, 1e-5f) << "the template's placement";
                  }},
        ModelCase{"the spring list is replaced only by an accessory with spring bones",
                  [](CharacterModelsTest&, CharacterSystem& model) {
                      // The search includes inactive objects. The manager belongs to the base
                      // model and starts with an empty list, so what is in it later came from an
                      // accessory.
                      auto* springs = model.baseObject->GetComponentInChildren<engine::SpringManager>(true);
                      ASSERT_NE(springs, nullptr);
                      EXPECT_TRUE(springs->springBones.empty());
                      engine::Transform* hair = model.ExchangeAccessories(7002);
                      ASSERT_NE(hair, nullptr);
                      ASSERT_EQ(springs->springBones.size(), 2u);
                      // The springs must be those of the worn copy. Springs of the template would
                      // move nothing on this model.
                      EXPECT_TRUE(springs->springBones[0]->transform().IsChildOf(*hair));
                      model.ExchangeAccessories(7003);
                      EXPECT_EQ(springs->springBones.size(), 2u) << "a head piece without springs keeps the list";
                  }},
        ModelCase{"missing rows, bones and templates are logged and skipped",
                  [](CharacterModelsTest&, CharacterSystem& model) {
                      EXPECT_EQ(model.ExchangeParts(424242), nullptr);
                      EXPECT_EQ(model.ExchangeAccessories(424242), nullptr);
                      // Here the row exists but names no bone, so there is nothing to attach the
                      // item to, a different failure from the unknown indices above.
                      fishing_test::AddPartnerItemRow(7005, PartnerItemType::AccArm, PartnerPartsType::None, 70001);
                      EXPECT_EQ(model.ExchangeAccessories(7005), nullptr) << "no bone named for it";
                      model.ExchangeBody(70001, 424242);
                      EXPECT_EQ(model.BodyObject(), nullptr);
                      EXPECT_TRUE(Rivercast::CharacterManager::Instance().GetCharaterAncherTrans(123) == nullptr);
                  }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The player's figure: the index rule (hand 11011, a reel of mesh 206 is
// 12063, a rod of mesh 3 is 10032), the hand on the base body, and no reel
// part: no reel materials.
TEST_F(CharacterModelsTest, ThePlayersFigureFollowsThePartsIndexRule) {
    // The three values agree with 10000 + mesh * 10 + part type: 101 and 1 give 10000 + 1010 + 1 =
    // 11011, and 206 and 3 give 10000 + 2060 + 3 = 12063. A small mesh number works the same way:
    // 3 and 2 give 10032.
    EXPECT_EQ(PlayerCharacterSystem::GetPartsIndex(101, 1), 11011);
    EXPECT_EQ(PlayerCharacterSystem::GetPartsIndex(206, 3), 12063);
    EXPECT_EQ(PlayerCharacterSystem::GetPartsIndex(3, 2), 10032);
    auto* holder = engine::GameObject::Create("Rod");
    auto* figure = holder->AddComponent<PlayerCharacterSystem>();
    // Row 10000 is the figure's base and 101 the hand's mesh. The two zeros ask for no further
    // parts, which is why the reel material list is empty right after.
    engine::GameObject* base = figure->LoadRodAndReel(101, 10000, 0, 0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->transform().parent(), &holder->transform());
    EXPECT_TRUE(figure->GetReelPartsMeterial().empty());
    engine::GameObject* hand = figure->ExchangePlayerParts(101, 1);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(figure->_partsSystem.Find(Slot::Hand)->Record->Index, 11011);
    EXPECT_EQ(hand->transform().parent(), &base->transform());
    // The reel is exchanged by its finished parts index, while the hand above went through the
    // mesh and type pair.
    figure->ExchangeParts(12063);
    // The list is taken before the texture is set and read afterwards, so the check relies on
    // SetTextureParts changing these same material objects rather than replacing them.
    const auto materials = figure->GetReelPartsMeterial();
    ASSERT_EQ(materials.size(), 2u);
    figure->SetTextureParts(Slot::Reel, std::make_shared<engine::Texture2D>());
    EXPECT_FALSE(materials[1]->mainTexture) << "only the Reel material is textured";
    EXPECT_TRUE(materials[0]->mainTexture);
    ASSERT_TRUE(figure->animator);
    EXPECT_GE(figure->animator->rebindCount(), 1) << "re-bound to the loaded skeleton";
}

} // namespace
